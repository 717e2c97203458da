// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameWindow.h"
#include "report/DeliverableReport.h"
#include "report/gui/NoteView.h"
#include "settings/NoteTexts.h"
#include "settings/gui/FSelLangue.h"
#include "support/gui/ModalDialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// The results page of the church example, with the shipped texts loaded as
// at start-up; the language goes back to French after each test.
class LangueSorties : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts are loaded before the document is opened, as at start-up, so the results note
        // is built with them.
        ASSERT_TRUE(ChargerTextesNdC(chemin, false));
        ASSERT_TRUE(f.ouvrir("eglise-contreforts.Tolvane"));
        f.selectionner({0});
        ASSERT_TRUE(f.cadre->ChoisirPage(PageCadre::Resultats));
    }
    // TextesNdC() holds texts shared by all tests; emptying it keeps one test's language from
    // reaching the next one.
    void TearDown() override { TextesNdC().Vider(); }

    // The language dialog, answered as a user does: the code picked in the list, then OK.
    void Choisir(const QString& code)
    {
        // The handler is set up before ChoisirLangue, which opens the language dialog that the
        // handler answers.
        PendantDialogue<QDialog>([code](QDialog& fenetre) {
            // A reference dynamic_cast throws std::bad_cast if the open dialog is not the language
            // dialog.
            auto& dialogue = dynamic_cast<TFSelLangue&>(fenetre);
            dialogue.CBxLng->setFocus();
            const int cible = dialogue.CBxLng->findText(code);
            // The combo box is moved one arrow key at a time, Down while below the target and Up
            // while above, as a keyboard user would.
            while (dialogue.CBxLng->currentIndex() != cible)
                QTest::keyClick(dialogue.CBxLng, dialogue.CBxLng->currentIndex() < cible ? Qt::Key_Down : Qt::Key_Up);
            QTest::mouseClick(dialogue.OKBtn, Qt::LeftButton);
        });
        ASSERT_TRUE(ChoisirLangue(chemin));
    }

    // TOLVANE_DATA_DIR and the literal are joined by string-literal concatenation into one path.
    const QString chemin = QStringLiteral(TOLVANE_DATA_DIR "/textesndc.txt");
    FenetreCadre f;
};

} // namespace

TEST_F(LangueSorties, ChoosingALanguageShowsTheNoteAgainInItAndTheReportFollows)
{
    EXPECT_TRUE(f.cadre->WB->PageChargee().contains(QStringLiteral(">R E S U L T A T S<")));
    Choisir(QStringLiteral("en"));
    EXPECT_EQ(LangueActive(), QStringLiteral("en"));
    const QString page = f.cadre->WB->PageChargee();
    EXPECT_TRUE(page.contains(QStringLiteral(">R E S U L T S<")));
    EXPECT_TRUE(page.contains(QStringLiteral(">Unfactored permanent load torsors (kN, m)<")));
    // No French table title may remain once the note is rebuilt in English.
    EXPECT_FALSE(page.contains(QStringLiteral("Torseurs")));

    EntreeRapport entree;
    // The report entry is taken from the page as it is now, so its texts and note must follow the
    // chosen language.
    ASSERT_TRUE(f.cadre->EntreeRapportCourante(entree));
    EXPECT_EQ(entree.textes.Langue(), QStringLiteral("en"));
    EXPECT_EQ(entree.textes(TexteSortie::SyntheseVerifications), QStringLiteral("Summary of the checks"));
    EXPECT_TRUE(entree.pageNote.contains(QStringLiteral(">R E S U L T S<")));

    Choisir(QStringLiteral("fr"));
    EXPECT_TRUE(f.cadre->WB->PageChargee().contains(QStringLiteral(">R E S U L T A T S<")));
    ASSERT_TRUE(f.cadre->EntreeRapportCourante(entree));
    EXPECT_EQ(entree.textes.Langue(), QStringLiteral("fr"));
    EXPECT_TRUE(entree.pageNote.contains(QStringLiteral(">R E S U L T A T S<")));
}

TEST_F(LangueSorties, ANoteRetouchedByHandIsKeptWhenTheLanguageChanges)
{
    QTextCursor curseur(f.cadre->WB->document());
    curseur.movePosition(QTextCursor::End);
    // Text is added at the end of the note, which marks the view's document as modified.
    curseur.insertText(QStringLiteral("Vu sur place le 3 mars."));
    ASSERT_TRUE(f.cadre->WB->document()->isModified());
    Choisir(QStringLiteral("en"));
    // The document is still modified after the change of language, so the note was not rebuilt
    // over the user's text.
    EXPECT_TRUE(f.cadre->WB->document()->isModified());
    EXPECT_TRUE(f.cadre->WB->document()->toPlainText().contains(QStringLiteral("Vu sur place le 3 mars.")));
    EntreeRapport entree;
    ASSERT_TRUE(f.cadre->EntreeRapportCourante(entree));
    EXPECT_TRUE(entree.pageNote.contains(QStringLiteral("Vu sur place le 3 mars.")));
    EXPECT_TRUE(entree.NoteRetouchee());
}
