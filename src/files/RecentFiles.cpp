// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include <algorithm>

namespace {

bool needsQuotes(const QString& entry)
{
    // Any character at or below space, a comma or a double quote needs quoting; an empty entry is
    // written as nothing between commas.
    for (const QChar c : entry)
        if (c.unicode() <= 32 || c == u',' || c == u'"')
            return true;
    return false;
}

bool isBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

} // namespace

QString TexteVirgules(const QStringList& entries)
{
    QStringList parts;
    parts.reserve(entries.size());
    for (const QString& entry : entries) {
        if (needsQuotes(entry)) {
            QString quoted = entry;
            // An inner quote is doubled: a"b is written "a""b".
            quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            parts.append(u'"' + quoted + u'"');
        } else {
            parts.append(entry);
        }
    }
    return parts.join(u',');
}

QStringList LireTexteVirgules(const QString& text)
{
    QStringList entries;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    while (i < n) {
        QString entry;
        // In quotes, a doubled quote gives one quote and a lone one ends the entry; an unclosed
        // quote runs to the end of the text.
        if (text[i] == u'"') {
            ++i;
            while (i < n) {
                if (text[i] == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        entry.append(u'"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                entry.append(text[i++]);
            }
        } else {
            const qsizetype start = i;
            // An unquoted entry ends at the first blank or comma, so "a b" reads as two entries.
            while (i < n && text[i].unicode() > 32 && text[i] != u',')
                ++i;
            entry = text.mid(start, i - start);
        }
        entries.append(entry);
        while (i < n && isBlank(text[i]))
            ++i;
        if (i < n && text[i] == u',') {
            ++i;
            // A comma ending the text adds an empty last entry: "a," gives "a" and "", while
            // "a,,b" gives an empty middle entry through the unquoted branch.
            if (i == n)
                entries.append(QString());
            while (i < n && isBlank(text[i]))
                ++i;
        }
    }
    return entries;
}

void TListeRecents::Ajouter(const QString& path, int maxEntries)
{
    if (path.trimmed().isEmpty())
        return;
    // The match ignores letter case; the old entry is removed and the new spelling goes first.
    const auto known = std::find_if(FEntrees.begin(), FEntrees.end(), [&](const QString& entry) {
        return entry.compare(path, Qt::CaseInsensitive) == 0;
    });
    if (known != FEntrees.end())
        FEntrees.erase(known);
    else if (maxEntries > 0 && FEntrees.size() >= maxEntries)
        FEntrees.removeLast();
    FEntrees.prepend(path);
}

QString TListeRecents::TexteEnregistre() const { return TexteVirgules(FEntrees.mid(0, kEntreesEnregistrees)); }

void TListeRecents::ChargerTexte(const QString& text, int maxEntries)
{
    const QStringList stored = LireTexteVirgules(text);
    // Adding from last to first leaves the first stored entry on top; entries already listed move
    // up instead of being doubled.
    for (auto entry = stored.crbegin(); entry != stored.crend(); ++entry)
        Ajouter(*entry, maxEntries);
}
