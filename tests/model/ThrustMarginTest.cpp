// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Calculation.h"
#include "model/CombinationRating.h"
#include "model/ThrustMargin.h"

#include "support/Sections.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

bool PasseAvec(const TData& data, double mu)
{
    TData essai = PousseesPermanentesMultipliees(data, mu);
    CalculerResultats(essai);
    return ToutesCombinaisonsPassent(essai);
}

// One section 1 m × 1 m: a permanent load of 6000 daN down at its centre with
// a thrust of μ × 1000 daN outward, and a wind load of 3000 daN inward, all at
// its own level (no moment: e = 0). Friction alone limits μ:
// |g μ 1000 − w 3000| ≤ tan(0.6) × g × 6000 = g × 4104.82 for every (g, w).
// Too much thrust fails with w = 0: μ ≤ 4.1048; too little fails with
// g = 0.90, w = 1.50: 900 μ ≥ 4500 − 3694.34, μ ≥ 0.8952. Range [0.90, 4.10].
TData Frottement()
{
    TSection s = SectionMaconnerie(0, 1, 1);
    s.se_posicharge = 0.5;
    s.se_chargePG = {1000, -6000};
    s.se_chargePW = {-3000, 0};
    TData data;
    data.Sections = {s};
    return data;
}

// Two sections 1 m × 1 m, 2 m apart (4000 daN of masonry), 6000 daN down at
// the centre of the top with a thrust of μ × 1000 daN. At the bottom
// N = g × 10000, |M| = g μ 2000; the stress block holds while
// |M| ≤ N/2 − N²/K (K = 750000), tightest with g = 1.35:
// μ ≤ (6750 − 243) / 2700 = 2.41. The thrust never turns round: μmin = 0.
TData Contrainte()
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {1000, -6000};
    TData data;
    data.Sections = {bas, haut};
    return data;
}

} // namespace

TEST(ReservePoussee, ClosedFormsOfBothEnds)
{
    const double t = std::tan(0.6);
    const struct {
        const char* nom;
        TData data;
        double min, max;
    } cas[] = {
        {"frottement", Frottement(), std::ceil((4500 - 0.9 * 6000 * t) / 900 * 100) / 100,
         std::floor(6000 * t / 1000 * 100) / 100},
        {"contrainte", Contrainte(), 0, std::floor((6750 - 13500.0 * 13500 / 750000) / 2700 * 100) / 100},
    };
    ASSERT_DOUBLE_EQ(cas[0].min, 0.90);
    ASSERT_DOUBLE_EQ(cas[0].max, 4.10);
    ASSERT_DOUBLE_EQ(cas[1].max, 2.41);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const TReservePoussee r = CalculerReservePoussee(c.data);
        ASSERT_EQ(r.genre, TReservePoussee::Genre::Plage);
        EXPECT_NEAR(r.min, c.min, 1e-12);
        EXPECT_NEAR(r.max, c.max, 1e-12);
        EXPECT_TRUE(PasseAvec(c.data, r.min));
        EXPECT_TRUE(PasseAvec(c.data, r.max));
        EXPECT_FALSE(PasseAvec(c.data, r.max + 0.01));
        if (r.min > 0) {
            EXPECT_FALSE(PasseAvec(c.data, r.min - 0.01));
        }
    }
    EXPECT_EQ(TexteReservePoussee(CalculerReservePoussee(Frottement())),
              QStringLiteral("poussées horizontales admissibles de ×0.90 à ×4.10"));
}

TEST(ReservePoussee, NoRangeWithoutThrustOrWhenFailingAsItIs)
{
    TData sansPoussee = Contrainte();
    sansPoussee.Sections[1].se_chargePG = {0, -6000};
    EXPECT_FALSE(APousseesPermanentes(sansPoussee));
    EXPECT_EQ(CalculerReservePoussee(sansPoussee).genre, TReservePoussee::Genre::SansPoussee);

    TData trop = Frottement();
    trop.Sections[0].se_chargePW = {-6000, 0};
    EXPECT_FALSE(PasseAvec(trop, 1));
    const TReservePoussee r = CalculerReservePoussee(trop);
    EXPECT_EQ(r.genre, TReservePoussee::Genre::NonConforme);
    EXPECT_FALSE(r.definie());
}

TEST(ReservePoussee, AgreesWithAFineScanOfTheFullCalculation)
{
    // Vault thrusts with the resultant on the inner side (too little thrust
    // fails), wind and exploitation up, tapering sections.
    std::vector<std::pair<const char*, TData>> cas;
    cas.push_back({"frottement", Frottement()});
    cas.push_back({"contrainte", Contrainte()});
    {
        TSection a = SectionMaconnerie(0, 2.0, 1.0, 0.0);
        TSection b = SectionMaconnerie(3, 1.6, 0.9, 0.0);
        TSection c = SectionMaconnerie(5, 1.2, 0.8, 0.0);
        b.se_chargePG = {2500, -6000};
        b.se_posicharge = 0.2;
        c.se_chargePG = {-100, -2000};
        c.se_chargePW = {-150, 400};
        c.se_chargePS = {0, -700};
        c.se_posicharge = 0.3;
        a.se_chargeRW = b.se_chargeRW = -50;
        TData d;
        d.Sections = {a, b, c};
        cas.push_back({"voute cote interieur", d});
    }
    {
        TSection a = SectionMaconnerie(0, 1.4, 1.0);
        TSection b = SectionMaconnerie(2, 1.1, 1.0, 0.1);
        b.se_chargePG = {600, -3000};
        b.se_chargePQ = {0, 900};
        b.se_posicharge = 0.6;
        TData d;
        d.Sections = {a, b};
        cas.push_back({"exploitation vers le haut", d});
    }
    constexpr double pas = 0.002;
    for (const auto& [nom, data] : cas) {
        SCOPED_TRACE(nom);
        const TReservePoussee r = CalculerReservePoussee(data);
        ASSERT_EQ(r.genre, TReservePoussee::Genre::Plage);
        ASSERT_LE(r.min, 1);
        ASSERT_GE(r.max, 1);
        for (double m = r.min; m <= r.max; m += pas)
            ASSERT_TRUE(PasseAvec(data, m)) << m;
        EXPECT_TRUE(PasseAvec(data, r.max));
        if (r.max < kPousseeMax) {
            EXPECT_FALSE(PasseAvec(data, r.max + 0.01)) << r.max;
        }
        if (r.min > 0) {
            EXPECT_FALSE(PasseAvec(data, r.min - 0.01)) << r.min;
        }
    }
}
