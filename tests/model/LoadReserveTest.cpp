// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Calculation.h"
#include "model/CombinationRating.h"
#include "model/LoadReserve.h"

#include "support/Sections.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The buttress of the closed form: two prismatic sections X = 1 m long,
// Y = 1 m wide, inner face on the axis, h = 2 m apart, 2000 daN/m³, so the
// masonry weighs W = 2000 × 1 × 1 × 2 = 4000 daN with its centroid at the
// centre (X/2). At the top a permanent load P = 6000 daN acts at the centre.
//
// At the bottom section the permanent torsor has no moment about the centre,
// FZ = -0.90 (P + W) in the combinations with g = 0.90. A horizontal variable
// load H at the top gives MY = -f λ H h about the centre with the factor f of
// its family, a uniform wind intensity q over the span -f λ q h²/2 (q h at
// h/2). So e = f λ H h / (g (P + W)), largest with g = 0.90 and f = 1.50, and
// that combination is retained (it is the first with so large an
// eccentricity). The check fails there first through the stress block:
// ratio > 100 % when X/2 - e < δ = 0.90 (P + W) / (1.5 Y × 100000 × R),
// then through e > X/2. Hence
//     λ* = (X/2 - δ) × 0.90 (P + W) / (1.50 H h)      (H h -> q h²/2).
// With R = 5 MPa, δ = 9000 / 750000 = 0.012 m and (X/2 - δ) × 0.6 (P + W)
// = 0.488 × 6000 = 2928 daN·m: H = 700 daN gives λ* = 2928 / 1400 = 2.0914,
// reported 2.09. The top section keeps e = 0 and a friction angle below
// 0.6 rad up to λ*: tan = 1.5 λ H / (0.9 P) = 0.41 at λ* for every case here.
constexpr double X = 1, Y = 1, h = 2, P = 6000, W = 2000 * X * Y * h;

enum class Famille { Neige, Vent, Exploitation, VentReparti };

TData contrefort(Famille famille, double charge, double resistance = 5)
{
    TSection bas = SectionMaconnerie(0, X, Y);
    TSection haut = SectionMaconnerie(h, X, Y);
    bas.se_resistance = haut.se_resistance = resistance;
    haut.se_posicharge = X / 2;
    haut.se_chargePG = {0, -P};
    switch (famille) {
    case Famille::Neige: haut.se_chargePS = {charge, 0}; break;
    case Famille::Vent: haut.se_chargePW = {charge, 0}; break;
    case Famille::Exploitation: haut.se_chargePQ = {charge, 0}; break;
    case Famille::VentReparti: bas.se_chargeRW = haut.se_chargeRW = charge; break;
    }
    TData data;
    data.Sections = {bas, haut};
    return data;
}

// λ* of the closed form above.
double lambdaFerme(Famille famille, double charge, double resistance)
{
    const double delta = 0.90 * (P + W) / (1.5 * Y * 100000 * resistance);
    const double moment = famille == Famille::VentReparti ? charge * h * h / 2 : charge * h;
    return (X / 2 - delta) * 0.90 * (P + W) / (1.50 * moment);
}

struct CasFerme {
    const char* nom;
    Famille famille;
    double charge;
    double resistance;
    double attendu; // λ* rounded down to the hundredth, by hand
};

class ReserveFermee : public ::testing::TestWithParam<CasFerme> {};

TEST_P(ReserveFermee, IsTheClosedFormFactorToTheHundredth)
{
    const CasFerme& c = GetParam();
    const double ferme = lambdaFerme(c.famille, c.charge, c.resistance);
    // The hand figures of the table agree with the formula.
    ASSERT_EQ(std::floor(ferme * 100) / 100, c.attendu) << ferme;
    const TData data = contrefort(c.famille, c.charge, c.resistance);
    const TReserveCharge r = CalculerReserve(data);
    EXPECT_EQ(r.genre, TReserveCharge::Genre::Valeur);
    EXPECT_NEAR(r.lambda, c.attendu, 1e-9);

    // The edge is where the real calculation changes its verdict.
    TData juste = ChargesVariablesMultipliees(data, c.attendu);
    CalculerResultats(juste);
    EXPECT_LT(juste.StatutGlobal, 2);
    TData trop = ChargesVariablesMultipliees(data, c.attendu + 0.01);
    CalculerResultats(trop);
    EXPECT_EQ(trop.StatutGlobal, 2);
    // The data given are left as they were.
    EXPECT_EQ(data.Sections[1].se_chargePW, contrefort(c.famille, c.charge, c.resistance).Sections[1].se_chargePW);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ReserveFermee,
    ::testing::Values(
        // 2928 / (700 × 2) = 2.0914
        CasFerme{"vent_ponctuel", Famille::Vent, 700, 5, 2.09},
        // 2928 / (350 × 2) = 4.1829
        CasFerme{"exploitation_ponctuelle", Famille::Exploitation, 350, 5, 4.18},
        // 2928 / (550 × 2) = 2.6618
        CasFerme{"neige_horizontale", Famille::Neige, 550, 5, 2.66},
        // 2928 / (500 × 2² / 2) = 2.928
        CasFerme{"vent_reparti", Famille::VentReparti, 500, 5, 2.92},
        // R = 100000 MPa: δ = 6E-7 m, 0.4999994 × 6000 / 1400 = 2.14285
        CasFerme{"contrainte_negligeable", Famille::Vent, 700, 100000, 2.14},
        // Already NON CONFORME at λ = 1: 2928 / (3000 × 2) = 0.488
        CasFerme{"non_conforme_a_1", Famille::Vent, 3000, 5, 0.48}),
    [](const ::testing::TestParamInfo<CasFerme>& info) { return std::string(info.param.nom); });

TEST(ReserveCharge, NonConformingAtOneGivesTheFactorBelowOneThatPasses)
{
    const TData data = contrefort(Famille::Vent, 3000, 5);
    TData tel = data;
    CalculerResultats(tel);
    ASSERT_EQ(tel.StatutGlobal, 2);
    const TReserveCharge r = CalculerReserve(data);
    ASSERT_EQ(r.genre, TReserveCharge::Genre::Valeur);
    EXPECT_NEAR(r.lambda, 0.48, 1e-9);
    EXPECT_EQ(TexteReserve(r), QStringLiteral("réserve 0.48"));
}

TEST(ReserveCharge, NoneWhenThePermanentLoadsAloneFail)
{
    // The permanent load hangs 1 m beyond the centre of the top section
    // (e = 1 m > X/2): no factor on the variable loads can save it.
    TData data = contrefort(Famille::Vent, 700, 5);
    data.Sections[1].se_posicharge = X / 2 + 1;
    const TReserveCharge r = CalculerReserve(data);
    EXPECT_EQ(r.genre, TReserveCharge::Genre::Aucune);
    EXPECT_EQ(TexteReserve(r), QStringLiteral("aucune réserve"));
}

TEST(ReserveCharge, BeyondAHundredIsCappedAndSaidSo)
{
    const struct {
        const char* nom;
        TData data;
    } cas[] = {
        // 2928 / (10 × 2) = 146
        {"petite charge", contrefort(Famille::Vent, 10, 5)},
        {"aucune charge variable", contrefort(Famille::Vent, 0, 5)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const TReserveCharge r = CalculerReserve(c.data);
        EXPECT_EQ(r.genre, TReserveCharge::Genre::AuDela);
        EXPECT_EQ(r.lambda, kReserveMax);
        EXPECT_EQ(TexteReserve(r), QStringLiteral("réserve > 100"));
    }
    // Just under the cap is still a value: 2928 / (14.7 × 2) = 99.59.
    const TReserveCharge r = CalculerReserve(contrefort(Famille::Vent, 14.7, 5));
    EXPECT_EQ(r.genre, TReserveCharge::Genre::Valeur);
    EXPECT_NEAR(r.lambda, 99.59, 1e-9);
    EXPECT_EQ(TexteReserve(r), QStringLiteral("réserve 99.59"));
}

TEST(ReserveCharge, OnlyTheVariableLoadsAreMultiplied)
{
    TSection s = SectionMaconnerie(0);
    s.se_chargePG = {1, 2};
    s.se_chargeRG = {3, 4};
    s.se_chargePS = {5, 6};
    s.se_chargePW = {7, 8};
    s.se_chargePQ = {9, 10};
    s.se_chargeRQ = {11, 12};
    s.se_chargeRW = 13;
    s.se_pdsgouttml = 14;
    TData data;
    data.Sections = {s};
    const TSection m = ChargesVariablesMultipliees(data, 2).Sections[0];
    EXPECT_EQ(m.se_chargePG, (TV2R{1, 2}));
    EXPECT_EQ(m.se_chargeRG, (TV2R{3, 4}));
    EXPECT_EQ(m.se_pdsgouttml, 14);
    EXPECT_EQ(m.se_mvol, s.se_mvol);
    EXPECT_EQ(m.se_chargePS, (TV2R{10, 12}));
    EXPECT_EQ(m.se_chargePW, (TV2R{14, 16}));
    EXPECT_EQ(m.se_chargePQ, (TV2R{18, 20}));
    EXPECT_EQ(m.se_chargeRQ, (TV2R{22, 24}));
    EXPECT_EQ(m.se_chargeRW, 26);
    EXPECT_EQ(data.Sections[0].se_chargePW, (TV2R{7, 8}));
}

// Whether every combination passes at every section with the variable loads
// times lambda: the full calculation, as a user would run it by hand.
bool PasseAvec(const TData& data, double lambda)
{
    TData essai = ChargesVariablesMultipliees(data, lambda);
    CalculerResultats(essai);
    return ToutesCombinaisonsPassent(essai);
}

// Two sections 1 m × 1 m, 1 m apart; at the top a permanent load of 8000 daN
// down with a thrust Hg = 100 daN; at the bottom section a wind load of
// V = 1000 daN up at its centre (2000 daN of masonry between them). At the
// bottom N = g × 10000 − w λ V and M = g × Hg × 1 m: the resultant leaves the
// section as N nears 0, at λ = 10 g / w, that is 6, 9, 12 and 18 for the four
// pairs (g, w). Rated on |FZ| the sections pass again once lifted, so every
// factor 1, 2, 4, 8, 16, 32, 64 and 100 passes. The first failure is that of
// 0.90 G + 1.50 W through the stress block: N ≤ K (N X/2 − |M|) with
// K = 750000 and |M| = 90 holds from the root N* = (K/2 − √(K²/4 − 4 K |M|)) / 2
// = 180.087 up, so λ* = (9000 − N*) / 1500 = 5.8799.
TData Aspiration()
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(1, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {100, -8000};
    bas.se_posicharge = 0.5;
    bas.se_chargePW = {0, 1000};
    TData data;
    data.Sections = {bas, haut};
    return data;
}

} // namespace

TEST(ReserveCharge, FailuresBetweenTheFactorsOnceTriedAreNotSteppedOver)
{
    const TData data = Aspiration();
    const double K = 750000, M = 90;
    const double Netoile = (K / 2 - std::sqrt(K * K / 4 - 4 * K * M)) / 2;
    const double lambdaEtoile = (9000 - Netoile) / 1500;
    ASSERT_NEAR(lambdaEtoile, 5.8799, 1e-4);
    for (const double essai : {1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0, 100.0}) {
        // What the verdict of the retained combinations said at the factors once tried.
        TData d = ChargesVariablesMultipliees(data, essai);
        CalculerResultats(d);
        int retenu = 0;
        for (const TSection& s : d.Sections)
            retenu = std::max({retenu, s.se_maxExc.mx_statut, s.se_maxCtr.mx_statut, s.se_maxAng.mx_statut});
        EXPECT_LT(retenu, 2) << essai;
    }
    for (const double echec : {6.0, 9.0, 12.0})
        EXPECT_FALSE(PasseAvec(data, echec)) << echec;

    const TReserveCharge r = CalculerReserve(data);
    ASSERT_EQ(r.genre, TReserveCharge::Genre::Valeur);
    EXPECT_NEAR(r.lambda, std::floor(lambdaEtoile * 100) / 100, 1e-12);
    EXPECT_NEAR(r.lambda, 5.87, 1e-12);
}

namespace {

struct CasBalayage {
    const char* nom;
    TData data;
};

// Varied buttresses: prismatic and tapering, inner faces off the axis, wall
// weights, distributed loads, thrusts, and variable loads upward.
std::vector<CasBalayage> ContrefortsVaries()
{
    std::vector<CasBalayage> cas;
    cas.push_back({"aspiration", Aspiration()});
    {
        TData d = contrefort(Famille::Vent, 700);
        cas.push_back({"vent ponctuel", d});
    }
    {
        TData d = contrefort(Famille::Vent, 3000);
        cas.push_back({"non conforme a 1", d});
    }
    {
        // Three tapering sections, a vault thrust, wind up and sideways, snow
        // and exploitation down off-centre, distributed wind.
        TSection a = SectionMaconnerie(0, 2.0, 1.0, 0.1);
        TSection b = SectionMaconnerie(3, 1.5, 0.9, 0.2);
        TSection c = SectionMaconnerie(6, 1.0, 0.8, 0.3);
        a.se_pdsgouttml = 900;
        a.se_posigoutt = 0.4;
        b.se_chargePG = {1500, -4000};
        b.se_posicharge = 0.6;
        c.se_chargePG = {0, -1500};
        c.se_chargePS = {0, -800};
        c.se_chargePW = {400, 600};
        c.se_chargePQ = {0, -300};
        c.se_posicharge = 0.9;
        a.se_chargeRW = b.se_chargeRW = 60;
        TData d;
        d.Sections = {a, b, c};
        cas.push_back({"effile avec poussee", d});
    }
    {
        // Exploitation lifting the top, wind pushing back towards the inside.
        TSection a = SectionMaconnerie(0, 1.2, 1.0);
        TSection b = SectionMaconnerie(2.5, 1.0, 1.0);
        b.se_chargePG = {-300, -2500};
        b.se_chargePQ = {150, 700};
        b.se_chargePW = {-250, 0};
        b.se_posicharge = 0.3;
        a.se_chargeRQ = {-40, 80};
        b.se_chargeRQ = {-20, 40};
        TData d;
        d.Sections = {a, b};
        cas.push_back({"exploitation vers le haut", d});
    }
    {
        // Light variable loads: the reserve goes beyond 100.
        TData d = contrefort(Famille::Neige, 5);
        cas.push_back({"au-dela de 100", d});
    }
    return cas;
}

} // namespace

TEST(ReserveCharge, AgreesWithAFineScanOfTheFullCalculation)
{
    constexpr double pas = 0.002;
    for (const CasBalayage& c : ContrefortsVaries()) {
        SCOPED_TRACE(c.nom);
        const TReserveCharge r = CalculerReserve(c.data);
        if (r.genre == TReserveCharge::Genre::Aucune) {
            EXPECT_FALSE(PasseAvec(c.data, 0));
            continue;
        }
        const bool conformeA1 = PasseAvec(c.data, 1);
        const double depart = conformeA1 ? 1 : 0;
        EXPECT_EQ(r.lambda < 1, !conformeA1);
        // Every factor scanned from the start to the reserve passes...
        for (double l = depart; l <= r.lambda; l += pas)
            ASSERT_TRUE(PasseAvec(c.data, l)) << l;
        EXPECT_TRUE(PasseAvec(c.data, r.lambda));
        // ...and the next hundredth fails, unless the cap was reached.
        if (r.genre == TReserveCharge::Genre::AuDela) {
            EXPECT_TRUE(PasseAvec(c.data, kReserveMax));
        } else {
            EXPECT_FALSE(PasseAvec(c.data, r.lambda + 0.01)) << r.lambda;
        }
    }
}

TEST(ReserveCharge, TheDefinitionSaysWhatIsMultiplied)
{
    const QString d = DefinitionReserve();
    for (const char* mot : {"neige", "vent", "exploitation", "permanentes", "inchangées", "25 combinaisons", "de 1 à"})
        EXPECT_TRUE(d.contains(QString::fromUtf8(mot))) << mot;
}
