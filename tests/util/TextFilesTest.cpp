// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Errors.h"
#include "util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace {

// Writes the given bytes unchanged into a file in the temporary folder and returns its path, so
// each case can be read back.
QString writeBytes(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

// A UTF-8 or UTF-16 byte order mark is removed and selects the encoding. Valid UTF-8 without a
// mark reads as UTF-8; other bytes use a single-byte code page, where 0x80 gives € and 0x9C gives
// œ.
TEST(LireFichierTexte, DetectsTheEncoding)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"utf8.txt", QByteArray("caf\xC3\xA9"), QStringLiteral("café")},
        {"utf8bom.txt", QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9"), QStringLiteral("café")},
        {"ansi.txt", QByteArray("\xE9"), QStringLiteral("é")},
        {"ansi-euro.txt", QByteArray("\x80 \x9C"), QStringLiteral("€ œ")},
        {"utf16le.txt", QByteArray("\xFF\xFE" "a\0\xE9\0", 6), QStringLiteral("aé")},
        {"utf16be.txt", QByteArray("\xFE\xFF" "\0a\0\xE9", 6), QStringLiteral("aé")},
        {"ascii.txt", QByteArray("a\r\nb"), QStringLiteral("a\r\nb")},
        {"empty.txt", QByteArray(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LireFichierTexte(writeBytes(dir, c.name, c.bytes)), c.text) << c.name;
    // A missing file gives an empty text rather than an exception.
    EXPECT_EQ(LireFichierTexte(dir.filePath(QStringLiteral("absent.txt"))), QString());
}

// A folder path makes every read attempt fail. Waits grow by 500 ms and are capped at 2500 ms, and
// their sum of 10000 ms must equal kFileReadRetryBudgetMs.
TEST(LireFichierTexte, RetriesWithGrowingWaitsForAboutTenSecondsThenFails)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("un-dossier"));
    QDir().mkpath(folder); // exists but cannot be read as a file
    std::vector<int> waits;
    setFileRetryWait([&](int ms) { waits.push_back(ms); });
    EXPECT_THROW(LireFichierTexte(folder), EInOutError);
    // The lambda above captures waits by reference, so a no-op takes its place before the vector
    // goes out of scope.
    setFileRetryWait([](int) {});
    // An unreadable default calculation file once froze the window for about
    // 41 minutes (99 waits growing by 500 ms).
    EXPECT_EQ(waits, (std::vector<int>{500, 1000, 1500, 2000, 2500, 2500}));
    EXPECT_EQ(std::accumulate(waits.begin(), waits.end(), 0), kFileReadRetryBudgetMs);
}

// Writing uses the single-byte code page without a mark: é is written as 0xE9 and à as 0xE0. A
// path into a missing folder throws EInOutError.
TEST(EcrireFichierTexte, WritesAnsiWithoutMarkAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sortie.txt"));
    EcrireFichierTexte(QStringLiteral("déjà\r\n"), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("d\xE9j\xE0\r\n"));
    EXPECT_EQ(LireFichierTexte(path), QStringLiteral("déjà\r\n"));
    EXPECT_THROW(EcrireFichierTexte(QStringLiteral("x"), dir.filePath(QStringLiteral("absent/x.txt"))), EInOutError);
}
