// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingLabels.h"

#include "drawing/DrawingRenderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using G = InstructionDessin::Genre;

// Background colour passed to the painter. Each pixel test below skips this colour or counts only
// the pixels where one channel dominates.
constexpr std::uint32_t kBlanc = 16777215;
constexpr std::uint32_t kBleu = 16711680;

TEST(Etiquettes, LabelAndLegendLinesAreRead)
{
    // Five lines: a full label whose text carries a TAB, a legend line, a label with only its
    // placement, "ETIQUETTES" (not a keyword), and a LEGENDE with no TAB. The last two read as
    // point lines.
    const auto commandes = LireCommandesDessin(QStringLiteral("ETIQUETTE\tDM\t-1.5\t2\t1  \u25BD +2.000\tfin\r\n"
                                                              "LEGENDE\t\u2192 G : permanentes\r\n"
                                                              "ETIQUETTE\tGB\r\n"
                                                              "ETIQUETTES\t1\t2\r\n"
                                                              "LEGENDE\r\n"));
    ASSERT_EQ(commandes.size(), 5u);
    EXPECT_EQ(commandes[0].genre, G::Etiquette);
    EXPECT_EQ(commandes[0].style, QStringLiteral("DM"));
    EXPECT_DOUBLE_EQ(commandes[0].x1, -1.5);
    EXPECT_DOUBLE_EQ(commandes[0].y1, 2);
    EXPECT_EQ(commandes[0].texte, QStringLiteral("1  \u25BD +2.000\tfin")); // the rest of the line, TABs included
    EXPECT_EQ(commandes[1].genre, G::Legende);
    EXPECT_EQ(commandes[1].texte, QStringLiteral("\u2192 G : permanentes"));
    // Missing fields read as empty or 0; a keyword needs its TAB.
    EXPECT_EQ(commandes[2].genre, G::Etiquette);
    EXPECT_DOUBLE_EQ(commandes[2].x1, 0);
    EXPECT_TRUE(commandes[2].texte.isEmpty());
    EXPECT_EQ(commandes[3].genre, G::Point);
    EXPECT_EQ(commandes[4].genre, G::Point);
    // A label's point widens the extent; a legend line has none.
    const EtendueDessin e = EtendueCommandes(commandes, {0, 0, 1, 1});
    EXPECT_DOUBLE_EQ(e.xmin, -1.5);
    EXPECT_DOUBLE_EQ(e.ymax, 2);
}

// BoiteEtiquette gives a box in pixels, relative to the label's point, with y growing downwards.
// The letter G or an empty placement puts the box e to the right of the point, and D puts it e to
// the left. C centres it, M centres it vertically, H puts its top e below the point, and B puts
// its bottom e above it. Case and letter order do not matter.
TEST(Etiquettes, PlacementLettersPutTheBoxBesideItsPoint)
{
    const MesureEtiquettes mesure;
    const double l = mesure.largeur(QStringLiteral("X = 1.000 m"));
    const double h = mesure.hauteur();
    // The sum of the characters' advances is the text's width, give or take
    // a pixel of kerning.
    const QFontMetricsF fm(PoliceEtiquette());
    // Each text's measured width is within one pixel of Qt's own advance for the whole string,
    // whatever the kerning.
    for (const QString& t : {QStringLiteral("X = 1.000 m"), QStringLiteral("12  \u25BD +10.250"),
                             QStringLiteral("W : -1500 / 0 daN/m"), QStringLiteral("\u2192 résultante, couleur du niveau")})
        EXPECT_NEAR(mesure.largeur(t), fm.horizontalAdvance(t), 1.0) << t.toStdString();
    EXPECT_DOUBLE_EQ(h, fm.height());
    const double e = kEcartEtiquette;
    struct Cas {
        const char* placement;
        double gauche, haut;
    };
    // Worked example: for "GB" the box's left edge is e and its top is -e-h, so the box stands up
    // and to the right of the point. For "DM" the left edge is -e-l, so the box ends e before the
    // point.
    for (const Cas& cas : {Cas{"", e, -h / 2}, Cas{"GM", e, -h / 2}, Cas{"DM", -e - l, -h / 2},
                           Cas{"dm", -e - l, -h / 2}, Cas{"CH", -l / 2, e}, Cas{"CB", -l / 2, -e - h},
                           Cas{"GB", e, -e - h}, Cas{"HD", -e - l, e}}) {
        InstructionDessin c;
        c.genre = G::Etiquette;
        c.style = QString::fromLatin1(cas.placement);
        c.texte = QStringLiteral("X = 1.000 m");
        const QRectF boite = BoiteEtiquette(c);
        EXPECT_DOUBLE_EQ(boite.left(), cas.gauche) << cas.placement;
        EXPECT_DOUBLE_EQ(boite.top(), cas.haut) << cas.placement;
        EXPECT_DOUBLE_EQ(boite.width(), l) << cas.placement;
        EXPECT_DOUBLE_EQ(boite.height(), h) << cas.placement;
    }
}

// Every character's advance counts once in a label's width, whatever its
// block (the level marks' triangle, the legend's arrows and dashes); a text
// with a character outside the basic plane is measured whole.
TEST(Etiquettes, ALabelsWidthIsTheSumOfItsCharactersAdvances)
{
    // The width must equal the sum of the per-character advances exactly, not just approximately.
    const MesureEtiquettes mesure;
    const QFontMetricsF fm(PoliceEtiquette());
    for (const QString& t : {QStringLiteral("12  \u25BD +10.250"), QStringLiteral("\u2192 résultante"),
                             QStringLiteral("\u2014 tiers central"), QStringLiteral("X = 1.000 m"),
                             QStringLiteral("\u25BD\u25BD\u2192\uFB01")}) {
        double somme = 0;
        for (const QChar c : t)
            somme += fm.horizontalAdvance(c);
        EXPECT_EQ(mesure.largeur(t), somme) << t.toStdString();
        // A second measurement must give the same value as the first, from whatever the measurer
        // has kept.
        EXPECT_EQ(mesure.largeur(t), somme) << t.toStdString(); // measured again, from what is kept
        EXPECT_GT(somme, 0) << t.toStdString();
    }
    // The text holds a surrogate pair, so it cannot be summed character by character. Its width
    // must be Qt's advance for the whole string.
    const QString horsPlan = QStringLiteral("G \U0001D400 1");
    EXPECT_EQ(mesure.largeur(horsPlan), fm.horizontalAdvance(horsPlan));
    EXPECT_EQ(mesure.largeur(QString()), 0);
}

// With no label and no legend, the fit must equal AjusterVue in every field, even when the frame
// (400×323) is taller than the area (400×300).
TEST(Etiquettes, WithoutLabelsTheFitIsThePlainOne)
{
    const EtendueDessin e{-1, 0, 2, 6};
    const auto commandes = LireCommandesDessin(QStringLiteral("LIGNE\r\n-1\t0\r\n2\t6\r\nFLECHE\t0\t0\t1\t1"));
    const ViewMapping a = AjusterVueCommandes(commandes, e, QSize(400, 323), QSize(400, 300));
    const ViewMapping b = AjusterVue(e, QSize(400, 323), QSize(400, 300));
    EXPECT_EQ(a.ech, b.ech);
    EXPECT_EQ(a.CtrDessX, b.CtrDessX);
    EXPECT_EQ(a.CtrDessY, b.CtrDessY);
    EXPECT_EQ(a.CtrPBxX, b.CtrPBxX);
    EXPECT_EQ(a.CtrPBxY, b.CtrPBxY);
}

// Every label box and every point drawn stands in 0.9 times the area,
// centred; when that would run into the legend, left of it or under it,
// whichever is larger.
TEST(Etiquettes, TheFitMakesRoomForLabelsAndLegend)
{
    // The samples are a long right-aligned level mark, a label centred under a line, a two-line
    // legend, a tall narrow outline and a wide one. The four cases combine them.
    const QString marque = QStringLiteral("ETIQUETTE\tDM\t0\t0\tune marque de niveau assez longue\r\n");
    const QString bas = QStringLiteral("ETIQUETTE\tCH\t0.5\t0\tsous le trait\r\n");
    const QString legende = QStringLiteral("LEGENDE\t\u2192 G : permanentes\r\nLEGENDE\tX : longueur de la section (m)\r\n");
    const QString haute = QStringLiteral("LIGNE\r\n0\t0\r\n1\t0\r\n1\t8\r\n");
    const QString large = QStringLiteral("LIGNE\r\n0\t0\r\n10\t0\r\n10\t6.5\r\n");
    const QSize zone(600, 400);
    // Where the fitted drawing is expected to stand: free in the area, left of the legend, or
    // under it.
    enum class Place { Libre, Gauche, Dessous };
    struct Cas {
        const char* nom;
        QString texte;
        EtendueDessin etendue;
        Place place;
    };
    for (const Cas& cas : {Cas{"marques", haute + marque + bas, {0, 0, 1, 8}, Place::Libre},
                           Cas{"légende loin du dessin", haute + legende, {0, 0, 1, 8}, Place::Libre},
                           Cas{"haut et étroit", haute + marque + bas + legende, {0, 0, 1, 8}, Place::Gauche},
                           Cas{"large", large + bas + legende, {0, 0, 10, 6.5}, Place::Dessous}}) {
        const auto commandes = LireCommandesDessin(cas.texte);
        const EtendueDessin e = EtendueCommandes(commandes, cas.etendue);
        const ViewMapping vue = AjusterVueCommandes(commandes, e, zone, zone);
        // Making room for labels may only shrink the scale, never enlarge it.
        EXPECT_LE(vue.ech, AjusterVue(e, zone, zone).ech) << cas.nom;
        const QRectF cadreLegende = CadreLegende(TailleLegende(commandes), zone);
        // What is drawn, in pixels: points and label boxes.
        QRectF tout(QPointF(1e9, 1e9), QPointF(-1e9, -1e9));
        for (const InstructionDessin& c : commandes) {
            if (c.genre != G::Etiquette && c.genre != G::Point)
                continue;
            const QPointF p = vue.versPixel(c.x1, c.y1);
            // A point is a zero-size rectangle. A label's box is moved to its point in pixels.
            const QRectF r = c.genre == G::Etiquette ? BoiteEtiquette(c).translated(p) : QRectF(p, p);
            tout.setLeft(std::min(tout.left(), r.left()));
            tout.setTop(std::min(tout.top(), r.top()));
            tout.setRight(std::max(tout.right(), r.right()));
            tout.setBottom(std::max(tout.bottom(), r.bottom()));
        }
        EXPECT_GE(tout.left(), 0) << cas.nom;
        EXPECT_LE(tout.right(), zone.width()) << cas.nom;
        EXPECT_GE(tout.top(), 0) << cas.nom;
        EXPECT_LE(tout.bottom(), zone.height()) << cas.nom;
        EXPECT_FALSE(tout.intersects(cadreLegende)) << cas.nom;
        // The room the drawing is centred in, and fills one way to 0.9.
        double droite = zone.width();
        double haut = 0;
        if (cas.place == Place::Gauche)
            droite -= cadreLegende.width() + 2 * kMargeLegende;
        if (cas.place == Place::Dessous)
            haut = cadreLegende.height() + 2 * kMargeLegende;
        // The drawing fills 0.9 of the area less the reserved strip in whichever direction binds.
        // For a 600-pixel width with no strip, largeur is 540.
        const double largeur = 0.9 * zone.width() - (zone.width() - droite);
        const double hauteur = 0.9 * zone.height() - haut;
        EXPECT_NEAR(std::max(tout.width() / largeur, tout.height() / hauteur), 1.0, 0.01) << cas.nom;
        // The drawing's centre must be the room's centre, within 1.5 pixels.
        EXPECT_NEAR((tout.left() + tout.right()) / 2, droite / 2, 1.5) << cas.nom;
        EXPECT_NEAR((tout.top() + tout.bottom()) / 2, (haut + zone.height()) / 2, 1.5) << cas.nom;
    }
}

// The fit worked out the plain way: every label box spanned at every scale
// tried, the same halving.
ViewMapping AjustementDeReference(const std::vector<InstructionDessin>& commandes, const EtendueDessin& e,
                                  QSize cadre, QSize zone)
{
    struct Boite {
        double x, y;
        QRectF pixels;
    };
    struct Portee {
        double gauche, droite, haut, bas;
    };
    const ViewMapping vue = AjusterVue(e, cadre, zone);
    const MesureEtiquettes mesure;
    std::vector<Boite> boites;
    // Labels at a non-finite point are left out of the spans.
    for (const InstructionDessin& c : commandes)
        if (c.genre == G::Etiquette && std::isfinite(c.x1) && std::isfinite(c.y1))
            boites.push_back({c.x1, c.y1, BoiteEtiquette(c, mesure)});
    // Returns the pixel spans of the extent and of every label box at scale s, relative to the
    // drawing's origin. Y is negated because pixel rows grow downwards.
    const auto portee = [&](double s) {
        Portee p{e.xmin * s, e.xmax * s, -e.ymax * s, -e.ymin * s};
        for (const Boite& b : boites) {
            p.gauche = std::min(p.gauche, b.x * s + b.pixels.left());
            p.droite = std::max(p.droite, b.x * s + b.pixels.right());
            p.haut = std::min(p.haut, -b.y * s + b.pixels.top());
            p.bas = std::max(p.bas, -b.y * s + b.pixels.bottom());
        }
        return p;
    };
    // Returns the largest scale up to plus whose spans fit within largeur × hauteur. It returns 0
    // when the room is not positive or when even plus/1000 does not fit. Otherwise it halves 60
    // times between plus/1000 and plus.
    const auto logee = [&](double plus, double largeur, double hauteur) {
        const auto tient = [&](double s) {
            const Portee p = portee(s);
            return p.droite - p.gauche <= largeur && p.bas - p.haut <= hauteur;
        };
        if (largeur <= 0 || hauteur <= 0)
            return 0.0;
        if (tient(plus))
            return plus;
        double bas = plus * 1e-3;
        if (!tient(bas))
            return 0.0;
        double haut = plus;
        for (int i = 0; i < 60; ++i) {
            const double milieu = (bas + haut) / 2;
            (tient(milieu) ? bas : haut) = milieu;
        }
        return bas;
    };
    // Centres the spans in the area, pushed left by half of droite and down by half of haut, so
    // they sit in the room left of or under the legend. The scale is clamped to the allowed range,
    // and a non-finite centre keeps the plain view.
    const auto centree = [&](double s, double droite, double haut) {
        const Portee p = portee(s);
        ViewMapping v = vue;
        const double cx = ((p.gauche + p.droite) / 2 + droite / 2) / s;
        const double cy = (haut / 2 - (p.haut + p.bas) / 2) / s;
        if (!std::isfinite(cx) || !std::isfinite(cy))
            return v;
        v.ech = std::clamp(s, kEchelleMin, kEchelleMax);
        v.CtrDessX = cx;
        v.CtrDessY = cy;
        return v;
    };
    const QRectF legende = CadreLegende(TailleLegende(commandes), zone);
    if (boites.empty() && legende.isEmpty())
        return vue;
    // Everything drawn must fit in 0.9 of the frame in each direction.
    const double largeur = 0.9 * cadre.width();
    const double hauteur = 0.9 * cadre.height();
    const double s = logee(vue.ech, largeur, hauteur);
    if (s <= 0)
        return vue;
    // Tries a free fit first. It is kept when there is no legend, or when the drawing's pixel
    // rectangle does not touch the legend frame.
    const ViewMapping libre = centree(s, 0, 0);
    if (legende.isEmpty())
        return libre;
    const Portee p = portee(libre.ech);
    const QRectF dessin(QPointF(libre.CtrPBxX + p.gauche - libre.CtrDessX * libre.ech,
                                libre.CtrPBxY + p.haut + libre.CtrDessY * libre.ech),
                        QSizeF(p.droite - p.gauche, p.bas - p.haut));
    if (!dessin.intersects(legende))
        return libre;
    const double aDroite = legende.width() + 2 * kMargeLegende;
    const double enHaut = legende.height() + 2 * kMargeLegende;
    // Otherwise, tries the room left of the legend and the room under it, and keeps the larger
    // scale. On a tie the left placement wins. When neither fits, the free fit stays.
    const double sGauche = logee(s, largeur - aDroite, hauteur);
    const double sDessous = logee(s, largeur, hauteur - enHaut);
    if (sGauche <= 0 && sDessous <= 0)
        return libre;
    return sGauche >= sDessous ? centree(sGauche, aDroite, 0) : centree(sDessous, 0, enHaut);
}

// The fit only looks at the label sides that can stand outermost: it must be
// the fit of every label box to the last bit, on crowded samples: labels in
// columns as the buttress writes them, scattered, along a slope (each one
// outermost at some scale), with and without a legend, in large and small
// areas.
TEST(Etiquettes, TheFitIsThatOfEveryLabelBox)
{
    std::mt19937 hasard(11);
    // Draws a uniform double in [a, b) from the shared seeded generator.
    const auto au = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(hasard); };
    const char* const placements[] = {"GB", "GH", "GM", "DM", "CH", "CB", "HD", "", "dm"};
    const QString lettres = QStringLiteral("0123456789 .+-=/:GSWQXmdaN\u25BD");
    const auto texte = [&](int longueur) {
        QString t;
        for (int i = 0; i < longueur; ++i)
            t += lettres[int(hasard() % lettres.size())];
        return t;
    };
    const auto etiquette = [](const char* placement, double x, double y, const QString& t) {
        return QStringLiteral("ETIQUETTE\t%1\t%2\t%3\t%4\r\n")
            .arg(QLatin1String(placement))
            .arg(x, 0, 'f', 3)
            .arg(y, 0, 'f', 3)
            .arg(t);
    };
    const QString legende = QStringLiteral("LEGENDE\tn  \u25BD cote : section n, niveau (m)\r\n"
                                           "LEGENDE\t\u2192 G : permanentes\r\n");
    struct Cas {
        QString nom;
        QString texte;
        EtendueDessin etendue;
    };
    std::vector<Cas> cas;
    for (const bool avecLegende : {false, true}) {
        // In columns: level marks left of a tall buttress, lengths beside
        // it, load values at the arrows' tails.
        QString colonnes = QStringLiteral("LIGNE\r\n0\t0\r\n2\t0\r\n1\t300\r\n");
        // There are 600 levels half a metre apart. The level marks stand in a column at x = -15,
        // the lengths sit beside a face that narrows from 2 to 1, and load values of random length
        // alternate between GB and GH.
        for (int i = 0; i < 600; ++i) {
            const double z = 0.5 * i;
            colonnes += etiquette("DM", -15, z, QStringLiteral("%1  \u25BD +%2").arg(i + 1).arg(z, 0, 'f', 3));
            colonnes += etiquette("GM", 2 - z / 300, z, QStringLiteral("X = %1 m").arg(2 - z / 300, 0, 'f', 3));
            colonnes += etiquette(i % 2 ? "GB" : "GH", 0.2 - z / 10, z, texte(8 + int(hasard() % 12)));
        }
        cas.push_back({QStringLiteral("colonnes"), colonnes + (avecLegende ? legende : QString()), {-15, 0, 2, 300}});
        // Scattered, every placement.
        QString epars = QStringLiteral("LIGNE\r\n-3\t-2\r\n5\t9\r\n");
        for (int i = 0; i < 800; ++i)
            epars += etiquette(placements[hasard() % std::size(placements)], au(-3, 5), au(-2, 9),
                               texte(1 + int(hasard() % 25)));
        cas.push_back({QStringLiteral("épars"), epars + (avecLegende ? legende : QString()), {-3, -2, 5, 9}});
        // Along curves: the farther in, the longer the text runs out, so
        // that each label's side is outermost at some scale.
        QString pente = QStringLiteral("LIGNE\r\n0\t0\r\n1\t1\r\n");
        // Each label is longer than the one before, and its point moves inwards along a curve. For
        // every label there is then some scale at which its outer side is the outermost one.
        for (int i = 0; i < 100; ++i) {
            pente += etiquette("DM", 1e-4 * i * i, 0.005 * i, QString(1 + i, u'.'));
            pente += etiquette("GH", 1 - 1e-4 * i * i, 1 - 0.004 * i, QString(1 + i, u'i'));
        }
        cas.push_back({QStringLiteral("courbes"), pente + (avecLegende ? legende : QString()), {0, 0, 1, 1}});
    }
    for (const Cas& c : cas) {
        const auto commandes = LireCommandesDessin(c.texte);
        const EtendueDessin e = EtendueCommandes(commandes, c.etendue);
        for (const QSize zone : {QSize(1600, 1200), QSize(600, 400), QSize(300, 500), QSize(200, 150)})
            for (const QSize cadre : {zone, zone + QSize(0, 23)}) {
                const ViewMapping vue = AjusterVueCommandes(commandes, e, cadre, zone);
                const ViewMapping attendue = AjustementDeReference(commandes, e, cadre, zone);
                const std::string ou = c.nom.toStdString() + " " + std::to_string(zone.width()) + "x"
                    + std::to_string(zone.height()) + " cadre " + std::to_string(cadre.height());
                // The results are compared with exact equality, so the shortcut must land on the
                // very same double values as the reference.
                EXPECT_EQ(vue.ech, attendue.ech) << ou;
                EXPECT_EQ(vue.CtrDessX, attendue.CtrDessX) << ou;
                EXPECT_EQ(vue.CtrDessY, attendue.CtrDessY) << ou;
                EXPECT_EQ(vue.CtrPBxX, attendue.CtrPBxX) << ou;
                EXPECT_EQ(vue.CtrPBxY, attendue.CtrPBxY) << ou;
                // In a large area the labels stand, and move the fit.
                if (zone.width() == 1600) {
                    EXPECT_LT(vue.ech, AjusterVue(e, cadre, zone).ech) << ou;
                }
            }
    }
}

TEST(Etiquettes, LabelIsPaintedInThePensColourBesideItsPoint)
{
    ViewMapping vue;
    // Ten pixels per unit, with the origin at pixel (50, 50), so the label's point is the image
    // centre.
    vue.ech = 10;
    vue.CtrPBxX = 50;
    vue.CtrPBxY = 50;
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    // The label is painted in the pen colour set just before it. Its pixels are then counted as
    // the blue ones.
    PeindreDessin(painter, QStringLiteral("COULEUR\t16711680\r\nETIQUETTE\tGB\t0\t0\tWWW"), vue, image.size(), kBlanc);
    painter.end();
    InstructionDessin c;
    c.genre = G::Etiquette;
    c.style = QStringLiteral("GB");
    c.texte = QStringLiteral("WWW");
    const QRectF boite = BoiteEtiquette(c).translated(50, 50);
    int bleus = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p == QColor(Qt::white))
                continue;
            // Nothing outside the box; the text's own pixels are blue, or blended with white.
            EXPECT_TRUE(boite.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5))) << x << "," << y;
            EXPECT_GE(p.blue(), 250) << x << "," << y;
            // Only pixels where blue leads red and green by more than 100 count, so pixels half
            // blended with white are left out.
            bleus += p.blue() - std::max(p.red(), p.green()) > 100;
        }
    EXPECT_GT(bleus, 10);
    // The box for "GB" stands above its point and to its right, in pixel terms.
    EXPECT_LT(boite.bottom(), 50); // above the point
    EXPECT_GT(boite.left(), 50);   // right of it
}

// A label that would run into one already written is left out; labels a
// line apart both stand.
TEST(Etiquettes, ALabelRunningIntoAnotherIsLeftOut)
{
    ViewMapping vue;
    // One pixel per unit, with y = 0 at row 100, so label offsets below are pixel counts.
    vue.ech = 1; // one pixel per unit: y below is a count of pixels
    vue.CtrPBxX = 0;
    vue.CtrPBxY = 100;
    // Pixels where blue, or red, dominates.
    const auto compter = [&](const QString& texte, bool rouge) {
        QImage image(200, 200, QImage::Format_RGB32);
        QPainter painter(&image);
        PeindreDessin(painter, texte, vue, image.size(), kBlanc);
        painter.end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += (rouge ? c.red() - std::max(c.green(), c.blue()) : c.blue() - std::max(c.red(), c.green())) > 100;
            }
        return n;
    };
    // The label height is rounded up so that the second label stands a full line lower.
    const int h = int(std::ceil(MesureEtiquettes().hauteur()));
    // Second label 3 pixels under the first (both "GH": their tops below
    // their points): it would cover it, and is not written.
    const QString proches = QStringLiteral("COULEUR\t16711680\r\nETIQUETTE\tGH\t10\t0\tAAAA\r\n"
                                           "COULEUR\t255\r\nETIQUETTE\tGH\t10\t-3\tBBBB\r\n");
    // A line lower, it stands.
    const QString ecartees = QStringLiteral("COULEUR\t16711680\r\nETIQUETTE\tGH\t10\t0\tAAAA\r\n"
                                            "COULEUR\t255\r\nETIQUETTE\tGH\t10\t-%1\tBBBB\r\n")
                                 .arg(h);
    // The blue label is always painted. The red one appears only when it stands a full line away
    // from the blue one.
    EXPECT_GT(compter(proches, false), 10);
    EXPECT_EQ(compter(proches, true), 0);
    EXPECT_GT(compter(ecartees, false), 10);
    EXPECT_GT(compter(ecartees, true), 10);
}

TEST(Etiquettes, LegendIsPaintedInTheTopRightCornerOrNotAtAll)
{
    const QString texte = QStringLiteral("COULEUR\t16711680\r\nLEGENDE\t\u2192 G : permanentes\r\n"
                                         "COULEUR\t32768\r\nLEGENDE\t\u2192 W : vent\r\n");
    const auto commandes = LireCommandesDessin(texte);
    const QSizeF taille = TailleLegende(commandes);
    const MesureEtiquettes mesure;
    // The legend's size is its line count times the label height, plus the widest line, each with
    // a margin on both sides.
    EXPECT_DOUBLE_EQ(taille.height(), 2 * mesure.hauteur() + 2 * kMargeLegende);
    EXPECT_DOUBLE_EQ(taille.width(), mesure.largeur(QStringLiteral("\u2192 G : permanentes")) + 2 * kMargeLegende);

    const auto couleurs = [&](QSize zone) {
        QImage image(zone, QImage::Format_RGB32);
        QPainter painter(&image);
        PeindreDessinAjuste(painter, texte, {0, 0, 1, 1}, zone, kBlanc);
        painter.end();
        int bleus = 0;
        int verts = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                // Text is smoothed: a pixel of the colour is one where it dominates.
                bleus += p.blue() - std::max(p.red(), p.green()) > 100;
                verts += p.green() - std::max(p.red(), p.blue()) > 60;
            }
        return std::pair{bleus, verts};
    };
    const QSize grande(500, 300);
    const QRectF cadre = CadreLegende(taille, grande);
    // The legend frame sits in the top-right corner, a margin in from both the right edge and the
    // top.
    EXPECT_DOUBLE_EQ(cadre.right(), grande.width() - kMargeLegende);
    EXPECT_DOUBLE_EQ(cadre.top(), kMargeLegende);
    const auto [bleus, verts] = couleurs(grande);
    EXPECT_GT(bleus, 10);
    EXPECT_GT(verts, 10);
    // Less than 40 % of a narrow area would be left to the drawing: no legend.
    const QSize etroite(int((taille.width() + 2 * kMargeLegende) / 0.6) - 2, 300);
    EXPECT_TRUE(CadreLegende(taille, etroite).isEmpty());
    EXPECT_EQ(couleurs(etroite), (std::pair{0, 0}));
}

} // namespace
