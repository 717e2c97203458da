// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "support/FakeSessionView.h"
#include "support/Sections.h"
#include "documents/Calcul.h"
#include "documents/DocumentFile.h"
#include "documents/FichPb.h"
#include "editing/DcBaseRelais.h"
#include "editing/UndoRecords.h"
#include "model/DonneesAppli.h"
#include "shell/DocumentSession.h"
#include "util/Errors.h"
#include "util/TextFields.h"

#include "QStringPrint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Page = TVueSession::Page;

using VueFactice = VueSessionFactice;

// Runs three rounds of the Qt event loop so that work the session or the view posts for later has
// run before the next assertion, for example the memo text shown after opening or the calculations
// displayed after a tab selection.
void inactivite()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A main window's session over the fake view, with the scripted desktop and
// a folder for the documents.
struct Session : ::testing::Test {
    // Fake desktop services: the tests read what was shown from `messages` and `questions`, and
    // queue the replies to questions in `answers` before the call that asks.
    FakePlatformServices services;
    // Temporary folder that holds every document and side file a test writes, so no test touches
    // files outside it.
    QTemporaryDir dossier;
    // Must be declared before `session`: members are built in declaration order, and `session`
    // takes this view by reference in its initializer.
    VueFactice vue;
    TDocumentSession session{vue};
    // Out parameters filled by DFLire, DFNouveau and DFEcrire; `DU` stays null when nothing could
    // be opened.
    TDoUndo* DU = nullptr;
    bool ok = false;
    bool modif = false;

    // Links the view and the session both ways, then builds the tabs, then points the memo's relay
    // at the session's data control so memo edits go through that control's undo history.
    Session()
    {
        vue.session = &session;
        // Before any document is open, the tab list holds only the session's general-page object,
        // as the test after DFInit expects.
        vue.InitOnglets();
        vue.memo.relais.BRDataControl = &session.DC();
    }

    // A document file with a valid calculation "nef" and an invalid one "chœur".
    QString Fichier(const QString& nom = QStringLiteral("eglise.Tolvane"))
    {
        // Builds the document in memory and writes it to disk, so each test opens a real file
        // through the same reading path a user would.
        TFichPb fp;
        fp.MemoFich = QStringLiteral("mémo du fichier");
        auto nef = std::make_unique<TCalcul>();
        nef->nomtab = QStringLiteral("nef");
        // Sections at 0 and 2 make "nef" the valid calculation; the test expects its first section
        // to have a computed combination after opening.
        nef->DAP->Data.Sections = {SectionMaconnerie(0), SectionMaconnerie(2)};
        fp.AddCalcul(std::move(nef));
        auto choeur = std::make_unique<TCalcul>();
        choeur->nomtab = QStringLiteral("chœur");
        // Sections at 0 and 0.01 make "chœur" the invalid one: opening it yields exactly one
        // message, and computing it with validation gives a result code of -1.
        choeur->DAP->Data.Sections = {SectionMaconnerie(0), SectionMaconnerie(0.01)};
        fp.AddCalcul(std::move(choeur));
        const QString chemin = dossier.filePath(nom);
        EnregistrerDocument(fp, chemin);
        return chemin;
    }

    // Mode 0 is the plain opening used by every test; `modif` is filled but never checked here.
    void Ouvrir(const QString& chemin) { session.DFLire(chemin, 0, DU, ok, modif); }

    // The user changes the memo and the focus moves.
    void SaisirMemo(const QString& texte)
    {
        // Selecting the general-page object is what makes the data control show the memo, so the
        // memo edit applies to the document's memo.
        vue.selection = {&session.ObjetPG()};
        session.DC().Afficher();
        // Lets the deferred display put the current memo into the view first; otherwise the typed
        // text would be overwritten or compared with stale content.
        inactivite();
        vue.memo.contenu = texte;
        // Stands for the focus leaving the memo: the control compares the view with the document
        // and records one undo step when they differ.
        session.DC().VerifierChangements();
        inactivite();
    }
};

} // namespace

TEST_F(Session, OpensADocumentWithATabPerCalculationAllComputedAndAnEmptyHistory)
{
    const QString chemin = Fichier();
    Ouvrir(chemin);
    ASSERT_TRUE(ok);
    ASSERT_NE(session.Document(), nullptr);
    EXPECT_EQ(DU, &session.Document()->DU);
    EXPECT_EQ(vue.titre, QStringLiteral("Tolvane : ") + chemin);
    // Three tabs: the general page plus one for each of the two calculations.
    ASSERT_EQ(vue.onglets.size(), 3);
    EXPECT_EQ(vue.selection, QList<TObjetEdite*>{&session.ObjetPG()});
    EXPECT_EQ(vue.page, Page::Generale);
    EXPECT_EQ(session.Document()->Calculs().size(), 2);

    // Every calculation computed without validation: the invalid one says why.
    const TCalcul* nef = session.Document()->TabToCalcul(QStringLiteral("nef"));
    ASSERT_NE(nef, nullptr);
    EXPECT_FALSE(nef->DAP->Data.Sections[0].se_maxExc.mx_combi.isEmpty());
    // The single message comes from the invalid "chœur" computed at opening; "nef" produces none.
    EXPECT_EQ(services.messages.size(), 1u);

    EXPECT_TRUE(session.DC().aDefaire().isEmpty());
    EXPECT_FALSE(DU->Modified());
    TVueSession::EtatCommandes attendu;
    // Only these five commands are enabled; save, undo and redo stay off for a document that has
    // just been opened and not yet changed.
    attendu.enregistrerSous = attendu.fermer = attendu.calcul = attendu.onglets = attendu.proprietes = true;
    EXPECT_EQ(vue.commandes, attendu);

    inactivite();
    // The memo reaches the view only after the event loop runs, which is why `inactivite` comes
    // first.
    EXPECT_EQ(vue.memo.contenu, QStringLiteral("mémo du fichier"));
}

TEST_F(Session, AnUnreadableFileOpensNothingAndSaysWhy)
{
    Ouvrir(dossier.filePath(QStringLiteral("absent.Tolvane")));
    EXPECT_FALSE(ok);
    EXPECT_EQ(DU, nullptr);
    EXPECT_EQ(session.Document(), nullptr);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].contains(QStringLiteral("absent.Tolvane")));
    // With nothing open, the title falls back to the "(rien en cours)" form and every command is
    // off.
    EXPECT_EQ(vue.titre, QStringLiteral("Tolvane : (rien en cours)"));
    EXPECT_EQ(vue.commandes, TVueSession::EtatCommandes{});
}

TEST_F(Session, EditsOfTheMemoAreRecordedUndoneAndMarkTheDocumentModified)
{
    // The first argument is left empty here; the new document starts unmodified on the general
    // page, with the focus in the memo.
    session.DFNouveau({}, dossier.filePath(QStringLiteral("NC01.Tolvane")), DU, ok);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(DU->Modified()) << "a new document nobody touched";
    EXPECT_EQ(vue.page, Page::Generale);
    EXPECT_TRUE(vue.focusMemo);

    SaisirMemo(QStringLiteral("relevé du 12 mars"));
    EXPECT_EQ(session.Document()->MemoFich, QStringLiteral("relevé du 12 mars"));
    EXPECT_TRUE(DU->Modified());
    EXPECT_TRUE(vue.commandes.enregistrer);
    EXPECT_TRUE(vue.commandes.defaire);

    // Undoing the only step returns the history to the point where the document was unmodified, so
    // the modified flag clears and redo becomes available.
    session.DC().Undo();
    inactivite();
    EXPECT_TRUE(session.Document()->MemoFich.isEmpty());
    EXPECT_FALSE(DU->Modified());
    EXPECT_TRUE(vue.commandes.refaire);
}

TEST_F(Session, ReplacingOrDiscardingTheDocumentEmptiesTheHistoryFirstAndFreesEverything)
{
    Ouvrir(Fichier());
    // Keeps the serial number rather than the pointer, because the calculation is freed when the
    // document is replaced; ParNumero then has to return null.
    const TNumeroSerie nef = session.Document()->Calculs()[0]->NumeroSerie();
    SaisirMemo(QStringLiteral("changé"));
    ASSERT_FALSE(session.DC().aDefaire().isEmpty());

    // Another document replaces this one: nothing of it stays.
    Ouvrir(Fichier(QStringLiteral("autre.Tolvane")));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(session.DC().aDefaire().isEmpty());
    // Null here shows that the object registry no longer knows the old calculation after the
    // replacement.
    EXPECT_EQ(TObjetEdite::ParNumero(nef), nullptr);
    EXPECT_EQ(vue.onglets.size(), 3);
    EXPECT_TRUE(session.Document()->CalculsMisDeCote().isEmpty());

    SaisirMemo(QStringLiteral("encore"));
    const TNumeroSerie premier = session.Document()->Calculs()[0]->NumeroSerie();
    // Discarding the document clears both undo and redo, frees its calculations, empties the memo
    // view and leaves only the general-page tab.
    session.DFInit();
    EXPECT_EQ(session.Document(), nullptr);
    EXPECT_TRUE(session.DC().aDefaire().isEmpty());
    EXPECT_TRUE(session.DC().aRefaire().isEmpty());
    EXPECT_EQ(TObjetEdite::ParNumero(premier), nullptr);
    EXPECT_EQ(vue.onglets, QList<TObjetEdite*>{&session.ObjetPG()});
    EXPECT_TRUE(vue.memo.contenu.isEmpty());
    EXPECT_EQ(vue.page, Page::Aucune);
    EXPECT_EQ(vue.commandes, TVueSession::EtatCommandes{});
}

TEST_F(Session, ShowsAndReadsBackCalculationsThroughTheView)
{
    Ouvrir(Fichier());
    TCalcul* nef = session.Document()->Calculs()[0];
    TCalcul* choeur = session.Document()->Calculs()[1];
    vue.selection = {nef, choeur};
    // Tells the session that the view's tab selection changed; with two calculations selected, the
    // page switches to Calcul and the document records the same selection in the same order.
    session.SelectionOngletsChangee();
    EXPECT_EQ(vue.page, Page::Calcul);
    EXPECT_EQ(session.Document()->CalculsSel(), (QList<TCalcul*>{nef, choeur}));
    inactivite();
    // Both calculations are displayed in selection order, and only after the event loop runs.
    EXPECT_EQ(vue.affiches, (QList<TDonneesAppli*>{nef->DAP.get(), choeur->DAP.get()}));

    // Reads the view's fields back into "nef"; the fake view records which data it was asked to
    // read.
    session.DCLireFiche(nef);
    EXPECT_EQ(vue.lus, QList<TDonneesAppli*>{nef->DAP.get()});

    // The selected calculations with validation: the invalid one is marked.
    services.messages.clear();
    // The repaint count is taken before computing, so the assertion only counts repaints caused by
    // CalculerSelection.
    const int repeints = vue.repeints;
    session.CalculerSelection();
    // A result code of -1 marks the invalid calculation once it has been computed with validation.
    EXPECT_EQ(choeur->EtatCalcul(), -1);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_GT(vue.repeints, repeints) << "the tab bar shows the new result code";
}

TEST_F(Session, ATabChangeIsPartOfTheModifiedState)
{
    Ouvrir(Fichier());
    ASSERT_FALSE(DU->Modified());
    session.Document()->Calculs()[0]->nomtab = QStringLiteral("nef sud");
    // A renamed tab counts as a change only once OngletsChanges is called; after that the history
    // reports the document modified.
    session.OngletsChanges();
    EXPECT_TRUE(DU->Modified());

    // A tab deleted: its calculation is set aside, no longer saved.
    TCalcul* choeur = session.Document()->Calculs()[1];
    // Removing a tab in the view is what deletes it: OngletsChanges moves its calculation to the
    // set-aside list, leaving one calculation to save.
    vue.onglets.removeAll(choeur);
    session.OngletsChanges();
    EXPECT_EQ(session.Document()->CalculsMisDeCote(), QList<TCalcul*>{choeur});
    EXPECT_EQ(session.Document()->Calculs().size(), 1);
}

TEST_F(Session, WritingEmptiesTheHistoryAndAFailureSaysWhy)
{
    Ouvrir(Fichier());
    SaisirMemo(QStringLiteral("à enregistrer"));
    ASSERT_FALSE(session.DC().aDefaire().isEmpty());

    // The target lies in a subfolder that does not exist, so mode 2 fails; the history and the
    // modified state must stay as they were.
    session.DFEcrire(dossier.filePath(QStringLiteral("absent/copie.Tolvane")), 2, DU, ok, modif);
    EXPECT_FALSE(ok);
    ASSERT_EQ(services.messages.size(), 2u); // the invalid calculation at opening, then the write
    EXPECT_FALSE(session.DC().aDefaire().isEmpty()) << "nothing was saved: the edits stay undoable";
    EXPECT_TRUE(DU->Modified());

    const QString copie = dossier.filePath(QStringLiteral("copie.Tolvane"));
    session.DFEcrire(copie, 2, DU, ok, modif);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(session.DC().aDefaire().isEmpty());
    // A successful write to a new path makes that path the document's path and the window title,
    // and clears the history.
    EXPECT_EQ(session.Document()->pathF, copie);
    EXPECT_EQ(vue.titre, QStringLiteral("Tolvane : ") + copie);
    EXPECT_EQ(LireDocument(copie)->MemoFich, QStringLiteral("à enregistrer"));
}

TEST_F(Session, TheAutomaticSaveKeepsTheHistoryAndAFailedSaveNamesTheDocument)
{
    Ouvrir(Fichier());
    SaisirMemo(QStringLiteral("en cours"));
    ASSERT_FALSE(session.DC().aDefaire().isEmpty());
    const QString cote = session.Document()->pathF + QStringLiteral(".SVG");
    // The automatic save writes a full document (it reads back with the memo) but leaves the undo
    // history intact.
    session.DFEcrire(cote, TDocumentSession::kModeSauvegardeAuto, DU, ok, modif);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(session.DC().aDefaire().isEmpty()) << "the side file costs the user no undo";
    EXPECT_EQ(LireDocument(cote)->MemoFich, QStringLiteral("en cours"));

    // A save writes to a temporary file beside the document; the user is told
    // about the document itself.
    services.messages.clear();
    const QString temporaire = dossier.filePath(QStringLiteral("absent/.temporaire"));
    // In save mode the path given is a temporary file; on failure the message names `pathF`, the
    // document, and never the temporary path.
    session.DFEcrire(temporaire, TDocumentSession::kModeEnregistrer, DU, ok, modif);
    EXPECT_FALSE(ok);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages.front().contains(session.Document()->pathF)) << services.messages.front().toStdString();
    EXPECT_FALSE(services.messages.front().contains(temporaire));
}

TEST_F(Session, ConfirmedPropertiesAreOneUndoableStepSavedWithTheDocument)
{
    const QString chemin = Fichier();
    Ouvrir(chemin);
    ASSERT_TRUE(ok);
    const QStringList avant = session.Document()->FH.Strings();
    SaisirMemo(QStringLiteral("mémo changé"));
    // The comments value carries character 7 between "a" and "b"; after saving and reopening,
    // GetValeur returns "a" and "b" separated by CR LF.
    const QStringList nouvelles{QStringLiteral("Auteur=Zoé"), QStringLiteral("comments=a") + QChar(7) + "b"};

    EXPECT_TRUE(session.ModifierProprietes(nouvelles));
    EXPECT_EQ(session.Document()->FH.Strings(), nouvelles);
    EXPECT_TRUE(DU->Modified());
    EXPECT_TRUE(vue.commandes.enregistrer);
    // The memo's step, then this one.
    const QStringList etapes = session.DC().TexteListeUR(kSensDefaire).split(QStringLiteral("\r\n"));
    ASSERT_EQ(etapes.size(), 2);
    EXPECT_EQ(etapes.front(), TDocumentSession::kLibelleProprietes);
    // The same properties again are no step at all.
    EXPECT_FALSE(session.ModifierProprietes(nouvelles));
    EXPECT_EQ(session.DC().TexteListeUR(kSensDefaire).split(QStringLiteral("\r\n")).size(), 2);

    session.DC().Undo();
    inactivite();
    EXPECT_EQ(session.Document()->FH.Strings(), avant);
    EXPECT_EQ(session.Document()->MemoFich, QStringLiteral("mémo changé")) << "only the last step is undone";
    EXPECT_TRUE(vue.commandes.refaire);
    session.DC().Redo();
    inactivite();
    EXPECT_EQ(session.Document()->FH.Strings(), nouvelles);

    // Saving under the document's own path clears the modified flag; reopening then shows the
    // properties that were written.
    session.DFEcrire(chemin, TDocumentSession::kModeEnregistrerSous, DU, ok, modif);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(DU->Modified());
    Ouvrir(chemin);
    ASSERT_TRUE(ok);
    EXPECT_EQ(session.Document()->FH.Strings(), nouvelles);
    EXPECT_EQ(session.Document()->FH.GetValeur(QStringLiteral("comments")), QStringLiteral("a\r\nb"));
    EXPECT_FALSE(DU->Modified());
}

TEST_F(Session, UndoingThePropertiesBackToTheSavedOnesLeavesTheDocumentUnmodified)
{
    Ouvrir(Fichier());
    ASSERT_FALSE(DU->Modified());
    // Emptying the comments is a real change, so save becomes enabled; undoing it returns to the
    // saved state and disables save again.
    ASSERT_TRUE(session.ModifierProprietes({QStringLiteral("comments=")}));
    EXPECT_TRUE(vue.commandes.enregistrer);
    session.DC().Undo();
    inactivite();
    EXPECT_FALSE(DU->Modified());
    EXPECT_FALSE(vue.commandes.enregistrer);
}

TEST_F(Session, WithoutDocumentThePropertiesChangeNothing)
{
    // With no document open, the call returns false, records nothing and leaves the properties
    // command off until a document exists.
    EXPECT_FALSE(session.ModifierProprietes({QStringLiteral("comments=")}));
    EXPECT_TRUE(session.DC().aDefaire().isEmpty());
    EXPECT_FALSE(vue.commandes.proprietes);
    session.DFNouveau({}, dossier.filePath(QStringLiteral("NC01.Tolvane")), DU, ok);
    EXPECT_TRUE(vue.commandes.proprietes);
}

TEST_F(Session, ARecoveredVersionIsReadFromItsSideFileAndKeepsTheDocumentsPath)
{
    const QString chemin = Fichier();
    Ouvrir(chemin);
    SaisirMemo(QStringLiteral("avant l'arrêt"));
    const QString cote = chemin + QStringLiteral(".SVG");
    session.DFEcrire(cote, TDocumentSession::kModeSauvegardeAuto, DU, ok, modif);
    ASSERT_TRUE(ok);
    session.DFInit();

    // The last argument names the file to read from, while `chemin` stays the document's path for
    // the title and later saves.
    session.DFLire(chemin, 0, DU, ok, modif, cote);
    ASSERT_TRUE(ok);
    EXPECT_EQ(session.Document()->MemoFich, QStringLiteral("avant l'arrêt"));
    EXPECT_EQ(session.Document()->pathF, chemin);
    EXPECT_EQ(vue.titre, QStringLiteral("Tolvane : ") + chemin);
    EXPECT_EQ(vue.onglets.size(), 3);

    // A side file that cannot be read opens nothing, and says which file failed.
    const QString abime = chemin + QStringLiteral(".abime.SVG");
    // Writes a few bytes that do not form a readable document, so reading this side file has to
    // fail.
    QFile fichier(abime);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("TFi");
    fichier.close();
    services.messages.clear();
    session.DFLire(chemin, 0, DU, ok, modif, abime);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(session.DocumentOuvert());
    ASSERT_EQ(services.messages.size(), 1u);
    // The message names the side file that failed, not the document path.
    EXPECT_TRUE(services.messages.front().contains(abime)) << services.messages.front().toStdString();
}

TEST_F(Session, ASaveKeepsTheHistoryUntilItsFileIsInPlaceAndAnAutomaticSaveFailureIsTheComponentsToTell)
{
    Ouvrir(Fichier());
    SaisirMemo(QStringLiteral("en cours"));
    ASSERT_FALSE(session.DC().aDefaire().isEmpty());
    // The save writes a temporary file first: until it takes the document's
    // place, a failure must leave the user his undo history.
    session.DFEcrire(dossier.filePath(QStringLiteral(".eglise.Tolvane.enr")), TDocumentSession::kModeEnregistrer, DU, ok,
                     modif);
    // The temporary file was written, yet the history is kept until DFEnPlace reports that the new
    // file has taken the document's place.
    ASSERT_TRUE(ok);
    EXPECT_FALSE(session.DC().aDefaire().isEmpty()) << "the new file is not in place yet";
    session.DFEnPlace();
    EXPECT_TRUE(session.DC().aDefaire().isEmpty());

    // The automatic save shows nothing itself: the document component tells
    // "erreur à la sauvegarde automatique", once.
    SaisirMemo(QStringLiteral("encore"));
    services.messages.clear();
    // In automatic-save mode a write failure is thrown as EInOutError and no message is shown; the
    // history is left untouched.
    EXPECT_THROW(session.DFEcrire(dossier.filePath(QStringLiteral("absent/eglise.Tolvane.SVG")),
                                  TDocumentSession::kModeSauvegardeAuto, DU, ok, modif),
                 EInOutError);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(session.DC().aDefaire().isEmpty());
}

TEST_F(Session, UnreadableCalculationsAreReportedAndOnlySavedAwayWithTheUsersWord)
{
    // The file of Fichier() with an unreadable calculation (a negative
    // number of sections) between its two readable ones.
    TFichPb source;
    bool lu = false;
    // Reads the file Fichier writes and turns it back into text, so the broken block can be
    // spliced into real file content.
    source.Lire(Fichier(), lu, modif);
    ASSERT_TRUE(lu);
    QString texte = source.SaveToString();
    const QString debutChoeur = QStringLiteral("< délimstr A >\r\nchœur");
    // Guards the splice: the "chœur" block must be found, so that the broken block lands between
    // the two readable calculations.
    ASSERT_GE(texte.indexOf(debutChoeur), 0);
    texte.insert(texte.indexOf(debutChoeur), BlocDelimite(QStringLiteral("cassé\r\n\r\n\r\n\r\ncomm\r\n-3\r\n")));
    const QString chemin = dossier.filePath(QStringLiteral("abime.Tolvane"));
    {
        // The enclosing braces close the file before its bytes are read back below.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\xEF\xBB\xBF" + texte.toUtf8());
    }
    // A snapshot of the file on disk, compared after the save-as to prove the original was not
    // rewritten.
    const QByteArray octets = [&] {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    Ouvrir(chemin);
    ASSERT_TRUE(ok);
    // The expected warning uses the platform's native separators, and only its beginning is
    // matched.
    const QString signale = QStringLiteral("Attention : 1 calcul(s) illisible(s) ignoré(s) dans ")
                            + QDir::toNativeSeparators(chemin) + u'.';
    EXPECT_TRUE(std::any_of(services.messages.cbegin(), services.messages.cend(),
                            [&](const QString& m) { return m.startsWith(signale); }))
        << "the window tells what the command-line tool tells";
    // The unreadable calculation gets no tab: only the general page and the two readable
    // calculations appear.
    EXPECT_EQ(vue.onglets.size(), 3) << "the general page, nef and chœur";

    // Saving over the file asks first; "Non" writes nothing and keeps the history.
    SaisirMemo(QStringLiteral("changé"));
    const QString temporaire = dossier.filePath(QStringLiteral(".abime.Tolvane.enr"));
    // The reply is queued before the save because the question is asked during DFEcrire; "No"
    // cancels the save before any file is written.
    services.answers.push_back(PlatformServices::Answer::No);
    session.DFEcrire(temporaire, TDocumentSession::kModeEnregistrer, DU, ok, modif);
    EXPECT_FALSE(ok);
    ASSERT_EQ(services.questions.size(), 1u);
    EXPECT_TRUE(services.questions.back().contains(QStringLiteral("1 calcul(s) illisible(s)"))) << services.questions.back().toStdString();
    EXPECT_FALSE(QFile::exists(temporaire));
    EXPECT_FALSE(session.DC().aDefaire().isEmpty());

    // A copy under another name asks nothing: the file keeps its calculation.
    const QString copie = dossier.filePath(QStringLiteral("copie.Tolvane"));
    // Saving under another name asks no question, since the file holding the unreadable
    // calculation is left as it was.
    session.DFEcrire(copie, TDocumentSession::kModeEnregistrerSous, DU, ok, modif);
    EXPECT_TRUE(ok);
    EXPECT_EQ(services.questions.size(), 1u);
    const QByteArray apres = [&] {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(apres, octets) << "the file with the unreadable calculation is untouched";

    // Reopened, then saved over with the user's "Oui": asked once, not again.
    Ouvrir(chemin);
    SaisirMemo(QStringLiteral("accepté"));
    services.answers.push_back(PlatformServices::Answer::Yes);
    // "Yes" lets the save go ahead; a second save of the same document asks no further question,
    // so the question count stays at two.
    session.DFEcrire(temporaire, TDocumentSession::kModeEnregistrer, DU, ok, modif);
    EXPECT_TRUE(ok);
    EXPECT_EQ(services.questions.size(), 2u);
    session.DFEcrire(temporaire, TDocumentSession::kModeEnregistrer, DU, ok, modif);
    EXPECT_TRUE(ok);
    EXPECT_EQ(services.questions.size(), 2u);
}
