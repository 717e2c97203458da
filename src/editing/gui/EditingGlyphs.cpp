// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/gui/EditingGlyphs.h"

#include "util/DeferredIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace {

// Side in pixels of every glyph. Each drawing below uses coordinates inside this 16×16 box, and
// fleche mirrors about this width.
constexpr int kTaille = 16;

using Dessin = std::function<void(QPainter&)>;

// Fills and outlines the closed three-point shape with the painter's current brush and pen.
// Callers that want a solid head set the brush to the pen colour first.
void triangle(QPainter& p, QPointF a, QPointF b, QPointF c)
{
    const QPointF points[] = {a, b, c};
    p.drawPolygon(points, 3);
}

// Draws the undo arrow with its head on the left. For redo the same path is drawn through a
// horizontal mirror: translating by kTaille and scaling x by −1 maps x to 16 − x, so the head's
// tip at x 1 lands at x 15.
void fleche(QPainter& p, bool versGauche)
{
    // A curved arrow: the shaft bends down from the head to the opposite side.
    p.save();
    if (!versGauche) {
        p.translate(kTaille, 0);
        p.scale(-1, 1);
    }
    QPainterPath tige;
    tige.moveTo(5, 6);
    tige.cubicTo(11, 5, 15, 8, 13, 12);
    tige.lineTo(10, 14);
    // The shaft is an open curve; with a brush set it would be filled as a closed shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(tige);
    // The head must be solid, so the brush goes back to the pen's colour after the shaft's
    // NoBrush.
    p.setBrush(p.pen().color());
    triangle(p, {1, 6}, {6, 2}, {6, 10});
    // Undoes the mirror and both brush changes, so the painter leaves in the state image set up.
    p.restore();
}

void plus(QPainter& p, QPointF centre, double demi)
{
    p.drawLine(QPointF(centre.x() - demi, centre.y()), QPointF(centre.x() + demi, centre.y()));
    p.drawLine(QPointF(centre.x(), centre.y() - demi), QPointF(centre.x(), centre.y() + demi));
}

// Built once on the first call, as a function-local static. Each resource name maps to a drawing
// that expects a 16×16 painter whose pen and brush image has already set.
const std::map<QString, Dessin>& dessins()
{
    static const std::map<QString, Dessin> table{
        {QStringLiteral("UR_UNDO"), [](QPainter& p) { fleche(p, true); }},
        {QStringLiteral("UR_REDO"), [](QPainter& p) { fleche(p, false); }},
        {QStringLiteral("UR_LISTE"), [](QPainter& p) { triangle(p, {4, 6}, {12, 6}, {8, 11}); }},
        {QStringLiteral("nav_FIRST"),
         [](QPainter& p) {
             // The bar to the left of a left-pointing triangle.
             p.drawRect(QRectF(3, 4, 1.5, 8));
             triangle(p, {12, 3}, {12, 13}, {6, 8});
         }},
        {QStringLiteral("nav_PRIOR"), [](QPainter& p) { triangle(p, {11, 3}, {11, 13}, {5, 8}); }},
        {QStringLiteral("nav_NEXT"), [](QPainter& p) { triangle(p, {5, 3}, {5, 13}, {11, 8}); }},
        {QStringLiteral("nav_LAST"),
         [](QPainter& p) {
             triangle(p, {4, 3}, {4, 13}, {10, 8});
             p.drawRect(QRectF(11.5, 4, 1.5, 8));
         }},
        {QStringLiteral("nav_INSERT"),
         [](QPainter& p) {
             // The plus centred at (9, 8) with half-length 4 spans x 5 to 13; the small triangle
             // ends at x 5, touching its left arm.
             plus(p, {9, 8}, 4);
             triangle(p, {2, 5}, {2, 11}, {5, 8});
         }},
        {QStringLiteral("nav_ADD"), [](QPainter& p) { plus(p, {8, 8}, 5); }},
        {QStringLiteral("nav_DELETE"), [](QPainter& p) { p.drawLine(QPointF(3, 8), QPointF(13, 8)); }},
        {QStringLiteral("nav_EDIT"),
         [](QPainter& p) {
             p.drawLine(QPointF(4, 12), QPointF(12, 4));
             triangle(p, {2.5, 13.5}, {3, 10.5}, {5.5, 13});
         }},
        {QStringLiteral("nav_POST"),
         [](QPainter& p) {
             p.drawLine(QPointF(3, 8), QPointF(7, 12));
             p.drawLine(QPointF(7, 12), QPointF(13, 4));
         }},
        {QStringLiteral("nav_CANCEL"),
         [](QPainter& p) {
             p.drawLine(QPointF(4, 4), QPointF(12, 12));
             p.drawLine(QPointF(12, 4), QPointF(4, 12));
         }},
        {QStringLiteral("nav_REFRESH"),
         [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             // Qt arc angles are in sixteenths of a degree. The arc starts at 60° and runs 280°
             // counter-clockwise to 340°, leaving an 80° gap at the top right where the triangle
             // head sits.
             p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
             p.setBrush(p.pen().color());
             triangle(p, {9, 1}, {13, 4}, {9, 6});
         }},
    };
    return table;
}

// Renders one drawing in one colour. The pixmap starts transparent so only the strokes show. The
// pen is 2 pixels wide with round caps and joins, and the brush has the same colour for the filled
// heads.
QPixmap image(const Dessin& dessin, const QColor& couleur)
{
    QPixmap pixmap(kTaille, kTaille);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(couleur, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(couleur);
    dessin(p);
    return pixmap;
}

} // namespace

// An unknown name returns a null QIcon. Both pictures come from the same drawing and differ only
// in colour: the first for the Normal mode, the second for the Disabled mode.
QIcon GlypheEditionDessinee(const QString& nomRessource)
{
    const auto it = dessins().find(nomRessource);
    if (it == dessins().end())
        return {};
    QIcon icone;
    icone.addPixmap(image(it->second, QColor(0x20, 0x30, 0x60)), QIcon::Normal);
    icone.addPixmap(image(it->second, QColor(0xA0, 0xA0, 0xA0)), QIcon::Disabled);
    return icone;
}

// The name is checked here too, so an unknown name gives an empty icon just as
// GlypheEditionDessinee does. The lambda captures nomRessource by copy, so the name stays valid
// after the caller's string is gone.
QIcon GlypheEdition(const QString& nomRessource)
{
    if (dessins().find(nomRessource) == dessins().end())
        return {};
    // Drawn on the first paint of its button: the navigator hides most of
    // its buttons, whose glyphs are then never drawn.
    return IconeDifferee([nomRessource] { return GlypheEditionDessinee(nomRessource); });
}
