// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "support/gui/ModalDialog.h"

#include "settings/NoteTexts.h"
#include "settings/gui/AidePerso.h"
#include "settings/gui/FSelLangue.h"
#include "settings/gui/FinfoRev.h"
#include "util/Version.h"
#include "shell/gui/FBaseM2.h"
#include "util/ApplicationFolder.h"
#include "util/TextFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The main window started and closed as the user starts and quits the
// application, in its own application folder and settings.
struct DemarrageAideEtLangue : ::testing::Test {
    // The tests read the messages and opened URLs that the window passes to this fake.
    FakePlatformServices plateforme;
    // The temporary folders are removed when the fixture is destroyed, so nothing stored by one
    // test reaches the next.
    QTemporaryDir application;
    QTemporaryDir reglages;
    // The folder that was in use before the test, restored in TearDown.
    QString dossierPrecedent;
    std::unique_ptr<TFBaseM2> fenetre;
    // The start-up hook set in SetUp counts each showing of the revision window here, instead of
    // letting it open.
    int revisionsMontrees = 0;

    // The application folder and the user's QSettings are sent to empty temporary folders, so each
    // test starts with no stored language, revision tick or memo folder.
    void SetUp() override
    {
        dossierPrecedent = DossierApplication();
        setDossierApplication(application.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
        TFinfoRev::setAffichageDemarrage([this](TFinfoRev&) { ++revisionsMontrees; });
    }

    // The window is closed and destroyed while the settings still point at the temporary folder,
    // so whatever it stores on closing goes there.
    void TearDown() override
    {
        if (fenetre)
            fenetre->close();
        fenetre.reset();
        TFinfoRev::setAffichageDemarrage({});
        // The note texts are held outside the window, so they are emptied here; otherwise the next
        // test would start with this one's languages.
        TextesNdC().Vider();
        // The settings path goes back to the folder named by XDG_CONFIG_HOME.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, qEnvironmentVariable("XDG_CONFIG_HOME"));
        setDossierApplication(dossierPrecedent);
    }

    // The file is read only by the next Demarrer, so it must be written before that call.
    void EcrireTextes(const QString& texte) { EcrireFichierTexte(texte, application.filePath(QStringLiteral("textesndc.txt"))); }

    // This stands for quitting and starting the application again. The previous window must accept
    // its close, which is when it stores its state, before a new window runs DebutAppli.
    void Demarrer()
    {
        if (fenetre) {
            ASSERT_TRUE(fenetre->close());
            fenetre.reset();
        }
        fenetre = std::make_unique<TFBaseM2>();
        fenetre->DebutAppli();
    }

    QStringList EntreesAidePerso() const
    {
        QStringList entrees;
        // The titles of the personal help entries, in menu order.
        for (const QAction* a : fenetre->MIAidePersonnalisee->actions())
            entrees.append(a->text());
        return entrees;
    }
};

// The languages fr and en, in that order, with CRLF line ends, then one entry with a French and an
// English text; the start-up shows fr, the first code.
const QString kFrEn = QStringLiteral("fr\r\nen\r\n\r\n1\r\n>Note de calcul<\r\n>Calculation note<\r\n");

} // namespace

TEST_F(DemarrageAideEtLangue, WithoutNoteTextsTheLanguageEntryIsHidden)
{
    Demarrer();
    // Without textesndc.txt there are no languages, so the menu entry is hidden, not just
    // disabled.
    EXPECT_FALSE(fenetre->MILangue->isVisible());
    EXPECT_TRUE(plateforme.messages.empty()) << "the start-up loads the texts without messages";
}

TEST_F(DemarrageAideEtLangue, LanguageChosenInTheDialogIsShownAndForgottenAtTheNextStart)
{
    EcrireTextes(kFrEn);
    Demarrer();
    ASSERT_TRUE(fenetre->MILangue->isVisible());
    ASSERT_TRUE(fenetre->MILangue->isEnabled());
    EXPECT_EQ(fenetre->MILangue->text(), QStringLiteral("Langue (fr)"));

    // The dialog handler is set up before the trigger below, since it acts on the language dialog
    // that the trigger opens modally.
    PendantDialogue<QDialog>([](QDialog& fenetreModale) {
        auto& dialogue = dynamic_cast<TFSelLangue&>(fenetreModale);
        dialogue.CBxLng->setFocus();
        // One key step in the list and OK turn the language to en, as the entry text then shows.
        QTest::keyClick(dialogue.CBxLng, Qt::Key_Up);
        QTest::mouseClick(dialogue.OKBtn, Qt::LeftButton);
    });
    fenetre->MILangue->trigger();
    EXPECT_EQ(fenetre->MILangue->text(), QStringLiteral("Langue (en)"));

    PendantDialogue<QDialog>([](QDialog& fenetreModale) {
        auto& dialogue = dynamic_cast<TFSelLangue&>(fenetreModale);
        // The choice is moved again but the dialog is cancelled, so en stays.
        QTest::keyClick(dialogue.CBxLng, Qt::Key_Down);
        QTest::mouseClick(dialogue.CancelBtn, Qt::LeftButton);
    });
    fenetre->MILangue->trigger();
    EXPECT_EQ(fenetre->MILangue->text(), QStringLiteral("Langue (en)")) << "Annuler keeps the language";

    // After a restart the entry shows fr again: the language chosen in the dialog is not stored.
    Demarrer();
    EXPECT_EQ(fenetre->MILangue->text(), QStringLiteral("Langue (fr)"));
}

TEST_F(DemarrageAideEtLangue, NoteTextsWithoutCodeReadLanguageError)
{
    // There is no language code before the blank line, so the entry stays visible and shows the
    // error text.
    EcrireTextes(QStringLiteral("\r\n1\r\n"));
    Demarrer();
    EXPECT_TRUE(fenetre->MILangue->isVisible());
    EXPECT_EQ(fenetre->MILangue->text(), QStringLiteral("Langue (erreur)"));
}

// A file whose name starts with a dot is not listed, so the menu holds only the explanatory entry:
// it shows its message and opens nothing.
TEST_F(DemarrageAideEtLangue, HiddenMemoFileOnlyGivesTheExplanatoryEntry)
{
    ASSERT_TRUE(QDir(application.path()).mkdir(QStringLiteral("AIDE_PERSO")));
    QFile cache(application.filePath(QStringLiteral("AIDE_PERSO/.brouillon.txt")));
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.close();
    Demarrer();
    ASSERT_TRUE(fenetre->MIAidePersonnalisee->isEnabled());
    const QList<QAction*> entrees = fenetre->MIAidePersonnalisee->actions();
    ASSERT_EQ(entrees.size(), 1);
    entrees.front()->trigger();
    EXPECT_EQ(plateforme.messages, std::vector<QString>{QStringLiteral(
                                       "Placez vos aides-mémoire dans le répertoire AIDE_PERSO de l'application.\n"
                                       "Vous y accéderez par ce menu")});
    EXPECT_TRUE(plateforme.openedUrls.empty());
}

TEST_F(DemarrageAideEtLangue, MemoFilesAreListedAndOpenedThroughTheDesktop)
{
    // The first start makes AIDE_PERSO. The files are made after it and only show up at the second
    // start, when the menu is built again.
    Demarrer();
    ASSERT_TRUE(QFileInfo(application.filePath(QStringLiteral("AIDE_PERSO"))).isDir()) << "made at the first start";
    for (const char* nom : {"Tableaux.pdf", "abaques.odt", "R&D.txt"}) {
        QFile fichier(application.filePath(QStringLiteral("AIDE_PERSO/") + QString::fromUtf8(nom)));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    }
    Demarrer();
    // The list is sorted without regard to case: a plain character-code order would put "Tableaux"
    // before "abaques". R&D.txt is refused, since & is forbidden in these names, and gets one
    // message.
    EXPECT_EQ(EntreesAidePerso(), (QStringList{QStringLiteral("abaques.odt"), QStringLiteral("Tableaux.pdf")}));
    EXPECT_EQ(plateforme.messages, std::vector<QString>{QStringLiteral("le caractère & est interdit dans un nom de fichier AIDE_PERSO")});

    // Entry 1 is Tableaux.pdf, opened as a local file URL by the desktop.
    fenetre->MIAidePersonnalisee->actions().at(1)->trigger();
    EXPECT_EQ(plateforme.openedUrls,
              std::vector<QUrl>{QUrl::fromLocalFile(application.filePath(QStringLiteral("AIDE_PERSO/Tableaux.pdf")))});
}

TEST_F(DemarrageAideEtLangue, RevisionWindowAtTheFirstStartUntilTickedThenTheAboutCommandShowsIt)
{
    Demarrer();
    EXPECT_EQ(revisionsMontrees, 1);
    ASSERT_NE(fenetre->FinfoRev(), nullptr);
    // The window shows the program's revision number and names the version and the GPL licence in
    // its text.
    EXPECT_EQ(fenetre->FinfoRev()->LbRev->text(), NumRevision());
    EXPECT_TRUE(fenetre->FinfoRev()->MemoRev->toPlainText().startsWith(QStringLiteral("Tolvane - calcul de tolvanes\n")));
    // The window names the version and the licence.
    EXPECT_TRUE(fenetre->FinfoRev()->MemoRev->toPlainText().contains(QStringLiteral("Tolvane ") + VersionTolvane()));
    EXPECT_TRUE(fenetre->FinfoRev()->MemoRev->toPlainText().contains(QStringLiteral("GNU GPL version 3 ou ultérieure")));

    Demarrer();
    // The box was not ticked, so the second start counts a second showing.
    EXPECT_EQ(revisionsMontrees, 2) << "not ticked: shown again";
    ASSERT_TRUE(fenetre->MiAbout->isEnabled());
    PendantDialogue<QDialog>([](QDialog& fenetreModale) {
        auto& revision = dynamic_cast<TFinfoRev&>(fenetreModale);
        // Ticking the box in the window opened by the About command stops the start-up showing for
        // this revision.
        revision.CkBxNoAffi->click();
        QTest::mouseClick(revision.OKBtn, Qt::LeftButton);
    });
    fenetre->MiAbout->trigger();

    Demarrer();
    EXPECT_EQ(revisionsMontrees, 2) << "ticked for this revision";
}

TEST_F(DemarrageAideEtLangue, ApplicationFolderThatCannotHoldTheMemoFolderDoesNotStopTheStart)
{
    // The application's folder cannot receive AIDE_PERSO (a plain file stands
    // in its way, whoever runs the test); the user's data folder is a
    // temporary one, then one that cannot be made either.
    const QString bloque = application.filePath(QStringLiteral("bin"));
    QFile fichier(bloque);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    setDossierApplication(bloque);
    QTemporaryDir donnees;
    const QByteArray ancien = qgetenv("XDG_DATA_HOME");
    // XDG_DATA_HOME gives a user data folder where the memo folder can be made instead.
    qputenv("XDG_DATA_HOME", donnees.path().toUtf8());

    Demarrer();
    EXPECT_TRUE(fenetre->AidePerso().Dossier().startsWith(donnees.path())) << fenetre->AidePerso().Dossier().toStdString();
    EXPECT_TRUE(QFileInfo(fenetre->AidePerso().Dossier()).isDir());
    EXPECT_TRUE(plateforme.messages.empty());

    // Now the data folder is the same plain file, so the memo folder cannot be made anywhere.
    qputenv("XDG_DATA_HOME", bloque.toUtf8());
    Demarrer();
    // The variable is restored before the ASSERT below, which would leave the test early and keep
    // it pointing at the file.
    if (ancien.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", ancien);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.messages.front().startsWith(QStringLiteral("impossible de créer le répertoire AIDE_PERSO : ")));
    EXPECT_NE(fenetre->FinfoRev(), nullptr) << "the start-up went on to its end";
}
