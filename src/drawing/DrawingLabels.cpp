#include "drawing/DrawingLabels.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

QFont PoliceEtiquette()
{
    QFont police;
    police.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    police.setPixelSize(kHauteurEtiquette);
    return police;
}

QRectF BoiteEtiquette(const InstructionDessin& etiquette)
{
    const QFontMetricsF fm(PoliceEtiquette());
    const double largeur = fm.horizontalAdvance(etiquette.texte);
    const double hauteur = fm.height();
    const QString placement = etiquette.style.toUpper();
    double x = kEcartEtiquette;
    if (placement.contains(u'C'))
        x = -largeur / 2;
    else if (placement.contains(u'D'))
        x = -kEcartEtiquette - largeur;
    double y = -hauteur / 2;
    if (placement.contains(u'H'))
        y = kEcartEtiquette;
    else if (placement.contains(u'B'))
        y = -kEcartEtiquette - hauteur;
    return QRectF(x, y, largeur, hauteur);
}

QSizeF TailleLegende(const std::vector<InstructionDessin>& commandes)
{
    const QFontMetricsF fm(PoliceEtiquette());
    double largeur = 0;
    int lignes = 0;
    for (const InstructionDessin& c : commandes)
        if (c.genre == InstructionDessin::Genre::Legende) {
            largeur = std::max(largeur, fm.horizontalAdvance(c.texte));
            ++lignes;
        }
    if (lignes == 0)
        return {};
    return {largeur + 2 * kMargeLegende, lignes * fm.height() + 2 * kMargeLegende};
}

QRectF CadreLegende(QSizeF legende, QSize zone)
{
    if (legende.isEmpty() || legende.width() + 2 * kMargeLegende > zone.width() / 2.0)
        return {};
    return QRectF(QPointF(zone.width() - kMargeLegende - legende.width(), kMargeLegende), legende);
}

namespace {

struct Boite {
    double x;
    double y;
    QRectF pixels;
};

// Pixels spanned at scale s, from the drawing origin, y downwards.
struct Portee {
    double gauche;
    double droite;
    double haut;
    double bas;
};

Portee PorteeA(double s, const EtendueDessin& e, const std::vector<Boite>& boites)
{
    Portee p{e.xmin * s, e.xmax * s, -e.ymax * s, -e.ymin * s};
    for (const Boite& b : boites) {
        p.gauche = std::min(p.gauche, b.x * s + b.pixels.left());
        p.droite = std::max(p.droite, b.x * s + b.pixels.right());
        p.haut = std::min(p.haut, -b.y * s + b.pixels.top());
        p.bas = std::max(p.bas, -b.y * s + b.pixels.bottom());
    }
    return p;
}

} // namespace

ViewMapping AjusterVueCommandes(const std::vector<InstructionDessin>& commandes, const EtendueDessin& etendue,
                                QSize cadre, QSize zone)
{
    ViewMapping vue = AjusterVue(etendue, cadre, zone);
    std::vector<Boite> boites;
    for (const InstructionDessin& c : commandes)
        if (c.genre == InstructionDessin::Genre::Etiquette && std::isfinite(c.x1) && std::isfinite(c.y1))
            boites.push_back({c.x1, c.y1, BoiteEtiquette(c)});
    const QRectF legende = CadreLegende(TailleLegende(commandes), zone);
    const double reserve = legende.isEmpty() ? 0 : legende.width() + 2 * kMargeLegende;
    if ((boites.empty() && reserve == 0) || !std::isfinite(etendue.xmin) || !std::isfinite(etendue.xmax)
        || !std::isfinite(etendue.ymin) || !std::isfinite(etendue.ymax))
        return vue;
    const double largeur = 0.9 * cadre.width() - reserve;
    const double hauteur = 0.9 * cadre.height();
    const auto tient = [&](double s) {
        const Portee p = PorteeA(s, etendue, boites);
        return p.droite - p.gauche <= largeur && p.bas - p.haut <= hauteur;
    };
    // The span is convex in the scale: the scales at which it fits form one
    // interval, whose upper end is found by halving.
    double s = vue.ech;
    if (!tient(s)) {
        double bas = s * 1e-3;
        if (!tient(bas))
            return vue;
        double haut = s;
        for (int i = 0; i < 60; ++i) {
            const double milieu = (bas + haut) / 2;
            (tient(milieu) ? bas : haut) = milieu;
        }
        s = std::clamp(bas, kEchelleMin, kEchelleMax);
    }
    const Portee p = PorteeA(s, etendue, boites);
    // The middle of what is drawn at the middle of the room left of the legend.
    const double cx = ((p.gauche + p.droite) / 2 + reserve / 2) / s;
    const double cy = -(p.haut + p.bas) / 2 / s;
    if (!std::isfinite(cx) || !std::isfinite(cy))
        return vue;
    vue.ech = s;
    vue.CtrDessX = cx;
    vue.CtrDessY = cy;
    return vue;
}
