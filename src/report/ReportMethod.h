// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/OutputTexts.h"
#include "report/ReportBlocks.h"

// The page "Hypothèses et méthode" of the report: the 25 combinations with
// their factors, the three checks with their formulas and bounds, uplift,
// axes and signs, units and what each margin multiplies. Everything that is a
// number comes from the constants the calculation itself uses
// (LoadCombinations.h), so the page cannot say other than the calculation does.

// The table of the combinations: number, label, factors on G, S, Q and W.
TableauNote TableauCombinaisons(const TTextesSortie& textes = TextesFrancais());

// The whole page, in order.
QList<BlocRapport> BlocsMethode(const TTextesSortie& textes = TextesFrancais());
