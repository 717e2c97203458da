// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NoteTexts.h"
#include "support/FakePlatformServices.h"
#include "util/TextFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Lines joined with CR LF, as the file is written.
QString Fichier(const QStringList& lignes) { return lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// The smallest complete file: two language codes, a blank line ending the header, entry number 1,
// then one text line per language between ">" and "<".
const QStringList kMinimal = {QStringLiteral("fr"), QStringLiteral("en"), QString(), QStringLiteral("1"),
                              QStringLiteral(">Note de calcul<"), QStringLiteral(">Calculation note<")};

} // namespace

TEST(TextesNdC, MinimalFileGivesOneEntryWithALinePerLanguage)
{
    TTextesNdC textes;
    ASSERT_TRUE(textes.Lire(Fichier(kMinimal)));
    EXPECT_EQ(textes.Codes(), (QStringList{QStringLiteral("fr"), QStringLiteral("en")}));
    // Texte gives the entry's lines in language order, each ending with CR LF. A number with no
    // entry gives an empty string.
    EXPECT_EQ(textes.Texte(1), QStringLiteral("Note de calcul\r\nCalculation note\r\n"));
    EXPECT_EQ(textes.Texte(2), QString());
    // After reading, the active language is the first code.
    EXPECT_EQ(textes.LangueActive(), QStringLiteral("fr"));
}

// One reading case: the file's lines, whether Lire succeeds, the codes it ends with, and the text
// expected for one entry number.
struct CasLecture {
    const char* nom;
    QStringList lignes;
    bool lisible;
    QStringList codes;
    int numero; // entry looked at
    QString texte;
};

class LectureTextesNdC : public ::testing::TestWithParam<CasLecture> {};

TEST_P(LectureTextesNdC, ReadsWhatTheFileHolds)
{
    const CasLecture& cas = GetParam();
    TTextesNdC textes;
    // Lire's result and what it leaves behind are checked separately, because a failed reading
    // keeps what it read before the fault.
    EXPECT_EQ(textes.Lire(Fichier(cas.lignes)), cas.lisible);
    EXPECT_EQ(textes.Codes(), cas.codes);
    EXPECT_EQ(textes.Texte(cas.numero), cas.texte);
}

// Codes are trimmed and lowercased ("FR", "  En  "), text after ";;" is a comment, and "_" in a
// text becomes a tab ("a_b" reads as "a\tb"). Entry numbers 0, -3 and "1a", a text missing its
// "<", or a file that ends before all language lines each make the file unreadable. 2000000000
// still fits in an int.
INSTANTIATE_TEST_SUITE_P(
    Cas, LectureTextesNdC,
    ::testing::Values(
        // A header line holding only a comment does not end the header.
        CasLecture{"CommentInHeader",
                   {"FR ;; français", ";; les codes suivent", "  En  ", "", "2", ">a_b< ;; tabulation", ">c<"},
                   true,
                   {"fr", "en"},
                   2,
                   "a\tb\r\nc\r\n"},
        // ";;" inside a text cuts its closing "<": the file is unreadable,
        // what came before stays.
        CasLecture{"CommentInEntry",
                   {"fr", "en", "", "1", ">un<", ">one<", "2", ">deux ;; <", ">two<"},
                   false,
                   {"fr", "en"},
                   1,
                   "un\r\none\r\n"},
        // A missing language line: the next number line is not a text.
        CasLecture{"MissingLanguageLine",
                   {"fr", "en", "", "1", ">un<", "2", ">deux<", ">two<"},
                   false,
                   {"fr", "en"},
                   2,
                   ""},
        CasLecture{"EntryZero", {"fr", "", "0", ">zéro<"}, false, {"fr"}, 0, ""},
        CasLecture{"NegativeEntry", {"fr", "", "-3", ">moins<"}, false, {"fr"}, -3, ""},
        CasLecture{"UnreadableNumber", {"fr", "", "1a", ">x<"}, false, {"fr"}, 1, ""},
        CasLecture{"TextWithoutClosingMark", {"fr", "", "1", ">x"}, false, {"fr"}, 1, ""},
        CasLecture{"TextEndsBeforeTheLanguageLines", {"fr", "en", "", "1", ">un<"}, false, {"fr", "en"}, 1, ""},
        // Empty and comment lines between entries; a later entry replaces an
        // earlier one of the same number.
        CasLecture{"LaterEntryReplaces",
                   {"fr", "", "", ";; premier", "4", "><", "", "4", ">quatre<"},
                   true,
                   {"fr"},
                   4,
                   "quatre\r\n"},
        // A large number names one entry, nothing more.
        CasLecture{"LargeNumber", {"fr", "", "2000000000", ">loin<"}, true, {"fr"}, 2000000000, "loin\r\n"},
        // No code: entries hold no line.
        CasLecture{"NoCode", {"", "1"}, true, {}, 1, ""}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(TextesNdC, LinesEndedByLineFeedAloneReadTheSame)
{
    TTextesNdC textes;
    // Lines are joined by LF with no final line end, and the last text line is still read.
    ASSERT_TRUE(textes.Lire(kMinimal.join(u'\n')));
    EXPECT_EQ(textes.Texte(1), QStringLiteral("Note de calcul\r\nCalculation note\r\n"));
}

TEST(TextesNdC, CurrentLanguageFollowsTheCodesAndFallsBackOnTheFirst)
{
    TTextesNdC textes;
    ASSERT_TRUE(textes.Lire(Fichier({QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("de")})));
    // Codes are matched without regard to case, and an unknown code falls back on the first one.
    textes.RendreCourante(QStringLiteral("EN"));
    EXPECT_EQ(textes.LangueActive(), QStringLiteral("en"));
    textes.RendreCourante(QStringLiteral("it"));
    EXPECT_EQ(textes.LangueActive(), QStringLiteral("fr"));
    textes.RendreCourante(QStringLiteral("de"));
    // The language is switched to "de" first, so the check shows that a new reading resets it
    // rather than keeping it.
    ASSERT_TRUE(textes.Lire(Fichier(kMinimal)));
    EXPECT_EQ(textes.LangueActive(), QStringLiteral("fr")) << "a new reading starts with the first language";

    // A file with no code leaves no language to pick, so the active language reads "erreur".
    ASSERT_TRUE(textes.Lire(Fichier({QString(), QStringLiteral("1")})));
    EXPECT_EQ(textes.LangueActive(), QStringLiteral("erreur"));
}

// The application's table, loaded from a file, with and without messages.
class ChargementTextesNdC : public ::testing::Test {
protected:
    // TextesNdC() returns one table shared across calls; emptying it after each test keeps one
    // test's load out of the next.
    void TearDown() override { TextesNdC().Vider(); }

    // Always writes textesndc.txt in the temporary folder, overwriting what an earlier call wrote,
    // and returns its path.
    QString Ecrire(const QString& texte)
    {
        const QString chemin = dossier.filePath(QStringLiteral("textesndc.txt"));
        EcrireFichierTexte(texte, chemin);
        return chemin;
    }

    QTemporaryDir dossier;
    FakePlatformServices plateforme;
};

TEST_F(ChargementTextesNdC, MissingOrBlankFileIsNotFoundAndLeavesTheTable)
{
    // A good load comes first, so the checks below can show that failed loads leave it in place.
    ASSERT_TRUE(ChargerTextesNdC(Ecrire(Fichier(kMinimal)), true));
    const QString absent = dossier.filePath(QStringLiteral("absent.txt"));
    // With false, failures return false without any message.
    EXPECT_FALSE(ChargerTextesNdC(absent, false));
    EXPECT_TRUE(plateforme.messages.empty());
    EXPECT_FALSE(ChargerTextesNdC(absent, true));
    // A file holding only blanks is reported with the same not-found text as a missing one.
    EXPECT_FALSE(ChargerTextesNdC(Ecrire(QStringLiteral(" \r\n\t\r\n")), true));
    EXPECT_EQ(plateforme.messages,
              (std::vector<QString>{QStringLiteral("pas trouvé le fichier des textes de NdC : ") + absent,
                                    QStringLiteral("pas trouvé le fichier des textes de NdC : ")
                                        + dossier.filePath(QStringLiteral("textesndc.txt"))}));
    EXPECT_EQ(TextesNdC().Texte(1), QStringLiteral("Note de calcul\r\nCalculation note\r\n"));
}

TEST_F(ChargementTextesNdC, MalformedFileIsReportedOnlyWithMessagesAndKeepsWhatWasRead)
{
    // Entry 1 is complete, then "deux" lacks the ">" mark and makes the file unreadable.
    const QString chemin = Ecrire(Fichier({QStringLiteral("fr"), QString(), QStringLiteral("1"), QStringLiteral(">un<"),
                                           QStringLiteral("deux")}));
    EXPECT_FALSE(ChargerTextesNdC(chemin, false));
    EXPECT_TRUE(plateforme.messages.empty());
    EXPECT_FALSE(ChargerTextesNdC(chemin, true));
    EXPECT_EQ(plateforme.messages, std::vector<QString>{QStringLiteral("fichier des textes de NdC illisible : ") + chemin});
    // The entry read before the fault stays in the shared table, with its first language active.
    EXPECT_EQ(TextesNdC().Texte(1), QStringLiteral("un\r\n"));
    EXPECT_EQ(LangueActive(), QStringLiteral("fr"));
}

TEST_F(ChargementTextesNdC, FileThatCannotBeOpenedIsReportedUnreadable)
{
    // Root ignores permission bits, so the test cannot make the file unreadable.
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QString chemin = Ecrire(Fichier(kMinimal));
    // The file is write-only for its owner: it exists but cannot be opened for reading.
    ASSERT_TRUE(QFile::setPermissions(chemin, QFileDevice::WriteOwner));
    EXPECT_FALSE(ChargerTextesNdC(chemin, true));
    EXPECT_EQ(plateforme.messages, std::vector<QString>{QStringLiteral("fichier des textes de NdC illisible : ") + chemin});
}

TEST(TextesNdCLivres, ShippedFileReadsWholeWithFrenchFirst)
{
    TTextesNdC textes;
    // TOLVANE_DATA_DIR comes from the build; the file shipped with the program must read without
    // fault.
    ASSERT_TRUE(textes.Lire(LireFichierTexte(QStringLiteral(TOLVANE_DATA_DIR "/textesndc.txt"))));
    ASSERT_GE(textes.NbLangues(), 2);
    EXPECT_EQ(textes.Codes().mid(0, 2), (QStringList{QStringLiteral("fr"), QStringLiteral("en")}));
    EXPECT_EQ(textes.Texte(1), QStringLiteral("Note de calcul\r\nCalculation note\r\n"));
}

TEST(TextesNdCParLangue, EachLanguageLineOfAnEntryAndThePositionOfACode)
{
    TTextesNdC textes;
    ASSERT_TRUE(textes.Lire(QStringLiteral("fr\r\nEN\r\nde\r\n\r\n"
                                           "4\r\n>Torseurs_(kN)<\r\n>Torsors<\r\n><\r\n")));
    // TexteLangue takes the entry number, then the language position. The third line "><" is
    // empty, and an entry or position out of range also gives an empty string.
    EXPECT_EQ(textes.TexteLangue(4, 0), QStringLiteral("Torseurs\t(kN)"));
    EXPECT_EQ(textes.TexteLangue(4, 1), QStringLiteral("Torsors"));
    EXPECT_EQ(textes.TexteLangue(4, 2), QString());
    EXPECT_EQ(textes.TexteLangue(4, 3), QString());
    EXPECT_EQ(textes.TexteLangue(5, 0), QString());
    EXPECT_EQ(textes.TexteLangue(4, -1), QString());
    // Positions follow the header order and are matched without regard to case; an absent code
    // gives -1.
    EXPECT_EQ(textes.IndexLangue(QStringLiteral("En")), 1);
    EXPECT_EQ(textes.IndexLangue(QStringLiteral("de")), 2);
    EXPECT_EQ(textes.IndexLangue(QStringLiteral("it")), -1);
}
