// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "report/OutputTexts.h"

class NoteView;

// Loads the note of DA into the view: its style element as head, its tables
// as body. The buttress frame calls it when its results page is shown and when
// "lister les données" changes. Its fixed texts are in the language of textes.
void AfficherNdC(NoteView& WB, const TDonneesAppli& DA, bool listerDonnees,
                 const TTextesSortie& textes = TextesFrancais());
