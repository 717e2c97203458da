// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTextDocument;

// The plain text of a rich-text document as a spreadsheet or a word
// processor takes it: each table row on a line of its own with its cells
// separated by TAB, each paragraph outside the tables on its own line.
QString TexteTabule(const QTextDocument& document);

// The page copied by "Résultats==>PP": the summary (verdict, governing
// checks, reserves, unusual values) at the head of the note's body.
QString PageAvecSynthese(const QString& page, const QString& synthese);
