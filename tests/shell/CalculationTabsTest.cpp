// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrint.h"
#include "documents/Calcul.h"
#include "documents/FichPb.h"
#include "editing/DataControl.h"
#include "editing/DcBaseRelais.h"
#include "editing/UndoRecords.h"
#include "model/DonneesAppli.h"
#include "shell/CalculationTabs.h"
#include "shell/CalculationTabsGlue.h"
#include "shell/TabBandMemory.h"
#include "shell/DocumentSession.h"
#include "shell/TabRecords.h"
#include "support/FakePlatformServices.h"
#include "support/FakeSessionView.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Page = TVueSession::Page;

// Pending events are run a few times over, so that work queued by the first round also finishes
// before the test checks anything.
void inactivite()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}


// A new document of a session with tabs PG, a, b, c, each calculation with
// data of its own, on a headless strip bound as the main window binds its
// bar; saved, so clean and with an empty history.
struct BancOnglets {
    // Members are built in declaration order: session needs vue, onglets needs bande, liaison
    // needs both, dc refers into session and chemin needs dossier, so reordering them would hand
    // over unbuilt objects.
    FakePlatformServices plateforme;
    QTemporaryDir dossier;
    VueSessionFactice vue;
    TDocumentSession session{vue};
    TBandeOngletsMemoire bande;
    TOngletsCalculs onglets{bande};
    TLiaisonOnglets liaison{onglets, session};
    TDataControl& dc = session.DC();
    const QString chemin = dossier.filePath(QStringLiteral("onglets.Tolvane"));

    BancOnglets()
    {
        // The view must know the tabs before the document is created below.
        vue.setOnglets(&onglets);
        // The sheet shows and reads each calculation's reference.
        vue.surAfficherDonnees = [this](TDonneesAppli& DA) { vue.repere.relais.AfficherValeur(DA.Repere); };
        vue.surLireFiche = [this](TDonneesAppli& DA) { vue.repere.relais.LireValeur(DA.Repere); };
        // Both relays report edits to the session's data control, so changes made on the sheet
        // enter the undo history.
        vue.memo.relais.BRDataControl = &dc;
        vue.repere.relais.BRDataControl = &dc;
        // The strip's events are routed through the link, in the same way the main window wires
        // its own bar.
        bande.OnChange = [this] { liaison.OngletsChanges(); };
        bande.OnChangeSel = [this] { liaison.SelectionChangee(); };
        // Whether a selection may change is decided only from the marks string, one character per
        // tab.
        bande.CanChangeSel = [](int, const QString& marques) { return TOngletsCalculs::CanChangeSel(marques); };
        bande.OnSelectTab = [this](int ix, bool& possible) { liaison.AvantSelection(ix, possible); };
        TDoUndo* DU = nullptr;
        bool ok = false;
        // A new document is created at chemin, and ok reports whether that worked.
        session.DFNouveau(QString(), chemin, DU, ok);
        EXPECT_TRUE(ok);
        for (const char* nom : {"a", "b", "c"}) {
            // Each Ajouter asks for a name, and the fake answers it from this queue in order.
            plateforme.inputs.push_back(QString::fromLatin1(nom));
            TCalcul* c = calcul(onglets.Ajouter(true));
            c->DAP->Repere = QStringLiteral("repère ") + QString::fromLatin1(nom);
            c->DAP->Data.Comment = QStringLiteral("contrefort ") + QString::fromLatin1(nom);
            // The checksum is recomputed after the reference and comment are set.
            c->DAP->CalCRC();
        }
        // Saving leaves the document clean with an empty history; the questions from setup are
        // then cleared, so each test counts only its own.
        enregistrer();
        plateforme.questions.clear();
    }

    const TFichPb& document() const { return *session.Document(); }
    bool modifie() { return session.CompteurModifications()->Modified(); }
    static TCalcul* calcul(TObjTab* objet) { return dynamic_cast<TCalcul*>(objet); }
    TCalcul* calcul(const QString& nom) const { return document().TabToCalcul(nom); }

    QStringList noms() const
    {
        QStringList n;
        for (int i = 0; i < bande.TabsCount(); ++i)
            n << bande.GetTab(i);
        return n;
    }

    // A plain click on the first tab named, then Ctrl-clicks on the others.
    void selectionner(const QStringList& nomsSel)
    {
        for (int k = 0; k < nomsSel.size(); ++k)
            bande.Cliquer(static_cast<int>(noms().indexOf(nomsSel.at(k))), k > 0);
        // Events are run afterwards so that the work triggered by the selection change is done.
        inactivite();
    }

    // The calculations a save would write, in order.
    QStringList ordre() const
    {
        QStringList n;
        for (const TCalcul* c : document().Calculs())
            n << c->nomtab;
        return n;
    }

    // Saves the document (which empties the history) and answers the names
    // of the calculations read back from the file, in order.
    QStringList enregistrer()
    {
        TDoUndo* DU = nullptr;
        bool ok = false;
        bool modif = false;
        // The save-as mode writes the document to chemin.
        session.DFEcrire(chemin, TDocumentSession::kModeEnregistrerSous, DU, ok, modif);
        EXPECT_TRUE(ok);
        // As the document component does after a write: the document is clean.
        if (ok && DU)
            DU->SetModified(false);
        // The file is read back into a separate document, so the result shows what was written
        // rather than the order held in memory.
        TFichPb relu;
        bool lu = false;
        relu.Lire(chemin, lu, modif);
        EXPECT_TRUE(lu) << relu.DerniereErreur.toStdString();
        QStringList n;
        for (const TCalcul* c : relu.Calculs())
            n << c->nomtab;
        return n;
    }

    void defaire() { dc.Undo(); }
    void refaire() { dc.Redo(); }
};

const QStringList kPGabc{QStringLiteral("PG"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

} // namespace

TEST(CalculationTabs, TabZeroCarriesTheGeneralPageAndTheDocumentFollowsTheTabs)
{
    BancOnglets banc;
    EXPECT_EQ(banc.noms(), kPGabc);
    ASSERT_NE(banc.onglets.ObjetPG(), nullptr);
    // Tab 0 carries the general page object itself.
    EXPECT_EQ(banc.bande.GetObjet(0), banc.onglets.ObjetPG());
    EXPECT_EQ(banc.onglets.ObjetPG()->nomtab, QStringLiteral("PG"));
    // The document owns the calculations the tabs carry, in tab order.
    ASSERT_EQ(banc.document().Calculs().size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Calculation i sits on tab i + 1, because tab 0 holds the general page.
        EXPECT_EQ(banc.document().Calculs().at(i), banc.bande.GetObjet(i + 1));
        EXPECT_TRUE(banc.document().PossedeCalcul(banc.document().Calculs().at(i)));
    }
    // Just after saving, the document's checksum equals the one it recorded for the disk.
    EXPECT_EQ(banc.document().pbCRC, banc.document().pbCRCdsk);
    // The bar and the document write the same tab list, so the document's
    // tab checksum is the same whichever gives it.
    EXPECT_EQ(banc.bande.TCtoStr(false), banc.document().TexteListeOnglets(banc.onglets.ObjetPG()));
    // The names are separated by CR LF, and a tab character follows the last one.
    EXPECT_TRUE(banc.bande.TCtoStr(false).startsWith(QStringLiteral("PG\r\na\r\nb\r\nc\t")));

    banc.selectionner({QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(banc.document().CalculsSel(), (QList<TCalcul*>{banc.calcul("b"), banc.calcul("c")}));
    // Selecting calculations shows the calculation page, and selecting PG shows the general page.
    EXPECT_EQ(banc.vue.page, Page::Calcul);
    banc.selectionner({QStringLiteral("PG")});
    EXPECT_TRUE(banc.document().CalculsSel().isEmpty());
    EXPECT_EQ(banc.vue.page, Page::Generale);
}

TEST(CalculationTabs, CutThenPasteAfterTheSelectedTab)
{
    struct Cas {
        const char* cible;
        QStringList attendu;
    };
    // b is cut and pasted with the target selected, so it lands just after the target: after a it
    // stays where it was, after c it gives PG a c b, and after PG it gives PG b a c.
    const Cas cas[] = {
        {"a", kPGabc},
        {"c", {QStringLiteral("PG"), QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b")}},
        {"PG", {QStringLiteral("PG"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("c")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cible);
        BancOnglets banc;
        TCalcul* b = banc.calcul("b");
        banc.selectionner({QStringLiteral("b")});
        banc.onglets.Executer(TCommandeOnglet::Couper);
        // A cut moves nothing until the paste.
        EXPECT_EQ(banc.noms(), kPGabc); // a cut moves nothing yet
        banc.selectionner({QString::fromLatin1(c.cible)});
        banc.onglets.CollerAvant();
        EXPECT_EQ(banc.noms(), c.attendu);
        // The tab pasted is the same object b, not a copy of it.
        EXPECT_EQ(banc.bande.GetObjet(static_cast<int>(c.attendu.indexOf(QStringLiteral("b")))), b);
        // Pasting a cut leaves nothing more to paste.
        EXPECT_FALSE(banc.onglets.TabsAColler());
    }
}

TEST(CalculationTabs, CutPasteIsUndoneAndRedone)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("a")});
    banc.onglets.Executer(TCommandeOnglet::Couper);
    banc.selectionner({QStringLiteral("c")});
    banc.onglets.Executer(TCommandeOnglet::CollerAvant);
    // a, pasted with c selected, lands after c.
    const QStringList bca{QStringLiteral("PG"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")};
    ASSERT_EQ(banc.noms(), bca);
    EXPECT_TRUE(banc.modifie());
    // The label is read back from the last undo record through DecouperEnregUR and
    // RestaurerTexteUR.
    EXPECT_EQ(RestaurerTexteUR(DecouperEnregUR(banc.dc.aDefaire()).libelle),
              QStringLiteral("Couper-coller les onglets"));
    banc.defaire();
    EXPECT_EQ(banc.noms(), kPGabc);
    // Undoing back to the saved order leaves the document clean again.
    EXPECT_FALSE(banc.modifie());
    banc.refaire();
    EXPECT_EQ(banc.noms(), bca);
}

TEST(CalculationTabs, DuplicateUndoRedoBringsBackTheSameCopyWithTheSourceData)
{
    BancOnglets banc;
    TCalcul* a = banc.calcul("a");
    banc.selectionner({QStringLiteral("a")});
    banc.onglets.Executer(TCommandeOnglet::DupliquerEnFin);
    const QStringList avecCopie{QStringLiteral("PG"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                QStringLiteral("a(2)")};
    ASSERT_EQ(banc.noms(), avecCopie);
    TCalcul* copie = BancOnglets::calcul(dynamic_cast<TObjTab*>(banc.bande.GetObjet(4)));
    ASSERT_NE(copie, nullptr);
    ASSERT_NE(copie, a);
    EXPECT_TRUE(banc.document().PossedeCalcul(copie));
    // The copy holds the same data as a, but is a separate object owned by the document.
    EXPECT_EQ(copie->DAP->DAToStr(), a->DAP->DAToStr());
    EXPECT_EQ(banc.ordre().back(), QStringLiteral("a(2)"));

    banc.defaire();
    EXPECT_EQ(banc.noms(), kPGabc);
    // Undo keeps the copy aside, so redo can bring back the very same pointer.
    EXPECT_TRUE(banc.onglets.TabsSupprimes().contains(copie)); // set aside, not freed
    EXPECT_EQ(banc.ordre(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

    banc.refaire();
    ASSERT_EQ(banc.noms(), avecCopie);
    EXPECT_EQ(banc.bande.GetObjet(4), copie);
    EXPECT_EQ(copie->DAP->DAToStr(), a->DAP->DAToStr());
    // Redo takes the copy out of the set-aside list.
    EXPECT_TRUE(banc.onglets.TabsSupprimes().isEmpty());
}

TEST(CalculationTabs, DeleteThenUndoRestoresTabsAtTheirPlaceWithTheirData)
{
    BancOnglets banc;
    TCalcul* b = banc.calcul("b");
    TCalcul* c = banc.calcul("c");
    const QString donneesB = b->DAP->DAToStr();
    banc.selectionner({QStringLiteral("b"), QStringLiteral("c")});
    banc.onglets.Executer(TCommandeOnglet::Supprimer);
    EXPECT_EQ(banc.noms(), (QStringList{QStringLiteral("PG"), QStringLiteral("a")}));
    // The deleted tabs are kept in tab order.
    EXPECT_EQ(banc.onglets.TabsSupprimes(), (QList<TObjTab*>{b, c}));
    EXPECT_EQ(banc.ordre(), QStringList{QStringLiteral("a")});

    banc.defaire();
    EXPECT_EQ(banc.noms(), kPGabc);
    // Undo puts each tab back at its former index, 2 and 3, and each keeps its own data.
    EXPECT_EQ(banc.bande.GetObjet(2), b);
    EXPECT_EQ(banc.bande.GetObjet(3), c);
    EXPECT_EQ(b->DAP->DAToStr(), donneesB);
    EXPECT_TRUE(banc.onglets.TabsSupprimes().isEmpty());

    banc.refaire();
    EXPECT_EQ(banc.noms(), (QStringList{QStringLiteral("PG"), QStringLiteral("a")}));
    // After the only step has been redone, nothing is left to redo.
    EXPECT_EQ(banc.dc.aRefaire(), QString());
}

TEST(CalculationTabs, DeleteOfASeparatedSelectionIsUndoneInOrder)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("a"), QStringLiteral("c")});
    // a sat at index 1 and c at index 3; putting back PG a b c means a returns to 1 first, giving
    // PG a b, and then c returns to 3.
    banc.onglets.Supprimer();
    EXPECT_EQ(banc.noms(), (QStringList{QStringLiteral("PG"), QStringLiteral("b")}));
    banc.defaire();
    EXPECT_EQ(banc.noms(), kPGabc);
}

TEST(CalculationTabs, RenameRefusesAnotherTabsNameInAnyLetterCase)
{
    BancOnglets banc;
    TCalcul* a = banc.calcul("a");
    banc.selectionner({QStringLiteral("a")});
    // "B" and "c " are taken, "   " is empty, "a" is unchanged: each is asked again.
    for (const char* reponse : {"B", "c ", "   ", "a", "nouveau nom"})
        banc.plateforme.inputs.push_back(QString::fromLatin1(reponse));
    banc.onglets.Executer(TCommandeOnglet::Renommer);
    // All five questions were asked, so every refusal above led to another one.
    EXPECT_EQ(banc.plateforme.questions.size(), 5u);
    EXPECT_EQ(a->nomtab, QStringLiteral("nouveau nom"));
    EXPECT_EQ(banc.noms().at(1), QStringLiteral("nouveau nom"));
    EXPECT_TRUE(banc.modifie());

    banc.defaire();
    EXPECT_EQ(a->nomtab, QStringLiteral("a"));
    EXPECT_EQ(banc.noms(), kPGabc);
    EXPECT_FALSE(banc.modifie());
    banc.refaire();
    EXPECT_EQ(banc.noms().at(1), QStringLiteral("nouveau nom"));
}

TEST(CalculationTabs, RenameCancelledChangesNothing)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("a")});
    banc.plateforme.inputs.push_back(QStringLiteral("b"));
    // One refused answer, then a cancel, ends the rename without leaving any undo record.
    banc.plateforme.inputs.push_back(std::nullopt); // Annuler
    banc.onglets.Renommer();
    EXPECT_EQ(banc.noms(), kPGabc);
    EXPECT_TRUE(banc.dc.aDefaire().isEmpty());
}

TEST(CalculationTabs, RenameMayChangeTheLetterCaseOfTheTabsOwnName)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("a")});
    // The tab's own name in another letter case is accepted, while the same name unchanged is
    // asked again.
    banc.plateforme.inputs.push_back(QStringLiteral("A"));
    banc.onglets.Renommer();
    EXPECT_EQ(banc.noms().at(1), QStringLiteral("A"));
}

TEST(CalculationTabs, DragAfterTheLastTabIsSavedInTheNewOrderAndUndone)
{
    BancOnglets banc;
    const QStringList bca{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")};
    const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    banc.selectionner({QStringLiteral("a")});
    // Gap k lies before tab k, so gap 4 lies after tab 3, c.
    banc.onglets.Deposer(4); // the gap after c
    EXPECT_EQ(banc.noms(), QStringList{QStringLiteral("PG")} + bca);
    EXPECT_EQ(banc.ordre(), bca);
    EXPECT_TRUE(banc.modifie());

    banc.defaire();
    EXPECT_EQ(banc.noms(), kPGabc);
    EXPECT_EQ(banc.ordre(), abc);
    EXPECT_FALSE(banc.modifie());
    // enregistrer answers the order read back from the file, so the undone drag is what gets
    // saved.
    EXPECT_EQ(banc.enregistrer(), abc);

    banc.selectionner({QStringLiteral("a")});
    banc.onglets.Deposer(4);
    EXPECT_EQ(banc.enregistrer(), bca);
}

TEST(CalculationTabs, ADragLeavesTheTabClipboardAlone)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("b")});
    // b is copied to the tab clipboard; the drag below leaves it there.
    banc.onglets.CopierTab();
    banc.selectionner({QStringLiteral("a")});
    banc.onglets.Deposer(4);
    EXPECT_EQ(banc.noms(), (QStringList{QStringLiteral("PG"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")}));
    ASSERT_TRUE(banc.onglets.TabsAColler());
    banc.onglets.CollerEnFin();
    // Pasting a copy of b makes a new tab named b(2).
    EXPECT_EQ(banc.noms().back(), QStringLiteral("b(2)"));
}

TEST(CalculationTabs, DropsThatMoveNothingAreIgnored)
{
    struct Cas {
        QStringList selection;
        int gap;
    };
    const Cas cas[] = {
        {{QStringLiteral("PG")}, 3},  // the general page does not move
        {{QStringLiteral("b")}, 0},   // nothing goes before the general page
        {{QStringLiteral("b")}, 2},   // dropped where it is
        {{QStringLiteral("b")}, 3},   // just after itself
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.selection.join(u' ').toStdString() + " " + std::to_string(c.gap));
        BancOnglets banc;
        banc.selectionner(c.selection);
        banc.onglets.Deposer(c.gap);
        EXPECT_EQ(banc.noms(), kPGabc);
        // A drop that changes nothing leaves no undo record.
        EXPECT_TRUE(banc.dc.aDefaire().isEmpty());
    }
}

TEST(CalculationTabs, GeneralPageIsNeverSelectedWithCalculationTabs)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("b"), QStringLiteral("c")});
    // SelTabs has one character per tab, blank when the tab is not selected; c, the last one
    // clicked, shows as X and b as x.
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral("  xX"));
    // Cliquer answers whether the click changed the selection.
    EXPECT_TRUE(banc.bande.Cliquer(0)); // a plain click on PG selects it alone
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral("X   "));
    EXPECT_FALSE(banc.bande.Cliquer(1, true));        // Ctrl-click a calculation tab
    EXPECT_FALSE(banc.bande.Cliquer(3, false, true)); // Shift-click a range from PG
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral("X   "));
    banc.bande.Cliquer(2);
    EXPECT_FALSE(banc.bande.Cliquer(0, true)); // Ctrl-click PG
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral("  X "));

    const struct {
        const char* marques;
        bool permis;
    } regles[] = {{"    ", true}, {"X   ", true}, {" xX ", true}, {"Xx  ", false}, {"x  X", false}, {"", true}};
    for (const auto& r : regles)
        EXPECT_EQ(TOngletsCalculs::CanChangeSel(QString::fromLatin1(r.marques)), r.permis) << r.marques;
}

TEST(CalculationTabs, SeveralSelectedCalculationsAreEditedTogether)
{
    BancOnglets banc;
    auto& feuille = banc.vue.repere;
    banc.selectionner({QStringLiteral("a"), QStringLiteral("c")});
    // The sheet is in its several-values state because a and c have different references.
    EXPECT_TRUE(feuille.multi); // their references differ
    feuille.contenu = QStringLiteral("commun");
    // The sheet's content is applied to every selected calculation, and b is left alone.
    banc.dc.VerifierChangements();
    inactivite();
    EXPECT_EQ(banc.calcul("a")->DAP->Repere, QStringLiteral("commun"));
    EXPECT_EQ(banc.calcul("b")->DAP->Repere, QStringLiteral("repère b"));
    EXPECT_EQ(banc.calcul("c")->DAP->Repere, QStringLiteral("commun"));
    EXPECT_TRUE(banc.modifie());

    // Undone in one step for both, after another tab was selected.
    banc.selectionner({QStringLiteral("b")});
    banc.defaire();
    inactivite();
    EXPECT_EQ(banc.calcul("a")->DAP->Repere, QStringLiteral("repère a"));
    EXPECT_EQ(banc.calcul("c")->DAP->Repere, QStringLiteral("repère c"));
    // Undo selects a and c again, the tabs the edit was made on.
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral(" x X"));
    EXPECT_FALSE(banc.modifie());
}

TEST(CalculationTabs, AddAppendsWhenOnlyTheGeneralPageIsThereAndInsertGoesBeforeTheSelection)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("b")});
    // The spaces around the name are trimmed; the new tab goes before b and becomes the only one
    // selected.
    banc.plateforme.inputs.push_back(QStringLiteral("  nouvelle  "));
    banc.onglets.Executer(TCommandeOnglet::Inserer);
    EXPECT_EQ(banc.noms(), (QStringList{QStringLiteral("PG"), QStringLiteral("a"), QStringLiteral("nouvelle"),
                                        QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral("  X  "));
    EXPECT_EQ(banc.document().CalculsSel(), QList<TCalcul*>{banc.calcul("nouvelle")});
    banc.defaire();
    EXPECT_EQ(banc.noms(), kPGabc);
    banc.refaire();
    EXPECT_EQ(banc.noms().at(2), QStringLiteral("nouvelle"));

    // A name already taken, in another letter case, or a line break is no name.
    TBandeOngletsMemoire seule;
    TOngletsCalculs pg(seule);
    // This strip holds only the general page, so the new tab is added at the end.
    pg.InitPG();
    seule.Cliquer(0);
    banc.plateforme.inputs.push_back(QStringLiteral("pg"));
    banc.plateforme.inputs.push_back(QStringLiteral("deux\r\nlignes"));
    TObjTab* ajout = pg.Ajouter(false);
    ASSERT_NE(ajout, nullptr);
    // pg is refused as the name of PG in another letter case; in the next answer each of CR and LF
    // becomes a space.
    EXPECT_EQ(ajout->nomtab, QStringLiteral("deux  lignes"));
    EXPECT_EQ(seule.TabsCount(), 2);
    EXPECT_EQ(seule.GetObjet(1), ajout);
}

TEST(CalculationTabs, AddCancelledChangesNothing)
{
    BancOnglets banc;
    banc.plateforme.inputs.push_back(std::nullopt);
    // A cancelled name answers null after asking just once.
    EXPECT_EQ(banc.onglets.Ajouter(true), nullptr);
    EXPECT_EQ(banc.plateforme.questions, std::vector<QString>{QStringLiteral("Nom de la page")});
    EXPECT_EQ(banc.noms(), kPGabc);
    EXPECT_TRUE(banc.dc.aDefaire().isEmpty());
}

TEST(CalculationTabs, MenuEntriesAreEnabledBySelectionAndClipboard)
{
    BancOnglets banc;
    QStringList libelles;
    for (const TEntreeMenuOnglet& e : EntreesMenuOnglets())
        libelles << (e.separateurAvant ? QStringLiteral("-") : QString()) + e.libelle;
    EXPECT_EQ(libelles, (QStringList{QStringLiteral("Couper"), QStringLiteral("Copier"), QStringLiteral("Coller avant"),
                                     QStringLiteral("Coller en fin"), QStringLiteral("Dupliquer en fin"),
                                     QStringLiteral("-Supprimer"), QStringLiteral("Ajouter"), QStringLiteral("Insérer"),
                                     QStringLiteral("Renommer"),
                                     QStringLiteral("-Enregistrer l'onglet comme défaut")}));

    // One digit is produced per menu entry, in menu order, with 1 where the command is possible.
    const auto etat = [&banc] {
        QString s;
        for (const TEntreeMenuOnglet& e : EntreesMenuOnglets())
            s += banc.onglets.CommandePossible(e.commande) ? u'1' : u'0';
        return s;
    };
    banc.bande.DeSelect();
    // With nothing selected, or with only PG, Ajouter is the only entry available.
    EXPECT_EQ(etat(), QStringLiteral("0000001000")); // nothing selected
    banc.selectionner({QStringLiteral("PG")});
    EXPECT_EQ(etat(), QStringLiteral("0000001000"));
    banc.selectionner({QStringLiteral("a")});
    // With one calculation selected, only the two paste entries are off, because the clipboard is
    // empty.
    EXPECT_EQ(etat(), QStringLiteral("1100111111"));
    banc.onglets.Executer(TCommandeOnglet::Copier);
    EXPECT_EQ(etat(), QStringLiteral("1111111111"));
    banc.selectionner({QStringLiteral("a"), QStringLiteral("b")});
    // With two calculations selected, Insérer, Renommer and Enregistrer l'onglet comme défaut are
    // off.
    EXPECT_EQ(etat(), QStringLiteral("1111111000"));
}

TEST(CalculationTabs, CutAndCopyLeaveTheGeneralPageOutOfTheClipboard)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("PG")});
    // Cutting PG puts nothing on the tab clipboard, so the paste at the end does nothing.
    banc.onglets.CouperTab();
    EXPECT_FALSE(banc.onglets.TabsAColler());
    banc.onglets.CollerEnFin();
    EXPECT_EQ(banc.noms(), kPGabc);
}

TEST(CalculationTabs, SaveTabAsDefaultMakesNewCalculationsStartFromIt)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("b")});
    banc.onglets.Executer(TCommandeOnglet::EnregistrerCommeDefaut);
    // The selected calculation's data is written to the default file.
    ASSERT_TRUE(QFile::exists(TDonneesAppli::defaultFilePath()));
    banc.plateforme.inputs.push_back(QStringLiteral("d"));
    TCalcul* d = BancOnglets::calcul(banc.onglets.Ajouter(true));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DAP->Repere, QStringLiteral("repère b"));
    EXPECT_EQ(d->DAP->Data.Comment, QStringLiteral("contrefort b"));
    EXPECT_TRUE(banc.plateforme.messages.empty());
    // The default file is removed so that later tests start from their own defaults.
    QFile::remove(TDonneesAppli::defaultFilePath());
}

TEST(CalculationTabs, CaptionColourFollowsTheCalculationsResult)
{
    BancOnglets banc;
    // b gets the result -1, while a keeps its own.
    banc.calcul("b")->DAP->SetResultatCalcul(-1);
    EXPECT_EQ(banc.liaison.CouleurLegende(0), std::nullopt);
    EXPECT_EQ(banc.liaison.CouleurLegende(1), QColor(0, 0, 0));
    // Tab 0, PG, has no caption colour; a is black and b, with result -1, is red.
    EXPECT_EQ(banc.liaison.CouleurLegende(2), QColor(255, 0, 0));
}

TEST(CalculationTabs, ClosingForgetsTheTabsAndOpeningMakesATabPerCalculation)
{
    BancOnglets banc;
    banc.selectionner({QStringLiteral("b")});
    banc.onglets.Supprimer();
    ASSERT_FALSE(banc.dc.aDefaire().isEmpty());
    ASSERT_FALSE(banc.onglets.TabsSupprimes().isEmpty());

    // Closing removes every calculation tab, puts the session's own general page back on tab 0,
    // and empties both the set-aside tabs and the history.
    banc.session.DFInit();
    EXPECT_EQ(banc.session.Document(), nullptr);
    EXPECT_EQ(banc.noms(), QStringList{QStringLiteral("PG")});
    EXPECT_EQ(banc.bande.GetObjet(0), &banc.session.ObjetPG());
    EXPECT_FALSE(banc.bande.GetSelection(0));
    EXPECT_TRUE(banc.onglets.TabsSupprimes().isEmpty());
    EXPECT_TRUE(banc.dc.aDefaire().isEmpty());

    TDoUndo* DU = nullptr;
    bool ok = false;
    bool modif = false;
    // The saved file is opened again, and the delete above was never written to it.
    banc.session.DFLire(banc.chemin, 0, DU, ok, modif);
    ASSERT_TRUE(ok);
    EXPECT_EQ(banc.noms(), kPGabc); // the delete was never saved
    EXPECT_EQ(banc.bande.SelTabs(), QStringLiteral("X   "));
    EXPECT_EQ(banc.vue.page, Page::Generale);
    EXPECT_EQ(banc.ordre(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_FALSE(banc.modifie());
    EXPECT_EQ(banc.bande.TCtoStr(false), banc.document().TexteListeOnglets(banc.onglets.ObjetPG()));

    // The strip already holds the document's tabs, so the count stays at 4.
    banc.onglets.AddTOs({banc.calcul("a")}); // only onto the general page alone
    EXPECT_EQ(banc.bande.TabsCount(), 4);
}

TEST(CalculationTabs, AGeneralPageOwnedElsewhereIsCarriedByTabZero)
{
    // pageSession is declared before onglets, so it outlives it.
    TObjTab pageSession(QStringLiteral("PG"));
    TBandeOngletsMemoire bande;
    {
        TOngletsCalculs onglets(bande);
        onglets.InitPG(pageSession);
        EXPECT_EQ(onglets.ObjetPG(), &pageSession);
        EXPECT_EQ(bande.GetObjet(0), &pageSession);
        bande.Cliquer(0);
        // With only PG selected, removing the general page from the selection leaves nothing.
        EXPECT_TRUE(onglets.ExclurePG(onglets.ObjTabsSelection()).isEmpty());
        onglets.InitPG(); // already there: no second general page
        EXPECT_EQ(bande.TabsCount(), 1);
    }
    EXPECT_EQ(pageSession.nomtab, QStringLiteral("PG")); // not freed with the tabs
}

TEST(TabRecords, RecordsReadBackWhateverTheNamesHold)
{
    TObjTab x(QStringLiteral("x"));
    TObjTab y(QStringLiteral("y"));
    // The name holds control characters like the field separator QChar(3) that the records use,
    // yet it reads back whole.
    const QString nom = QStringLiteral("nom\x03 avec\x01séparateurs\x04");
    const TabRecords::TEnregOnglet r = TabRecords::Lire(TabRecords::Renommage(nom, QStringLiteral("ancien"), &x));
    EXPECT_EQ(r.commande, TabRecords::kRenommage);
    EXPECT_EQ(r.nouveauNom, nom);
    EXPECT_EQ(r.ancienNom, QStringLiteral("ancien"));
    EXPECT_EQ(r.objet, &x);

    const auto s = TabRecords::Lire(TabRecords::Suppression({{2, &x}, {5, &y}}));
    EXPECT_EQ(s.supprimes, (QList<std::pair<int, TObjTab*>>{{2, &x}, {5, &y}}));
    const auto a = TabRecords::Lire(TabRecords::Ajout(3, &y));
    EXPECT_EQ(a.position, 3);
    EXPECT_EQ(a.objet, &y);
    const auto m = TabRecords::Lire(TabRecords::Deplacement(TabRecords::kCopierColler, {&x, &y}, {&y, &x}));
    EXPECT_EQ(m.avant, (QList<TObjTab*>{&x, &y}));
    EXPECT_EQ(m.apres, (QList<TObjTab*>{&y, &x}));
    EXPECT_EQ(TabRecords::Deplacement(TabRecords::kCouperColler, {&x}, {&y}),
              u'X' + TabRecords::Identite(&x) + QChar(3) + TabRecords::Identite(&y));

    // An object freed since the record was made is no object.
    QString vieux;
    {
        TObjTab z;
        vieux = TabRecords::Ajout(0, &z);
    }
    // z is destroyed at the end of the block, so the identity in the record no longer finds an
    // object.
    EXPECT_EQ(TabRecords::Lire(vieux).objet, nullptr);
    // A string that is not a known record reads back with a null command.
    EXPECT_EQ(TabRecords::Lire(QStringLiteral("?")).commande, QChar());
}
