// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/ConfigLineDelegate.h"

#include "settings/ConfigParameters.h"
#include "settings/gui/ConfigParametersModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>

// Draws each row of the parameter list by hand. The background and pen follow the selection and
// whether the window is active. A heading row is bold across the whole line. Any other row is
// split at the width of the header's first section into a clipped label and a value, shown as text
// or as a filled colour rectangle. The header is held through a QPointer, so once it is destroyed
// the label column is zero wide. The focus frame is drawn last, after the painter state is
// restored.
TDelegueParametre::TDelegueParametre(QHeaderView& entete, QObject* parent)
    : QStyledItemDelegate(parent)
    , FEntete(&entete)
{
}

QSize TDelegueParametre::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // Every row has the same fixed height whatever its content, which is what lets the list use
    // uniform item sizes; the width is the one offered.
    return QSize(option.rect.width(), kHauteurLigne);
}

void TDelegueParametre::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect ligne = option.rect;
    const bool choisie = option.state & QStyle::State_Selected;
    // The inactive colour group is used when the view's window is not active, so a selection in a
    // background window takes the inactive highlight.
    const QPalette::ColorGroup groupe = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    // Saved here and restored before the focus frame, so the bold font and clip regions set below
    // do not leak out of this row.
    painter->save();
    painter->fillRect(ligne, option.palette.brush(groupe, choisie ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(groupe, choisie ? QPalette::HighlightedText : QPalette::Text));

    const QString libelle = index.data(Qt::DisplayRole).toString();
    if (index.data(TModeleParametres::RoleTitre).toBool()) {
        QFont gras = option.font;
        gras.setBold(true);
        painter->setFont(gras);
        painter->drawText(ligne, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, libelle);
    } else {
        painter->setFont(option.font);
        // The label column is the header's first section. For example, with a section of 80 and a
        // row 300 wide, the label covers x 0 to 79 and the value starts at 80 with 220 pixels.
        const int colonne = FEntete ? FEntete->sectionSize(0) : 0;
        const QRect zoneLibelle(ligne.left(), ligne.top(), colonne, ligne.height());
        painter->setClipRect(zoneLibelle);
        painter->drawText(zoneLibelle.adjusted(kRetraitLibelle, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          libelle);
        // The clip is dropped before the value is drawn, so the colour swatch is not cut by the
        // label's region.
        painter->setClipping(false);
        const QRect zoneValeur(ligne.left() + colonne, ligne.top(), ligne.width() - colonne, ligne.height());
        // A colour row draws a swatch from the model's decoration colour, inset by kRetraitCouleur
        // on every side, in place of text.
        if (TTypeParametre(index.data(TModeleParametres::RoleType).toInt()) == TTypeParametre::Couleur) {
            painter->fillRect(zoneValeur.adjusted(kRetraitCouleur, kRetraitCouleur, -kRetraitCouleur, -kRetraitCouleur),
                              index.data(Qt::DecorationRole).value<QColor>());
        } else {
            painter->setClipRect(zoneValeur);
            painter->drawText(zoneValeur.adjusted(kMargeValeur, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              index.data(TModeleParametres::RoleValeur).toString());
        }
    }
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect cadre;
        // Copies the base option fields (rect, state, palette, direction) into the focus option.
        cadre.QStyleOption::operator=(option);
        cadre.backgroundColor = option.palette.color(groupe, choisie ? QPalette::Highlight : QPalette::Base);
        const QWidget* vue = option.widget;
        // Without a widget in the option, the application style draws the frame.
        QStyle* style = vue ? vue->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &cadre, painter, vue);
    }
}
