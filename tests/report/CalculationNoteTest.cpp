// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "report/CalculationNote.h"
#include "report/HtmlDocument.h"
#include "model/Calculation.h"
#include "support/Sections.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One <TD> read back: the raw text between "TD " and ">", and the inner text, still HTML-escaped.
struct Cellule {
    QString attributs;
    QString texte;
};
using Ligne = QList<Cellule>;

// The note's tables, each a list of rows of cells, read back from its HTML.
QList<QList<Ligne>> Tables(const QString& corps)
{
    // Each cell must be followed by CRLF. The lazy match lets several cells on one row match
    // separately. It is static so it is compiled only once.
    static const QRegularExpression kCellule(QStringLiteral("<TD ([^>]*)>(.*?)</TD>\r\n"));
    QList<QList<Ligne>> tables;
    // SkipEmptyParts drops the empty piece after the last </TABLE>, so the count equals the number
    // of tables written.
    for (const QString& table : corps.split(QStringLiteral("</TABLE>"), Qt::SkipEmptyParts)) {
        QList<Ligne> lignes;
        // mid(1) drops the text before the first row, such as the <TABLE> and <COLGROUP> tags.
        for (const QString& tr : table.split(QStringLiteral("<TR >\r\n")).mid(1)) {
            Ligne ligne;
            auto it = kCellule.globalMatch(tr);
            while (it.hasNext()) {
                const auto m = it.next();
                ligne.append({m.captured(1), m.captured(2)});
            }
            lignes.append(ligne);
        }
        tables.append(lignes);
    }
    return tables;
}

// Lists the cell texts in order so a whole row can be compared to a QStringList.
QStringList Textes(const Ligne& ligne)
{
    QStringList textes;
    for (const Cellule& c : ligne)
        textes.append(c.texte);
    return textes;
}

// No calculation is run. Only the sizes (0.6 m × 0.5 m) and the combination names are set; all
// other fields keep their defaults.
TSection SectionCalculee()
{
    TSection s;
    s.se_htrsec = 0.6;
    s.se_lrgsec = 0.5;
    s.se_maxCtr.mx_combi = QStringLiteral("1.35 G");
    s.se_maxExc.mx_combi = QStringLiteral("1.35 G");
    s.se_maxAng.mx_combi = QStringLiteral("0.90 G + 1.50 W");
    return s;
}

// Concatenates the list the given number of times: {"FX","FZ","MY"} five times gives 15
// subheadings.
QStringList Repete(const QStringList& liste, int fois)
{
    QStringList resultat;
    for (int i = 0; i < fois; ++i)
        resultat += liste;
    return resultat;
}

constexpr double kPi = 3.141592653589793;

} // namespace

TEST(CalculationNote, StyleSheetHasTheFiveRules)
{
    // The exact text, with CRLF line ends. The OK, Acc and NOK classes colour the result cells by
    // level.
    EXPECT_EQ(EnteteNdC(), QStringLiteral("<style type=\"text/css\">\r\n"
                                          "TABLE { font-family: Calibri,Arial }\r\n"
                                          "TD.TITRE { font-weight: bold }\r\n"
                                          "TD.OK { font-weight: bold; background-color: #92D050 }\r\n"
                                          "TD.Acc { font-weight: bold; background-color: #FFCC99 }\r\n"
                                          "TD.NOK { font-weight: bold; background-color: #FF99CC }\r\n"
                                          "</style>\r\n"));
    TData data;
    data.Sections.append(SectionCalculee());
    // The page is the style sheet plus the body, wrapped by PageHtmlAvecCorps, with the listing
    // flag passed through unchanged.
    EXPECT_EQ(PageNdC(data, true), PageHtmlAvecCorps(EnteteNdC(), CorpsNdC(data, true)));
}

TEST(CalculationNote, TablesHaveTheirTitlesHeadingsAndOneRowPerSection)
{
    TData data;
    for (int j = 0; j < 3; ++j)
        data.Sections.append(SectionCalculee());
    // false leaves out the data listing.
    const QString corps = CorpsNdC(data, false);
    // Without the listing the note begins with the results heading.
    EXPECT_TRUE(corps.startsWith(QStringLiteral(
        "<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">\r\n"
        "<TR >\r\n<TD class=\"TITRE\" align=\"center\" >R E S U L T A T S</TD>\r\n</TR>\r\n\r\n</TABLE>"
        "<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">\r\n<COLGROUP><COL width=\"10%\" "
        "align=\"center\"><COL width=\"6%\" align=\"left\">")));
    // This column layout is written for exactly three tables.
    EXPECT_EQ(corps.count(QStringLiteral("<COLGROUP><COL width=\"10%\" align=\"center\"><COL width=\"26%\" "
                                         "align=\"left\"><COL width=\"16%\" align=\"right\">")),
              3);

    const auto tables = Tables(corps);
    // The "R E S U L T A T S" heading table, then the five result tables.
    ASSERT_EQ(tables.size(), 6);
    const struct {
        const char* titre;
        int colspan;
        QStringList groupes;
        QStringList sousTitres;
    } attendus[] = {
        {"Torseurs des charges permanentes non pondérés (kN, m)", 16,
         {"section", "poids propre", "poids goutterot", "ch. addit. Ponctuelles", "ch. addit. Réparties", "G total"},
         QStringList{"&nbsp;"} + Repete({"FX", "FZ", "MY"}, 5)},
        {"Torseurs des charges variables non pondérés (kN, m)", 16,
         {"section", "ch. neige", "ch. vent Ponctuelles", "ch. vent Réparties", "ch. exploit. Ponctuelles",
          "ch. exploit. Réparties"},
         QStringList{"&nbsp;"} + Repete({"FX", "FZ", "MY"}, 5)},
        {"Maxima pondérés en contraintes (kN,m,MPa)", 6,
         {"section", "combinaison", "torseur au CdG de la section", "contrainte normale"},
         {"&nbsp;", "&nbsp;", "FX", "FZ", "MY", "&nbsp;"}},
        {"Maxima pondérés en excentricités (kN,m)", 6,
         {"section", "combinaison", "torseur au CdG de la section", "excentricité"},
         {"&nbsp;", "&nbsp;", "FX", "FZ", "MY", "&nbsp;"}},
        {"Maxima pondérés en angle de frottement (kN,m,degré)", 6,
         {"section", "combinaison", "torseur au CdG de la section", "angle de frottement"},
         {"&nbsp;", "&nbsp;", "FX", "FZ", "MY", "&nbsp;"}},
    };
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(attendus[t].titre);
        // t + 1 skips the heading table.
        const auto& lignes = tables[t + 1];
        // A title row, a group row, a subheading row, then one row per section.
        ASSERT_EQ(lignes.size(), 3 + 3);
        ASSERT_EQ(lignes[0].size(), 1);
        EXPECT_EQ(lignes[0][0].texte, QString::fromUtf8(attendus[t].titre));
        EXPECT_EQ(lignes[0][0].attributs,
                  QStringLiteral("class=\"TITRE\" colspan=\"%1\" align=\"center\" ").arg(attendus[t].colspan));
        EXPECT_EQ(Textes(lignes[1]), attendus[t].groupes);
        for (int g = 1; g < lignes[1].size(); ++g) {
            // In 16-column tables every group after "section" spans three columns; in 6-column
            // tables only the torsor group (index 2) does.
            const bool triple = attendus[t].colspan == 16 || g == 2;
            EXPECT_EQ(lignes[1][g].attributs, triple ? QStringLiteral("colspan=\"3\" align=\"center\" ")
                                                     : QStringLiteral("align=\"center\" "));
        }
        EXPECT_EQ(Textes(lignes[2]), attendus[t].sousTitres);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(lignes[3 + j].size(), attendus[t].colspan);
            // The first cell is the section number, counted from 1.
            EXPECT_EQ(lignes[3 + j][0].texte, QString::number(j + 1));
        }
    }
}

TEST(CalculationNote, ValuesAreFormattedAndColouredByLevel)
{
    // Each case changes one field of the second section, then names the table, the cell index on
    // that section's row, and the expected text and class. Torsors in daN go out in kN: -2000
    // gives "-20.00", and 12345.678 gives "123.46".
    const struct {
        const char* name;
        void (*regler)(TSection&);
        int table; // 1..5 as in the note, after the heading
        int cellule;
        const char* texte;
        const char* classe;
    } cases[] = {
        {"torseur en kN", [](TSection& s) { s.se_torsGpp = {-2000, 0, 12345.678}; }, 1, 1, "-20.00", ""},
        {"moment en kN·m", [](TSection& s) { s.se_torsGpp = {-2000, 0, 12345.678}; }, 1, 3, "123.46", ""},
        {"G total", [](TSection& s) { s.se_torsGtot = {1, 2, 3}; }, 1, 15, "0.03", ""},
        {"vent réparti", [](TSection& s) { s.se_torsWR = {150, 0, 0}; }, 2, 7, "1.50", ""},
        {"exploitation répartie", [](TSection& s) { s.se_torsQR = {0, 0, -50}; }, 2, 15, "-0.50", ""},
        {"contrainte 45.4 %",
         [](TSection& s) {
             // 45.4 is shown rounded with no decimals as "45 %". Status 0 gives the OK class.
             s.se_maxCtr.mx_valeur = 45.4;
             s.se_maxCtr.mx_statut = 0;
         },
         3, 5, "45 %", "OK"},
        {"contrainte 150 %",
         [](TSection& s) {
             // Status 2 gives the NOK class.
             s.se_maxCtr.mx_valeur = 150;
             s.se_maxCtr.mx_statut = 2;
         },
         3, 5, "150 %", "NOK"},
        {"contrainte non calculée",
         [](TSection& s) {
             // A negative value is printed as "non calc.".
             s.se_maxCtr.mx_valeur = -1;
             s.se_maxCtr.mx_statut = 2;
         },
         3, 5, "non calc.", "NOK"},
        {"résultante hors section",
         [](TSection& s) {
             // The text follows the value but the class follows the status: "non calc." still gets
             // OK here.
             s.se_maxCtr.mx_valeur = -12.5;
             s.se_maxCtr.mx_statut = 0;
         },
         3, 5, "non calc.", "OK"},
        {"torseur pondéré",
         [](TSection& s) { s.se_maxCtr.mx_torsPondere = {450, -7884, 1015.25}; }, 3, 4, "10.15", ""},
        {"combinaison", [](TSection& s) { s.se_maxCtr.mx_combi = QStringLiteral("1.35 G + 1.50 S"); }, 3, 1,
         "1.35 G + 1.50 S", ""},
        {"excentricité niveau 0",
         [](TSection& s) {
             // The eccentricity is shown as an absolute value with its thresholds. The 0.6 m
             // section shows 0.10 and 0.30.
             s.se_maxExc.mx_valeur = -0.05;
             s.se_maxExc.mx_statut = 0;
         },
         4, 5, "0.05 (<0.10) ", "OK"},
        {"excentricité niveau 1",
         [](TSection& s) {
             // Status 1 gives the Acc class.
             s.se_maxExc.mx_valeur = 0.2;
             s.se_maxExc.mx_statut = 1;
         },
         4, 5, "0.20 (>0.10, <0.30) ", "Acc"},
        {"excentricité niveau 2",
         [](TSection& s) {
             // -0.4 is printed as 0.40, above the upper threshold.
             s.se_maxExc.mx_valeur = -0.4;
             s.se_maxExc.mx_statut = 2;
         },
         4, 5, "0.40 (>0.30) ", "NOK"},
        {"angle 0.5 rad",
         [](TSection& s) {
             // 0.5 rad × 180 / π = 28.648°, printed as "28.65".
             s.se_maxAng.mx_valeur = 0.5;
             s.se_maxAng.mx_statut = 0;
         },
         5, 5, "28.65", "OK"},
        {"angle au-delà du frottement",
         [](TSection& s) {
             // π/2 rad is printed as "90.00".
             s.se_maxAng.mx_valeur = kPi / 2;
             s.se_maxAng.mx_statut = 2;
         },
         5, 5, "90.00", "NOK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TData data;
        data.Sections.append(SectionCalculee());
        data.Sections.append(SectionCalculee());
        // Only the second section changes, so the first shows that values do not spill into other
        // rows.
        c.regler(data.Sections[1]);
        const auto tables = Tables(CorpsNdC(data, false));
        ASSERT_EQ(tables.size(), 6);
        // Row 4 is the second section: three header rows come before it.
        const Cellule& cellule = tables[c.table][4][c.cellule];
        EXPECT_EQ(cellule.texte, QString::fromUtf8(c.texte));
        const QString classe = QString::fromUtf8(c.classe);
        // A cell with no class gets only its alignment.
        EXPECT_EQ(cellule.attributs, classe.isEmpty() ? QStringLiteral("align=\"center\" ")
                                                      : QStringLiteral("class=\"%1\" align=\"center\" ").arg(classe));
    }
}

TEST(CalculationNote, UncomputedSectionsShowClearedResults)
{
    TData data;
    // A default section that was never calculated.
    data.Sections.append(TSection{});
    const auto tables = Tables(CorpsNdC(data, false));
    ASSERT_EQ(tables.size(), 6);
    // All 15 torsor values are printed as 0.00.
    EXPECT_EQ(Textes(tables[1][3]), QStringList{"1"} + Repete({"0.00"}, 15));
    // An empty combination name becomes "&nbsp;". A zero stress shows "0 %" with the OK class.
    EXPECT_EQ(Textes(tables[3][3]), (QStringList{"1", "&nbsp;", "0.00", "0.00", "0.00", "0 %"}));
    EXPECT_EQ(tables[3][3][5].attributs, QStringLiteral("class=\"OK\" align=\"center\" "));
    // With zero sizes the printed thresholds are 0.00 too.
    EXPECT_EQ(Textes(tables[4][3]), (QStringList{"1", "&nbsp;", "0.00", "0.00", "0.00", "0.00 (<0.00) "}));
    EXPECT_EQ(Textes(tables[5][3]), (QStringList{"1", "&nbsp;", "0.00", "0.00", "0.00", "0.00"}));

    // No section: the tables keep their headings only.
    const auto vides = Tables(CorpsNdC(TData{}, false));
    ASSERT_EQ(vides.size(), 6);
    // Each table keeps its three header rows.
    for (int t = 1; t < 6; ++t)
        EXPECT_EQ(vides[t].size(), 3);
}

TEST(CalculationNote, DataListingShowsTheSheetRowsAndEscapesUserTexts)
{
    TData data;
    data.Comment = QStringLiteral("h < 2 m & pile");
    TSection s = SectionCalculee();
    s.se_niveau = 1.5;
    s.se_comment = QStringLiteral("x=<b>");
    data.Sections.append(s);
    // true puts the listing table first, which makes 7 tables.
    const QString corps = CorpsNdC(data, true);
    const auto tables = Tables(corps);
    ASSERT_EQ(tables.size(), 7);
    EXPECT_TRUE(corps.startsWith(QStringLiteral("<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">\r\n"
                                                "<COLGROUP><COL width=\"70%\" align=\"left\"><COL width=\"30%\" "
                                                "align=\"right\"></COLGROUP><TR >\r\n<TD class=\"TITRE\" colspan=\"2\" "
                                                "align=\"center\" >D O N N E E S</TD>\r\n</TR>\r\n\r\n")));
    const auto& liste = tables[0];
    // The title row, then the same 2 + 32 rows that TSheetRows lays out for one section.
    ASSERT_EQ(liste.size(), 1 + 2 + 32);
    for (int i = 1; i < liste.size(); ++i) {
        ASSERT_EQ(liste[i].size(), 2);
        EXPECT_EQ(liste[i][0].attributs, QStringLiteral("align=\"left\" "));
        EXPECT_EQ(liste[i][1].attributs, QStringLiteral("align=\"right\" "));
    }
    // User text is escaped: '<' and '&' become entities.
    EXPECT_EQ(Textes(liste[1]), (QStringList{"Commentaire", "h &lt; 2 m &amp; pile"}));
    // Empty values are shown as "&nbsp;".
    EXPECT_EQ(Textes(liste[2]), (QStringList{"1 SECTIONS (décrites de bas en haut du tolvane)", "&nbsp;"}));
    EXPECT_EQ(Textes(liste[3]), (QStringList{"SECTION N° 1", "&nbsp;"}));
    EXPECT_EQ(Textes(liste[4]), (QStringList{" niveau de la section (m)", "1.50"}));
    // 0.6 m is listed as "60", in the sheet's cm.
    EXPECT_EQ(Textes(liste[5]), (QStringList{" longueur du tolvane suivant X (cm)", "60"}));
    // '=' is kept, and the angle brackets are escaped.
    EXPECT_EQ(Textes(liste[34]), (QStringList{" commentaire", "x=&lt;b&gt;"}));
    // The results follow the listing.
    EXPECT_EQ(tables[1][0][0].texte, QStringLiteral("R E S U L T A T S"));
}

TEST(CalculationNote, AnUpliftIsNamedOnOneLineBelowTheEccentricities)
{
    // 1000 daN down and 1000 daN of wind up at the centre of the top section,
    // 1 m above the bottom one: 0.90 G + 1.50 W lifts it (FZ = +600 daN).
    TSection bas = SectionMaconnerie(0, 1, 1);
    TSection haut = SectionMaconnerie(1, 1, 1);
    haut.se_posicharge = 0.5;
    haut.se_chargePG = {0, -1000};
    TData comprime;
    comprime.Sections = {bas, haut};
    // CalculerResultats writes results and statuses into the data in place.
    CalculerResultats(comprime);
    TData leve = comprime;
    leve.Sections[1].se_chargePW = {0, 1000};
    CalculerResultats(leve);
    // Status 2 marks the lifted case as failing.
    ASSERT_EQ(leve.StatutGlobal, 2);

    const QString sans = CorpsNdC(comprime, false);
    const QString avec = CorpsNdC(leve, false);
    EXPECT_FALSE(sans.contains(QStringLiteral("soulèvement")));
    // 0.90 × (−1000) + 1.50 × 1000 = +600 daN, printed as 6.00 kN.
    const QString ligne = QStringLiteral("soulèvement : section 2, combinaison 0.90 G + 1.50 W (effort vertical "
                                         "pondéré 6.00 kN vers le haut)");
    const qsizetype position = avec.indexOf(ligne);
    ASSERT_GE(position, 0);
    EXPECT_GT(position, avec.indexOf(QStringLiteral("Maxima pondérés en excentricités")));
    EXPECT_LT(position, avec.indexOf(QStringLiteral("Maxima pondérés en angle de frottement")));
    EXPECT_TRUE(avec.contains(QStringLiteral("<TD class=\"NOK\" align=\"center\" >") + ligne));
    // The uplift line is the only table added.
    EXPECT_EQ(Tables(avec).size(), Tables(sans).size() + 1);
    // Nothing else of the note changes: without that one table it is the
    // note of the same results without the uplift.
    const qsizetype debutTable = avec.lastIndexOf(QStringLiteral("<TABLE"), position);
    // The uplift line's own table is bounded by the last <TABLE before it and the first </TABLE>
    // after it.
    const qsizetype finTable = avec.indexOf(QStringLiteral("</TABLE>"), position);
    ASSERT_GE(debutTable, 0);
    ASSERT_GT(finTable, position);
    QString retire = avec;
    // 8 is the length of "</TABLE>", so the closing tag is removed as well.
    retire.remove(debutTable, finTable + 8 - debutTable);
    TData sansLigne = leve;
    // With the uplift cleared, the note must match the trimmed one exactly, showing that nothing
    // else depends on it.
    sansLigne.Soulevement = {};
    EXPECT_EQ(retire, CorpsNdC(sansLigne, false));
}
