// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "support/gui/ChurchWindow.h"
#include "documents/Calcul.h"
#include "documents/FichPb.h"
#include "editing/DataControl.h"
#include "editing/gui/DcMemo.h"
#include "editing/gui/DcPanneau.h"
#include "editing/gui/FSelUR.h"
#include "files/DocFich.h"
#include "model/DonneesAppli.h"
#include "settings/WinReg.h"
#include "shell/DocumentSession.h"
#include "shell/gui/ApplicationSetup.h"
#include "shell/gui/ApplicationStyle.h"
#include "shell/gui/DcTabControl.h"
#include "shell/gui/FBaseM2.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// This reads the memo's text as the widget shows it, with "\n" line ends.
QString TexteMemo(TdcMemo* memo) { return static_cast<QPlainTextEdit*>(memo)->toPlainText(); }

// The helpers act on FenetreEglise's window (fenetre), its document path (chemin) and its fake
// platform (plateforme).
struct FenetrePrincipale : FenetreEglise {

    // This is null while no document is open, and several tests check that.
    const TFichPb* document() const { return fenetre->Session().Document(); }
    TdcPanneau* panneau() const { return fenetre->DC(); }
    TdcTabControl* onglets() const { return fenetre->TC(); }

    // The user types in the memo (QTest types ASCII only), then leaves it
    // for the tab bar.
    void SaisirMemo(const QString& texte)
    {
        fenetre->MemoFich()->setFocus();
        // Ctrl+End puts the cursor at the end, so the typed text is appended and the memo becomes
        // the old text followed by the new.
        QTest::keyClick(fenetre->MemoFich(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(fenetre->MemoFich(), texte);
        // Moving the focus to the tab bar ends the edit, and the whole typing becomes a single
        // undo step.
        onglets()->setFocus();
        inactivite();
    }

    void Cliquer(QToolButton* bouton)
    {
        QTest::mouseClick(bouton, Qt::LeftButton);
        inactivite();
    }

    void CliquerOnglet(int ix)
    {
        QTest::mouseClick(onglets(), Qt::LeftButton, {},
                          QPoint(onglets()->GaucheOnglet(ix) + 10, onglets()->height() / 2));
        inactivite();
    }

    void DefaireTout()
    {
        // This clicks undo again and again until the button turns off, that is until no step is
        // left.
        while (panneau()->SBundo()->isEnabled())
            Cliquer(panneau()->SBundo());
    }

    void Commande(TCommandeOnglet commande)
    {
        // PreparerMenu sets which actions are enabled for the current selection; the ASSERT then
        // fails the test when the command is not offered.
        onglets()->PreparerMenu();
        ASSERT_TRUE(onglets()->ActionMenu(commande)->isEnabled());
        onglets()->ActionMenu(commande)->trigger();
        inactivite();
    }

    QStringList NomsOnglets() const
    {
        // These are the calculation names only: the first tab is the general page, so the tab
        // count is this count plus one.
        QStringList noms;
        for (const TCalcul* c : document()->Calculs())
            noms.append(c->nomtab);
        return noms;
    }
};

} // namespace

TEST_F(FenetrePrincipale, WithoutDocumentOnlyNewAndOpenAreOffered)
{
    Demarrer({});
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tolvane"));
    EXPECT_TRUE(fenetre->AcFichNv->isEnabled());
    EXPECT_TRUE(fenetre->AcFichOuv->isEnabled());
    for (QAction* a : {fenetre->AcFichEnr, fenetre->AcFichEnrSous, fenetre->AcFichFerm, fenetre->AcEditUndo,
                       fenetre->AcEditRedo, fenetre->MiCalcul, fenetre->MIproprietes})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(onglets()->isEnabled());
    // Neither the general page nor the calculation page is shown while there is no document.
    EXPECT_FALSE(fenetre->PnPG()->isVisible());
    EXPECT_FALSE(fenetre->PnData()->isVisible());

    QStringList menus;
    for (QAction* a : fenetre->menuBar()->actions())
        menus.append(a->text());
    EXPECT_EQ(menus, (QStringList{QStringLiteral("&Fichiers"), QStringLiteral("&Edition"), QStringLiteral("&Calcul"),
                                  QStringLiteral("&Voir"), QStringLiteral("Langue"), QStringLiteral("&Aide")}));
    EXPECT_EQ(fenetre->MiQuitter->shortcut(), QKeySequence(Qt::ALT | Qt::Key_X));
    EXPECT_EQ(fenetre->AcEditUndo->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Backspace));
    EXPECT_EQ(fenetre->AcFichNv->statusTip(), QStringLiteral("nouvel éditeur"));
}

TEST_F(FenetrePrincipale, OpeningShowsTheGeneralPageWithEveryCalculationComputedAndNothingToUndo)
{
    Demarrer({chemin});
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tolvane : ") + chemin);
    EXPECT_TRUE(onglets()->isEnabled());
    EXPECT_EQ(onglets()->TabsCount(), 1 + document()->Calculs().size());
    // SelTabs has one character per tab with X for a selected one: only the first tab, the general
    // page, is selected after opening.
    EXPECT_EQ(onglets()->SelTabs().left(1), QStringLiteral("X"));
    EXPECT_EQ(onglets()->SelTabs().count(QLatin1Char('X')), 1);
    EXPECT_TRUE(fenetre->PnPG()->isVisible());
    EXPECT_FALSE(fenetre->PnData()->isVisible());
    EXPECT_EQ(fenetre->PnPG()->title(), QStringLiteral("Mémo"));
    EXPECT_TRUE(TexteMemo(fenetre->MemoFich()).startsWith(QStringLiteral("Église paroissiale Saint-Martin")));
    ASSERT_GE(document()->Calculs().size(), 2);
    for (const TCalcul* c : document()->Calculs())
        EXPECT_FALSE(c->DAP->Data.Sections.front().se_maxExc.mx_combi.isEmpty()) << c->nomtab.toStdString();
    EXPECT_FALSE(panneau()->SBundo()->isEnabled());
    EXPECT_FALSE(panneau()->SBredo()->isEnabled());
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());
    EXPECT_TRUE(fenetre->MiCalcul->isEnabled());
    EXPECT_TRUE(plateforme.messages.empty());
}

TEST_F(FenetrePrincipale, AMemoEditIsUndoneRedoneSavedAndFoundAgainAfterReopening)
{
    Demarrer({chemin});
    const QString avant = document()->MemoFich;
    SaisirMemo(QStringLiteral(" Releve du 12 mars."));
    const QString apres = document()->MemoFich;
    EXPECT_EQ(apres, avant + QStringLiteral(" Releve du 12 mars."));
    EXPECT_TRUE(panneau()->SBundo()->isEnabled());
    EXPECT_TRUE(fenetre->AcFichEnr->isEnabled());
    EXPECT_TRUE(fenetre->AcEditUndo->isEnabled());

    Cliquer(panneau()->SBundo());
    EXPECT_FALSE(panneau()->SBundo()->isEnabled()) << "the whole edit is one step";
    EXPECT_EQ(document()->MemoFich, avant);
    // The document keeps CRLF line ends, while the widget shows "\n", so they are converted before
    // comparing.
    EXPECT_EQ(TexteMemo(fenetre->MemoFich()), QString(avant).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());
    EXPECT_TRUE(panneau()->SBredo()->isEnabled());

    // The "&Edition" entries mirror the buttons.
    fenetre->AcEditRedo->trigger();
    inactivite();
    EXPECT_EQ(document()->MemoFich, apres);

    fenetre->AcFichEnr->trigger();
    inactivite();
    EXPECT_TRUE(QFileInfo::exists(chemin + QStringLiteral(".bak"))) << "the previous version is kept";
    // Saving empties the undo list, so the save button and undo turn off together.
    EXPECT_TRUE(fenetre->Session().DC().aDefaire().isEmpty());
    EXPECT_FALSE(panneau()->SBundo()->isEnabled());
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());

    // Closing asks nothing: everything is saved.
    EXPECT_TRUE(fenetre->close());
    EXPECT_TRUE(plateforme.questions.empty());
    fenetre.reset();
    Demarrer({chemin});
    EXPECT_EQ(document()->MemoFich, apres);
}

TEST_F(FenetrePrincipale, TabCommandsReachTheDocumentAndAreUndoneThroughTheButtons)
{
    Demarrer({chemin});
    const QStringList depart = NomsOnglets();

    // Ajouter and Renommer take the name queued in plateforme.inputs.
    plateforme.inputs.push_back(QStringLiteral("Contrefort nef C5"));
    Commande(TCommandeOnglet::Ajouter);
    EXPECT_EQ(NomsOnglets(), depart + QStringList{QStringLiteral("Contrefort nef C5")});
    EXPECT_TRUE(fenetre->PnData()->isVisible()) << "a calculation tab shows the calculation page";
    EXPECT_FALSE(fenetre->PnPG()->isVisible());

    plateforme.inputs.push_back(QStringLiteral("Contrefort nef C6"));
    Commande(TCommandeOnglet::Renommer);
    EXPECT_EQ(NomsOnglets().last(), QStringLiteral("Contrefort nef C6"));

    Commande(TCommandeOnglet::DupliquerEnFin);
    ASSERT_EQ(NomsOnglets().size(), depart.size() + 2);
    EXPECT_EQ(onglets()->TabsCount(), NomsOnglets().size() + 1);

    // The last tab, the duplicate, is selected so that Supprimer removes it.
    CliquerOnglet(onglets()->TabsCount() - 1);
    Commande(TCommandeOnglet::Supprimer);
    EXPECT_EQ(NomsOnglets(), depart + QStringList{QStringLiteral("Contrefort nef C6")});
    EXPECT_TRUE(fenetre->AcFichEnr->isEnabled());

    // Back, step by step, to the document as it was opened.
    Cliquer(panneau()->SBundo());
    EXPECT_EQ(NomsOnglets().size(), depart.size() + 2);
    Cliquer(panneau()->SBundo());
    Cliquer(panneau()->SBundo());
    EXPECT_EQ(NomsOnglets(), depart + QStringList{QStringLiteral("Contrefort nef C5")});
    Cliquer(panneau()->SBundo());
    EXPECT_EQ(NomsOnglets(), depart);
    EXPECT_EQ(onglets()->TabsCount(), 1 + depart.size());
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());
    EXPECT_FALSE(panneau()->SBundo()->isEnabled());

    Cliquer(panneau()->SBredo());
    EXPECT_EQ(NomsOnglets(), depart + QStringList{QStringLiteral("Contrefort nef C5")});
}

TEST_F(FenetrePrincipale, CutAndPasteMovesATabAndUndoPutsItBack)
{
    Demarrer({chemin});
    const QStringList depart = NomsOnglets();
    CliquerOnglet(1);
    // Tab 1 is the first calculation. Cutting it and pasting it at the end rotates the names: [a,
    // b, c] becomes [b, c, a].
    Commande(TCommandeOnglet::Couper);
    CliquerOnglet(onglets()->TabsCount() - 1);
    Commande(TCommandeOnglet::CollerEnFin);
    EXPECT_EQ(NomsOnglets(), depart.mid(1) + depart.mid(0, 1));
    EXPECT_TRUE(fenetre->AcFichEnr->isEnabled());
    DefaireTout();
    EXPECT_EQ(NomsOnglets(), depart);
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());
}

TEST_F(FenetrePrincipale, TheCalculationMenuComputesEveryTab)
{
    Demarrer({chemin});
    // The results are cleared first, so a non-empty combination afterwards can only come from the
    // Calcul menu.
    for (const TCalcul* c : document()->Calculs())
        c->DAP->Data.Sections.front().se_maxExc.mx_combi.clear();
    fenetre->MiCalcul->trigger();
    inactivite();
    for (const TCalcul* c : document()->Calculs())
        EXPECT_FALSE(c->DAP->Data.Sections.front().se_maxExc.mx_combi.isEmpty()) << c->nomtab.toStdString();
}

TEST_F(FenetrePrincipale, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    Demarrer({chemin});
    SaisirMemo(QStringLiteral(" non enregistre"));
    // Each queued answer serves one question. Cancel keeps the window and its document; No lets
    // the close go on without saving.
    plateforme.answers.push_back(PlatformServices::Answer::Cancel);
    EXPECT_FALSE(fenetre->close());
    EXPECT_TRUE(fenetre->isVisible());
    ASSERT_EQ(plateforme.questions.size(), 1u);
    EXPECT_TRUE(plateforme.questions[0].contains(QStringLiteral("eglise.Tolvane")));
    EXPECT_NE(document(), nullptr);

    plateforme.answers.push_back(PlatformServices::Answer::No);
    EXPECT_TRUE(fenetre->close());
    fenetre.reset();
    Demarrer({chemin});
    // The reopened file does not hold the unsaved text.
    EXPECT_FALSE(document()->MemoFich.contains(QStringLiteral("non enregistre")));
}

TEST_F(FenetrePrincipale, ClosingBeforeTheFirstDisplayShowsNoMessageAndEmptiesTheMemo)
{
    // A termination request can arrive before the first display cycle has
    // run: the close must not take emptying the memo for a second display.
    fenetre = std::make_unique<TFBaseM2>();
    // Nothing is shown and no events are processed before close, so the first display cycle has
    // not run yet.
    fenetre->DebutAppli({chemin});
    EXPECT_TRUE(fenetre->close());
    EXPECT_TRUE(plateforme.messages.empty());
    EXPECT_EQ(document(), nullptr);
    EXPECT_TRUE(TexteMemo(fenetre->MemoFich()).isEmpty());
}

TEST_F(FenetrePrincipale, ANewDocumentIsClosedWithItsPromptWhenAnotherIsOpened)
{
    Demarrer({});
    // A new document gets the name NC01.Tolvane and only the general page tab, with the focus in
    // the memo.
    fenetre->AcFichNv->trigger();
    inactivite();
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(QFileInfo(document()->pathF).fileName(), QStringLiteral("NC01.Tolvane"));
    EXPECT_EQ(onglets()->TabsCount(), 1);
    EXPECT_TRUE(fenetre->PnPG()->isVisible());
    EXPECT_TRUE(fenetre->MemoFich()->hasFocus());
    SaisirMemo(QStringLiteral("brouillon"));

    // Opening another file first asks about the edited NC01 (answered No), then takes chemin from
    // the queued file names; NC01 is never written.
    plateforme.answers.push_back(PlatformServices::Answer::No);
    plateforme.fileNames.push_back(chemin);
    fenetre->AcFichOuv->trigger();
    inactivite();
    ASSERT_EQ(plateforme.questions.size(), 1u);
    EXPECT_TRUE(plateforme.questions[0].contains(QStringLiteral("NC01.Tolvane")));
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(document()->pathF, chemin);
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tolvane : ") + chemin);
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral("NC01.Tolvane"))));
}

TEST_F(FenetrePrincipale, ANewDocumentIsSavedUnderTheNameTheUserChooses)
{
    Demarrer({});
    fenetre->AcFichNv->trigger();
    inactivite();
    SaisirMemo(QStringLiteral("chapelle"));
    // The document component writes new names in lower case.
    const QString cible = dossier.filePath(QStringLiteral("chapelle.tolvane"));
    // Since the new document has never been saved, saving asks for a name, which is taken from the
    // queued file names.
    plateforme.fileNames.push_back(cible);
    fenetre->AcFichEnr->trigger();
    inactivite();
    EXPECT_TRUE(QFileInfo::exists(cible));
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tolvane : ") + cible);
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());

    fenetre->AcFichFerm->trigger();
    inactivite();
    EXPECT_EQ(document(), nullptr);
    // Closing the document leaves the window with no document: its title says so and the pages and
    // tabs are off.
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tolvane : (rien en cours)"));
    EXPECT_FALSE(fenetre->PnPG()->isVisible());
    EXPECT_FALSE(onglets()->isEnabled());
}

TEST_F(FenetrePrincipale, AMissingDocumentOpensNothingSaysWhyAndKeepsNoLock)
{
    const QString abime = dossier.filePath(QStringLiteral("abime.Tolvane"));
    Demarrer({abime});
    EXPECT_EQ(document(), nullptr);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("abime.Tolvane")));
    // The lock file, the name with a tilde before the extension, must not remain after a failed
    // opening.
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral("abime.~Tolvane"))));
    EXPECT_EQ(fenetre->windowTitle(), QStringLiteral("Tolvane"));
    EXPECT_FALSE(onglets()->isEnabled());
}

TEST_F(FenetrePrincipale, EnterMovesTheFocusExceptInTheMemo)
{
    Demarrer({chemin});
    fenetre->MemoFich()->setFocus();
    const int lignes = fenetre->MemoFich()->blockCount();
    // In the memo, Return adds a line and keeps the focus; in the tab bar it moves the focus on.
    QTest::keyClick(fenetre->MemoFich(), Qt::Key_Return);
    inactivite();
    EXPECT_TRUE(fenetre->MemoFich()->hasFocus());
    EXPECT_EQ(fenetre->MemoFich()->blockCount(), lignes + 1);

    onglets()->setFocus();
    ASSERT_TRUE(onglets()->hasFocus());
    QTest::keyClick(onglets(), Qt::Key_Return);
    inactivite();
    EXPECT_FALSE(onglets()->hasFocus());
}

TEST_F(FenetrePrincipale, TheWindowComesBackWhereTheUserLeftIt)
{
    Demarrer({});
    const QRect ecran = fenetre->screen()->availableGeometry();
    // The window is placed away from the corner, at three quarters of the screen, so that its
    // stored place differs from where it starts.
    fenetre->setGeometry(QRect(ecran.topLeft() + QPoint(60, 70), ecran.size() * 3 / 4));
    inactivite();
    const QRect place = fenetre->geometry();
    EXPECT_TRUE(fenetre->close());
    fenetre.reset();
    Demarrer({});
    EXPECT_EQ(fenetre->geometry().size(), place.size());
    EXPECT_EQ(fenetre->geometry().topLeft(), place.topLeft());
}

// A placement stored on a larger screen, partly off this one, comes back
// fitted to the screen: every edge of the window on it.
TEST_F(FenetrePrincipale, AWindowStoredOnALargerScreenComesBackWholeOnThisOne)
{
    Demarrer({});
    const QRect ecran = fenetre->screen()->availableGeometry();
    // The window starts at mid-screen and is twice the screen's size, so the stored place runs
    // past the right and bottom edges.
    fenetre->setGeometry(QRect(ecran.left() + ecran.width() / 2, ecran.top() + 40, ecran.width() * 2, ecran.height() * 2));
    inactivite();
    EXPECT_TRUE(fenetre->close());
    fenetre.reset();
    Demarrer({});
    // The window's size is fitted before the desktop frames it: its client
    // area is no larger than the screen and starts on it.
    const QRect place = fenetre->geometry();
    EXPECT_LE(place.width(), ecran.width());
    EXPECT_LE(place.height(), ecran.height());
    EXPECT_TRUE(ecran.contains(place.topLeft())) << place.x() << ' ' << place.y();
    // The window is brought back near the left edge rather than only made smaller where it stood.
    EXPECT_LT(place.x(), ecran.left() + 10) << "moved back from the right";
    EXPECT_GE(fenetre->width(), fenetre->minimumSizeHint().width());
    EXPECT_GE(fenetre->height(), fenetre->minimumSizeHint().height());
}

TEST_F(FenetrePrincipale, AMissingManualIsSaidInFrench)
{
    // Neither a help file of the user's own nor the manual beside this test program.
    Demarrer({});
    // The test first makes sure no help file exists where the window looks for one, so the message
    // is expected.
    ASSERT_FALSE(QFileInfo::exists(fenetre->DF().FichierAide()));
    fenetre->MiIndexAide->trigger();
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("tolvane.qch")));
    EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("introuvable")));
    EXPECT_TRUE(plateforme.openedUrls.empty());
}

TEST_F(FenetrePrincipale, AHelpFileOfTheUsersOwnOpensWithTheDesktopsViewer)
{
    Demarrer({});
    // An empty file where the window looks for the help file is enough to send the user to the
    // desktop's viewer; it is removed at the end so later tests find none.
    QFile chm(fenetre->DF().FichierAide());
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    fenetre->MiIndexAide->trigger();
    EXPECT_TRUE(plateforme.messages.empty());
    ASSERT_EQ(plateforme.openedUrls.size(), 1u);
    EXPECT_EQ(plateforme.openedUrls[0], QUrl::fromLocalFile(fenetre->DF().FichierAide()));
    QFile::remove(fenetre->DF().FichierAide());
}

TEST_F(FenetrePrincipale, ControlsShowTheirFrenchNamesToAssistiveTechnologies)
{
    Demarrer({chemin});
    // This gives the accessible name of a widget, or an empty string when Qt gives no interface
    // for it.
    const auto nom = [](QObject* o) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
        return i ? i->text(QAccessible::Name) : QString();
    };
    QToolBar* barre = fenetre->findChild<QToolBar*>(QStringLiteral("TBrEdit"));
    ASSERT_NE(barre, nullptr);
    EXPECT_EQ(nom(barre->widgetForAction(fenetre->AcFichOuv)), QStringLiteral("ouvrir un fichier"));
    EXPECT_EQ(nom(barre->widgetForAction(fenetre->AcFichEnr)), QStringLiteral("enregistrer"));
    EXPECT_EQ(nom(fenetre->MemoFich()), QStringLiteral("Mémo du fichier"));
    QAccessibleInterface* bande = QAccessible::queryAccessibleInterface(onglets());
    ASSERT_NE(bande, nullptr);
    EXPECT_EQ(bande->role(), QAccessible::PageTabList);
    EXPECT_FALSE(nom(panneau()->SBundo()).isEmpty());
}

TEST(DemarrageApplication, NumbersUseTheDecimalPointAndQtSpeaksFrench)
{
    // This prepares the process-wide Qt state: locale, translators, icon, style and a thread that
    // reads the font list.
    std::unique_ptr<TApplicationPreparee> preparation = PreparerApplication();
    // The font list is being read beside the main thread, which may measure
    // texts meanwhile: both meet in the font database.
    EXPECT_TRUE(preparation->listePolices.joinable());
    EXPECT_GT(QFontMetrics(QFont(QStringLiteral("Arial"), 12)).horizontalAdvance(QStringLiteral("Tolvane")), 0);
    // With the chosen locale both Qt and C's strtod read and write numbers with a decimal point.
    EXPECT_EQ(QLocale().toString(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
    ASSERT_NE(preparation->traduction, nullptr) << "Qt's French translations (qt6-translations-l10n) are missing";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    // The translator is taken off the application before it is destroyed together with
    // preparation.
    QCoreApplication::removeTranslator(preparation->traduction.get());
    // Qt's style, with the bars' icons decoded when first shown.
    const auto* style = dynamic_cast<const TStyleApplication*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name(), QStringLiteral("fusion"));
    // Ending the application waits for the reading: nothing runs any more.
    preparation.reset();
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    // The thread also opened the image plugins.
    QFile cartes(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(cartes.open(QIODevice::ReadOnly));
    EXPECT_TRUE(cartes.readAll().contains("/imageformats/"));
    // Preparing again keeps the one application style.
    const std::unique_ptr<TApplicationPreparee> encore = PreparerApplication();
    EXPECT_EQ(QApplication::style(), style);
    QCoreApplication::removeTranslator(encore->traduction.get());
    // The plain Fusion style is set again so that later tests do not depend on this one.
    QApplication::setStyle(QStringLiteral("Fusion"));
}

namespace {

// A buttress frame as the main window hosts it: it records what it is asked
// to show and read back.
struct CadreEssai : QWidget, TCadreContrefort {
    explicit CadreEssai(QWidget& panneau) : QWidget(&panneau) {}
    QWidget* Widget() override { return this; }
    QSize TailleMinimale() const override { return {783, 615}; }
    void AfficherDonnees(TDonneesAppli& DA) override { affiches.append(&DA); }
    void LireFiche(TDonneesAppli& DA) override { lus.append(&DA); }
    void AfficherVerdict(TDonneesAppli& DA) override { verdicts.append(&DA); }
    void RangerReglages() override { ++rangements; }
    int rangements = 0;
    QList<TDonneesAppli*> affiches;
    QList<TDonneesAppli*> lus;
    QList<TDonneesAppli*> verdicts;
};

} // namespace

TEST_F(FenetrePrincipale, TheHostedFrameShowsTheSelectedCalculationAndScrollsRatherThanShrink)
{
    CadreEssai* cadre = nullptr;
    // The window builds its frame through this factory inside the calculation panel; cadre keeps a
    // pointer to it so the test can inspect it.
    fenetre = std::make_unique<TFBaseM2>([&cadre](QWidget& panneau, TFBaseM2&) {
        auto c = std::make_unique<CadreEssai>(panneau);
        cadre = c.get();
        return std::unique_ptr<TCadreContrefort>(std::move(c));
    });
    fenetre->DebutAppli({chemin});
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre.get()));
    inactivite();
    ASSERT_NE(cadre, nullptr);
    EXPECT_TRUE(fenetre->PnData()->isAncestorOf(cadre));

    // Tab 2 is the second calculation, Calculs()[1], because tab 0 is the general page.
    CliquerOnglet(2);
    EXPECT_TRUE(fenetre->PnData()->isVisible());
    ASSERT_FALSE(cadre->affiches.isEmpty());
    EXPECT_EQ(cadre->affiches.last(), document()->Calculs()[1]->DAP.get());

    // The window never squeezes the frame below its size: on a screen too
    // small for it, the calculation page scrolls and the window still fits.
    fenetre->resize(500, 400);
    inactivite();
    EXPECT_LE(fenetre->width(), 500);
    EXPECT_LE(fenetre->height(), 400);
    EXPECT_GE(cadre->width(), 783);
    EXPECT_GE(cadre->height(), 615);
    auto* defilement = fenetre->findChild<QScrollArea*>(QStringLiteral("DefilementCadre"));
    ASSERT_NE(defilement, nullptr);
    EXPECT_TRUE(defilement->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(defilement->verticalScrollBar()->isVisible());
    // The vertical range covers at least the part of the 615 pixels that does not fit in the
    // viewport.
    EXPECT_GE(defilement->verticalScrollBar()->maximum(), 615 - defilement->viewport()->height());

    // Asked by the frame before its drawing or results: the selected
    // calculation is computed with validation and its verdict shown.
    cadre->verdicts.clear();
    // One verdict is shown, and only for the selected calculation.
    fenetre->CalculerSelection();
    EXPECT_EQ(cadre->verdicts, QList<TDonneesAppli*>{document()->Calculs()[1]->DAP.get()});

    // Closing the window stores the frame's settings with the window's.
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(cadre->rangements, 1);
}

namespace {

TFSelUR* ListeOuverte()
{
    // This returns the first visible step-list window among the top-level widgets, or null when
    // none is open.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFSelUR*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Chooses the row of the step list that opens on the next click.
void ChoisirDansLaListe(int ligne, QStringList& lignes)
{
    // The timer fires once the event loop runs again, which is after the click below has opened
    // the list. The ASSERT inside the lambda only leaves the lambda.
    QTimer::singleShot(0, [ligne, &lignes] {
        TFSelUR* liste = ListeOuverte();
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->LB->count(); ++i)
            lignes << liste->LB->item(i)->text();
        // The mouse is moved over the row before clicking, then the click is given at the row's
        // centre.
        const QPoint p = liste->LB->visualItemRect(liste->LB->item(ligne)).center();
        QTest::mouseMove(liste->LB->viewport(), p);
        QTest::mouseClick(liste->LB->viewport(), Qt::LeftButton, {}, p);
    });
}

} // namespace

TEST_F(FenetrePrincipale, SeveralStepsAreUndoneAndRedoneThroughTheStepLists)
{
    Demarrer({chemin});
    const QStringList depart = NomsOnglets();
    const QString memo = document()->MemoFich;
    // Three steps are made: the memo edit, then the two added tabs.
    SaisirMemo(QStringLiteral(" suite"));
    plateforme.inputs.push_back(QStringLiteral("Contrefort nef C5"));
    Commande(TCommandeOnglet::Ajouter);
    plateforme.inputs.push_back(QStringLiteral("Contrefort nef C6"));
    Commande(TCommandeOnglet::Ajouter);

    QStringList lignes;
    ChoisirDansLaListe(1, lignes); // the two tab steps, not the memo
    QTest::mouseClick(panneau()->SBundoL(), Qt::LeftButton);
    inactivite();
    // The undo list holds the three steps, newest first, so choosing row 1 undoes rows 0 and 1,
    // the two added tabs, and keeps the memo edit.
    EXPECT_EQ(lignes.size(), 3);
    EXPECT_EQ(NomsOnglets(), depart);
    EXPECT_EQ(document()->MemoFich, memo + QStringLiteral(" suite"));
    EXPECT_TRUE(panneau()->SBundo()->isEnabled());

    lignes.clear();
    ChoisirDansLaListe(1, lignes);
    QTest::mouseClick(panneau()->SBredoL(), Qt::LeftButton);
    inactivite();
    // Only the two undone steps are left to redo; choosing row 1 redoes both, so redo turns off.
    EXPECT_EQ(lignes.size(), 2);
    EXPECT_EQ(NomsOnglets(), depart + (QStringList{QStringLiteral("Contrefort nef C5"), QStringLiteral("Contrefort nef C6")}));
    EXPECT_FALSE(panneau()->SBredo()->isEnabled());
}
