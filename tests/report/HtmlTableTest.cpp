// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "report/HtmlTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Expected column for one case: its GCD1 code and wcolpc percentage, compared field by field with
// Colonnes(). In the expected HTML, GCD1 1 writes align="left", 2 writes "center" and 3 writes
// "right".
struct ColAttendue {
    int GCD1;
    int wcolpc;
};

} // namespace

// Each specification is a list of tokens separated by spaces. A leading G or D gives GCD1 1 or 3,
// and any other first character (C, X, lowercase g or a digit) gives 2. A missing or unreadable
// number gives width 10, and a token of width 0 ends the list, so "G70 0 D30" keeps one column.
// Runs of spaces and trailing spaces are skipped, but a leading space leaves no column and an
// empty COLGROUP.
TEST(THtmlTable, ColumnSpecificationsDeclareColumnsAndColgroup)
{
    const struct {
        const char* spec;
        std::vector<ColAttendue> cols;
        const char* colgroup;
    } cases[] = {
        {"G70 D30", {{1, 70}, {3, 30}},
         R"(<COLGROUP><COL width="70%" align="left"><COL width="30%" align="right"></COLGROUP>)"},
        {"G", {{1, 10}}, R"(<COLGROUP><COL width="10%" align="left"></COLGROUP>)"},
        {"25", {{2, 25}}, R"(<COLGROUP><COL width="25%" align="center"></COLGROUP>)"},
        {"X25", {{2, 25}}, R"(<COLGROUP><COL width="25%" align="center"></COLGROUP>)"},
        {"g70", {{2, 70}}, R"(<COLGROUP><COL width="70%" align="center"></COLGROUP>)"},
        {"G70 0 D30", {{1, 70}}, R"(<COLGROUP><COL width="70%" align="left"></COLGROUP>)"},
        {"C10   D5  ", {{2, 10}, {3, 5}},
         R"(<COLGROUP><COL width="10%" align="center"><COL width="5%" align="right"></COLGROUP>)"},
        {" G70", {}, "<COLGROUP></COLGROUP>"},
        {"Gxy D7", {{1, 10}, {3, 7}},
         R"(<COLGROUP><COL width="10%" align="left"><COL width="7%" align="right"></COLGROUP>)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        THtmlTable table;
        // The four numbers are width percent, border, cellspacing and cellpadding, in that order,
        // as both this header and the one in the empty-specification test show: (95, 2, 0, 2)
        // writes border="2" cellpadding="2" cellspacing="0" width="95%".
        table.DebutTable(95, 2, 0, 2, QString::fromUtf8(c.spec));
        // With no row added, the table is the header line ending in CRLF, then the COLGROUP with
        // no separator, then the closing tag.
        const QString attendu = QStringLiteral("<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">\r\n")
                                + QString::fromUtf8(c.colgroup) + QStringLiteral("</TABLE>");
        EXPECT_EQ(table.FinTable(), attendu);
        // ASSERT guards the indexing of Colonnes() below by the expected count. A failure ends the
        // whole test, so the later cases go unchecked.
        ASSERT_EQ(table.NbColonnes(), int(c.cols.size()));
        for (std::size_t i = 0; i < c.cols.size(); ++i) {
            // Streaming i names the column that differs, since SCOPED_TRACE names only the
            // specification.
            EXPECT_EQ(table.Colonnes()[qsizetype(i)].GCD1, c.cols[i].GCD1) << i;
            EXPECT_EQ(table.Colonnes()[qsizetype(i)].wcolpc, c.cols[i].wcolpc) << i;
        }
    }
}

// A width with a leading zero such as "06" reads as 6, and all sixteen columns are kept. A second
// DebutTable call with a specification replaces the six earlier columns.
TEST(THtmlTable, NoteSpecificationsDeclareTheirColumns)
{
    THtmlTable table;
    table.DebutTable(95, 2, 0, 2, QStringLiteral("C10 G26 D16 D16 D16 D16"));
    ASSERT_EQ(table.NbColonnes(), 6);
    EXPECT_EQ(table.Colonnes()[0].GCD1, 2);
    EXPECT_EQ(table.Colonnes()[1].wcolpc, 26);
    EXPECT_EQ(table.Colonnes()[5].GCD1, 3);

    table.DebutTable(95, 2, 0, 2, QStringLiteral("C10") + QStringLiteral(" G06").repeated(15));
    ASSERT_EQ(table.NbColonnes(), 16);
    EXPECT_EQ(table.Colonnes()[15].GCD1, 1);
    EXPECT_EQ(table.Colonnes()[15].wcolpc, 6);
    EXPECT_TRUE(table.FinTable().contains(QStringLiteral("<COL width=\"6%\" align=\"left\">")));
}

TEST(THtmlTable, EmptySpecificationKeepsPreviousColumnsAndWritesNoColgroup)
{
    THtmlTable table;
    table.DebutTable(50, 1, 3, 4, QStringLiteral("G70 D30"));
    // The empty specification leaves NbColonnes at 2 from the previous call, yet writes no
    // COLGROUP at all, not even the empty one a leading-space specification gives.
    table.DebutTable(50, 1, 3, 4, {});
    EXPECT_EQ(table.FinTable(),
              QStringLiteral("<TABLE border=\"1\" cellpadding=\"4\" cellspacing=\"3\" width=\"50%\">\r\n</TABLE>"));
    EXPECT_EQ(table.NbColonnes(), 2);
    // The kept columns still give widths to cells.
    table.DebutLigne({}, {});
    // Cellule takes, in order: class, rowspan, colspan, GCD1, pos1, params, text, header. Here
    // pos1 1 and colspan 2 add the kept widths 70 + 30 into width="100%", and GCD1 0 writes no
    // align.
    table.Cellule({}, 1, 2, 0, 1, {}, QStringLiteral("x"), false);
    table.FinLigne();
    EXPECT_TRUE(table.FinTable().contains(QStringLiteral("<TD colspan=\"2\" width=\"100%\" >x</TD>")));
}

TEST(THtmlTable, CellsWriteAttributesInTheirOrder)
{
    // Width sums the declared widths of columns pos1 to pos1 + colspan − 1, counting from 1 and
    // skipping columns not declared. With "G10 D30 C16 0", pos1 2 and colspan 2 give 30 + 16 =
    // 46%, and pos1 3 with colspan 3 gives 16%. Alignment comes from the GCD1 argument alone: the
    // title case has pos1 0 yet writes center.
    const struct {
        const char* name;
        const char* classe;
        int rowspan, colspan, GCD1, pos1;
        const char* params;
        const char* texte;
        bool header;
        const char* attendu;
    } cases[] = {
        {"sans attribut", "", 1, 1, 0, 0, "", "x", false, "<TD >x</TD>\r\n"},
        {"titre de la note", "TITRE", 1, 2, 2, 0, "", "D O N N E E S", false,
         "<TD class=\"TITRE\" colspan=\"2\" align=\"center\" >D O N N E E S</TD>\r\n"},
        {"tous les attributs", "OK", 2, 2, 3, 2, "valign=\"top\"", "y", true,
         "<TH class=\"OK\" rowspan=\"2\" colspan=\"2\" width=\"46%\" align=\"right\" valign=\"top\">y</TH>\r\n"},
        {"largeur d'une colonne", "", 1, 1, 1, 1, "", "z", false, "<TD width=\"10%\" align=\"left\" >z</TD>\r\n"},
        {"largeur nulle omise", "", 1, 1, 0, 4, "", "z", false, "<TD >z</TD>\r\n"},
        {"texte blanc", "", 1, 1, 0, 0, "", " \t\r\n", false, "<TD >&nbsp;</TD>\r\n"},
        {"texte vide", "", 1, 1, 0, 0, "", "", true, "<TH >&nbsp;</TH>\r\n"},
        {"texte non rogné", "", 1, 1, 0, 0, "", " a ", false, "<TD > a </TD>\r\n"},
        {"colonnes au-delà de la déclaration", "", 1, 3, 0, 3, "", "w", false,
         "<TD colspan=\"3\" width=\"16%\" >w</TD>\r\n"},
    };
    // Attributes follow the fixed order class, rowspan, colspan, width, align, then params after a
    // space. The tag closes right after params, so empty params leave "<TD >". Spans of 1 are
    // omitted. Blank or empty text becomes &nbsp;, other text is kept untrimmed, and header picks
    // TH over TD.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        THtmlTable table;
        // The trailing 0 ends the declaration, so three columns exist and pos1 4 lies past them.
        table.DebutTable(95, 2, 0, 2, QStringLiteral("G10 D30 C16 0"));
        table.DebutLigne({}, {});
        table.Cellule(QString::fromUtf8(c.classe), c.rowspan, c.colspan, c.GCD1, c.pos1, QString::fromUtf8(c.params),
                      QString::fromUtf8(c.texte), c.header);
        table.FinLigne();
        const QString tableHtml = table.FinTable();
        // Each row opens with "<TR " plus its class and params, and ends with "</TR>" and a blank
        // line. Using contains() leaves the table header out of each case.
        const QString attendu = QStringLiteral("<TR >\r\n") + QString::fromUtf8(c.attendu) + QStringLiteral("</TR>\r\n\r\n");
        EXPECT_TRUE(tableHtml.contains(attendu)) << tableHtml.toStdString();
    }
}

TEST(THtmlTable, RowsAreStoredInOrderAndTableIsReusable)
{
    THtmlTable table;
    table.DebutTable(95, 2, 0, 2, QStringLiteral("G70 D30"));
    // The row class and raw params are written on the TR as class="L1" id="a".
    table.DebutLigne(QStringLiteral("L1"), QStringLiteral("id=\"a\""));
    table.Cellule({}, 1, 1, 1, 0, {}, QStringLiteral("clé"), false);
    table.FinLigne();
    table.DebutLigne({}, {});
    table.Cellule({}, 1, 1, 3, 0, {}, QStringLiteral("1.50"), false);
    table.FinLigne();
    const QString attendu =
        QStringLiteral("<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">\r\n"
                       "<COLGROUP><COL width=\"70%\" align=\"left\"><COL width=\"30%\" align=\"right\"></COLGROUP>"
                       "<TR class=\"L1\" id=\"a\">\r\n<TD align=\"left\" >clé</TD>\r\n</TR>\r\n\r\n"
                       "<TR >\r\n<TD align=\"right\" >1.50</TD>\r\n</TR>\r\n\r\n"
                       "</TABLE>");
    EXPECT_EQ(table.FinTable(), attendu);
    // A second FinTable call returns the same text, so building the HTML does not consume the
    // stored rows.
    EXPECT_EQ(table.FinTable(), attendu);
    EXPECT_EQ(table.NbLignes(), 2);

    // A new table forgets the rows of the previous one.
    table.DebutTable(95, 2, 0, 2, {});
    // NbLignes drops to 0. The output below still has no COLGROUP because the specification given
    // was empty.
    EXPECT_EQ(table.NbLignes(), 0);
    table.DebutLigne({}, {});
    // With pos1 0 and GCD1 0, the cell carries no width or align, whatever columns remain.
    table.Cellule({}, 1, 1, 0, 0, {}, QStringLiteral("seul"), false);
    table.FinLigne();
    EXPECT_EQ(table.FinTable(), QStringLiteral("<TABLE border=\"2\" cellpadding=\"2\" cellspacing=\"0\" width=\"95%\">\r\n"
                                               "<TR >\r\n<TD >seul</TD>\r\n</TR>\r\n\r\n</TABLE>"));
}

// GCD1 values outside those the other cases use, 7 and −1, write no align attribute rather than a
// default.
TEST(THtmlTable, OutOfRangeAlignmentIsOmitted)
{
    THtmlTable table;
    table.DebutTable(95, 2, 0, 2, {});
    table.DebutLigne({}, {});
    table.Cellule({}, 1, 1, 7, 0, {}, QStringLiteral("a"), false);
    table.Cellule({}, 1, 1, -1, 0, {}, QStringLiteral("b"), false);
    table.FinLigne();
    const QString html = table.FinTable();
    EXPECT_TRUE(html.contains(QStringLiteral("<TD >a</TD>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<TD >b</TD>")));
}
