// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gui/ApplicationStyle.h"

#include "shell/gui/ToolbarIcons.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// Paints `dessin` in bands of `lignes` rows over `zone`, each clipped to its
// rows: a clip changes which pixels are written, never their values.
template <typename Dessin>
void PeindreEnBandes(QPainter& painter, const QRect& zone, int lignes, const Dessin& dessin)
{
    // An element no taller than one band is drawn once and unclipped. This also covers a height of
    // zero or less, for which the loop below would never call dessin.
    if (zone.height() <= lignes) {
        dessin();
        return;
    }
    // Example: a frame 100 rows tall with 40-row bands gets clips starting at top, top + 40 and
    // top + 80. The last band runs past the bottom, which is harmless. Each pass repeats the whole
    // drawing, but only its own rows are written.
    for (int y = zone.top(); y <= zone.bottom(); y += lignes) {
        // The save/restore pair makes each band's clip replace the last one rather than narrow it
        // further. It also gives the caller's clip back unchanged.
        painter.save();
        painter.setClipRect(QRect(zone.left(), y, zone.width(), lignes), Qt::IntersectClip);
        dessin();
        painter.restore();
    }
}

} // namespace

TStyleApplication::TStyleApplication(QStyle* base) : QProxyStyle(base) {}

QIcon TStyleApplication::standardIcon(StandardPixmap icone, const QStyleOption* option, const QWidget* widget) const
{
    return IconeStandard(*baseStyle(), icone, option, widget);
}

void TStyleApplication::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // Only group-box frames and tool-bar panels are banded, and only when there is both an option
    // and a painter. Any other element, or a null argument, goes straight to the base style.
    if ((element == PE_FrameGroupBox || element == PE_PanelToolBar) && option && painter)
        PeindreEnBandes(*painter, option->rect,
                        element == PE_FrameGroupBox ? kLignesParBandeCadre : kLignesParBandeBarre,
                        [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TStyleApplication::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (element == CE_ToolBar && option && painter)
        PeindreEnBandes(*painter, option->rect, kLignesParBandeBarre,
                        [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}
