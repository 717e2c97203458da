// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingLabels.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

QFont PoliceEtiquette()
{
    QFont police;
    police.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    police.setPixelSize(kHauteurEtiquette);
    return police;
}

MesureEtiquettes::MesureEtiquettes() : fm_(PoliceEtiquette()), hauteur_(fm_.height()), ascent_(fm_.ascent())
{
    avances_.fill(-1);
}

double MesureEtiquettes::largeur(const QString& texte) const
{
    double l = 0;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        if (u >= avances_.size() || c.isSurrogate())
            return fm_.horizontalAdvance(texte); // rare characters: the whole text at once
        double& a = avances_[u];
        if (a < 0)
            a = fm_.horizontalAdvance(c);
        l += a;
    }
    return l;
}

QRectF BoiteEtiquette(const InstructionDessin& etiquette)
{
    return BoiteEtiquette(etiquette, MesureEtiquettes());
}

QRectF CoeurEtiquette(const QRectF& boite) { return boite.adjusted(0, 3, 0, -3); }

QRectF BoiteEtiquette(const InstructionDessin& etiquette, const MesureEtiquettes& mesure)
{
    return BoiteEtiquette(etiquette, mesure, mesure.largeur(etiquette.texte));
}

QRectF BoiteEtiquette(const InstructionDessin& etiquette, const MesureEtiquettes& mesure, double largeur)
{
    const double hauteur = mesure.hauteur();
    // The letters are looked at one by one: no upper-case copy per label.
    bool centre = false;
    bool droite = false;
    bool haut = false;
    bool bas = false;
    for (const QChar l : etiquette.style) {
        switch (l.toUpper().unicode()) {
        case u'C':
            centre = true;
            break;
        case u'D':
            droite = true;
            break;
        case u'H':
            haut = true;
            break;
        case u'B':
            bas = true;
            break;
        default:
            break;
        }
    }
    double x = kEcartEtiquette;
    if (centre)
        x = -largeur / 2;
    else if (droite)
        x = -kEcartEtiquette - largeur;
    double y = -hauteur / 2;
    if (haut)
        y = kEcartEtiquette;
    else if (bas)
        y = -kEcartEtiquette - hauteur;
    return QRectF(x, y, largeur, hauteur);
}

QSizeF TailleLegende(const std::vector<InstructionDessin>& commandes)
{
    std::optional<MesureEtiquettes> mesure;
    double largeur = 0;
    int lignes = 0;
    for (const InstructionDessin& c : commandes)
        if (c.genre == InstructionDessin::Genre::Legende) {
            if (!mesure)
                mesure.emplace();
            largeur = std::max(largeur, mesure->largeur(c.texte));
            ++lignes;
        }
    if (lignes == 0)
        return {};
    return {largeur + 2 * kMargeLegende, lignes * mesure->hauteur() + 2 * kMargeLegende};
}

QRectF CadreLegende(QSizeF legende, QSize zone)
{
    if (legende.isEmpty() || legende.width() + 2 * kMargeLegende > zone.width() * 0.6)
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

namespace {

// The largest scale, at most `plus`, at which everything spans at most the
// given pixels; 0 when none does (down to a thousandth of `plus`).
double EchelleLogee(double plus, const EtendueDessin& e, const std::vector<Boite>& boites, double largeur,
                    double hauteur)
{
    const auto tient = [&](double s) {
        const Portee p = PorteeA(s, e, boites);
        return p.droite - p.gauche <= largeur && p.bas - p.haut <= hauteur;
    };
    if (largeur <= 0 || hauteur <= 0)
        return 0;
    if (tient(plus))
        return plus;
    // The span is convex in the scale: the scales at which it fits form one
    // interval, whose upper end is found by halving.
    double bas = plus * 1e-3;
    if (!tient(bas))
        return 0;
    double haut = plus;
    for (int i = 0; i < 60; ++i) {
        const double milieu = (bas + haut) / 2;
        (tient(milieu) ? bas : haut) = milieu;
    }
    return bas;
}

// The view at scale s with what is drawn centred in the room left of
// `droite` pixels and below `haut` pixels kept for the legend.
ViewMapping Centree(ViewMapping vue, double s, const EtendueDessin& e, const std::vector<Boite>& boites,
                    double droite, double haut)
{
    const Portee p = PorteeA(s, e, boites);
    const double cx = ((p.gauche + p.droite) / 2 + droite / 2) / s;
    const double cy = (haut / 2 - (p.haut + p.bas) / 2) / s;
    if (!std::isfinite(cx) || !std::isfinite(cy))
        return vue;
    vue.ech = std::clamp(s, kEchelleMin, kEchelleMax);
    vue.CtrDessX = cx;
    vue.CtrDessY = cy;
    return vue;
}

} // namespace

ViewMapping AjusterVueCommandes(const std::vector<InstructionDessin>& commandes, const EtendueDessin& etendue,
                                QSize cadre, QSize zone)
{
    const ViewMapping vue = AjusterVue(etendue, cadre, zone);
    std::vector<Boite> boites;
    std::optional<MesureEtiquettes> mesure;
    for (const InstructionDessin& c : commandes)
        if (c.genre == InstructionDessin::Genre::Etiquette && std::isfinite(c.x1) && std::isfinite(c.y1)) {
            if (!mesure)
                mesure.emplace();
            boites.push_back({c.x1, c.y1, BoiteEtiquette(c, *mesure)});
        }
    const QRectF legende = CadreLegende(TailleLegende(commandes), zone);
    if ((boites.empty() && legende.isEmpty()) || !std::isfinite(etendue.xmin) || !std::isfinite(etendue.xmax)
        || !std::isfinite(etendue.ymin) || !std::isfinite(etendue.ymax))
        return vue;
    const double largeur = 0.9 * cadre.width();
    const double hauteur = 0.9 * cadre.height();
    const double s = EchelleLogee(vue.ech, etendue, boites, largeur, hauteur);
    if (s <= 0)
        return vue; // the labels cannot fit at any scale: the drawing alone is
    const ViewMapping libre = Centree(vue, s, etendue, boites, 0, 0);
    if (legende.isEmpty())
        return libre;
    // The legend is left where it is when what is drawn keeps clear of it;
    // otherwise the drawing goes left of it or under it, whichever lets it
    // be drawn larger.
    const Portee p = PorteeA(libre.ech, etendue, boites);
    const QRectF dessin(QPointF(libre.CtrPBxX + p.gauche - libre.CtrDessX * libre.ech,
                                libre.CtrPBxY + p.haut + libre.CtrDessY * libre.ech),
                        QSizeF(p.droite - p.gauche, p.bas - p.haut));
    if (!dessin.intersects(legende))
        return libre;
    const double aDroite = legende.width() + 2 * kMargeLegende;
    const double enHaut = legende.height() + 2 * kMargeLegende;
    const double sGauche = EchelleLogee(s, etendue, boites, largeur - aDroite, hauteur);
    const double sDessous = EchelleLogee(s, etendue, boites, largeur, hauteur - enHaut);
    if (sGauche <= 0 && sDessous <= 0)
        return libre;
    return sGauche >= sDessous ? Centree(vue, sGauche, etendue, boites, aDroite, 0)
                               : Centree(vue, sDessous, etendue, boites, 0, enHaut);
}
