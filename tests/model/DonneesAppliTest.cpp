// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Sections.h"
#include "model/ButtressText.h"
#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "util/Checksum.h"
#include "util/Errors.h"
#include "util/TextFields.h"
#include "util/TextFiles.h"
#include "support/FakePlatformServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace {

// A section valid on its own: 0.6 m by 0.5 m, with a friction angle of 0.5 rad, about 28.6°,
// inside the accepted range. Levels passed to successive calls must rise by at least 5 cm for a
// list to pass.
TSection validSection(double niveau)
{
    TSection s = SectionMaconnerie(niveau, 0.6, 0.5);
    s.se_angfrottrad = 0.5;
    return s;
}

// A default-calculation folder of its own for the length of a test.
class DefaultFolder {
public:
    // Points the default-calculation folder, shared by all models, at a fresh temporary directory,
    // so the test reads only the default file it writes.
    DefaultFolder() { TDonneesAppli::setDefaultFolder(dir_.path()); }
    // Before the first directory is deleted, points the folder at a second one that never holds a
    // default file, so later tests find no default file.
    ~DefaultFolder() { TDonneesAppli::setDefaultFolder(empty_.path()); }
    // Replaces the whole default file with the given raw bytes; WriteOnly truncates the old
    // content.
    void write(const QByteArray& bytes) const
    {
        QFile file(TDonneesAppli::defaultFilePath());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QTemporaryDir empty_;
};

} // namespace

TEST(ValiderDonnees, ReportsTheFirstInvalidSection)
{
    // Boundaries come in pairs. A level step of exactly 5 cm passes and 4 cm fails; 89° passes,
    // while 90° and 350° fail. A negative length and width report the length only, the first check
    // that fails. A zero gouttereau weight with a zero distance passes, while a negative distance
    // fails.
    const struct {
        const char* name;
        void (*spoil)(TSection&);
        const char16_t* message; // empty: valid
    } cases[] = {
        {"valide", [](TSection&) {}, u""},
        {"niveau trop proche", [](TSection& s) { s.se_niveau = 0.04; },
         u"Section 2 : le niveau de la section doit être supérieur d'au moins 5 cm à celui de la précédente"},
        {"niveau exactement 5 cm", [](TSection& s) { s.se_niveau = 0.05; }, u""},
        {"longueur nulle", [](TSection& s) { s.se_htrsec = 0; }, u"Section 2 : la longueur du tolvane suivant X est <= 0"},
        {"longueur et largeur négatives", [](TSection& s) { s.se_htrsec = s.se_lrgsec = -1; },
         u"Section 2 : la longueur du tolvane suivant X est <= 0"},
        {"largeur nulle", [](TSection& s) { s.se_lrgsec = 0; }, u"Section 2 : la largeur du tolvane suivant Y est <= 0"},
        {"angle de 90°", [](TSection& s) { s.se_angfrottrad = 90 * 3.141592653589793 / 180; },
         u"Section 2 : l'angle de frottement doit être inférieur à 90°"},
        {"angle de 350°", [](TSection& s) { s.se_angfrottrad = 350 * 3.141592653589793 / 180; },
         u"Section 2 : l'angle de frottement doit être inférieur à 90°"},
        {"angle de 89°", [](TSection& s) { s.se_angfrottrad = 89 * 3.141592653589793 / 180; }, u""},
        {"masse volumique nulle", [](TSection& s) { s.se_mvol = 0; }, u"Section 2 : la masse volumique est <= 0"},
        {"résistance nulle", [](TSection& s) { s.se_resistance = 0; }, u"Section 2 : la résistance est <= 0"},
        {"angle nul", [](TSection& s) { s.se_angfrottrad = 0; }, u"Section 2 : l'angle de frottement est <= 0"},
        {"gouttereau négatif", [](TSection& s) { s.se_pdsgouttml = -1; },
         u"Section 2 : le poids de mur gouttereau associé est < 0"},
        {"distance négative", [](TSection& s) { s.se_posigoutt = -0.01; },
         u"Section 2 : la distance poids gouttereau / parement tolvane doit être > 0"},
        {"gouttereau et distance nuls", [](TSection& s) { s.se_pdsgouttml = s.se_posigoutt = 0; }, u""},
    };
    // Each case spoils only the middle of three sections, so every message names Section 2,
    // counting from 1.
    for (const auto& c : cases) {
        FakePlatformServices platform;
        TDonneesAppli da;
        da.Data.Sections = {validSection(0), validSection(1), validSection(2)};
        c.spoil(da.Data.Sections[1]);
        const QString expected = QString::fromUtf16(c.message);
        // The pure question first: it shows nothing.
        EXPECT_EQ(da.ErreurValidation().value_or(QString()), expected) << c.name;
        EXPECT_TRUE(platform.messages.empty()) << c.name;
        // ValiderDonnees returns the verdict, stores it in DonneesValides and, on failure, shows
        // exactly one message through the platform services.
        EXPECT_EQ(da.ValiderDonnees(), expected.isEmpty()) << c.name;
        EXPECT_EQ(da.DonneesValides, expected.isEmpty()) << c.name;
        if (expected.isEmpty()) {
            EXPECT_TRUE(platform.messages.empty()) << c.name;
            // After a successful validation, only the top section has se_derniere set.
            EXPECT_TRUE(da.Data.Sections[2].se_derniere);
            EXPECT_FALSE(da.Data.Sections[1].se_derniere);
        } else {
            ASSERT_EQ(platform.messages.size(), 1u) << c.name;
            EXPECT_EQ(platform.messages[0], expected) << c.name;
        }
    }
}

TEST(ValiderDonnees, ComparesLevelsWithoutTolerance)
{
    FakePlatformServices platform;
    TDonneesAppli da;
    da.Data.Sections = {validSection(1.1), validSection(1.15)};
    EXPECT_FALSE(da.ValiderDonnees()); // 1.1 + 0.05 > 1.15 in double precision
    da.Data.Sections = {validSection(0), validSection(0), validSection(0)};
    da.Data.Sections[2].se_mvol = 0;
    EXPECT_FALSE(da.ValiderDonnees());
    // One message per ValiderDonnees call. The second names the level of Section 2 and not the
    // density of Section 3, because checking stops at the first invalid section.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_TRUE(platform.messages[1].startsWith(QStringLiteral("Section 2 : le niveau")));
    da.Data.Sections.clear();
    // A model with no section is valid.
    EXPECT_TRUE(da.ValiderDonnees());
}

TEST(ButtressText, WritesTheSpecifiedLines)
{
    TDonneesAppli da;
    da.Indice = QStringLiteral("B");
    da.DateIndice = QStringLiteral("12/2026");
    da.Repere = QStringLiteral("C1");
    da.Data.Comment = QStringLiteral("contrefort\tnord");
    da.Data.Sections = {validSection(0)};
    // Each line ends in CR LF: index, date, repere, and the comment with its TAB turned into a
    // space. Then comes the section count, then one line per section: 23 numbers and the comment,
    // separated by TABs.
    EXPECT_EQ(da.DAToStr(),
              QStringLiteral("B\r\n12/2026\r\nC1\r\ncontrefort nord\r\n1\r\n"
                             "0\t0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\r\n"));

    TDonneesAppli empty;
    QString text = empty.DAToStr();
    // An empty model still writes its four header lines and a count of 0.
    EXPECT_EQ(text, QStringLiteral("\r\n\r\n\r\n\r\n0\r\n"));
    TDonneesAppli back;
    back.Data.Sections = {validSection(3)};
    // StrToDA consumes what it reads from its argument and replaces the sections the model had
    // with those read, here none.
    back.StrToDA(text);
    EXPECT_TRUE(back.Data.Sections.isEmpty());
    EXPECT_TRUE(text.isEmpty());
}

// A model read from a text takes the fingerprint of the text it writes, not of
// the text it was read from: a file written by hand or by another tool, read
// and saved again untouched, must not count as modified, and one whose text
// is rewritten on reading must not pass for the file as it was.
TEST(ButtressText, ReadingTakesTheFingerprintOfTheWrittenText)
{
    // The line as SectionVersTexte writes it: -1/3 with 15 significant digits, -0.00001 as -1E-5,
    // and the comment after the 23rd number.
    const QString ligneEcrite = QStringLiteral("0\t0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\t150\t-2000\t0\t-0.333333333333333"
                                               "\t0\t0\t0\t0\t0\t0\t0\t-1E-5\t75\t0.35\th < 2 m\r\n");
    // The other lines are either written differently from SectionVersTexte's form or damaged.
    // Examples are extra digits, a plus sign, 2E3, short or empty lines, letters among the
    // numbers, control characters or non-ASCII in the comment, and NAN or overflowing numbers.
    const QString lignes[] = {
        ligneEcrite,
        QStringLiteral("0\t0.60\t+0.5\t0.0\t2E3\t5\t.5\t-0\t0\t150\t-2000\t0\t-0.3333333333333333\t0\t0\t0\t0"
                       "\t0\t0\t0\t-0.00001\t75\t0.35\th < 2 m\r\n"),
        QStringLiteral("1\t0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\t1\t2\tx\t3\r\n"), // garbled point load
        QStringLiteral("2\t0.6\r\n"),                                                      // short line
        QStringLiteral("\r\n"),                                                             // empty line
        QStringLiteral("3\t 0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t"
                       "tab\there, ctrl\x01 and α\r\n"),
        QStringLiteral("4\t0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tété €\r\n"),
        QStringLiteral("1234567890123456\t1E15\t0.00001\t123456.789\t0.0001\tNAN\t1e-300\t1E400\t0\t0\t0\t0\t0\t0"
                       "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\r\n"),
    };
    const QString entetes[] = {
        QStringLiteral("B\r\n12/2026\r\nC1\r\nÉglise Saint-Éloi\r\n"),
        QStringLiteral("\r\n\r\n\r\ncommentaire\tavec tabulation et Ω\r\n"),
    };
    // Every header with every count form and every subset of lines, the last
    // line with or without its line end.
    int essais = 0;
    for (const QString& entete : entetes) {
        // Stepping the mask by 7 tries 37 of the 256 subsets of the eight lines. With two headers,
        // three count forms and two endings, that makes 444 reads.
        for (int masque = 0; masque < (1 << std::size(lignes)); masque += 7) {
            QString corps;
            int n = 0;
            for (std::size_t i = 0; i < std::size(lignes); ++i)
                if (masque & (1 << i)) {
                    corps += lignes[i];
                    ++n;
                }
            // The count is given as written, with a leading zero, or as two more than the lines
            // present, so the reader also meets missing section lines.
            for (const QString& compte : {QString::number(n), QStringLiteral("0%1").arg(n), QString::number(n + 2)}) {
                for (const bool finCoupee : {false, true}) {
                    QString texte = entete + compte + QStringLiteral("\r\n") + corps;
                    // Drops the final CR LF, so the text stops mid-line.
                    if (finCoupee && texte.endsWith(QStringLiteral("\r\n")))
                        texte.chop(2);
                    TDonneesAppli lu;
                    lu.StrToDA(texte);
                    // Whatever the input, the checksum after reading is that of the text DAToStr
                    // writes back from the model.
                    EXPECT_EQ(lu.DA_CRC, Checksum::ofText(lu.DAToStr())) << entete.toStdString() << " " << masque;
                    ++essais;
                }
            }
        }
    }
    EXPECT_GT(essais, 100);

    // The written line itself is taken as it is, and a rewritten one is not.
    TSection s;
    QString ligne = ligneEcrite;
    // Removes the CR LF, leaving the bare text TexteVersSection takes.
    ligne.chop(2);
    TexteVersSection(ligne, s);
    // EstTexteDeSection holds when the section, written out, gives back this very text.
    EXPECT_TRUE(EstTexteDeSection(ligne, s));
    EXPECT_EQ(SectionVersTexte(s), ligneEcrite);
    // Moves -1E-5 one ulp toward 0. Whether its written text changes depends on formatting, so the
    // test asks only that EstTexteDeSection agree with a direct comparison of the written text.
    s.se_chargeRQ[1] = std::nextafter(s.se_chargeRQ[1], 0.0);
    EXPECT_EQ(EstTexteDeSection(ligne, s), SectionVersTexte(s) == ligneEcrite);
    // A TAB in the comment is written as a space, so the written text no longer matches.
    s.se_comment += QStringLiteral("\t");
    EXPECT_FALSE(EstTexteDeSection(ligne, s));
}

TEST(ButtressText, WriteReadWriteIsIdentical)
{
    TDonneesAppli da;
    da.Repere = QStringLiteral("Contrefort n°3");
    da.Data.Comment = QStringLiteral("Église Saint-Éloi");
    TSection s = validSection(0);
    s.se_pdsgouttml = 1234.5;
    s.se_posigoutt = 0.25;
    s.se_chargePG = {150, -2000};
    s.se_chargePS = {0, -1.0 / 3};
    s.se_chargePW = {300, 0};
    s.se_chargePQ = {0, -500};
    s.se_chargeRG = {10, -20};
    s.se_chargeRQ = {0, -0.00001};
    s.se_chargeRW = 75;
    s.se_posicharge = 0.35;
    s.se_comment = QStringLiteral("h < 2 m & pile");
    da.Data.Sections = {s, validSection(2.5)};
    const QString first = da.DAToStr();
    // The text is followed by other content. StrToDA stops after the last section and leaves
    // "suite".
    QString consumed = first + QStringLiteral("suite");
    TDonneesAppli back;
    back.StrToDA(consumed);
    EXPECT_EQ(consumed, QStringLiteral("suite"));
    EXPECT_EQ(back.DAToStr(), first);
    // -1/3 comes back with the 15 digits written, not as the original double.
    EXPECT_EQ(back.Data.Sections[0].se_chargePS[1], -0.333333333333333);
    EXPECT_EQ(back.Data.Sections[0].se_comment, QStringLiteral("h < 2 m & pile"));
    da.CalCRC();
    // CalCRC on the original gives the checksum taken on reading, since both models write the same
    // text.
    EXPECT_EQ(back.DA_CRC, da.DA_CRC);

    // Loaded (clean), then saved and read again without change: still clean.
    back.ClearModified();
    QString saved = back.DAToStr();
    back.StrToDA(saved);
    EXPECT_FALSE(back.Modified());
    back.Data.Sections[1].se_comment = QStringLiteral("retouché");
    back.CalCRC();
    EXPECT_TRUE(back.Modified());
}

TEST(ButtressText, ToleratesShortAndGarbledLines)
{
    TData data;
    // Count 2 with one section line, so the second section is read from an empty line. Fields 20
    // and 21 fill se_chargeRQ, 22 se_chargeRW, 23 se_posicharge, and the rest the comment.
    QString shortText = QStringLiteral("c\r\n2\r\n1\t0.6\t0.5\t0\t2000\t5\t0.5\t0\t0\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\tcom\r\n");
    TexteVersData(shortText, data);
    ASSERT_EQ(data.Sections.size(), 2);
    EXPECT_EQ(data.Sections[0].se_chargeRQ, (TV2R{11, 12}));
    EXPECT_EQ(data.Sections[0].se_chargeRW, 13);
    EXPECT_EQ(data.Sections[0].se_posicharge, 14);
    EXPECT_EQ(data.Sections[0].se_comment, QStringLiteral("com"));
    EXPECT_EQ(data.Sections[1].se_niveau, 0); // read from an empty line: all zero
    EXPECT_EQ(data.Sections[1].se_comment, QString());

    // Letters in the eleventh field: fields 1 to 10 as read, the rest as before.
    TSection before = validSection(0);
    before.se_chargePG = {-1, -1};
    before.se_chargePS = {-2, -2};
    before.se_posicharge = 9;
    before.se_comment = QStringLiteral("avant");
    // Reading stops at the first field that is not a number. The tenth, 77, becomes the first
    // component of se_chargePG. Because the eleventh is abc, the second component, se_chargePS,
    // se_posicharge and the comment keep their earlier values.
    TexteVersSection(QStringLiteral("4\t1\t1\t0\t1800\t3\t0.6\t0\t0\t77\tabc\t5\t5\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tnouveau"),
                     before);
    EXPECT_EQ(before.se_niveau, 4);
    EXPECT_EQ(before.se_chargePG, (TV2R{77, -1}));
    EXPECT_EQ(before.se_chargePS, (TV2R{-2, -2}));
    EXPECT_EQ(before.se_posicharge, 9);
    EXPECT_EQ(before.se_comment, QStringLiteral("avant"));

    // A comment written by another tool may hold TABs: kept verbatim.
    TSection withTabs;
    // Everything after the 23rd field is the comment, TABs and trailing space included.
    TexteVersSection(QStringLiteral("0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\ta\tb "), withTabs);
    EXPECT_EQ(withTabs.se_comment, QStringLiteral("a\tb "));
    TSection tab;
    tab.se_comment = QStringLiteral("a\tb");
    // On writing, the comment's TAB becomes a space.
    EXPECT_TRUE(SectionVersTexte(tab).endsWith(QStringLiteral("\ta b\r\n")));

    // Existing sections keep their values when the count grows.
    TData kept;
    kept.Sections = {validSection(5)};
    kept.Sections[0].se_chargePG = {3, 4};
    kept.Sections[0].se_posicharge = 7;
    QString countOnly = QStringLiteral("c\r\n1\r\n");
    // Count 1 and no section line, so the section is read from an empty line. This sets level and
    // density to 0 but leaves the point load and its position as they were.
    TexteVersData(countOnly, kept);
    EXPECT_EQ(kept.Sections[0].se_niveau, 0);
    EXPECT_EQ(kept.Sections[0].se_mvol, 0);
    EXPECT_EQ(kept.Sections[0].se_chargePG, (TV2R{3, 4}));
    EXPECT_EQ(kept.Sections[0].se_posicharge, 7);
}

TEST(ButtressText, RefusesANegativeCountAndKeepsTheCommentOfAnAbsurdOne)
{
    TData negative;
    QString text = QStringLiteral("c\r\n-1\r\n");
    // TexteVersData throws ERangeError for a negative count.
    EXPECT_THROW(TexteVersData(text, negative), ERangeError);

    FakePlatformServices platform;
    TData absurd;
    text = QStringLiteral("c\r\n2000000000\r\n");
    // A count of two billion does not throw. One message is shown, the comment already read is
    // kept, and no section is added.
    TexteVersData(text, absurd);
    EXPECT_EQ(absurd.Comment, QStringLiteral("c"));
    EXPECT_TRUE(absurd.Sections.empty());
    EXPECT_EQ(platform.messages.size(), 1u);
}

TEST(InitDA, ReadsTheDefaultFileAndStaysClean)
{
    DefaultFolder folder;
    TDonneesAppli empty;
    empty.Repere = QStringLiteral("x");
    empty.Data.Sections = {validSection(0)};
    empty.InitDA(); // no default file
    EXPECT_TRUE(empty.Repere.isEmpty());
    EXPECT_TRUE(empty.Data.Sections.isEmpty());
    EXPECT_FALSE(empty.Modified());

    TDonneesAppli source;
    source.Indice = QStringLiteral("A");
    source.DateIndice = QStringLiteral("hier");
    source.Repere = QStringLiteral("Défaut");
    source.Data.Comment = QStringLiteral("modèle");
    source.Data.Sections = {validSection(0), validSection(1.0 / 3)};
    // The saved default file starts with a line of its own, "1", before the header. é and è are
    // each written as one byte, 0xE9 and 0xE8, not as UTF-8.
    EnregistrerCommeDefaut(source);
    QFile file(TDonneesAppli::defaultFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("1\r\nA\r\nhier\r\nD\xE9" "faut\r\nmod\xE8le\r\n2\r\n"));

    TDonneesAppli fresh;
    // Reading the default leaves Indice and DateIndice empty even though they were saved, and
    // keeps Repere, comment and sections. Levels come back with 15 significant digits, so 1/3
    // becomes 0.333333333333333.
    fresh.InitDA();
    EXPECT_EQ(fresh.Repere, QStringLiteral("Défaut"));
    EXPECT_EQ(fresh.Data.Comment, QStringLiteral("modèle"));
    EXPECT_TRUE(fresh.Indice.isEmpty());
    EXPECT_TRUE(fresh.DateIndice.isEmpty());
    ASSERT_EQ(fresh.Data.Sections.size(), 2);
    EXPECT_EQ(fresh.Data.Sections[1].se_niveau, 0.333333333333333);
    EXPECT_FALSE(fresh.Modified());
    // The result of a model started from the default file is 0.
    EXPECT_EQ(fresh.ResultatCalcul(), 0);

    // Any first line is skipped the same way; a garbled file gives an empty model.
    folder.write("format 9\r\n\r\n\r\nR\r\nc\r\n0\r\n");
    // The first line is ignored whatever it holds: "format 9" reads like "1".
    fresh.InitDA();
    EXPECT_EQ(fresh.Repere, QStringLiteral("R"));
    // A count of -4 does not throw here as in TexteVersData; InitDA leaves an empty model.
    folder.write("1\r\n\r\n\r\nR\r\nc\r\n-4\r\n");
    fresh.InitDA();
    EXPECT_TRUE(fresh.Repere.isEmpty());
    EXPECT_TRUE(fresh.Data.Sections.isEmpty());
}

// Every new calculation starts from the default file as it stands now, even
// when it was rewritten with a text of the same length, and what one model
// does with its data never reaches the next one.
TEST(InitDA, FollowsEveryEditOfTheDefaultFile)
{
    DefaultFolder folder;
    // The short section line gives only level 0, length 1 and width 0.8. The checksum below shows
    // the other fields are those of a default TSection.
    folder.write("1\r\n\r\n\r\nAB\r\nc\r\n1\r\n0\t1\t0.8\r\n");
    TDonneesAppli premier;
    premier.InitDA();
    EXPECT_EQ(premier.Repere, QStringLiteral("AB"));
    ASSERT_EQ(premier.Data.Sections.size(), 1);
    // Changes made to the first model must not show up in the next InitDA.
    premier.Data.Sections.append(validSection(2));
    premier.Data.Sections[0].se_htrsec = 9;

    TDonneesAppli second;
    second.InitDA();
    EXPECT_EQ(second.Repere, QStringLiteral("AB"));
    ASSERT_EQ(second.Data.Sections.size(), 1);
    EXPECT_EQ(second.Data.Sections[0].se_htrsec, 1);
    // The checksum is that of a model built by hand with the same values, computed by CalCRC.
    EXPECT_EQ(second.DA_CRC, [] {
        TDonneesAppli attendu;
        attendu.Repere = QStringLiteral("AB");
        attendu.Data.Comment = QStringLiteral("c");
        TSection s;
        s.se_htrsec = 1;
        s.se_lrgsec = 0.8;
        attendu.Data.Sections = {s};
        attendu.CalCRC();
        return attendu.DA_CRC;
    }()) << "the checksum is that of the model read";
    EXPECT_FALSE(second.Modified());

    // The same length as the previous text, with AB replaced by CD; InitDA must still see the
    // change.
    folder.write("1\r\n\r\n\r\nCD\r\nc\r\n1\r\n0\t2\t0.8\r\n");
    second.InitDA();
    EXPECT_EQ(second.Repere, QStringLiteral("CD"));
    ASSERT_EQ(second.Data.Sections.size(), 1);
    EXPECT_EQ(second.Data.Sections[0].se_htrsec, 2);
}

// Within one scope (one document read) the default file is read by the first
// new calculation only: an edit made meanwhile reaches the calculations created
// after the scope, never half of those created within it.
TEST(InitDA, ReadsTheDefaultFileOncePerScope)
{
    DefaultFolder folder;
    // Each call builds a new model and returns the Repere InitDA gives it.
    const auto repere = [] {
        TDonneesAppli da;
        da.InitDA();
        return da.Repere;
    };
    const struct {
        const char* name;
        const char* avant; // default file when the scope opens; empty: no file
        const char* apres; // written after the first new calculation
        const char16_t* reperePendant;
        const char16_t* repereApres;
    } cases[] = {
        {"fichier modifié", "1\r\n\r\n\r\nAB\r\nc\r\n0\r\n", "1\r\n\r\n\r\nCD\r\nc\r\n0\r\n", u"AB", u"CD"},
        {"fichier créé", "", "1\r\n\r\n\r\nCD\r\nc\r\n0\r\n", u"", u"CD"},
        {"fichier vidé", "1\r\n\r\n\r\nAB\r\nc\r\n0\r\n", "", u"AB", u""},
        {"fichier illisible remplacé", "1\r\n\r\n\r\nAB\r\nc\r\n-4\r\n", "1\r\n\r\n\r\nCD\r\nc\r\n0\r\n", u"", u"CD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no default file.
        QFile::remove(TDonneesAppli::defaultFilePath());
        if (*c.avant)
            folder.write(c.avant);
        {
            // Inside the scope, the first InitDA reads the file. Later ones, nested scopes
            // included, reuse that text even after the file changes or vanishes. An unreadable
            // file gives every one of them an empty Repere.
            const TDonneesAppli::DefautLuUneFois portee;
            EXPECT_EQ(repere(), QString::fromUtf16(c.reperePendant));
            folder.write(c.apres);
            EXPECT_EQ(repere(), QString::fromUtf16(c.reperePendant));
            {
                const TDonneesAppli::DefautLuUneFois interieure; // keeps the outer text
                EXPECT_EQ(repere(), QString::fromUtf16(c.reperePendant));
            }
            EXPECT_EQ(repere(), QString::fromUtf16(c.reperePendant));
        }
        // Once the scope closes, the next InitDA reads the file as it now stands.
        EXPECT_EQ(repere(), QString::fromUtf16(c.repereApres));
    }

    // A scope opened before any new calculation reads the file as it stands at
    // the first one, not at its opening.
    folder.write("1\r\n\r\n\r\nAB\r\nc\r\n0\r\n");
    // This scope opens with AB in the file, but it takes EF, the text at its first InitDA.
    const TDonneesAppli::DefautLuUneFois portee;
    folder.write("1\r\n\r\n\r\nEF\r\nc\r\n0\r\n");
    EXPECT_EQ(repere(), QStringLiteral("EF"));
}

TEST(CopierDA, CopiesDataAndModifiedState)
{
    TDonneesAppli clean;
    clean.InitDA();
    QString text = QStringLiteral("i\r\nd\r\nR\r\nc\r\n1\r\n0\t1\t1\t0\t1\t1\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\r\n");
    clean.StrToDA(text);
    // ClearModified marks the text read as saved, and CopierDA carries that unmodified state to
    // the copy.
    clean.ClearModified();
    TDonneesAppli copy;
    copy.CopierDA(clean);
    EXPECT_FALSE(copy.Modified());
    EXPECT_EQ(copy.DAToStr(), clean.DAToStr());

    // Changing a value and recomputing the checksum makes the source modified, and a copy carries
    // that state too.
    clean.Data.Sections[0].se_htrsec = 2;
    clean.CalCRC();
    ASSERT_TRUE(clean.Modified());
    TDonneesAppli modified;
    modified.CopierDA(clean);
    EXPECT_TRUE(modified.Modified());
    EXPECT_EQ(modified.Data.Sections[0].se_htrsec, 2);

    // Copied onto itself, a model keeps its data and its modified state.
    const QString before = clean.DAToStr();
    // Copying a model onto itself leaves both its data and its modified state.
    clean.CopierDA(clean);
    EXPECT_EQ(clean.DAToStr(), before);
    EXPECT_TRUE(clean.Modified());
}

TEST(DonneesAppli, HooksAndSmallOperations)
{
    TDonneesAppli da;
    TDonneesAppli autre;
    int changes = 0;
    bool shownWhileDisplaying = false;
    TDonneesAppli::Rappels rappels;
    // resultatChange receives the model that changed. The counter shows the callbacks of da never
    // fire for autre.
    rappels.resultatChange = [&](TDonneesAppli& changed) {
        EXPECT_EQ(&changed, &da);
        ++changes;
    };
    // Records AffichageEnCours as seen from inside the callback, then throws.
    rappels.afficherDonnees = [&](TDonneesAppli& shown) {
        shownWhileDisplaying = shown.AffichageEnCours;
        throw ETolvane(QStringLiteral("échec d'affichage"));
    };
    rappels.lireFiche = [](TDonneesAppli& read) { read.Data.Comment = QStringLiteral("lu"); };
    da.setRappels(rappels);

    // SetResultatCalcul stores the value and calls resultatChange once.
    da.SetResultatCalcul(-1);
    EXPECT_EQ(da.ResultatCalcul(), -1);
    EXPECT_EQ(changes, 1);
    autre.SetResultatCalcul(-1); // the callbacks belong to one model
    EXPECT_EQ(changes, 1);

    // AfficherDonnees sets AffichageEnCours for the callback's duration and clears it even when
    // the callback throws, letting the exception out. Without a callback, it does not throw.
    EXPECT_THROW(da.AfficherDonnees(), ETolvane);
    EXPECT_TRUE(shownWhileDisplaying);
    EXPECT_FALSE(da.AffichageEnCours);
    EXPECT_NO_THROW(autre.AfficherDonnees());

    da.CalCRC();
    da.ClearModified();
    // LireFiche runs the lireFiche callback. It changes the comment, so the model no longer
    // matches its checksum and counts as modified. autre has no callback and stays clean.
    da.LireFiche();
    EXPECT_TRUE(da.Modified());
    autre.CalCRC();
    autre.ClearModified();
    autre.LireFiche();
    EXPECT_FALSE(autre.Modified());

    EXPECT_EQ(da.TexteNdc(QStringLiteral("Onglet 1")), QString());
    // LibelleNiveau maps the status levels 0, 1 and 2 to the labels the verdict shows.
    EXPECT_EQ(LibelleNiveau(0), QStringLiteral("SATISFAISANT"));
    EXPECT_EQ(LibelleNiveau(1), QStringLiteral("ACCEPTABLE"));
    EXPECT_EQ(LibelleNiveau(2), QStringLiteral("NON CONFORME"));
    EXPECT_EQ(CouleurNiveau(2), QStringLiteral("#FF99CC"));
}

TEST(AvertissementsDonnees, NameTheSectionOfEachUnusualValueAtTheBoundsGiven)
{
    // The bounds are inclusive: 1000 and 3000 daN/m³, 0.1 and 50 MPa, and 45° all pass. The
    // message quotes the value as given, with the angle converted back to degrees, and names the
    // accepted range.
    const struct {
        const char* name;
        void (*change)(TSection&);
        const char16_t* avertissement; // empty: none
    } cases[] = {
        {"usuel", [](TSection&) {}, u""},
        {"1000 daN/m³", [](TSection& s) { s.se_mvol = 1000; }, u""},
        {"3000 daN/m³", [](TSection& s) { s.se_mvol = 3000; }, u""},
        {"999 daN/m³", [](TSection& s) { s.se_mvol = 999; },
         u"Section 2 : masse volumique de 999 daN/m³, inhabituelle pour une maçonnerie (de 1000 à 3000 daN/m³)"},
        {"22000 daN/m³", [](TSection& s) { s.se_mvol = 22000; },
         u"Section 2 : masse volumique de 22000 daN/m³, inhabituelle pour une maçonnerie (de 1000 à 3000 daN/m³)"},
        {"0.1 MPa", [](TSection& s) { s.se_resistance = 0.1; }, u""},
        {"50 MPa", [](TSection& s) { s.se_resistance = 50; }, u""},
        {"0.05 MPa", [](TSection& s) { s.se_resistance = 0.05; },
         u"Section 2 : résistance de 0.05 MPa, inhabituelle pour une maçonnerie (de 0.1 à 50 MPa)"},
        {"45°", [](TSection& s) { s.se_angfrottrad = 45 * 3.141592653589793 / 180; }, u""},
        {"60°", [](TSection& s) { s.se_angfrottrad = 60 * 3.141592653589793 / 180; },
         u"Section 2 : angle de frottement de 60°, inhabituel pour une maçonnerie (45° au plus)"},
    };
    for (const auto& c : cases) {
        TData data;
        data.Sections = {validSection(0), validSection(1), validSection(2)};
        c.change(data.Sections[1]);
        const QString attendu = QString::fromUtf16(c.avertissement);
        // An empty expectation means no warning at all: the list must be empty, not hold an empty
        // string.
        EXPECT_EQ(AvertissementsDonnees(data), attendu.isEmpty() ? QStringList() : QStringList{attendu}) << c.name;
    }
}

TEST(ResultatsAJour, OnlyTheDataLastComputedHaveResults)
{
    FakePlatformServices platform;
    TDonneesAppli da;
    da.Data.Sections = {validSection(0), validSection(1)};
    EXPECT_FALSE(da.ResultatsAJour()) << "never computed";
    // A successful Calculer makes ResultatsAJour true and leaves RaisonNonCalcule empty.
    ASSERT_TRUE(da.Calculer().Calcule());
    EXPECT_TRUE(da.ResultatsAJour());
    EXPECT_TRUE(da.RaisonNonCalcule().isEmpty());

    // Any later change to the data makes the results stale, with a fixed reason.
    da.Data.Sections[1].se_htrsec = 0.7;
    EXPECT_FALSE(da.ResultatsAJour()) << "changed since";
    EXPECT_EQ(da.RaisonNonCalcule(), QStringLiteral("les données ont changé depuis le dernier calcul"));

    da.Data.Sections[1].se_htrsec = 0;
    // A refused run records its validation message as the reason.
    EXPECT_FALSE(da.Calculer().Calcule());
    EXPECT_FALSE(da.ResultatsAJour());
    EXPECT_EQ(da.RaisonNonCalcule(), QStringLiteral("Section 2 : la longueur du tolvane suivant X est <= 0"));

    da.Data.Sections[1].se_htrsec = 0.6;
    EXPECT_FALSE(da.ResultatsAJour()) << "the data of the last run are back, but that run was refused";
    // A new successful run makes the results current again.
    ASSERT_TRUE(da.Calculer().Calcule());
    EXPECT_TRUE(da.ResultatsAJour());
}
