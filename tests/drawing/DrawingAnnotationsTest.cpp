// SPDX-License-Identifier: GPL-3.0-or-later
// The buttress drawing as a checking engineer reads it: level marks and
// section numbers, section lengths, load values in their family's colour, the
// legend, the scale bar, and the resultants over the loads.

#include "drawing/ButtressDrawing.h"

#include "drawing/DrawingCommands.h"
#include "drawing/DrawingLabels.h"
#include "drawing/DrawingRenderer.h"
#include "support/Sections.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using G = InstructionDessin::Genre;

// The commands with the pen colour at each of them.
struct Commande {
    InstructionDessin c;
    std::uint32_t couleur;
};

std::vector<Commande> lire(const QString& texte)
{
    std::vector<Commande> commandes;
    std::uint32_t couleur = 0xFFFFFF;
    for (const InstructionDessin& c : LireCommandesDessin(texte)) {
        if (c.genre == G::Couleur)
            couleur = std::uint32_t(c.entier);
        commandes.push_back({c, couleur});
    }
    return commandes;
}

std::vector<Commande> genre(const std::vector<Commande>& commandes, G g)
{
    std::vector<Commande> r;
    std::copy_if(commandes.begin(), commandes.end(), std::back_inserter(r), [g](const Commande& c) { return c.c.genre == g; });
    return r;
}

const Commande* etiquette(const std::vector<Commande>& commandes, const QString& texte)
{
    for (const Commande& c : commandes)
        if (c.c.genre == G::Etiquette && c.c.texte == texte)
            return &c;
    return nullptr;
}

// Three sections, the middle one set back, a negative bottom level.
TData troisSections()
{
    TData data;
    data.Sections = {SectionMaconnerie(-0.5, 2.0, 0.8, 0.25), SectionMaconnerie(2.5, 1.25, 0.8, -0.5),
                     SectionMaconnerie(6.5, 0.75, 0.8, 0)};
    return data;
}

OptionsDessin sansCharges()
{
    OptionsDessin o;
    o.ponctuelles = false;
    o.reparties = false;
    return o;
}

TEST(DessinAnnote, LevelMarksSectionNumbersAndLengthsStandBesideEachLevel)
{
    TData data = troisSections();
    const std::vector<Commande> commandes = lire(ConstruireDessin(data, sansCharges()).texte);
    // The buttress spans x from -0.5 to 2.25 and 7 m of height: the marks
    // stand a twentieth of 7 m left of its leftmost point.
    const double xCote = -0.5 - 7.0 / 20;
    struct Cas {
        double niveau;
        const char* marque;
        double xExterieur;
        const char* longueur;
    };
    for (const Cas& cas : {Cas{-0.5, "1  \u25BD -0.500", 2.25, "X = 2.000 m"},
                           Cas{2.5, "2  \u25BD +2.500", 0.75, "X = 1.250 m"},
                           Cas{6.5, "3  \u25BD +6.500", 0.75, "X = 0.750 m"}}) {
        const Commande* marque = etiquette(commandes, QString::fromUtf8(cas.marque));
        ASSERT_NE(marque, nullptr) << cas.marque;
        EXPECT_EQ(marque->c.style, QStringLiteral("DM")) << cas.marque; // right-aligned, left of the point
        EXPECT_NEAR(marque->c.x1, xCote, 5e-4) << cas.marque;
        EXPECT_DOUBLE_EQ(marque->c.y1, cas.niveau) << cas.marque;
        EXPECT_EQ(marque->couleur, kCouleurContour) << cas.marque;
        const Commande* longueur = etiquette(commandes, QString::fromLatin1(cas.longueur));
        ASSERT_NE(longueur, nullptr) << cas.longueur;
        EXPECT_EQ(longueur->c.style, QStringLiteral("GM")) << cas.longueur; // just right of the outer face
        EXPECT_DOUBLE_EQ(longueur->c.x1, cas.xExterieur) << cas.longueur;
        EXPECT_DOUBLE_EQ(longueur->c.y1, cas.niveau) << cas.longueur;
    }
    // A grey line from each mark to the inner face of its section.
    const QString texte = ConstruireDessin(data, sansCharges()).texte;
    EXPECT_TRUE(texte.contains(QStringLiteral("COULEUR\t12632256\r\nEPTRAIT\t1\r\n"
                                              "LIGNE\r\n-0.850\t-0.500\r\n0.250\t-0.500\r\n"
                                              "LIGNE\r\n-0.850\t2.500\r\n-0.500\t2.500\r\n"
                                              "LIGNE\r\n-0.850\t6.500\r\n0.000\t6.500\r\n")))
        << texte.toStdString();
}

TEST(DessinAnnote, LevelMarksStandLeftOfTheLoadsToo)
{
    TData data = troisSections();
    data.Sections[1].se_posicharge = -0.5;
    data.Sections[1].se_chargePG = {1000, -1000}; // its tail 0.28 m left of the inner face
    data.MaxCharge = 5000;                        // EchCharges = 1.4 / 5000
    const std::vector<Commande> commandes = lire(ConstruireDessin(data, OptionsDessin()).texte);
    const Commande* marque = etiquette(commandes, QString::fromUtf8("1  \u25BD -0.500"));
    ASSERT_NE(marque, nullptr);
    EXPECT_NEAR(marque->c.x1, -0.5 - 1000 * 1.4 / 5000 - 7.0 / 20, 5e-4);
    // Values run to the right of their arrows' tails, never into the marks.
    for (const Commande& c : commandes)
        if (c.c.genre == G::Etiquette && c.c.texte.contains(u':'))
            EXPECT_TRUE(c.c.style.startsWith(u'G')) << c.c.texte.toStdString();
}

TEST(DessinAnnote, EveryLoadArrowCarriesItsValueInItsFamilysColour)
{
    TData data = troisSections();
    TSection& bas = data.Sections[0];
    bas.se_posicharge = 1;
    bas.se_chargePG = {0, -2000};
    bas.se_chargePS = {0, -500};
    bas.se_chargePW = {300, 0};
    bas.se_chargePQ = {-100, 250};
    bas.se_chargeRG = {0, -800};
    bas.se_chargeRW = -150;
    bas.se_chargeRQ = {0, -400};
    data.MaxCharge = 2000;
    const std::vector<Commande> commandes = lire(ConstruireDessin(data, OptionsDessin()).texte);
    struct Cas {
        FamilleCharge famille;
        const char* valeur;
        const char* placement; // above the tail of a weight, below it otherwise
    };
    const Cas attendus[] = {{FamilleCharge::G, "G : 0 / -2000 daN", "GB"},   {FamilleCharge::S, "S : 0 / -500 daN", "GB"},
                            {FamilleCharge::W, "W : 300 / 0 daN", "GH"},     {FamilleCharge::Q, "Q : -100 / 250 daN", "GH"},
                            {FamilleCharge::G, "G : 0 / -800 daN/m", "GB"},  {FamilleCharge::W, "W : -150 / 0 daN/m", "GH"},
                            {FamilleCharge::Q, "Q : 0 / -400 daN/m", "GB"}};
    // Each arrow is followed by its value, written at its tail, both in the
    // family's colour.
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < commandes.size(); ++i) {
        const Commande& f = commandes[i];
        if (f.c.genre != G::Fleche)
            continue;
        ASSERT_LT(n, std::size(attendus));
        const Cas& cas = attendus[n++];
        const Commande& v = commandes[i + 1];
        EXPECT_EQ(v.c.genre, G::Etiquette) << cas.valeur;
        EXPECT_EQ(v.c.texte, QString::fromLatin1(cas.valeur));
        EXPECT_EQ(v.c.style, QString::fromLatin1(cas.placement)) << cas.valeur;
        EXPECT_DOUBLE_EQ(v.c.x1, f.c.x1) << cas.valeur;
        EXPECT_DOUBLE_EQ(v.c.y1, f.c.y1) << cas.valeur;
        EXPECT_EQ(f.couleur, CouleurFamille(cas.famille)) << cas.valeur;
        EXPECT_EQ(v.couleur, CouleurFamille(cas.famille)) << cas.valeur;
    }
    EXPECT_EQ(n, std::size(attendus));
    // Four colours, none of them a verdict colour or the axes' red.
    for (const FamilleCharge f : kFamillesCharges)
        for (const std::uint32_t autre : {kCouleurAxes, CouleurResultante(0), CouleurResultante(1), CouleurResultante(2)})
            EXPECT_NE(CouleurFamille(f), autre);
}

TEST(DessinAnnote, LegendHasALineForEachFamilyShownInItsColour)
{
    TData data = troisSections();
    data.Sections[0].se_chargePG = {0, -1000};
    data.MaxCharge = 1000;
    const auto legende = [&](const OptionsDessin& options) {
        QStringList lignes;
        for (const Commande& c : genre(lire(ConstruireDessin(data, options).texte), G::Legende))
            lignes << QStringLiteral("%1 %2").arg(c.couleur).arg(c.c.texte);
        return lignes;
    };
    const QStringList cotes{QStringLiteral("0 n  \u25BD cote : section n, niveau (m)"),
                            QStringLiteral("0 X : longueur de la section (m)")};
    const QString unites = QStringLiteral("0 charges H / V : daN, daN/m");
    const QString g = QStringLiteral("16711680 \u2192 G : permanentes");
    const QString s = QStringLiteral("12619776 \u2192 S : neige");
    const QString w = QStringLiteral("32768 \u2192 W : vent");
    const QString q = QStringLiteral("13369548 \u2192 Q : exploitation");
    const QString resultante = QStringLiteral("0 \u2192 résultante, couleur du niveau");

    struct Cas {
        const char* nom;
        OptionsDessin options;
        QStringList attendu;
    };
    OptionsDessin gw;
    gw.neige = false;
    gw.exploitation = false;
    OptionsDessin lesDeux;
    lesDeux.affichage = OptionsDessin::Affichage::LesDeux;
    OptionsDessin resultats;
    resultats.affichage = OptionsDessin::Affichage::Resultats;
    for (const Cas& cas : {Cas{"toutes", OptionsDessin(), cotes + QStringList{g, s, w, q, unites}},
                           Cas{"G et W", gw, cotes + QStringList{g, w, unites}},
                           Cas{"sans charges", sansCharges(), cotes},
                           Cas{"les deux", lesDeux, cotes + QStringList{g, s, w, q, unites, resultante}},
                           Cas{"résultats", resultats, cotes + QStringList{resultante}}})
        EXPECT_EQ(legende(cas.options), cas.attendu) << cas.nom;
}

struct CasEchelle {
    double hauteur;
    double longueur; // the largest 1, 2 or 5 x 10^n within a quarter of the height
    const char* texte;
};

class BarreEchelle : public ::testing::TestWithParam<CasEchelle> {};

// The bar's length in drawing units is the length its label states, and so
// is its length in pixels at the scale the drawing is painted at.
TEST_P(BarreEchelle, IsAsLongAsItsLabelSaysAtTheDrawingsScale)
{
    const CasEchelle cas = GetParam();
    EXPECT_DOUBLE_EQ(LongueurEchelleGraphique(cas.hauteur), cas.longueur);
    EXPECT_EQ(TexteEchelleGraphique(cas.longueur), QString::fromLatin1(cas.texte));

    TData data;
    data.Sections = {SectionMaconnerie(0, cas.hauteur / 8), SectionMaconnerie(cas.hauteur, cas.hauteur / 12)};
    const DessinContrefort dessin = ConstruireDessin(data, sansCharges());
    const std::vector<Commande> commandes = lire(dessin.texte);
    // The bar: the polyline drawn two pixels wide after the legend's colour 0,
    // from 0 to L under the sections, then its labels "0" and "L m".
    const Commande* zero = etiquette(commandes, QStringLiteral("0"));
    const Commande* fin = etiquette(commandes, QString::fromLatin1(cas.texte));
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(fin, nullptr);
    EXPECT_NEAR(fin->c.x1 - zero->c.x1, cas.longueur, 1e-3 * cas.longueur + 1e-9);
    EXPECT_DOUBLE_EQ(zero->c.y1, fin->c.y1);
    EXPECT_LT(zero->c.y1, 0); // under the bottom level
    const QString barre = QStringLiteral("EPTRAIT\t2\r\nLIGNE\r\n%1\t%3\r\n%2\t%3\r\n")
                              .arg(zero->c.x1, 0, 'f', 3)
                              .arg(fin->c.x1, 0, 'f', 3)
                              .arg(zero->c.y1, 0, 'f', 3);
    EXPECT_TRUE(dessin.texte.contains(barre)) << barre.toStdString();

    // Painted: the bar's black run on its row is L times the scale long.
    const QSize taille(500, 400);
    std::vector<InstructionDessin> lues = LireCommandesDessin(dessin.texte);
    const EtendueDessin etendue = EtendueCommandes(lues, dessin.etendue);
    const ViewMapping vue = AjusterVueCommandes(lues, etendue, taille, taille);
    QImage image(taille, QImage::Format_RGB32);
    QPainter painter(&image);
    PeindreDessinAjuste(painter, dessin.texte, etendue, taille, kCouleurFondDessin);
    painter.end();
    const QPointF a = vue.versPixel(zero->c.x1, zero->c.y1);
    const QPointF b = vue.versPixel(fin->c.x1, fin->c.y1);
    ASSERT_EQ(a.y(), b.y());
    const int y = int(a.y());
    int noirs = 0;
    for (int x = 0; x < image.width(); ++x)
        noirs += image.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_NEAR(b.x() - a.x(), cas.longueur * vue.ech, 1.0) << vue.ech;
    // Both ends included, and a two-pixel pen reaches one pixel before the
    // first one (see the renderer).
    EXPECT_EQ(noirs, int(b.x() - a.x()) + 2) << vue.ech;
}

INSTANTIATE_TEST_SUITE_P(Hauteurs, BarreEchelle,
                         ::testing::Values(CasEchelle{3, 0.5, "0.5 m"}, CasEchelle{4.75, 1, "1 m"},
                                           CasEchelle{8, 2, "2 m"}, CasEchelle{10, 2, "2 m"},
                                           CasEchelle{25, 5, "5 m"}, CasEchelle{0.3, 0.05, "0.05 m"},
                                           CasEchelle{100, 20, "20 m"}));

TEST(DessinAnnote, ResultantsAreDrawnOverEveryLoad)
{
    // A failing resultant running down the same line as a weight.
    TData data;
    data.Sections = {SectionMaconnerie(0, 1.0), SectionMaconnerie(3, 1.0)};
    for (TSection& s : data.Sections) {
        s.se_posicharge = 0.5;
        s.se_Xctr = 0.5;
        s.se_chargePG = {0, -2000};
        s.se_maxExc = {{0, -2000, 0}, QString(), 0, 2};
    }
    data.MaxCharge = 2000;
    data.MaxEffortV = 2000;
    OptionsDessin options;
    options.affichage = OptionsDessin::Affichage::LesDeux;
    const DessinContrefort dessin = ConstruireDessin(data, options);
    const std::vector<Commande> commandes = lire(dessin.texte);
    std::vector<std::size_t> charges;
    std::vector<std::size_t> resultantes;
    for (std::size_t i = 0; i < commandes.size(); ++i)
        if (commandes[i].c.genre == G::Fleche)
            (commandes[i].couleur == CouleurResultante(2) ? resultantes : charges).push_back(i);
    ASSERT_EQ(charges.size(), 2u);
    ASSERT_EQ(resultantes.size(), 2u);
    EXPECT_GT(resultantes.front(), charges.back());

    // Painted, the shared shaft is pink, not blue.
    QImage image(300, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    const std::vector<InstructionDessin> lues = LireCommandesDessin(dessin.texte);
    const EtendueDessin etendue = EtendueCommandes(lues, dessin.etendue);
    PeindreDessinAjuste(painter, dessin.texte, etendue, image.size(), kCouleurFondDessin);
    painter.end();
    const ViewMapping vue = AjusterVueCommandes(lues, etendue, image.size(), image.size());
    const QPointF milieu = vue.versPixel(0.5, 3.3); // on both shafts, above the top section
    EXPECT_EQ(image.pixelColor(milieu.toPoint()), CouleurBGR(CouleurResultante(2)));
}

} // namespace
