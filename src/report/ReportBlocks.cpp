// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportBlocks.h"

#include <QPdfWriter>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

CelluleNote CelluleRapport(const QString& texte, Qt::Alignment alignement, bool gras, const QColor& fond)
{
    CelluleNote c;
    c.texte = texte;
    c.alignement = alignement;
    c.gras = gras;
    c.fond = fond;
    return c;
}

QColor FondEnteteRapport() { return QColor(0xD9, 0xD9, 0xD9); }

// Every heading is centred, bold and on the report's grey. Rows added later by the caller follow
// this one at index 0.
TableauNote TableauRapport(const QList<double>& colonnes, const QStringList& entetes)
{
    TableauNote t;
    t.bordure = 2;
    t.marge = 3;
    t.colonnes = colonnes;
    LigneNote entete;
    entete.entete = true;
    for (const QString& titre : entetes)
        entete.cellules.append(CelluleRapport(titre, Qt::AlignHCenter, true, FondEnteteRapport()));
    t.lignes.append(entete);
    return t;
}

RedactionRapport::RedactionRapport(QPainter& painter, QPagedPaintDevice& page, MiseEnPageNote& mise)
    : painter_(painter), page_(page), mise_(mise)
{
}

// Starts from the note's font, so the report and the note share a family, and changes only the
// point size.
QFont RedactionRapport::Police(double points, bool gras) const
{
    QFont police = PoliceNote(gras);
    police.setPointSizeF(points);
    return police;
}

// Measured against page_ so that heights are in that device's units and follow its resolution.
double RedactionRapport::Hauteur(const QFont& police) const { return QFontMetricsF(police, &page_).height(); }

void RedactionRapport::Titre(const QString& texte, double points)
{
    const QFont police = Police(points, true);
    const double h = Hauteur(police);
    // A title is not left alone at the foot of a page.
    if (mise_.Position() + h * 3 > mise_.HauteurUtile())
        mise_.SautDePage();
    painter_.setFont(police);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, mise_.Position(), mise_.Largeur(), h), int(Qt::AlignLeft | Qt::AlignVCenter), texte);
    // The 0.4 h beyond the title's own height separates it from what follows.
    mise_.Sauter(h * 1.4);
}

void RedactionRapport::Ligne(const QString& texte, const QFont& police)
{
    const double h = Hauteur(police);
    // Only this line's own height is tested, so a line goes whole to the next page rather than
    // being cut.
    if (mise_.Position() + h > mise_.HauteurUtile())
        mise_.SautDePage();
    painter_.setFont(police);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, mise_.Position(), mise_.Largeur(), h), int(Qt::AlignLeft | Qt::AlignVCenter), texte);
    mise_.Sauter(h * 1.2);
}

void RedactionRapport::Paragraphe(const QString& texte, const QFont& police)
{
    // The frame is 1e6 high so that only the width limits the layout; the height returned is that
    // of the wrapped text.
    const QRectF cadre = QFontMetricsF(police, &page_).boundingRect(
        QRectF(0, 0, mise_.Largeur(), 1e6), int(Qt::AlignLeft | Qt::TextWordWrap), texte);
    const double h = cadre.height();
    // The whole paragraph moves to the next page when its wrapped height does not fit.
    if (mise_.Position() + h > mise_.HauteurUtile())
        mise_.SautDePage();
    painter_.setFont(police);
    painter_.setPen(Qt::black);
    painter_.drawText(QRectF(0, mise_.Position(), mise_.Largeur(), h), int(Qt::AlignLeft | Qt::TextWordWrap), texte);
    // After the paragraph comes a gap of 0.3 of one line of its font.
    mise_.Sauter(h + Hauteur(police) * 0.3);
}

void RedactionRapport::Blocs(const QList<BlocRapport>& blocs)
{
    for (const BlocRapport& b : blocs) {
        switch (b.genre) {
        case BlocRapport::Genre::Titre: Titre(b.texte, 12); break;
        case BlocRapport::Genre::SousTitre:
            // A sub-title is preceded by 0.4 of a 9-point line and drawn at 10 points, while a
            // title is 12 points; paragraphs are 9 points.
            mise_.Sauter(Hauteur(Police(9, false)) * 0.4);
            Titre(b.texte, 10);
            break;
        case BlocRapport::Genre::Paragraphe: Paragraphe(b.texte, Police(9, false)); break;
        case BlocRapport::Genre::Tableau:
            // The layout paints the table and moves its own position; half a 9-point line then
            // separates it from the next block.
            mise_.Tableau(b.tableau);
            mise_.Sauter(Hauteur(Police(9, false)) * 0.5);
            break;
        }
    }
}

int PagesAuBrouillon(const QPagedPaintDevice& page, const std::function<int(QPainter&, QPagedPaintDevice&)>& peindre)
{
    QByteArray rebut;
    QBuffer tampon(&rebut);
    tampon.open(QIODevice::WriteOnly);
    QPdfWriter essai(&tampon);
    // The scratch PDF takes the same resolution and page layout as the real page, so the text
    // breaks onto the same pages and the count matches.
    essai.setResolution(page.logicalDpiY());
    essai.setPageLayout(page.pageLayout());
    // The painter is declared after essai, so it is destroyed before the writer it paints on.
    QPainter painter;
    if (!painter.begin(&essai))
        return -1;
    return peindre(painter, essai);
}
