// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Errors.h"
#include "util/TextFields.h"

#include <gtest/gtest.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>

// ExtraireChampTab returns the text before the first tab and removes that text and the tab. Two
// tabs in a row give an empty field. Once the string is empty, further calls return an empty
// field.
TEST(ExtraireChamp, TakesFieldsOffTheFront)
{
    QString s = QStringLiteral("a\t\tb");
    EXPECT_EQ(ExtraireChampTab(s), QStringLiteral("a"));
    EXPECT_EQ(ExtraireChampTab(s), QString());
    EXPECT_EQ(ExtraireChampTab(s), QStringLiteral("b"));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(ExtraireChampTab(s), QString());

    // When the delimiter is absent, the whole rest is the field and the source is emptied.
    QString noDelimiter = QStringLiteral("abc");
    EXPECT_EQ(ExtraireChamp(noDelimiter, QStringLiteral(";")), QStringLiteral("abc"));
    EXPECT_TRUE(noDelimiter.isEmpty());

    QString lines = QStringLiteral("un\rdeux\r\ntrois");
    EXPECT_EQ(ExtraireLigne(lines), QStringLiteral("un\rdeux")); // a lone CR is no line end
    EXPECT_EQ(lines, QStringLiteral("trois"));

    // ExtraireMot also drops every space and tab after the word, so the rest starts at the next
    // word.
    QString words = QStringLiteral("mot  \t suite");
    EXPECT_EQ(ExtraireMot(words), QStringLiteral("mot"));
    EXPECT_EQ(words, QStringLiteral("suite"));
}

// Short separators are looked for by their first character: texts dense in
// lone CR, LF and TAB characters are cut exactly where the general search cuts.
TEST(ExtraireChamp, CutsShortSeparatorsWhereTheGeneralSearchDoes)
{
    // The fixed seed makes the random texts repeat on each run. Three of the five letters are
    // separator characters, so both full and partial matches are frequent.
    std::mt19937 alea(1210);
    const char16_t lettres[] = {u'\r', u'\n', u'\t', u'a', u'\u00e9'};
    // The pair appears in both orders, and "aa" can overlap itself. In "aaa" the cut must fall at
    // index 0, as indexOf finds it.
    for (const QString& separateur : {QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral("\n\r"), QStringLiteral("aa")}) {
        for (int essai = 0; essai < 500; ++essai) {
            QString texte;
            for (int i = int(alea() % 12); i > 0; --i)
                texte += QChar(lettres[alea() % std::size(lettres)]);
            QString reste = texte;
            const QString champ = ExtraireChamp(reste, separateur);
            // QString::indexOf is the reference. When the separator is not found, the field is the
            // whole text and the rest is empty.
            const qsizetype at = texte.indexOf(separateur);
            SCOPED_TRACE(texte.toUtf8().toPercentEncoding().toStdString());
            EXPECT_EQ(champ, at < 0 ? texte : texte.left(at));
            EXPECT_EQ(reste, at < 0 ? QString() : texte.mid(at + separateur.size()));
        }
    }
}

// Only the point is a decimal separator, and surrounding spaces are allowed. A comma, trailing
// letters, a bare exponent or an overflowing 1e999 each give 0. The field and its tab are removed
// in every case.
TEST(LireReelTab, IsLenientAndUsesThePoint)
{
    const struct {
        const char16_t* field;
        double expected;
    } cases[] = {
        {u"1,5", 0}, {u"", 0}, {u"abc", 0}, {u"  2.5  ", 2.5}, {u"1E-5", 0.00001}, {u"-3e2", -300},
        {u"+.5", 0.5}, {u"5.", 5}, {u"1e", 0}, {u"2.5x", 0}, {u"1e999", 0},
    };
    for (const auto& c : cases) {
        QString s = QString::fromUtf16(c.field) + QStringLiteral("\tsuite");
        EXPECT_DOUBLE_EQ(LireReelTab(s), c.expected) << QString::fromUtf16(c.field).toStdString();
        EXPECT_EQ(s, QStringLiteral("suite"));
    }
    QString empty;
    EXPECT_EQ(LireReelTab(empty), 0.0);
}

// LireEntierLigne reads up to CR LF and drops the pair.
TEST(LireEntier, ReadsLinesAndFields)
{
    QString s = QStringLiteral("3\r\nreste");
    EXPECT_EQ(LireEntierLigne(s), 3);
    EXPECT_EQ(s, QStringLiteral("reste"));
    // "3.5" and 99999999999 each read as 0 but are still removed, so the next call reaches the
    // following field.
    QString bad = QStringLiteral("3.5\t-7\t99999999999\t");
    EXPECT_EQ(LireEntierTab(bad), 0);
    EXPECT_EQ(LireEntierTab(bad), -7);
    EXPECT_EQ(LireEntierTab(bad), 0);
    QString none;
    EXPECT_EQ(LireEntierLigne(none), 0);
}

// PosNum gives the 1-based position where field n starts, or 0 when the text has fewer fields. In
// "a::b::c", fields start at 1, 4 and 7, so index 2 gives 7.
TEST(PosNumAndChampNumero, FollowTheirEdges)
{
    EXPECT_EQ(PosNum(0, QStringLiteral("5_1"), QStringLiteral("_")), 1);
    EXPECT_EQ(PosNum(1, QStringLiteral("5_1"), QStringLiteral("_")), 3);
    EXPECT_EQ(PosNum(2, QStringLiteral("5_1"), QStringLiteral("_")), 0);
    EXPECT_EQ(PosNum(0, QString(), QStringLiteral("_")), 0);
    EXPECT_EQ(PosNum(2, QStringLiteral("a::b::c"), QStringLiteral("::")), 7);
    // A negative index throws ERangeError, and its French message is checked verbatim.
    try {
        PosNum(-1, QStringLiteral("x"), QStringLiteral("_"));
        FAIL() << "a negative index must fail";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("PosNum : index négatif"));
    }

    // ChampNumero counts fields from 0 and returns an empty text for a field that does not exist.
    // In "a__b", field 1 is the empty text between the underscores, so "b" is field 2.
    EXPECT_EQ(ChampNumero(1, QStringLiteral("5_1"), QStringLiteral("_")), QStringLiteral("1"));
    EXPECT_EQ(ChampNumero(0, QStringLiteral("5_1"), QStringLiteral("_")), QStringLiteral("5"));
    EXPECT_EQ(ChampNumero(1, QStringLiteral("3"), QStringLiteral("_")), QString());
    EXPECT_EQ(ChampNumero(0, QString(), QStringLiteral("_")), QString());
    EXPECT_EQ(ChampNumero(1, QStringLiteral("a__b"), QStringLiteral("_")), QString());
    EXPECT_EQ(ChampNumero(2, QStringLiteral("a__b"), QStringLiteral("_")), QStringLiteral("b"));
}

namespace {
// Builds a candidate delimiter line in the form BlocDelimite writes, for a given suffix.
QString delimiter(const QString& letter) { return QStringLiteral("< délimstr ") + letter + QStringLiteral(" >"); }
} // namespace

TEST(BlocDelimite, ChoosesAFreeDelimiterAndReadsBack)
{
    const QString a = delimiter(QStringLiteral("A"));
    // Empty content gives the opening and closing delimiters, each followed by CR LF, with nothing
    // between them.
    EXPECT_EQ(BlocDelimite(QString()), a + kCrLf + a + kCrLf);
    QString emptyBlock = BlocDelimite(QString()) + QStringLiteral("suite");
    EXPECT_EQ(ExtraireBloc(emptyBlock), QString());
    EXPECT_EQ(emptyBlock, QStringLiteral("suite"));

    const QString holdsA = QStringLiteral("x ") + a + QStringLiteral(" y\r\n");
    // Content that already holds the A delimiter makes BlocDelimite pass on to B, so the closing
    // line cannot be met early.
    EXPECT_TRUE(BlocDelimite(holdsA).startsWith(delimiter(QStringLiteral("B")) + kCrLf));

    QString all;
    for (char16_t l = u'A'; l <= u'Z'; ++l)
        all += delimiter(QString(QChar(l)));
    // With all 26 single letters taken, the next candidate is "_A".
    EXPECT_TRUE(BlocDelimite(all).startsWith(delimiter(QStringLiteral("_A")) + kCrLf));

    // The round trip must hold whatever the content ends with: no final line end, or blank lines.
    // Afterwards the stream keeps only what followed the block.
    for (const QString& carried : {holdsA, all, QStringLiteral("sans fin de ligne"), QStringLiteral("a\r\n\r\n")}) {
        QString stream = BlocDelimite(carried) + QStringLiteral("après");
        EXPECT_EQ(ExtraireBloc(stream), carried);
        EXPECT_EQ(stream, QStringLiteral("après"));
    }

    // Without a closing delimiter, everything after the opening line is returned and the stream is
    // emptied.
    QString unclosed = a + kCrLf + QStringLiteral("le reste\r\nsans fin");
    EXPECT_EQ(ExtraireBloc(unclosed), QStringLiteral("le reste\r\nsans fin"));
    EXPECT_TRUE(unclosed.isEmpty());
}

// TAB, CR and LF each become one space, so CR LF gives two spaces. é and € are kept. α and an
// emoji, which takes two UTF-16 units, each become a single "?".
TEST(NettoyerTexte, LeavesOneLineOfAnsiText)
{
    EXPECT_EQ(NettoyerTexte(QStringLiteral("a\tb\r\nc")), QStringLiteral("a b  c"));
    EXPECT_EQ(NettoyerTexte(QStringLiteral("été €")), QStringLiteral("été €"));
    EXPECT_EQ(NettoyerTexte(QStringLiteral("α")), QStringLiteral("?"));
    EXPECT_EQ(NettoyerTexte(QString::fromUtf8("\xF0\x9F\x98\x80")), QStringLiteral("?"));
}

// At most fifteen significant digits are written and trailing zeros are dropped. The exponent uses
// a capital E, with a sign only when negative. 0.1 + 0.2 writes "0.3" because its error lies past
// the fifteenth digit, and 99999999999999.99 rounds up to 100000000000000.
TEST(TexteReel, WritesFifteenSignificantDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.45, "0.45"}, {2, "2"}, {1.0 / 3, "0.333333333333333"}, {0.00001, "1E-5"}, {1e15, "1E15"},
        {0.0001, "0.0001"}, {-2.5, "-2.5"}, {0, "0"}, {123456789012345, "123456789012345"},
        {1.5e-7, "1.5E-7"}, {-1.25e20, "-1.25E20"}, {0.1 + 0.2, "0.3"}, {2000, "2000"},
        {0.523598775598299, "0.523598775598299"}, {99999999999999.99, "100000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TexteReel(c.value), QString::fromLatin1(c.text)) << c.text;
    // Fifteen digits keep the relative error below 1e-14, which is the tolerance allowed on
    // reading back.
    for (const double v : {0.1, 1.0 / 7, 12345.678901234, -9.87654321e-3, 6.02214076e23}) {
        const auto back = LireNombre(TexteReel(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14);
    }
}

namespace {

// Switches the C library's numbers to a locale whose decimal separator is a
// comma, as a French user's system has, and restores the previous one.
class LocaleVirgule {
public:
    // setlocale's result is copied into a std::string because the next setlocale call may
    // overwrite the buffer it points to.
    LocaleVirgule() : previous_(std::setlocale(LC_NUMERIC, nullptr))
    {
        // The first candidate that exists and whose decimal point is a comma is kept.
        for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "de_DE.UTF-8", "de_DE.utf8", "fr_FR@euro"})
            if (std::setlocale(LC_NUMERIC, name) && *std::localeconv()->decimal_point == ',')
                return;
        // When no candidate fits, the previous locale is restored and the name cleared.
        // installed() is then false, and the destructor leaves the locale alone.
        std::setlocale(LC_NUMERIC, previous_.c_str());
        previous_.clear();
    }
    ~LocaleVirgule()
    {
        if (installed())
            std::setlocale(LC_NUMERIC, previous_.c_str());
    }
    bool installed() const { return !previous_.empty(); }

private:
    std::string previous_;
};

} // namespace

// Whole numbers below 1E15 are written digit for digit; from 1E15 on, and for
// every other value, the fifteen significant digits decide.
TEST(TexteReel, WritesWholeNumbersDigitForDigitOnlyBelow1E15)
{
    // 999999999999999 is written in full. 1E15, and 1000000000000002 rounded to fifteen digits,
    // both give "1E15". -0.0 is written without a sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1, "1"}, {-1, "-1"}, {-0.0, "0"}, {-200, "-200"}, {999999999999999, "999999999999999"},
        {-999999999999999, "-999999999999999"}, {1e14, "100000000000000"}, {-1e15, "-1E15"},
        {1000000000000002.0, "1E15"}, {4503599627370497.0, "4.5035996273705E15"}, {2200.5, "2200.5"},
        {-0.5, "-0.5"}, {1e-5, "1E-5"}, {123456.000001, "123456.000001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TexteReel(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(TexteReel, KeepsThePointUnderACommaLocale)
{
    LocaleVirgule virgule;
    // Without a comma locale the test would prove nothing, so it is skipped instead of passing.
    if (!virgule.installed())
        GTEST_SKIP() << "no locale with a decimal comma is installed on this machine";
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.5, "2.5"}, {1, "1"}, {1.0 / 3, "0.333333333333333"}, {1.5e-7, "1.5E-7"}, {-1.25e20, "-1.25E20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TexteReel(c.value), QString::fromLatin1(c.text)) << c.text;
    // Writing a V2R and LireNombre both ignore the C locale: the point stays, and "2,5" is
    // refused.
    EXPECT_EQ(V2RVersTexte({1, 0.5}), QStringLiteral("1\t0.5\t"));
    EXPECT_EQ(LireNombre(u"2.5"), 2.5);
    EXPECT_EQ(LireNombre(u"2,5"), std::nullopt);
}

TEST(V2R, WritesTwoTabEndedFieldsAndReadsStrictly)
{
    EXPECT_EQ(V2RVersTexte({1, 0.5}), QStringLiteral("1\t0.5\t"));
    QString good = QStringLiteral("1\t-2.5\treste");
    TV2R v{};
    TexteVersV2R(good, v);
    EXPECT_EQ(v, (TV2R{1, -2.5}));
    EXPECT_EQ(good, QStringLiteral("reste"));

    // The first value is stored before the empty second field throws EConvertError. w[1] keeps its
    // 7, and both fields are consumed.
    QString bad = QStringLiteral("1\t\t");
    TV2R w{7, 7};
    EXPECT_THROW(TexteVersV2R(bad, w), EConvertError);
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[1], 7);
    EXPECT_EQ(bad, QString());
}

// EstTexteReel must answer exactly as comparing with TexteReel would, for the
// texts a file may hold (written by us, by hand or by another tool) and for
// values that are and are not the ones those texts stand for.
TEST(EstTexteReel, AnswersAsTheWrittenTextWould)
{
    // The list holds forms TexteReel never writes, such as "01", "1.50", "1e-5", "+1" and padded
    // text. EstTexteReel must reject these even when the value matches.
    const char* textes[] = {
        "0", "-0", "0.0", "00", "+1", "1", "-1", "01", "1.", ".5", "0.5", "-0.5", "1.50", "1.5", "12.25",
        "0.0001", "0.00012", "0.00001", "1E-5", "1e-5", "1E+3", "1000", "1E3", "123456789012345",
        "1234567890123456", "999999999999999", "1000000000000000", "1E15", "0.123456789012345",
        "0.1234567890123456", "0.000123456789012345", "123456.789012345", "123456.7890123456", "3.14159265358979",
        "-2.71828182845905", " 1", "1 ", "1,5", "abc", "", "NAN", "INF", "-INF", "-", "1.5.2", "2e", "0.30000000000000004",
        "9007199254740993", "1.7976931348623157E308", "4.94065645841247E-324", "99999999999999.9", "0.1", "-0.0001",
    };
    for (const char* t : textes) {
        const QString texte = QString::fromLatin1(t);
        // A text that LireNombre refuses is tested against 0 and its neighbours.
        const double lu = LireNombre(texte).value_or(0.0);
        // Each text is checked against its own value, the values one ulp either side, its
        // negation, 0 and 1.
        for (const double valeur : {lu, std::nextafter(lu, 1e300), std::nextafter(lu, -1e300), -lu, 0.0, 1.0})
            EXPECT_EQ(EstTexteReel(texte, valeur), texte == TexteReel(valeur)) << t << " " << valeur;
    }
    // Values of every magnitude, written by TexteReel, are recognised; their
    // neighbours are recognised exactly when they are written the same.
    std::uint64_t graine = 42;
    for (int i = 0; i < 20000; ++i) {
        // A 64-bit linear congruential step; unsigned arithmetic wraps modulo 2^64, so the
        // sequence repeats on every run.
        graine = graine * 6364136223846793005u + 1442695040888963407u;
        // The top 53 bits divided by 2^53 give a mantissa in [0, 1).
        const double mantisse = double(graine >> 11) / double(1ull << 53);
        // exposant runs from -20 to 19; times 3, that gives binary exponents from -60 to 57.
        const int exposant = int((graine >> 3) % 40) - 20;
        const int chiffres = int(graine % 17);
        double valeur = std::ldexp(mantisse, exposant * 3);
        // chiffres runs from 0 to 16. Below 15, the value is rounded to that many decimals: with
        // 2, 0.6789 becomes round(67.89) / 100 = 0.68.
        if (chiffres < 15) // a value typed with few digits, as most are
            valeur = std::round(valeur * std::pow(10.0, chiffres)) / std::pow(10.0, chiffres);
        if (graine & 4)
            valeur = -valeur;
        const QString texte = TexteReel(valeur);
        EXPECT_TRUE(EstTexteReel(texte, valeur)) << texte.toStdString();
        // Read back as the standard library reads it, to the last bit.
        const std::string ascii = texte.toStdString();
        double attendu = 0;
        // from_chars ignores the locale and rounds correctly, so LireNombre must match it bit for
        // bit.
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), attendu);
        EXPECT_EQ(LireNombre(texte), attendu) << ascii;
        // The neighbour one ulp above is recognised only when TexteReel writes it with the same
        // text.
        const double voisin = std::nextafter(valeur, 1e300);
        EXPECT_EQ(EstTexteReel(texte, voisin), texte == TexteReel(voisin)) << texte.toStdString();
    }
}

TEST(EstTexteNettoye, AnswersAsTheCleanedTextWould)
{
    for (const QString& texte : {QString(), QStringLiteral("pile nord"), QStringLiteral("a\tb"), QStringLiteral("été €"),
                                 QStringLiteral("α"), QStringLiteral("fin\r"), QStringLiteral("~\x7F")})
        EXPECT_EQ(EstTexteNettoye(texte), texte == NettoyerTexte(texte)) << texte.toStdString();
}

// A comma or a point is accepted as decimal separator, with blanks around the number and single
// spaces between digit groups. Two separators, a unit, an empty text and a two-digit group such as
// "22 00" are refused.
TEST(LireNombreSaisi, ReadsWhatAFrenchEngineerTypes)
{
    struct Cas {
        const char* texte;
        std::optional<double> attendu;
    };
    const Cas cas[] = {
        {"3,5", 3.5},       {"3.5", 3.5},     {" -0,25 ", -0.25}, {",5", 0.5},
        {"2 200", 2200},    {"1 234 567,5", 1234567.5},           {"1,5e3", 1500},
        {"12", 12},         {"3,5,2", std::nullopt},              {"1.5,2", std::nullopt},
        {"abc", std::nullopt}, {"12 cm", std::nullopt},           {"22 00", std::nullopt},
        {"", std::nullopt}, {"3;5", std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LireNombreSaisi(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
    // U+00A0 separates groups as a plain space does.
    EXPECT_EQ(LireNombreSaisi(QStringLiteral("2\u00A0200,5")), 2200.5) << "no-break space between groups";
    EXPECT_EQ(LireNombre(QStringLiteral("3,5")), std::nullopt) << "files keep the point";
}
