// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/NoteLayout.h"

#include <QPagedPaintDevice>
#include <QPainter>

// The families are given in order of preference, with 9 points for both weights.
QFont PoliceNote(bool gras)
{
    QFont police;
    police.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("DejaVu Sans")});
    police.setPointSizeF(9);
    police.setBold(gras);
    return police;
}

QRectF LignePied(const QPagedPaintDevice& page, int lignes)
{
    // lignes lines of the normal font, measured on the device itself, across the full page width
    // at its bottom edge.
    const double h = QFontMetricsF(PoliceNote(false), &page).height() * lignes;
    return QRectF(0, page.height() - h, page.width(), h);
}

// The metrics are built from the two fonts, which are declared before them and so are initialised
// first; being tied to the device, they give heights in its units.
MiseEnPageNote::MiseEnPageNote(QPainter& painter, QPagedPaintDevice& page, int premierePage, PiedDePage pied,
                               int lignesPied)
    : painter_(painter), page_(page), pied_(std::move(pied)), policeNormale_(PoliceNote(false)),
      policeGrasse_(PoliceNote(true)), normale_(policeNormale_, &page), grasse_(policeGrasse_, &page),
      numero_(premierePage)
{
    // Device units per CSS pixel; at 300 dpi this is 3.125.
    pixelCss_ = page.logicalDpiY() / 96.0;
    largeurPage_ = page.width();
    // Keeps a free line of normal text above the footer.
    hauteurUtile_ = LignePied(page, lignesPied).top() - normale_.height();
}

void MiseEnPageNote::Tableau(const TableauNote& t)
{
    tableau_ = &t;
    // Example: page 3000 wide, largeurPourcent 80: largeur_ 2400, x0_ 300.
    largeur_ = largeurPage_ * t.largeurPourcent / 100;
    x0_ = (largeurPage_ - largeur_) / 2;
    marge_ = t.marge * pixelCss_;
    // Tables are 0.6 line apart, except at the top of a page.
    if (y_ > 0)
        y_ += normale_.height() * 0.6;
    const QList<qsizetype> entetes = IndicesEntete(t);
    const double hauteurEntetes = HauteurLignes(entetes);
    for (qsizetype i = 0; i < t.lignes.size(); ++i) {
        const double h = HauteurLigne(t.lignes[i]);
        // The title of a table is not left alone at the foot of a page.
        const double avecSuivante = i == 0 && t.lignes.size() > 1 ? h + HauteurLigne(t.lignes[1]) : h;
        // A page break happens only if something is already on the page; a row taller than the
        // page at y_ 0 is painted anyway.
        if (y_ > 0 && y_ + avecSuivante > hauteurUtile_) {
            NouvellePage();
            // Headings are repeated unless the row is itself a heading, or the headings and the
            // row together would not fit.
            if (!t.lignes[i].entete && hauteurEntetes + h <= hauteurUtile_)
                for (const qsizetype e : entetes)
                    PeindreLigne(t.lignes[e], HauteurLigne(t.lignes[e]));
        }
        PeindreLigne(t.lignes[i], h);
    }
    if (t.bordure > 0 && !t.lignes.isEmpty())
        CadreTableau();
    // The table belongs to the caller and may be gone by the next page break.
    tableau_ = nullptr;
}

// Sets the layout fields for t to measure its rows, then restores them; nothing is painted and y_
// does not move. Heading repeats are not counted.
bool MiseEnPageNote::TientSurLaPage(const TableauNote& t)
{
    const TableauNote* avant = tableau_;
    const double largeur = largeur_, x0 = x0_, marge = marge_;
    tableau_ = &t;
    largeur_ = largeurPage_ * t.largeurPourcent / 100;
    x0_ = (largeurPage_ - largeur_) / 2;
    marge_ = t.marge * pixelCss_;
    double h = y_ > 0 ? normale_.height() * 0.6 : 0;
    for (const LigneNote& l : t.lignes)
        h += HauteurLigne(l);
    tableau_ = avant;
    largeur_ = largeur;
    x0_ = x0;
    marge_ = marge;
    return y_ + h <= hauteurUtile_;
}

int MiseEnPageNote::Terminer()
{
    pied_(painter_, numero_);
    return numero_;
}

QList<qsizetype> MiseEnPageNote::IndicesEntete(const TableauNote& t)
{
    QList<qsizetype> indices;
    // Only the leading run of heading rows counts; the first non-heading row stops the search.
    for (qsizetype i = 0; i < t.lignes.size() && t.lignes[i].entete; ++i)
        indices.append(i);
    return indices;
}

double MiseEnPageNote::HauteurLignes(const QList<qsizetype>& indices) const
{
    double h = 0;
    for (const qsizetype i : indices)
        h += HauteurLigne(tableau_->lignes[i]);
    return h;
}

// colonnes holds fractions of the table's width. Example: {0.5, 0.3, 0.2}, largeur_ 1000, x0_ 100,
// colonne 1, colspan 2: x 600, l 500. Columns past the list add nothing.
std::pair<double, double> MiseEnPageNote::Etendue(int colonne, int colspan) const
{
    double x = x0_;
    double l = 0;
    const QList<double>& colonnes = tableau_->colonnes;
    for (int c = 0; c < colonnes.size() && c < colonne + colspan; ++c) {
        if (c < colonne)
            x += colonnes[c] * largeur_;
        else
            l += colonnes[c] * largeur_;
    }
    return {x, l};
}

double MiseEnPageNote::HauteurLigne(const LigneNote& ligne) const
{
    // At least one line of normal text, plus the top and bottom margins.
    double h = normale_.height();
    int colonne = 0;
    for (const CelluleNote& c : ligne.cellules) {
        const auto [x, l] = Etendue(colonne, c.colspan);
        colonne += c.colspan;
        const QFontMetricsF& mesure = c.gras ? grasse_ : normale_;
        const double utile = l - 2 * marge_;
        // Most cells hold a short number: one measure says it fits.
        if (!c.texte.contains(u'\n') && mesure.horizontalAdvance(c.texte) <= utile)
            continue;
        // A box with practically no height limit lets the text set the height; the width is at
        // least 1 even when the margins exceed the cell.
        h = qMax(h, mesure.boundingRect(QRectF(0, 0, qMax(utile, 1.0), 1e9), Qt::TextWordWrap, c.texte).height());
    }
    return h + 2 * marge_;
}

void MiseEnPageNote::PeindreLigne(const LigneNote& ligne, double h)
{
    // The first row painted on a page marks the top of the table's frame.
    if (debutTableau_ < 0)
        debutTableau_ = y_;
    int colonne = 0;
    painter_.setPen(QPen(Qt::black, pixelCss_ * 0.75));
    for (const CelluleNote& c : ligne.cellules) {
        const auto [x, l] = Etendue(colonne, c.colspan);
        colonne += c.colspan;
        const QRectF cadre(x, y_, l, h);
        if (c.fond.isValid())
            painter_.fillRect(cadre, c.fond);
        if (tableau_->bordure > 0)
            painter_.drawRect(cadre);
        if (c.texte.isEmpty())
            continue;
        painter_.setFont(c.gras ? policeGrasse_ : policeNormale_);
        painter_.drawText(cadre.adjusted(marge_, marge_, -marge_, -marge_),
                          int(c.alignement | Qt::AlignVCenter | Qt::TextWordWrap), c.texte);
    }
    y_ += h;
}

void MiseEnPageNote::CadreTableau()
{
    painter_.setPen(QPen(Qt::black, tableau_->bordure * pixelCss_ * 0.75));
    painter_.setBrush(Qt::NoBrush);
    // The frame runs from the first row on this page to the current position; the reset lets the
    // next page's rows start a new frame.
    painter_.drawRect(QRectF(x0_, debutTableau_, largeur_, y_ - debutTableau_));
    debutTableau_ = -1;
}

void MiseEnPageNote::NouvellePage()
{
    // The part of the table on this page gets its frame before the footer is painted and the page
    // is turned.
    if (tableau_ && tableau_->bordure > 0 && debutTableau_ >= 0)
        CadreTableau();
    pied_(painter_, numero_);
    page_.newPage();
    ++numero_;
    y_ = 0;
}

