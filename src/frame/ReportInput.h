// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DeliverableReport.h"
#include "report/DocumentReport.h"

#include <QList>

class TCalcul;
class TDonneesAppli;
class TFichPb;

// What the reports of a document show: the document's file name, date and
// fingerprint, comments and named properties, the calculation's tab name,
// mark and revision, its computed buttress and the note's page. The results
// page, the main window and the command-line tool all build them here.
// documentModifie says whether the document holds changes not saved to its
// file: its reports then have no fingerprint. The fixed texts of the reports,
// and of the notes built here, are in the language of textes.

EntreeRapport EntreeRapportCalcul(const TFichPb& document, const TCalcul& calcul, const QString& pageNote,
                                  bool documentModifie = false, const TTextesSortie& textes = TextesFrancais());

// The note as the results page shows one model, when the user retouched it:
// that calculation's report shows it instead of the note built afresh.
struct NoteRetouchee {
    const TDonneesAppli* modele = nullptr;
    QString page;         // the view's rewrite of the page
    QString pageOrigine;  // the page as it was built
};

// The report of the whole document, for these calculations in this order
// (all of them, in tab order, when the list is empty). Each is computed with
// validation on a copy: the document's own calculations are left as they
// are. Data refused by validation give the refusal's message.
EntreeRapportDocument EntreeRapportDuDocument(const TFichPb& document, const QList<const TCalcul*>& calculs,
                                              bool documentModifie, const NoteRetouchee& retouche = {},
                                              const TTextesSortie& textes = TextesFrancais());
