#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the report of the whole realistic example with tolvane-cli and
# pictures every page for the README, with pdftoppm (poppler-utils); then the
# drawing page of one calculation's report with the line of thrust of the
# governing combination.
#   scripts/rapport-captures.sh [folder]     (default: docs/captures)
set -eu
cd "$(dirname "$0")/.."
dossier=$(realpath -m "${1:-docs/captures}")
[ -d build ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BUILD_BENCH=OFF
cmake --build build --target tolvane-cli
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir -p "$dossier"
rm -f "$dossier"/rapport-page*.png
QT_QPA_PLATFORM=offscreen build/src/app/tolvane-cli rapport examples/eglise-contreforts.Tolvane \
  -o "$travail/rapport.pdf" || [ $? -eq 1 ]
pdftoppm -png -r 70 "$travail/rapport.pdf" "$travail/page"
for f in "$travail"/page-*.png; do
  n=$(basename "$f" .png | sed 's/^page-0*//')
  cp "$f" "$dossier/rapport-page$n.png"
done
QT_QPA_PLATFORM=offscreen build/src/app/tolvane-cli note examples/eglise-contreforts.Tolvane \
  --calcul "Contrefort nef C3" --ligne-de-poussee -o "$travail/poussee.pdf" || [ $? -eq 1 ]
pages=$(pdfinfo "$travail/poussee.pdf" | sed -n 's/^Pages: *//p')
for n in $(seq 1 "$pages"); do
  if pdftotext -f "$n" -l "$n" "$travail/poussee.pdf" - | grep -q "^Dessin du contrefort"; then
    pdftoppm -png -r 80 -f "$n" -l "$n" -singlefile "$travail/poussee.pdf" "$dossier/rapport-dessin-ligne-de-poussee"
    break
  fi
done
ls -l "$dossier"/rapport-*.png
