// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/gui/ResultsClipboard.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

QString TexteCellule(const QTextTableCell& cellule)
{
    QStringList morceaux;
    // Only the cell's non-blank paragraphs are kept, each trimmed. For example, paragraphs "  12,5
    // " and "kN" give "12,5 kN". A frame nested in a cell has no valid block at its position, so
    // it is skipped.
    for (QTextFrame::iterator it = cellule.begin(); !it.atEnd(); ++it)
        if (it.currentBlock().isValid() && !it.currentBlock().text().trimmed().isEmpty())
            morceaux << it.currentBlock().text().trimmed();
    // A cell is one field: its line breaks and tabs would split the row.
    return morceaux.join(u' ').replace(u'\t', u' ').replace(QChar::LineSeparator, u' ');
}

void Tabuler(QTextFrame* cadre, QStringList& lignes)
{
    if (auto* table = qobject_cast<QTextTable*>(cadre)) {
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cellules;
            for (int c = 0; c < table->columns(); ++c) {
                // For a cell over columns 1–2 of a 4-column row, the row comes out as "a\tb\t\tc".
                // The empty field keeps the later cells under their headings.
                const QTextTableCell cellule = table->cellAt(r, c);
                // A cell spanning several columns is written once, in its first one.
                if (cellule.row() == r && cellule.column() == c)
                    cellules << TexteCellule(cellule);
                else if (cellule.row() == r)
                    cellules << QString();
            }
            lignes << cellules.join(u'\t');
        }
        return;
    }
    // Outside tables, child frames are visited in document order. Each non-blank paragraph becomes
    // one trimmed line, with soft line breaks turned into spaces.
    for (QTextFrame::iterator it = cadre->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* enfant = it.currentFrame())
            Tabuler(enfant, lignes);
        else if (it.currentBlock().isValid() && !it.currentBlock().text().trimmed().isEmpty())
            lignes << it.currentBlock().text().replace(QChar::LineSeparator, u' ').trimmed();
    }
}

} // namespace

QString TexteTabule(const QTextDocument& document)
{
    QStringList lignes;
    Tabuler(document.rootFrame(), lignes);
    // The last row ends with a newline like the others. An empty document gives a single "\n".
    return lignes.join(u'\n') + u'\n';
}

QString PageAvecSynthese(const QString& page, const QString& synthese)
{
    // The search for the tag ignores case. The summary goes right after the '>' that closes the
    // body tag. A page with no body tag, or none closed, gets the summary in front.
    const qsizetype corps = page.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    const qsizetype fin = corps < 0 ? -1 : page.indexOf(u'>', corps);
    if (fin < 0)
        return synthese + page;
    return page.left(fin + 1) + synthese + page.mid(fin + 1);
}
