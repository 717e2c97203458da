// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"
#include "model/Calculation.h"
#include "report/CalculationNote.h"
#include "support/FakePlatformServices.h"

#include <QRegularExpression>
#include "support/Sections.h"

#include <gtest/gtest.h>

namespace {

// Texts and classes of the cells of the first section's row in each result
// table (the first data row follows the title and the two heading rows).
QList<QStringList> PremieresLignes(const QString& corps)
{
    // The non-greedy match takes one cell at a time; group 1 holds the attributes and group 2 the
    // text.
    static const QRegularExpression kCellule(QStringLiteral("<TD ([^>]*)>(.*?)</TD>"));
    QList<QStringList> lignes;
    const QStringList tables = corps.split(QStringLiteral("</TABLE>"), Qt::SkipEmptyParts);
    // Splitting at </TABLE> leaves the text before each table's end; the first table is skipped,
    // so only the result tables are read.
    for (const QString& table : tables.mid(1)) {
        // Piece 0 is before the first row and pieces 1 to 3 are the title and the two heading
        // rows, so piece 4 is the first section's row; a missing piece gives an empty row.
        const QString tr = table.split(QStringLiteral("<TR >")).value(4);
        QStringList cellules;
        auto it = kCellule.globalMatch(tr);
        while (it.hasNext()) {
            const auto m = it.next();
            // The class is the text between the first pair of quotes, and it is appended in
            // brackets, as in "4 % [OK]".
            const QString classe = m.captured(1).startsWith(QStringLiteral("class=")) ? m.captured(1).section(u'"', 1, 1)
                                                                                      : QString();
            cellules.append(classe.isEmpty() ? m.captured(2) : m.captured(2) + QStringLiteral(" [") + classe + u']');
        }
        lignes.append(cellules);
    }
    return lignes;
}

} // namespace

TEST(WorkedExampleNote, BottomSectionRowMatchesCellForCell)
{
    FakePlatformServices fake;
    TDonneesAppli DA;
    DA.Data.Sections.append(SectionMaconnerie(0, 1.0));
    TSection haut = SectionMaconnerie(3, 0.6);
    haut.se_chargePG = {0, -2000};
    haut.se_posicharge = 0.3;
    haut.se_chargePW = {300, 0};
    DA.Data.Sections.append(haut);
    ASSERT_TRUE(CalculerDonnees(DA));
    EXPECT_TRUE(fake.messages.empty());

    const auto lignes = PremieresLignes(CorpsNdC(DA.Data, false));
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_EQ(lignes[0], (QStringList{"1", "0.00", "-38.40", "-15.68", "0.00", "0.00", "0.00", "0.00", "-20.00",
                                      "-6.00", "0.00", "0.00", "0.00", "0.00", "-58.40", "-21.68"}));
    EXPECT_EQ(lignes[1], (QStringList{"1", "0.00", "0.00", "0.00", "3.00", "0.00", "-9.00", "0.00", "0.00", "0.00",
                                      "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    // The 2000 daN load appears as -20.00, so figures are in kN; 58.40 kN down times 1.35 gives
    // the 78.84 shown.
    EXPECT_EQ(lignes[2], (QStringList{"1", "1.35 G", "0.00", "-78.84", "10.15", "4 % [OK]"}));
    EXPECT_EQ(lignes[3], (QStringList{"1", "1.35 G", "0.00", "-78.84", "10.15", "0.13 (<0.17)  [OK]"}));
    // 0.90 × 58.40 = 52.56 and 1.50 × 3.00 = 4.50, and atan(4.50 / 52.56) gives the 4.89 printed.
    EXPECT_EQ(lignes[4], (QStringList{"1", "0.90 G + 1.50 W", "4.50", "-52.56", "-6.73", "4.89 [OK]"}));
}
