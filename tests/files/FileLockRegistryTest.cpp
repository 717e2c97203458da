// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockTestSupport.h"
#include "files/FileLockRegistry.h"
#include "files/FileLocks.h"
#include "files/LockFileName.h"

#include <QDir>
#include <QTimer>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One wait falls between each two attempts, so a refusal after kAttempts attempts records
// kAttempts − 1 waits, each of kWaitMilliseconds.
const std::vector<int> kNineWaits(FileLockRegistry::kAttempts - 1, FileLockRegistry::kWaitMilliseconds);

using FileLockRegistryTest = LockFixture;

TEST_F(FileLockRegistryTest, FreeDocumentIsLockedAtOnceAndReleased)
{
    const QString document = path(QStringLiteral("nc01.Tolvane"));
    // The lock file's name is the document's name with a tilde before the extension.
    const QString lockFile = path(QStringLiteral("nc01.~Tolvane"));

    // A free document is locked on the first attempt without waiting, and the lock file then holds
    // the record for the owner name in the user mode, in capitals.
    const LockAttempt attempt = locks.acquire(document, kVerrouNomUtil);
    EXPECT_EQ(attempt.outcome, LockOutcome::Held);
    EXPECT_EQ(attempt.attempts, 1);
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(locks.holds(document));
    EXPECT_EQ(fileBytes(lockFile), lockRecord(QStringLiteral("DUPONT")));
    // The wait cursor was shown once and hidden again, so the showing and hiding stayed balanced.
    EXPECT_EQ(platform.waitCursorShown, 1);
    EXPECT_EQ(platform.waitCursorDepth, 0);
    EXPECT_TRUE(platform.messages.empty());

    // Releasing deletes the lock file and leaves the registry holding nothing.
    locks.release(document);
    EXPECT_FALSE(QFileInfo::exists(lockFile));
    EXPECT_FALSE(locks.holds(document));
    EXPECT_TRUE(locks.empty());
}

TEST_F(FileLockRegistryTest, HeldLockIsRefusedAfterTenAttempts)
{
    const QString document = path(QStringLiteral("nc01.Tolvane"));
    ASSERT_TRUE(locks.acquire(document, kVerrouNomUtil).held());
    const QByteArray record = fileBytes(path(QStringLiteral("nc01.~Tolvane")));

    // Asked again by this process, or by another instance living in it: the
    // lock belongs to the open file, not to the process.
    FileLockRegistry otherInstance(recordWaits(), [](int) { return OwnerName{QStringLiteral("martin"), {}}; });
    for (FileLockRegistry* asker : {&locks, &otherInstance}) {
        SCOPED_TRACE(asker == &locks ? "same registry" : "other registry");
        // waits is cleared for each asker, so each one is compared with its own full series of
        // waits.
        waits.clear();
        const LockAttempt attempt = asker->acquire(document, kVerrouNomUtil);
        EXPECT_EQ(attempt.outcome, LockOutcome::InUse);
        EXPECT_EQ(attempt.attempts, FileLockRegistry::kAttempts);
        EXPECT_EQ(waits, kNineWaits);
        // A refused attempt leaves the holder's record in the lock file byte for byte.
        EXPECT_EQ(fileBytes(path(QStringLiteral("nc01.~Tolvane"))), record);
    }
    EXPECT_TRUE(otherInstance.empty());
    EXPECT_TRUE(locks.holds(document));
    // The cursor depth is back at zero even after a refusal that went through all the waits.
    EXPECT_EQ(platform.waitCursorDepth, 0);
}

TEST_F(FileLockRegistryTest, StaleLockFileIsTakenOverAtOnce)
{
    // No registry holds this lock file. Its content is longer than a record, so the equality at
    // 585 also shows that none of the old bytes remain after the new record.
    writeFile(path(QStringLiteral("nc01.~Tolvane")), QByteArray("laisse par une instance arretee net, bien plus long que 65 octets"
                                                                "............................................"));
    const LockAttempt attempt = locks.acquire(path(QStringLiteral("nc01.Tolvane")), kVerrouNomUtil);
    EXPECT_EQ(attempt.outcome, LockOutcome::Held);
    EXPECT_EQ(attempt.attempts, 1);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(fileBytes(path(QStringLiteral("nc01.~Tolvane"))), lockRecord(QStringLiteral("dupont")));
}

TEST_F(FileLockRegistryTest, NoLockWhereNoLockFileCanBeMade)
{
    // Four traps follow: a missing folder, a plain file where the folder should be, a folder at
    // the lock file's name, and a link at that name pointing to cible.
    writeFile(path(QStringLiteral("fichier")), "pas un dossier");
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("dossier.~Tolvane")));
    writeFile(path(QStringLiteral("cible")), "ne doit pas changer");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("cible")), path(QStringLiteral("piege.~Tolvane"))));

    const char* const documents[] = {
        "absent/nc01.Tolvane",  // folder missing
        "fichier/nc01.Tolvane", // "folder" is a file
        "dossier.Tolvane",      // the lock file's name is taken by a folder
        "piege.Tolvane",        // ... or by a link, which must not be followed
    };
    for (const char* document : documents) {
        SCOPED_TRACE(document);
        waits.clear();
        const LockAttempt attempt = locks.acquire(path(QString::fromUtf8(document)), kVerrouNomUtil);
        // Each trap is refused as CannotCreate on the first attempt, with no wait, unlike a held
        // lock, which is tried kAttempts times.
        EXPECT_EQ(attempt.outcome, LockOutcome::CannotCreate);
        EXPECT_EQ(attempt.attempts, 1);
        EXPECT_TRUE(waits.empty());
    }
    EXPECT_TRUE(locks.empty());
    EXPECT_TRUE(platform.messages.empty()); // the caller tells the user
    // cible keeps its content, so the lock was not written through the link.
    EXPECT_EQ(fileBytes(path(QStringLiteral("cible"))), QByteArray("ne doit pas changer"));
}

TEST_F(FileLockRegistryTest, SpellingsDifferingInCaseAreTwoLocks)
{
    // Both spellings are held at once without waiting, so case is kept in the lock file name too,
    // down to the extension, "essai.~tolvane".
    EXPECT_TRUE(locks.acquire(path(QStringLiteral("Essai.Tolvane")), kVerrouNomUtil).held());
    EXPECT_TRUE(locks.acquire(path(QStringLiteral("essai.tolvane")), kVerrouNomUtil).held());
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Essai.~Tolvane"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("essai.~tolvane"))));
    EXPECT_TRUE(waits.empty());
}

TEST_F(FileLockRegistryTest, LinkAndRelativePathReachTheSameLock)
{
    writeFile(path(QStringLiteral("nc01.Tolvane")), "document");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nc01.Tolvane")), path(QStringLiteral("lien.Tolvane"))));
    ASSERT_TRUE(QFile::link(folder, path(QStringLiteral("raccourci"))));
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("vide")));
    // Makes folder the current folder, so the relative spellings below resolve inside it.
    const CurrentFolder inFolder(folder);

    const QString spellings[] = {
        path(QStringLiteral("lien.Tolvane")),
        path(QStringLiteral("raccourci/nc01.Tolvane")),
        QStringLiteral("nc01.Tolvane"),
        QStringLiteral("./vide/../nc01.Tolvane"),
        // ".." walks up from the link's target, here the folder itself.
        QStringLiteral("raccourci/../%1/nc01.Tolvane").arg(QFileInfo(folder).fileName()),
    };
    for (const QString& spelling : spellings) {
        SCOPED_TRACE(spelling.toStdString());
        // Every turn starts by locking the real path, since the release at the end of the previous
        // turn emptied the registry.
        ASSERT_TRUE(locks.acquire(path(QStringLiteral("nc01.Tolvane")), kVerrouNomUtil).held());
        // Each spelling leads to the same file, so it meets the lock just taken. Releasing through
        // the spelling deletes nc01.~Tolvane, the lock file named after the file itself, not after
        // the link.
        EXPECT_EQ(locks.acquire(spelling, kVerrouNomUtil).outcome, LockOutcome::InUse);
        EXPECT_TRUE(locks.holds(spelling));
        locks.release(spelling);
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nc01.~Tolvane"))));
        EXPECT_TRUE(locks.empty());
    }
}

TEST_F(FileLockRegistryTest, LockIsFoundAgainAfterItsLinkChanged)
{
    // The document component releases the path it locked; the link it went
    // through may have been moved meanwhile.
    writeFile(path(QStringLiteral("a.Tolvane")), "a");
    writeFile(path(QStringLiteral("b.Tolvane")), "b");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("a.Tolvane")), path(QStringLiteral("lien.Tolvane"))));
    ASSERT_TRUE(locks.acquire(path(QStringLiteral("lien.Tolvane")), kVerrouNomUtil).held());
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("lien.Tolvane"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("b.Tolvane")), path(QStringLiteral("lien.Tolvane"))));

    // The link now leads to b.Tolvane, yet the release still removes a.~Tolvane and empties the
    // registry. The lock is found by what was recorded when it was taken, not by where the link
    // leads now.
    locks.release(path(QStringLiteral("lien.Tolvane")));
    EXPECT_TRUE(locks.empty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("a.~Tolvane"))));
}

TEST_F(FileLockRegistryTest, ReleasingWhatIsNotHeldChangesNothing)
{
    ASSERT_TRUE(locks.acquire(path(QStringLiteral("tenu.Tolvane")), kVerrouNomUtil).held());
    // Another instance's lock file, or a stale one: not ours to delete.
    writeFile(path(QStringLiteral("autre.~Tolvane")), "autre instance");

    // None of these is held by this registry: a path with another process's lock file, a path
    // never locked, an empty string and blanks. None of them may change anything.
    for (const QString& document : {path(QStringLiteral("autre.Tolvane")), path(QStringLiteral("jamais.Tolvane")),
                                    QString(), QStringLiteral("   ")})
        locks.release(document);

    EXPECT_TRUE(locks.holds(path(QStringLiteral("tenu.Tolvane"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("tenu.~Tolvane"))));
    EXPECT_EQ(fileBytes(path(QStringLiteral("autre.~Tolvane"))), QByteArray("autre instance"));
}

TEST_F(FileLockRegistryTest, ReleasingEverythingLeavesNoLockFile)
{
    // "trois" has no extension and is still locked like the others.
    const QString names[] = {QStringLiteral("un.Tolvane"), QStringLiteral("deux.Tolvane"), QStringLiteral("trois")};
    {
        FileLockRegistry instance(recordWaits(), dupont);
        for (const QString& name : names)
            ASSERT_TRUE(instance.acquire(path(name), kVerrouNomPC).held());
        instance.releaseAll();
        EXPECT_TRUE(instance.empty());
        // The folder holds no documents, only lock files, so an empty listing means no lock file
        // remains.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());

        // An instance that ends without saying so still cleans up.
        for (const QString& name : names)
            ASSERT_TRUE(instance.acquire(path(name), kVerrouNomPC).held());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
}

TEST_F(FileLockRegistryTest, BlankPathOrInvalidModeTouchesNoFile)
{
    struct Case {
        QString document;
        int mode;
        LockOutcome outcome;
        bool message;
    };
    const Case cases[] = {
        {QString(), kVerrouNomUtil, LockOutcome::NoDocument, false},
        {QStringLiteral(" \t"), kVerrouNomPC, LockOutcome::NoDocument, false},
        {path(QStringLiteral("nc01.Tolvane")), 0, LockOutcome::InvalidMode, true},
        {path(QStringLiteral("nc01.Tolvane")), 3, LockOutcome::InvalidMode, true},
        {path(QStringLiteral("nc01.Tolvane")), -1, LockOutcome::InvalidMode, true},
    };
    // Blank paths give NoDocument without a message. Modes 0, 3 and -1 give InvalidMode with a
    // message. In every case nothing is tried, no file is made and no wait cursor is shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        platform.messages.clear();
        const LockAttempt attempt = locks.acquire(c.document, c.mode);
        EXPECT_EQ(attempt.outcome, c.outcome);
        EXPECT_EQ(attempt.attempts, 0);
        if (c.message)
            EXPECT_EQ(platform.messages,
                      std::vector<QString>{QStringLiteral("err.conception:VerrouillerAccesAuFichier, mode doit être 1 ou 2")});
        else
            EXPECT_TRUE(platform.messages.empty());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    EXPECT_EQ(platform.waitCursorShown, 0);
}

TEST_F(FileLockRegistryTest, OwnerOfTheModeIsWrittenAndARefusedNameIsReported)
{
    std::vector<int> askedModes;
    // The source receives the lock mode, so the test can check which mode each acquisition asked
    // for.
    locks.setOwnerNameSource([&](int mode) {
        askedModes.push_back(mode);
        if (mode == kVerrouNomPC)
            return OwnerName{{}, QStringLiteral("Operation not permitted")};
        return OwnerName{QStringLiteral("durand"), {}};
    });

    ASSERT_TRUE(locks.acquire(path(QStringLiteral("poste.Tolvane")), kVerrouNomPC).held());
    ASSERT_TRUE(locks.acquire(path(QStringLiteral("util.Tolvane")), kVerrouNomUtil).held());

    EXPECT_EQ(askedModes, (std::vector<int>{kVerrouNomPC, kVerrouNomUtil}));
    // The source's error text is shown to the user, yet the lock is still taken: its record is
    // written with an empty name, as 745 shows.
    EXPECT_EQ(platform.messages, std::vector<QString>{QStringLiteral("Operation not permitted")});
    EXPECT_EQ(fileBytes(path(QStringLiteral("poste.~Tolvane"))), lockRecord(QString()));
    // In the user mode the lower-case name from the source is written in capitals.
    EXPECT_EQ(fileBytes(path(QStringLiteral("util.~Tolvane"))), lockRecord(QStringLiteral("DURAND")));
}

TEST_F(FileLockRegistryTest, FailureWhileWaitingEndsTheAttempts)
{
    const QString document = path(QStringLiteral("nc01.Tolvane"));
    ASSERT_TRUE(locks.acquire(document, kVerrouNomUtil).held());
    // This registry's wait function throws, so the first wait ends the attempts.
    FileLockRegistry otherInstance([](int) { throw std::runtime_error("interrompu"); }, dupont);

    // acquire still returns a result, not held after one attempt. The exception does not escape,
    // the registry stays empty and the cursor is hidden again.
    const LockAttempt attempt = otherInstance.acquire(document, kVerrouNomUtil);
    EXPECT_FALSE(attempt.held());
    EXPECT_EQ(attempt.attempts, 1);
    EXPECT_TRUE(otherInstance.empty());
    EXPECT_EQ(platform.waitCursorDepth, 0);
}

// Root may open any file for writing: the test plays an ordinary user to meet a
// lock file that another user left and that it may read but not write.
class AsOrdinaryUser {
public:
    AsOrdinaryUser()
    {
        // Only root switches, so an ordinary user runs the test unchanged. switched_ records
        // whether seteuid succeeded.
        if (::geteuid() == 0)
            switched_ = ::seteuid(kNobody) == 0;
    }
    ~AsOrdinaryUser()
    {
        // Root is taken back only if it was given up. Staying unprivileged would change how the
        // tests that follow run.
        if (switched_ && ::seteuid(0) != 0)
            ADD_FAILURE() << "could not become root again";
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
    // Checked separately, because the switch at 769 can fail.
    bool ordinary() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

TEST_F(FileLockRegistryTest, AnotherUsersStaleLockFileIsReplacedButNotTheirHeldOne)
{
    // All nine permission bits are set, so a different user can create and delete files in the
    // folder.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                  | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                                  | QFile::WriteOther | QFile::ExeOther));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    writeFile(path(QStringLiteral("perime.~Tolvane")), "instance arretee net");
    // The stale lock file is left read-only, so the ordinary user cannot write into it directly.
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("perime.~Tolvane")), readOnly));
    FileLockRegistry otherUser(recordWaits(), dupont);
    ASSERT_TRUE(otherUser.acquire(path(QStringLiteral("tenu.Tolvane")), kVerrouNomUtil).held());
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("tenu.~Tolvane")), readOnly));
    const QByteArray heldRecord = fileBytes(path(QStringLiteral("tenu.~Tolvane")));

    // Declared outside the inner scope, so the results survive the return to root and are checked
    // with root's access.
    LockAttempt stale{LockOutcome::NoDocument, 0};
    LockAttempt held{LockOutcome::NoDocument, 0};
    {
        const AsOrdinaryUser ordinaryUser;
        // The skip happens before any acquisition, and ordinaryUser's destructor still gives root
        // back.
        if (!ordinaryUser.ordinary() || ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
            GTEST_SKIP() << "no ordinary user can reach the temporary folder";
        stale = locks.acquire(path(QStringLiteral("perime.Tolvane")), kVerrouNomUtil);
        held = locks.acquire(path(QStringLiteral("tenu.Tolvane")), kVerrouNomUtil);
    }
    // The stale file is replaced with this registry's record even though it could not be written
    // in place.
    EXPECT_EQ(stale.outcome, LockOutcome::Held);
    EXPECT_EQ(stale.attempts, 1);
    EXPECT_EQ(fileBytes(path(QStringLiteral("perime.~Tolvane"))), lockRecord(QStringLiteral("dupont")));
    // A lock held by another live registry is refused after every attempt, and its record is kept.
    EXPECT_EQ(held.outcome, LockOutcome::InUse);
    EXPECT_EQ(held.attempts, FileLockRegistry::kAttempts);
    EXPECT_EQ(fileBytes(path(QStringLiteral("tenu.~Tolvane"))), heldRecord);
    EXPECT_TRUE(otherUser.holds(path(QStringLiteral("tenu.Tolvane"))));
}

TEST(FileLockWaitTest, WaitingKeepsTheInterfaceAlive)
{
    bool timerFired = false;
    // A zero-delay timer fires only if events are processed, so timerFired shows that
    // waitProcessingEvents runs the event loop while it waits.
    QTimer::singleShot(0, [&] { timerFired = true; });
    waitProcessingEvents(30);
    EXPECT_TRUE(timerFired);
}

// The procedures the document component calls, over the process's registry.
class FileLockProceduresTest : public LockFixture {
protected:
    // The process registry is shared by every test in the process, so SetUp gives it the recording
    // waits and the fixed owner name, and TearDown releases everything and puts back
    // waitProcessingEvents and systemOwnerName.
    void SetUp() override
    {
        LockFixture::SetUp();
        processFileLocks().setWait(recordWaits());
        processFileLocks().setOwnerNameSource(dupont);
    }
    void TearDown() override
    {
        DeverrouillerTousLesAcces();
        processFileLocks().setWait(waitProcessingEvents);
        processFileLocks().setOwnerNameSource(systemOwnerName);
    }
};

TEST_F(FileLockProceduresTest, OpenSaveAsAndShutDown)
{
    const QString opened = path(QStringLiteral("nc01.Tolvane"));
    const QString savedAs = path(QStringLiteral("nc02.Tolvane"));

    EXPECT_TRUE(VerrouillerAccesAuFichier(opened, kVerrouNomUtil));
    // Locking the same path a second time is refused only after the full series of waits.
    EXPECT_FALSE(VerrouillerAccesAuFichier(opened, kVerrouNomUtil)); // save as onto itself
    EXPECT_EQ(waits, kNineWaits);
    EXPECT_TRUE(VerrouillerAccesAuFichier(savedAs, kVerrouNomUtil));
    // Releasing one document leaves the other's lock file alone, and the released path can be
    // locked again at once, as 853 shows.
    DeverrouillerAccesAuFichier(opened);
    EXPECT_FALSE(QFileInfo::exists(NomFichierVerrou(opened)));
    EXPECT_TRUE(QFileInfo::exists(NomFichierVerrou(savedAs)));
    EXPECT_TRUE(VerrouillerAccesAuFichier(opened, kVerrouNomUtil));

    // Releasing everything leaves neither lock files in the folder nor entries in the process
    // registry.
    DeverrouillerTousLesAcces();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(processFileLocks().empty());
}

} // namespace
