// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/gui/ModalDialog.h"
#include "settings/SettingsFixture.h"

#include "settings/gui/FinfoRev.h"
#include "settings/gui/PlacedWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One run of the application as the revision window sees it: the main
// window's store loaded, the revision window made, shown at start-up when due,
// its settings stored at the end.
class FenetreRevision : public SettingsTest {
protected:
    // Every start-up display goes through this counter, so no window appears during the tests; the
    // check shows that the hook runs before the window has been shown.
    FenetreRevision()
    {
        TFinfoRev::setAffichageDemarrage([this](TFinfoRev& fenetre) {
            ++affichages;
            EXPECT_FALSE(fenetre.isVisible());
        });
    }
    // An empty function puts the default start-up display back for the tests that come after.
    ~FenetreRevision() override { TFinfoRev::setAffichageDemarrage({}); }

    // Members are destroyed in reverse order, so fenetre and WR go before principale, the widget
    // that both of them were built on.
    struct Execution {
        QWidget principale;
        std::unique_ptr<TWinReg> WR;
        std::unique_ptr<TFinfoRev> fenetre;
    };

    std::unique_ptr<Execution> Demarrer(const QString& revision)
    {
        auto execution = std::make_unique<Execution>();
        // This object name is the key under which the main window's settings are stored, as in
        // FBaseM2/WinLTWH.
        execution->principale.setObjectName(QStringLiteral("FBaseM2"));
        execution->WR = std::make_unique<TWinReg>(TWinReg::Role::MainWindow);
        execution->WR->setNomAppli(QStringLiteral("Tolvane"));
        AttacherFenetre(*execution->WR, execution->principale);
        // The store is loaded before Creer, so the revision window finds the settings that the
        // previous run saved.
        execution->WR->ChargeReg(0);
        execution->fenetre = TFinfoRev::Creer(&execution->principale, revision);
        // InitialShow uses the stored settings to decide whether the start-up display hook runs.
        execution->fenetre->InitialShow();
        return execution;
    }

    void Terminer(Execution& execution)
    {
        // The window hands its settings to the store first; RangeReg then writes configuration 0
        // with them, and in the other order they would be left out.
        execution.fenetre->RangerReglages();
        ASSERT_TRUE(execution.WR->RangeReg(0));
    }

    // The user ticks or unticks the box in the window shown by the about
    // command, then closes it.
    void BasculerCase(TFinfoRev& fenetre)
    {
        PendantDialogue<QDialog>([](QDialog& dialogue) {
            auto& revision = dynamic_cast<TFinfoRev&>(dialogue);
            // The click lands 8 pixels in from the left edge, halfway down, on the box itself;
            // each click flips its state.
            QTest::mouseClick(revision.CkBxNoAffi, Qt::LeftButton, {}, QPoint(8, revision.CkBxNoAffi->height() / 2));
            QTest::mouseClick(revision.OKBtn, Qt::LeftButton);
        });
        // The window runs as a dialog, and the actions set up above run while it is open.
        fenetre.executer();
    }

    int affichages = 0;
};

const QString kRevision1 = QStringLiteral("Révision 1.0.0.0");
const QString kRevision2 = QStringLiteral("Révision 1.1.0.0");

} // namespace

TEST_F(FenetreRevision, ShowsTheRevisionAndItsBox)
{
    auto execution = Demarrer(kRevision1);
    const TFinfoRev& fenetre = *execution->fenetre;
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Tolvane"));
    EXPECT_EQ(fenetre.LbRev->text(), kRevision1);
    EXPECT_EQ(fenetre.CkBxNoAffi->text(), QStringLiteral("ne plus afficher cette fenêtre au démarrage"));
    EXPECT_FALSE(fenetre.CkBxNoAffi->isChecked());
    EXPECT_TRUE(fenetre.MemoRev->isReadOnly());
}

TEST_F(FenetreRevision, ShownAtEachStartUntilTickedThenAgainForANewRevision)
{
    {
        auto premiere = Demarrer(kRevision1);
        EXPECT_EQ(affichages, 1);
        premiere->fenetre->InitialShow();
        // A second InitialShow in the same run shows nothing more.
        EXPECT_EQ(affichages, 1) << "at most once per run";
        Terminer(*premiere);
    }
    {
        auto deuxieme = Demarrer(kRevision1);
        EXPECT_EQ(affichages, 2) << "not ticked: shown again";
        BasculerCase(*deuxieme->fenetre);
        EXPECT_TRUE(deuxieme->fenetre->CkBxNoAffi->isChecked());
        Terminer(*deuxieme);
    }
    // Ticking the box stores the revision text itself, so the window stays hidden only while the
    // revision is unchanged.
    EXPECT_EQ(Stored(QStringLiteral("Vok"), QStringLiteral("FinfoRev/InfoVersNoAff")), kRevision1);
    {
        auto troisieme = Demarrer(kRevision1);
        EXPECT_EQ(affichages, 2) << "ticked for this revision";
        EXPECT_TRUE(troisieme->fenetre->CkBxNoAffi->isChecked());
        Terminer(*troisieme);
    }
    auto nouvelle = Demarrer(kRevision2);
    EXPECT_EQ(affichages, 3) << "a new revision shows it again";
    EXPECT_FALSE(nouvelle->fenetre->CkBxNoAffi->isChecked());
}

TEST_F(FenetreRevision, UntickingTheBoxBringsTheWindowBackAtTheNextStart)
{
    {
        auto execution = Demarrer(kRevision1);
        BasculerCase(*execution->fenetre);
        Terminer(*execution);
    }
    {
        auto execution = Demarrer(kRevision1);
        // The first run ticked the box, so this run has not shown the window and the count is
        // still the first run's 1.
        ASSERT_EQ(affichages, 1);
        BasculerCase(*execution->fenetre);
        EXPECT_FALSE(execution->fenetre->CkBxNoAffi->isChecked());
        Terminer(*execution);
    }
    Demarrer(kRevision1);
    // The returned run is discarded at the end of this statement; only the count matters here.
    EXPECT_EQ(affichages, 2);
}

TEST_F(FenetreRevision, DefaultStartUpDisplayOpensTheWindowWithoutWaiting)
{
    // With no hook, the application's own start-up display is used.
    TFinfoRev::setAffichageDemarrage({});
    const QByteArray sans = qgetenv("TOLVANE_SANS_FENETRE_REVISION");
    // The variable is removed so that the default display actually opens the window.
    qunsetenv("TOLVANE_SANS_FENETRE_REVISION");
    auto execution = Demarrer(kRevision1);
    // The variable is put back to its earlier value, or to 1 when that was empty, so the run below
    // starts with it set.
    qputenv("TOLVANE_SANS_FENETRE_REVISION", sans.isEmpty() ? QByteArray("1") : sans);
    EXPECT_TRUE(execution->fenetre->isVisible());
    // InitialShow has already returned while the modal window is visible, so the display did not
    // block waiting for the window to close.
    EXPECT_TRUE(execution->fenetre->isModal());
    execution->fenetre->close();

    auto automatique = Demarrer(kRevision2);
    // With the variable set, the default display opens no window at all.
    EXPECT_FALSE(automatique->fenetre->isVisible()) << "automated runs see no window";
}
