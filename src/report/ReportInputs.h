// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "report/OutputTexts.h"
#include "report/ReportBlocks.h"

// The data of a buttress as the report always shows them: one compact table
// of the sections and one of the loads by family, in the units the sheet
// shows (cm, degrees), every value exactly as stored (15 significant digits,
// no trailing zeros): nothing the user typed is rounded on the way.

// Section n°, level (m), length X, width Y, inner face (cm), density
// (daN/m³), strength (MPa), friction angle (°), eaves-wall weight (daN/ml)
// and its distance (cm).
TableauNote TableauSections(const TData& data, const TTextesSortie& textes = TextesFrancais());

// Section n°, position of the point loads (cm), point loads horizontal then
// vertical for G, S, W, Q (daN), distributed loads horizontal for W, G, Q and
// vertical for G, Q (daN/ml).
TableauNote TableauCharges(const TData& data, const TTextesSortie& textes = TextesFrancais());

// The title, both tables and their comments, for the report.
QList<BlocRapport> BlocsDonnees(const TData& data, const TTextesSortie& textes = TextesFrancais());
