// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DonneesAppli.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include "CliDocument.h"
#include "CliRun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Two prismatic sections 1 m × 1 m, 2 m apart, 2000 daN/m³ (4000 daN of
// masonry), a permanent load P = 6000 daN at the centre of the top and a
// horizontal wind load H there. At the bottom, 0.90 G + 1.50 W gives
// e = 1.5 λ H × 2 / 9000, and the stress block fails when e > 0.5 - δ with
// δ = 9000 / (1.5 × 100000 × 5) = 0.012 m: λ* = 0.488 × 6000 / (2 H).
//   H = 700: λ* = 2.0914 -> "réserve 2.09"; at λ = 1, e = 0.233 > 1/6:
//            ACCEPTABLE;
//   H = 3000: λ* = 0.488 -> "réserve 0.48", NON CONFORME at λ = 1;
//   H = 10: λ* = 146 -> "réserve > 100".
// With the permanent load 1 m beyond the centre of the top section, the
// permanent loads alone fail: "aucune réserve".
QList<TSection> contrefort(double H, double excentrementPermanent = 0)
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5 + excentrementPermanent;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {H, 0};
    return {bas, haut};
}

QString documentReserves(const QTemporaryDir& dir)
{
    return Document()
        .calcul(QStringLiteral("moyen"), contrefort(700))
        .calcul(QStringLiteral("fort"), contrefort(3000))
        .calcul(QStringLiteral("faible"), contrefort(10))
        .calcul(QStringLiteral("porte-à-faux"), contrefort(700, 1))
        .calcul(QStringLiteral("inv"), {SectionMaconnerie(0), SectionMaconnerie(0.04)})
        .ecrire(dir, QStringLiteral("reserves.Tolvane"));
}

} // namespace

TEST(CliReserve, TextModeAddsAThirdColumnAndNothingElse)
{
    QTemporaryDir dir;
    const QString chemin = documentReserves(dir);
    const Execution sans = LancerCli({QStringLiteral("calculer"), chemin});
    const Execution avec = LancerCli({QStringLiteral("calculer"), chemin, QStringLiteral("--reserve")});
    const QString invalide = QStringLiteral("inv\tDONNÉES INVALIDES : Section 2 : le niveau de la section doit être "
                                            "supérieur d'au moins 5 cm à celui de la précédente\n");
    EXPECT_EQ(sans.sortie(), QStringLiteral("moyen\tACCEPTABLE\nfort\tNON CONFORME\nfaible\tSATISFAISANT\n"
                                            "porte-à-faux\tNON CONFORME\n")
                                 + invalide);
    const QString sansPoussee = QStringLiteral("\tsans poussée horizontale permanente\n");
    EXPECT_EQ(avec.sortie(), QStringLiteral("moyen\tACCEPTABLE\tréserve 2.09") + sansPoussee
                                 + QStringLiteral("fort\tNON CONFORME\tréserve 0.48") + sansPoussee
                                 + QStringLiteral("faible\tSATISFAISANT\tréserve > 100") + sansPoussee
                                 + QStringLiteral("porte-à-faux\tNON CONFORME\taucune réserve") + sansPoussee
                                 + invalide);
    EXPECT_EQ(avec.status, 2);
    EXPECT_EQ(avec.status, sans.status);
}

TEST(CliReserve, JsonCarriesTheRoundedFactorOnEachCalculation)
{
    QTemporaryDir dir;
    const QString chemin = documentReserves(dir);
    const auto calculs = [&](const QStringList& options) {
        const Execution r = LancerCli(QStringList{QStringLiteral("calculer"), chemin, QStringLiteral("--json")} + options);
        QJsonParseError erreur;
        const QJsonDocument json = QJsonDocument::fromJson(r.out, &erreur);
        EXPECT_EQ(erreur.error, QJsonParseError::NoError) << r.sortie().toStdString();
        return json.object()[u"calculs"].toArray();
    };
    const QJsonArray sans = calculs({});
    const QJsonArray avec = calculs({QStringLiteral("--reserve")});
    ASSERT_EQ(avec.size(), 5);
    ASSERT_EQ(sans.size(), 5);
    const QJsonValue attendus[] = {2.09, 0.48, 100, QJsonValue::Null, QJsonValue::Null};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QJsonObject o = avec[i].toObject();
        ASSERT_TRUE(o.contains(u"reserve"));
        EXPECT_EQ(o[u"reserve"], attendus[i]);
        EXPECT_FALSE(sans[i].toObject().contains(u"reserve"));
        // No permanent point load has a horizontal component: no thrust range.
        ASSERT_TRUE(o.contains(u"reservePoussee"));
        EXPECT_EQ(o[u"reservePoussee"], QJsonValue::Null);
        EXPECT_FALSE(sans[i].toObject().contains(u"reservePoussee"));
        // Every other field is what it is without the option.
        o.remove(u"reserve");
        o.remove(u"reservePoussee");
        EXPECT_EQ(o, sans[i].toObject());
    }
    // The number is written as its hundredths, nothing more.
    const Execution r = LancerCli({QStringLiteral("calculer"), chemin, QStringLiteral("--json"), QStringLiteral("--reserve")});
    EXPECT_TRUE(r.sortie().contains(QStringLiteral("\"reserve\": 2.09,")));
    EXPECT_TRUE(r.sortie().contains(QStringLiteral("\"reserve\": 100,")));
}

TEST(CliReserve, HelpDocumentsTheOptions)
{
    const Execution calculer = LancerCli({QStringLiteral("calculer"), QStringLiteral("--help")});
    EXPECT_EQ(calculer.status, 0);
    EXPECT_TRUE(calculer.sortie().contains(QStringLiteral("[--reserve]")));
    EXPECT_TRUE(calculer.sortie().contains(QStringLiteral("\"réserve 1.85\"")));
    const Execution general = LancerCli({QStringLiteral("--help")});
    EXPECT_TRUE(general.sortie().contains(QStringLiteral("calculer DOCUMENT [--json] [--reserve]")));
    EXPECT_TRUE(general.sortie().contains(QStringLiteral("[--ligne-de-poussee]")));
    const Execution dessin = LancerCli({QStringLiteral("dessin"), QStringLiteral("--help")});
    EXPECT_EQ(dessin.status, 0);
    EXPECT_TRUE(dessin.sortie().contains(QStringLiteral("--ligne-de-poussee")));
}

TEST(CliLignePoussee, AddsTheLineToTheCommandsAndThePicture)
{
    QTemporaryDir dir;
    const QString chemin = Document().calcul(QStringLiteral("moyen"), contrefort(700)).ecrire(dir, QStringLiteral("d.Tolvane"));
    const QStringList base{QStringLiteral("dessin"), chemin, QStringLiteral("--calcul"), QStringLiteral("moyen"),
                           QStringLiteral("--commandes")};
    const Execution sans = LancerCli(base);
    const Execution avec = LancerCli(base + QStringList{QStringLiteral("--ligne-de-poussee")});
    ASSERT_EQ(sans.status, 0) << sans.err.toStdString();
    ASSERT_EQ(avec.status, 0) << avec.err.toStdString();
    EXPECT_FALSE(sans.out.contains("COULEUR\t12583040"));
    // The usual text, then the line of the governing combination of the
    // eccentricity, 0.90 G + 1.50 W: at the level z everything above weighs
    // 6000 + 2000 (2 - z) through the centre, the wind bends with 2 - z, so
    // x = 0.5 + 1050 (2 - z) / (0.90 (6000 + 2000 (2 - z))): 0.733 at the
    // bottom, 0.646 at 1 m, the centre of the top section 0.500 at 2 m.
    ASSERT_TRUE(avec.out.startsWith(sans.out));
    const QByteArray ligne = avec.out.mid(sans.out.size());
    EXPECT_TRUE(ligne.contains("COULEUR\t12583040\r\nEPTRAIT\t2\r\nLIGNE\r\n0.733\t0.000\r\n"));
    EXPECT_TRUE(ligne.contains("\r\n0.646\t1.000\r\n"));
    EXPECT_TRUE(ligne.contains("\r\n0.500\t2.000\r\n"));

    // Another combination by its label: 1.35 G + 1.50 W gives
    // 0.5 + 2100 / 13500 = 0.656 at the bottom.
    const Execution autre = LancerCli(base + QStringList{QStringLiteral("--ligne-de-poussee"), QStringLiteral("--combinaison"),
                                                         QStringLiteral("1.35 G + 1.50 W")});
    ASSERT_EQ(autre.status, 0) << autre.err.toStdString();
    EXPECT_TRUE(autre.out.contains("EPTRAIT\t2\r\nLIGNE\r\n0.656\t0.000\r\n"));
    // Refused: an unknown label, or a combination without the line.
    EXPECT_EQ(LancerCli(base + QStringList{QStringLiteral("--ligne-de-poussee"), QStringLiteral("--combinaison"),
                                           QStringLiteral("1.35 G + 9 W")})
                  .status,
              3);
    EXPECT_EQ(LancerCli(base + QStringList{QStringLiteral("--combinaison"), QStringLiteral("1.35 G")}).status, 3);

    const QString png = dir.filePath(QStringLiteral("ligne.png"));
    ASSERT_EQ(LancerCli(base.mid(0, 4) + QStringList{QStringLiteral("--ligne-de-poussee"), QStringLiteral("-o"), png})
                  .status,
              0);
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    int violets = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            violets += image.pixelColor(x, y) == QColor(0x80, 0x00, 0xC0);
    EXPECT_GT(violets, 50);
}

namespace {

// The retention case: with H = 1750 the bottom section fails under
// 0.90 G + 1.50 W (e = 5250 / 9000 = 0.5833 m) while its retained combination
// is 1.35 G + 1.50 W. Uplift: 1000 daN down and 1000 daN of wind up at the
// centre of the top section (1 m above the bottom one): 0.90 G + 1.50 W lifts
// it (FZ = -900 + 1500 = +600 daN).
QList<TSection> souleve()
{
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(1, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -1000};
    haut.se_chargePW = {0, 1000};
    return {bas, haut};
}

QList<TSection> retention()
{
    QList<TSection> s = contrefort(1750);
    s[0].se_lrgsec = s[1].se_lrgsec = 1;
    return s;
}

} // namespace

TEST(CliGouvernantes, JsonNamesTheGoverningCombinationsAndTheUplift)
{
    QTemporaryDir dir;
    const QString chemin = Document()
                               .calcul(QStringLiteral("retenue"), retention())
                               .calcul(QStringLiteral("souleve"), souleve())
                               .calcul(QStringLiteral("inv"), {SectionMaconnerie(0), SectionMaconnerie(0.04)})
                               .ecrire(dir, QStringLiteral("g.Tolvane"));
    const Execution r = LancerCli({QStringLiteral("calculer"), chemin, QStringLiteral("--json")});
    EXPECT_EQ(r.status, 2);
    QJsonParseError erreur;
    const QJsonArray calculs = QJsonDocument::fromJson(r.out, &erreur).object()[u"calculs"].toArray();
    ASSERT_EQ(erreur.error, QJsonParseError::NoError);
    ASSERT_EQ(calculs.size(), 3);

    const QJsonObject retenue = calculs[0].toObject();
    EXPECT_EQ(retenue[u"statut"].toInt(-9), 2);
    const QJsonObject g = retenue[u"gouvernantes"].toObject();
    const QJsonObject exc = g[u"excentricite"].toObject();
    EXPECT_EQ(exc[u"section"].toInt(), 1);
    EXPECT_EQ(exc[u"combinaison"].toString(), QStringLiteral("0.90 G + 1.50 W"));
    EXPECT_NEAR(exc[u"valeur"].toDouble(), 5250.0 / 9000, 1e-12);
    EXPECT_NEAR(exc[u"taux"].toDouble(), 5250.0 / 4500, 1e-12);
    EXPECT_TRUE(exc[u"niveau"].isDouble());
    EXPECT_EQ(exc[u"niveau"].toInt(), 2);
    const QJsonObject ctr = g[u"contrainte"].toObject();
    EXPECT_EQ(ctr[u"combinaison"].toString(), QStringLiteral("1.35 G + 1.50 W"));
    EXPECT_NEAR(ctr[u"valeur"].toDouble(), 16.2, 1e-9);
    EXPECT_NEAR(ctr[u"taux"].toDouble(), 0.162, 1e-11);
    EXPECT_EQ(ctr[u"niveau"].toInt(-9), 0);
    // The angle in degrees here, while maxAng.valeur stays in radians.
    const QJsonObject ang = g[u"frottement"].toObject();
    EXPECT_EQ(ang[u"section"].toInt(), 2);
    EXPECT_NEAR(ang[u"valeur"].toDouble(), std::atan(2625.0 / 5400) * 180 / std::numbers::pi, 1e-9);
    EXPECT_TRUE(retenue[u"soulevement"].isNull());
    // The retained combination of the bottom section is still there, unchanged.
    EXPECT_EQ(retenue[u"sections"].toArray()[0].toObject()[u"maxExc"].toObject()[u"combinaison"].toString(),
              QStringLiteral("1.35 G + 1.50 W"));

    const QJsonObject leve = calculs[1].toObject();
    EXPECT_EQ(leve[u"statut"].toInt(-9), 2);
    EXPECT_EQ(leve[u"verdict"].toString(), QStringLiteral("NON CONFORME"));
    const QJsonObject s = leve[u"soulevement"].toObject();
    EXPECT_EQ(s[u"section"].toInt(), 2);
    EXPECT_EQ(s[u"combinaison"].toString(), QStringLiteral("0.90 G + 1.50 W"));

    const QJsonObject inv = calculs[2].toObject();
    EXPECT_TRUE(inv[u"gouvernantes"].isNull());
    EXPECT_TRUE(inv[u"soulevement"].isNull());

    // In text the uplift fails the calculation like any other failure.
    const Execution texte = LancerCli({QStringLiteral("calculer"), chemin});
    EXPECT_TRUE(texte.sortie().startsWith(QStringLiteral("retenue\tNON CONFORME\nsouleve\tNON CONFORME\n")));
}

TEST(CliGouvernantes, ThrustRangeOfTheChurchExample)
{
    const Execution r = LancerCli({QStringLiteral("calculer"), CheminExemple("eglise-contreforts.Tolvane"),
                                   QStringLiteral("--json"), QStringLiteral("--reserve")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray calculs = QJsonDocument::fromJson(r.out).object()[u"calculs"].toArray();
    ASSERT_FALSE(calculs.isEmpty());
    const QJsonObject nef = calculs[0].toObject();
    const QJsonObject poussee = nef[u"reservePoussee"].toObject();
    EXPECT_DOUBLE_EQ(poussee[u"min"].toDouble(), 0.23);
    EXPECT_DOUBLE_EQ(poussee[u"max"].toDouble(), 6.47);
    const Execution texte = LancerCli({QStringLiteral("calculer"), CheminExemple("eglise-contreforts.Tolvane"),
                                       QStringLiteral("--reserve")});
    EXPECT_TRUE(texte.sortie().startsWith(QStringLiteral(
        "Contrefort nef C3\tACCEPTABLE\tréserve 1.57\tpoussées horizontales admissibles de ×0.23 à ×6.47\n")));
}

TEST(CliLignePoussee, JsonGivesThePointsFromTheBottomUp)
{
    QTemporaryDir dir;
    const QString chemin = Document()
                               .calcul(QStringLiteral("moyen"), contrefort(700))
                               .calcul(QStringLiteral("inv"), {SectionMaconnerie(0), SectionMaconnerie(0.04)})
                               .ecrire(dir, QStringLiteral("d.Tolvane"));
    const Execution r = LancerCli({QStringLiteral("calculer"), chemin, QStringLiteral("--json"),
                                   QStringLiteral("--ligne-de-poussee")});
    const QJsonArray calculs = QJsonDocument::fromJson(r.out).object()[u"calculs"].toArray();
    ASSERT_EQ(calculs.size(), 2);
    const QJsonObject ligne = calculs[0].toObject()[u"lignePoussee"].toObject();
    EXPECT_EQ(ligne[u"combinaison"].toString(), QStringLiteral("0.90 G + 1.50 W"));
    const QJsonArray points = ligne[u"points"].toArray();
    // The two sections and the 19 cuts of the 2 m span, every 0.1 m.
    ASSERT_EQ(points.size(), 21);
    for (qsizetype k = 0; k < points.size(); ++k) {
        SCOPED_TRACE(k);
        const QJsonArray p = points[k].toArray();
        ASSERT_EQ(p.size(), 2);
        const double z = p[0].toDouble();
        EXPECT_NEAR(z, 0.1 * k, 1e-12);
        EXPECT_NEAR(p[1].toDouble(), 0.5 + 1050 * (2 - z) / (0.9 * (6000 + 2000 * (2 - z))), 1e-9);
    }
    EXPECT_TRUE(calculs[1].toObject()[u"lignePoussee"].isNull());
    // Without --json it has no place to go.
    EXPECT_EQ(LancerCli({QStringLiteral("calculer"), chemin, QStringLiteral("--ligne-de-poussee")}).status, 3);
}
