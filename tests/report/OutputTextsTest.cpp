// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "model/GoverningCombinations.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"
#include "report/CalculationNote.h"
#include "report/DeliverableReport.h"
#include "report/OutputTexts.h"
#include "report/ReportMethod.h"
#include "report/ReportSummary.h"
#include "settings/NoteTexts.h"
#include "support/FakePlatformServices.h"
#include "support/PdfReader.h"
#include "support/Sections.h"
#include "util/TextFiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads the shipped textesndc.txt from TOLVANE_DATA_DIR. A read failure is reported through
// EXPECT, and the table is still returned so later checks show what is missing.
TTextesNdC TableLivree()
{
    TTextesNdC table;
    EXPECT_TRUE(table.Lire(LireFichierTexte(QStringLiteral(TOLVANE_DATA_DIR "/textesndc.txt"))));
    return table;
}

// Builds the English output texts from the shipped table. The function-local static reads the file
// once and shares it across every test in the binary.
TTextesSortie Anglais()
{
    static const TTextesNdC table = TableLivree();
    return TTextesSortie(table, table.IndexLangue(QStringLiteral("en")));
}

// Collects the %digit placeholders of a text and sorts them, so "%2 de %1" and "%1 of %2" compare
// equal while a dropped or extra marker does not. Duplicates are kept.
QStringList Marques(const QString& texte)
{
    QStringList marques;
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression marque(QStringLiteral("%\\d"));
    for (auto it = marque.globalMatch(texte); it.hasNext();)
        marques << it.next().captured();
    marques.sort();
    return marques;
}

// The worked example with a wind load at the top; its uplift-free results
// fill every table of the note.
TData ExempleCalcule()
{
    // Two masonry sections; the upper one carries a permanent load of (0, −2000) at position 0.3
    // and a wind load of (300, 0). The calculation must succeed for the note to have results.
    TDonneesAppli DA;
    DA.Data.Comment = QStringLiteral("Chapelle nord");
    DA.Data.Sections.append(SectionMaconnerie(0, 1.0));
    TSection haut = SectionMaconnerie(3, 0.6);
    haut.se_chargePG = {0, -2000};
    haut.se_posicharge = 0.3;
    haut.se_chargePW = {300, 0};
    DA.Data.Sections.append(haut);
    EXPECT_TRUE(CalculerDonnees(DA));
    return DA.Data;
}

} // namespace

// The French the writers build in is the French of the shipped file, entry by
// entry, and every entry has an English text that places the same values.
TEST(TextesSortie, ShippedFileHoldsTheBuiltInFrenchAndAnEnglishTextForEveryEntry)
{
    const TTextesNdC table = TableLivree();
    const int fr = table.IndexLangue(QStringLiteral("fr"));
    const int en = table.IndexLangue(QStringLiteral("en"));
    // The French texts are the first language column; English must follow it.
    ASSERT_EQ(fr, 0);
    ASSERT_GT(en, 0);
    // The size check keeps an empty catalogue from passing the loop without checking anything.
    ASSERT_GT(TTextesSortie::CatalogueFrancais().size(), std::size_t(150));
    for (const auto& [numero, francais] : TTextesSortie::CatalogueFrancais()) {
        SCOPED_TRACE(numero);
        // Each built-in French text must match the file's French column exactly.
        EXPECT_EQ(table.TexteLangue(numero, fr), francais);
        const QString anglais = table.TexteLangue(numero, en);
        EXPECT_FALSE(anglais.trimmed().isEmpty());
        // An English text may reorder the values, but it must place the same ones.
        EXPECT_EQ(Marques(anglais), Marques(francais));
    }
}

// A text the file lacks for the language, or gives empty, is the French one;
// the level words fall back one by one.
TEST(TextesSortie, MissingOrEmptyTextOfTheLanguageFallsBackToFrench)
{
    TTextesNdC table;
    // The text is laid out as language names, a blank line, then entries: a number line followed
    // by one >text< line per language. Entry 3 has an empty English text, entry 5 a full one, and
    // entry 9 holds underscore-separated level words. The entry for TitreDonnees is absent.
    ASSERT_TRUE(table.Lire(QStringLiteral("fr\r\nen\r\n\r\n"
                                          "3\r\n>R E S U L T A T S<\r\n><\r\n"
                                          "5\r\n>Torseurs variables<\r\n>Variable load torsors (kN, m)<\r\n"
                                          "9\r\n>SATISFAISANT_ACCEPTABLE_NON CONFORME<\r\n>FINE_SO-SO<\r\n")));
    const TTextesSortie en(table, 1);
    EXPECT_EQ(en.Langue(), QStringLiteral("en"));
    EXPECT_EQ(en(TexteSortie::TitreResultats), QStringLiteral("R E S U L T A T S"));         // empty line
    EXPECT_EQ(en(TexteSortie::TitreDonnees), QStringLiteral("D O N N E E S"));               // no entry
    EXPECT_EQ(en(TexteSortie::TitreTorseursVariables), QStringLiteral("Variable load torsors (kN, m)"));
    // Niveau splits both texts on '_' and picks by index. English has two words, so level 2 takes
    // the third French word, and level 3, beyond both lists, gives an empty QString.
    EXPECT_EQ(en.Niveau(0), QStringLiteral("FINE"));
    EXPECT_EQ(en.Niveau(1), QStringLiteral("SO-SO"));
    EXPECT_EQ(en.Niveau(2), QStringLiteral("NON CONFORME"));
    EXPECT_EQ(en.Niveau(3), QString());

    // A language the table does not have: French throughout.
    const TTextesSortie horsTable(table, 2);
    EXPECT_EQ(horsTable.Langue(), QStringLiteral("fr"));
    // The expected text is the built-in French, not the table's own French line "Torseurs
    // variables", so the fallback for an unknown language uses the catalogue.
    EXPECT_EQ(horsTable(TexteSortie::TitreTorseursVariables),
              QStringLiteral("Torseurs des charges variables non pondérés (kN, m)"));

    // The note with that table keeps French wherever the English is missing.
    const QString corps = CorpsNdC(ExempleCalcule(), true, en);
    // Both the empty English entry and the absent entry fall back to French inside the generated
    // note body.
    EXPECT_TRUE(corps.contains(QStringLiteral(">R E S U L T A T S<")));
    EXPECT_TRUE(corps.contains(QStringLiteral(">D O N N E E S<")));
    EXPECT_TRUE(corps.contains(QStringLiteral(">Variable load torsors (kN, m)<")));
}

TEST(TextesSortie, EnglishNoteHasEnglishTitlesHeadingsAndDataKeys)
{
    const TData data = ExempleCalcule();
    // The note in English with the full listing, so section data keys appear alongside the result
    // tables.
    const QString page = PageNdC(data, true, Anglais());
    for (const char* anglais :
         {">D A T A<", ">R E S U L T S<", ">Unfactored permanent load torsors (kN, m)<",
          ">Unfactored variable load torsors (kN, m)<", ">Factored maxima of stresses (kN,m,MPa)<",
          ">Factored maxima of eccentricities (kN,m)<", ">Factored maxima of friction angle (kN,m,degree)<",
          ">self-weight<", ">wind point loads<", ">combination<", ">normal stress<", ">eccentricity<",
          ">friction angle<", ">Comment<", ">2 SECTIONS (described from the bottom of the buttress up)<",
          ">SECTION No. 2<", "> level of the section (m)<", ">  - density (daN/m3)<", ">   - wind (W)<"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(anglais))) << anglais;
    // None of these French words may survive anywhere in the English page.
    for (const char* francais : {"D O N N E E S", "R E S U L T A T S", "Torseurs", "Maxima", "poids propre",
                                 "combinaison", "contrainte normale", "SECTION N°", "niveau de la section",
                                 "Commentaire"})
        EXPECT_FALSE(page.contains(QString::fromUtf8(francais))) << francais;
    // The user's own comment and the numbers are the same in both languages.
    EXPECT_TRUE(page.contains(QStringLiteral(">Chapelle nord<")));
    const QString francaise = PageNdC(data, true);
    // Matches numbers with two decimals between tags, such as ">1.50<", to compare the figures of
    // both pages.
    static const QRegularExpression nombres(QStringLiteral(">-?\\d+\\.\\d\\d<"));
    QStringList a, b;
    for (auto it = nombres.globalMatch(page); it.hasNext();)
        a << it.next().captured();
    for (auto it = nombres.globalMatch(francaise); it.hasNext();)
        b << it.next().captured();
    EXPECT_FALSE(a.isEmpty());
    // Same numbers in the same order, so translation changed no value and no table layout.
    EXPECT_EQ(a, b);
}

// The texts the report now writes itself read, in French, as the calculation's
// own texts that they replace.
TEST(TextesSortie, FrenchTextsOfTheUpliftAndTheReservesAreTheCalculationsOwn)
{
    // Section 1 prints as "section 2", and FZ 123.4 prints as 1.23, a hundredth, in the English
    // text expected below.
    TSoulevement s;
    s.existe = true;
    s.section = 1;
    s.combinaison = 9;
    s.FZ = 123.4;
    EXPECT_EQ(TexteSoulevementSortie(s), TexteSoulevement(s));
    EXPECT_EQ(TexteSoulevementSortie(s, Anglais()),
              QStringLiteral("uplift: section 2, combination %1 (factored vertical force 1.23 kN upward)")
                  .arg(LibelleCombinaisonNumero(9)));

    // In French, the report's wording of the reserves must equal the calculation's own text.
    EXPECT_EQ(DefinitionReserveRapport(), DefinitionReserve());
    EXPECT_EQ(DefinitionReservePousseeRapport(), DefinitionReservePoussee());
    TReservePoussee plage;
    plage.genre = TReservePoussee::Genre::Plage;
    plage.min = 0.234;
    // The range 0.234 to 6.468 is printed with two decimals as ×0.23 to ×6.47.
    plage.max = 6.468;
    TReservePoussee nonConforme;
    nonConforme.genre = TReservePoussee::Genre::NonConforme;
    TReservePoussee sans;
    sans.genre = TReservePoussee::Genre::SansPoussee;
    for (const TReservePoussee& r : {plage, nonConforme, sans})
        EXPECT_EQ(TexteReservePousseeRapport(r), TexteReservePoussee(r));
    EXPECT_EQ(TexteReservePousseeRapport(plage, Anglais()), QStringLiteral("admissible horizontal thrusts from ×0.23 to ×6.47"));
    // The document's summary keeps the factors alone, in either language.
    EXPECT_EQ(PlagePousseeRapport(TexteReservePousseeRapport(plage)), QStringLiteral("×0.23 à ×6.47"));
    EXPECT_EQ(PlagePousseeRapport(TexteReservePousseeRapport(plage, Anglais()), Anglais()), QStringLiteral("×0.23 to ×6.47"));

    TReserveCharge reduite;
    reduite.genre = TReserveCharge::Genre::Valeur;
    reduite.lambda = 0.5;
    // lambda 0.5 prints as 0.50, followed by the reduced-loads remark.
    EXPECT_EQ(TexteReserveRapport(reduite), QStringLiteral("0.50 (conforme seulement avec des charges variables réduites)"));
    EXPECT_EQ(TexteReserveRapport(reduite, Anglais()), QStringLiteral("0.50 (compliant only with reduced variable loads)"));
}

TEST(TextesSortie, EnglishMethodPageKeepsTheCalculationsFigures)
{
    const QList<BlocRapport> fr = BlocsMethode();
    const QList<BlocRapport> en = BlocsMethode(Anglais());
    // Equal block counts let each English block stand where its French one does, as the table
    // check on block 6 relies on.
    ASSERT_EQ(fr.size(), en.size());
    EXPECT_EQ(en.first().texte, QStringLiteral("Assumptions and method"));
    QString tout;
    for (const BlocRapport& b : en)
        tout += b.texte + u'\n';
    EXPECT_TRUE(tout.contains(QStringLiteral("SATISFACTORY when |e| < X/6")));
    EXPECT_TRUE(tout.contains(QStringLiteral("σ = |FZ| / (1.5 × Y × c)")));
    EXPECT_TRUE(tout.contains(QStringLiteral("following 25 combinations")));
    // No placeholder is left unfilled in any English block.
    EXPECT_FALSE(tout.contains(QStringLiteral("%1")));
    // Block 6 is the combination table: its first row has six cells, the fourth naming the snow
    // family.
    ASSERT_EQ(en[6].genre, BlocRapport::Genre::Tableau);
    ASSERT_FALSE(en[6].tableau.lignes.isEmpty());
    ASSERT_EQ(en[6].tableau.lignes.first().cellules.size(), 6);
    EXPECT_EQ(en[6].tableau.lignes.first().cellules[3].texte, QStringLiteral("S (snow)"));
}

class RapportAnglais : public ::testing::Test {
protected:
    // The PDF checks need the poppler tools. GTEST_SKIP inside SetUp skips the test body, and the
    // temporary directory must exist before the report is written there.
    void SetUp() override
    {
        if (!OutilsPdfPresents())
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) absent";
        ASSERT_TRUE(dossier.isValid());
    }
    FakePlatformServices plateforme;
    QTemporaryDir dossier;
};

TEST_F(RapportAnglais, ReportOfACalculationIsWrittenInEnglish)
{
    EntreeRapport e;
    e.identite.fichier = QStringLiteral("chapelle-nord.Tolvane");
    e.identite.modification = QDateTime(QDate(2026, 12, 1), QTime(8, 15));
    e.identite.empreinte = QStringLiteral("3fa2c1d09e4b");
    e.proprietes = {{QStringLiteral("Affaire"), QStringLiteral("2026-114")},
                    {QStringLiteral("Établi par"), QStringLiteral("J. Méranger")}};
    e.calcul = QStringLiteral("Contrefort C2");
    e.donnees = ExempleCalcule();
    e.textes = Anglais();
    // The page note is built with the same English texts as the report, so both parts share one
    // language.
    e.pageNote = PageNdC(e.donnees, false, e.textes);
    e.reserve = QStringLiteral("1.85");
    e.dateEdition = QDateTime(QDate(2026, 12, 7), QTime(9, 30));
    const QString chemin = dossier.filePath(QStringLiteral("report.pdf"));
    // An empty optional from EcrireRapportPdf means the file was written; a value would be an
    // error.
    ASSERT_FALSE(EcrireRapportPdf(chemin, e).has_value());
    // TextePdf extracts the text of the written PDF so it can be searched for phrases.
    const QString texte = TextePdf(chemin);
    for (const char* anglais :
         {"Calculation note of a masonry buttress", "Project 2026-114", "Fingerprint (SHA-256) 3fa2c1d09e4b",
          "Calculation Contrefort C2", "Issued on 07/12/2026 at 09:30", "Summary of the checks", "Result: SATISFACTORY",
          "Load reserve (factor on the variable loads): 1.85", "Prepared by", "J. Méranger", "Assumptions and method",
          "Sign-off", "Data", "Sections, from the bottom up", "Drawing of the buttress: data and results",
          "Calculation note", "Unfactored permanent load torsors (kN, m)", "chapelle-nord.Tolvane of 01/12/2026 08:15, fingerprint 3fa2c1d09e4b",
          "Calculation “Contrefort C2” — issued on 07/12/2026 at 09:30", "page 1 / "})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(anglais).normalized(QString::NormalizationForm_KC))) << anglais;
    // None of these French words may appear in the English report's text.
    for (const char* francais : {"Synthèse", "Résultat", "Établi par", "Hypothèses", "Données", "édité le",
                                 "empreinte", "SATISFAISANT", "Torseurs", "Visas"})
        EXPECT_FALSE(texte.contains(QString::fromUtf8(francais))) << francais;
}
