// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ButtressDrawing.h"
#include "model/DonneesAppli.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The buttress drawing for CAD, in DXF: real coordinates in metres in the
// drawing's own axes (x from the Z axis as the sections' Xctr, y the level),
// the units set to metres ($INSUNITS 6), one layer per kind of element:
//   MACONNERIE        the outline of the masonry (one closed polyline)
//   SECTIONS          the section lines, with their numbers
//   COTES             level marks and section lengths
//   TIERS_CENTRAL     the central third's limits, Xctr +- X/6
//   CHARGES           point loads as arrows with their values, one colour per
//                     family (G blue, S cyan, W green, Q magenta)
//   RESULTANTES       the retained resultant of each section, in its level's
//                     colour (green, orange, red)
//   LIGNE_DE_POUSSEE  the line of thrust of the chosen combination
// Arrows are drawn at the drawing's load scale (their length is no force).
// What the options leave out of the drawing is left out here too; the
// results (resultants, line of thrust) need a computed calculation.

// Layer names, for the tests and the documentation.
inline constexpr const char* kCalquesDxf[] = {"MACONNERIE", "SECTIONS",    "COTES",           "TIERS_CENTRAL",
                                              "CHARGES",    "RESULTANTES", "LIGNE_DE_POUSSEE"};

// The file name ends with ".dxf" (any letter case).
bool EstFichierDxf(const QString& chemin);

// The DXF file's bytes; empty when it could not be written.
QByteArray DessinDxf(const TData& data, const OptionsDessin& options);

// Writes it through the checked writer; empty when done, else the reason in French.
std::optional<QString> EcrireDessinDxf(const QString& chemin, const TData& data, const OptionsDessin& options);
