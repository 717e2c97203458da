// SPDX-License-Identifier: GPL-3.0-or-later
// The results page shows results only for the data shown: data refused by
// the calculation, or impossible ones, never show or hand over the verdict of
// earlier data; unusual values are computed and said.

#include "ChurchSheet.h"

#include "frame/ReportInput.h"
#include "frame/ResultsPage.h"
#include "report/DeliverableReport.h"
#include "report/gui/NoteView.h"

#include <QLabel>
#include <QPushButton>

namespace {

struct ResultatsEglise : FicheEglise {
    void SetUp() override
    {
        FicheEglise::SetUp();
        // Tab 1 is clicked once for the whole fixture, so each test starts on that calculation.
        CliquerOnglet(1);
    }

    // Both readers take the live widget text, so they show the page as it is after the last page
    // change.
    QString Verdict() const { return cadre->PnStatutCalcul->text(); }
    QString Note() const { return cadre->WB->toPlainText(); }
};

} // namespace

TEST_F(ResultatsEglise, RefusedDataShowTheReasonInPlaceOfTheVerdictAndCannotBeCopied)
{
    AllerALaPage(PageCadre::Resultats);
    ASSERT_TRUE(Verdict().startsWith(QStringLiteral("Résultat : ")));
    // A non-empty reserve before the edit is what the later check against an empty reserve
    // compares with.
    ASSERT_FALSE(cadre->PnReserve->text().isEmpty());
    AllerALaPage(PageCadre::Donnees);

    Taper(TSheetRows::Ligne(1, 2), QStringLiteral("0")); // length of the second section
    // Messages are cleared before leaving the sheet, so only those from the calculation on leaving
    // are counted.
    plateforme.messages.clear();
    AllerALaPage(PageCadre::Resultats);
    const QString raison = QStringLiteral("Section 2 : la longueur du tolvane suivant X est <= 0");
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_EQ(plateforme.messages[0], raison);
    // The verdict is replaced by the prefix followed by the same reason the message gave.
    EXPECT_EQ(Verdict(), QStringLiteral("Données non calculées : ") + raison);
    // The reserve and governing checks are emptied, so no result of the earlier data is left on
    // the page.
    EXPECT_TRUE(cadre->PnReserve->text().isEmpty());
    EXPECT_TRUE(cadre->PnGouvernantes->text().isEmpty());
    EXPECT_TRUE(Note().contains(QStringLiteral("Données non calculées"))) << Note().toStdString();
    EXPECT_FALSE(Note().contains(QStringLiteral("SATISFAISANT")));
    EXPECT_FALSE(Note().contains(QStringLiteral("NON CONFORME")));

    plateforme.messages.clear();
    // Copying refused data gives one message with the reason and puts nothing on the clipboard,
    // neither MIME data nor text.
    QTest::mouseClick(cadre->BtResultatsPP, Qt::LeftButton);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("ne sont pas calculées"))) << plateforme.messages[0].toStdString();
    EXPECT_TRUE(plateforme.messages[0].contains(raison));
    EXPECT_EQ(plateforme.clipboardMime, nullptr) << "nothing copied";
    EXPECT_TRUE(plateforme.clipboard.isEmpty());

    plateforme.messages.clear();
    QTest::mouseClick(cadre->BtExporterPdf, Qt::LeftButton);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.messages[0].contains(raison));

    // Corrected, the data are computed and the page shows their verdict.
    AllerALaPage(PageCadre::Donnees);
    // A length of 180 is positive again, so the data are computed and copying works once more.
    Taper(TSheetRows::Ligne(1, 2), QStringLiteral("180"));
    AllerALaPage(PageCadre::Resultats);
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Résultat : "))) << Verdict().toStdString();
    EXPECT_FALSE(cadre->PnReserve->text().isEmpty());
    QTest::mouseClick(cadre->BtResultatsPP, Qt::LeftButton);
    EXPECT_NE(plateforme.clipboardMime, nullptr);
}

TEST_F(ResultatsEglise, AnImpossibleFrictionAngleIsRefusedAndAnUnusualOneIsComputedAndSaid)
{
    // A friction angle of 350° would pass every friction check.
    Taper(TSheetRows::Ligne(0, 8), QStringLiteral("350"));
    plateforme.messages.clear();
    AllerALaPage(PageCadre::Resultats);
    const QString raison = QStringLiteral("Section 1 : l'angle de frottement doit être inférieur à 90°");
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_EQ(plateforme.messages[0], raison);
    EXPECT_EQ(Verdict(), QStringLiteral("Données non calculées : ") + raison);
    EXPECT_FALSE(Verdict().contains(QStringLiteral("ACCEPTABLE")));

    AllerALaPage(PageCadre::Donnees);
    Taper(TSheetRows::Ligne(0, 8), QStringLiteral("50"));
    // Row Ligne(1, 6) is the second section's density, given as 800 daN/m³ in the warning.
    Taper(TSheetRows::Ligne(1, 6), QStringLiteral("800"));
    plateforme.messages.clear();
    AllerALaPage(PageCadre::Resultats);
    // Unusual values produce no message box; they show only in the warnings panel and the note.
    EXPECT_TRUE(plateforme.messages.empty()) << "unusual values do not stop the calculation";
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Résultat : ")));
    EXPECT_TRUE(cadre->PnAvertissements->isVisible());
    const QString avertissements = cadre->PnAvertissements->text();
    EXPECT_TRUE(avertissements.contains(QStringLiteral("Section 1 : angle de frottement de 50°"))) << avertissements.toStdString();
    EXPECT_TRUE(avertissements.contains(QStringLiteral("Section 2 : masse volumique de 800 daN/m³")));
    EXPECT_TRUE(Note().contains(QStringLiteral("Valeurs inhabituelles à vérifier")));

    EntreeRapport entree;
    ASSERT_TRUE(cadre->EntreeRapportCourante(entree));
    // The heading appears exactly once in the report's note, so the warnings are not added a
    // second time.
    EXPECT_EQ(entree.pageNote.count(QStringLiteral("Valeurs inhabituelles à vérifier")), 1);
    EXPECT_TRUE(entree.pageNote.contains(QStringLiteral("angle de frottement de 50°")));
}

TEST_F(ResultatsEglise, TheCopyPutsTheVerdictAndGoverningChecksAboveTheNoteAndTabulatedText)
{
    AllerALaPage(PageCadre::Resultats);
    QTest::mouseClick(cadre->BtResultatsPP, Qt::LeftButton);
    ASSERT_NE(plateforme.clipboardMime, nullptr);
    const QString html = plateforme.clipboardMime->html();
    const QString verdict = Verdict();
    const qsizetype ixVerdict = html.indexOf(verdict);
    // The first 2000 characters of the HTML are printed when the verdict is missing.
    ASSERT_GE(ixVerdict, 0) << html.left(2000).toStdString();
    const qsizetype ixReserve = html.indexOf(QStringLiteral("Réserve de charge"));
    EXPECT_GT(ixReserve, ixVerdict) << "the reserve is copied, after the verdict";
    // The note follows the summary.
    EXPECT_GT(html.indexOf(QStringLiteral("R E S U L T A T S")), ixReserve);
    EXPECT_TRUE(plateforme.clipboardMime->formats().contains(QStringLiteral("HTML Format")));

    // The plain-text copy is split into lines to check its order and its tab-separated tables.
    const QStringList lignes = plateforme.clipboardMime->text().split(u'\n');
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_EQ(lignes.first(), verdict) << "the verdict first";
    int lignesTabulees = 0;
    for (const QString& l : lignes)
        lignesTabulees += l.count(u'\t') >= 3;
    EXPECT_GT(lignesTabulees, 10) << "table rows as tab-separated cells";
    // The first tab in the text belongs to the governing checks, so it must come before "Réserve
    // de charge".
    const qsizetype gouvernante = plateforme.clipboardMime->text().indexOf(QStringLiteral("\t"));
    EXPECT_LT(gouvernante, plateforme.clipboardMime->text().indexOf(QStringLiteral("Réserve de charge")))
        << "the governing checks come before the reserve";
}
