// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "report/CalculationNote.h"
#include "report/DocumentReport.h"
#include "report/ReportArchive.h"
#include "report/ReportIdentity.h"
#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"
#include "support/Sections.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the two-section pier that the summary rows rely on: sections at heights 0 and 2, and 6000
// daN pressing down at the middle of the top one (se_posicharge 0.5) with a horizontal wind of
// ventTete. The tests below expect 300 daN to come out SATISFAISANT and 1750 daN to come out NON
// CONFORME.
TData Calcule(double ventTete)
{
    TDonneesAppli DA;
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(2, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -6000};
    haut.se_chargePW = {ventTete, 0};
    DA.Data.Sections = {bas, haut};
    // A refused computation fails the calling test here, but the data is still returned, so the
    // report code would still be run on it.
    EXPECT_TRUE(CalculerDonnees(DA));
    return DA.Data;
}

// Shared by the document and by every calculation entry, so the cover and each calculation read
// the same sign-off. The keys mix their case on purpose ("établi par", "ÉTABLI LE"). "Approuvé le"
// has no matching "Approuvé par", which gives a sign-off row with a date but no name. "Affaire"
// and "Lot" stay ordinary properties.
const ProprietesRapport kProprietes = {
    {QStringLiteral("Affaire"), QStringLiteral("2026-114")},
    {QStringLiteral("établi par"), QStringLiteral("J. Méranger")},
    {QStringLiteral("ÉTABLI LE"), QStringLiteral("3 décembre 2026")},
    {QStringLiteral("Vérifié par"), QStringLiteral("A. Castaing")},
    {QStringLiteral("Approuvé le"), QStringLiteral("9 décembre 2026")},
    {QStringLiteral("Lot"), QStringLiteral("Maçonnerie")},
};

// Uses the same file name, fingerprint and save time as Document(), so every page of the combined
// PDF can carry one identity line. The repère "R-" + nom is the calculation's own and differs from
// the repère given in its summary row.
EntreeRapport Calcul(const QString& nom, const TData& d)
{
    EntreeRapport e;
    e.identite.fichier = QStringLiteral("chapelle.Tolvane");
    e.identite.empreinte = QStringLiteral("0123456789ab");
    e.identite.modification = QDateTime(QDate(2026, 12, 1), QTime(8, 15));
    e.proprietes = kProprietes;
    e.calcul = nom;
    e.repere = QStringLiteral("R-") + nom;
    e.donnees = d;
    e.pageNote = PageNdC(d, false);
    e.reserve = QStringLiteral("1.85");
    e.dateEdition = QDateTime(QDate(2026, 12, 7), QTime(9, 30));
    return e;
}

// Three calculations in a fixed order: C1 computed with a light wind, C2 refused with no entry and
// only its error text, and C3 computed with the heavy wind and marked retouched. This covers each
// verdict the summary can show.
EntreeRapportDocument Document()
{
    EntreeRapportDocument doc;
    doc.identite.fichier = QStringLiteral("chapelle.Tolvane");
    doc.identite.empreinte = QStringLiteral("0123456789ab");
    doc.identite.modification = QDateTime(QDate(2026, 12, 1), QTime(8, 15));
    doc.proprietes = kProprietes;
    doc.commentaires = QStringLiteral("Chapelle Saint-Éloi");
    doc.memo = QStringLiteral("Reprise des contreforts nord.\r\nRelevés de mars.");
    doc.dateEdition = QDateTime(QDate(2026, 12, 7), QTime(9, 30));
    // The fields are name, summary repère, optional entry and refusal message; the message stays
    // empty for a computed calculation.
    CalculRapportDocument a{QStringLiteral("Nord C1"), QStringLiteral("R1"), Calcul(QStringLiteral("Nord C1"), Calcule(300)), {}};
    CalculRapportDocument b{QStringLiteral("Nord C2"), QStringLiteral("R2"), std::nullopt,
                            QStringLiteral("Section 2 : la longueur de la section doit être positive")};
    EntreeRapport retouche = Calcul(QStringLiteral("Nord C3"), Calcule(1750));
    // With pageNoteOrigine set, the summary row of C3 reports retouchee and its pages carry the
    // retouched mark, even though the note text is unchanged.
    retouche.pageNoteOrigine = retouche.pageNote;
    CalculRapportDocument c{QStringLiteral("Nord C3"), QStringLiteral("R3"), retouche, {}};
    doc.calculs = {a, b, c};
    return doc;
}

// Skipped when the PDF command-line tools are missing, because every check reads the written file
// back through them.
class RapportDocumentPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!OutilsPdfPresents())
            GTEST_SKIP() << "poppler-utils absent";
    }
    FakePlatformServices plateforme;
    QTemporaryDir dossier;
};

// The number of the first page whose text holds texte; 0 when none does.
int PageContenant(const QString& chemin, int pages, const QString& texte)
{
    // Reads one page at a time, so a text that straddles two pages is not found. The page count is
    // passed in rather than recounted on each call.
    for (int n = 1; n <= pages; ++n)
        if (TextePdf(chemin, n, n).contains(texte))
            return n;
    return 0;
}

} // namespace

// The fingerprint is the first 12 hex digits of the SHA-256, both for raw content and for a file
// read from disk.
TEST(IdentiteRapport, TheFingerprintIsTheStartOfTheSha256OfTheFile)
{
    // The published digest of "abc".
    EXPECT_EQ(EmpreinteContenu("abc"), QStringLiteral("ba7816bf8f01"));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("chapelle.Tolvane"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // The second argument says whether the document has unsaved changes; false lets the file on
    // disk be hashed.
    const IdentiteDocument enregistre = IdentifierDocument(chemin, false);
    EXPECT_EQ(enregistre.fichier, QStringLiteral("chapelle.Tolvane"));
    EXPECT_EQ(enregistre.empreinte, QStringLiteral("ba7816bf8f01"));
    EXPECT_TRUE(enregistre.modification.isValid());
    EXPECT_TRUE(TexteIdentiteDocument(enregistre).endsWith(QStringLiteral(", empreinte ba7816bf8f01")));
    // Unsaved changes, a document never saved, a file gone: no fingerprint.
    for (const IdentiteDocument& sans : {IdentifierDocument(chemin, true), IdentifierDocument({}, false),
                                         IdentifierDocument(dossier.filePath(QStringLiteral("parti.Tolvane")), false)}) {
        EXPECT_TRUE(sans.empreinte.isEmpty());
        EXPECT_TRUE(TexteIdentiteDocument(sans).endsWith(QStringLiteral(", modifications non enregistrées")))
            << TexteIdentiteDocument(sans).toStdString();
    }
    // A document with no path still gets a displayable name.
    EXPECT_EQ(IdentifierDocument({}, false).fichier, QStringLiteral("(document sans nom)"));
}

// The roles come out in a fixed order (établi, vérifié, approuvé), with their capitals restored,
// whatever the case of the keys.
TEST(IdentiteRapport, TheSignOffIsReadFromThePropertiesWhateverTheirCase)
{
    const QList<VisaRapport> visas = VisasRapport(kProprietes);
    ASSERT_EQ(visas.size(), 3);
    EXPECT_EQ(visas[0].role, QStringLiteral("Établi par"));
    EXPECT_EQ(visas[0].nom, QStringLiteral("J. Méranger"));
    EXPECT_EQ(visas[0].date, QStringLiteral("3 décembre 2026"));
    EXPECT_EQ(visas[1].nom, QStringLiteral("A. Castaing"));
    EXPECT_TRUE(visas[1].date.isEmpty());
    // Only "Approuvé le" exists, so the third row has a date and an empty name.
    EXPECT_TRUE(visas[2].nom.isEmpty());
    EXPECT_EQ(visas[2].date, QStringLiteral("9 décembre 2026"));
    // This check decides whether a key is a sign-off key; "Lot" is not one.
    EXPECT_TRUE(EstProprieteRapport(QStringLiteral("vérifié LE")));
    EXPECT_FALSE(EstProprieteRapport(QStringLiteral("Lot")));
}

TEST_F(RapportDocumentPdf, SummaryRowsInDocumentOrderWithVerdictsPagesAndOneNumbering)
{
    const EntreeRapportDocument doc = Document();
    const QList<LigneSommaire> sommaire = SommaireDocument(doc);
    ASSERT_EQ(sommaire.size(), 3);
    EXPECT_EQ(sommaire[0].verdict, QStringLiteral("SATISFAISANT"));
    EXPECT_EQ(sommaire[1].verdict, QStringLiteral("DONNÉES REFUSÉES"));
    EXPECT_EQ(sommaire[2].verdict, QStringLiteral("NON CONFORME"));
    // The governing check of the third: the eccentricity of 0.90 G + 1.50 W,
    // 0.583 m from the centre of a 1 m section, 1.17 of X/2.
    EXPECT_EQ(sommaire[2].verification, QStringLiteral("Excentricité, section 1"));
    EXPECT_EQ(sommaire[2].combinaison, QStringLiteral("0.90 G + 1.50 W"));
    // 0.583 m / (1 m / 2) = 1.17.
    EXPECT_EQ(sommaire[2].taux, QStringLiteral("1.17"));
    EXPECT_TRUE(sommaire[2].retouchee);

    const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
    ASSERT_FALSE(EcrireRapportDocumentPdf(chemin, doc).has_value());
    const int pages = PagesPdf(chemin);
    // More than eight pages in all: a cover, a summary page, then the pages of C1 and C3.
    ASSERT_GT(pages, 8);
    for (int n = 1; n <= pages; ++n) {
        const QString page = TextePdf(chemin, n, n);
        EXPECT_TRUE(page.contains(QStringLiteral("page %1 / %2").arg(n).arg(pages))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral("chapelle.Tolvane du 01/12/2026 08:15, empreinte 0123456789ab"))) << n;
        EXPECT_TRUE(page.contains(QStringLiteral("édité le 07/12/2026 à 09:30"))) << n;
    }

    // The cover: document, memo, properties and the sign-off.
    const QStringList garde = LignesPdf(chemin, 1, 1);
    for (const char* attendu : {"Affaire 2026-114", "Lot Maçonnerie", "Reprise des contreforts nord.", "Relevés de mars.",
                                "Établi par J. Méranger 3 décembre 2026", "Vérifié par A. Castaing",
                                "Approuvé par 9 décembre 2026", "Rapport du document"})
        EXPECT_TRUE(LigneContient(garde, QString::fromUtf8(attendu))) << attendu << "\n" << garde.join(u'\n').toStdString();

    // The summary, in document order, each computed one with the page it starts on.
    const int pageC1 = PageContenant(chemin, pages, QStringLiteral("Calcul « Nord C1 »"));
    const int pageC3 = PageContenant(chemin, pages, QStringLiteral("Calcul « Nord C3 »"));
    // The cover is page 1 and the summary is page 2, so the first calculation can start on page 3
    // at the earliest.
    ASSERT_GT(pageC1, 2);
    ASSERT_GT(pageC3, pageC1);
    // Row by row, as laid out: each row on its line, in document order.
    const QStringList resume = LignesPdf(chemin, 2, 2);
    // Returns the index of the first laid-out line that holds texte, or -1 when none does, so the
    // row order can be compared by index.
    const auto ligne = [&resume](const QString& texte) {
        for (qsizetype i = 0; i < resume.size(); ++i)
            if (resume[i].contains(texte))
                return i;
        return qsizetype(-1);
    };
    // Each computed row ends with the page it starts on, counted in the numbering of the whole
    // document.
    const qsizetype c1 = ligne(QStringLiteral("Nord C1 R1 SATISFAISANT Excentricité, section 1 0.90 G + 1.50 W "
                                              "0.20 1.85 sans poussée %1 / %2").arg(pageC1).arg(pages));
    // A refused row shows its refusal message where a check would go, followed by "-".
    const qsizetype c2 = ligne(QStringLiteral("Nord C2 R2 DONNÉES REFUSÉES Section 2 : la longueur de la section doit "
                                              "être positive -"));
    // Begins at the repère because the name cell of C3 may wrap over several lines along with its
    // retouched mark.
    const qsizetype c3 = ligne(QStringLiteral("R3 NON CONFORME Excentricité, section 1 0.90 G + 1.50 W 1.17 "
                                              "1.85 sans poussée %1 / %2").arg(pageC3).arg(pages));
    EXPECT_GE(c1, 0) << resume.join(u'\n').toStdString();
    EXPECT_GT(c2, c1) << resume.join(u'\n').toStdString();
    EXPECT_GT(c3, c2) << resume.join(u'\n').toStdString();
    // The name's cell says the note was retouched, on one line or two.
    const QString autour = resume.mid(c3 - 1, 3).join(u' ');
    // c3 > c2 > c1 >= 0 makes c3 at least 2, so the three lines from c3 - 1 always exist.
    EXPECT_TRUE(autour.contains(QStringLiteral("Note retouchée")) && autour.contains(QStringLiteral("manuellement")))
        << resume.join(u'\n').toStdString();
    // The refused calculation has no pages.
    EXPECT_EQ(PageContenant(chemin, pages, QStringLiteral("Calcul « Nord C2 »")), 0);
    // The retouched note is marked on every page of its calculation, and only there.
    for (int n = pageC3; n <= pages; ++n)
        EXPECT_TRUE(TextePdf(chemin, n, n).contains(QStringLiteral("Note retouchée manuellement"))) << n;
    // C2 has no pages, so the pages from pageC1 up to pageC3 belong to C1 alone.
    for (int n = pageC1; n < pageC3; ++n)
        EXPECT_FALSE(TextePdf(chemin, n, n).contains(QStringLiteral("Note retouchée manuellement"))) << n;
}

TEST_F(RapportDocumentPdf, AnUnsavedDocumentSaysSoInsteadOfAFingerprint)
{
    EntreeRapportDocument doc = Document();
    // No path and unsaved changes, the case that has no fingerprint.
    doc.identite = IdentifierDocument({}, true);
    // Each calculation carries its own identity and prints it in its page footers, so it is
    // replaced too; the refused C2 has no entry and is skipped.
    for (CalculRapportDocument& c : doc.calculs)
        if (c.entree)
            c.entree->identite = doc.identite;
    const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
    ASSERT_FALSE(EcrireRapportDocumentPdf(chemin, doc).has_value());
    const QString texte = TextePdf(chemin);
    EXPECT_TRUE(texte.contains(QStringLiteral("(document sans nom), modifications non enregistrées")));
    // The fingerprint used elsewhere starts with "0", so this would catch it leaking through from
    // some other place.
    EXPECT_FALSE(texte.contains(QStringLiteral("empreinte 0")));
}

TEST_F(RapportDocumentPdf, TheFileIsPdfA1bWithEmbeddedFontsTitleAuthorAndSubject)
{
    const QString chemin = dossier.filePath(QStringLiteral("rapport.pdf"));
    ASSERT_FALSE(EcrireRapportDocumentPdf(chemin, Document()).has_value());
    // With -meta, pdfinfo prints the XMP packet, where the PDF/A identification and the Dublin
    // Core fields live.
    const QString meta = QString::fromUtf8(SortieOutilPdf(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), chemin}));
    for (const char* attendu : {"<pdfaid:part>1</pdfaid:part>", "<pdfaid:conformance>B</pdfaid:conformance>",
                                "Rapport de calcul - chapelle.Tolvane", "<rdf:li>J. Méranger</rdf:li>",
                                "Affaire : 2026-114", "<xmp:CreatorTool>Tolvane</xmp:CreatorTool>"})
        EXPECT_TRUE(meta.contains(QString::fromUtf8(attendu))) << attendu << "\n" << meta.toStdString();
    const QString info = QString::fromUtf8(SortieOutilPdf(QStringLiteral("pdfinfo"), {chemin}));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title: +Rapport de calcul - chapelle.Tolvane"))))
        << info.toStdString();
    const QString polices = QString::fromUtf8(SortieOutilPdf(QStringLiteral("pdffonts"), {chemin}));
    // The first two lines of pdffonts output are the column headings and their underline.
    const QStringList lignes = polices.split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(lignes.isEmpty()) << polices.toStdString();
    // Columns: name, type, encoding, emb, sub, uni, object, ID.
    for (const QString& ligne : lignes) {
        const QStringList champs = ligne.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(champs.size(), 6);
        // Counted from the end because the type column can hold spaces; the embedded flag is the
        // fifth field from the end, before sub, uni, object and ID.
        EXPECT_EQ(champs[champs.size() - 5], QStringLiteral("yes")) << ligne.toStdString();
    }
}

TEST(PaquetXmp, TextsAreEscapedAndAnEmptyAuthorIsLeftOut)
{
    // The fields are title, author and subject; the author is left empty on purpose.
    const QByteArray x = PaquetXmp({QStringLiteral("A < B & C"), QString(), QStringLiteral("sujet")}, QStringLiteral("Tolvane"));
    EXPECT_TRUE(x.contains("A &lt; B &amp; C"));
    EXPECT_FALSE(x.contains("dc:creator"));
    EXPECT_TRUE(x.contains("<pdfaid:part>1</pdfaid:part>"));
}
