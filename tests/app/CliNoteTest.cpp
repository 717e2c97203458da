// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/DocumentFile.h"
#include "model/DonneesAppli.h"

#include <QFile>
#include <QTemporaryDir>
#include "CliRun.h"
#include "support/PdfReader.h"

#include <gtest/gtest.h>

namespace {

// A document of three calculations: the two-section buttress of the worked
// example, one whose top section is pushed sideways with nothing above it
// (NON CONFORME) and one with a zero density in its first section.
class DocumentNote : public ::testing::Test {
protected:
    // Builds and saves the document again for each test, in a fresh temporary directory, so no
    // test sees the outputs of another.
    void SetUp() override
    {
        TFichPb document;
        // Captures document by reference, so every calculation goes into the same TFichPb; CalCRC
        // is called after the comment and sections are set and before AddCalcul, so what it
        // computes covers the data just given.
        auto ajouter = [&](const QString& nom, QList<TSection> sections, const QString& commentaire) {
            TCalcul* calcul = document.NouveauCalcul();
            calcul->nomtab = nom;
            calcul->DAP->Data.Comment = commentaire;
            calcul->DAP->Data.Sections = std::move(sections);
            calcul->DAP->CalCRC();
            document.AddCalcul(calcul);
        };
        // The top section of "Contrefort A" carries the load pair {0, -2000} at position 0.3 and
        // the wind pair {300, 0}; its comment holds "<" and "&" so the escaping of the data table
        // can be checked.
        TSection haut = SectionMaconnerie(3, 0.6);
        haut.se_chargePG = {0, -2000};
        haut.se_posicharge = 0.3;
        haut.se_chargePW = {300, 0};
        ajouter(QStringLiteral("Contrefort A"), {SectionMaconnerie(0, 1.0), haut}, QStringLiteral("h < 2 m & pile"));
        // A top section at height 2 with a wind pair of 500 and no load above it: this calculation
        // is NON CONFORME, and its note exits with status 1.
        TSection pousse = SectionMaconnerie(2, 0.6);
        pousse.se_chargePW = {500, 0};
        ajouter(QStringLiteral("Poussé"), {SectionMaconnerie(0, 1.0), pousse}, {});
        // A density of 0 makes the data invalid; the note for "Invalide" is refused with status 2
        // and a message naming section 1.
        TSection vide = SectionMaconnerie(0, 1.0);
        vide.se_mvol = 0;
        ajouter(QStringLiteral("Invalide"), {vide}, {});
        // The non-ASCII file name makes the tests check that the path survives the command line
        // and shows on the report's first page.
        chemin = dossier.filePath(QStringLiteral("église.Tolvane"));
        EnregistrerDocument(document, chemin);
    }

    QTemporaryDir dossier;
    QString chemin;
};

// Gives an empty array when the file cannot be opened, so a missing output compares unequal to any
// expected content instead of stopping the test.
QByteArray Lire(const QString& chemin)
{
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

} // namespace

TEST_F(DocumentNote, WritesThePageOfTheNamedCalculation)
{
    // Without -o the page goes to standard output, which is read below as UTF-8.
    const Execution note = LancerCli({QStringLiteral("note"), chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort A")});
    EXPECT_EQ(note.status, 0) << note.err.toStdString();
    const QString page = QString::fromUtf8(note.out);
    // The page must open with the HTML 4.01 doctype and its stylesheet, with the CRLF line endings
    // shown; the results table must follow the style block directly.
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                               "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n<html>\r\n"
                                               "<style type=\"text/css\">\r\nTABLE { font-family: Calibri,Arial }")));
    EXPECT_TRUE(page.contains(QStringLiteral("</style>\r\n\r\n<body><TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" "
                                             "width=\"95%\">\r\n<TR >\r\n<TD class=\"TITRE\" align=\"center\" >R E S U L T A T S")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</TABLE></body>\r\n</html>\r\n")));
    // Cells of the worked example; the class "OK" marks a check that passes.
    EXPECT_TRUE(page.contains(QStringLiteral("<TD align=\"center\" >-58.40</TD>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TD class=\"OK\" align=\"center\" >4.89</TD>")));
    // Without --donnees the data table is left out of the page.
    EXPECT_FALSE(page.contains(QStringLiteral("D O N N E E S")));

    const Execution donnees = LancerCli({QStringLiteral("note"), chemin, QStringLiteral("--donnees"), QStringLiteral("--calcul"),
                                      QStringLiteral("Contrefort A")});
    EXPECT_EQ(donnees.status, 0);
    const QString avecDonnees = QString::fromUtf8(donnees.out);
    EXPECT_TRUE(avecDonnees.contains(QStringLiteral("<body><TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" "
                                                    "width=\"95%\">\r\n<COLGROUP><COL width=\"70%\"")));
    // The comment "h < 2 m & pile" must come out with "<" and "&" written as entities.
    EXPECT_TRUE(avecDonnees.contains(QStringLiteral(">h &lt; 2 m &amp; pile</TD>")));
    EXPECT_TRUE(avecDonnees.contains(QStringLiteral("2 SECTIONS (décrites de bas en haut du tolvane)")));

    // The same page in a file, marked as UTF-8 for the browser.
    const QString html = dossier.filePath(QStringLiteral("note.html"));
    const Execution fichier = LancerCli({QStringLiteral("note"), chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort A"),
                                      QStringLiteral("-o"), html});
    EXPECT_EQ(fichier.status, 0);
    EXPECT_TRUE(fichier.out.isEmpty());
    // Nothing goes to standard output when -o is given; the file holds the same bytes as the page
    // above, with the byte-order mark in front.
    EXPECT_EQ(Lire(html), QByteArrayLiteral("\xEF\xBB\xBF") + note.out);
}

TEST_F(DocumentNote, PdfHasPrintedPages)
{
    // The extension in capitals still selects the PDF output, which is checked here only by its
    // structure: the "%PDF-" header, a page object followed by any blank, and the "%%EOF" trailer.
    const QString pdf = dossier.filePath(QStringLiteral("note.PDF"));
    const Execution note = LancerCli({QStringLiteral("note"), chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort A"),
                                   QStringLiteral("--donnees"), QStringLiteral("-o"), pdf});
    EXPECT_EQ(note.status, 0) << note.err.toStdString();
    const QByteArray octets = Lire(pdf);
    EXPECT_TRUE(octets.startsWith("%PDF-"));
    EXPECT_TRUE(octets.contains("/Type /Page\n") || octets.contains("/Type /Page\r") || octets.contains("/Type /Page "));
    EXPECT_TRUE(octets.trimmed().endsWith("%%EOF"));
}

// A NON CONFORME calculation still yields the full report, with status 1: a title page naming the
// document, the calculation and the verdict, and the drawing on a later page.
TEST_F(DocumentNote, PdfIsTheDeliverableReportWithItsTitleBlockAndDrawing)
{
    if (!OutilsPdfPresents())
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) absent";
    const QString pdf = dossier.filePath(QStringLiteral("rapport.pdf"));
    const Execution note = LancerCli({QStringLiteral("note"), chemin, QStringLiteral("--calcul"), QStringLiteral("Poussé"),
                                   QStringLiteral("-o"), pdf});
    EXPECT_EQ(note.status, 1) << note.err.toStdString();
    const int pages = PagesPdf(pdf);
    // At least five pages are expected, and the real page count goes into "page 1 / N", so the
    // first page's footer must match the total.
    ASSERT_GE(pages, 5);
    const QString premiere = TextePdf(pdf, 1, 1);
    for (const QString& attendu : {QStringLiteral("église.Tolvane"), QStringLiteral("Poussé"),
                                   QStringLiteral("Résultat : NON CONFORME"), QStringLiteral("page 1 / %1").arg(pages)})
        EXPECT_TRUE(premiere.contains(attendu)) << attendu.toStdString() << "\n" << premiere.toStdString();
    bool dessin = false;
    // The drawing is looked for from page 2 onward, so a title page that mentioned it would not
    // count.
    for (int n = 2; n <= pages; ++n)
        dessin = dessin || TextePdf(pdf, n, n).contains(QStringLiteral("Dessin du contrefort"));
    EXPECT_TRUE(dessin);
}

// Every refusal leaves standard output empty, writes no output file and leaves the document's
// bytes unchanged; only the invalid data gives status 2, all the others 3.
TEST_F(DocumentNote, RefusalsGoToStandardErrorWithTheirStatus)
{
    const QString sortie = dossier.filePath(QStringLiteral("refus.html"));
    const struct {
        const char* name;
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {"calcul inconnu", {chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort Z"), QStringLiteral("-o"), sortie}, 3,
         "n'a pas de calcul nommé « Contrefort Z »"},
        {"document absent",
         {dossier.filePath(QStringLiteral("absent.Tolvane")), QStringLiteral("--calcul"), QStringLiteral("Contrefort A"),
          QStringLiteral("-o"), sortie},
         3, "Document introuvable"},
        {"nom de calcul manquant", {chemin, QStringLiteral("-o"), sortie}, 3, "Nom du calcul manquant"},
        {"valeur manquante", {chemin, QStringLiteral("--calcul")}, 3, "Valeur manquante après --calcul"},
        {"option inconnue", {chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort A"), QStringLiteral("--json")}, 3,
         "Option inconnue : --json"},
        {"données invalides", {chemin, QStringLiteral("--calcul"), QStringLiteral("Invalide"), QStringLiteral("-o"), sortie}, 2,
         "Section 1 : la masse volumique est <= 0"},
        {"dossier de sortie absent",
         {chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort A"), QStringLiteral("-o"),
          dossier.filePath(QStringLiteral("absent/note.pdf"))},
         3, "Impossible d'écrire le fichier"},
        {"sortie sur le document lui-même",
         {chemin, QStringLiteral("--calcul"), QStringLiteral("Contrefort A"), QStringLiteral("-o"),
          dossier.filePath(QStringLiteral("./église.Tolvane"))},
         3, "La note ne peut pas remplacer le document"},
    };
    // Read once before the cases, so the last case, whose output path names the document itself
    // through "./", is caught if it changes the document.
    const QByteArray documentAvant = Lire(chemin);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The "note" command is put in front here, so each case's arguments start with the
        // document path.
        const Execution note = LancerCli(QStringList{QStringLiteral("note")} + c.arguments);
        EXPECT_EQ(note.status, c.status);
        EXPECT_TRUE(note.err.contains(QString::fromUtf8(c.message))) << note.err.toStdString();
        EXPECT_TRUE(note.out.isEmpty());
        EXPECT_FALSE(QFile::exists(sortie));
        EXPECT_EQ(Lire(chemin), documentAvant);
    }
}

TEST_F(DocumentNote, NonConformingCalculationStillGetsItsNote)
{
    const Execution note = LancerCli({QStringLiteral("note"), chemin, QStringLiteral("--calcul"), QStringLiteral("Poussé")});
    EXPECT_EQ(note.status, 1);
    const QString page = QString::fromUtf8(note.out);
    EXPECT_TRUE(page.contains(QStringLiteral("<TD class=\"NOK\" align=\"center\" >90.00</TD>")));
}

// Uses the example file shipped with the program instead of a document built here; its "Exemple"
// calculation must give the -58.40 cell followed by -21.68, and the combination 0.90 G + 1.50 W
// followed by 4.50, each pair on adjacent CRLF-separated cells.
TEST(CliNoteExample, ShippedWorkedExampleGivesItsNote)
{
    const Execution note = LancerCli({QStringLiteral("note"), QStringLiteral(TOLVANE_EXAMPLES_DIR "/exemple-combinaisons.Tolvane"),
                                   QStringLiteral("--calcul"), QStringLiteral("Exemple")});
    ASSERT_EQ(note.status, 0) << note.err.toStdString();
    const QString page = QString::fromUtf8(note.out);
    EXPECT_TRUE(page.contains(QStringLiteral("<TD align=\"center\" >-58.40</TD>\r\n<TD align=\"center\" >-21.68</TD>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TD class=\"OK\" align=\"center\" >0.13 (<0.17) </TD>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<TD align=\"center\" >0.90 G + 1.50 W</TD>\r\n<TD align=\"center\" >4.50</TD>")));
}
