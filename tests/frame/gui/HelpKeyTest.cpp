// SPDX-License-Identifier: GPL-3.0-or-later
// F1 in the real window opens the manual at the section of the page shown.

#include "support/gui/ChurchWindow.h"
#include "frame/gui/HostedButtressFrame.h"
#include "help/HelpManual.h"
#include "help/gui/HelpWindow.h"
#include "shell/gui/DcTabControl.h"
#include "util/ApplicationFiles.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Starts the church window with the buttress frame after putting the built manual where the
// program looks for it.
struct AideSurLaPage : FenetreEglise {
    QString manuel;

    void SetUp() override
    {
        FenetreEglise::SetUp();
        // The manual where the installed program finds it.
        manuel = CheminFichierApplication(QStringLiteral("tolvane.qch"));
        // QFile::copy fails when the target exists, so a manual left by an earlier run is removed
        // first.
        QFile::remove(manuel);
        ASSERT_TRUE(QFile::copy(QStringLiteral(TOLVANE_MANUEL_QCH), manuel));
        // Started only once the manual is in place, so the window can find it.
        Demarrer({chemin}, FabriqueCadreContrefort());
    }
    void TearDown() override
    {
        // The window goes before the manual file is removed.
        fenetre.reset();
        QFile::remove(manuel);
    }

    TFenetreAide* FenetreAide() const
    {
        // Only a visible help window counts, so one closed in an earlier case is not found again;
        // nullptr when none is shown.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* aide = qobject_cast<TFenetreAide*>(w); aide && aide->isVisible())
                return aide;
        return nullptr;
    }

    void AppuyerF1()
    {
        // F1 goes to the widget with focus, or to the main window when nothing has focus.
        QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : fenetre.get();
        QTest::keyClick(cible, Qt::Key_F1);
        inactivite();
    }
};

} // namespace

TEST_F(AideSurLaPage, F1OpensTheManualAtTheSectionOfThePageShown)
{
    // The calculation's pages, each with its section of the manual.
    QTest::mouseClick(fenetre->TC(), Qt::LeftButton, {}, QPoint(fenetre->TC()->GaucheOnglet(1) + 10, fenetre->TC()->height() / 2));
    // Clicking 10 pixels into tab 1 opens the calculation, whose PCPages widget is looked up next.
    inactivite();
    auto* pages = fenetre->findChild<QTabWidget*>(QStringLiteral("PCPages"));
    ASSERT_NE(pages, nullptr);
    const struct {
        int page;
        PageAide aide;
        const char* texte;
    } cas[] = {
        {0, PageAide::Donnees, "La page Données"},
        {1, PageAide::Dessin, "La page Dessin"},
        {2, PageAide::Resultats, "La page Résultats"},
    };
    for (const auto& c : cas) {
        pages->setCurrentIndex(c.page);
        // Focus inside the page, so F1 is read as asked from that page.
        pages->currentWidget()->setFocus();
        inactivite();
        AppuyerF1();
        TFenetreAide* aide = FenetreAide();
        ASSERT_NE(aide, nullptr) << "page " << c.page;
        ASSERT_TRUE(aide->Pret()) << aide->Erreur().toStdString();
        EXPECT_EQ(aide->Navigateur->source(), AdresseAide(c.aide)) << "page " << c.page;
        EXPECT_TRUE(aide->Navigateur->toPlainText().contains(QString::fromUtf8(c.texte))) << c.texte;
        // Closing the help and activating the main window again lets the next F1 reach it.
        aide->close();
        fenetre->activateWindow();
        inactivite();
    }
    EXPECT_TRUE(plateforme.messages.empty());
    // The manual is shown inside the program: no address handed to the platform.
    EXPECT_TRUE(plateforme.openedUrls.empty()) << "no outside viewer";
}
