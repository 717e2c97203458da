// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FileBytes.h"
#include "support/FullDisk.h"
#include "util/AtomicFile.h"
#include "util/Errors.h"
#include "util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reads an absent or unreadable file as empty bytes, so a check against expected content fails
// instead of crashing.
QByteArray contentOf(const QString& path) { return OctetsFichier(path); }

// ASSERT_TRUE inside a void helper only returns from the helper, so the calling test carries on
// after a failed put.
void put(const QString& path, const QByteArray& bytes) { ASSERT_TRUE(EcrireOctetsFichier(path, bytes)); }

// Nothing but the named files in the folder: no temporary file left behind.
QStringList entries(const QString& folder)
{
    // Hidden and System are included so a dot-named temporary file or the full-disk filler also
    // shows up; sorting by name makes the list comparable whatever order the folder gives.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Injects failures into the writer's system writes for the life of the object.
class WriteFault {
public:
    // The first `allowed` bytes go through, then every write fails with errnum.
    WriteFault(qsizetype allowed, int errnum)
    {
        // The running count is captured by value and the lambda is mutable, so each WriteFault
        // starts counting from zero.
        setFileWriteCall([allowed, errnum, written = qsizetype(0)](int fd, const char* data, std::size_t size) mutable
                         -> ssize_t {
            // Once the allowance is used up, every call fails and sets errno as a real failing
            // write would.
            if (written >= allowed) {
                errno = errnum;
                return -1;
            }
            // A write that crosses the limit is cut short to the bytes left: with allowed 5000 and
            // a 40000-byte request, one short write of 5000 goes through and the next call fails,
            // so the writer's handling of partial writes is exercised.
            const std::size_t part = std::min<std::size_t>(size, std::size_t(allowed - written));
            const ssize_t result = ::write(fd, data, part);
            // Only bytes really written count; a -1 from the real write leaves the tally
            // unchanged.
            if (result > 0)
                written += result;
            return result;
        });
    }
    // Copying is refused because destroying a copy would reset the hook while the original still
    // expects it.
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;
    // Restores the normal write call, so the injected failures last exactly as long as the
    // enclosing scope.
    ~WriteFault() { resetFileWriteCall(); }
};

// Runs body as the unprivileged user "nobody" in a child process (permissions
// do not stop the superuser who runs the tests in CI); its exit status.
int runAsNobody(const std::function<int()>& body)
{
    // Privileges are dropped in a forked child only, so the parent stays superuser and can still
    // check the files afterwards.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed before the user, since setgid is refused once the process is no
        // longer root; 99 tells the parent the switch failed.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(99);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 98 stands for a child that did not exit normally, for instance one killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

} // namespace

// writeFileAtomically gives a reason only on failure, so an empty optional, tested with
// EXPECT_FALSE, means success.
TEST(AtomicFile, WritesReplacesAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.Tolvane"));
    EXPECT_FALSE(writeFileAtomically(path, "premier"));
    EXPECT_EQ(contentOf(path), "premier");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    EXPECT_FALSE(writeFileAtomically(path, QByteArray(100000, 'b')));
    EXPECT_EQ(contentOf(path), QByteArray(100000, 'b'));
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
    // Empty content is written as an empty file, not refused.
    EXPECT_FALSE(writeFileAtomically(path, ""));
    EXPECT_EQ(contentOf(path), "");
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("doc.Tolvane")});
}

TEST(AtomicFile, FollowsALinkAndRefusesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("vrai.Tolvane"));
    const QString link = dir.filePath(QStringLiteral("lien.Tolvane"));
    put(target, "ancien");
    ASSERT_TRUE(QFile::link(target, link));
    // Writing through the link updates its target; the link itself is not replaced by a regular
    // file.
    EXPECT_FALSE(writeFileAtomically(link, "nouveau"));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(contentOf(target), "nouveau");

    const struct {
        QString path;
        QString reason;
    } refused[] = {
        {QStringLiteral("/dev/null"), QStringLiteral("ce n'est pas un fichier ordinaire")},
        {dir.path(), QStringLiteral("c'est un dossier")},
        {dir.filePath(QStringLiteral("absent/doc.Tolvane")), QStringLiteral("dossier ou fichier introuvable")},
        {QString(), QStringLiteral("nom de fichier vide")},
    };
    // value_or turns a success into an empty text, so a path that is wrongly accepted fails the
    // comparison.
    for (const auto& c : refused)
        EXPECT_EQ(writeFileAtomically(c.path, "x").value_or(QString()), c.reason) << c.path.toStdString();
    struct stat info {};
    // The refused write must not have replaced the device node with a regular file.
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device is still a device";
}

TEST(AtomicFile, AFailedWriteLeavesThePreviousFileAndGivesTheReasonInFrench)
{
    const struct {
        qsizetype allowed;
        int errnum;
        const char* reason;
    } cases[] = {
        {0, ENOSPC, "disque plein"},
        {5000, ENOSPC, "disque plein"},
        {20000, EIO, "erreur d'entrée-sortie du support"},
        {10, EDQUOT, "quota d'espace disque dépassé"},
    };
    // Each case has its own folder, so a temporary file left by one case cannot hide behind
    // another; 0 fails on the first write, while 5000, 20000 and 10 fail part-way through the
    // 40000 bytes.
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.Tolvane"));
        put(path, "version précédente");
        {
            WriteFault fault(c.allowed, c.errnum);
            // Both forms of the writer are checked: the optional reason and the throwing variant.
            EXPECT_EQ(writeFileAtomically(path, QByteArray(40000, 'n')).value_or(QString()), QString::fromUtf8(c.reason));
            EXPECT_THROW(writeFileAtomicallyOrThrow(path, QByteArray(40000, 'n')), EInOutError);
        }
        // Checked after the inner block, once the normal write call is back.
        EXPECT_EQ(contentOf(path), QByteArray("version précédente")) << c.allowed;
        EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("doc.Tolvane")}) << c.allowed;
    }
}

TEST(AtomicFile, ARealFullDiskLeavesThePreviousFileWhateverTheSize)
{
    FullDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no small file system can be mounted here; the injected failures cover the writer";
    const QString path = disk.filePath(QStringLiteral("doc.Tolvane"));
    put(path, "version précédente");
    // The disk is filled before the loop, so every size, from a small document to one larger than
    // the whole file system, must be refused.
    disk.fill();
    // A typical document (2 KB) is the case the disk cache used to hide.
    for (const qsizetype size : {qsizetype(2000), qsizetype(15000), qsizetype(17000), qsizetype(300000)}) {
        EXPECT_EQ(writeFileAtomically(path, QByteArray(size, 'n')).value_or(QString()), QStringLiteral("disque plein"))
            << size;
        EXPECT_EQ(contentOf(path), QByteArray("version précédente")) << size;
    }
    // filePath of an empty name is the mount folder itself.
    EXPECT_EQ(entries(disk.filePath(QString())),
              (QStringList{QStringLiteral(".remplissage"), QStringLiteral("doc.Tolvane")}));
    disk.empty();
    // Once space is back, the same kind of write succeeds, so the refusals above came from the
    // full disk.
    EXPECT_FALSE(writeFileAtomically(path, QByteArray(2000, 'n')));
    EXPECT_EQ(contentOf(path).size(), 2000);
}

TEST(AtomicFile, AReadOnlyFolderRefusesAndAWritableFileInItIsRewrittenOnlyWhenAllowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the test becomes the user nobody, which needs the superuser";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString locked = dir.filePath(QStringLiteral("verrouille.txt"));
    const QString shared = dir.filePath(QStringLiteral("partage.txt"));
    put(locked, "ancien");
    put(shared, "ancien");
    ::chmod(QFile::encodeName(locked).constData(), 0644);
    ::chmod(QFile::encodeName(shared).constData(), 0666);

    // Exit codes: 0 as expected, otherwise the step that went wrong.
    const int status = runAsNobody([&]() -> int {
        if (writeFileAtomically(locked, "nouveau").value_or(QString()) != QStringLiteral("accès refusé"))
            return 1;
        if (writeFileAtomically(shared, "nouveau").value_or(QString()) != QStringLiteral("accès refusé"))
            return 2; // no temporary file can be made and no fallback was asked for
        // With the direct-write fallback, the shared file, writable by all under 0666, may be
        // rewritten in place; success is an empty optional.
        FileWriteOptions fallback;
        fallback.directWriteFallback = true;
        if (writeFileAtomically(shared, "nouveau", fallback))
            return 3;
        // The text file writer is then used on the same file; the parent expects é stored as the
        // single byte 0xE9.
        EcrireFichierTexte(QStringLiteral("défaut"), shared);
        return 0;
    });
    // 99 from the child means the change of user was refused, which would make the other statuses
    // meaningless.
    ASSERT_NE(status, 99) << "cannot become an unprivileged user here";
    EXPECT_EQ(status, 0);
    // The file the user could not write keeps its old content.
    EXPECT_EQ(contentOf(locked), "ancien");
    EXPECT_EQ(contentOf(shared), "d\xE9" "faut");
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("partage.txt"), QStringLiteral("verrouille.txt")}));
}
