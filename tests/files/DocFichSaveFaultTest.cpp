// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocFichTestSupport.h"
#include "support/FullDisk.h"
#include "util/AtomicFile.h"
#include "util/Errors.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Every write of the file writer stops halfway: the first write gives half its
// bytes, the next ones find the disk full.
class WriteFailsHalfway {
public:
    // The constructor installs a write hook through setFileWriteCall and the destructor removes it
    // with resetFileWriteCall, so the failure lasts exactly as long as the object's scope. Copying
    // is deleted because the hook captures this: a copy would share the hook and reset it while
    // the original still counts.
    WriteFailsHalfway()
    {
        setFileWriteCall([this](int fd, const char* data, std::size_t size) -> ssize_t {
            // The post-increment makes only the very first call succeed, and only with a short
            // count. For a 200-byte buffer it writes 100 bytes and returns 100, so the writer has
            // to call again for the rest, and that call meets the full disk.
            if (writes++ == 0)
                return ::write(fd, data, size / 2);
            // errno is set before returning -1, as write(2) does on failure, so the save sees
            // ENOSPC as the reason and can report it in its message.
            errno = ENOSPC;
            return -1;
        });
    }
    ~WriteFailsHalfway() { resetFileWriteCall(); }
    WriteFailsHalfway(const WriteFailsHalfway&) = delete;
    WriteFailsHalfway& operator=(const WriteFailsHalfway&) = delete;

    // Public so the test can check afterwards how many write calls the save made, 71 relying on
    // it.
    int writes = 0;
};

// An opened document saved once, so that it has a backup: v1 in the backup,
// v2 in the document, v3 being edited.
class SavedTwiceTest : public DocFichTest {
protected:
    // After this runs, the backup holds v1, the file holds v2 and v3 exists only in memory,
    // unsaved. The padding is appended to all three versions, so a caller can make each content as
    // large as it needs. filesBefore is taken last, so it lists the document, its backup and any
    // other file present at that point.
    void openWithBackup(const QString& name, const QString& padding = {})
    {
        doc = path(name);
        WriteDocument(doc, QStringLiteral("v1") + padding);
        ASSERT_TRUE(DF.Ouvrir(doc));
        app.Edit(QStringLiteral("v2") + padding);
        ASSERT_TRUE(DF.Enregistrer());
        app.Edit(QStringLiteral("v3") + padding);
        filesBefore = files();
    }
    // Each check must hold after a failed save: the file and the backup keep their contents, the
    // folder has exactly the files it had before, and the edit stays both pending and in memory.
    void expectNothingLost(const QString& padding = {})
    {
        EXPECT_EQ(MemoOf(doc), QStringLiteral("v2") + padding);
        EXPECT_EQ(MemoOf(doc + QStringLiteral(".bak")), QStringLiteral("v1") + padding);
        EXPECT_EQ(files(), filesBefore) << "no temporary file is left behind";
        EXPECT_TRUE(DF.Modified()) << "the changes are still to be saved";
        EXPECT_EQ(app.doc->MemoFich, QStringLiteral("v3") + padding);
    }

    QString doc;
    QStringList filesBefore;
};

TEST_F(SavedTwiceTest, WriteFailingHalfwayLeavesTheDocumentAndItsBackupAndSaysWhy)
{
    // The inner braces end the hook's lifetime before expectNothingLost and before the retry at
    // 77, so both run with a normal writer.
    openWithBackup(QStringLiteral("calcul.tolvane"));
    {
        WriteFailsHalfway failure;
        try {
            // The return value is ignored: only an EInOutError counts as a correct outcome, and
            // any normal return reaches ADD_FAILURE.
            DF.Enregistrer();
            ADD_FAILURE() << "the failed save was reported as done";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Impossible d'enregistrer le fichier \"%1\" : disque plein").arg(doc));
        }
        // At least two calls show the writer went on after the short first write instead of taking
        // it as complete.
        EXPECT_GE(failure.writes, 2);
    }
    expectNothingLost();
    EXPECT_GT(app.refreshes, 0);

    // Once the disk has room again, the same save goes through.
    ASSERT_TRUE(DF.Enregistrer());
    // A successful save shifts the versions: the old content v2 becomes the backup, and v3
    // replaces it in the file.
    EXPECT_EQ(MemoOf(doc), QStringLiteral("v3"));
    EXPECT_EQ(MemoOf(doc + QStringLiteral(".bak")), QStringLiteral("v2"));
}

// Each loop turn builds its own FullDisk, and a skip inside the loop ends the whole test.
TEST_F(SavedTwiceTest, FullFileSystemLosesNothingWhateverTheDocumentSize)
{
    // Under and over 16 KB: the small document fits in one write, the large
    // one needs many.
    for (const int size : {200, 64 * 1024}) {
        FullDisk disk(512);
        if (!disk.mounted())
            GTEST_SKIP() << "a full file system needs the superuser to mount it";
        // Closing first means the open at 94 never finds a document still open, whether left by
        // the fixture or by the previous turn.
        DF.Fermer(false);
        // The padding is 200 or 65536 'x' characters, the two sizes the comment above compares.
        const QString padding(size, u'x');
        doc = disk.filePath(QStringLiteral("plein.tolvane"));
        WriteDocument(doc, QStringLiteral("v1") + padding);
        ASSERT_TRUE(DF.Ouvrir(doc));
        app.Edit(QStringLiteral("v2") + padding);
        ASSERT_TRUE(DF.Enregistrer());
        app.Edit(QStringLiteral("v3") + padding);
        // The listing is taken here because the fixture's files() lists the temporary folder, not
        // the folder on the full disk.
        const QStringList before = QDir(QFileInfo(doc).path()).entryList(QDir::Files | QDir::Hidden);

        disk.fill();
        EXPECT_THROW(DF.Enregistrer(), EInOutError) << size;
        // The disk is emptied before the checks, so the retry at 107 has room and only the failed
        // save ran while the disk was full.
        disk.empty();
        EXPECT_EQ(MemoOf(doc), QStringLiteral("v2") + padding) << size;
        EXPECT_EQ(MemoOf(doc + QStringLiteral(".bak")), QStringLiteral("v1") + padding) << size;
        EXPECT_EQ(QDir(QFileInfo(doc).path()).entryList(QDir::Files | QDir::Hidden), before) << size;
        EXPECT_TRUE(DF.Modified());
        ASSERT_TRUE(DF.Enregistrer());
        EXPECT_EQ(MemoOf(doc), QStringLiteral("v3") + padding) << size;
        // Closing at the end of the turn releases the document before this turn's FullDisk is
        // destroyed.
        DF.Fermer(false);
    }
}

TEST_F(SavedTwiceTest, FolderThatRefusesNewFilesKeepsTheDocumentAndSaysWhy)
{
    openWithBackup(QStringLiteral("calcul.tolvane"));
    // The temporary file is the first file the save makes in the folder.
    app.beforeWrite = [](int mode) {
        if (mode == TDocFich::kEcrireChemin)
            throw EInOutError(QStringLiteral("Impossible d'enregistrer le fichier : accès refusé"));
    };
    EXPECT_THROW(DF.Enregistrer(), EInOutError);
    // Besides the contents, expectNothingLost compares file lists, so a temporary file left behind
    // by the refused write would fail here.
    expectNothingLost();
}

TEST_F(DocFichTest, DocumentDeletedOrReplacedWhileOpenIsWrittenAgainAndTheOtherContentKept)
{
    const QString doc = path(QStringLiteral("ouvert.tolvane"));
    WriteDocument(doc, QStringLiteral("ouvert"));
    ASSERT_TRUE(DF.Ouvrir(doc));

    // Removing the file behind the open document makes the next save find nothing at its path.
    ASSERT_TRUE(QFile::remove(doc));
    app.Edit(QStringLiteral("le mien"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("le mien"));
    // Nothing existed at the path, so there was nothing to copy into a backup.
    EXPECT_FALSE(QFileInfo::exists(doc + QStringLiteral(".bak")));

    // Another program put its own file there: it becomes the backup.
    ASSERT_TRUE(QFile::remove(doc));
    // A different file now sits at the path. The save keeps it as the backup instead of
    // overwriting it unseen.
    WriteDocument(doc, QStringLiteral("de quelqu'un d'autre"));
    app.Edit(QStringLiteral("le mien encore"));
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("le mien encore"));
    EXPECT_EQ(MemoOf(doc + QStringLiteral(".bak")), QStringLiteral("de quelqu'un d'autre"));
}

TEST_F(DocFichTest, SavedFileKeepsThePermissionsOfTheOneItReplaces)
{
    const QString doc = path(QStringLiteral("droits.tolvane"));
    WriteDocument(doc, QStringLiteral("v1"));
    const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                             | QFileDevice::WriteGroup;
    // The permissions are set before opening, so the file that the save replaces carries them.
    ASSERT_TRUE(QFile::setPermissions(doc, permissions));
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("v2"));
    ASSERT_TRUE(DF.Enregistrer());
    // The ReadUser, WriteUser and ExeUser flags of QFileInfo::permissions describe the current
    // user's access, not the file's mode, so they are masked out before comparing with the owner
    // and group bits set at 152.
    EXPECT_EQ(QFileInfo(doc).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              permissions);
}

} // namespace

namespace {

TEST_F(DocFichTest, BackupThatCannotBeMadeIsReportedAndTheSaveGoesOn)
{
    const QString doc = path(QStringLiteral("sans-bak.tolvane"));
    WriteDocument(doc, QStringLiteral("v1"));
    // Something that no file can replace sits at the backup's name.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("sans-bak.tolvane.bak")));
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("v2"));
    ASSERT_TRUE(DF.Enregistrer());
    // Exactly one message is expected, naming the document. Then the save goes on: the file holds
    // v2 and nothing is left to save.
    EXPECT_EQ(platform.messages, std::vector<QString>{QStringLiteral("erreur à la création du bak de ") + doc});
    EXPECT_EQ(MemoOf(doc), QStringLiteral("v2"));
    EXPECT_FALSE(DF.Modified());
}

TEST_F(DocFichTest, RenamingSavesUnderTheNewNameThenDeletesTheOldFile)
{
    const QString ancien = path(QStringLiteral("ancien.tolvane"));
    WriteDocument(ancien, QStringLiteral("contenu"));
    ASSERT_TRUE(DF.Ouvrir(ancien));
    // The queued name is what the platform double returns when the rename asks for a file name.
    platform.fileNames.push_back(path(QStringLiteral("Nouveau Nom")));
    ASSERT_TRUE(DF.Renommer());
    // The expected path shows what the rename makes of the chosen "Nouveau Nom": lower case and
    // the .tolvane extension added.
    const QString nouveau = path(QStringLiteral("nouveau nom.tolvane"));
    EXPECT_EQ(DF.PathFichier(), nouveau);
    EXPECT_EQ(MemoOf(nouveau), QStringLiteral("contenu"));
    EXPECT_FALSE(QFileInfo::exists(ancien));
    // The lock moves with the document: it is released under the old name and taken under the new
    // one.
    EXPECT_FALSE(hasLockFile(ancien));
    EXPECT_TRUE(hasLockFile(nouveau));

    // Renamed onto itself, nothing is deleted.
    platform.fileNames.push_back(nouveau);
    // Yes answers the question the rename asks before it writes over an existing file.
    platform.answers.push_back(PlatformServices::Answer::Yes);
    // Taking the lock on nouveau fails because this document already holds it, so the rename stops
    // before deleting anything.
    EXPECT_FALSE(DF.Renommer()) << "its own lock cannot be taken twice";
    EXPECT_TRUE(QFileInfo::exists(nouveau));
}

} // namespace
