// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "support/gui/ModalDialog.h"

#include "settings/NoteTexts.h"
#include "settings/gui/FSelLangue.h"
#include "util/TextFiles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application's table, read from a file of three languages.
class DialogueLangue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table file is written into the test's own temporary folder, so each test reads a
        // fresh copy and never touches the application's real one.
        chemin = dossier.filePath(QStringLiteral("textesndc.txt"));
        // Three language codes come in file order fr, en, de, then a blank line, then a line
        // holding 1 and one text for each language, with every line ending in CR LF.
        EcrireFichierTexte(QStringLiteral("fr\r\nen\r\nde\r\n\r\n1\r\n>Note<\r\n>Note<\r\n>Notiz<\r\n"), chemin);
    }
    // The table is a single shared instance, so it is emptied after each test; otherwise the next
    // test would start with these three languages already loaded.
    void TearDown() override { TextesNdC().Vider(); }

    QTemporaryDir dossier;
    QString chemin;
    FakePlatformServices plateforme;
};

} // namespace

TEST_F(DialogueLangue, ListsTheCodesSortedWithTheCurrentOneSelected)
{
    ASSERT_TRUE(ChargerTextesNdC(chemin, true));
    TFSelLangue dialogue;
    dialogue.Preparer(TextesNdC());
    EXPECT_EQ(dialogue.windowTitle(), QStringLiteral("Sélection de la langue pour les sorties"));
    EXPECT_EQ(dialogue.LbLangue->text(), QStringLiteral("Langue active :"));
    EXPECT_FALSE(dialogue.CBxLng->isEditable());
    EXPECT_FALSE(dialogue.CBxLng->toolTip().isEmpty());
    QStringList montres;
    for (int i = 0; i < dialogue.CBxLng->count(); ++i)
        montres.append(dialogue.CBxLng->itemText(i));
    // The box lists the codes in sorted order, not in the file's order fr, en, de.
    EXPECT_EQ(montres, (QStringList{QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")}));
    // With no other choice made, the current language is fr, the first code in the file.
    EXPECT_EQ(dialogue.LangueChoisie(), QStringLiteral("fr"));
}

TEST_F(DialogueLangue, OkMakesTheChosenLanguageCurrentAndCancelChangesNothing)
{
    ASSERT_TRUE(ChargerTextesNdC(chemin, false));
    // The actions are set up before ChoisirLangue opens the dialog, and the cast reaches the
    // TFSelLangue controls through the plain QDialog it is handed.
    PendantDialogue<QDialog>([](QDialog& fenetre) {
        auto& dialogue = dynamic_cast<TFSelLangue&>(fenetre);
        dialogue.CBxLng->setFocus();
        // In the sorted list de, en, fr, one step up from fr lands on en.
        QTest::keyClick(dialogue.CBxLng, Qt::Key_Up); // fr -> en
        QTest::mouseClick(dialogue.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(ChoisirLangue(chemin));
    EXPECT_EQ(LangueActive(), QStringLiteral("en"));

    PendantDialogue<QDialog>([](QDialog& fenetre) {
        auto& dialogue = dynamic_cast<TFSelLangue&>(fenetre);
        // The dialog opens on the language now active, not on the first entry in the list.
        EXPECT_EQ(dialogue.LangueChoisie(), QStringLiteral("en"));
        QTest::keyClick(dialogue.CBxLng, Qt::Key_Up); // en -> de
        QTest::mouseClick(dialogue.CancelBtn, Qt::LeftButton);
    });
    // Cancel answers false and leaves en active, even though the box was showing de.
    EXPECT_FALSE(ChoisirLangue(chemin));
    EXPECT_EQ(LangueActive(), QStringLiteral("en"));
    EXPECT_TRUE(plateforme.messages.empty());
}

TEST_F(DialogueLangue, EmptyTableIsLoadedWithMessages)
{
    // This file is never created, so loading it fails.
    const QString absent = dossier.filePath(QStringLiteral("absent.txt"));
    PendantDialogue<QDialog>([](QDialog& fenetre) {
        auto& dialogue = dynamic_cast<TFSelLangue&>(fenetre);
        EXPECT_EQ(dialogue.CBxLng->count(), 0);
        QTest::keyClick(&dialogue, Qt::Key_Escape);
    });
    EXPECT_FALSE(ChoisirLangue(absent));
    // The failed load produces exactly one message, which names the missing path.
    EXPECT_EQ(plateforme.messages, std::vector<QString>{QStringLiteral("pas trouvé le fichier des textes de NdC : ") + absent});

    PendantDialogue<QDialog>([](QDialog& fenetre) {
        auto& dialogue = dynamic_cast<TFSelLangue&>(fenetre);
        EXPECT_EQ(dialogue.CBxLng->count(), 3);
        // Return accepts the dialog as OK does; this time the file loads, and fr is active again
        // because it is the first code in the file.
        QTest::keyClick(&dialogue, Qt::Key_Return);
    });
    EXPECT_TRUE(ChoisirLangue(chemin));
    EXPECT_EQ(LangueActive(), QStringLiteral("fr"));
}
