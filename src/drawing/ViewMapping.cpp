// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ViewMapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Pixels per drawing unit along one axis; infinite when the range is empty.
double ratio(int pixels, double range)
{
    // The absolute value makes a reversed range (max below min) give the same ratio; a zero length
    // returns infinity so that the std::min in EchelleAjustee always picks the other axis instead.
    const double longueur = std::fabs(range);
    if (longueur == 0)
        return std::numeric_limits<double>::infinity();
    return double(pixels) / longueur;
}

double milieu(double a, double b)
{
    // Halving before adding keeps two large finite bounds from overflowing to infinity; a NaN or
    // infinite bound makes the middle 0 so the view centre stays finite.
    const double m = a / 2 + b / 2;
    return std::isfinite(m) ? m : 0.0;
}

double pixelBorne(double v)
{
    // std::clamp leaves a NaN as NaN, so it is caught first and placed at pixel 0.
    if (std::isnan(v))
        return 0;
    return std::clamp(std::round(v), -kPixelLimite, kPixelLimite);
}

} // namespace

QPointF ViewMapping::versPixel(double x, double y) const
{
    // Pixel y grows downwards, so the y offset is subtracted. Example: ech 10, centre (0, 0) at
    // pixel (400, 300): the point (2, 1) lands at (420, 290).
    return {CtrPBxX + pixelBorne((x - CtrDessX) * ech), CtrPBxY - pixelBorne((y - CtrDessY) * ech)};
}

double EchelleAjustee(const EtendueDessin& etendue, QSize cadre)
{
    const double rx = ratio(cadre.width(), etendue.xmax - etendue.xmin);
    const double ry = ratio(cadre.height(), etendue.ymax - etendue.ymin);
    // The 0.9 leaves a tenth of the frame as margin. Example: frame 800 x 600, extent 20 x 10: rx
    // 40, ry 60, scale 36. Both ranges flat give infinity; an empty frame gives 0; both fall back
    // to 1 below.
    const double ech = 0.9 * std::min(rx, ry);
    if (!std::isfinite(ech) || ech <= 0)
        return 1;
    return std::clamp(ech, kEchelleMin, kEchelleMax);
}

ViewMapping AjusterVue(const EtendueDessin& etendue, QSize cadre, QSize zone)
{
    ViewMapping vue;
    vue.ech = EchelleAjustee(etendue, cadre);
    vue.CtrDessX = milieu(etendue.xmin, etendue.xmax);
    vue.CtrDessY = milieu(etendue.ymin, etendue.ymax);
    // A negative size counts as zero; the integer division rounds an odd size down.
    vue.CtrPBxX = std::max(zone.width(), 0) / 2;
    vue.CtrPBxY = std::max(zone.height(), 0) / 2;
    return vue;
}

void DeplacerVue(ViewMapping& vue, QPoint appui, QPoint lacher)
{
    // Dragging 50 pixels to the right at ech 10 moves the centre 5 units left, so the drawing
    // follows the mouse; the y difference is reversed because pixel y grows downwards.
    const double x = vue.CtrDessX - (lacher.x() - appui.x()) / vue.ech;
    const double y = vue.CtrDessY - (appui.y() - lacher.y()) / vue.ech;
    if (std::isfinite(x) && std::isfinite(y)) {
        vue.CtrDessX = x;
        vue.CtrDessY = y;
    }
}

void ZoomerVue(ViewMapping& vue, QPoint curseur, int delta)
{
    // A delta of 120 gives a factor of 1.1; any delta of -1080 or below would give 0.1 or less and
    // is held at 0.1.
    const double facteur = std::max(1.0 + delta / 1200.0, 0.1);
    const double ancienne = vue.ech;
    const double nouvelle = ancienne * facteur;
    // Written as a negated range test so that a NaN scale is rejected too.
    if (!(nouvelle >= kEchelleMin && nouvelle <= kEchelleMax))
        return;
    const double dx = curseur.x() - vue.CtrPBxX;
    const double dy = vue.CtrPBxY - curseur.y();
    // The drawing point under the cursor is CtrDess + d / ech; solving for a centre that keeps it
    // there with the new scale gives these lines. Example: dx 100, ech 10 to 20: the centre moves
    // 10 - 5 = 5 units towards the cursor.
    const double x = vue.CtrDessX + dx / ancienne - dx / nouvelle;
    const double y = vue.CtrDessY + dy / ancienne - dy / nouvelle;
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    vue.ech = nouvelle;
    vue.CtrDessX = x;
    vue.CtrDessY = y;
}
