// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/LoadCombinations.h"
#include "report/DeliverableReport.h"
#include "report/ReportMethod.h"
#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"
#include "support/Sections.h"
#include "model/Calculation.h"
#include "report/CalculationNote.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The factors of a row of the table, read back as numbers.
std::array<double, 4> Facteurs(const LigneNote& l)
{
    // Cells 2 to 5 hold the factors of G, S, Q and W in that order; a text that is not a number
    // reads as 0, which fails the comparison unless the factor is 0.
    return {l.cellules[2].texte.toDouble(), l.cellules[3].texte.toDouble(), l.cellules[4].texte.toDouble(),
            l.cellules[5].texte.toDouble()};
}

} // namespace

TEST(PageMethode, TheCombinationTableIsTheCalculationsOwn)
{
    const TableauNote t = TableauCombinaisons();
    // One heading row comes first, then one row per combination of the calculation, so the table
    // can neither drop nor add a combination.
    ASSERT_EQ(t.lignes.size(), 1 + qsizetype(Combinaisons().size()));
    EXPECT_TRUE(t.lignes[0].entete);
    for (std::size_t k = 0; k < Combinaisons().size(); ++k) {
        const LigneNote& l = t.lignes[qsizetype(k) + 1];
        const TCombinaison& c = Combinaisons()[k];
        // Rows are numbered from 1, while the combination list is indexed from 0.
        EXPECT_EQ(l.cellules[0].texte, QString::number(k + 1));
        EXPECT_EQ(l.cellules[1].texte, LibellesCombinaisons()[k]);
        const std::array<double, 4> lus = Facteurs(l);
        EXPECT_DOUBLE_EQ(lus[0], c.g) << k;
        EXPECT_DOUBLE_EQ(lus[1], c.s) << k;
        EXPECT_DOUBLE_EQ(lus[2], c.q) << k;
        EXPECT_DOUBLE_EQ(lus[3], c.w) << k;
    }
}

TEST(PageMethode, TheBoundsPrintedAreThoseTheChecksApply)
{
    QString texte;
    for (const BlocRapport& b : BlocsMethode())
        texte += b.texte + u'\n';
    // Each bound as printed, and the level the calculation gives just inside
    // and just outside it.
    EXPECT_TRUE(texte.contains(QStringLiteral("|e| < X/6")));
    EXPECT_TRUE(texte.contains(QStringLiteral("|e| > X/2")));
    // With X = 1 the bounds are 1/6 and 1/2: just under 1/6 gives level 0, between the two gives
    // level 1, and just over 1/2 gives level 2.
    EXPECT_EQ(NiveauExcentricite(0.999 / 6, 1), 0);
    EXPECT_EQ(NiveauExcentricite(1.001 / 6, 1), 1);
    EXPECT_EQ(NiveauExcentricite(0.4999, 1), 1);
    EXPECT_EQ(NiveauExcentricite(0.5001, 1), 2);
    // σ = |FZ| / (1.5 × Y × c): 15000 daN on Y = 1 m, c = 0.1 m is 1 MPa,
    // 100 % of a 1 MPa strength, the last ratio that passes.
    EXPECT_TRUE(texte.contains(QStringLiteral("σ = |FZ| / (1.5 × Y × c)")));
    EXPECT_TRUE(texte.contains(QStringLiteral("jusqu'à 100 % de la résistance")));
    // 15000 daN is 150 kN, and 150 / (1.5 × 1 × 0.1) = 1000 kN/m², which is 1 MPa, so the ratio is
    // exactly 100.
    const TVerifContrainte limite = VerifierContrainte(-15000, 0.4, 1, 1, 1);
    EXPECT_NEAR(limite.ratio, 100, 1e-9);
    // One daN more puts the ratio over 100 %, which the check rates at level 2.
    EXPECT_EQ(VerifierContrainte(-15001, 0.4, 1, 1, 1).niveau, 2);
    EXPECT_TRUE(texte.contains(QStringLiteral("φ = arctan |FX / FZ|")));
    EXPECT_TRUE(texte.contains(QStringLiteral("FZ > 0")));
    for (const char* mot : {"Axe Z vertical vers le haut", "daN/m³", "MPa", "kN·m", "Réserve de charge :",
                            "Poussées horizontales admissibles :"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(mot))) << mot;
}

TEST(PageMethode, TheReportPrintsTheTableAsTheCalculationHasIt)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils absent";
    FakePlatformServices plateforme;
    TDonneesAppli DA;
    DA.Data.Sections = {SectionMaconnerie(0), SectionMaconnerie(3, 0.6)};
    ASSERT_TRUE(CalculerDonnees(DA));
    EntreeRapport e;
    e.identite.fichier = QStringLiteral("essai.Tolvane");
    e.calcul = QStringLiteral("C1");
    e.donnees = DA.Data;
    e.pageNote = PageNdC(DA.Data, false);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("r.pdf"));
    ASSERT_FALSE(EcrireRapportPdf(chemin, e).has_value());
    const QStringList lignes = LignesPdf(chemin);
    // The combination rows are searched for only after this heading, so matching lines elsewhere
    // in the report do not count.
    const qsizetype debut = lignes.indexOf(QStringLiteral("Hypothèses et méthode"));
    ASSERT_GE(debut, 0) << lignes.join(u'\n').toStdString();
    // Every row, in order: its number, label and four factors.
    qsizetype position = debut;
    for (std::size_t k = 0; k < Combinaisons().size(); ++k) {
        const TCombinaison& c = Combinaisons()[k];
        // Factors are printed with two decimals, 0.9 as 0.90 and 1.5 as 1.50, so the expected line
        // is formatted the same way.
        const QString ligne = QStringLiteral("%1 %2 %3 %4 %5 %6")
                                  .arg(k + 1)
                                  .arg(LibellesCombinaisons()[k])
                                  .arg(c.g, 0, 'f', 2)
                                  .arg(c.s, 0, 'f', 2)
                                  .arg(c.q, 0, 'f', 2)
                                  .arg(c.w, 0, 'f', 2);
        // Each search starts at the previous match, and indexOf gives -1 when the line is missing;
        // requiring a greater index makes the rows appear in order, each on its own line.
        const qsizetype trouve = lignes.indexOf(ligne, position);
        ASSERT_GT(trouve, position) << ligne.toStdString();
        position = trouve;
    }
}
