// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "support/PdfReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The language of the outputs (--langue). The references are the French
// outputs of the church example as the tool wrote them before the texts came
// from "textesndc.txt": the French must stay byte for byte what it was.

namespace {

// The church example file that every test below opens; its calculations "Contrefort nef C3" and
// "Contrefort chœur C7" are named in the cases.
const char* const kEglise = "eglise-contreforts.Tolvane";

// Reads a reference file whole. A file that cannot be opened fails the current test through
// EXPECT_TRUE and yields an empty array, so the comparison that follows fails as well instead of
// going on.
QByteArray Reference(const char* nom)
{
    QFile f(QStringLiteral(TOLVANE_REFERENCES_DIR "/") + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return f.readAll();
}

// The text of a report as pdftotext lays it out, with what changes from one
// run to the next (dates of the file and of the edition, fingerprint, version)
// made neutral and the blanks folded.
QStringList LignesComparables(const QString& texte)
{
    // Matches a day/month/year date followed by an hours:minutes time, with an optional "à" or
    // "at" between them, so the French and English reports are made neutral alike.
    static const QRegularExpression date(QStringLiteral("\\d\\d/\\d\\d/\\d{4}( (à|at))? \\d\\d:\\d\\d"));
    // A standalone run of exactly twelve lowercase hex digits counts as the fingerprint; the word
    // boundaries keep a longer hex run from being partly replaced.
    static const QRegularExpression empreinte(QStringLiteral("\\b[0-9a-f]{12}\\b"));
    static const QRegularExpression version(QStringLiteral("Tolvane \\d+\\.\\d+\\.\\d+"));
    QStringList lignes;
    // The loop variable is a copy, so the replacements below change only the lines collected here
    // and never the text passed in.
    for (QString ligne : texte.split(u'\n')) {
        ligne.replace(date, QStringLiteral("DATE")).replace(empreinte, QStringLiteral("EMPREINTE"));
        ligne.replace(version, QStringLiteral("Tolvane VERSION"));
        // Blank lines are dropped and each kept line has its runs of blanks folded to one space,
        // so padding that differs only in width does not count as a difference.
        if (!ligne.trimmed().isEmpty())
            lignes << ligne.simplified();
    }
    return lignes;
}

QString TexteMisEnPage(const QString& pdf)
{
    // "-layout" keeps the page's columns and "-" sends the text to standard output; the bytes
    // returned are read as UTF-8.
    return QString::fromUtf8(SortieOutilPdf(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

} // namespace

// The HTML note holds no date or version, so it is compared byte for byte; the third case checks
// that "--langue fr" gives exactly the same bytes as no --langue at all.
TEST(CliLangue, FrenchNoteIsByteForByteTheReference)
{
    const QString doc = CheminExemple(kEglise);
    struct Cas {
        QStringList arguments;
        const char* reference;
    };
    const QList<Cas> cas = {
        {{QStringLiteral("--calcul"), QStringLiteral("Contrefort nef C3"), QStringLiteral("--donnees")},
         "eglise-nef-C3-donnees.html"},
        {{QStringLiteral("--calcul"), QStringLiteral("Contrefort chœur C7")}, "eglise-choeur-C7.html"},
        {{QStringLiteral("--calcul"), QStringLiteral("Contrefort chœur C7"), QStringLiteral("--langue"),
          QStringLiteral("fr")},
         "eglise-choeur-C7.html"},
    };
    QTemporaryDir dir;
    // Each case reads note.html right after its own run and before the next case writes the same
    // path, so outputs are never mixed.
    for (const Cas& c : cas) {
        const QString sortie = dir.filePath(QStringLiteral("note.html"));
        const Execution r = LancerCli(QStringList{QStringLiteral("note"), doc} + c.arguments
                                      + QStringList{QStringLiteral("-o"), sortie});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        QFile f(sortie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compares raw bytes, so encoding and CRLF line endings must match the reference too; only
        // the reference name is printed on failure.
        EXPECT_TRUE(f.readAll() == Reference(c.reference)) << c.reference;
    }
}

// Both PDFs carry dates, a fingerprint and the version, so they are compared as laid-out text
// through LignesComparables rather than as bytes; the test is skipped when the PDF tools are not
// installed.
TEST(CliLangue, FrenchReportsReadAsTheReference)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils absent";
    QTemporaryDir dir;
    const QString doc = CheminExemple(kEglise);
    const QString rapport = dir.filePath(QStringLiteral("rapport.pdf"));
    const QString note = dir.filePath(QStringLiteral("note.pdf"));
    ASSERT_EQ(LancerCli({QStringLiteral("rapport"), doc, QStringLiteral("-o"), rapport}).status, 0);
    ASSERT_EQ(LancerCli({QStringLiteral("note"), doc, QStringLiteral("--calcul"), QStringLiteral("Contrefort nef C3"),
                         QStringLiteral("-o"), note})
                  .status,
              0);
    EXPECT_EQ(LignesComparables(TexteMisEnPage(rapport)),
              LignesComparables(QString::fromUtf8(Reference("eglise-rapport.txt"))));
    EXPECT_EQ(LignesComparables(TexteMisEnPage(note)),
              LignesComparables(QString::fromUtf8(Reference("eglise-nef-C3-rapport.txt"))));
}

// The HTML note is checked first, without any PDF tool, so a missing poppler still leaves those
// expectations counted; only the report part after the skip needs them.
TEST(CliLangue, EnglishNoteAndReportHoldTheEnglishTexts)
{
    QTemporaryDir dir;
    const QString doc = CheminExemple(kEglise);
    const Execution note = LancerCli({QStringLiteral("note"), doc, QStringLiteral("--calcul"),
                                      QStringLiteral("Contrefort nef C3"), QStringLiteral("--donnees"),
                                      QStringLiteral("--langue"), QStringLiteral("EN")});
    ASSERT_EQ(note.status, 0) << note.err.toStdString();
    const QString page = note.sortie();
    // The ">" and "<" around each title tie it to the whole content of an HTML cell, so a title
    // with extra words around it does not pass.
    for (const char* anglais : {">D A T A<", ">R E S U L T S<", ">Unfactored variable load torsors (kN, m)<",
                                ">Factored maxima of friction angle (kN,m,degree)<", ">SECTION No. 6<"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(anglais))) << anglais;
    // The English page must hold none of the French result titles.
    EXPECT_FALSE(page.contains(QStringLiteral("R E S U L T A T S")));
    EXPECT_FALSE(page.contains(QStringLiteral("Torseurs")));

    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils absent";
    const QString rapport = dir.filePath(QStringLiteral("report.pdf"));
    const Execution r = LancerCli({QStringLiteral("rapport"), doc, QStringLiteral("-o"), rapport,
                                   QStringLiteral("--langue"), QStringLiteral("en")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // The expected strings are put in NFKC form before the search, while the PDF text is taken as
    // TextePdf returns it.
    const QString texte = TextePdf(rapport);
    for (const char* anglais :
         {"Calculation report of masonry buttresses", "Project 2024-031", "Summary of the calculations",
          "Governing check", "Eccentricity, section 5", "Assumptions and method", "Prepared by", "Checked by",
          "Approved by", "Calculation note of a masonry buttress", "Summary of the checks", "Result: ACCEPTABLE",
          "Load reserve (factor on the variable loads): 1.57", "Vault and arch thrusts: admissible horizontal thrusts from",
          "Sections, from the bottom up", "Document report — issued on",
          "Factored maxima of stresses (kN,m,MPa)"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(anglais).normalized(QString::NormalizationForm_KC))) << anglais;
    // None of these French phrases may be left, including the lowercase "édité le" and "Résultat
    // :" with the space before its colon.
    for (const char* francais : {"Sommaire des calculs", "Hypothèses et méthode", "Synthèse des vérifications",
                                 "Établi par", "Résultat :", "édité le", "Torseurs", "Réserve de charge"})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(francais))) << francais;
}

// Each refusal exits with status 3 before anything is produced: nothing on standard output and no
// file, whether --langue comes after -o, before it, or with no value at all.
TEST(CliLangue, UnknownOrMissingLanguageIsRefusedAndWritesNothing)
{
    QTemporaryDir dir;
    const QString doc = CheminExemple(kEglise);
    const QString sortie = dir.filePath(QStringLiteral("sortie.pdf"));
    struct Cas {
        QStringList arguments;
        const char* message;
    };
    // The second message is matched by its start alone, since contains() is used; only the first
    // case requires the list of languages after it.
    const QList<Cas> cas = {
        {{QStringLiteral("rapport"), doc, QStringLiteral("-o"), sortie, QStringLiteral("--langue"), QStringLiteral("de")},
         "Langue inconnue : « de » (langues de textesndc.txt : fr, en)"},
        {{QStringLiteral("note"), doc, QStringLiteral("--calcul"), QStringLiteral("Contrefort nef C3"),
          QStringLiteral("--langue"), QStringLiteral("english"), QStringLiteral("-o"), sortie},
         "Langue inconnue : « english »"},
        {{QStringLiteral("note"), doc, QStringLiteral("--calcul"), QStringLiteral("Contrefort nef C3"),
          QStringLiteral("--langue")},
         "Valeur manquante après --langue"},
    };
    for (const Cas& c : cas) {
        const Execution r = LancerCli(c.arguments);
        EXPECT_EQ(r.status, 3) << c.message;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        // All cases share one output path, so a file left by any earlier case would also fail this
        // check.
        EXPECT_FALSE(QFile::exists(sortie));
    }
}
