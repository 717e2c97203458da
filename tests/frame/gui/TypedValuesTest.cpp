// SPDX-License-Identifier: GPL-3.0-or-later
// What the engineer types is what is computed, saved and undone: typed
// through the real main window, with the keyboard, then checked in the model,
// the history and the file.

#include "support/FakePlatformServices.h"
#include "ChurchSheet.h"
#include "support/gui/ChurchWindow.h"
#include "documents/Calcul.h"
#include "documents/FichPb.h"
#include "editing/DataControl.h"
#include "editing/UndoRecords.h"
#include "editing/gui/DcMemo.h"
#include "files/DocFich.h"
#include "frame/gui/FTolvane.h"
#include "frame/gui/HostedButtressFrame.h"
#include "model/ButtressText.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "model/SheetRows.h"
#include "shell/DocumentSession.h"
#include "shell/gui/DcTabControl.h"
#include "shell/gui/FBaseM2.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to the caller.
QByteArray Octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The church example with values the sheet rounds: the first ressaut of C3
// has a level of 3.534 m, a length of 2.005 m, a strength of 2.25 MPa and a
// friction angle of 0.6 rad.
const QByteArray kSectionExacte = "3.534\t2.005\t1\t0\t2200\t2.25\t0.6\t";
// kSectionExemple is the fragment the shipped example holds, and PreparerDocument swaps it for
// kSectionExacte.
const QByteArray kSectionExemple = "3.5\t2\t1\t0\t2200\t4\t0.610865238198015\t";

struct SaisieDansLaFenetre : FicheEglise {
    void PreparerDocument() override
    {
        QByteArray octets = Octets(chemin);
        // Asserting that the fragment is there stops the replace from silently changing nothing.
        ASSERT_TRUE(octets.contains(kSectionExemple));
        octets.replace(kSectionExemple, kSectionExacte);
        QFile f(chemin);
        // Truncate is needed because each replacement is 5 bytes shorter (30 against 35), so
        // without it the old file's last bytes would stay at the end.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
    }

    void CtrlS()
    {
        // The shortcut goes to whichever widget has focus, as the user's Ctrl+S would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        inactivite();
    }

    // The document as the file holds it now, read afresh.
    std::unique_ptr<TFichPb> Relu() const
    {
        auto relu = std::make_unique<TFichPb>();
        bool ok = false;
        bool modif = false;
        // Lire reports success in ok; the EXPECT lets the test go on and still returns the
        // document if reading fails.
        relu->Lire(chemin, ok, modif);
        EXPECT_TRUE(ok);
        return relu;
    }
};

} // namespace

TEST_F(SaisieDansLaFenetre, CtrlSSavesWhatIsTypedInTheMemoWithoutLeavingIt)
{
    fenetre->MemoFich()->setFocus();
    // Ctrl+End puts the cursor at the end of the memo, so the typed words are added after its
    // existing text.
    QTest::keyClick(fenetre->MemoFich(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(fenetre->MemoFich(), QStringLiteral(" mur nord"));
    EXPECT_TRUE(fenetre->AcFichEnr->isEnabled()) << "what is typed can be saved at once";
    CtrlS();
    EXPECT_TRUE(Relu()->MemoFich.endsWith(QStringLiteral(" mur nord")));
    // Once saved, the save action is disabled again.
    EXPECT_FALSE(fenetre->AcFichEnr->isEnabled());
}

TEST_F(SaisieDansLaFenetre, CtrlSSavesAValueTypedInTheSheetWithoutEnter)
{
    CliquerOnglet(1);
    const int ligne = TSheetRows::Ligne(0, 3); // width of the first section, cm
    // TaperSansQuitter leaves the editor open, so the save must take the value from the editor
    // itself.
    QLineEdit* editeur = TaperSansQuitter(ligne, QStringLiteral("125"));
    ASSERT_NE(editeur, nullptr);
    EXPECT_TRUE(fenetre->AcFichEnr->isEnabled()) << "what is typed can be saved at once";
    CtrlS();
    // Both the file and the live model hold 1.25; an exact compare works because 1.25 is exactly
    // representable as a double.
    EXPECT_EQ(Relu()->Calculs()[0]->DAP->Data.Sections[0].se_lrgsec, 1.25);
    EXPECT_EQ(calcul(0).DAP->Data.Sections[0].se_lrgsec, 1.25);
}

TEST_F(SaisieDansLaFenetre, AValueTypedWithoutEnterIsNeitherLostAtCloseNorReplacedByATabClick)
{
    CliquerOnglet(1);
    ASSERT_NE(TaperSansQuitter(TSheetRows::Ligne(0, 3), QStringLiteral("125")), nullptr);
    // Clicking another tab confirms the pending value and records it as one undo step.
    CliquerOnglet(2);
    EXPECT_EQ(calcul(0).DAP->Data.Sections[0].se_lrgsec, 1.25) << "kept when another tab is clicked";
    EXPECT_EQ(DecouperEnregUR(fenetre->Session().DC().aDefaire()).libelle,
              QStringLiteral("changement d'une valeur : section 1, largeur"));

    CliquerOnglet(1);
    ASSERT_NE(TaperSansQuitter(TSheetRows::Ligne(0, 3), QStringLiteral("130")), nullptr);
    // The queued Cancel answers the question about unsaved changes, so close() returns false and
    // the window stays.
    plateforme.answers.push_back(PlatformServices::Answer::Cancel);
    EXPECT_FALSE(fenetre->close()) << "closing asks about the unsaved value";
    ASSERT_EQ(plateforme.questions.size(), 1u);
    // The value typed without Enter (130 cm) is already in the model when the question is asked.
    EXPECT_EQ(calcul(0).DAP->Data.Sections[0].se_lrgsec, 1.30);
}

// Typing a comment changes the comment and nothing else: every other value
// of the calculation is saved byte for byte as the file held it.
TEST_F(SaisieDansLaFenetre, TypingACommentLeavesEveryOtherValueAsTheFileHeldIt)
{
    // The file's bytes before any edit, used to check afterwards that untouched lines are
    // unchanged.
    const QByteArray avant = Octets(chemin);
    CliquerOnglet(1);
    // Row 0 is the calculation's comment.
    Taper(0, QStringLiteral("verifie sur place"));
    Taper(TSheetRows::Ligne(1, 7), QStringLiteral("0.75")); // shown "0.8"
    Taper(TSheetRows::Ligne(2, 31), QStringLiteral("ressaut repris"));
    // The sheet shows 0.75 rounded to "0.8", yet 0.75 is what gets saved.
    EXPECT_EQ(vle().model()->index(TSheetRows::Ligne(1, 7), 1).data().toString(), QStringLiteral("0.8"));
    CtrlS();

    const auto relu = Relu();
    const TData& lu = relu->Calculs()[0]->DAP->Data;
    // The second section's other values keep their exact file values, 3.534 and 2.005, rather than
    // the sheet's rounded display.
    EXPECT_EQ(lu.Sections[1].se_niveau, 3.534);
    EXPECT_EQ(lu.Sections[1].se_htrsec, 2.005);
    EXPECT_EQ(lu.Sections[1].se_resistance, 0.75);
    EXPECT_EQ(lu.Sections[1].se_angfrottrad, 0.6);
    // Every section line but the one typed into is the file's own.
    const QByteArray apres = Octets(chemin);
    for (const QByteArray& ligne : avant.split('\n')) {
        // Lines with more than 20 tabs are taken as section lines; the line holding "ressaut"
        // before a carriage return and the line starting 3.534, both typed into, are skipped.
        if (ligne.count('\t') > 20 && !ligne.contains("ressaut\r") && !ligne.startsWith("3.534")) {
            EXPECT_TRUE(apres.contains(ligne)) << ligne.toStdString();
        }
    }
    // On the edited line only the strength changes, from 2.25 to 0.75.
    EXPECT_TRUE(apres.contains(QByteArray("3.534\t2.005\t1\t0\t2200\t0.75\t0.6\t")));
}

// Undo brings a calculation's tab back: the results then belong to that
// calculation, computed on the data undo restored.
TEST_F(SaisieDansLaFenetre, ResultsAfterAnUndoAreThoseOfTheCalculationShown)
{
    CliquerOnglet(1);
    const double longueur = calcul(0).DAP->Data.Sections[0].se_htrsec;
    // Row Ligne(0, 2) is the first section's length, read from se_htrsec.
    Taper(TSheetRows::Ligne(0, 2), QStringLiteral("150"));
    // Showing the results and then the sheet again computes on the edited data before the undo.
    cadre->PCPages->setCurrentIndex(2);
    inactivite();
    cadre->PCPages->setCurrentIndex(0);
    inactivite();
    CliquerOnglet(2);
    fenetre->AcEditUndo->trigger();
    inactivite();
    EXPECT_EQ(calcul(0).DAP->Data.Sections[0].se_htrsec, longueur);
    // After the undo, the document's selection holds exactly the calculation whose edit was
    // undone.
    ASSERT_EQ(document().CalculsSel().size(), 1);
    EXPECT_EQ(document().CalculsSel()[0], &calcul(0)) << "the document's selection follows the undo";

    cadre->PCPages->setCurrentIndex(2);
    inactivite();
    TDonneesAppli frais;
    frais.Data = calcul(0).DAP->Data;
    // A fresh model computed on the restored data gives the status that the stored model and the
    // label must match.
    frais.Calculer();
    EXPECT_EQ(calcul(0).DAP->Data.StatutGlobal, frais.Data.StatutGlobal);
    EXPECT_EQ(cadre->PnStatutCalcul->text(), TexteStatutCalcul(frais.Data.StatutGlobal));
    EXPECT_EQ(cadre->ModeleCourant(), calcul(0).DAP.get());
}

TEST_F(SaisieDansLaFenetre, WithSeveralTabsSelectedAnEditGoesIntoEachAndLosesNoSection)
{
    CliquerOnglet(1);
    // Ctrl-click adds tab 2 to the selection, so the data control works on two calculations.
    CliquerOnglet(2, Qt::ControlModifier);
    ASSERT_EQ(fenetre->Session().DC().NbObjets(), 2);
    const qsizetype n0 = calcul(0).DAP->Data.Sections.size();
    const qsizetype n1 = calcul(1).DAP->Data.Sections.size();
    // The first calculation's text form before any edit, used for the final undo check.
    const QString texte0 = DataVersTexte(calcul(0).DAP->Data);

    Taper(0, QStringLiteral("campagne 2026"));
    for (int i : {0, 1}) {
        EXPECT_EQ(calcul(i).DAP->Data.Comment, QStringLiteral("campagne 2026"));
    }
    EXPECT_EQ(calcul(0).DAP->Data.Sections.size(), n0);
    EXPECT_EQ(calcul(1).DAP->Data.Sections.size(), n1);
    TData attendu = calcul(0).DAP->Data;
    attendu.Comment = QString();
    QString sansCommentaire = DataVersTexte(attendu);
    // The original text is parsed back and both sides have their comment blanked, so the
    // comparison shows nothing but the comment changed.
    TData origine;
    QString t = texte0;
    TexteVersData(t, origine);
    origine.Comment = QString();
    EXPECT_EQ(sansCommentaire, DataVersTexte(origine)) << "nothing but the comment changed";

    // Adding a section goes into both selected calculations as one undo step.
    cadre->ActionSection(CommandeSection::AjouterEnFin)->trigger();
    inactivite();
    EXPECT_EQ(calcul(0).DAP->Data.Sections.size(), n0 + 1);
    EXPECT_EQ(calcul(1).DAP->Data.Sections.size(), n1 + 1);
    EXPECT_EQ(DecouperEnregUR(fenetre->Session().DC().aDefaire()).libelle, QStringLiteral("ajouter une section"));

    plateforme.messages.clear();
    // Deleting the active section is refused with several calculations selected: the count stays
    // the same and one message explains why.
    cadre->ActionSection(CommandeSection::SupprimerActive)->trigger();
    inactivite();
    EXPECT_EQ(calcul(0).DAP->Data.Sections.size(), n0 + 1);
    ASSERT_EQ(plateforme.messages.size(), 1u);
    EXPECT_TRUE(plateforme.messages[0].contains(QStringLiteral("Plusieurs calculs")));

    fenetre->AcEditUndo->trigger();
    inactivite();
    fenetre->AcEditUndo->trigger();
    inactivite();
    // Two undos bring back the original text, so the refused delete recorded no step.
    EXPECT_EQ(DataVersTexte(calcul(0).DAP->Data), texte0) << "two steps undone";
}

TEST_F(SaisieDansLaFenetre, TheSheetWidthIsKeptWhateverPageIsShownAtExit)
{
    CliquerOnglet(1);
    const int total = cadre->Splitter1->width();
    // The splitter's first pane is set to 420 px and the rest goes to the other pane.
    cadre->Splitter1->setSizes({420, total - 420});
    inactivite();
    const int largeur = cadre->Splitter1->sizes().value(0);
    // A 2 px tolerance allows for the splitter adjusting the requested size.
    ASSERT_NEAR(largeur, 420, 2);
    // The results page is shown at exit, so the width must be kept even though the sheet is not on
    // screen.
    cadre->PCPages->setCurrentIndex(2);
    inactivite();
    // The queued No declines saving, so close() goes ahead.
    plateforme.answers.push_back(PlatformServices::Answer::No);
    ASSERT_TRUE(fenetre->close());
    // The old window is destroyed before Demarrer builds a new one, and cadre is looked up again
    // in the new window.
    fenetre.reset();
    Demarrer({chemin}, FabriqueCadreContrefort());
    cadre = fenetre->findChild<TFTolvane*>();
    CliquerOnglet(1);
    EXPECT_EQ(cadre->Splitter1->sizes().value(0), largeur);
}

// The automatic save keeps what is being typed in its side file, and leaves
// the history, the data and the edit in progress as they were.
TEST_F(SaisieDansLaFenetre, TheAutomaticSaveWritesTheValueBeingTypedWithoutRecordingIt)
{
    CliquerOnglet(1);
    Taper(TSheetRows::Ligne(0, 2), QStringLiteral("250")); // a confirmed edit: the document is modified
    // The history, data and modified flag are saved here to check that the automatic save leaves
    // them unchanged.
    const QString historique = fenetre->Session().DC().aDefaire();
    const QString donnees = DataVersTexte(calcul(0).DAP->Data);
    const bool modifie = fenetre->Session().CompteurModifications()->Modified();
    QLineEdit* editeur = TaperSansQuitter(TSheetRows::Ligne(0, 3), QStringLiteral("135"));
    ASSERT_NE(editeur, nullptr);

    // The side file is the document's path with ".SVG" added.
    const QString cote = chemin + QStringLiteral(".SVG");
    TDoUndo* DU = nullptr;
    bool ok = false;
    bool modif = false;
    // DU is passed as null, and the automatic-save mode writes without adding to the history.
    fenetre->Session().DFEcrire(cote, TDocumentSession::kModeSauvegardeAuto, DU, ok, modif);
    ASSERT_TRUE(ok);
    TFichPb secours;
    secours.Lire(cote, ok, modif);
    ASSERT_TRUE(ok);
    // 1.35 comes from the open editor's "135", while 2.5 below is the confirmed "250".
    EXPECT_EQ(secours.Calculs()[0]->DAP->Data.Sections[0].se_lrgsec, 1.35) << "the value being typed";
    EXPECT_EQ(secours.Calculs()[0]->DAP->Data.Sections[0].se_htrsec, 2.5) << "the confirmed one";

    EXPECT_EQ(fenetre->Session().DC().aDefaire(), historique);
    EXPECT_EQ(DataVersTexte(calcul(0).DAP->Data), donnees);
    EXPECT_EQ(fenetre->Session().CompteurModifications()->Modified(), modifie);
    // Focus stays in the open editor, so the user's typing is not interrupted.
    EXPECT_EQ(QApplication::focusWidget(), editeur) << "the user goes on typing";
    // Only Return puts the typed value into the model.
    QTest::keyClick(editeur, Qt::Key_Return);
    inactivite();
    EXPECT_EQ(calcul(0).DAP->Data.Sections[0].se_lrgsec, 1.35);
}
