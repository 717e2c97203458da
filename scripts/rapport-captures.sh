#!/bin/sh
# Makes the report of the whole realistic example with tolvane-cli and
# pictures every page for the README, with pdftoppm (poppler-utils).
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
ls -l "$dossier"/rapport-*.png
