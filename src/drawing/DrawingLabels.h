// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawing/DrawingCommands.h"
#include "drawing/ViewMapping.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QSize>
#include <array>
#include <memory>
#include <vector>

// Labels of a drawing ("ETIQUETTE" lines): short texts in one font, a fixed
// number of pixels high whatever the zoom, written in the pen's colour (with
// no box filled behind them: a label hides no line) and placed beside a point
// of the drawing, so that a level mark or a load's value stays beside what it
// names.
//
// Placement letters, in any order and letter case: horizontally G (the text
// begins just right of the point; the default), C (centred on it) or D (it
// ends just left of it); vertically H (its top just below the point), M
// (centred on it; the default) or B (its bottom just above it). "Just" is
// kEcartEtiquette pixels.
//
// The legend ("LEGENDE" lines) is written in the same font, line under line
// in the order of the text, each line in the pen's colour at its command,
// inside a framed box in the top right corner of the drawing area, whatever
// the pan and zoom. The fit keeps the drawing left of it; in an area too
// narrow to give it room (less than 40 % of its width left to the drawing)
// it is not drawn at all rather than hide the drawing.

inline constexpr int kHauteurEtiquette = 12;   // pixel size of the font
inline constexpr double kEcartEtiquette = 4;   // pixels between a label and its point
inline constexpr double kMargeLegende = 6;     // pixels around the legend's box, and inside it

// The labels' font.
QFont PoliceEtiquette();

// The labels' measures: their height, their ascent, and the width of a text
// as the sum of its characters' advances, each measured once (a drawing may
// hold thousands of labels, a level mark's triangle among them). A text with
// a character outside the basic plane (a surrogate pair) is measured whole.
class MesureEtiquettes {
public:
    MesureEtiquettes();
    double largeur(const QString& texte) const;
    double hauteur() const { return hauteur_; }
    double ascent() const { return ascent_; }

private:
    // The advances of 256 consecutive characters; < 0: not measured yet.
    using Page = std::array<double, 256>;

    QFontMetricsF fm_;
    double hauteur_;
    double ascent_;
    // By the high byte of the character: a page is made when one of its
    // characters first comes (a drawing uses three or four of them).
    mutable std::array<std::unique_ptr<Page>, 256> pages_;
};

// The box a label covers, in pixels from its point's pixel (y downwards);
// the second form with the measures at hand, for many labels.
QRectF BoiteEtiquette(const InstructionDessin& etiquette);
QRectF BoiteEtiquette(const InstructionDessin& etiquette, const MesureEtiquettes& mesure);
// The box it would cover were its text `largeur` pixels wide: with a width of
// 1, the pixel column of the box nearest its point, which every width covers.
QRectF BoiteEtiquette(const InstructionDessin& etiquette, const MesureEtiquettes& mesure, double largeur);

// The part of a label's box that another label may not cover: the box less
// the blank above and below its letters, so that labels a line apart both
// stand. A label that would run into one already written is left out (it is
// unreadable either way); zooming in on the screen brings it back.
QRectF CoeurEtiquette(const QRectF& boite);

// The size of the legend's box (framed, margins inside), empty without legend.
QSizeF TailleLegende(const std::vector<InstructionDessin>& commandes);
// The same for `lignes` lines, the widest `largeur` pixels wide as `mesure`
// measures it, for those who gather the lines as they go.
QSizeF TailleLegende(int lignes, double largeur, const MesureEtiquettes& mesure);
// Where the legend's box stands in an area of the given size, or an empty
// rectangle when the area cannot give it room.
QRectF CadreLegende(QSizeF legende, QSize zone);

// The fitted view (AjusterVue) of a drawing whose labels must also stand in
// the frame: the largest scale, at most the fitted one, at which everything
// drawn and every label box spans at most 0.9 times the frame's width and
// height, the whole centred in the drawing area. When that would run into
// the legend's box, the drawing is fitted left of the legend or under it,
// whichever lets it be larger, and centred in that room. Without labels or
// legend it is the fitted view itself. Labels that cannot fit at any scale
// are left out of the fit rather than shrink the drawing to a point.
ViewMapping AjusterVueCommandes(const std::vector<InstructionDessin>& commandes, const EtendueDessin& etendue,
                                QSize cadre, QSize zone);
