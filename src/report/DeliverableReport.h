// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/ButtressDrawing.h"
#include "model/DonneesAppli.h"
#include "report/OutputTexts.h"
#include "report/ReportIdentity.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class QPagedPaintDevice;

class MiseEnPageNote;
class QPainter;

// The deliverable report of one calculation, as an engineer signs it: a title
// block with the summary and the sign-off, the method, the data, the drawing
// of the buttress on its own page, then the calculation note as the user sees
// it; A4 landscape, every page identified in its footer (program, document
// with its fingerprint, calculation, date of edition) and numbered
// "page n / N". The same painting serves a PDF file and a printer. Needs a
// QGuiApplication (fonts).

struct EntreeRapport {
    IdentiteDocument identite;                 // the document's file, its date and fingerprint
    QString commentaires;                      // the document's comments, lines kept
    ProprietesRapport proprietes;              // the document's named properties, in order
    QString calcul;                            // the tab's name
    QString repere;
    QString indice;
    QString dateIndice;
    TData donnees;                             // the computed buttress
    OptionsDessin optionsDessin;               // what the drawing shows besides data and results
    QString pageNote;                          // the note's HTML page, retouches included
    // The note's page as it was built, when pageNote is the view's rewrite
    // of it after retouches (the rewrite loses the column widths).
    QString pageNoteOrigine;
    QString reserve;                           // the load reserve, when one was computed
    QString reservePoussee;                    // the range of the vault thrusts, when there are any
    QDateTime dateEdition = QDateTime::currentDateTime();
    TTextesSortie textes;                      // the language of the report's fixed texts

    // The user changed the note by hand in the view.
    bool NoteRetouchee() const { return !pageNoteOrigine.isEmpty(); }
};

// "Note retouchée manuellement": what marks the pages of a retouched note.
QString MarqueRetouche(const TTextesSortie& textes = TextesFrancais());

// The page layout of the report: A4 landscape, margins of 15 mm.
void PreparerPageRapport(QPagedPaintDevice& page);

// Paints the whole report on the device, from its current (first) page;
// returns the number of pages. The total of "page n / N" is found by laying
// the report out once beforehand on a device of the same page and resolution.
int PeindreRapport(QPagedPaintDevice& page, const EntreeRapport& entree);

// The report as the bytes of a PDF file.
QByteArray RapportPdf(const EntreeRapport& entree);

// The pieces the report of the whole document shares with this one.
// The pages of one calculation from the top of the layout's current page:
// title block, summary, the sign-off and the method when the report is the
// calculation's own (seul), data, drawing and note.
void PeindrePagesCalcul(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise, const EntreeRapport& entree,
                        bool seul);
// The footer's lines, and the footer of page numero of total (0 while the
// pages are being counted); no calculation on the document's own pages.
constexpr int kLignesPiedRapport = 2;
void PeindrePiedRapport(QPainter& painter, const QPagedPaintDevice& page, const IdentiteDocument& identite,
                        const QString* calcul, const QDateTime& edition, bool retouchee, int numero, int total,
                        const TTextesSortie& textes);
// The sign-off block: who drew up, checked and approved the report, each with
// a name, a date and an empty box for the signature.
void PeindreVisas(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise, const ProprietesRapport& proprietes,
                  const TTextesSortie& textes);

// The name of the PDF document and of the print job.
QString TitreRapport(const EntreeRapport& entree);

// Writes the report as a PDF file through the checked writer: the previous
// file stays whole when anything fails. Empty when done, else the reason in
// French.
std::optional<QString> EcrireRapportPdf(const QString& chemin, const EntreeRapport& entree);
