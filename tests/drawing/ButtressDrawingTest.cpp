// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ButtressDrawing.h"

#include "support/Sections.h"
#include "drawing/DrawingCommands.h"
#include "drawing/DrawingRenderer.h"
#include "model/Calculation.h"
#include "support/FakePlatformServices.h"
#include "WorkedExampleDrawing.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using G = InstructionDessin::Genre;

// Builds a section at level niveau whose inner face is at posisec and outer face at posisec +
// htrsec, then sets se_posicharge, the point where that section's load arrows end. For example,
// section(1, 0.5, 2) spans x from 0.5 to 2.5 at y = 1.
TSection section(double niveau, double posisec, double htrsec, double posicharge = 0)
{
    TSection s = SectionMaconnerie(niveau, htrsec, 0.8, posisec);
    s.se_posicharge = posicharge;
    return s;
}

// Two sections 3 m apart, with MaxCharge 2000: EchCharges = 0.6 / 2000 x k.
TData deuxSections()
{
    // The top level of 3 m gives a fifth of the height of 0.6, so with k = 1, EchCharges = 0.6 /
    // 2000 and EchEfforts = 0.6 / 4000. Both sections take their loads at x = 0.3.
    TData data;
    data.Sections = {section(0, 0, 1, 0.3), section(3, 0, 0.6, 0.3)};
    data.MaxCharge = 2000;
    data.MaxEffortV = 4000;
    return data;
}

// Hides both point and distributed loads, so the text holds only the outline, level marks, scale
// bar and legend.
OptionsDessin sansCharges()
{
    OptionsDessin o;
    o.ponctuelles = false;
    o.reparties = false;
    return o;
}

// Parses the drawing text back with LireCommandesDessin and keeps only the arrows, in the order
// they were written. Later tests rely on that order to tell the families apart.
std::vector<InstructionDessin> fleches(const QString& texte)
{
    std::vector<InstructionDessin> resultat;
    for (const InstructionDessin& c : LireCommandesDessin(texte))
        if (c.genre == G::Fleche)
            resultat.push_back(c);
    return resultat;
}

// An arrow from (0.3, 3.6) to (0.3, 3.0) gives 0.6, which is one load times the scale.
double longueur(const InstructionDessin& f) { return std::hypot(f.x2 - f.x1, f.y2 - f.y1); }

// With no loads, the text must match the reference drawing character for character. The extent
// runs from x 0 to the bottom section's outer face at 1, and from y 0 to the top level at 3.
TEST(DessinContrefort, WorkedExampleGivesExactlyItsTextAndExtent)
{
    TData data;
    data.Sections = {section(0, 0, 1), section(3, 0, 0.6)};
    const DessinContrefort dessin = ConstruireDessin(data, sansCharges());
    const QString attendu = TexteDessinExempleChiffre();
    EXPECT_EQ(dessin.texte, attendu);
    EXPECT_DOUBLE_EQ(dessin.etendue.xmin, 0);
    EXPECT_DOUBLE_EQ(dessin.etendue.ymin, 0);
    EXPECT_DOUBLE_EQ(dessin.etendue.xmax, 1);
    EXPECT_DOUBLE_EQ(dessin.etendue.ymax, 3);
}

// xmin is the smallest inner face (-0.25) and xmax the largest outer face (0.75 + 2.5 = 3.25). The
// two LIGNE polylines join the inner faces and then the outer faces level by level, with three
// decimals, a tab and CRLF.
TEST(DessinContrefort, ExtentSpansTheInnerAndOuterFacesOfAllSections)
{
    TData data;
    data.Sections = {section(1, 0.5, 2), section(4, -0.25, 1), section(6, 0.75, 2.5)};
    const DessinContrefort dessin = ConstruireDessin(data, sansCharges());
    EXPECT_DOUBLE_EQ(dessin.etendue.xmin, -0.25);
    EXPECT_DOUBLE_EQ(dessin.etendue.xmax, 3.25);
    EXPECT_DOUBLE_EQ(dessin.etendue.ymin, 1);
    EXPECT_DOUBLE_EQ(dessin.etendue.ymax, 6);
    EXPECT_TRUE(dessin.texte.contains(QStringLiteral("LIGNE\r\n0.500\t1.000\r\n-0.250\t4.000\r\n0.750\t6.000\r\n")));
    EXPECT_TRUE(dessin.texte.contains(QStringLiteral("LIGNE\r\n2.500\t1.000\r\n0.750\t4.000\r\n3.250\t6.000\r\n")));
}

// One scroll bar position and the load scale factor expected from it.
struct CasFacteur {
    int position;
    double k;
};

class Facteur : public ::testing::TestWithParam<CasFacteur> {};

TEST_P(Facteur, ScrollBarPositionGivesTheLoadScaleFactor)
{
    EXPECT_DOUBLE_EQ(FacteurEchelleCharges(GetParam().position), GetParam().k);
}

// The values show k = 1 + p / 20 for a positive position p and 1 / (1 + |p| / 20) for a negative
// one, so the scale is symmetric. Positions beyond ±100 give the same factor as ±100, as 250 → 6
// shows.
INSTANTIATE_TEST_SUITE_P(Positions, Facteur,
                         ::testing::Values(CasFacteur{0, 1}, CasFacteur{20, 2}, CasFacteur{40, 3},
                                           CasFacteur{100, 6}, CasFacteur{-20, 0.5}, CasFacteur{-40, 1 / 3.0},
                                           CasFacteur{-100, 1 / 6.0}, CasFacteur{1, 1.05},
                                           CasFacteur{-1, 1 / 1.05}, CasFacteur{250, 6},
                                           CasFacteur{-250, 1 / 6.0}));

// ConstruireDessin writes the scales back into the TData it is given. At position 20, k = 2, so
// EchCharges = 0.6 / 2000 × 2 = 0.0006 and EchEfforts = 0.6 / 4000 × 2.
TEST(DessinContrefort, ScalesAreOneFifthOfTheHeightOverTheMaximaTimesK)
{
    TData data = deuxSections();
    OptionsDessin options;
    options.echelleCharges = 20;
    ConstruireDessin(data, options);
    EXPECT_DOUBLE_EQ(data.EchCharges, 3.0 / 5 / 2000 * 2);
    EXPECT_DOUBLE_EQ(data.EchEfforts, 3.0 / 5 / 4000 * 2);
}

// The scales cannot be formed: no arrow of that kind, no infinity in the text.
TEST(DessinContrefort, NoArrowWhenAScaleCannotBeFormed)
{
    struct Cas {
        const char* nom;
        double maxCharge, maxEffort, hautSommet;
        bool chargesAttendues, resultatsAttendus;
    };
    // Without MaxCharge (before a calculation, or loads outside it) the
    // load scale comes from the largest load shown.
    for (const Cas& cas : {Cas{"avant calcul", 0, 0, 3, true, false},
                           Cas{"sans charge dans le maximum", 0, 4000, 3, true, true},
                           Cas{"sans effort", 2000, 0, 3, true, false},
                           Cas{"hauteur nulle", 2000, 4000, 0, false, false}}) {
        TData data = deuxSections();
        data.MaxCharge = cas.maxCharge;
        data.MaxEffortV = cas.maxEffort;
        // Lowering the top section to the level of the bottom one is what makes the height zero in
        // the last case.
        data.Sections[1].se_niveau = cas.hautSommet;
        data.Sections[1].se_chargePG = {0, -2000};
        data.Sections[0].se_chargeRG = {100, -50};
        data.Sections[1].se_maxExc.mx_torsPondere = {10, -3000, 0};
        OptionsDessin options;
        options.affichage = OptionsDessin::Affichage::LesDeux;
        const DessinContrefort dessin = ConstruireDessin(data, options);
        // Any case where a scale divides by a zero maximum or height would show up here as inf or
        // nan in the written numbers.
        EXPECT_FALSE(dessin.texte.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << cas.nom;
        EXPECT_FALSE(dessin.texte.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << cas.nom;
        EXPECT_TRUE(std::isfinite(data.EchCharges) && std::isfinite(data.EchEfforts)) << cas.nom;
        EXPECT_EQ(data.EchCharges > 0, cas.chargesAttendues) << cas.nom;
        EXPECT_EQ(data.EchEfforts > 0, cas.resultatsAttendus) << cas.nom;
        const auto lesFleches = fleches(dessin.texte);
        // Only load arrows end at se_posicharge (x = 0.3). A load arrow must be present exactly
        // when the load scale exists.
        const bool bleue = std::any_of(lesFleches.begin(), lesFleches.end(),
                                       [](const InstructionDessin& f) { return f.x2 == 0.3; });
        // The two load arrows are the top point G and the bottom distributed G; the one resultant
        // is the top section's.
        const std::size_t attendues = (cas.chargesAttendues ? 2 : 0) + (cas.resultatsAttendus ? 1 : 0);
        EXPECT_EQ(lesFleches.size(), attendues) << cas.nom;
        EXPECT_EQ(bleue, cas.chargesAttendues) << cas.nom;
        // The distributed-load diagram (one segment per family G, W, Q) goes
        // with its arrows; the other polylines (outline, level marks, scale
        // bar) are those of the drawing without loads.
        TData sansCharge = data;
        // This runs on a copy, because ConstruireDessin rewrites the scales in the TData it
        // receives.
        const qsizetype autres = ConstruireDessin(sansCharge, sansCharges()).texte.count(QStringLiteral("LIGNE"));
        // The three extra polylines are the bottom section's G, W and Q diagram segments, drawn
        // even for families whose load is zero.
        EXPECT_EQ(dessin.texte.count(QStringLiteral("LIGNE")), cas.chargesAttendues ? autres + 3 : autres) << cas.nom;
    }
}

TEST(DessinContrefort, PointLoadArrowEndsAtThePointOfTheLoadsAlongTheLoad)
{
    // With s = 0.6 / 2000 = 0.0003, the G tail is at y = 3 + 2000 × 0.0003 = 3.6. The W tail is at
    // x = 0.3 - 300 × 0.0003 = 0.21.
    TData data = deuxSections();
    data.Sections[1].se_chargePW = {300, 0};
    data.Sections[1].se_chargePG = {0, -2000};
    OptionsDessin options;
    // The loads in this test are point loads, so hiding distributed ones removes nothing and the
    // arrow count stays at two.
    options.reparties = false;
    const DessinContrefort dessin = ConstruireDessin(data, options);
    const auto f = fleches(dessin.texte);
    ASSERT_EQ(f.size(), 2u);
    const double s = data.EchCharges;
    // G first, then W; both end at (se_posicharge, se_niveau).
    for (const InstructionDessin& c : f) {
        // The head of each arrow is the load's point of application. The tail is moved back along
        // the load vector.
        EXPECT_DOUBLE_EQ(c.x2, 0.3);
        EXPECT_DOUBLE_EQ(c.y2, 3);
    }
    EXPECT_DOUBLE_EQ(f[0].x1, 0.3);
    EXPECT_NEAR(f[0].y1, 3 + 2000 * s, 1e-3); // a weight comes from above
    EXPECT_NEAR(f[1].x1, 0.3 - 300 * s, 1e-3); // a push to the right comes from the left
    EXPECT_DOUBLE_EQ(f[1].y1, 3);
    // Each arrow in its family's colour, its value at its tail.
    EXPECT_TRUE(dessin.texte.contains(QStringLiteral("EPTRAIT\t2\r\nCOULEUR\t16711680\r\nFLECHE\t0.300\t3.600\t0.300\t3.000\r\n"
                                                     "ETIQUETTE\tGB\t0.300\t3.600\tG : 0 / -2000 daN\r\n"
                                                     "COULEUR\t32768\r\nFLECHE\t0.210\t3.000\t0.300\t3.000\r\n"
                                                     "ETIQUETTE\tGH\t0.210\t3.000\tW : 300 / 0 daN\r\n")))
        << dessin.texte.toStdString();
}

TEST(DessinContrefort, ScrollBarScalesEveryLoadArrow)
{
    // This sets up one point Q load (magnitude about 1077) and one distributed G load at the
    // bottom, so two arrows.
    TData data = deuxSections();
    data.Sections[0].se_chargePQ = {-400, -1000};
    data.Sections[0].se_chargeRG = {0, -1500};
    const auto longueurs = [&](int position) {
        OptionsDessin options;
        options.echelleCharges = position;
        std::vector<double> l;
        for (const InstructionDessin& f : fleches(ConstruireDessin(data, options).texte))
            l.push_back(longueur(f));
        return l;
    };
    // Position 0 is the reference k = 1, and ±20 gives factors 2 and 1/2.
    const auto milieu = longueurs(0);
    const auto double_ = longueurs(20);
    const auto moitie = longueurs(-20);
    ASSERT_EQ(milieu.size(), 2u);
    ASSERT_EQ(double_.size(), 2u);
    ASSERT_EQ(moitie.size(), 2u);
    for (std::size_t i = 0; i < milieu.size(); ++i) {
        // The tolerance allows for the endpoints being written to 0.001, so lengths read back from
        // the text carry rounding.
        EXPECT_NEAR(double_[i], 2 * milieu[i], 2e-3);
        EXPECT_NEAR(moitie[i], milieu[i] / 2, 2e-3);
    }
}

TEST(DessinContrefort, FamiliesAndKindsFollowTheOptions)
{
    // Each kind and family gets a distinct magnitude, so an arrow's length over the scale names
    // the load it draws.
    TData data = deuxSections();
    TSection& bas = data.Sections[0];
    bas.se_chargePG = {0, -100};
    bas.se_chargePS = {0, -200};
    bas.se_chargePW = {300, 0};
    bas.se_chargePQ = {0, -400};
    bas.se_chargeRG = {0, -500};
    bas.se_chargeRW = 600;
    bas.se_chargeRQ = {0, -700};
    bas.se_maxExc.mx_torsPondere = {0, -4000, 0};
    // This is EchCharges at k = 1: 0.6 / 2000.
    const double s = 0.6 / 2000;
    // Lengths of the load arrows, in the order they are written.
    const auto lues = [&](const OptionsDessin& options) {
        std::vector<long> l;
        for (const InstructionDessin& f : fleches(ConstruireDessin(data, options).texte))
            l.push_back(std::lround(longueur(f) / s));
        return l;
    };
    OptionsDessin tout;
    // Point G, S, W, Q come first, then distributed G, W, Q. The distributed W is a single
    // horizontal value.
    EXPECT_EQ(lues(tout), (std::vector<long>{100, 200, 300, 400, 500, 600, 700}));

    OptionsDessin sansNeigeNiVent;
    sansNeigeNiVent.neige = false;
    sansNeigeNiVent.vent = false;
    // Without snow and wind, S (200), point W (300) and distributed W (600) drop out.
    EXPECT_EQ(lues(sansNeigeNiVent), (std::vector<long>{100, 400, 500, 700}));

    OptionsDessin ponctuelles;
    ponctuelles.reparties = false;
    ponctuelles.permanentes = false;
    // Hiding distributed and permanent loads leaves point S, W and Q.
    EXPECT_EQ(lues(ponctuelles), (std::vector<long>{200, 300, 400}));

    OptionsDessin reparties;
    reparties.ponctuelles = false;
    reparties.exploitation = false;
    // Hiding point and operating loads leaves distributed G and W.
    EXPECT_EQ(lues(reparties), (std::vector<long>{500, 600}));

    // "résultats" shows no load whatever the items; "les deux" adds the resultant.
    OptionsDessin resultats;
    resultats.affichage = OptionsDessin::Affichage::Resultats;
    // This is EchEfforts at k = 1: 0.6 / 4000. The single resultant of 4000 daN is therefore 0.6
    // long.
    const double e = 0.6 / 4000;
    const auto f = fleches(ConstruireDessin(data, resultats).texte);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_NEAR(longueur(f[0]), 4000 * e, 1e-3);
    OptionsDessin lesDeux;
    lesDeux.affichage = OptionsDessin::Affichage::LesDeux;
    // Seven load arrows plus the one resultant.
    EXPECT_EQ(fleches(ConstruireDessin(data, lesDeux).texte).size(), 8u);
}

TEST(DessinContrefort, DistributedLoadsCloseTheDiagramBetweenLevels)
{
    TData data;
    data.Sections = {section(0, 0, 1, 0.2), section(2, 0, 1, 0.4), section(5, 0, 1, 0.6)};
    // The top level is 5 m, so a fifth of the height is 1, and 1 / 1000 is the scale.
    data.MaxCharge = 1000; // EchCharges = 1 / 1000
    data.Sections[0].se_chargeRG = {0, -1000};
    data.Sections[1].se_chargeRG = {0, -500};
    data.Sections[2].se_chargeRG = {0, -250};
    data.Sections[1].se_chargeRW = 200;
    OptionsDessin options;
    options.ponctuelles = false;
    // Only distributed loads are shown. The bottom G tail is at y = 0 + 1000 / 1000 = 1.0, and the
    // middle G tail at y = 2 + 500 / 1000 = 2.5.
    const QString texte = ConstruireDessin(data, options).texte;
    // Bottom section: G arrow with its value and the segment to the tail of
    // the middle one; W is zero here, but its segment still runs to the middle
    // section's tail; each family in its colour.
    EXPECT_TRUE(texte.contains(QStringLiteral("EPTRAIT\t1\r\nCOULEUR\t16711680\r\n"
                                              "FLECHE\t0.200\t1.000\t0.200\t0.000\r\n"
                                              "ETIQUETTE\tGB\t0.200\t1.000\tG : 0 / -1000 daN/m\r\n"
                                              "LIGNE\r\n0.200\t1.000\r\n0.400\t2.500\r\n"
                                              "COULEUR\t32768\r\n"
                                              "LIGNE\r\n0.200\t0.000\r\n0.200\t2.000\r\n"
                                              "COULEUR\t13369548\r\n"
                                              "LIGNE\r\n0.200\t0.000\r\n0.400\t2.000\r\n")))
        << texte.toStdString();
    // Middle section: its arrows and segments up to the top section's tails.
    EXPECT_TRUE(texte.contains(QStringLiteral("EPTRAIT\t1\r\nCOULEUR\t16711680\r\n"
                                              "FLECHE\t0.400\t2.500\t0.400\t2.000\r\n"
                                              "ETIQUETTE\tGB\t0.400\t2.500\tG : 0 / -500 daN/m\r\n"
                                              "LIGNE\r\n0.400\t2.500\r\n0.600\t5.250\r\n"
                                              "COULEUR\t32768\r\n"
                                              "FLECHE\t0.200\t2.000\t0.400\t2.000\r\n"
                                              "ETIQUETTE\tGH\t0.200\t2.000\tW : 200 / 0 daN/m\r\n"
                                              "LIGNE\r\n0.200\t2.000\r\n0.600\t5.000\r\n"
                                              "COULEUR\t13369548\r\n"
                                              "LIGNE\r\n0.400\t2.000\r\n0.600\t5.000\r\n")));
    // The top section draws no distributed load of its own: the scale bar follows.
    EXPECT_TRUE(texte.contains(QStringLiteral("0.600\t5.000\r\nCOULEUR\t0\r\nEPTRAIT\t2\r\nLIGNE\r\n")));
    // Only the bottom G, middle G and middle W arrows are drawn. Zero loads get no arrow, and the
    // top section draws none of its own.
    EXPECT_EQ(fleches(texte).size(), 3u);
}

TEST(DessinContrefort, TopSectionIsTheLastOneEvenBeforeAnyCalculation)
{
    // se_derniere is a result: false everywhere before a calculation.
    TData data = deuxSections();
    // The distributed load sits only on the top section, which draws no block of its own.
    data.Sections[1].se_chargeRG = {0, -100};
    // The top section must be found by its place in the list, not by this flag.
    ASSERT_FALSE(data.Sections[1].se_derniere);
    OptionsDessin options;
    options.ponctuelles = false;
    const QString texte = ConstruireDessin(data, options).texte;
    const QString reparties = QStringLiteral("EPTRAIT\t1\r\nCOULEUR\t16711680");
    // The one block is the bottom section's, whose diagram runs up to the top section's tail.
    EXPECT_EQ(texte.count(reparties), 1);

    TData une;
    une.Sections = {section(0, 0, 1)};
    une.Sections[0].se_chargeRG = {0, -100};
    une.MaxCharge = 100;
    // With one section there is no section below the top, so no distributed block is written at
    // all.
    EXPECT_FALSE(ConstruireDessin(une, options).texte.contains(reparties));
}

TEST(DessinContrefort, ResultantColouredByTheWorseOfEccentricityAndFrictionLevels)
{
    struct Cas {
        int exc, ang;
        const char* couleur;
    };
    // The colour comes from the larger of the two status levels: 0/0, then level 1 on either, then
    // level 2 on either.
    for (const Cas& cas : {Cas{0, 0, "5296274"}, Cas{1, 0, "10079487"}, Cas{0, 1, "10079487"},
                           Cas{2, 1, "13408767"}, Cas{0, 2, "13408767"}}) {
        TData data = deuxSections();
        data.Sections[0].se_Xctr = 0.5;
        // The resultant crosses the section at se_Xctr + mx_valeur = 0.5 - 0.125 = 0.375.
        data.Sections[0].se_maxExc = {{300, -4000, 0}, QString(), -0.125, cas.exc};
        data.Sections[0].se_maxAng.mx_statut = cas.ang;
        OptionsDessin options;
        options.affichage = OptionsDessin::Affichage::Resultats;
        const QString texte = ConstruireDessin(data, options).texte;
        // With EchEfforts = 0.6 / 4000 = 0.00015, the tail is at x = 0.375 - 300 × 0.00015 = 0.33
        // and y = 4000 × 0.00015 = 0.6.
        const QString attendu = QStringLiteral("COULEUR\t%1\r\nEPTRAIT\t2\r\nFLECHE\t0.330\t0.600\t0.375\t0.000\r\n")
                                    .arg(QLatin1String(cas.couleur));
        EXPECT_TRUE(texte.contains(attendu)) << cas.exc << " " << cas.ang << "\n" << texte.toStdString();
    }
}

TEST(DessinContrefort, EmptyModelGetsOneZeroSection)
{
    TData data;
    const DessinContrefort dessin = ConstruireDessin(data, OptionsDessin());
    // An empty model is filled in place with one section at level 0 of length 0, so the drawing
    // never works on an empty list.
    ASSERT_EQ(data.Sections.size(), 1);
    EXPECT_EQ(data.Sections[0].se_niveau, 0);
    EXPECT_EQ(data.Sections[0].se_htrsec, 0);
    // Even this degenerate section gets the reference mark, black colour and outline polylines,
    // but no arrow.
    EXPECT_TRUE(dessin.texte.startsWith(QStringLiteral("REPERE\t255\r\nCOULEUR\t0\r\nLIGNE\r\n0.000\t0.000\r\n")));
    EXPECT_TRUE(fleches(dessin.texte).empty());
}

// The buttress of the calculation example, computed for real and painted.
TEST(DessinContrefort, ComputedExampleShowsGreenResultantsAndBlueLoads)
{
    FakePlatformServices services;
    TDonneesAppli DA;
    DA.Data.Sections = {section(0, 0, 1), section(3, 0, 0.6, 0.3)};
    DA.Data.Sections[1].se_chargePG = {0, -2000};
    DA.Data.Sections[1].se_chargePW = {300, 0};
    // The real calculation fills MaxCharge and MaxEffortV, which set the two scales used below.
    const TIssueCalcul issue = CalculerDonnees(DA);
    ASSERT_TRUE(issue) << issue.message.toStdString();
    ASSERT_DOUBLE_EQ(DA.Data.MaxCharge, 2000);
    ASSERT_NEAR(DA.Data.MaxEffortV, 7884, 0.5);

    OptionsDessin lesDeux;
    lesDeux.affichage = OptionsDessin::Affichage::LesDeux;
    const DessinContrefort dessin = ConstruireDessin(DA.Data, lesDeux);
    const auto f = fleches(dessin.texte);
    ASSERT_EQ(f.size(), 4u); // G and W at the top, then the two resultants, above every load
    // The largest vertical force is one fifth of the height long: 0.6 m, ending
    // where the resultant crosses the bottom section (e = -0.129 m).
    const InstructionDessin& bas = f[2];
    // The bottom resultant ends at 0.5 plus the calculated eccentricity of -0.12877.
    EXPECT_NEAR(bas.x2, 0.5 - 0.12877, 1e-3);
    EXPECT_DOUBLE_EQ(bas.y2, 0);
    // Its force is the largest vertical one, MaxEffortV, so its length is the full 0.6.
    EXPECT_NEAR(longueur(bas), 0.6, 1e-3);
    EXPECT_NEAR(longueur(f[0]), 0.6 * 2000 / 2000, 1e-3); // the G point load at the top
    EXPECT_NEAR(longueur(f[1]), 0.6 * 300 / 2000, 1e-3);  // the W point load at the top
    EXPECT_NEAR(longueur(f[3]), 0.6 * 2700 / 7884, 1e-3); // 1.35 G at the top

    // Painting the text into an image checks that the commands render with the expected colours,
    // not just that they are written.
    QImage image(300, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    // The drawing is fitted to the 300 × 400 image using the extent computed with the text.
    PeindreDessinAjuste(painter, dessin.texte, dessin.etendue, image.size(), kCouleurFondDessin);
    painter.end();
    int vert = 0;
    int bleu = 0;
    int vent = 0;
    int noir = 0;
    // Pixels are matched by exact colour equality, so only pixels painted in exactly that colour
    // are counted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            vert += c == CouleurBGR(CouleurResultante(0));
            bleu += c == CouleurBGR(CouleurFamille(FamilleCharge::G));
            vent += c == CouleurBGR(CouleurFamille(FamilleCharge::W));
            noir += c == QColor(Qt::black);
        }
    // The lower bounds only prove that each element is visible; they do not fix its exact area.
    EXPECT_GT(vert, 100);
    EXPECT_GT(bleu, 60); // the top resultant runs over part of the G arrow
    EXPECT_GT(vent, 30);
    EXPECT_GT(noir, 300);
}

} // namespace

// MaxCharge 0 with loads shown: the largest load shown is one fifth of the
// height long; MaxCharge itself is left as it was.
TEST(DessinContrefort, WithoutMaxChargeTheLargestLoadShownSetsTheScale)
{
    // Each case sets a horizontal point W at the top and a distributed G at the bottom. It gives
    // the magnitude expected to set the scale, or 0 when no scale can be formed.
    struct Cas {
        const char* nom;
        TV2R ventPonctuel;
        TV2R repartiG;
        OptionsDessin::Affichage affichage;
        bool reparties;
        double chargeAttendue; // 0: no scale
    };
    // The distributed case expects 250, not the vector length of about 292, so a load counts by
    // its largest component. The cases with hidden or no loads give no scale.
    for (const Cas& cas : {Cas{"vent ponctuel", {-400, 0}, {0, 0}, OptionsDessin::Affichage::Donnees, true, 400},
                           Cas{"réparti", {0, 0}, {150, -250}, OptionsDessin::Affichage::Donnees, true, 250},
                           Cas{"le plus grand", {-400, 0}, {150, -250}, OptionsDessin::Affichage::LesDeux, true, 400},
                           Cas{"réparties masquées", {0, 0}, {150, -250}, OptionsDessin::Affichage::Donnees, false, 0},
                           Cas{"résultats seuls", {-400, 0}, {0, 0}, OptionsDessin::Affichage::Resultats, true, 0},
                           Cas{"aucune charge", {0, 0}, {0, 0}, OptionsDessin::Affichage::Donnees, true, 0}}) {
        TData data = deuxSections();
        data.MaxCharge = 0;
        data.Sections[1].se_chargePW = cas.ventPonctuel;
        data.Sections[0].se_chargeRG = cas.repartiG;
        OptionsDessin options;
        options.affichage = cas.affichage;
        options.reparties = cas.reparties;
        const DessinContrefort dessin = ConstruireDessin(data, options);
        // The fallback scale is used only for the drawing; the model's MaxCharge keeps its value
        // of 0.
        EXPECT_EQ(data.MaxCharge, 0) << cas.nom;
        // For example, a point W of -400 gives 0.6 / 400 = 0.0015.
        if (cas.chargeAttendue > 0)
            EXPECT_DOUBLE_EQ(data.EchCharges, 3.0 / 5 / cas.chargeAttendue) << cas.nom;
        else
            EXPECT_EQ(data.EchCharges, 0) << cas.nom;
        // Arrows appear only when a load scale could be formed.
        EXPECT_EQ(dessin.texte.contains(QStringLiteral("FLECHE")), cas.chargeAttendue > 0) << cas.nom;
    }
}

namespace {

// Three sections carrying every kind of load, with results: the whole text,
// numbers and line order, is fixed (ties such as 0.0625 round away from zero).
TData troisSectionsChargees()
{
    TData data;
    // Section i has a G point load whose horizontal part grows with i and an S load of 250 × (i +
    // 1). The resultant's vertical part is 5000 × (3 - i), and the eccentricity status is i.
    data.Sections = {section(0, 0, 1.25, 0.3125), section(2.5, 0.0625, 0.875, 0.25), section(4.75, 0.125, 0.5, 0.2)};
    for (qsizetype i = 0; i < data.Sections.size(); ++i) {
        TSection& s = data.Sections[i];
        s.se_chargePG = {12.5 * double(i), -1000.0 / 3};
        s.se_chargePS = {0, -250.0 * double(i + 1)};
        s.se_chargePW = {180.0625, 0};
        s.se_chargePQ = {-3.0, -400};
        s.se_chargeRG = {0, -300.0 - double(i)};
        s.se_chargeRW = 150.0 / 7;
        s.se_chargeRQ = {1.0 / 3, -200};
        // The resultant is drawn from the middle of each section plus mx_valeur.
        s.se_Xctr = s.se_htrsec / 2;
        s.se_maxExc.mx_valeur = 0.05 * double(i) - 0.0001;
        s.se_maxExc.mx_torsPondere = {300.5, -5000.0 * double(3 - i), 0};
        s.se_maxExc.mx_statut = int(i);
        // A friction status of 1 at the bottom and eccentricity statuses 1 and 2 higher up give
        // the colours seen in the expected text.
        s.se_maxAng.mx_statut = i == 0 ? 1 : 0;
    }
    data.MaxCharge = 1000;
    data.MaxEffortV = 15000;
    return data;
}

} // namespace

TEST(DessinContrefort, LoadedExampleGivesExactlyItsText)
{
    TData data = troisSectionsChargees();
    OptionsDessin options;
    options.affichage = OptionsDessin::Affichage::LesDeux;
    // Position 7 gives k = 1 + 7 / 20 = 1.35, so EchCharges = 4.75 / 5 / 1000 × 1.35 = 0.0012825.
    // For example, the bottom S of 250 is 0.321 long and W of 180.0625 puts its tail at 0.3125 -
    // 0.231 = 0.082.
    options.echelleCharges = 7;
    const QString attendu = QStringLiteral(
        "REPERE\t255\r\nCOULEUR\t0\r\nLIGNE\r\n0.000\t0.000\r\n1.250\t0.000\r\nLIGNE\r\n0.063\t2.500\r\n"
        "0.938\t2.500\r\nLIGNE\r\n0.125\t4.750\r\n0.625\t4.750\r\nLIGNE\r\n0.000\t0.000\r\n0.063\t2.500\r\n"
        "0.125\t4.750\r\nLIGNE\r\n1.250\t0.000\r\n0.938\t2.500\r\n0.625\t4.750\r\nCOULEUR\t12632256\r\n"
        "EPTRAIT\t1\r\nLIGNE\r\n-0.268\t0.000\r\n0.000\t0.000\r\nLIGNE\r\n-0.268\t2.500\r\n0.063\t2.500\r\n"
        "LIGNE\r\n-0.268\t4.750\r\n0.125\t4.750\r\nCOULEUR\t0\r\n"
        "ETIQUETTE\tDM\t-0.268\t0.000\t1  \u25BD +0.000\r\nETIQUETTE\tGM\t1.250\t0.000\tX = 1.250 m\r\n"
        "ETIQUETTE\tDM\t-0.268\t2.500\t2  \u25BD +2.500\r\nETIQUETTE\tGM\t0.938\t2.500\tX = 0.875 m\r\n"
        "ETIQUETTE\tDM\t-0.268\t4.750\t3  \u25BD +4.750\r\nETIQUETTE\tGM\t0.625\t4.750\tX = 0.500 m\r\n"
        "EPTRAIT\t2\r\nCOULEUR\t16711680\r\nFLECHE\t0.313\t0.427\t0.313\t0.000\r\n"
        "ETIQUETTE\tGB\t0.313\t0.427\tG : 0 / -333 daN\r\nCOULEUR\t12619776\r\n"
        "FLECHE\t0.313\t0.321\t0.313\t0.000\r\nETIQUETTE\tGB\t0.313\t0.321\tS : 0 / -250 daN\r\n"
        "COULEUR\t32768\r\nFLECHE\t0.082\t0.000\t0.313\t0.000\r\n"
        "ETIQUETTE\tGH\t0.082\t0.000\tW : 180 / 0 daN\r\nCOULEUR\t13369548\r\n"
        "FLECHE\t0.316\t0.513\t0.313\t0.000\r\nETIQUETTE\tGB\t0.316\t0.513\tQ : -3 / -400 daN\r\n"
        "EPTRAIT\t1\r\nCOULEUR\t16711680\r\nFLECHE\t0.313\t0.385\t0.313\t0.000\r\n"
        "ETIQUETTE\tGB\t0.313\t0.385\tG : 0 / -300 daN/m\r\nLIGNE\r\n0.313\t0.385\r\n0.250\t2.886\r\n"
        "COULEUR\t32768\r\nFLECHE\t0.285\t0.000\t0.313\t0.000\r\n"
        "ETIQUETTE\tGH\t0.285\t0.000\tW : 21 / 0 daN/m\r\nLIGNE\r\n0.285\t0.000\r\n0.223\t2.500\r\n"
        "COULEUR\t13369548\r\nFLECHE\t0.312\t0.257\t0.313\t0.000\r\n"
        "ETIQUETTE\tGB\t0.312\t0.257\tQ : 0 / -200 daN/m\r\nLIGNE\r\n0.312\t0.257\r\n0.250\t2.756\r\n"
        "EPTRAIT\t2\r\nCOULEUR\t16711680\r\nFLECHE\t0.234\t2.928\t0.250\t2.500\r\n"
        "ETIQUETTE\tGB\t0.234\t2.928\tG : 13 / -333 daN\r\nCOULEUR\t12619776\r\n"
        "FLECHE\t0.250\t3.141\t0.250\t2.500\r\nETIQUETTE\tGB\t0.250\t3.141\tS : 0 / -500 daN\r\n"
        "COULEUR\t32768\r\nFLECHE\t0.019\t2.500\t0.250\t2.500\r\n"
        "ETIQUETTE\tGH\t0.019\t2.500\tW : 180 / 0 daN\r\nCOULEUR\t13369548\r\n"
        "FLECHE\t0.254\t3.013\t0.250\t2.500\r\nETIQUETTE\tGB\t0.254\t3.013\tQ : -3 / -400 daN\r\n"
        "EPTRAIT\t1\r\nCOULEUR\t16711680\r\nFLECHE\t0.250\t2.886\t0.250\t2.500\r\n"
        "ETIQUETTE\tGB\t0.250\t2.886\tG : 0 / -301 daN/m\r\nLIGNE\r\n0.250\t2.886\r\n0.200\t5.137\r\n"
        "COULEUR\t32768\r\nFLECHE\t0.223\t2.500\t0.250\t2.500\r\n"
        "ETIQUETTE\tGH\t0.223\t2.500\tW : 21 / 0 daN/m\r\nLIGNE\r\n0.223\t2.500\r\n0.173\t4.750\r\n"
        "COULEUR\t13369548\r\nFLECHE\t0.250\t2.756\t0.250\t2.500\r\n"
        "ETIQUETTE\tGB\t0.250\t2.756\tQ : 0 / -200 daN/m\r\nLIGNE\r\n0.250\t2.756\r\n0.200\t5.006\r\n"
        "EPTRAIT\t2\r\nCOULEUR\t16711680\r\nFLECHE\t0.168\t5.178\t0.200\t4.750\r\n"
        "ETIQUETTE\tGB\t0.168\t5.178\tG : 25 / -333 daN\r\nCOULEUR\t12619776\r\n"
        "FLECHE\t0.200\t5.712\t0.200\t4.750\r\nETIQUETTE\tGB\t0.200\t5.712\tS : 0 / -750 daN\r\n"
        "COULEUR\t32768\r\nFLECHE\t-0.031\t4.750\t0.200\t4.750\r\n"
        "ETIQUETTE\tGH\t-0.031\t4.750\tW : 180 / 0 daN\r\nCOULEUR\t13369548\r\n"
        "FLECHE\t0.204\t5.263\t0.200\t4.750\r\nETIQUETTE\tGB\t0.204\t5.263\tQ : -3 / -400 daN\r\n"
        "COULEUR\t10079487\r\nEPTRAIT\t2\r\nFLECHE\t0.599\t1.282\t0.625\t0.000\r\nCOULEUR\t10079487\r\n"
        "EPTRAIT\t2\r\nFLECHE\t0.462\t3.355\t0.487\t2.500\r\nCOULEUR\t13408767\r\nEPTRAIT\t2\r\n"
        "FLECHE\t0.324\t5.178\t0.350\t4.750\r\nCOULEUR\t0\r\nEPTRAIT\t2\r\nLIGNE\r\n0.000\t-0.356\r\n"
        "1.000\t-0.356\r\nEPTRAIT\t1\r\nLIGNE\r\n0.000\t-0.356\r\n0.000\t-0.256\r\nLIGNE\r\n0.500\t-0.356\r\n"
        "0.500\t-0.256\r\nLIGNE\r\n1.000\t-0.356\r\n1.000\t-0.256\r\nETIQUETTE\tCH\t0.000\t-0.356\t0\r\n"
        "ETIQUETTE\tCH\t1.000\t-0.356\t1 m\r\nCOULEUR\t0\r\n"
        "LEGENDE\tn  \u25BD cote : section n, niveau (m)\r\nCOULEUR\t0\r\n"
        "LEGENDE\tX : longueur de la section (m)\r\nCOULEUR\t16711680\r\nLEGENDE\t\u2192 G : permanentes\r\n"
        "COULEUR\t12619776\r\nLEGENDE\t\u2192 S : neige\r\nCOULEUR\t32768\r\nLEGENDE\t\u2192 W : vent\r\n"
        "COULEUR\t13369548\r\nLEGENDE\t\u2192 Q : exploitation\r\nCOULEUR\t0\r\n"
        "LEGENDE\tcharges H / V : daN, daN/m\r\nCOULEUR\t0\r\n"
        "LEGENDE\t\u2192 r\u00E9sultante, couleur du niveau\r\n");
    // Any change to the order of commands, the colours, the rounding or the legend text breaks
    // this exact comparison.
    EXPECT_EQ(ConstruireDessin(data, options).texte, attendu);
}
