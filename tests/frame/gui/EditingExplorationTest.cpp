// SPDX-License-Identifier: GPL-3.0-or-later
// Explores the editing stack as a user does: random sequences of real
// commands (cells typed with or without confirming them, section commands,
// tab commands and tabs dragged with the mouse, memo edits, document
// properties, calculation, undo and redo of one or several steps, save and
// reopen) on the buttress frame, the tab bar and the document
// session, with invariants checked as it goes:
// - undoing everything gives back the document as last opened or saved;
// - redoing what was undone gives back the document as it was before;
// - a document saved then reopened is the same document;
// - the verdict shown is that of a fresh calculation of the data shown.
//
// TOLVANE_EXPLORATION_PAS sets the number of steps per seed and
// TOLVANE_EXPLORATION_GRAINE a single seed to replay (scripts/explore.sh).

#include "FrameWindow.h"
#include "support/TextDifference.h"

#include "editing/DataControl.h"
#include "model/ButtressText.h"
#include "model/Calculation.h"
#include "model/SheetRows.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>
#include <random>

namespace {

// Reads an integer from the environment and falls back to the default when the variable is unset,
// is not a number, or is zero or negative. For example, "0" gives the default, so
// TOLVANE_EXPLORATION_GRAINE=0 runs all the usual seeds rather than seed 0.
int Parametre(const char* nom, int defaut)
{
    bool ok = false;
    const int valeur = qEnvironmentVariableIntValue(nom, &ok);
    return ok && valeur > 0 ? valeur : defaut;
}

// Each instance is one seeded random walk over its own copy of the example document.
// FTexteEnregistre holds the text that undoing everything must give back, and it is reset on each
// open and save. FJournal keeps the latest actions so that a failure message shows how the walk
// got there.
class Exploration {
public:
    // Any earlier copy is removed first, because the copy does not overwrite it. The owner read
    // and write permissions let later saves write over the copied file.
    explicit Exploration(unsigned graine) : FAleas(graine)
    {
        FChemin = FDossier.filePath(QStringLiteral("exploration.Tolvane"));
        QFile::remove(FChemin);
        EXPECT_TRUE(QFile::copy(FenetreCadre::exemple("eglise-contreforts.Tolvane"), FChemin));
        QFile::setPermissions(FChemin, QFile::ReadOwner | QFile::WriteOwner);
        Ouvrir();
    }

    // Draws one of 16 actions. Confirmed cell typing has three of the sixteen slots and
    // unconfirmed typing one. Saving happens in only one draw of four on slot 12. Slot 13 reopens
    // one time in six and checks the history otherwise.
    void Pas(int numero)
    {
        FNumero = numero;
        const int action = Tirer(16);
        Noter(QString::number(action));
        switch (action) {
        case 0:
        case 1:
        case 2: TaperCellule(true); break;
        case 3: TaperCellule(false); break;
        case 4: CommandeSection(); break;
        case 5: CommandeOnglet(); break;
        case 6: SelectionnerOnglets(); break;
        case 7: TaperMemo(); break;
        case 8: Defaire(); break;
        case 9: Refaire(); break;
        case 10: VoirResultats(); break;
        case 11: FF.session.Calculer(); FF.inactivite(); break;
        case 12: if (Tirer(4) == 0) Enregistrer(); break;
        case 13: if (Tirer(6) == 0) Rouvrir(); else VerifierHistorique(); break;
        case 14: GlisserOnglet(); break;
        case 15: ModifierProprietes(); break;
        }
    }

    // Every state of the history: undo all, compare, redo all, compare.
    void VerifierHistorique()
    {
        // Pending changes are recorded before the snapshot is taken, so the undo loop starts from
        // the state the text shows.
        TDataControl& dc = FF.session.DC();
        dc.EnregistrerChangements();
        FF.inactivite();
        const QString avant = Texte();
        // The number of undos is counted so that exactly that many redos follow. Redoing more
        // could run past the state taken as `avant`.
        int defaits = 0;
        while (dc.UndoPossible()) {
            dc.Undo();
            FF.inactivite();
            ++defaits;
        }
        ASSERT_TRUE(Texte() == FTexteEnregistre)
            << Ou() << "undoing everything gives back the saved document\n" << PremiereDifference(Texte(), FTexteEnregistre);
        for (int i = 0; i < defaits; ++i) {
            ASSERT_TRUE(dc.RedoPossible()) << Ou();
            dc.Redo();
            FF.inactivite();
        }
        // The two texts are written out only on a mismatch and only when tracing is asked for.
        // This happens before the assertion, so the files exist when it fails.
        if (Texte() != avant && qEnvironmentVariableIsSet("TOLVANE_EXPLORATION_TRACE")) {
            QFile a(QStringLiteral("/tmp/exploration-obtenu.txt")), b(QStringLiteral("/tmp/exploration-attendu.txt"));
            a.open(QIODevice::WriteOnly); a.write(Texte().toUtf8());
            b.open(QIODevice::WriteOnly); b.write(avant.toUtf8());
        }
        // The message names the first line of the history list, which is the step the comparison
        // most likely concerns.
        ASSERT_TRUE(Texte() == avant) << Ou() << "last step: " << dc.TexteListeUR(11).section(QStringLiteral("\r\n"), 0, 0).toStdString() << "\n"  << "redoing what was undone gives back the state before\n"
                                      << PremiereDifference(Texte(), avant);
    }

private:
    FenetreCadre FF;
    QTemporaryDir FDossier;
    QString FChemin;
    std::mt19937 FAleas;
    QString FTexteEnregistre;
    int FNumero = 0;

    // This prefix goes on every failure message: the step number, then the journal joined with
    // commas.
    std::string Ou() const { return "step " + std::to_string(FNumero) + " (" + FJournal.join(QStringLiteral(", ")).toStdString() + "): "; }
    void Noter(const QString& action)
    {
        FJournal << QStringLiteral("%1 %2").arg(FNumero).arg(action);
        // The journal keeps at most 12 entries. The thirteenth entry pushes out the oldest one.
        if (FJournal.size() > 12)
            FJournal.removeFirst();
    }
    QStringList FJournal;
    // Returns a value in [0, n). n must be positive, so callers return early on empty lists or
    // zero rows before drawing.
    int Tirer(int n) { return int(FAleas() % unsigned(n)); }

    // The document's text as a save would write it, without marking it saved.
    QString Texte() const
    {
        // FF.document() is const here, hence the const_cast. SaveToString can change pbCRCdsk, and
        // restoring it keeps the session's idea of what is saved unchanged by the comparison.
        auto& document = const_cast<TFichPb&>(FF.document());
        const std::uint32_t propre = document.pbCRCdsk;
        const QString texte = document.SaveToString();
        document.pbCRCdsk = propre;
        return texte;
    }

    void Ouvrir()
    {
        TDoUndo* DU = nullptr;
        bool ok = false;
        bool modif = false;
        // DU stays null for this read. After the window is shown, the event loop runs once so that
        // the widgets show the document before the saved text is captured.
        FF.session.DFLire(FChemin, 0, DU, ok, modif);
        ASSERT_TRUE(ok);
        FF.fenetre->show();
        FF.inactivite();
        FTexteEnregistre = Texte();
    }

    QList<TCalcul*> Calculs() const { return FF.document().Calculs(); }

    void SelectionnerOnglets()
    {
        const QList<TCalcul*> calculs = Calculs();
        // The general page object is chosen one time in five, and always when there is no
        // calculation. This gives later steps a way off the calculation page.
        if (calculs.isEmpty() || Tirer(5) == 0) {
            FF.session.DC().EnregistrerChangements();
            FF.vue.SelectionnerObjets({&FF.session.ObjetPG()});
            FF.session.SelectionOngletsChangee();
            FF.inactivite();
            return;
        }
        // With two or more calculations, a second one is added one time in three. It may be the
        // same calculation drawn twice.
        QList<TObjetEdite*> objets{calculs[Tirer(int(calculs.size()))]};
        if (calculs.size() > 1 && Tirer(3) == 0)
            objets << calculs[Tirer(int(calculs.size()))];
        // Pending edits are recorded before the selection moves, as in the branch above.
        FF.session.DC().EnregistrerChangements();
        FF.vue.SelectionnerObjets(objets);
        FF.session.SelectionOngletsChangee();
        FF.inactivite();
    }

    void TaperCellule(bool confirmer)
    {
        // When not on a calculation's data page, the step only changes the selection, so that a
        // later draw can reach the grid.
        if (FF.vue.page != TVueSession::Page::Calcul || FF.cadre->PageActive() != PageCadre::Donnees)
            return SelectionnerOnglets();
        QTableView* vle = FF.cadre->VLE;
        const int lignes = vle->model()->rowCount();
        if (lignes == 0)
            return;
        const int ligne = Tirer(lignes);
        // The values mix numbers, scientific notation, an empty string and text that is not a
        // number, so both rejected and accepted input are exercised.
        static const QStringList valeurs = {QStringLiteral("85"),   QStringLiteral("0.805"), QStringLiteral("-1500.5"),
                                            QStringLiteral("35"),   QStringLiteral("2.25"),  QStringLiteral("abc"),
                                            QStringLiteral("1e2"),  QStringLiteral(""),      QStringLiteral("note")};
        const QString valeur = valeurs[Tirer(int(valeurs.size()))];
        // Column 1 holds the values. Rows whose value cell is not editable, such as section
        // titles, are skipped.
        const QModelIndex cellule = vle->model()->index(ligne, 1);
        if (!(vle->model()->flags(cellule) & Qt::ItemIsEditable))
            return;
        vle->setCurrentIndex(cellule);
        vle->edit(cellule);
        FF.inactivite();
        // If no line editor opened, the step does nothing. Without confirmation the editor keeps
        // its text, which later steps such as an undo or a page change then meet.
        auto* editeur = vle->findChild<QLineEdit*>();
        if (!editeur)
            return;
        editeur->setText(valeur);
        if (confirmer) {
            QTest::keyClick(editeur, Qt::Key_Return);
            FF.inactivite();
        }
    }

    void TaperMemo()
    {
        if (FF.vue.page != TVueSession::Page::Generale)
            return SelectionnerOnglets();
        auto* memo = static_cast<QPlainTextEdit*>(FF.memo);
        memo->moveCursor(QTextCursor::End);
        // Text is always appended at the end. Only half the time are the changes checked at once,
        // and otherwise they stay pending.
        memo->insertPlainText(Tirer(2) ? QStringLiteral(" relevé") : QStringLiteral("\nligne"));
        if (Tirer(2))
            FF.session.DC().VerifierChangements();
    }

    void CommandeSection()
    {
        if (FF.vue.page != TVueSession::Page::Calcul || FF.cadre->PageActive() != PageCadre::Donnees)
            return;
        FF.plateforme.messages.clear();
        const int commande = Tirer(4);
        Noter(QStringLiteral("section %1").arg(commande));
        // The integer drawn, 0 to 3, is cast straight to a section command.
        FF.cadre->ExecuterCommandeSection(::CommandeSection(commande));
        FF.inactivite();
    }

    void CommandeOnglet()
    {
        static const TCommandeOnglet commandes[] = {
            TCommandeOnglet::Couper,         TCommandeOnglet::Copier,  TCommandeOnglet::CollerAvant,
            TCommandeOnglet::CollerEnFin,    TCommandeOnglet::DupliquerEnFin, TCommandeOnglet::Supprimer,
            TCommandeOnglet::Ajouter,        TCommandeOnglet::Inserer, TCommandeOnglet::Renommer,
        };
        const TCommandeOnglet commande = commandes[Tirer(int(std::size(commandes)))];
        Noter(QStringLiteral("onglet %1 sur %2 onglet(s)").arg(int(commande)).arg(FF.session.DC().NbObjets()));
        // Three text inputs and three "Yes" answers are queued for any prompts the command raises.
        // They are cleared afterwards so that no later step consumes them.
        FF.plateforme.inputs.assign(3, QStringLiteral("onglet %1").arg(FNumero));
        FF.plateforme.answers.assign(3, PlatformServices::Answer::Yes);
        // AvantMenu runs first, as when the menu opens, before the command executes.
        FF.liaison->AvantMenu();
        FF.liaison->ExecuterCommande(commande);
        FF.inactivite();
        FF.plateforme.inputs.clear();
        FF.plateforme.answers.clear();
    }

    // Drags one calculation tab with the mouse to another visible gap of the
    // tab bar, as the user does: press, move past the drag threshold, release.
    void GlisserOnglet()
    {
        TdcTabControl* barre = FF.barre;
        QList<int> visibles;
        // Indices start at 1 and only fully visible tabs are kept. At least two such tabs are
        // needed, and the source and target may still be drawn equal.
        for (int ix = 1; ix < barre->TabsCount(); ++ix)
            if (barre->GaucheOnglet(ix) >= 0 && barre->GaucheOnglet(ix) + barre->LargeurOnglet(ix) <= barre->ZoneTabsWidth())
                visibles << ix;
        if (visibles.size() < 2)
            return;
        const int depuis = visibles[Tirer(int(visibles.size()))];
        const int vers = visibles[Tirer(int(visibles.size()))];
        const bool apres = Tirer(2) == 0;
        Noter(QStringLiteral("glisser %1 %2 %3").arg(depuis).arg(apres ? "après" : "avant").arg(vers));
        const int y = barre->MargeHaute() + barre->TabsHeight() / 2;
        const QPoint depart(barre->GaucheOnglet(depuis) + barre->LargeurOnglet(depuis) / 2, y);
        // The drop point is 3 px inside the target's right edge for "after" or its left edge for
        // "before".
        const QPoint arrivee(barre->GaucheOnglet(vers) + (apres ? barre->LargeurOnglet(vers) - 3 : 3), y);
        // The click selects the tab first. The press, move and release then drag it, and the drag
        // state must be back at -1 afterwards.
        QTest::mouseClick(barre, Qt::LeftButton, {}, depart);
        FF.inactivite();
        QTest::mousePress(barre, Qt::LeftButton, {}, depart);
        QTest::mouseMove(barre, arrivee);
        QTest::mouseRelease(barre, Qt::LeftButton, {}, arrivee);
        FF.inactivite();
        ASSERT_EQ(barre->DraggingTabsIndex(), -1) << Ou() << "the drag has ended";
    }

    // The properties dialog's outcome: one entry changed, cleared, or the
    // same entries given back (no change, no undo step).
    void ModifierProprietes()
    {
        QStringList entrees = FF.document().FH.Strings();
        // Case 0 replaces all entries with one, case 1 appends one, and case 2 passes the current
        // entries unchanged.
        switch (Tirer(3)) {
        case 0: entrees = {QStringLiteral("Affaire=essai %1").arg(FNumero)}; break;
        case 1: entrees << QStringLiteral("Lieu=Église %1").arg(FNumero); break;
        default: break;
        }
        Noter(QStringLiteral("propriétés %1").arg(entrees.join(u'|')));
        FF.session.ModifierProprietes(entrees);
        FF.inactivite();
    }

    void Defaire()
    {
        // One to three steps are undone, stopping early once nothing is left to undo.
        const int n = 1 + Tirer(3);
        for (int i = 0; i < n && FF.session.DC().UndoPossible(); ++i) {
            FF.session.DC().Undo();
            FF.inactivite();
        }
    }

    void Refaire()
    {
        const int n = 1 + Tirer(3);
        for (int i = 0; i < n && FF.session.DC().RedoPossible(); ++i) {
            FF.session.DC().Redo();
            FF.inactivite();
        }
    }

    // The results page shows the verdict of the data on screen.
    void VoirResultats()
    {
        // This check runs only with a single calculation selected, since several selected keep the
        // page on the data sheet.
        if (FF.vue.page != TVueSession::Page::Calcul || FF.session.DC().NbObjets() != 1)
            return;
        FF.cadre->PCPages->setCurrentIndex(int(PageCadre::Resultats));
        FF.inactivite();
        TDonneesAppli* DA = FF.cadre->ModeleCourant();
        ASSERT_NE(DA, nullptr) << Ou();
        ASSERT_EQ(FF.document().CalculsSel().size(), 1) << Ou();
        ASSERT_EQ(FF.document().CalculsSel()[0]->DAP.get(), DA) << Ou() << "the calculation computed is the one shown";
        // A fresh model computes a copy of the shown data. The status label is compared only when
        // that computation succeeds and the shown result is not -1.
        TDonneesAppli frais;
        frais.Data = DA->Data;
        const bool calcule = frais.Calculer().Calcule();
        if (calcule && DA->ResultatCalcul() != -1) {
            EXPECT_EQ(FF.cadre->PnStatutCalcul->text(), TexteStatutCalcul(frais.Data.StatutGlobal)) << Ou();
        }
        // The walk returns to the data page so that cell and section steps stay possible.
        FF.cadre->PCPages->setCurrentIndex(int(PageCadre::Donnees));
        FF.inactivite();
    }

    void Enregistrer()
    {
        FF.session.DC().EnregistrerChangements();
        TDoUndo* DU = nullptr;
        bool ok = false;
        bool modif = false;
        // Saving uses the "save as" mode onto the same path. The saved text then becomes the new
        // baseline for undoing everything.
        FF.session.DFEcrire(FChemin, TDocumentSession::kModeEnregistrerSous, DU, ok, modif);
        ASSERT_TRUE(ok) << Ou();
        FTexteEnregistre = Texte();
        EXPECT_FALSE(FF.session.DC().UndoPossible()) << Ou() << "saving empties the history";
    }

    void Rouvrir()
    {
        Enregistrer();
        const QString enregistre = FTexteEnregistre;
        // The session is reset before reading, so nothing from the old document remains for the
        // comparison.
        FF.session.DFInit();
        Ouvrir();
        ASSERT_TRUE(FTexteEnregistre == enregistre)
            << Ou() << "the document reopened is the document saved\n" << PremiereDifference(FTexteEnregistre, enregistre);
    }
};

} // namespace

TEST(ExplorationEdition, RandomCommandsKeepUndoSaveAndResultsTrue)
{
    // Defaults are 500 steps per seed and seeds 1 to 4. A positive TOLVANE_EXPLORATION_GRAINE
    // replaces them with that single seed.
    const int pas = Parametre("TOLVANE_EXPLORATION_PAS", 500);
    const int graineSeule = Parametre("TOLVANE_EXPLORATION_GRAINE", 0);
    const std::vector<unsigned> graines
        = graineSeule ? std::vector<unsigned>{unsigned(graineSeule)} : std::vector<unsigned>{1, 2, 3, 4};
    for (unsigned graine : graines) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        Exploration exploration(graine);
        for (int i = 0; i < pas; ++i) {
            exploration.Pas(i);
            // An ASSERT inside a helper only leaves that helper, so the test checks for a fatal
            // failure and stops itself.
            if (::testing::Test::HasFatalFailure())
                return;
            // The history is checked every 25 steps, at i = 24, 49, 74 and so on, and once more at
            // the end of each seed.
            if (i % 25 == 24) {
                exploration.VerifierHistorique();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
        exploration.VerifierHistorique();
    }
}
