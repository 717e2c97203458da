// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/DeliverableReport.h"

#include <QList>
#include <optional>

// The report of a whole document: a cover page (the document, its memo, its
// properties and the sign-off), a summary of every calculation, the method
// once, then each calculation's report; one numbering "page n / N" across all
// pages. A calculation whose data were refused is listed in the summary with
// the refusal's message and has no pages.

struct CalculRapportDocument {
    QString nom;                        // the tab's name
    QString repere;
    std::optional<EntreeRapport> entree; // the calculation's report, when it was computed
    QString refus;                      // why it was not, otherwise
};

struct EntreeRapportDocument {
    IdentiteDocument identite;
    QString commentaires;
    ProprietesRapport proprietes;
    QString memo;
    QList<CalculRapportDocument> calculs; // in document order
    QDateTime dateEdition = QDateTime::currentDateTime();
    TTextesSortie textes;                 // the language of the fixed texts, the calculations' pages included
};

// One row of the summary, as the report prints it.
struct LigneSommaire {
    QString calcul;
    QString repere;
    QString verdict;        // "SATISFAISANT"... or "DONNÉES REFUSÉES", in the language of the texts
    int niveau = -1;        // the verdict's level; -1 for refused data
    QString verification;   // the governing check, its combination and utilisation
    QString combinaison;
    QString taux;
    QString reserve;
    QString poussees;
    QString refus;
    bool retouchee = false;
};
QList<LigneSommaire> SommaireDocument(const EntreeRapportDocument& entree);

// Paints the whole report from the device's current (first) page; returns the
// number of pages (0 when the painting could not start).
int PeindreRapportDocument(QPagedPaintDevice& page, const EntreeRapportDocument& entree);

QString TitreRapportDocument(const EntreeRapportDocument& entree);

// The report as an archival PDF file's bytes; empty when it could not be made.
QByteArray RapportDocumentPdf(const EntreeRapportDocument& entree);

// Written through the checked writer; empty when done, else the reason in French.
std::optional<QString> EcrireRapportDocumentPdf(const QString& chemin, const EntreeRapportDocument& entree);
