// SPDX-License-Identifier: GPL-3.0-or-later
// The application as a user meets it: the real main window hosting the real
// buttress frame, on a copy of the realistic example.

#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"
#include "report/gui/DocumentReportDialog.h"
#include "util/DoUndo.h"
#include "support/gui/ChurchWindow.h"
#include "support/gui/TabCaptionColour.h"
#include "documents/Calcul.h"
#include "documents/FichPb.h"
#include "editing/DataControl.h"
#include "editing/UndoRecords.h"
#include "editing/gui/DcPanneau.h"
#include "files/DocFich.h"
#include "frame/gui/HostedButtressFrame.h"
#include "model/DonneesAppli.h"
#include "settings/RegistrySettings.h"
#include "shell/DocumentSession.h"
#include "shell/gui/DcTabControl.h"
#include "shell/gui/FBaseM2.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The application as it ships: the main window with the hosted buttress frame.
struct ApplicationAvecCadre : FenetreEglise {
    // The base fixture's SetUp runs first, then Demarrer opens the main window on chemin with the
    // buttress frame factory, so each test in this fixture starts with the real window already
    // showing the example.
    void SetUp() override
    {
        FenetreEglise::SetUp();
        Demarrer({chemin}, FabriqueCadreContrefort());
    }

    // The document is fetched from the session on every call, so a test reads the model as it is
    // after an edit or an undo rather than an earlier snapshot; front() needs the document to hold
    // at least one calculation.
    TCalcul* premierCalcul() const { return fenetre->Session().Document()->Calculs().front(); }

    void CliquerOnglet(int ix)
    {
        TdcTabControl* onglets = fenetre->TC();
        // The click lands 10 pixels right of the tab's left edge at half the bar's height, so it
        // falls inside tab ix rather than on its border; inactivite then lets the click's events
        // run before the test looks at any state.
        QTest::mouseClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(ix) + 10, onglets->height() / 2));
        inactivite();
    }

    // The user types a value in the cell of the sheet's row, confirms it and
    // leaves the sheet for the tab bar.
    void Saisir(QTableView& vle, int ligne, const QString& valeur)
    {
        // Column 1 holds the values, and column 0 holds the keys that LigneDeCle searches.
        const QModelIndex cellule = vle.model()->index(ligne, 1);
        vle.setFocus();
        vle.setCurrentIndex(cellule);
        vle.edit(cellule);
        inactivite();
        // After edit() and inactivite the focused widget should be the cell's line editor; an
        // ASSERT in this void helper only returns from Saisir, so the calling test goes on and
        // fails on its later checks.
        auto* editeur = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editeur, nullptr) << "the cell opens an editor";
        // Selecting everything first makes the typed text replace the old value instead of being
        // added to it.
        editeur->selectAll();
        QTest::keyClicks(editeur, valeur);
        QTest::keyClick(editeur, Qt::Key_Return);
        // Return confirms the value; moving focus to the tab bar is what takes the user out of the
        // sheet.
        fenetre->TC()->setFocus();
        inactivite();
    }

    // Zero red pixels means the tab's caption is not drawn in red.
    int PixelsRougesOnglet(int ix) const { return PixelsRougesLegende(*fenetre->TC(), ix); }

    // The row of the sheet whose key is cle, the first one from the top.
    int LigneDeCle(QTableView& vle, const QString& cle) const
    {
        // The scan runs top down and compares trimmed keys, so spaces around a key do not matter;
        // -1 means no row matched, which callers reject with ASSERT_GE.
        for (int r = 0; r < vle.model()->rowCount(); ++r)
            if (vle.model()->index(r, 0).data().toString().trimmed() == cle)
                return r;
        return -1;
    }
};

} // namespace

TEST_F(ApplicationAvecCadre, AValueTypedInTheSheetIsOneUndoStepThatUndoPutsBack)
{
    CliquerOnglet(1);
    auto* vle = fenetre->findChild<QTableView*>(QStringLiteral("VLE"));
    ASSERT_NE(vle, nullptr);
    ASSERT_TRUE(vle->isVisible()) << "the calculation page shows the sheet";
    const int ligne = LigneDeCle(*vle, QStringLiteral("largeur du tolvane suivant Y (cm)"));
    ASSERT_GE(ligne, 0);
    // The model holds the width in metres while the sheet shows centimetres: 1.10 m is shown as
    // "110", and typing "125" stores 1.25.
    const double avant = premierCalcul()->DAP->Data.Sections[0].se_lrgsec;
    ASSERT_DOUBLE_EQ(avant, 1.10);

    Saisir(*vle, ligne, QStringLiteral("125"));

    EXPECT_DOUBLE_EQ(premierCalcul()->DAP->Data.Sections[0].se_lrgsec, 1.25);
    const QString defaire = fenetre->Session().DC().aDefaire();
    // Undo records are joined by kSepEnreg, so a history with no separator holds a single record.
    EXPECT_EQ(defaire.count(kSepEnreg), 0) << "one undo record";
    EXPECT_EQ(DecouperEnregUR(defaire).libelle, QStringLiteral("changement d'une valeur : section 1, largeur"));
    EXPECT_TRUE(fenetre->AcFichEnr->isEnabled()) << "the edit can be saved";

    // Undo goes through the data control's own undo button rather than a menu action.
    QTest::mouseClick(fenetre->DC()->SBundo(), Qt::LeftButton);
    inactivite();
    EXPECT_DOUBLE_EQ(premierCalcul()->DAP->Data.Sections[0].se_lrgsec, avant);
    // The sheet shows the restored 1.10 m again as "110" cm.
    EXPECT_EQ(vle->model()->index(ligne, 1).data().toString(), QStringLiteral("110"));
}

TEST_F(ApplicationAvecCadre, TheResultsPageShowsTheVerdictOfTheSelectedCalculation)
{
    CliquerOnglet(1);
    auto* pages = fenetre->findChild<QTabWidget*>(QStringLiteral("PCPages"));
    ASSERT_NE(pages, nullptr);
    // Page 2 of PCPages is the results page, where the status label lives.
    pages->setCurrentIndex(2);
    inactivite();
    auto* statut = fenetre->findChild<QLabel*>(QStringLiteral("PnStatutCalcul"));
    ASSERT_NE(statut, nullptr);
    EXPECT_EQ(statut->text(), QStringLiteral("Résultat : ACCEPTABLE"));
    // The exact background colour is part of what the verdict shows, so a change of palette fails
    // here.
    EXPECT_EQ(statut->palette().color(statut->backgroundRole()), QColor(0xFF, 0xCC, 0x99));
}

TEST_F(ApplicationAvecCadre, TheDrawingTellsAssistiveTechnologiesWhatItShows)
{
    CliquerOnglet(1);
    auto* dessin = fenetre->findChild<QWidget*>(QStringLiteral("Pbx"));
    ASSERT_NE(dessin, nullptr);
    QAccessibleInterface* acces = QAccessible::queryAccessibleInterface(dessin);
    ASSERT_NE(acces, nullptr);
    // Only the start of the description is checked, so the rest of it can follow the drawing
    // without breaking the test.
    EXPECT_EQ(acces->text(QAccessible::Name), QStringLiteral("Dessin du tolvane"));
    EXPECT_TRUE(acces->text(QAccessible::Description).startsWith(QStringLiteral("Coupe du tolvane")));
}

TEST_F(ApplicationAvecCadre, TheTabCaptionTurnsRedForInvalidDataAndBackWhenCorrected)
{
    CliquerOnglet(1);
    auto* vle = fenetre->findChild<QTableView*>(QStringLiteral("VLE"));
    auto* pages = fenetre->findChild<QTabWidget*>(QStringLiteral("PCPages"));
    ASSERT_NE(vle, nullptr);
    ASSERT_NE(pages, nullptr);
    // The level of the first section, typed above the second one's.
    const int ligne = LigneDeCle(*vle, QStringLiteral("niveau de la section (m)"));
    ASSERT_GE(ligne, 0);
    // No red pixels before the edit gives the baseline that the later checks compare against.
    EXPECT_EQ(PixelsRougesOnglet(1), 0);
    Saisir(*vle, ligne, QStringLiteral("50"));
    pages->setCurrentIndex(2); // leaving the sheet computes with validation
    inactivite();
    // EtatCalcul is -1 once the data are refused, and 0 after the correction below.
    EXPECT_EQ(premierCalcul()->EtatCalcul(), -1);
    // The fake platform collects message boxes in messages instead of showing them.
    EXPECT_FALSE(plateforme.messages.empty()) << "the user is told which section is wrong";
    EXPECT_GT(PixelsRougesOnglet(1), 0);

    // The test returns to page 0 so the sheet can be edited again before typing the corrected
    // level.
    pages->setCurrentIndex(0);
    inactivite();
    Saisir(*vle, ligne, QStringLiteral("0"));
    pages->setCurrentIndex(2);
    inactivite();
    EXPECT_EQ(premierCalcul()->EtatCalcul(), 0);
    EXPECT_EQ(PixelsRougesOnglet(1), 0);
}

TEST_F(ApplicationAvecCadre, TheFilesMenuMakesTheReportOfTheWholeDocument)
{
    // PagesPdf and TextePdf need the external PDF tools, so without them the test is skipped
    // rather than failed.
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils absent";
    QAction* entree = fenetre->MiRapportDocument;
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->text(), QStringLiteral("Rapport du &document..."));
    EXPECT_TRUE(entree->isEnabled());
    const TFichPb& document = *fenetre->Session().Document();
    ASSERT_GE(document.Calculs().size(), 2);
    const QString pdf = QFileInfo(chemin).absoluteDir().filePath(QStringLiteral("rapport.pdf"));
    // The queued name answers the save dialog that the report asks for, so the PDF is written next
    // to the document.
    plateforme.fileNames.push_back(pdf);
    // vu proves the dialog was reached: an ASSERT inside the lambda only leaves the lambda, so if
    // no dialog appears vu stays false and the check after trigger fails.
    bool vu = false;
    // The user unticks the second calculation from the keyboard, then asks for the PDF.
    QTimer::singleShot(0, [&vu] {
        auto* dialogue = qobject_cast<TFRapportDocument*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        vu = true;
        EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Rapport du document"));
        dialogue->LbCalculs->setFocus();
        dialogue->LbCalculs->setCurrentRow(1);
        // Row 1 is the second calculation; Space toggles its tick, so one calculation fewer than
        // the list's rows is chosen.
        QTest::keyClick(dialogue->LbCalculs, Qt::Key_Space);
        EXPECT_EQ(dialogue->CalculsChoisis().size(), dialogue->LbCalculs->count() - 1);
        QTest::mouseClick(dialogue->BtPdf, Qt::LeftButton);
    });
    entree->trigger();
    inactivite();
    ASSERT_TRUE(vu);
    ASSERT_GT(PagesPdf(pdf), 4);
    // Page 2 holds the summary, which names the first calculation but not the unticked second one.
    const QString sommaire = TextePdf(pdf, 2, 2);
    EXPECT_TRUE(sommaire.contains(document.Calculs()[0]->nomtab)) << sommaire.toStdString();
    EXPECT_FALSE(sommaire.contains(document.Calculs()[1]->nomtab)) << sommaire.toStdString();
    // Opened as saved: the fingerprint is that of the file.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The fingerprint is the first 12 hex characters of the SHA-256 of the saved file's bytes, and
    // page 1 must print it after "empreinte ".
    const QString empreinte = QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().left(12));
    EXPECT_TRUE(TextePdf(pdf, 1, 1).contains(QStringLiteral("empreinte ") + empreinte));
    EXPECT_TRUE(TextePdf(pdf, 1, 1).contains(QStringLiteral("C. Lafargue, ingénieure structure")));
    // The document's own calculations were not changed by the report.
    EXPECT_FALSE(fenetre->Session().CompteurModifications()->Modified());
}

namespace {

// The first start of the application: no settings stored yet.
struct PremierDemarrage : FenetreEglise {
    void SetUp() override
    {
        FenetreEglise::SetUp();
        // The stored settings are cleared before Demarrer, so the window that opens finds nothing
        // saved.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, QStringLiteral("Tolvane")).clear();
        Demarrer({chemin}, FabriqueCadreContrefort());
    }
};

} // namespace

// At the first start the window opens with room for the calculation page at
// its design size, as far as the screen allows, and within the screen.
TEST_F(PremierDemarrage, TheWindowOpensWithRoomForTheCalculationPageAsFarAsTheScreenAllows)
{
    auto* pages = fenetre->findChild<QTabWidget*>(QStringLiteral("PCPages"));
    ASSERT_NE(pages, nullptr);
    // The design size is the size hint of the widget that holds the page tabs.
    const QSize conception = pages->parentWidget()->sizeHint();
    const QRect ecran = fenetre->screen()->availableGeometry();
    // Each bound is the smaller of screen and design: with a 900 px high screen and a 1100 px
    // hint, the height must be at least 900 and, by the check below, at most 900.
    EXPECT_GE(fenetre->height(), std::min(ecran.height(), conception.height())) << fenetre->height();
    EXPECT_GE(fenetre->width(), std::min(ecran.width(), conception.width())) << fenetre->width();
    EXPECT_LE(fenetre->width(), ecran.width());
    EXPECT_LE(fenetre->height(), ecran.height());
}
