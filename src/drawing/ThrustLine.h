// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QStringList>
#include <cstdint>

// Line of thrust.
// What the drawing adds when the line of thrust is asked for: the central
// third of every section, and the line of thrust of one combination
// (LineOfThrust.h), a curve through its crossings at the sections and at the
// cuts between them, so that the levels where the thrust leaves the central
// third, or the section, are seen at a glance.

// Colours, in the 0x00BBGGRR layout: the line of thrust is violet (#8000C0),
// the central third teal (#008080); neither is a load, axis or verdict colour.
// The parts of the line outside the section take the "NON CONFORME" colour.
inline constexpr std::uint32_t kCouleurLignePoussee = 12583040;
inline constexpr std::uint32_t kCouleurTiersCentral = 8421376;

// The drawing commands of the central thirds (a thick segment on each level
// line, their limits joined by dashed lines) and of the line of thrust of the
// combination of that index (a solid line through its points; a level where
// the cut is not compressed breaks it, and so does a crossing too far outside
// the buttress to be drawn beside it; the segments that reach outside the
// section are pink; each section's crossing is marked by a small cross in the
// colour of its eccentricity level). Before any calculation only the central
// thirds are drawn. The pen's colour and width are left changed.
QStringList CommandesLignePoussee(const TData& data, int combinaison);
