// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QList>

// Line of thrust of one combination.
// Where the resultant of one combination crosses the buttress at every level:
// at each section, and at cuts between two sections, at least one per slice of
// the masonry, where the torsor is formed as at a section from what lies above
// the cut (the masonry, wall weight and distributed loads of the part of the
// span above it, and the section above with all it carries). So it is the
// curve of that load case, not a polygon through the sections.

struct TPointPoussee {
    double z = 0;          // level (m)
    double x = 0;          // Xctr + e of the combination at that level, from the Z axis (m)
    bool comprime = false; // a net downward force: otherwise the resultant crosses nowhere and x is 0
    bool dehors = false;   // compressed, but the resultant crosses outside the section (|e| > X/2)
    qsizetype section = -1; // the section's index at a section, -1 at a cut
};

// The points from the bottom up, for the combination of that index in
// Combinaisons(); the sections' torsors must be computed.
QList<TPointPoussee> LignePoussee(const TData& data, int combinaison);

// The combination shown by default: the governing one of the eccentricity
// check, or the first combination when none could be rated.
int CombinaisonLignePousseeParDefaut(const TData& data);
