// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocFichTestSupport.h"
#include "files/DocumentNames.h"
#include "files/LockFile.h"
#include "files/LockFileName.h"
#include "util/Errors.h"
#include "util/FileDialogFilter.h"

namespace {

using A = PlatformServices::Answer;

// The filter lists pairs of a description and a pattern, all separated by '|'; EntreeFiltrePourNom
// picks the entry for a chosen name, and NomEnregistrerSous takes that entry's extension in lower
// case.
const QString kFiltre = QStringLiteral("fichiers Tolvane (*.Tolvane)|*.Tolvane|tous fichiers (*.*)|*.*");

// Only the first integer conversion of the pattern gets the number, with its width, precision and
// flags. "%%" becomes '%', while "%s" and a second "%d" stay as written. An empty pattern gives
// "Nouveau" followed by the number. For example, "%d-%d" with 4 gives "4-%d".
TEST(NomNouveau, FormatsTheOneNumberOfThePatternAndNothingElse)
{
    // Each case pairs a pattern and a number with the name expected, and a failure streams the
    // pattern so the failing case can be told apart.
    const struct {
        const char* format;
        int numero;
        const char* attendu;
    } cases[] = {
        {"NC%2.2d", 1, "NC01"},   {"NC%2.2d", 123, "NC123"}, {"", 3, "Nouveau3"},  {"MOD%03d", 7, "MOD007"},
        {"A%-3dB", 5, "A5  B"},   {"100%% %d", 5, "100% 5"}, {"%s-%d", 2, "%s-2"}, {"%d-%d", 4, "4-%d"},
    };
    // A failing case prints its pattern after the expectation, since all cases share one loop.
    for (const auto& c : cases)
        EXPECT_EQ(NomNouveau(QString::fromUtf8(c.format), c.numero), QString::fromUtf8(c.attendu)) << c.format;
}

// Only the last component is lower-cased, and the filter's extension is added unless the name
// already ends with it in some letter case: "Essai.txt" keeps ".txt" and gets ".tolvane" after it.
TEST(NomEnregistrerSous, LowerCasesTheFileNameAndGivesItTheExtensionOfItsFilterEntry)
{
    const struct {
        const char* choisi;
        const char* attendu;
    } cases[] = {
        {"/docs/Essai", "/docs/essai.tolvane"},
        {"/docs/Essai.Tolvane", "/docs/essai.tolvane"},
        {"/docs/Essai.txt", "/docs/essai.txt.tolvane"},
        // Folders are kept as they are spelled: /Docs and /docs are two folders here.
        {"/Docs/Projet A/ESSAI.TOLVANE", "/Docs/Projet A/essai.tolvane"},
    };
    for (const auto& c : cases) {
        // The filter entry is chosen from the name the user typed, before it is lower-cased.
        const QString choisi = QString::fromUtf8(c.choisi);
        EXPECT_EQ(NomEnregistrerSous(choisi, kFiltre, EntreeFiltrePourNom(kFiltre, choisi)), QString::fromUtf8(c.attendu))
            << c.choisi;
    }
    // The '|' form becomes the dialog's ";;" list, which keeps each description and drops the
    // separate pattern fields.
    EXPECT_EQ(FiltreDialogue(kFiltre), QStringLiteral("fichiers Tolvane (*.Tolvane);;tous fichiers (*.*)"));
    // A leading '+' means the text is appended to the document's path as an extension: "+bak" on
    // "/d/nc01.tolvane" gives "/d/nc01.tolvane.bak".
    EXPECT_EQ(CheminBak(QStringLiteral("/d/nc01.tolvane"), QStringLiteral("+bak")), QStringLiteral("/d/nc01.tolvane.bak"));
    // Dots and spaces after the '+' are dropped, so "+.. bak" yields the same ".bak" extension.
    EXPECT_EQ(CheminBak(QStringLiteral("/d/nc01.tolvane"), QStringLiteral("+.. bak")), QStringLiteral("/d/nc01.tolvane.bak"));
    // An empty backup setting gives an empty path, meaning no backup is named.
    EXPECT_EQ(CheminBak(QStringLiteral("/d/nc01.tolvane"), QString()), QString());
}

// Names on disk are compared without regard to letter case, so "nc01.tolvane" and "Nc02.TOLVANE"
// both block their numbers and the next free one is 03.
TEST_F(DocFichTest, NewDocumentsSkipExistingNamesInAnyLetterCaseAndNeverReuseANumberOfTheRun)
{
    // NC01 as save as writes it (lower case), NC02 in yet another case.
    WriteDocument(path(QStringLiteral("nc01.tolvane")), QStringLiteral("existant"));
    // This one differs from the pattern's own case in both name and extension, so a case-sensitive
    // check would wrongly offer NC02.
    WriteDocument(path(QStringLiteral("Nc02.TOLVANE")), QStringLiteral("existant"));
    ASSERT_TRUE(DF.Nouveau());
    EXPECT_TRUE(DF.DocNouveau());
    // PathNv holds the proposed name, while PathFichier stays empty until the first real save.
    EXPECT_EQ(DF.FicActif()->PathNv, path(QStringLiteral("NC03.Tolvane")));
    EXPECT_EQ(DF.PathFichier(), QString());
    EXPECT_FALSE(DF.Modified());
    EXPECT_FALSE(hasLockFile(path(QStringLiteral("NC03.Tolvane")))) << "a new document holds no lock";

    // Discarded without ever being saved: its number is not offered again.
    ASSERT_TRUE(DF.Nouveau());
    // The unmodified NC03 is discarded without a question, and its number is still skipped because
    // numbers handed out in a run are never reused.
    EXPECT_EQ(DF.FicActif()->PathNv, path(QStringLiteral("NC04.Tolvane")));
    EXPECT_EQ(app.discards, 1);
    EXPECT_TRUE(platform.questions.empty());
}

// The backup holds the version the save replaced. Each save in place shifts the pair: after v3 the
// document holds v3 and the backup v2.
TEST_F(DocFichTest, SavesKeepOneBackupOfThePreviousVersionAndSaveAsMakesNone)
{
    ASSERT_TRUE(DF.Nouveau());
    app.Edit(QStringLiteral("v1"));
    ASSERT_TRUE(DF.Modified());

    // The first save of a new document asks for a name.
    platform.fileNames.push_back(path(QStringLiteral("Essai")));
    ASSERT_TRUE(DF.Enregistrer());
    const QString essai = path(QStringLiteral("essai.tolvane"));
    EXPECT_EQ(DF.PathFichier(), essai);
    EXPECT_FALSE(DF.DocNouveau());
    EXPECT_FALSE(DF.Modified());
    EXPECT_EQ(MemoOf(essai), QStringLiteral("v1"));
    // A path's first save has no earlier version there, so no ".bak" is made.
    EXPECT_FALSE(QFileInfo::exists(essai + QStringLiteral(".bak")));
    EXPECT_TRUE(hasLockFile(essai));
    EXPECT_EQ(DF.Recents(), QStringList{essai});

    app.Edit(QStringLiteral("v2"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(essai), QStringLiteral("v2"));
    EXPECT_EQ(MemoOf(essai + QStringLiteral(".bak")), QStringLiteral("v1"));

    app.Edit(QStringLiteral("v3"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(essai), QStringLiteral("v3"));
    EXPECT_EQ(MemoOf(essai + QStringLiteral(".bak")), QStringLiteral("v2"));
    // The queue is still empty, showing that saves after the first went in place without a dialog.
    EXPECT_EQ(platform.fileNames.size(), 0u);

    // Save as: a new path, its lock, no backup; the old path's lock goes.
    app.Edit(QStringLiteral("v4"));
    // The name typed with capitals is stored lower-cased, which is why the document is checked as
    // "copie.tolvane".
    platform.fileNames.push_back(path(QStringLiteral("Copie.Tolvane")));
    ASSERT_TRUE(DF.EnregistrerSous());
    const QString copie = path(QStringLiteral("copie.tolvane"));
    EXPECT_EQ(DF.PathFichier(), copie);
    EXPECT_EQ(MemoOf(copie), QStringLiteral("v4"));
    EXPECT_FALSE(QFileInfo::exists(copie + QStringLiteral(".bak")));
    EXPECT_TRUE(hasLockFile(copie));
    // The save as moves the lock to the new path and releases the old one.
    EXPECT_FALSE(hasLockFile(essai));
    EXPECT_EQ(DF.Recents(), (QStringList{copie, essai}));
    // The writer is told the path changed, so it can do what a new path needs.
    EXPECT_EQ(app.writes.back().mode, TDocFich::kEcrireNouveauChemin);

    // Nothing but the documents, their backup and the lock is left in the folder.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("copie.tolvane"), QStringLiteral("copie.~tolvane"),
                                    QStringLiteral("essai.tolvane"), QStringLiteral("essai.tolvane.bak")}));
    EXPECT_TRUE(platform.messages.empty());
}

// Answering No to the replace question leaves the other file as it was. The document's own path is
// then refused even after a Yes, because the document itself holds that path's lock.
TEST_F(DocFichTest, SaveAsAsksBeforeReplacingAFileAndRefusesItsOwnLockedPath)
{
    const QString autre = path(QStringLiteral("autre.tolvane"));
    WriteDocument(autre, QStringLiteral("autre"));
    const QString doc = path(QStringLiteral("doc.tolvane"));
    WriteDocument(doc, QStringLiteral("doc"));
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("doc modifié"));

    platform.fileNames.push_back(autre);
    platform.answers.push_back(A::No);
    EXPECT_FALSE(DF.EnregistrerSous());
    EXPECT_EQ(platform.questions.back(), autre + QStringLiteral(" :\r ce fichier existe déjà ; voulez-vous le remplacer?"));
    EXPECT_EQ(MemoOf(autre), QStringLiteral("autre"));

    // Onto its own path the document's own lock cannot be taken a second time.
    platform.fileNames.push_back(doc);
    platform.answers.push_back(A::Yes);
    EXPECT_FALSE(DF.EnregistrerSous());
    EXPECT_EQ(platform.messages, std::vector<QString>{QStringLiteral("document en cours d'utilisation, ne peut être remplacé")});
    EXPECT_EQ(MemoOf(doc), QStringLiteral("doc"));
    // A refused save as keeps the document's own lock, its content on disk and its modified state.
    EXPECT_TRUE(hasLockFile(doc)) << "the refused save as leaves the document its lock";
    EXPECT_TRUE(DF.Modified());

    platform.fileNames.push_back(autre);
    platform.answers.push_back(A::Yes);
    ASSERT_TRUE(DF.EnregistrerSous());
    EXPECT_EQ(MemoOf(autre), QStringLiteral("doc modifié"));
    EXPECT_EQ(MemoOf(doc), QStringLiteral("doc"));
    // Replacing another file moves the lock there; the old file keeps its saved content and loses
    // its lock.
    EXPECT_FALSE(hasLockFile(doc));
}

TEST_F(DocFichTest, SaveAsAsksOnceAndRefusesAFileProtectedAgainstWriting)
{
    const QString protege = path(QStringLiteral("protege.tolvane"));
    WriteDocument(protege, QStringLiteral("à garder"));
    // Removing every write bit makes the chosen target one that cannot be replaced.
    ASSERT_TRUE(QFile::setPermissions(protege, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString doc = path(QStringLiteral("doc.tolvane"));
    WriteDocument(doc, QStringLiteral("doc"));
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("doc modifié"));

    platform.fileNames.push_back(protege);
    platform.answers.push_back(A::Yes);
    EXPECT_FALSE(DF.EnregistrerSous());
    // The dialog is told the caller asks about replacing, so the user is never asked twice.
    EXPECT_EQ(platform.saveReplaceModes, std::vector{PlatformServices::Replace::CallerAsks})
        << "the dialog does not ask about replacing: the component asks, once";
    // The protection is found before the replace question, so the user gets a message instead of a
    // question.
    EXPECT_TRUE(platform.questions.empty()) << "nothing to ask: the file cannot be replaced";
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages.back(), QStringLiteral("Le fichier « %1 » est protégé en écriture : il ne peut pas être remplacé.\r"
                                                       "Choisissez un autre nom.")
                                            .arg(protege));
    EXPECT_EQ(MemoOf(protege), QStringLiteral("à garder"));
    EXPECT_TRUE(DF.Modified());
    EXPECT_EQ(DF.PathFichier(), doc);
    QFile::setPermissions(protege, QFile::ReadOwner | QFile::WriteOwner);
}

// OnEnPlace fires only when a saved file actually takes the document's place, and only then may
// the application drop its undo history.
TEST_F(DocFichTest, ASaveWhoseFileCannotTakeTheDocumentsPlaceKeepsItModifiedWithItsHistory)
{
    const QString doc = path(QStringLiteral("doc.tolvane"));
    WriteDocument(doc, QStringLiteral("doc"));
    int enPlace = 0;
    DF.OnEnPlace = [&] { ++enPlace; };
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("v2"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(enPlace, 1);

    // The document's name now holds a folder that is not empty: the new file
    // is written, but cannot be renamed over it.
    ASSERT_TRUE(QFile::remove(doc));
    ASSERT_TRUE(QDir().mkpath(doc + QStringLiteral("/dedans")));
    app.Edit(QStringLiteral("v3"));
    EXPECT_FALSE(DF.Enregistrer());
    EXPECT_EQ(enPlace, 1) << "the application keeps its undo history";
    EXPECT_TRUE(DF.Modified());
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_TRUE(platform.messages.back().startsWith(QStringLiteral("Impossible d'enregistrer le fichier \"%1\"").arg(doc)))
        << platform.messages.back().toStdString();
}

// A side file without a lock is taken as abandoned and is offered, while one whose lock is held
// belongs to a running instance and is passed over.
TEST_F(DocFichTest, SideFileOfANeverSavedDocumentLeftByAnEndedInstanceIsOfferedAtStartUp)
{
    // Left by an instance that ended abnormally: no lock stands on it.
    const QString perdu = path(QStringLiteral("non enregistré.Tolvane.SVG"));
    WriteDocument(perdu, QStringLiteral("brouillon perdu"));
    // Written by an instance that still runs: its lock stands.
    const QString vivant = path(QStringLiteral("non enregistré (2).Tolvane.SVG"));
    WriteDocument(vivant, QStringLiteral("brouillon de l'autre"));
    // Taking the lock on the side file's own lock name stands in for an instance that is still
    // running, so the check must see Held.
    LockFile::Taken autre = LockFile::take(NomFichierVerrou(vivant), "autre instance");
    ASSERT_EQ(autre.status, LockFile::Status::Held);

    platform.answers.push_back(A::Yes);
    // With no file arguments, start-up looks for abandoned side files and offers each one.
    DF.DebutAppli(QStringList{});
    ASSERT_EQ(platform.questions.size(), 1u) << "only the abandoned one is offered";
    EXPECT_TRUE(platform.questions.front().contains(QDir::toNativeSeparators(perdu))) << platform.questions.front().toStdString();
    ASSERT_TRUE(DF.DocActif());
    EXPECT_TRUE(DF.DocNouveau());
    EXPECT_TRUE(DF.Modified());
    EXPECT_EQ(DF.PathFichier(), QString());
    // The recovered content is read from the side file, yet the document stays new, modified and
    // without a path.
    EXPECT_EQ(app.doc->MemoFich, QStringLiteral("brouillon perdu"));
    EXPECT_EQ(app.readSources.back(), perdu);

    // Its automatic saves go on in the same side file, and a normal end
    // deletes it; the other instance's file is never touched.
    app.Edit(QStringLiteral("repris"));
    // The timer tick only marks an automatic save as due; it is written at the idle call that
    // follows.
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    EXPECT_EQ(MemoOf(perdu), QStringLiteral("repris"));
    EXPECT_TRUE(platform.messages.empty());
    // A normal end deletes the side files of this run only.
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(perdu));
    EXPECT_EQ(MemoOf(vivant), QStringLiteral("brouillon de l'autre"));
}

TEST_F(DocFichTest, NeverSavedSideFileRefusedOrPutOffAndTwoInstancesWithNewDocumentsInOneFolder)
{
    const QString svg = path(QStringLiteral("non enregistré.Tolvane.SVG"));
    WriteDocument(svg, QStringLiteral("brouillon"));
    platform.answers.push_back(A::Cancel); // for later
    // Cancel puts the offer off and keeps the file, while No deletes it; neither opens a document,
    // so both return false.
    EXPECT_FALSE(DF.ProposerNonEnregistres());
    EXPECT_EQ(MemoOf(svg), QStringLiteral("brouillon"));
    platform.answers.push_back(A::No); // deleted
    EXPECT_FALSE(DF.ProposerNonEnregistres());
    EXPECT_FALSE(QFileInfo::exists(svg));
    EXPECT_EQ(platform.questions.size(), 2u);

    // Another instance, running in this folder, saves its new document.
    WriteDocument(svg, QStringLiteral("de l'autre"));
    LockFile::Taken autre = LockFile::take(NomFichierVerrou(svg), "autre instance");
    ASSERT_EQ(autre.status, LockFile::Status::Held);
    ASSERT_TRUE(DF.Nouveau());
    app.Edit(QStringLiteral("le mien"));
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    EXPECT_EQ(MemoOf(svg), QStringLiteral("de l'autre"));
    EXPECT_EQ(MemoOf(path(QStringLiteral("non enregistré (2).Tolvane.SVG"))), QStringLiteral("le mien"));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DocFichTest, ReadOnlyFileIsOpenedOnlyWhenTheUserAgreesAndThenHoldsNoLock)
{
    const QString doc = path(QStringLiteral("protege.tolvane"));
    WriteDocument(doc, QStringLiteral("protégé"));
    ASSERT_TRUE(QFile::setPermissions(doc, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // Refusing the read-only question stops the open before any read happens.
    platform.answers.push_back(A::No);
    EXPECT_FALSE(DF.Ouvrir(doc));
    EXPECT_EQ(platform.questions.back(), QStringLiteral("le fichier est en lecture seule, ouvrir quand même?"));
    EXPECT_TRUE(app.readModes.empty());

    platform.answers.push_back(A::Yes);
    ASSERT_TRUE(DF.Ouvrir(doc));
    EXPECT_TRUE(DF.LectureSeule());
    EXPECT_EQ(app.readModes, std::vector<int>{TDocFich::kLireLectureSeule});
    // A document opened read-only takes no lock on its file.
    EXPECT_FALSE(hasLockFile(doc));
    EXPECT_EQ(app.doc->MemoFich, QStringLiteral("protégé"));

    // Saving a read-only document asks for a new name; cancelled, nothing is written.
    app.Edit(QStringLiteral("changé"));
    // Saving a read-only document asks for a new name; no name is queued, so the dialog gives none
    // and nothing is written.
    EXPECT_FALSE(DF.Enregistrer());
    EXPECT_TRUE(app.writes.empty());
}

TEST_F(DocFichTest, DocumentLockedElsewhereIsOfferedReadOnlyAndCannotBeSavedOver)
{
    const QString doc = path(QStringLiteral("partage.tolvane"));
    WriteDocument(doc, QStringLiteral("partagé"));
    // The second registry stands in for another instance that holds the document's lock under its
    // own owner name.
    FileLockRegistry otherInstance{[](int) {}, [](int) { return OwnerName{QStringLiteral("dupont"), {}}; }};
    ASSERT_TRUE(otherInstance.acquire(doc, kVerrouNomUtil).held());

    const QString question = doc + QStringLiteral(" :\r") + QStringLiteral("document en cours d'utilisation, ne peut être ouvert\r")
                             + QStringLiteral("voulez-vous l'ouvrir en lecture seule?\r")
                             + QStringLiteral("Remarque : vos modifications ne seront pas enregistrées");
    platform.answers.push_back(A::No);
    EXPECT_FALSE(DF.Ouvrir(doc));
    EXPECT_EQ(platform.questions.back(), question);

    platform.answers.push_back(A::Yes);
    ASSERT_TRUE(DF.Ouvrir(doc));
    EXPECT_TRUE(DF.LectureSeule());
    EXPECT_EQ(app.readModes.back(), TDocFich::kLireLectureSeule);

    app.Edit(QStringLiteral("ma version"));
    platform.fileNames.push_back(doc);
    platform.answers.push_back(A::Yes);
    // Saving onto the locked path is refused even after a Yes to replace, because the lock cannot
    // be taken.
    EXPECT_FALSE(DF.Enregistrer());
    EXPECT_EQ(platform.messages.back(), QStringLiteral("document en cours d'utilisation, ne peut être remplacé"));
    EXPECT_EQ(MemoOf(doc), QStringLiteral("partagé"));

    // Saved under a name of its own, the copy becomes an ordinary document.
    platform.fileNames.push_back(path(QStringLiteral("ma copie")));
    // Saved under a free name, the copy takes that path's lock and stops being read-only.
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(hasLockFile(path(QStringLiteral("ma copie.tolvane"))));
    app.Edit(QStringLiteral("ma version 2"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(path(QStringLiteral("ma copie.tolvane"))), QStringLiteral("ma version 2"));
    ASSERT_TRUE(DF.Fermer(true));
    EXPECT_FALSE(hasLockFile(path(QStringLiteral("ma copie.tolvane"))));
}

TEST_F(DocFichTest, UnsavedChangesPromptDecidesWhetherTheDocumentCloses)
{
    const QString doc = path(QStringLiteral("memo.tolvane"));
    WriteDocument(doc, QStringLiteral("avant"));
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("après"));
    const QString question = doc + QStringLiteral(" : \r")
                             + QStringLiteral("  les modifications de ce document ne sont pas enregistrées ;\r\n")
                             + QStringLiteral("  faut-il les enregistrer ?");

    // Cancel keeps the document open, and nothing is discarded.
    platform.answers.push_back(A::Cancel);
    EXPECT_FALSE(DF.Fermer(true));
    EXPECT_EQ(platform.questions.back(), question);
    EXPECT_TRUE(DF.DocActif());
    EXPECT_EQ(app.discards, 0);

    // Yes saves before closing; the closed document releases its lock and counts as a discard.
    platform.answers.push_back(A::Yes);
    EXPECT_TRUE(DF.Fermer(true));
    EXPECT_FALSE(DF.DocActif());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("après"));
    EXPECT_FALSE(hasLockFile(doc));

    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("abandonné"));
    // No closes without saving, so the file keeps "après" and this is the second discard.
    platform.answers.push_back(A::No);
    EXPECT_TRUE(DF.Fermer(true));
    EXPECT_EQ(MemoOf(doc), QStringLiteral("après"));
    EXPECT_EQ(app.discards, 2);
    EXPECT_EQ(app.doc, nullptr);

    // Every operation ends with the refresh hook.
    const int before = app.refreshes;
    // Closing with no document open still calls the refresh hook.
    DF.Fermer(true);
    EXPECT_GT(app.refreshes, before);
}

TEST_F(DocFichTest, RecentEntryWhoseFileIsGoneClosesTheDocumentAndOpensNothing)
{
    const QString a = path(QStringLiteral("a.tolvane"));
    const QString b = path(QStringLiteral("b.tolvane"));
    WriteDocument(a, QStringLiteral("a"));
    WriteDocument(b, QStringLiteral("b"));
    // Reopening b moves it to the front of the list without a second entry, so the list reads most
    // recent first.
    ASSERT_TRUE(DF.Ouvrir(b));
    ASSERT_TRUE(DF.Ouvrir(a));
    ASSERT_TRUE(DF.Ouvrir(b));
    EXPECT_EQ(DF.Recents(), (QStringList{b, a}));

    ASSERT_TRUE(QFile::remove(a));
    // A recent entry whose file is gone first closes the current document, releasing b's lock,
    // then opens nothing and tells the user which file is missing.
    EXPECT_FALSE(DF.OuvrirRecent(a));
    EXPECT_FALSE(DF.DocActif());
    ASSERT_EQ(platform.messages.size(), 1u) << "the user learns why nothing opened";
    EXPECT_TRUE(platform.messages[0].contains(QStringLiteral("a.tolvane")));
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_FALSE(hasLockFile(b));
}

TEST_F(DocFichTest, OpenedFileThatCannotBeReadLeavesNoDocumentAndNoLock)
{
    const QString doc = path(QStringLiteral("dossier.tolvane"));
    // A folder carrying the document's name fails to open like an unreadable file.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("dossier.tolvane")));
    EXPECT_FALSE(DF.Ouvrir(doc)) << "a folder is no document";

    const QString casse = path(QStringLiteral("casse.tolvane"));
    writeFile(casse, "x");
    // A reader that throws must leave no active document, no lock and no recent entry.
    DF.OnLire = [](const QString&, TCtrlFic*, int) -> TDocFich::Resultat { throw EInOutError(QStringLiteral("illisible")); };
    EXPECT_FALSE(DF.Ouvrir(casse));
    EXPECT_FALSE(DF.DocActif());
    EXPECT_FALSE(hasLockFile(casse));
    EXPECT_TRUE(DF.Recents().isEmpty());
}

} // namespace
