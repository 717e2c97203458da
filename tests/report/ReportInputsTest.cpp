// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "report/CalculationNote.h"
#include "report/DeliverableReport.h"
#include "report/ReportInputs.h"
#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"
#include "support/Sections.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two sections with values that a rounding would change: 37.5 cm, 1234.5
// daN/m³, 32.5°, a load of -1234.56 daN.
TData Contrefort()
{
    // The lengths given here in metres are printed in centimetres: 1.2, 0.875 and 0.05 become 120,
    // 87.5 and 5, and the 0.375 position below becomes 37.5.
    TSection bas = SectionMaconnerie(0, 1.2, 0.875, 0.05);
    bas.se_mvol = 1234.5;
    bas.se_resistance = 4.25;
    // The angle is stored in radians, and 32.5 × π / 180 must be printed back as exactly 32.5
    // degrees.
    bas.se_angfrottrad = 32.5 * 3.141592653589793 / 180;
    bas.se_pdsgouttml = 850;
    bas.se_posigoutt = 0.375;
    bas.se_chargeRW = 12.5;
    bas.se_chargeRG = {-3, 0};
    bas.se_chargeRQ = {0, -45.25};
    TSection haut = SectionMaconnerie(4.75, 0.6);
    haut.se_posicharge = 0.3;
    haut.se_chargePG = {150, -1234.56};
    haut.se_chargePS = {0, -80};
    haut.se_chargePW = {300, 0};
    haut.se_chargePQ = {0, -25};
    TData d;
    d.Sections = {bas, haut};
    return d;
}

// Returns the texts of row i of a note table in column order; i must be a valid row index, so
// callers check the row count first.
QStringList Ligne(const TableauNote& t, qsizetype i)
{
    QStringList textes;
    for (const CelluleNote& c : t.lignes[i].cellules)
        textes.append(c.texte);
    return textes;
}

} // namespace

TEST(TableauxDonnees, TheSectionsAndTheLoadsHoldTheValuesAsTyped)
{
    const TData d = Contrefort();
    const TableauNote sections = TableauSections(d);
    ASSERT_EQ(sections.lignes.size(), 3);
    EXPECT_TRUE(sections.lignes[0].cellules[1].texte.contains(QStringLiteral("(m)")));
    EXPECT_TRUE(sections.lignes[0].cellules[2].texte.contains(QStringLiteral("(cm)")));
    EXPECT_TRUE(sections.lignes[0].cellules[5].texte.contains(QStringLiteral("(daN/m³)")));
    // Row 0 is the heading, and each data row starts with the section's number counted from 1.
    EXPECT_EQ(Ligne(sections, 1), (QStringList{"1", "0", "120", "87.5", "5", "1234.5", "4.25", "32.5", "850", "37.5"}));
    // Values the second section does not set are its defaults; the angle is printed with full
    // precision, 34.3774677078494 being 0.6 rad × 180 / π.
    EXPECT_EQ(Ligne(sections, 2), (QStringList{"2", "4.75", "60", "80", "0", "2000", "5", "34.3774677078494", "0", "0"}));

    // The sections' comments, when some are given, in a last column.
    TData commentee = d;
    commentee.Sections[0].se_comment = QStringLiteral("pied du contrefort");
    const TableauNote avecCommentaires = TableauSections(commentee);
    EXPECT_EQ(avecCommentaires.lignes[0].cellules.last().texte, QStringLiteral("commentaire"));
    // The first ten columns hold the figures, so mid(10) is the comment column alone, and a
    // section with no comment still gets an empty cell there.
    EXPECT_EQ(Ligne(avecCommentaires, 1).mid(10), QStringList{QStringLiteral("pied du contrefort")});
    EXPECT_EQ(Ligne(avecCommentaires, 2).mid(10), QStringList{QString()});
    EXPECT_EQ(avecCommentaires.colonnes.size(), 11);

    const TableauNote charges = TableauCharges(d);
    ASSERT_EQ(charges.lignes.size(), 4);
    // Two heading rows come before the data, so section 1 is row 2 and section 2 is row 3.
    EXPECT_TRUE(charges.lignes[0].entete && charges.lignes[1].entete);
    EXPECT_TRUE(charges.lignes[0].cellules[2].texte.contains(QStringLiteral("(daN)")));
    EXPECT_TRUE(charges.lignes[0].cellules[4].texte.contains(QStringLiteral("(daN/ml)")));
    // Section, position, horizontal G S W Q, vertical G S W Q, distributed
    // horizontal W G Q, distributed vertical G Q.
    EXPECT_EQ(Ligne(charges, 2),
              (QStringList{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "12.5", "-3", "0", "0", "-45.25"}));
    // The load position of 0.3 m is printed as 30, in centimetres, and the signs of the loads stay
    // as typed.
    EXPECT_EQ(Ligne(charges, 3), (QStringList{"2", "30", "150", "0", "300", "0", "-1234.56", "-80", "0", "-25", "0",
                                              "0", "0", "0", "0"}));
}

TEST(TableauxDonnees, TheReportShowsThemOnItsDataPage)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils absent";
    FakePlatformServices plateforme;
    TDonneesAppli DA;
    DA.Data = Contrefort();
    // The report is built from the calculated data, so the calculation must succeed first.
    ASSERT_TRUE(CalculerDonnees(DA));
    EntreeRapport e;
    e.identite.fichier = QStringLiteral("essai.Tolvane");
    e.calcul = QStringLiteral("C1");
    e.donnees = DA.Data;
    e.pageNote = PageNdC(DA.Data, false);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("r.pdf"));
    // An empty optional means the PDF was written.
    ASSERT_FALSE(EcrireRapportPdf(chemin, e).has_value());
    const QString texte = TextePdf(chemin);
    const QStringList lignes = LignesPdf(chemin);
    // Each expected row is matched against one line of the extracted text, in which the cells are
    // separated by single spaces.
    for (const char* attendu : {"1 0 120 87.5 5 1234.5 4.25 32.5 850 37.5",
                                "2 30 150 0 300 0 -1234.56 -80 0 -25 0 0 0 0 0",
                                "1 0 0 0 0 0 0 0 0 0 12.5 -3 0 0 -45.25", "ponctuelles horizontales (daN)"})
        EXPECT_TRUE(LigneContient(lignes, QString::fromUtf8(attendu))) << attendu << "\n" << lignes.join(u'\n').toStdString();
    // Without the option, the long listing of the note is not there.
    EXPECT_FALSE(QString(texte).remove(u' ').contains(QStringLiteral("DONNEES")));
}
