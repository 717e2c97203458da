// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ThrustLine.h"

#include "drawing/ButtressDrawing.h"
#include "drawing/DrawingCommands.h"
#include "model/Calculation.h"
#include "model/LineOfThrust.h"
#include "model/LoadCombinations.h"
#include "util/TextFields.h"

#include "support/Sections.h"
#include "WorkedExampleDrawing.h"

#include <gtest/gtest.h>

namespace {

// Three prismatic sections at levels 0, 2 and 4 m, 1 m long and wide, inner
// face on the axis, 2000 daN/m³ (2000 daN per metre of height, centroid at the
// centre x = 0.5). At the top a permanent load of 6000 daN at the centre and a
// wind load of 600 daN.
//
// The governing combination of the eccentricity check is 0.90 G + 1.50 W at
// the bottom: e = 1.50 × 600 × 4 / (0.90 × 14000) = 0.2857 (level 1), where
// the retention keeps 1.35 G + 1.50 W (e = 0.1905). At any level z of that
// combination everything above weighs 6000 + 2000 (4 − z) through the centre
// and the wind bends with the lever arm 4 − z, so the line of thrust is the
// curve x(z) = 0.5 + 1000 (4 − z) / (6000 + 2000 (4 − z)): 0.786 at the
// bottom, 0.700 at 2 m, 0.500 at the top.
double xAttendu(double z) { return 0.5 + 1000 * (4 - z) / (6000 + 2000 * (4 - z)); }

TData contrefortVente()
{
    TSection haut = SectionMaconnerie(4, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {600, 0};
    TData data;
    data.Sections = {SectionMaconnerie(0, 1, 1), SectionMaconnerie(2, 1, 1), haut};
    return data;
}

// Whether the lines follow one another in the text.
bool suite(const QStringList& texte, const QStringList& lignes)
{
    for (qsizetype i = 0; i + lignes.size() <= texte.size(); ++i)
        if (texte.mid(i, lignes.size()) == lignes)
            return true;
    return false;
}

OptionsDessin avecLigne(bool oui)
{
    OptionsDessin o;
    o.lignePoussee = oui;
    return o;
}

TEST(LignePoussee, IsTheCurveOfTheGoverningCombinationFoundByHand)
{
    TData data = contrefortVente();
    CalculerResultats(data);
    ASSERT_EQ(data.Sections[0].se_maxExc.mx_combi, QStringLiteral("1.35 G + 1.50 W"));
    const int combinaison = CombinaisonLignePousseeParDefaut(data);
    EXPECT_EQ(LibelleCombinaison(Combinaisons()[combinaison]), QStringLiteral("0.90 G + 1.50 W"));

    // Every section and a cut every 0.1 m (the 20 slices of each 2 m span).
    const QList<TPointPoussee> points = LignePoussee(data, combinaison);
    ASSERT_EQ(points.size(), 41);
    for (qsizetype k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k);
        const TPointPoussee& p = points[k];
        EXPECT_NEAR(p.z, 0.1 * double(k), 1e-9);
        EXPECT_TRUE(p.comprime);
        EXPECT_FALSE(p.dehors);
        EXPECT_NEAR(p.x, xAttendu(p.z), 1e-9);
        EXPECT_EQ(p.section, k % 20 == 0 ? k / 20 : -1);
    }

    const QStringList commandes = CommandesLignePoussee(data, combinaison);
    // The central third of each section on its level line, in teal, thick.
    EXPECT_TRUE(suite(commandes, {QStringLiteral("COULEUR\t8421376"), QStringLiteral("EPTRAIT\t3"),
                                  QStringLiteral("LIGNE"), QStringLiteral("0.333\t0.000"),
                                  QStringLiteral("0.667\t0.000")}));
    EXPECT_TRUE(suite(commandes, {QStringLiteral("LIGNE"), QStringLiteral("0.333\t4.000"),
                                  QStringLiteral("0.667\t4.000")}));
    // The line of thrust, violet, one polyline through the 41 points.
    QStringList ligne{QStringLiteral("COULEUR\t12583040"), QStringLiteral("EPTRAIT\t2"), QStringLiteral("LIGNE")};
    for (const TPointPoussee& p : points)
        ligne << QString::number(p.x, 'f', 3) + u'\t' + QString::number(p.z, 'f', 3);
    EXPECT_TRUE(suite(commandes, ligne));
    EXPECT_EQ(ligne[3], QStringLiteral("0.786\t0.000"));
    EXPECT_EQ(ligne[23], QStringLiteral("0.700\t2.000"));
    // The crossings at 0 and 2 m are outside the central third (e = 0.286 and
    // 0.200 > 1/6): orange; the top one green.
    EXPECT_TRUE(suite(commandes, {QStringLiteral("COULEUR\t10079487"), QStringLiteral("LIGNE"),
                                  QStringLiteral("0.702\t-0.083")}));
    EXPECT_EQ(commandes.count(QStringLiteral("COULEUR\t10079487")), 2);
    EXPECT_EQ(commandes.count(QStringLiteral("COULEUR\t5296274")), 1);

    // Another combination, another curve: 1.35 G alone passes through the centres.
    const QList<TPointPoussee> centre = LignePoussee(data, 0);
    for (const TPointPoussee& p : centre)
        EXPECT_NEAR(p.x, 0.5, 1e-9);
}

TEST(LignePoussee, NoPointWhereTheCutIsLiftedAndPinkOutsideTheSection)
{
    // 1000 daN down and 1000 daN of wind up at the centre of the top, 1 m
    // above the bottom section: under 0.90 G + 1.50 W the cut at z carries
    // -0.90 (1000 + 2000 (1 - z)) + 1500, compressed only below z = 2/3.
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(1, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -1000};
    haut.se_chargePW = {0, 1000};
    TData leve;
    leve.Sections = {bas, haut};
    CalculerResultats(leve);
    const int c = 9;
    ASSERT_EQ(LibelleCombinaison(Combinaisons()[c]), QStringLiteral("0.90 G + 1.50 W"));
    const QList<TPointPoussee> points = LignePoussee(leve, c);
    ASSERT_EQ(points.size(), 11);
    for (const TPointPoussee& p : points)
        EXPECT_EQ(p.comprime, p.z < 2.0 / 3) << p.z;
    const QStringList commandes = CommandesLignePoussee(leve, c);
    EXPECT_FALSE(commandes.contains(QStringLiteral("0.500\t0.700")));
    EXPECT_TRUE(commandes.contains(QStringLiteral("0.500\t0.600")));

    // Wind of 1750 daN at the top of two 1 m × 1 m sections 2 m apart under
    // 6000 daN: with 0.90 G + 1.50 W the cut at z crosses at
    // 0.5 + 2625 (2 - z) / (0.90 (6000 + 2000 (2 - z))), beyond x = 1 below
    // z = 0.435: the line is pink up to the first point inside, at 0.5 m.
    TSection a = SectionMaconnerie(0, 1, 1);
    TSection b = SectionMaconnerie(2, 1, 1);
    b.se_posicharge = 0.5;
    b.se_chargePG = {0, -6000};
    b.se_chargePW = {1750, 0};
    TData vent;
    vent.Sections = {a, b};
    CalculerResultats(vent);
    for (const TPointPoussee& p : LignePoussee(vent, c)) {
        const double x = 0.5 + 2625 * (2 - p.z) / (0.9 * (6000 + 2000 * (2 - p.z)));
        EXPECT_NEAR(p.x, x, 1e-9);
        EXPECT_EQ(p.dehors, x > 1) << p.z;
    }
    const QList<TPointPoussee> points2 = LignePoussee(vent, c);
    const auto texte = [&](int k) {
        return QString::number(points2[k].x, 'f', 3) + u'\t' + QString::number(points2[k].z, 'f', 3);
    };
    QStringList attendu{QStringLiteral("COULEUR\t13408767"), QStringLiteral("LIGNE")};
    for (int k = 0; k <= 5; ++k)
        attendu << texte(k);
    attendu << QStringLiteral("COULEUR\t12583040") << QStringLiteral("LIGNE") << texte(5) << texte(6);
    EXPECT_EQ(attendu[2], QStringLiteral("1.083\t0.000"));
    EXPECT_TRUE(suite(CommandesLignePoussee(vent, c), attendu));
}

TEST(LignePoussee, CentralThirdLimitsAreDashedBetweenLevels)
{
    TData data = contrefortVente();
    const QStringList commandes = CommandesLignePoussee(data, 0);
    // Before any calculation: the central thirds only, no line of thrust.
    const qsizetype ligne = commandes.indexOf(QStringLiteral("COULEUR\t12583040"));
    ASSERT_GE(ligne, 0);
    EXPECT_EQ(commandes.mid(ligne), (QStringList{QStringLiteral("COULEUR\t12583040"), QStringLiteral("EPTRAIT\t2")}));
    // The left limit x = 1/3 from level 0 to 2 in dashes of 4/60 m with gaps
    // as long: 2 / (2 × 4/60) = 15 dashes, each its own short line.
    int tirets = 0;
    const std::vector<InstructionDessin> lues = LireCommandesDessin(commandes.join(kCrLf));
    for (size_t i = 0; i + 2 < lues.size(); ++i)
        if (lues[i].genre == InstructionDessin::Genre::Ligne && std::abs(lues[i + 1].x1 - 1.0 / 3) < 1e-3
            && std::abs(lues[i + 2].x1 - 1.0 / 3) < 1e-3 && lues[i + 2].y1 <= 2.0005 && lues[i + 1].y1 < 2) {
            ++tirets;
            EXPECT_NEAR(lues[i + 2].y1 - lues[i + 1].y1, 4.0 / 60, 2e-3);
        }
    EXPECT_EQ(tirets, 15);
}

TEST(LignePoussee, OffTheDrawingTextIsTheUsualOneToTheByte)
{
    // The worked example of the drawing, before and after its calculation.
    TData data;
    data.Sections = {SectionMaconnerie(0, 1.0), SectionMaconnerie(3, 0.6)};
    OptionsDessin sans;
    sans.ponctuelles = false;
    sans.reparties = false;
    const QString attendu = TexteDessinExempleChiffre();
    EXPECT_FALSE(OptionsDessin{}.lignePoussee);
    EXPECT_EQ(ConstruireDessin(data, sans).texte, attendu);
    CalculerResultats(data);
    EXPECT_EQ(ConstruireDessin(data, sans).texte, attendu);

    // On, the same text followed by the legend's lines of the central third
    // and of the line, naming its combination, then the line's commands,
    // nothing else changed.
    sans.lignePoussee = true;
    const DessinContrefort avec = ConstruireDessin(data, sans);
    const int determinante = CombinaisonLignePousseeParDefaut(data);
    const QString tiers = QStringLiteral("COULEUR\t8421376\r\nLEGENDE\t\u2014 tiers central\r\nCOULEUR\t12583040\r\n");
    EXPECT_EQ(avec.texte, attendu + tiers + QStringLiteral("LEGENDE\t\u2014 ligne de poussée (déterminante) :\r\n"
                                                          "COULEUR\t12583040\r\nLEGENDE\t    %1\r\n")
                                                 .arg(LibellesCombinaisons()[determinante])
                              + CommandesLignePoussee(data, determinante).join(kCrLf) + kCrLf);
    // The combination asked for replaces the governing one.
    sans.combinaisonPoussee = 24;
    EXPECT_EQ(ConstruireDessin(data, sans).texte,
              attendu + tiers
                  + QStringLiteral("LEGENDE\t\u2014 ligne de poussée :\r\nCOULEUR\t12583040\r\nLEGENDE\t    %1\r\n")
                        .arg(LibellesCombinaisons()[24])
                  + CommandesLignePoussee(data, 24).join(kCrLf) + kCrLf);
    EXPECT_EQ(ConstruireDessin(data, avecLigne(false)).etendue.xmax, avec.etendue.xmax);
}

TEST(LignePoussee, ACrossingFarOutsideTheButtressBreaksTheLine)
{
    // A section carrying next to no vertical force crosses at x = 1000 m.
    TData data = contrefortVente();
    CalculerResultats(data);
    TSection& milieu = data.Sections[1];
    milieu.se_torsGtot = {0, -1e-6, -1e-3};
    milieu.se_torsS = milieu.se_torsWP = milieu.se_torsWR = milieu.se_torsQP = milieu.se_torsQR = TV3R{};
    const QStringList commandes = CommandesLignePoussee(data, 0);
    EXPECT_FALSE(commandes.join(u' ').contains(QStringLiteral("1000.")));
    const qsizetype debut = commandes.indexOf(QStringLiteral("COULEUR\t12583040"));
    ASSERT_GE(debut, 0);
    // Two runs: the points below that section, then those above it.
    const qsizetype fin = commandes.indexOf(QStringLiteral("COULEUR\t10079487"), debut);
    const qsizetype finVert = commandes.indexOf(QStringLiteral("COULEUR\t5296274"), debut);
    const QStringList ligne = commandes.mid(debut, std::min(fin < 0 ? commandes.size() : fin, finVert) - debut);
    EXPECT_EQ(ligne.count(QStringLiteral("LIGNE")), 2);
    EXPECT_EQ(ligne.size(), 2 + 2 + 40);
}

} // namespace
