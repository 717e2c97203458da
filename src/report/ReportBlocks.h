// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/NoteLayout.h"
#include "report/NoteTables.h"

#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

// The number of pages peindre paints, found by painting once into a scratch
// PDF with the page's layout and resolution, so that the real painting can
// number its pages "n / N"; -1 when the scratch PDF cannot be painted.
// peindre answers the number of pages it painted.
int PagesAuBrouillon(const QPagedPaintDevice& page, const std::function<int(QPainter&, QPagedPaintDevice&)>& peindre);

// What the report's own pages are made of, besides the note's tables: titles,
// lines and paragraphs of text and tables, one after the other down the page.
// The method page and the input tables are written as such blocks, so that a
// test reads them without painting, and the report paints them as they are.

struct BlocRapport {
    enum class Genre { Titre, SousTitre, Paragraphe, Tableau };
    Genre genre = Genre::Paragraphe;
    QString texte;
    TableauNote tableau;

    static BlocRapport Titre(const QString& texte) { return {Genre::Titre, texte, {}}; }
    static BlocRapport SousTitre(const QString& texte) { return {Genre::SousTitre, texte, {}}; }
    static BlocRapport Paragraphe(const QString& texte) { return {Genre::Paragraphe, texte, {}}; }
    static BlocRapport Tableau(const TableauNote& t) { return {Genre::Tableau, {}, t}; }
};

// A cell of a report table.
CelluleNote CelluleRapport(const QString& texte, Qt::Alignment alignement = Qt::AlignLeft, bool gras = false,
                           const QColor& fond = {});

// The grey of the report's heading cells.
QColor FondEnteteRapport();

// A table of the report: bordered, padded, columns of these widths (fractions
// summing to 1), its first row a heading repeated on every page it runs on.
TableauNote TableauRapport(const QList<double>& colonnes, const QStringList& entetes);

// Writes text down the pages of a layout: a line never straddles two pages,
// a paragraph or a title that does not fit goes to the next page.
class RedactionRapport {
public:
    RedactionRapport(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise);

    QFont Police(double points, bool gras) const;
    double Hauteur(const QFont& police) const;

    void Titre(const QString& texte, double points);
    void Ligne(const QString& texte, const QFont& police);
    void Paragraphe(const QString& texte, const QFont& police);
    void Blocs(const QList<BlocRapport>& blocs);

    MiseEnPageNote& Mise() { return mise_; }

private:
    QPainter& painter_;
    QPagedPaintDevice& page_;
    MiseEnPageNote& mise_;
};
