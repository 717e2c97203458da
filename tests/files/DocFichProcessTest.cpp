// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocFichTestSupport.h"

#include <QDateTime>
#include <QProcess>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kProcessTimeoutMs = 60000;

// Another instance of the application saving documents (or, with
// TOLVANE_LOCK_HOLDER, only holding a lock), in its own process.
class SavingInstance {
public:
    SavingInstance(const QString& action, const QString& document,
                   const QString& program = QStringLiteral(TOLVANE_DOCUMENT_SAVER))
    {
        process_.start(program, {action, document});
    }
    ~SavingInstance() { kill(); }
    SavingInstance(const SavingInstance&) = delete;
    SavingInstance& operator=(const SavingInstance&) = delete;

    // The next line it printed, without its end; its error output when it
    // ended without one.
    QString line()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(kProcessTimeoutMs))
                return QStringLiteral("<fin> ") + QString::fromUtf8(process_.readAllStandardError());
        return QString::fromUtf8(process_.readLine()).trimmed();
    }
    void tell(const QByteArray& command)
    {
        process_.write(command + '\n');
        process_.closeWriteChannel();
    }
    void kill()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kProcessTimeoutMs);
        }
    }
    int exitCode()
    {
        process_.waitForFinished(kProcessTimeoutMs);
        return process_.exitCode();
    }

private:
    QProcess process_;
};

TEST_F(DocFichTest, ProcessKilledWhileSavingLeavesAWholeVersionAndTheOneBeforeAsBackup)
{
    const QString doc = path(QStringLiteral("boucle.tolvane"));
    WriteDocument(doc, VersionMemo(0));
    // Killed at a few different moments of its loop of saves.
    for (const int afterMs : {0, 15, 40, 90}) {
        // Each instance numbers its versions from 1 again: its first save
        // backs up the version the one before it left.
        const int avant = VersionOf(MemoOf(doc));
        SavingInstance saver(QStringLiteral("boucle"), doc);
        ASSERT_EQ(saver.line(), QStringLiteral("pret"));
        QThread::msleep(static_cast<unsigned long>(afterMs));
        saver.kill();

        const int version = VersionOf(MemoOf(doc));
        const int backup = VersionOf(MemoOf(doc + QStringLiteral(".bak")));
        EXPECT_GE(version, 1) << "killed after " << afterMs << " ms";
        const int precedente = version == 1 ? avant : version - 1;
        EXPECT_TRUE(backup == precedente || backup == version)
            << "killed after " << afterMs << " ms: document " << version << ", backup " << backup << ", before "
            << avant;
        EXPECT_TRUE(hasLockFile(doc)) << "the killed instance could not release its lock";
    }

    // The stale lock is taken over at once: the document opens for editing.
    const int version = VersionOf(MemoOf(doc));
    ASSERT_TRUE(DF.Ouvrir(doc));
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(platform.questions.empty());
    EXPECT_EQ(VersionOf(app.doc->MemoFich), version);
}

TEST_F(DocFichTest, SideFileOfAKilledInstanceIsKeptAndItsStaleLockTakenOver)
{
    const QString doc = path(QStringLiteral("interrompu.tolvane"));
    const QString svg = doc + QStringLiteral(".SVG");
    WriteDocument(doc, QStringLiteral("enregistré"));
    {
        SavingInstance killed(QStringLiteral("svg"), doc);
        ASSERT_EQ(killed.line(), QStringLiteral("svg"));
        killed.kill();
    }
    EXPECT_TRUE(hasLockFile(doc));
    EXPECT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt")) << "an abnormal end leaves the side file";

    // Offered the newer side file, the user opens the document as saved and
    // keeps the side file (AutoSaveRecoveryTest covers the other answers).
    platform.answers = {PlatformServices::Answer::No, PlatformServices::Answer::No};
    ASSERT_TRUE(DF.Ouvrir(doc));
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_EQ(app.readModes, std::vector<int>{TDocFich::kLireEdition});
    app.Edit(QStringLiteral("cette session"));
    DF.TopSauvegardeAuto();
    DF.SurRepos();

    // The killed session's changes are kept under another name, and the user told where.
    ASSERT_EQ(platform.messages.size(), 1u);
    const QString prefix =
        QStringLiteral("une sauvegarde automatique laissée par une session interrompue a été conservée sous le nom :\r");
    ASSERT_TRUE(platform.messages.front().startsWith(prefix));
    const QString kept = platform.messages.front().mid(prefix.size());
    EXPECT_EQ(MemoOf(kept), QStringLiteral("modifié avant l'arrêt"));
    EXPECT_EQ(MemoOf(svg), QStringLiteral("cette session"));

    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(svg));
    EXPECT_TRUE(QFileInfo::exists(kept)) << "only this run's side files are deleted at its end";
}

// A folder where the user may write the document but not create a file: as
// the superuser ignores permissions, the other instance runs as uid 65534.
TEST_F(DocFichTest, FolderWhereNoFileCanBeCreatedOffersReadOnlyAndLosesNothingOnSave)
{
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString protectedFolder = path(QStringLiteral("protege"));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("protege")));
    const QString doc = protectedFolder + QStringLiteral("/calcul.tolvane");
    WriteDocument(doc, QStringLiteral("v2"));
    WriteDocument(doc + QStringLiteral(".bak"), QStringLiteral("v1"));
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(doc).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(protectedFolder).constData(), 0555), 0);
    const QStringList before = QDir(protectedFolder).entryList(QDir::Files | QDir::Hidden);

    SavingInstance other(QStringLiteral("dossier-protege"), doc);
    const QString opened = other.line();
    const QString readOnly = other.line();
    const QString question = other.line();
    const QString saved = other.line();
    const QString modified = other.line();
    const QString message = other.line();
    EXPECT_EQ(other.exitCode(), 0) << opened.toStdString();
    ::chmod(QFile::encodeName(protectedFolder).constData(), 0755);

    EXPECT_EQ(opened, QStringLiteral("ouvert 1"));
    EXPECT_EQ(readOnly, QStringLiteral("lecture-seule 1")) << "no lock file can be made there";
    EXPECT_EQ(question, QStringLiteral("question ") + doc
                            + QStringLiteral(" :|document en cours d'utilisation, ne peut être ouvert|"
                                             "voulez-vous l'ouvrir en lecture seule?|"
                                             "Remarque : vos modifications ne seront pas enregistrées"));
    EXPECT_EQ(saved, QStringLiteral("enregistre 0"));
    EXPECT_EQ(modified, QStringLiteral("modifie 1"));
    EXPECT_EQ(message, QStringLiteral("message Impossible d'enregistrer le fichier \"%1\" : accès refusé").arg(doc));
    EXPECT_EQ(MemoOf(doc), QStringLiteral("v2"));
    EXPECT_EQ(MemoOf(doc + QStringLiteral(".bak")), QStringLiteral("v1"));
    EXPECT_EQ(QDir(protectedFolder).entryList(QDir::Files | QDir::Hidden), before);
}

TEST_F(DocFichTest, NewDocumentOfTheNextRunIsNotNamedAfterTheOneAnEarlierRunSaved)
{
    {
        // Yesterday's run: NC01, saved under the name proposed, is written in
        // lower case.
        SavingInstance hier(QStringLiteral("nouveau"), path(QStringLiteral("rien")));
        ASSERT_EQ(hier.line(), QStringLiteral("enregistre ") + path(QStringLiteral("nc01.tolvane")));
        ASSERT_EQ(hier.exitCode(), 0);
    }
    ASSERT_TRUE(DF.Nouveau());
    EXPECT_EQ(DF.FicActif()->PathNv, path(QStringLiteral("NC02.Tolvane")));
    app.Edit(QStringLiteral("aujourd'hui"));
    platform.fileNames.push_back(DF.FicActif()->PathNv);
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_TRUE(platform.questions.empty()) << "nothing to replace";
    EXPECT_EQ(MemoOf(path(QStringLiteral("nc01.tolvane"))), QStringLiteral("hier"));
    EXPECT_EQ(MemoOf(path(QStringLiteral("nc02.tolvane"))), QStringLiteral("aujourd'hui"));
}

TEST_F(DocFichTest, ReadOnlyCopySavedOverItsPathOnceTheOtherUserLeftHoldsTheLockAndGivesItBack)
{
    const QString doc = path(QStringLiteral("partage.tolvane"));
    WriteDocument(doc, QStringLiteral("de l'autre"));
    SavingInstance autre(QStringLiteral("tenir"), doc, QStringLiteral(TOLVANE_LOCK_HOLDER));
    ASSERT_EQ(autre.line(), QStringLiteral("tenu"));
    platform.answers.push_back(PlatformServices::Answer::Yes);
    ASSERT_TRUE(DF.Ouvrir(doc));
    ASSERT_TRUE(DF.LectureSeule());

    // The other user closes the document; this copy is saved over it.
    autre.tell("liberer");
    ASSERT_EQ(autre.exitCode(), 0);
    app.Edit(QStringLiteral("ma version"));
    platform.fileNames.push_back(doc);
    platform.answers.push_back(PlatformServices::Answer::Yes); // replace
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("ma version"));
    EXPECT_FALSE(DF.LectureSeule()) << "the document holds its lock: it is no copy any more";

    // Another instance is refused it now...
    {
        SavingInstance troisieme(QStringLiteral("essayer"), doc, QStringLiteral(TOLVANE_LOCK_HOLDER));
        EXPECT_TRUE(troisieme.line().startsWith(QStringLiteral("occupe")));
    }
    // ...the next save goes in place, without a dialog...
    app.Edit(QStringLiteral("ma version 2"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("ma version 2"));
    EXPECT_TRUE(platform.fileNames.empty());
    // ...and closing gives the lock back.
    ASSERT_TRUE(DF.Fermer(true));
    EXPECT_FALSE(hasLockFile(doc));
}

TEST_F(DocFichTest, ReadOnlyCopyNeverTouchesTheSideFileOfTheInstanceThatEditsTheDocument)
{
    const QString doc = path(QStringLiteral("partage.tolvane"));
    const QString svg = doc + QStringLiteral(".SVG");
    WriteDocument(doc, QStringLiteral("enregistré"));
    SavingInstance editeur(QStringLiteral("svg"), doc);
    ASSERT_EQ(editeur.line(), QStringLiteral("svg"));
    ASSERT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt"));
    const QStringList avant = files();

    platform.answers.push_back(PlatformServices::Answer::Yes); // read-only
    ASSERT_TRUE(DF.Ouvrir(doc));
    ASSERT_TRUE(DF.LectureSeule());
    app.Edit(QStringLiteral("changé dans la copie"));
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    EXPECT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt"));
    EXPECT_EQ(files(), avant) << "nothing renamed, nothing added";
    EXPECT_TRUE(platform.messages.empty());

    DF.FinAppli();
    EXPECT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt")) << "still the editing instance's";
}

TEST_F(DocFichTest, TemporaryFilesOfASaveKilledMidwayAreCleanedAtTheNextSaveInTheFolder)
{
    const QString doc = path(QStringLiteral("boucle.tolvane"));
    WriteDocument(doc, VersionMemo(0));
    const QStringList avant = files();
    {
        SavingInstance saver(QStringLiteral("boucle"), doc);
        ASSERT_EQ(saver.line(), QStringLiteral("pret"));
        saver.kill();
    }
    // Whatever the kill left, and a temporary file of each kind named after
    // a process that has ended, all older than a save could ever take.
    WriteDocument(path(QStringLiteral(".boucle.tolvane.enr999999999-0")), QStringLiteral("perdu"));
    WriteDocument(path(QStringLiteral(".boucle.tolvane.tmp999999999-3")), QStringLiteral("perdu"));
    WriteDocument(path(QStringLiteral("boucle.tolvane.bak.enr999999999")), QStringLiteral("perdu"));
    // A temporary file of a process still running, and a user's own files
    // that only look alike, stay.
    const QString vivant = path(QStringLiteral(".boucle.tolvane.enr%1-0").arg(::getpid()));
    WriteDocument(vivant, QStringLiteral("en cours"));
    WriteDocument(path(QStringLiteral("notes.enr999999999-0")), QStringLiteral("à moi"));
    const QDateTime vieux = QDateTime::currentDateTime().addSecs(-3600);
    for (const QString& nom : files()) {
        QFile f(path(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(vieux, QFileDevice::FileModificationTime));
    }
    // A file just written, even of an ended process, may be a save of another
    // computer sharing the folder.
    WriteDocument(path(QStringLiteral(".boucle.tolvane.enr999999998-0")), QStringLiteral("récent"));

    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("suite"));
    ASSERT_TRUE(DF.Enregistrer());
    QStringList attendus = avant;
    attendus << QStringLiteral("boucle.tolvane.bak") << QStringLiteral("boucle.~tolvane")
             << QStringLiteral(".boucle.tolvane.enr%1-0").arg(::getpid()) << QStringLiteral("notes.enr999999999-0")
             << QStringLiteral(".boucle.tolvane.enr999999998-0");
    attendus.removeDuplicates();
    attendus.sort();
    QStringList restants = files();
    restants.sort();
    EXPECT_EQ(restants, attendus);
}

} // namespace
