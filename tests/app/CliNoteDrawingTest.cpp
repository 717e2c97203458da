// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-cli note -o x.pdf --ligne-de-poussee [--combinaison LIBELLE]: the
// report's drawing with the line of thrust of a combination.

#include "CliRun.h"
#include "support/PdfReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The calculation of the church example that every case of this file draws or refuses.
const QString kCalcul = QStringLiteral("Contrefort nef C3");

// Runs the note command on kCalcul with a PDF output; each test adds its own options after the
// fixed arguments.
class NoteLignePoussee : public ::testing::Test {
protected:
    // Without a valid temporary directory the output path would be meaningless, so the test stops
    // before running anything.
    void SetUp() override { ASSERT_TRUE(dossier.isValid()); }

    QStringList Arguments(const QStringList& options) const
    {
        // The options are appended after "-o FILE", so they are also parsed in that place.
        return QStringList{QStringLiteral("note"), CheminExemple("eglise-contreforts.Tolvane"),
                           QStringLiteral("--calcul"), kCalcul, QStringLiteral("-o"), sortie}
            + options;
    }

    QTemporaryDir dossier;
    // Initialized from dossier, which is declared just above; members are built in declaration
    // order, so moving this line before dossier would call filePath on an unbuilt directory.
    const QString sortie = dossier.filePath(QStringLiteral("rapport.pdf"));
};

} // namespace

TEST_F(NoteLignePoussee, TheReportsDrawingShowsTheLineOfTheCombinationAsked)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) absent";
    struct Cas {
        const char* nom;
        QStringList options;
        const char* attendu; // in the legend of the drawing page; none without the option
    };
    // Three cases: no option, the option alone (the governing combination, 1.35 G here), and a
    // combination chosen by its label, passed with a leading and a doubled space while the legend
    // is expected with single spaces.
    for (const Cas& cas :
         {Cas{"sans", {}, nullptr},
          Cas{"déterminante", {QStringLiteral("--ligne-de-poussee")}, "ligne de poussée (déterminante) : 1.35 G"},
          Cas{"choisie",
              {QStringLiteral("--ligne-de-poussee"), QStringLiteral("--combinaison"), QStringLiteral(" 0.90 G +  1.50 W")},
              "ligne de poussée : 0.90 G + 1.50 W"}}) {
        SCOPED_TRACE(cas.nom);
        // Every case writes the same path; removing it first means the page read next can only
        // come from this run.
        QFile::remove(sortie);
        const Execution note = LancerCli(Arguments(cas.options));
        EXPECT_EQ(note.status, 0) << note.err.toStdString();
        // The result is used as the number of the drawing page; zero or less fails the test before
        // TextePdf is asked for that page.
        const int n = PagePdfCommencantPar(sortie, QStringLiteral("Dessin du contrefort"));
        ASSERT_GT(n, 0) << "the report has its drawing page";
        const QString page = TextePdf(sortie, n, n);
        // The drawing reads as the checker needs it, whatever the option.
        for (const char* toujours : {"1 \u25BD +0.000", "6 \u25BD +12.000", "X = 2.400 m", "G : 5000 / -9000 daN",
                                     "\u2192 W : vent"})
            EXPECT_TRUE(page.contains(QString::fromUtf8(toujours))) << toujours << "\n" << page.toStdString();
        // With the option, the legend names the combination and the central third is expected on
        // the page as well.
        if (cas.attendu) {
            EXPECT_TRUE(page.contains(QString::fromUtf8(cas.attendu))) << page.toStdString();
            EXPECT_TRUE(page.contains(QStringLiteral("tiers central"))) << page.toStdString();
        } else {
            // Without the option, no line of thrust is mentioned anywhere on the drawing page.
            EXPECT_FALSE(page.contains(QStringLiteral("ligne de poussée"))) << page.toStdString();
        }
        // "(déterminante)" must appear only when no combination is chosen; comparing the two bools
        // checks both directions in one line.
        EXPECT_EQ(page.contains(QStringLiteral("(déterminante)")), QByteArray(cas.nom) == "déterminante");
    }
}

// Each refusal exits with status 3; the last case shows that the line of thrust is accepted only
// with a PDF output file.
TEST_F(NoteLignePoussee, RefusalsNameTheirReason)
{
    const QString html = dossier.filePath(QStringLiteral("note.html"));
    const struct {
        const char* nom;
        QStringList arguments;
        const char* message;
    } cas[] = {
        {"combinaison sans ligne", Arguments({QStringLiteral("--combinaison"), QStringLiteral("0.90 G + 1.50 W")}),
         "--combinaison s'utilise avec --ligne-de-poussee"},
        {"combinaison inconnue",
         Arguments({QStringLiteral("--ligne-de-poussee"), QStringLiteral("--combinaison"), QStringLiteral("2 G")}),
         "Combinaison inconnue : 2 G"},
        {"combinaison manquante", Arguments({QStringLiteral("--ligne-de-poussee"), QStringLiteral("--combinaison")}),
         "Valeur manquante après --combinaison"},
        {"page HTML",
         {QStringLiteral("note"), CheminExemple("eglise-contreforts.Tolvane"), QStringLiteral("--calcul"), kCalcul,
          QStringLiteral("--ligne-de-poussee"), QStringLiteral("-o"), html},
         "--ligne-de-poussee s'utilise avec -o FICHIER.pdf"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const Execution note = LancerCli(c.arguments);
        EXPECT_EQ(note.status, 3);
        EXPECT_TRUE(note.err.contains(QString::fromUtf8(c.message))) << note.err.toStdString();
        // Both paths are checked in every case, so a refusal that still wrote either the PDF or
        // the HTML file is caught.
        EXPECT_FALSE(QFile::exists(sortie));
        EXPECT_FALSE(QFile::exists(html));
    }
}
