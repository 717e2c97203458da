// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Calculation.h"
#include "model/CombinationRating.h"
#include "model/GoverningCombinations.h"
#include "model/LoadCombinations.h"

#include "support/Sections.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Two sections 1 m × 1 m, 2 m apart, 2000 daN/m³ (4000 daN of masonry at the
// centre of the lower one), a permanent load P = 6000 daN at the centre of the
// top and a horizontal wind load of 1750 daN there.
//
// At the bottom section the permanent torsor has no moment about the centre
// (FZ = -10000) and the wind gives FX = 1750, MY = -1750 × 2 = -3500. So
//   0.90 G + 1.50 W: FZ = -9000, e = 5250 / 9000 = 0.5833 > X/2 = 0.5: level 2,
//                    the resultant 0.5 + 0.5833 = 1.083 m from the inner face;
//   1.35 G + 1.50 W: FZ = -13500, e = 5250 / 13500 = 7/18 = 0.3889: level 1,
//                    compressed length 3 × (0.5 - 7/18) = 1/3 m, peak stress
//                    2 × 13500 / (1/3) = 81000 daN/m² = 0.81 MPa = 16.2 % of 5 MPa.
// The later combinations with g = 1.35 carry a larger vertical force, so the
// retention keeps 1.35 G + 1.50 W at the bottom while the verdict keeps the
// level 2 of 0.90 G + 1.50 W.
// At the top (P alone, no masonry above it), 0.90 G + 1.50 W gives the
// largest angle: atan(2625 / 5400) = 25.92°, below 0.6 rad = 34.38°.
TData Retention()
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {1750, 0};
    TData data;
    data.Sections = {bas, haut};
    return data;
}

// Two sections 1 m × 1 m, 1 m apart: 2000 daN of masonry between them, a
// permanent load of 1000 daN down and a wind load of 1000 daN up (suction on
// a roof) at the centre of the top. At the top, 0.90 G + 1.50 W gives
// FZ = -900 + 1500 = +600 daN: the top section is lifted. The combinations
// before it carry at most 0.75 W (FZ = -150); at the bottom the masonry keeps
// it compressed (FZ = -0.90 × 3000 + 1500 = -1200). Every resultant passes
// through the centres: rated on |FZ|, as if compressed, everything is
// "SATISFAISANT".
TData Soulevement(double vent = 1000)
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(1, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -1000};
    haut.se_chargePW = {0, vent};
    TData data;
    data.Sections = {bas, haut};
    return data;
}

TData Calcule(TData data)
{
    CalculerResultats(data);
    return data;
}

} // namespace

TEST(CombinaisonsGouvernantes, TheRetentionCaseNamesTheFailingCombination)
{
    const TData data = Calcule(Retention());
    // What the retention keeps, and the verdict it leaves unexplained.
    ASSERT_EQ(data.StatutGlobal, 2);
    EXPECT_EQ(data.Sections[0].se_maxExc.mx_combi, QStringLiteral("1.35 G + 1.50 W"));
    EXPECT_EQ(data.Sections[0].se_maxExc.mx_statut, 1);

    const TGouvernantes g = CombinaisonsGouvernantes(data);
    ASSERT_TRUE(g.excentricite.existe);
    EXPECT_EQ(g.excentricite.section, 0);
    // Rows 9 to 12 with g = 0.90 give the same eccentricity here (no snow, no
    // exploitation): the first met governs.
    EXPECT_EQ(LibelleCombinaisonNumero(g.excentricite.combinaison), QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_NEAR(g.excentricite.valeur, 5250.0 / 9000, 1e-12);
    EXPECT_NEAR(data.Sections[0].se_Xctr + g.excentricite.valeur, 1.0833, 1e-4);
    EXPECT_NEAR(g.excentricite.taux, 5250.0 / 9000 / 0.5, 1e-12);
    EXPECT_EQ(g.excentricite.niveau, 2);

    ASSERT_TRUE(g.contrainte.existe);
    EXPECT_EQ(g.contrainte.section, 0);
    EXPECT_EQ(LibelleCombinaisonNumero(g.contrainte.combinaison), QStringLiteral("1.35 G + 1.50 W"));
    EXPECT_TRUE(g.contrainte.valeurDefinie);
    EXPECT_NEAR(g.contrainte.valeur, 16.2, 1e-9);
    EXPECT_NEAR(g.contrainte.taux, 0.162, 1e-11);
    EXPECT_EQ(g.contrainte.niveau, 0);

    ASSERT_TRUE(g.frottement.existe);
    EXPECT_EQ(g.frottement.section, 1);
    EXPECT_EQ(LibelleCombinaisonNumero(g.frottement.combinaison), QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_NEAR(g.frottement.valeur * 180 / std::numbers::pi, 25.9249, 1e-4);
    EXPECT_NEAR(g.frottement.taux, std::atan(2625.0 / 5400) / 0.6, 1e-12);
    EXPECT_EQ(g.frottement.niveau, 0);

    EXPECT_FALSE(g.soulevement.existe);
    // The governing levels always explain the verdict.
    EXPECT_EQ(std::max({g.excentricite.niveau, g.contrainte.niveau, g.frottement.niveau}), data.StatutGlobal);
}

TEST(CombinaisonsGouvernantes, UpliftFailsTheVerdictAndIsNamed)
{
    // Without the suction the buttress is sound; with it, the top is lifted.
    EXPECT_EQ(Calcule(Soulevement(0)).StatutGlobal, 0);
    const TData data = Calcule(Soulevement());
    // Every retained check is level 0: only the uplift fails it.
    for (const TSection& s : data.Sections)
        for (const TMaxi* m : {&s.se_maxExc, &s.se_maxCtr, &s.se_maxAng})
            EXPECT_EQ(m->mx_statut, 0);
    EXPECT_EQ(data.StatutGlobal, 2);

    const TSoulevement s = PremierSoulevement(data);
    ASSERT_TRUE(s.existe);
    EXPECT_EQ(s.section, 1);
    EXPECT_EQ(LibelleCombinaisonNumero(s.combinaison), QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_NEAR(s.FZ, 600, 1e-9);
    EXPECT_EQ(TexteSoulevement(s), QStringLiteral("soulèvement : section 2, combinaison 0.90 G + 1.50 W "
                                                  "(effort vertical pondéré 6.00 kN vers le haut)"));

    const TGouvernantes g = CombinaisonsGouvernantes(data);
    EXPECT_TRUE(g.soulevement.existe);
    EXPECT_EQ(g.soulevement.section, s.section);
    EXPECT_EQ(g.soulevement.combinaison, s.combinaison);
    // The lifting combinations are rated by nobody: 0.90 G + 0.75 S + 1.50 W
    // would otherwise give the top an eccentricity of 0 and a tiny stress.
    EXPECT_FALSE(ToutesCombinaisonsPassent(data));
    for (const TGouvernante* r : {&g.excentricite, &g.contrainte, &g.frottement})
        EXPECT_FALSE(r->section == 1 && Combinaisons()[r->combinaison].w == 1.5 && Combinaisons()[r->combinaison].g == 0.9);
}

TEST(CombinaisonsGouvernantes, EachCheckOfTheRuleOnOneCombination)
{
    // One section 1 m long, 1 m wide, centre at 0.5 m, 5 MPa, 0.6 rad, under
    // 1.35 G alone with the permanent torsor given (moment about the Z axis).
    // K = 1.5 × 100000 × 1 × 5 = 750000: the ratio is 100 % when
    // N = 750000 × (0.5 - |e|), 150000 with e = 0.3; the cases stand a
    // thousandth on either side of the limits, clear of the rounding.
    const double N100 = 750000 * (0.5 - 0.3);
    const struct {
        const char* nom;
        TV3R G; // unfactored permanent torsor, scaled by 1/1.35 below
        bool passe;
        bool soulevement;
        int niveauExc;
        bool contrainteEvaluee;
        bool ratioCalcule;
        int niveauCtr;
        int niveauAng;
    } cas[] = {
        {"centre", {0, -1000, -500}, true, false, 0, true, true, 0, 0},
        {"FZ exactly zero reads as a vanishing downward force", {0, 0, 0}, true, false, 0, true, true, 0, 0},
        {"lifted", {0, 1000, 500}, false, true, 0, true, true, 0, 0},
        {"edge of the section: no compressed length", {0, -1000, -1000}, false, false, 1, true, false, 2, 0},
        {"beyond the edge: the eccentricity carries it", {0, -1000, -1100}, false, false, 2, false, false, 0, 0},
        {"ratio just below 100 %", {0, -N100 * 0.999, -N100 * 0.999 * 0.8}, true, false, 1, true, true, 0, 0},
        {"ratio above 100 %", {0, -N100 * 1.001, -N100 * 1.001 * 0.8}, false, false, 1, true, true, 2, 0},
        {"angle just below the limit", {1000 * std::tan(0.6) * 0.999, -1000, -500}, true, false, 0, true, true, 0, 0},
        {"angle above the limit", {1000 * std::tan(0.6) * 1.001, -1000, -500}, false, false, 0, true, true, 0, 2},
    };
    const TCombinaison c = Combinaisons()[0];
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        TSection s = SectionMaconnerie(0, 1, 1);
        s.se_Xctr = 0.5;
        s.se_torsGtot = (1 / c.g) * k.G;
        const TEvaluationCombinaison r = EvaluerCombinaisonSeule(s, c);
        EXPECT_EQ(r.Passe(), k.passe);
        EXPECT_EQ(r.soulevement, k.soulevement);
        EXPECT_EQ(r.niveauExc, k.niveauExc);
        EXPECT_EQ(r.contrainteEvaluee, k.contrainteEvaluee);
        if (r.contrainteEvaluee) {
            EXPECT_EQ(r.ratioCalcule, k.ratioCalcule);
            EXPECT_EQ(r.niveauCtr, k.niveauCtr);
        }
        EXPECT_EQ(r.niveauAng, k.niveauAng);
        EXPECT_EQ(SouleveSection(s, c), k.soulevement);
    }
}

TEST(CombinaisonsGouvernantes, LevelThenRatioThenFirstMet)
{
    // Three sections under 1.35 G alone, torsors given (K = 750000):
    //   section 1: N = 450000, e = 0.1, ratio 450000 / (750000 × 0.4) = 150 %;
    //   section 2: N = 1000, e = 0.3 (level 1, 0.6 of X/2);
    //   section 3: N = 1000, e = 0.5, on the edge (level 1, all of X/2).
    // The edge governs the stress before any ratio, and the eccentricity by
    // its larger use at the same level; sections 2 and 3 have the same
    // friction angle, atan(100 / 1000): the lower one governs.
    const TCombinaison c = Combinaisons()[0];
    const auto section = [&](double niveau, TV3R G) {
        TSection s = SectionMaconnerie(niveau, 1, 1);
        s.se_Xctr = 0.5;
        s.se_torsGtot = (1 / c.g) * G;
        return s;
    };
    TData data;
    data.Sections = {section(0, {100, -450000, -450000 * 0.6}), section(1, {100, -1000, -1000 * 0.8}),
                     section(2, {100, -1000, -1000})};
    const TGouvernantes g = CombinaisonsGouvernantes(data);
    ASSERT_TRUE(g.contrainte.existe);
    EXPECT_EQ(g.contrainte.section, 2);
    EXPECT_FALSE(g.contrainte.valeurDefinie);
    EXPECT_EQ(g.contrainte.niveau, 2);
    ASSERT_TRUE(g.excentricite.existe);
    EXPECT_EQ(g.excentricite.section, 2);
    EXPECT_DOUBLE_EQ(g.excentricite.taux, 1);
    EXPECT_EQ(g.excentricite.niveau, 1);
    ASSERT_TRUE(g.frottement.existe);
    EXPECT_EQ(g.frottement.section, 1);
    EXPECT_EQ(g.frottement.combinaison, 0);

    // Without the edge, the 150 % of section 1 governs the stress.
    data.Sections.removeLast();
    const TGouvernantes h = CombinaisonsGouvernantes(data);
    EXPECT_EQ(h.contrainte.section, 0);
    EXPECT_NEAR(h.contrainte.valeur, 150, 1e-9);
    EXPECT_EQ(h.contrainte.niveau, 2);
}

TEST(CombinaisonsGouvernantes, NothingToRateGivesNoCombination)
{
    EXPECT_FALSE(CombinaisonsGouvernantes(TData{}).excentricite.existe);
    // A single section lifted by every combination: 1000 daN upward, permanent.
    TSection s = SectionMaconnerie(0, 1, 1);
    s.se_Xctr = 0.5;
    s.se_torsGtot = {0, 1000, 500};
    TData data;
    data.Sections = {s};
    const TGouvernantes g = CombinaisonsGouvernantes(data);
    EXPECT_FALSE(g.excentricite.existe);
    EXPECT_FALSE(g.contrainte.existe);
    EXPECT_FALSE(g.frottement.existe);
    ASSERT_TRUE(g.soulevement.existe);
    EXPECT_EQ(g.soulevement.combinaison, 0);
}
