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

MesureEtiquettes::MesureEtiquettes() : fm_(PoliceEtiquette()), hauteur_(fm_.height()), ascent_(fm_.ascent()) {}

double MesureEtiquettes::largeur(const QString& texte) const
{
    double l = 0;
    for (const QChar c : texte) {
        if (c.isSurrogate())
            return fm_.horizontalAdvance(texte); // outside the basic plane: the whole text at once
        const char16_t u = c.unicode();
        std::unique_ptr<Page>& page = pages_[u >> 8];
        if (!page) {
            page = std::make_unique<Page>();
            page->fill(-1);
        }
        double& a = (*page)[u & 0xFF];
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
    return TailleLegende(lignes, largeur, *mesure);
}

QSizeF TailleLegende(int lignes, double largeur, const MesureEtiquettes& mesure)
{
    if (lignes <= 0)
        return {};
    return {largeur + 2 * kMargeLegende, lignes * mesure.hauteur() + 2 * kMargeLegende};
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

// One side of a label's box at scale s, in pixels from the drawing origin
// (y downwards): a * s + d, where a is the x of the label's point (minus its
// y for the top and bottom sides) and d the side's offset from its pixel.
struct Bord {
    double a;
    double d;
};

// The sides of the label boxes that may stand outermost: on the left, the
// smallest a * s + d at some scale; on the right, the largest; likewise at the
// top and at the bottom.
//
// At a given positive scale, a * s + d computed in doubles never decreases
// when a or d grows, since each rounding keeps the order of what it rounds. A
// side whose a and d are both at least those of another is never smaller than
// it: on the left it never sets the extent and is left out, with no change to
// any figure; likewise on the other sides, the other way round. The labels of
// a drawing mostly stand in columns (the level marks, the lengths, the load
// values at the same tails): a few sides are left of thousands.
struct Bords {
    std::vector<Bord> gauche;
    std::vector<Bord> droite;
    std::vector<Bord> haut;
    std::vector<Bord> bas;

    explicit Bords(const std::vector<Boite>& boites)
    {
        gauche.reserve(boites.size());
        droite.reserve(boites.size());
        haut.reserve(boites.size());
        bas.reserve(boites.size());
        for (const Boite& b : boites) {
            gauche.push_back({b.x, b.pixels.left()});
            droite.push_back({b.x, b.pixels.right()});
            haut.push_back({-b.y, b.pixels.top()});
            bas.push_back({-b.y, b.pixels.bottom()});
        }
        GarderExtremes(gauche, false);
        GarderExtremes(droite, true);
        GarderExtremes(haut, false);
        GarderExtremes(bas, true);
    }

    // Leaves out, keeping the order of the others, every side another one
    // covers: one whose a and d are both at least its own (at most for the
    // largest); of equal sides, the first stays.
    static void GarderExtremes(std::vector<Bord>& bords, bool plusGrands)
    {
        const auto avant = [plusGrands](double u, double v) { return plusGrands ? u > v : u < v; };
        const auto couvre = [&](const Bord& p, const Bord& q) { return !avant(q.a, p.a) && !avant(q.d, p.d); };
        // The sides that stand so far, in one pass: each side is compared
        // with those few.
        constexpr std::size_t kRetenusMax = 64;
        std::vector<std::size_t> retenus;
        retenus.reserve(kRetenusMax + 1);
        for (std::size_t i = 0; i < bords.size(); ++i) {
            const Bord& b = bords[i];
            if (std::any_of(retenus.cbegin(), retenus.cend(), [&](std::size_t j) { return couvre(bords[j], b); }))
                continue;
            retenus.erase(std::remove_if(retenus.begin(), retenus.end(),
                                         [&](std::size_t j) { return couvre(b, bords[j]); }),
                          retenus.end());
            retenus.push_back(i);
            if (retenus.size() > kRetenusMax) {
                // Labels that stand along a slope: sorted instead.
                GarderExtremesParTri(bords, avant);
                return;
            }
        }
        std::sort(retenus.begin(), retenus.end());
        for (std::size_t k = 0; k < retenus.size(); ++k)
            bords[k] = bords[retenus[k]];
        bords.resize(retenus.size());
    }

    // The same, for any count of sides: in the order of a then d (then of
    // the text), a side stays when its d is beyond that of every one before it.
    template <typename Avant>
    static void GarderExtremesParTri(std::vector<Bord>& bords, const Avant& avant)
    {
        const std::size_t n = bords.size();
        std::vector<std::size_t> ordre(n);
        for (std::size_t i = 0; i < n; ++i)
            ordre[i] = i;
        std::sort(ordre.begin(), ordre.end(), [&](std::size_t i, std::size_t j) {
            const Bord& p = bords[i];
            const Bord& q = bords[j];
            if (p.a != q.a)
                return avant(p.a, q.a);
            if (p.d != q.d)
                return avant(p.d, q.d);
            return i < j;
        });
        std::vector<char> garde(n, 0);
        std::size_t meilleur = ordre.front();
        garde[meilleur] = 1;
        for (std::size_t k = 1; k < n; ++k)
            if (avant(bords[ordre[k]].d, bords[meilleur].d)) {
                meilleur = ordre[k];
                garde[meilleur] = 1;
            }
        std::size_t m = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (garde[i])
                bords[m++] = bords[i];
        bords.resize(m);
    }
};

// Pixels spanned at scale s, from the drawing origin, y downwards.
struct Portee {
    double gauche;
    double droite;
    double haut;
    double bas;
};

Portee PorteeA(double s, const EtendueDessin& e, const Bords& bords)
{
    Portee p{e.xmin * s, e.xmax * s, -e.ymax * s, -e.ymin * s};
    for (const Bord& b : bords.gauche)
        p.gauche = std::min(p.gauche, b.a * s + b.d);
    for (const Bord& b : bords.droite)
        p.droite = std::max(p.droite, b.a * s + b.d);
    for (const Bord& b : bords.haut)
        p.haut = std::min(p.haut, b.a * s + b.d);
    for (const Bord& b : bords.bas)
        p.bas = std::max(p.bas, b.a * s + b.d);
    return p;
}

// The largest scale, at most `plus`, at which everything spans at most the
// given pixels; 0 when none does (down to a thousandth of `plus`).
double EchelleLogee(double plus, const EtendueDessin& e, const Bords& bords, double largeur, double hauteur)
{
    const auto tient = [&](double s) {
        const Portee p = PorteeA(s, e, bords);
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
ViewMapping Centree(ViewMapping vue, double s, const EtendueDessin& e, const Bords& bords, double droite,
                    double haut)
{
    const Portee p = PorteeA(s, e, bords);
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
    // The label boxes and the legend's lines, in one pass over the commands.
    std::vector<Boite> boites;
    std::optional<MesureEtiquettes> mesure;
    int lignesLegende = 0;
    double largeurLegende = 0;
    for (const InstructionDessin& c : commandes) {
        if (c.genre == InstructionDessin::Genre::Etiquette && std::isfinite(c.x1) && std::isfinite(c.y1)) {
            if (!mesure)
                mesure.emplace();
            boites.push_back({c.x1, c.y1, BoiteEtiquette(c, *mesure)});
        } else if (c.genre == InstructionDessin::Genre::Legende) {
            if (!mesure)
                mesure.emplace();
            largeurLegende = std::max(largeurLegende, mesure->largeur(c.texte));
            ++lignesLegende;
        }
    }
    const QRectF legende =
        lignesLegende > 0 ? CadreLegende(TailleLegende(lignesLegende, largeurLegende, *mesure), zone) : QRectF();
    if ((boites.empty() && legende.isEmpty()) || !std::isfinite(etendue.xmin) || !std::isfinite(etendue.xmax)
        || !std::isfinite(etendue.ymin) || !std::isfinite(etendue.ymax))
        return vue;
    const Bords bords(boites);
    const double largeur = 0.9 * cadre.width();
    const double hauteur = 0.9 * cadre.height();
    const double s = EchelleLogee(vue.ech, etendue, bords, largeur, hauteur);
    if (s <= 0)
        return vue; // the labels cannot fit at any scale: the drawing alone is
    const ViewMapping libre = Centree(vue, s, etendue, bords, 0, 0);
    if (legende.isEmpty())
        return libre;
    // The legend is left where it is when what is drawn keeps clear of it;
    // otherwise the drawing goes left of it or under it, whichever lets it
    // be drawn larger.
    const Portee p = PorteeA(libre.ech, etendue, bords);
    const QRectF dessin(QPointF(libre.CtrPBxX + p.gauche - libre.CtrDessX * libre.ech,
                                libre.CtrPBxY + p.haut + libre.CtrDessY * libre.ech),
                        QSizeF(p.droite - p.gauche, p.bas - p.haut));
    if (!dessin.intersects(legende))
        return libre;
    const double aDroite = legende.width() + 2 * kMargeLegende;
    const double enHaut = legende.height() + 2 * kMargeLegende;
    const double sGauche = EchelleLogee(s, etendue, bords, largeur - aDroite, hauteur);
    const double sDessous = EchelleLogee(s, etendue, bords, largeur, hauteur - enHaut);
    if (sGauche <= 0 && sDessous <= 0)
        return libre;
    return sGauche >= sDessous ? Centree(vue, sGauche, etendue, bords, aDroite, 0)
                               : Centree(vue, sDessous, etendue, bords, 0, enHaut);
}
