// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/DrawingCommands.h"

#include "util/TextFields.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using G = InstructionDessin::Genre;

// One input line and the command expected from it: its genre, its whole number and its four
// coordinates. A field that a keyword does not fill is expected as 0.
struct CasLigne {
    const char* ligne;
    G genre;
    int entier;
    double x1, y1, x2, y2;
};

class LectureLigne : public ::testing::TestWithParam<CasLigne> {};

// Each case is parsed as a whole text of one line, with no CR LF, and must give exactly one
// command. Every failure message names the line, so a bad case can be found among the others.
TEST_P(LectureLigne, ReadsKeywordAndNumbers)
{
    const CasLigne& cas = GetParam();
    const auto commandes = LireCommandesDessin(QString::fromUtf8(cas.ligne));
    ASSERT_EQ(commandes.size(), 1u) << cas.ligne;
    const InstructionDessin& c = commandes.front();
    EXPECT_EQ(c.genre, cas.genre) << cas.ligne;
    EXPECT_EQ(c.entier, cas.entier) << cas.ligne;
    EXPECT_DOUBLE_EQ(c.x1, cas.x1) << cas.ligne;
    EXPECT_DOUBLE_EQ(c.y1, cas.y1) << cas.ligne;
    EXPECT_DOUBLE_EQ(c.x2, cas.x2) << cas.ligne;
    EXPECT_DOUBLE_EQ(c.y2, cas.y2) << cas.ligne;
}

// Anything that is not an exact upper-case keyword followed by a TAB reads as a point line, whose
// first two fields are x1 and y1. For example, "abc\t-7" gives x1 0, because "abc" cannot be read,
// and y1 -7. Likewise "TEXT\t1\t2" gives x1 0 and y1 1.
INSTANTIATE_TEST_SUITE_P(
    Commandes, LectureLigne,
    ::testing::Values(
        CasLigne{"LIGNE", G::Ligne, 0, 0, 0, 0, 0},
        CasLigne{"  LIGNE \t", G::Ligne, 0, 0, 0, 0, 0},           // trimmed first
        CasLigne{"LIGNES", G::Point, 0, 0, 0, 0, 0},               // only the exact word
        CasLigne{"COULEUR\t255", G::Couleur, 255, 0, 0, 0, 0},
        CasLigne{"COULEUR\t16711680\t7", G::Couleur, 16711680, 0, 0, 0, 0},
        CasLigne{"COULEUR", G::Point, 0, 0, 0, 0, 0},              // no TAB: a point line
        CasLigne{"COULEUR 255", G::Point, 0, 0, 0, 0, 0},
        CasLigne{"COULEUR\tbleu", G::Couleur, 0, 0, 0, 0, 0},
        CasLigne{"EPTRAIT\t2", G::Eptrait, 2, 0, 0, 0, 0},
        CasLigne{"REPERE\t255", G::Repere, 255, 0, 0, 0, 0},
        CasLigne{"FLECHE\t1\t2.5\t-3\t4E1", G::Fleche, 0, 1, 2.5, -3, 40},
        CasLigne{"FLECHE\t1", G::Fleche, 0, 1, 0, 0, 0},           // missing numbers are 0
        CasLigne{"0.250\t3.000", G::Point, 0, 0.25, 3, 0, 0},
        CasLigne{"1,5\t2", G::Point, 0, 0, 2, 0, 0},               // a comma is not a decimal point
        CasLigne{"abc\t-7", G::Point, 0, 0, -7, 0, 0},
        CasLigne{"couleur\t255", G::Point, 0, 0, 255, 0, 0},      // keywords are upper case
        CasLigne{"TEXT\t1\t2", G::Point, 0, 0, 1, 0, 0},          // begins as a keyword does
        CasLigne{"FLECHES\t1\t2", G::Point, 0, 0, 1, 0, 0},
        CasLigne{"1E999\t1", G::Point, 0, 0, 1, 0, 0},             // out of range reads as 0
        CasLigne{"5", G::Point, 0, 5, 0, 0, 0}));

// A TEXTE line takes its fields in this order: font, height, style, x, y. The text is the rest of
// the line, and its TABs are kept, so "N = 3\tkN" stays one text.
TEST(LectureTexte, TexteKeepsFontStyleAndRestOfLineWithTabs)
{
    const auto commandes =
        LireCommandesDessin(QStringLiteral("TEXTE\tArial\t-12\tgI\t1.5\t-2\tN = 3\tkN\r\n"));
    ASSERT_EQ(commandes.size(), 1u);
    const InstructionDessin& c = commandes.front();
    EXPECT_EQ(c.genre, G::Texte);
    EXPECT_EQ(c.police, QStringLiteral("Arial"));
    EXPECT_EQ(c.hauteur, -12);
    EXPECT_EQ(c.style, QStringLiteral("gI"));
    EXPECT_DOUBLE_EQ(c.x1, 1.5);
    EXPECT_DOUBLE_EQ(c.y1, -2);
    EXPECT_EQ(c.texte, QStringLiteral("N = 3\tkN"));

    // With only the font given, the height reads as 0 and the text is empty. The line is still a
    // TEXTE command, not a point.
    const auto court = LireCommandesDessin(QStringLiteral("TEXTE\tArial"));
    ASSERT_EQ(court.size(), 1u);
    EXPECT_EQ(court.front().genre, G::Texte);
    EXPECT_EQ(court.front().hauteur, 0);
    EXPECT_TRUE(court.front().texte.isEmpty());
}

TEST(LectureTexte, LinesAreSplitOnCrLfOnlyAndEmptyLinesSkipped)
{
    // The lines "   " and "\t" are empty once trimmed and give no command, so six CR LF pieces
    // yield four commands.
    const auto commandes =
        LireCommandesDessin(QStringLiteral("\r\nLIGNE\r\n   \r\n1\t2\r\n\t\r\n3\t4\n5\t6\r\nLIGNE"));
    ASSERT_EQ(commandes.size(), 4u);
    EXPECT_EQ(commandes[0].genre, G::Ligne);
    EXPECT_EQ(commandes[1].genre, G::Point);
    EXPECT_DOUBLE_EQ(commandes[1].y1, 2);
    // A lone LF does not end a line: "4\n5" is one unreadable field.
    EXPECT_EQ(commandes[2].genre, G::Point);
    EXPECT_DOUBLE_EQ(commandes[2].x1, 3);
    EXPECT_DOUBLE_EQ(commandes[2].y1, 0);
    EXPECT_EQ(commandes[3].genre, G::Ligne);

    // An empty text gives no commands at all.
    EXPECT_TRUE(LireCommandesDessin(QString()).empty());
}

// Every number of a point line reads as the general number reader reads it,
// whatever its shape (the usual three decimals are read by a quicker path).
TEST(LectureTexte, NumbersReadAsTheGeneralReaderReadsThem)
{
    // The field is put after "FLECHE\t" so that it lands in x1. It must match LireNombre, with an
    // unreadable or non-finite result read as 0. The signbit check also makes "-0" and "-0.000"
    // keep the sign that LireNombre gives them.
    const auto commeLeLecteur = [](const QString& champ) {
        const auto commandes = LireCommandesDessin(QStringLiteral("FLECHE\t") + champ);
        ASSERT_EQ(commandes.size(), 1u) << champ.toStdString();
        const double v = LireNombre(champ).value_or(0.0);
        const double attendu = std::isfinite(v) ? v : 0.0;
        EXPECT_EQ(commandes.front().x1, attendu) << champ.toStdString();
        EXPECT_EQ(std::signbit(commandes.front().x1), std::signbit(attendu)) << champ.toStdString();
    };
    // These fields sit at the edges of the quick three-decimal path. They include a point with no
    // digits on one side, stray or doubled signs, repeated points, and more digits than a double
    // holds exactly. They also include exponents, leading and trailing spaces, and decimals that
    // round half-way.
    for (const char* champ : {"5.", ".5", "-.5", ".", "-", "-0.000", "0.000", "007.50", "1.2.3", "+5", "5-",
                              "123456789012.345", "1234567890123.456", "999999999999999", "9999999999999999",
                              "0.000000000000001", "0.1234567890123456", "1e5", "1E-3", " 4.5", "4.5 ", "--1",
                              "12a", "-0", "0.1", "0.3", "2.675", "4503599627370.497"})
        commeLeLecteur(QString::fromLatin1(champ));
    // The fixed seed makes every run draw the same 20000 numbers.
    std::mt19937_64 hasard(7);
    for (int i = 0; i < 20000; ++i) {
        const int decimales = int(hasard() % 8);
        // The value is an integer in [-10^12, 10^12) divided by 10^d, with d from 0 to 7, and it
        // is printed with exactly d decimals. For example, the integer 2675 with d = 3 is written
        // "2.675".
        const double v = double(std::int64_t(hasard() % 2000000000000) - 1000000000000) / std::pow(10.0, decimales);
        commeLeLecteur(QString::number(v, 'f', decimales));
    }
}

// The whole numbers of colour and pen lines read as the general reader reads
// them (plain digits by a quicker path); a label's placement letters as written.
TEST(LectureTexte, WholeNumbersAndPlacementsReadAsWritten)
{
    // The fields test values around 2147483647 and past it, signs, spaces, an empty field, a
    // decimal, trailing letters and a multi-byte UTF-8 field. COULEUR and EPTRAIT must both give
    // what LireEntier gives, or 0 when it gives nothing.
    for (const char* champ : {"0", "7", "255", "16711680", "000000255", "123456789", "1234567890", "2147483647",
                              "2147483648", "99999999999", "+5", "-12", " 3", "3 ", "", "1.5", "12a", "\xd9\xa3"}) {
        const QString c = QString::fromUtf8(champ);
        const auto commandes = LireCommandesDessin(QStringLiteral("COULEUR\t") + c + QStringLiteral("\r\nEPTRAIT\t") + c);
        ASSERT_EQ(commandes.size(), 2u) << champ;
        EXPECT_EQ(commandes[0].entier, LireEntier(c).value_or(0)) << champ;
        EXPECT_EQ(commandes[1].entier, LireEntier(c).value_or(0)) << champ;
    }
    // Numbers up to 2·10^10 run past the int range, so the quick digit path must agree with
    // LireEntier on both sides of that limit.
    std::mt19937_64 hasard(3);
    for (int i = 0; i < 5000; ++i) {
        const QString c = QString::number(hasard() % 20000000000ULL);
        EXPECT_EQ(LireCommandesDessin(QStringLiteral("REPERE\t") + c).front().entier, LireEntier(c).value_or(0))
            << c.toStdString();
    }
    // The placement field is kept exactly as written, whatever its case, length or spaces, and
    // even when it is empty. The x, y and text fields after it are still read in their places.
    for (const char* placement : {"GB", "GH", "GM", "DM", "CH", "gb", "Gb", "HD", "G", "", "GBH", "D M"}) {
        const auto commandes =
            LireCommandesDessin(QStringLiteral("ETIQUETTE\t%1\t1\t2\tX").arg(QLatin1String(placement)));
        ASSERT_EQ(commandes.size(), 1u) << placement;
        EXPECT_EQ(commandes[0].style, QLatin1String(placement)) << placement;
        EXPECT_EQ(commandes[0].texte, QStringLiteral("X")) << placement;
        EXPECT_DOUBLE_EQ(commandes[0].y1, 2) << placement;
    }
}

// A lone CR, or one doubled before the LF, belongs to its line.
TEST(LectureTexte, LoneCarriageReturnsStayInTheirLine)
{
    // Splitting on CR LF gives three lines: "1\t2\r3\t4\r", "5\t6\r\r" and "LIGNE\r\r7\t8\r".
    // Trimming removes the CRs at each line's end, but a CR inside a line stays in its field.
    const auto commandes = LireCommandesDessin(QStringLiteral("1\t2\r3\t4\r\r\n5\t6\r\r\r\nLIGNE\r\r7\t8\r"));
    ASSERT_EQ(commandes.size(), 3u);
    EXPECT_DOUBLE_EQ(commandes[0].x1, 1);
    EXPECT_DOUBLE_EQ(commandes[0].y1, 0); // "2\r3" is one unreadable field
    EXPECT_DOUBLE_EQ(commandes[1].x1, 5);
    EXPECT_DOUBLE_EQ(commandes[1].y1, 6);
    EXPECT_EQ(commandes[2].genre, G::Point); // "LIGNE\r\r7\t8" is not the keyword
    EXPECT_DOUBLE_EQ(commandes[2].y1, 8);
}

} // namespace

#include "drawing/ViewMapping.h"

namespace {

// The extent starts from the box given, {0, 0, 1, 3}. The end of the first arrow raises ymax to
// 3.6, and the start of the second lowers xmin to -0.5. The REPERE and COULEUR lines move nothing.
TEST(EtendueCommandes, WidensToPointsAndArrowEnds)
{
    const auto commandes = LireCommandesDessin(QStringLiteral(
        "REPERE\t255\r\nLIGNE\r\n0\t0\r\n1\t3\r\nFLECHE\t0.3\t3.6\t0.3\t3\r\nFLECHE\t-0.5\t1\t0\t1\r\nCOULEUR\t7"));
    const EtendueDessin e = EtendueCommandes(commandes, {0, 0, 1, 3});
    EXPECT_DOUBLE_EQ(e.xmin, -0.5);
    EXPECT_DOUBLE_EQ(e.ymin, 0);
    EXPECT_DOUBLE_EQ(e.xmax, 1);
    EXPECT_DOUBLE_EQ(e.ymax, 3.6);
}

} // namespace
