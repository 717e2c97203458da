// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingLabels.h"

#include "drawing/DrawingRenderer.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using G = InstructionDessin::Genre;

constexpr std::uint32_t kBlanc = 16777215;
constexpr std::uint32_t kBleu = 16711680;

TEST(Etiquettes, LabelAndLegendLinesAreRead)
{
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

TEST(Etiquettes, PlacementLettersPutTheBoxBesideItsPoint)
{
    const MesureEtiquettes mesure;
    const double l = mesure.largeur(QStringLiteral("X = 1.000 m"));
    const double h = mesure.hauteur();
    // The sum of the characters' advances is the text's width, give or take
    // a pixel of kerning.
    const QFontMetricsF fm(PoliceEtiquette());
    for (const QString& t : {QStringLiteral("X = 1.000 m"), QStringLiteral("12  \u25BD +10.250"),
                             QStringLiteral("W : -1500 / 0 daN/m"), QStringLiteral("\u2192 résultante, couleur du niveau")})
        EXPECT_NEAR(mesure.largeur(t), fm.horizontalAdvance(t), 1.0) << t.toStdString();
    EXPECT_DOUBLE_EQ(h, fm.height());
    const double e = kEcartEtiquette;
    struct Cas {
        const char* placement;
        double gauche, haut;
    };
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
    const QString marque = QStringLiteral("ETIQUETTE\tDM\t0\t0\tune marque de niveau assez longue\r\n");
    const QString bas = QStringLiteral("ETIQUETTE\tCH\t0.5\t0\tsous le trait\r\n");
    const QString legende = QStringLiteral("LEGENDE\t\u2192 G : permanentes\r\nLEGENDE\tX : longueur de la section (m)\r\n");
    const QString haute = QStringLiteral("LIGNE\r\n0\t0\r\n1\t0\r\n1\t8\r\n");
    const QString large = QStringLiteral("LIGNE\r\n0\t0\r\n10\t0\r\n10\t6.5\r\n");
    const QSize zone(600, 400);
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
        EXPECT_LE(vue.ech, AjusterVue(e, zone, zone).ech) << cas.nom;
        const QRectF cadreLegende = CadreLegende(TailleLegende(commandes), zone);
        // What is drawn, in pixels: points and label boxes.
        QRectF tout(QPointF(1e9, 1e9), QPointF(-1e9, -1e9));
        for (const InstructionDessin& c : commandes) {
            if (c.genre != G::Etiquette && c.genre != G::Point)
                continue;
            const QPointF p = vue.versPixel(c.x1, c.y1);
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
        const double largeur = 0.9 * zone.width() - (zone.width() - droite);
        const double hauteur = 0.9 * zone.height() - haut;
        EXPECT_NEAR(std::max(tout.width() / largeur, tout.height() / hauteur), 1.0, 0.01) << cas.nom;
        EXPECT_NEAR((tout.left() + tout.right()) / 2, droite / 2, 1.5) << cas.nom;
        EXPECT_NEAR((tout.top() + tout.bottom()) / 2, (haut + zone.height()) / 2, 1.5) << cas.nom;
    }
}

TEST(Etiquettes, LabelIsPaintedInThePensColourBesideItsPoint)
{
    ViewMapping vue;
    vue.ech = 10;
    vue.CtrPBxX = 50;
    vue.CtrPBxY = 50;
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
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
            bleus += p.blue() - std::max(p.red(), p.green()) > 100;
        }
    EXPECT_GT(bleus, 10);
    EXPECT_LT(boite.bottom(), 50); // above the point
    EXPECT_GT(boite.left(), 50);   // right of it
}

// A label that would run into one already written is left out; labels a
// line apart both stand.
TEST(Etiquettes, ALabelRunningIntoAnotherIsLeftOut)
{
    ViewMapping vue;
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
    const int h = int(std::ceil(MesureEtiquettes().hauteur()));
    // Second label 3 pixels under the first (both "GH": their tops below
    // their points): it would cover it, and is not written.
    const QString proches = QStringLiteral("COULEUR\t16711680\r\nETIQUETTE\tGH\t10\t0\tAAAA\r\n"
                                           "COULEUR\t255\r\nETIQUETTE\tGH\t10\t-3\tBBBB\r\n");
    // A line lower, it stands.
    const QString ecartees = QStringLiteral("COULEUR\t16711680\r\nETIQUETTE\tGH\t10\t0\tAAAA\r\n"
                                            "COULEUR\t255\r\nETIQUETTE\tGH\t10\t-%1\tBBBB\r\n")
                                 .arg(h);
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
