// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "report/ReportSummary.h"
#include "support/Sections.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Two sections 1 m × 1 m, 2 m apart, 6000 daN down at the centre of the top
// and a wind load H there. At the bottom (10000 daN of permanent load through
// its centre) 0.90 G + 1.50 W gives e = 1.5 H × 2 / 9000 and 1.35 G + 1.50 W
// e = 1.5 H × 2 / 13500; at the top the largest angle is atan(1.5 H / 5400).
// With H = 1750: e = 0.5833 (level 2, 1.17 of X/2) with g = 0.90, while the
// retention keeps 1.35 G + 1.50 W (e = 7/18, stress 16.2 %) at the bottom.
TData Contrefort(double H)
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {H, 0};
    TData data;
    data.Sections = {bas, haut};
    CalculerResultats(data);
    return data;
}

} // namespace

TEST(ReportSummary, TheSummaryExplainsTheVerdictWithTheGoverningCombinations)
{
    const TData data = Contrefort(1750);
    ASSERT_EQ(data.StatutGlobal, 2);
    const QList<LigneSynthese> lignes = SyntheseVerifications(data);
    ASSERT_EQ(lignes.size(), 3);

    EXPECT_EQ(lignes[0].verification, QStringLiteral("Contrainte normale"));
    EXPECT_EQ(lignes[0].section, 1);
    EXPECT_EQ(lignes[0].combinaison, QStringLiteral("1.35 G + 1.50 W"));
    EXPECT_EQ(lignes[0].valeur, QStringLiteral("16.2 % de la résistance"));
    EXPECT_EQ(lignes[0].limite, QStringLiteral("100 % de 5.00 MPa"));
    EXPECT_EQ(lignes[0].taux, QStringLiteral("0.16"));
    EXPECT_EQ(lignes[0].niveau, 0);

    EXPECT_EQ(lignes[1].verification, QStringLiteral("Excentricité"));
    EXPECT_EQ(lignes[1].section, 1);
    EXPECT_EQ(lignes[1].combinaison, QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_EQ(lignes[1].valeur, QStringLiteral("0.583 m"));
    EXPECT_EQ(lignes[1].limite, QStringLiteral("0.167 m (L/6) ; 0.500 m (L/2)"));
    EXPECT_EQ(lignes[1].taux, QStringLiteral("1.17"));
    EXPECT_EQ(lignes[1].niveau, 2);

    // atan(2625 / 5400) = 25.92°, 0.754 of 0.6 rad (34.38°).
    EXPECT_EQ(lignes[2].verification, QStringLiteral("Angle de frottement"));
    EXPECT_EQ(lignes[2].section, 2);
    EXPECT_EQ(lignes[2].combinaison, QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_EQ(lignes[2].valeur, QStringLiteral("25.92°"));
    EXPECT_EQ(lignes[2].limite, QStringLiteral("34.38°"));
    EXPECT_EQ(lignes[2].taux, QStringLiteral("0.75"));
    EXPECT_EQ(lignes[2].niveau, 0);

    EXPECT_TRUE(SyntheseSoulevement(data).isEmpty());
}

TEST(ReportSummary, GoverningLevelIsTheVerdictOverAFamilyOfLoads)
{
    // From sound to failing as the wind grows: the worst line of the summary
    // always carries the verdict's level.
    for (const double H : {0.0, 300.0, 600.0, 1000.0, 1400.0, 1750.0, 2500.0}) {
        SCOPED_TRACE(H);
        const TData data = Contrefort(H);
        int pire = 0;
        for (const LigneSynthese& l : SyntheseVerifications(data))
            pire = std::max(pire, l.niveau);
        EXPECT_EQ(pire, data.StatutGlobal);
    }
}

TEST(ReportSummary, AResultantOnTheEdgeHasNoStressValue)
{
    // e = 1.5 H × 2 / 9000 = 0.5 exactly with H = 1500 (0.90 G + 1.50 W).
    const QList<LigneSynthese> lignes = SyntheseVerifications(Contrefort(1500));
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[0].combinaison, QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_EQ(lignes[0].valeur, QStringLiteral("non calc. (résultante au bord de la section)"));
    EXPECT_EQ(lignes[0].taux, QStringLiteral("-"));
    EXPECT_EQ(lignes[0].niveau, 2);
    EXPECT_EQ(lignes[1].valeur, QStringLiteral("0.500 m"));
    EXPECT_EQ(lignes[1].taux, QStringLiteral("1.00"));
    EXPECT_EQ(lignes[1].niveau, 1);
}

TEST(ReportSummary, UpliftIsNamedAndLiftedSectionsAreRatedByNoCheck)
{
    // One section lifted under every combination: 1000 daN up, permanent.
    TSection s = SectionMaconnerie(0, 1, 1);
    s.se_posicharge = 0.5;
    s.se_chargePG = {0, 1000};
    TData data;
    data.Sections = {s};
    CalculerResultats(data);
    EXPECT_EQ(data.StatutGlobal, 2);
    const QList<LigneSynthese> lignes = SyntheseVerifications(data);
    ASSERT_EQ(lignes.size(), 3);
    for (const LigneSynthese& l : lignes) {
        EXPECT_EQ(l.section, 0);
        EXPECT_EQ(l.combinaison, QStringLiteral("aucune combinaison à vérifier"));
    }
    EXPECT_EQ(SyntheseSoulevement(data), QStringLiteral("soulèvement : section 1, combinaison 1.35 G (effort vertical "
                                                        "pondéré 13.50 kN vers le haut)"));
}

TEST(ReportSummary, NoSectionNoLine) { EXPECT_TRUE(SyntheseVerifications(TData{}).isEmpty()); }
