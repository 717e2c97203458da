// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/gui/CalculationNoteView.h"

#include "report/CalculationNote.h"
#include "report/gui/NoteView.h"

void AfficherNdC(NoteView& WB, const TDonneesAppli& DA, bool listerDonnees, const TTextesSortie& textes)
{
    // The head must be loaded first: DefinirCorpsHtml does nothing until InitDocumentHtml has
    // given the view a document.
    InitDocumentHtml(WB, EnteteNdC());
    DefinirCorpsHtml(WB, CorpsNdC(DA.Data, listerDonnees, textes));
}
