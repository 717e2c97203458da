// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/StyleSheet.h"

#include "util/TextFields.h"

namespace {

// Removes only trailing characters whose code is 32 or less, that is spaces, tabs, line breaks and
// control characters.
QString RognerFin(const QString& texte)
{
    qsizetype fin = texte.size();
    while (fin > 0 && texte[fin - 1].unicode() <= 32)
        --fin;
    return texte.left(fin);
}

} // namespace

void TStyleSheet::InitStyles() { styles.clear(); }

void TStyleSheet::AjouterStyle(const QString& nomstyle, const QString& data)
{
    // If a rule with the same selector already exists, the first definition is kept. The TAB in
    // the prefix keeps "p" from matching an existing rule "pre".
    const QString prefixe = nomstyle + kTab;
    for (const QString& regle : styles)
        if (regle.startsWith(prefixe))
            return;

    QString regle = nomstyle;
    QString reste = data;
    while (!reste.isEmpty()) {
        const QString declaration = SansBlancs(ExtraireChamp(reste, QStringLiteral(";"))).toString();
        if (declaration.isEmpty())
            continue;
        // Each declaration is split at its first colon into a trimmed name and value. A
        // declaration without a colon keeps an empty value, and one with an empty name is dropped.
        const qsizetype deuxPoints = declaration.indexOf(u':');
        const QString nom = SansBlancs(deuxPoints < 0 ? QStringView(declaration) : QStringView(declaration).left(deuxPoints)).toString();
        const QString valeur = deuxPoints < 0 ? QString() : SansBlancs(QStringView(declaration).mid(deuxPoints + 1)).toString();
        if (nom.isEmpty())
            continue;
        // For example, selector "td" with "font-weight:bold" gives "td", TAB, "font-weight: bold".
        regle += kTab + nom + QStringLiteral(": ") + valeur;
    }
    styles.append(regle);
}

QString TStyleSheet::HTML() const
{
    QString html = QStringLiteral("<style type=\"text/css\">") + kCrLf;
    for (const QString& entree : styles) {
        // The first TAB becomes " { " and each later TAB becomes "; ". For example, "td", TAB, "a:
        // 1", TAB, "b: 2" is written as "td { a: 1; b: 2 }".
        QString regle = RognerFin(entree);
        const qsizetype premierTab = regle.indexOf(kTab);
        if (premierTab >= 0) {
            regle.replace(premierTab, 1, QStringLiteral(" { "));
            regle.replace(kTab, QStringLiteral("; "));
        }
        html += regle + QStringLiteral(" }") + kCrLf;
    }
    html += QStringLiteral("</style>") + kCrLf;
    return html;
}
