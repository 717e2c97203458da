// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "report/OutputTexts.h"

#include <QString>

// The calculation note of one buttress, built from the results its last
// calculation stored; nothing is computed here.

// The note's <style> element: TABLE, TD.TITRE and the three level classes.
QString EnteteNdC();

// The note's tables, one after the other: the data listing when asked, the
// results heading, the permanent and variable torsors, then the stress,
// eccentricity and friction maxima. Titles and headings in the language of
// the texts; numbers and the combinations' labels are the same in every
// language, and the data listing keeps the sheet's own keys.
QString CorpsNdC(const TData& data, bool listerDonnees, const TTextesSortie& textes = TextesFrancais());

// The whole page: EnteteNdC as head, CorpsNdC as body.
QString PageNdC(const TData& data, bool listerDonnees, const TTextesSortie& textes = TextesFrancais());

// Class of a check cell: 0 "OK", 1 "Acc", 2 "NOK"; empty otherwise.
QStringView VueClasseNiveau(int niveau);
