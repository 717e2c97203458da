// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "util/Errors.h"

#include <QList>
#include <cmath>
#include "support/Sections.h"

#include <gtest/gtest.h>
#include <new>
#include <numbers>
#include <stdexcept>

namespace {

// Converts radians to degrees, so the friction angles can be compared with values worked by hand.
constexpr double kDegres = 180 / std::numbers::pi;

// Two sections 3 m apart, tapering from 1 m to 0.6 m, 0.8 m wide; at the top a
// permanent load of 2000 daN at x = 0.3 m and a wind load of 300 daN.
void exempleContrefort(TDonneesAppli& DA)
{
    // The arguments are level, length along X and width: the top section is 0.6 m long at level 3.
    TSection haut = SectionMaconnerie(3, 0.6, 0.8);
    haut.se_chargePG = {0, -2000};
    haut.se_posicharge = 0.3;
    haut.se_chargePW = {300, 0};
    // The bottom section comes first: the list runs upward by level, and only the top section
    // carries loads.
    DA.Data.Sections = QList<TSection>{SectionMaconnerie(0, 1.0, 0.8), haut};
}

// Compares the horizontal force, vertical force and moment of a torsor, each within the tolerance.
// SCOPED_TRACE names the torsor that failed.
void expectTorseur(const TV3R& actual, const TV3R& expected, double tolerance, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual[0], expected[0], tolerance);
    EXPECT_NEAR(actual[1], expected[1], tolerance);
    EXPECT_NEAR(actual[2], expected[2], tolerance);
}

// Records the verdict the buttress frame would show.
class VerdictAffiche {
public:
    // Installs an afficherVerdict callback that records the label of the global status and counts
    // its calls. The lambda captures this, so the object must outlive every Calculer on that
    // model.
    explicit VerdictAffiche(TDonneesAppli& modele)
    {
        TDonneesAppli::Rappels rappels;
        rappels.afficherVerdict = [this](TDonneesAppli& DA) {
            texte = QStringLiteral("Résultat : ") + LibelleNiveau(DA.Data.StatutGlobal);
            ++appels;
        };
        modele.setRappels(std::move(rappels));
    }
    QString texte;
    int appels = 0;
};

} // namespace

TEST(Calculer, WorkedExampleOfTwoSections)
{
    FakePlatformServices platform;
    TDonneesAppli DA;
    VerdictAffiche verdict(DA);
    exempleContrefort(DA);
    DA.Calculer();

    EXPECT_TRUE(platform.messages.empty());
    const TSection& bas = DA.Data.Sections[0];
    const TSection& haut = DA.Data.Sections[1];

    // At the top, the -2000 daN point load at x = 0.3 m gives a moment of -2000 × 0.3 = -600. The
    // wind acts at the top itself, so it adds no moment yet.
    expectTorseur(haut.se_torsGaddP, {0, -2000, -600}, 0.005, "haut : G ponctuelles");
    expectTorseur(haut.se_torsGtot, {0, -2000, -600}, 0.005, "haut : G total");
    expectTorseur(haut.se_torsWP, {300, 0, 0}, 0.005, "haut : vent ponctuel");
    // The weighted force is 1.35 × -2000 = -2700. The moment is taken about the middle of the 0.6
    // m section, 0.3 m, where the load sits: -810 + 2700 × 0.3 = 0, hence zero eccentricity.
    expectTorseur(haut.se_maxExc.mx_torsPondere, {0, -2700, 0}, 0.005, "haut : excentricité");
    EXPECT_EQ(haut.se_maxExc.mx_combi, QStringLiteral("1.35 G"));
    EXPECT_NEAR(haut.se_maxExc.mx_valeur, 0, 0.000005);
    EXPECT_EQ(haut.se_maxExc.mx_statut, 0);
    EXPECT_EQ(haut.se_maxCtr.mx_combi, QStringLiteral("1.35 G"));
    // Stress is given as a percentage of resistance: 2700 / (1.5 × 0.8 × 0.3) = 7500 daN/m², or
    // 0.075 MPa, which is 1.5 % of 5 MPa. Here 0.3 is half the length less the eccentricity, which
    // is 0.
    EXPECT_NEAR(haut.se_maxCtr.mx_valeur, 1.5, 0.05);
    EXPECT_EQ(haut.se_maxCtr.mx_statut, 0);
    // Sliding is worst with 0.90 × 2000 = 1800 down and 1.50 × 300 = 450 across, giving atan(450 /
    // 1800) = 14.04°.
    expectTorseur(haut.se_maxAng.mx_torsPondere, {450, -1800, 0}, 0.005, "haut : frottement");
    EXPECT_EQ(haut.se_maxAng.mx_combi, QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_NEAR(haut.se_maxAng.mx_valeur * kDegres, 14.04, 0.005);
    EXPECT_EQ(haut.se_maxAng.mx_statut, 0);

    EXPECT_NEAR(-bas.se_torsGpp[1] / bas.se_mvol, 1.92, 0.005); // volume of 30 slices
    EXPECT_NEAR(bas.se_Xcdg, 0.40832, 0.000005);
    EXPECT_NEAR(bas.se_Zcdg, 1.37514, 0.000005);
    // The own weight is 1.92 m³ × 2000 = 3840 daN, acting at Xcdg: -3840 × 0.40832 ≈ -1567.96.
    expectTorseur(bas.se_torsGpp, {0, -3840, -1567.96}, 0.005, "bas : poids propre");
    expectTorseur(bas.se_torsGaddP, {0, -2000, -600}, 0.005, "bas : G ponctuelles");
    expectTorseur(bas.se_torsGtot, {0, -5840, -2167.96}, 0.005, "bas : G total");
    // Carried down the 3 m height, the 300 daN wind adds a moment of -300 × 3 = -900.
    expectTorseur(bas.se_torsWP, {300, 0, -900}, 0.005, "bas : vent ponctuel");
    // 1.35 × 5840 = 7884. About the middle of the 1 m section: 1.35 × -2167.96 + 7884 × 0.5 =
    // 1015.25. The eccentricity is -1015.25 / 7884 = -0.12877.
    expectTorseur(bas.se_maxExc.mx_torsPondere, {0, -7884, 1015.25}, 0.005, "bas : excentricité");
    EXPECT_EQ(bas.se_maxExc.mx_combi, QStringLiteral("1.35 G"));
    EXPECT_NEAR(bas.se_maxExc.mx_valeur, -0.12877, 0.000005);
    EXPECT_EQ(bas.se_maxExc.mx_statut, 0);
    EXPECT_EQ(bas.se_maxCtr.mx_combi, QStringLiteral("1.35 G"));
    EXPECT_EQ(bas.se_maxCtr.mx_torsPondere, bas.se_maxExc.mx_torsPondere);
    // 7884 / (1.5 × 0.8 × (0.5 - 0.12877)) ≈ 17698 daN/m², which is 3.54 % of 5 MPa.
    EXPECT_NEAR(bas.se_maxCtr.mx_valeur, 3.54, 0.005);
    EXPECT_EQ(bas.se_maxCtr.mx_statut, 0);
    // 0.9 × 5840 = 5256. The moment is 0.9 × -2167.96 + 1.5 × -900 + 5256 × 0.5 = -673.17, and the
    // angle is atan(450 / 5256) = 4.89°.
    expectTorseur(bas.se_maxAng.mx_torsPondere, {450, -5256, -673.17}, 0.005, "bas : frottement");
    EXPECT_EQ(bas.se_maxAng.mx_combi, QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_NEAR(bas.se_maxAng.mx_valeur * kDegres, 4.89, 0.005);
    EXPECT_EQ(bas.se_maxAng.mx_statut, 0);

    // MaxCharge takes the 2000 daN point load, and MaxEffortV the bottom's weighted vertical
    // force, 7884.
    EXPECT_DOUBLE_EQ(DA.Data.MaxCharge, 2000);
    EXPECT_NEAR(DA.Data.MaxEffortV, 7884, 0.005);
    EXPECT_EQ(DA.Data.StatutGlobal, 0);
    // The verdict callback ran exactly once for this Calculer.
    EXPECT_EQ(verdict.appels, 1);
    EXPECT_EQ(verdict.texte, QStringLiteral("Résultat : SATISFAISANT"));
}

TEST(Calculer, SingleSectionWithACentredVerticalLoad)
{
    FakePlatformServices platform;
    TDonneesAppli DA;
    // Centred load: the section is 0.6 m long and the load sits at 0.3 m, its middle.
    TSection s = SectionMaconnerie(0, 0.6, 0.5);
    s.se_chargePG = {0, -1000};
    s.se_posicharge = 0.3;
    DA.Data.Sections = QList<TSection>{s};
    ASSERT_TRUE(CalculerDonnees(DA));

    const TSection& r = DA.Data.Sections[0];
    EXPECT_TRUE(r.se_derniere);
    EXPECT_NEAR(r.se_maxExc.mx_valeur, 0, 1E-12);
    EXPECT_EQ(r.se_maxExc.mx_statut, 0);
    // 1350 is 1.35 × 1000. Dividing by 1.5 × width 0.5 × half-length 0.3 gives daN/m². Dividing by
    // 100000 gives MPa. Dividing by the 5 MPa resistance and multiplying by 100 gives a
    // percentage: 1.2.
    EXPECT_NEAR(r.se_maxCtr.mx_valeur, 1350 / (1.5 * 0.5 * 0.3) / 100000 / 5 * 100, 1E-9);
    EXPECT_EQ(r.se_maxCtr.mx_statut, 0);
    // With no horizontal force, the friction angle is exactly 0.
    EXPECT_EQ(r.se_maxAng.mx_valeur, 0);
    EXPECT_EQ(r.se_maxAng.mx_statut, 0);
    EXPECT_EQ(LibelleNiveau(DA.Data.StatutGlobal), QStringLiteral("SATISFAISANT"));
}

TEST(Calculer, HorizontalLoadAloneOnTheTopSectionIsNonConforme)
{
    FakePlatformServices platform;
    TDonneesAppli DA;
    VerdictAffiche verdict(DA);
    exempleContrefort(DA);
    // A horizontal permanent load and no vertical one: every combination leaves the top with no
    // vertical force.
    DA.Data.Sections[1].se_chargePG = {100, 0};
    DA.Calculer();

    const TSection& haut = DA.Data.Sections[1];
    // All the force is horizontal, so the angle is 90° and the section is status 2.
    EXPECT_NEAR(haut.se_maxAng.mx_valeur * kDegres, 90, 1E-6);
    EXPECT_EQ(haut.se_maxAng.mx_statut, 2);
    // The vertical component is expected to be exactly -1E-10, not 0.
    EXPECT_EQ(haut.se_maxExc.mx_torsPondere[1], -1E-10);
    EXPECT_EQ(DA.Data.StatutGlobal, 2);
    EXPECT_EQ(verdict.texte, QStringLiteral("Résultat : NON CONFORME"));
}

TEST(Calculer, RecalculationStartsFromClearedResults)
{
    FakePlatformServices platform;
    TDonneesAppli DA;
    exempleContrefort(DA);
    DA.Data.Sections[1].se_chargePG = {100, 0};
    ASSERT_TRUE(CalculerDonnees(DA));
    ASSERT_EQ(DA.Data.StatutGlobal, 2);

    // The second run, with a vertical load and no wind, keeps nothing from the failed first one.
    // The status falls to 0, and the maxima are those of the new loads.
    DA.Data.Sections[1].se_chargePG = {0, -500};
    DA.Data.Sections[1].se_chargePW = {0, 0};
    ASSERT_TRUE(CalculerDonnees(DA));
    EXPECT_EQ(DA.Data.StatutGlobal, 0);
    EXPECT_DOUBLE_EQ(DA.Data.MaxCharge, 500);
    // 1.35 × (own weight 3840 + 500).
    EXPECT_NEAR(DA.Data.MaxEffortV, 1.35 * (3840 + 500), 1E-6);
    // With no wind, 1.35 G is also the worst combination for sliding.
    EXPECT_EQ(DA.Data.Sections[1].se_maxAng.mx_combi, QStringLiteral("1.35 G"));
}

TEST(Calculer, ButtressWithoutSectionsIsSatisfaisant)
{
    FakePlatformServices platform;
    TDonneesAppli DA;
    VerdictAffiche verdict(DA);
    // Stale values from an earlier run, which an empty buttress must reset to 0.
    DA.Data.MaxCharge = 10;
    DA.Data.MaxEffortV = 20;
    DA.Data.StatutGlobal = 2;
    DA.Calculer();

    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(DA.Data.MaxCharge, 0);
    EXPECT_EQ(DA.Data.MaxEffortV, 0);
    EXPECT_EQ(DA.Data.StatutGlobal, 0);
    EXPECT_EQ(verdict.texte, QStringLiteral("Résultat : SATISFAISANT"));
}

TEST(Calculer, InvalidDataComputeNothing)
{
    FakePlatformServices platform;
    TDonneesAppli DA;
    VerdictAffiche verdict(DA);
    exempleContrefort(DA);
    ASSERT_TRUE(CalculerDonnees(DA));
    // A copy of the model and its results after a valid run, used to show that a refused run
    // leaves them untouched.
    const TDonneesAppli avant = DA;

    DA.Data.Sections[1].se_mvol = 0;
    DA.Data.Sections[1].se_chargePG = {0, -9000};
    const QString message = QStringLiteral("Section 2 : la masse volumique est <= 0");
    // CalculerDonnees and Calculer refuse the same data with the same state and message.
    for (const TIssueCalcul& issue : {CalculerDonnees(DA), DA.Calculer()}) {
        EXPECT_FALSE(issue);
        EXPECT_EQ(issue.etat, TIssueCalcul::Etat::DonneesInvalides);
        EXPECT_EQ(issue.message, message);
    }
    EXPECT_FALSE(DA.DonneesValides);
    EXPECT_TRUE(platform.messages.empty()) << "the calculation shows nothing itself";
    EXPECT_EQ(verdict.appels, 0);

    // The interactive paths show the outcome.
    SignalerIssue(DA.Calculer());
    SignalerIssue(TIssueCalcul{});
    EXPECT_EQ(platform.messages, std::vector<QString>{message});
    // The results of the earlier valid run survive the refused one.
    EXPECT_EQ(DA.Data.MaxCharge, avant.Data.MaxCharge);
    EXPECT_EQ(DA.Data.MaxEffortV, avant.Data.MaxEffortV);
    EXPECT_EQ(DA.Data.Sections[1].se_torsGtot, avant.Data.Sections[1].se_torsGtot);
    EXPECT_EQ(DA.Data.Sections[0].se_maxExc.mx_torsPondere, avant.Data.Sections[0].se_maxExc.mx_torsPondere);
}

TEST(Calculer, FailureWhileShowingTheVerdictIsReported)
{
    const struct {
        const char* name;
        // The failure is a captureless function, so it fits the pointer and can be called from
        // afficherVerdict and from ExecuterEtapeCalcul alike.
        void (*echouer)();
        const char16_t* message;
    } cases[] = {
        {"ETolvane", [] { throw ETolvane(QStringLiteral("panneau indisponible")); }, u"panneau indisponible"},
        {"std::exception", [] { throw std::runtime_error("échec"); }, u"échec"},
        {"mémoire", [] { throw std::bad_alloc(); }, u"Mémoire insuffisante pour le calcul"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlatformServices platform;
        auto echouer = c.echouer;
        TDonneesAppli DA;
        TDonneesAppli::Rappels rappels;
        rappels.afficherVerdict = [echouer](TDonneesAppli&) { echouer(); };
        DA.setRappels(rappels);
        exempleContrefort(DA);
        // Calculer catches what the verdict callback throws. ETolvane and std::exception give
        // their own text, std::bad_alloc gives a fixed French message, and the state is Echec.
        const TIssueCalcul issue = DA.Calculer();

        EXPECT_EQ(issue.etat, TIssueCalcul::Etat::Echec);
        EXPECT_EQ(issue.message, QString::fromUtf16(c.message));
        // Run on its own, ExecuterEtapeCalcul turns the same exceptions into the same messages.
        const TIssueCalcul etape = ExecuterEtapeCalcul(echouer);
        EXPECT_FALSE(etape);
        EXPECT_EQ(etape.message, QString::fromUtf16(c.message));
        // Nothing is shown until SignalerIssue is called.
        EXPECT_TRUE(platform.messages.empty());
        SignalerIssue(issue);
        EXPECT_EQ(platform.messages, std::vector<QString>{QString::fromUtf16(c.message)});
    }
}

TEST(Calculer, OverflowingResultsNeverPass)
{
    // Valid but absurd data: the weight overflows to an infinite force, the
    // eccentricity and the stress cannot be computed.
    for (const double masseVolumique : {1e308, 1.7e308}) {
        FakePlatformServices fake;
        TDonneesAppli DA;
        // The second section at level 1e10 makes the buttress enormously high. With a density near
        // the largest double, the weight overflows.
        DA.Data.Sections = {SectionMaconnerie(0, 1, 0.8), SectionMaconnerie(1e10, 1, 0.8)};
        DA.Data.Sections[0].se_mvol = masseVolumique;
        DA.Data.Sections[1].se_mvol = masseVolumique;
        ASSERT_TRUE(CalculerDonnees(DA));
        const TSection& bas = DA.Data.Sections[0];
        EXPECT_EQ(bas.se_maxExc.mx_statut, 2);
        EXPECT_EQ(bas.se_maxCtr.mx_statut, 2);
        // A stress of -1 marks a value that could not be computed.
        EXPECT_EQ(bas.se_maxCtr.mx_valeur, -1); // shown "non calc."
        EXPECT_EQ(DA.Data.StatutGlobal, 2);
    }
}
