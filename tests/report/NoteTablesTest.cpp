// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CalculationNote.h"
#include "report/NoteTables.h"

#include <gtest/gtest.h>

// LireTableauxNote turns the note's HTML into one TableauNote per TABLE, in document order. It
// takes bold and background from the CSS class rules in the style block, and alignment from the
// cell or else its column.
TEST(NoteTables, ReadsCellsClassesSpansAndEntities)
{
    // TITRE sets bold only, while NOK sets bold and a background. The second table has no COLGROUP
    // and a single row, to cover both fallbacks.
    const QString html = QStringLiteral(
        "<style type=\"text/css\">\nTD.TITRE { font-weight: bold }\nTD.NOK { font-weight: bold; background-color: "
        "#FF99CC }\n</style><body>"
        "<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">"
        "<COLGROUP><COL width=\"10%\" align=\"center\"><COL width=\"30%\" align=\"right\"></COLGROUP>"
        "<TR >\n<TD class=\"TITRE\" colspan=\"2\" align=\"center\" >Titre &amp; suite</TD>\n</TR>"
        "<TR ><TD >section</TD><TD >valeur</TD></TR>"
        "<TR ><TD >1</TD><TD class=\"NOK\" >0.13 (<0.17)&nbsp;</TD></TR>"
        "<TR ><TD align=\"left\" >2</TD><TD >a<br>b &lt;c&gt;</TD></TR>"
        "</TABLE><TABLE width=\"50%\"><TR><TD>seul</TD></TR></TABLE></body>");
    const QList<TableauNote> tableaux = LireTableauxNote(html);
    ASSERT_EQ(tableaux.size(), 2);
    const TableauNote& t = tableaux[0];
    // The width, border and margin come from the first TABLE's attributes.
    EXPECT_DOUBLE_EQ(t.largeurPourcent, 95);
    EXPECT_EQ(t.bordure, 2);
    EXPECT_EQ(t.marge, 2);
    ASSERT_EQ(t.colonnes.size(), 2);
    // Declared widths 10 and 30 total 40, so the first column is 10 / 40 = 0.25.
    EXPECT_DOUBLE_EQ(t.colonnes[0], 0.25) << "widths are fractions of the declared total";
    ASSERT_EQ(t.lignes.size(), 4);

    const CelluleNote& titre = t.lignes[0].cellules[0];
    EXPECT_EQ(titre.texte, QStringLiteral("Titre & suite"));
    EXPECT_EQ(titre.colspan, 2);
    // TITRE is bold but names no background, so fond stays an invalid QColor.
    EXPECT_TRUE(titre.gras);
    EXPECT_FALSE(titre.fond.isValid());

    const CelluleNote& niveau = t.lignes[2].cellules[1];
    // A raw "<" inside the text survives parsing, and the trailing &nbsp; is trimmed.
    EXPECT_EQ(niveau.texte, QStringLiteral("0.13 (<0.17)")) << "an edge non-breaking space is blank";
    EXPECT_TRUE(niveau.gras);
    EXPECT_EQ(niveau.fond, QColor(0xFF, 0x99, 0xCC));
    // This cell has no align attribute; the second COL declares right.
    EXPECT_EQ(niveau.alignement, Qt::AlignRight) << "the column's alignment when the cell states none";

    EXPECT_EQ(t.lignes[3].cellules[0].alignement, Qt::AlignLeft);
    // The br tag becomes a newline, and &lt; and &gt; are decoded after tags are removed.
    EXPECT_EQ(t.lignes[3].cellules[1].texte, QStringLiteral("a\nb <c>"));

    // Heading rows: up to the first row of a section.
    EXPECT_TRUE(t.lignes[0].entete);
    // The title row and the label row are both headings, because the heading run ends at the first
    // row that starts a section.
    EXPECT_TRUE(t.lignes[1].entete);
    EXPECT_FALSE(t.lignes[2].entete);
    EXPECT_FALSE(t.lignes[3].entete);

    // Without a COLGROUP, each cell of the widest row gets an equal share: one cell here, so 1.0.
    EXPECT_EQ(tableaux[1].colonnes, QList<double>{1.0}) << "no declared column: one per cell";
    EXPECT_FALSE(tableaux[1].lignes[0].entete) << "a table of one row has nothing to repeat";
}

// The note PageNdC builds for three sections must, once parsed, keep every section row in its
// table.
TEST(NoteTables, TheRealNoteGivesEveryTableItsRows)
{
    TData data;
    for (int j = 0; j < 3; ++j) {
        TSection s;
        s.se_niveau = j;
        s.se_htrsec = 1;
        data.Sections.append(s);
    }
    // The false argument asks for the note without the long listing, the form the PDF test counts
    // as shorter.
    const QList<TableauNote> tableaux = LireTableauxNote(PageNdC(data, false));
    ASSERT_GE(tableaux.size(), 3);
    int tablesDeSections = 0;
    for (const TableauNote& t : tableaux) {
        int lignesDeSection = 0;
        for (const LigneNote& l : t.lignes) {
            bool numero = false;
            // toInt sets numero to false for non-numeric text, and a row with no cells gives 0
            // with numero false.
            const int n = l.cellules.isEmpty() ? 0 : l.cellules[0].texte.toInt(&numero);
            // Numbered body rows must run 1, 2, 3 with no gap, so a row lost, split or merged into
            // another table shows as a wrong number.
            if (numero && !l.entete) {
                EXPECT_EQ(n, lignesDeSection + 1);
                ++lignesDeSection;
            }
        }
        if (lignesDeSection > 0) {
            // Every table holding section rows must hold all three.
            EXPECT_EQ(lignesDeSection, 3);
            ++tablesDeSections;
        }
    }
    // At least two tables list the sections row by row.
    EXPECT_GE(tablesDeSections, 2);
}

TEST(NoteTables, APageTheViewRewroteKeepsColoursBoldAlignmentAndTheBuiltWidths)
{
    // Qt's rewrite of a retouched note: no classes, no columns; colours as
    // attributes, bold and alignment on the paragraphs.
    const QString retouchee = QStringLiteral(
        "<html><head><style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>"
        "<body style=\" font-weight:400;\"><table border=\"2\" width=\"95%\" cellspacing=\"0\" cellpadding=\"2\">"
        "<tr>\n<td>\n<p align=\"center\" style=\" margin-top:0px;\"><span style=\" font-weight:700;\">section</span></p></td>"
        "\n<td>\n<p align=\"right\" style=\" margin-top:0px;\"><span style=\" font-family:'Calibri';\">revu</span></p></td></tr>"
        "<tr>\n<td>\n<p align=\"center\"><span>1</span></p></td>"
        "\n<td bgcolor=\"#92d050\">\n<p align=\"center\"><span style=\" font-weight:700; background-color:#92d050;\">4 %</span></p></td></tr>"
        "</table></body></html>");
    // The generated page before the rewrite: its COLGROUP declares widths 10 and 30, and its OK
    // class gives the background the rewrite wrote as bgcolor.
    const QString origine = QStringLiteral(
        "<style>TD.OK { font-weight: bold; background-color: #92D050 }</style>"
        "<TABLE width=\"95%\"><COLGROUP><COL width=\"10%\"><COL width=\"30%\"></COLGROUP>"
        "<TR><TD>section</TD><TD>valeur</TD></TR><TR><TD>1</TD><TD class=\"OK\">4 %</TD></TR></TABLE>");

    const QList<TableauNote> seule = LireTableauxNote(retouchee);
    ASSERT_EQ(seule.size(), 1);
    ASSERT_EQ(seule[0].lignes.size(), 2);
    const CelluleNote& titre = seule[0].lignes[0].cellules[0];
    EXPECT_TRUE(titre.gras);
    // Bold here comes from a span's font-weight:700, and alignment from the p element's align
    // attribute.
    EXPECT_EQ(titre.alignement, Qt::AlignHCenter);
    const CelluleNote& revu = seule[0].lignes[0].cellules[1];
    EXPECT_EQ(revu.texte, QStringLiteral("revu"));
    // A span with only a font family, under a body with font-weight:400, is not bold.
    EXPECT_FALSE(revu.gras);
    EXPECT_EQ(revu.alignement, Qt::AlignRight);
    const CelluleNote& niveau = seule[0].lignes[1].cellules[1];
    EXPECT_TRUE(niveau.gras);
    // The colour is read from the bgcolor attribute; the lowercase hex gives the same QColor.
    EXPECT_EQ(niveau.fond, QColor(0x92, 0xD0, 0x50));
    // Two cells and no declared widths give 0.5 each.
    EXPECT_DOUBLE_EQ(seule[0].colonnes[0], 0.5) << "equal widths when nothing says otherwise";

    // The second argument lends the original's declared widths, so 10 / (10 + 30) = 0.25.
    const QList<TableauNote> avecOrigine = LireTableauxNote(retouchee, origine);
    ASSERT_EQ(avecOrigine.size(), 1);
    EXPECT_DOUBLE_EQ(avecOrigine[0].colonnes[0], 0.25);
    EXPECT_EQ(avecOrigine[0].lignes[0].cellules[1].texte, QStringLiteral("revu")) << "the texts stay the retouched ones";
}
