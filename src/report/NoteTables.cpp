// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/NoteTables.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The style of one TD class from the page's style element. fond stays an invalid QColor when the
// rule gives no six-digit background-color.
struct StyleClasse {
    bool gras = false;
    QColor fond;
};

// Only the text before the first </style> is searched, so a page with no closing style tag yields
// no classes. Any "bold" in a rule's body makes its class bold. A later rule with the same name
// replaces an earlier one. Keys keep the name's case, and LireTableauxNote looks them up exactly.
QHash<QString, StyleClasse> LireClasses(const QString& html)
{
    QHash<QString, StyleClasse> classes;
    // Capture 1 is the class name and capture 2 the declarations between the braces; the TD prefix
    // matches in any case.
    static const QRegularExpression regle(QStringLiteral("TD\\.(\\w+)\\s*\\{([^}]*)\\}"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Only the #RRGGBB form is read. A named colour or a three-digit colour leaves the class with
    // no background.
    static const QRegularExpression fond(QStringLiteral("background-color:\\s*(#[0-9A-Fa-f]{6})"));
    const qsizetype finStyle = html.indexOf(QStringLiteral("</style>"), 0, Qt::CaseInsensitive);
    const QStringView style = QStringView(html).left(finStyle < 0 ? 0 : finStyle);
    for (auto it = regle.globalMatch(style); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        StyleClasse c;
        c.gras = m.captured(2).contains(QStringLiteral("bold"), Qt::CaseInsensitive);
        if (const QRegularExpressionMatch f = fond.match(m.capturedView(2)); f.hasMatch())
            c.fond = QColor(f.captured(1));
        classes.insert(m.captured(1), c);
    }
    return classes;
}

// The value of one attribute of a tag's text, quoted or not; empty if absent.
QString Attribut(QStringView balise, QStringView nom)
{
    qsizetype i = 0;
    // A hit counts only at the start of the text or after a blank, and only when '=' follows it
    // directly. So a name ending in the same letters is passed over, and "width = 5", with spaces
    // around '=', is not read.
    while ((i = balise.indexOf(nom, i, Qt::CaseInsensitive)) >= 0) {
        const qsizetype apres = i + nom.size();
        const bool debutMot = i == 0 || balise[i - 1].isSpace();
        if (debutMot && apres < balise.size() && balise[apres] == u'=') {
            qsizetype debut = apres + 1;
            // A quoted value runs to the next '"', or to the end of the tag text if that quote
            // never comes. For example, width="50%" gives 50%.
            if (debut < balise.size() && balise[debut] == u'"') {
                const qsizetype fin = balise.indexOf(u'"', debut + 1);
                return balise.mid(debut + 1, (fin < 0 ? balise.size() : fin) - debut - 1).toString();
            }
            // An unquoted value stops at a blank or at '>': align=left> gives left.
            qsizetype fin = debut;
            while (fin < balise.size() && !balise[fin].isSpace() && balise[fin] != u'>')
                ++fin;
            return balise.mid(debut, fin - debut).toString();
        }
        // The search resumes after a rejected hit, so a later occurrence can still match.
        i = apres;
    }
    return {};
}

// left, right and center, in any case, map to an alignment. Anything else, including empty or
// justify, gives defaut, which lets a cell's own align fall back to its column's.
Qt::Alignment Alignement(const QString& mot, Qt::Alignment defaut)
{
    if (mot.compare(QStringLiteral("left"), Qt::CaseInsensitive) == 0)
        return Qt::AlignLeft;
    if (mot.compare(QStringLiteral("right"), Qt::CaseInsensitive) == 0)
        return Qt::AlignRight;
    if (mot.compare(QStringLiteral("center"), Qt::CaseInsensitive) == 0)
        return Qt::AlignHCenter;
    return defaut;
}

// Takes one entity name without its '&' and ';'. Named entities match case-sensitively. "#…" is
// decimal and "#x…" hexadecimal, so "#x41" gives "A". Zero, values above 0x10FFFF, unreadable
// numbers and unknown names come back as "&name;", so the original sequence stays in the text.
QString Entite(QStringView nom)
{
    if (nom == u"nbsp")
        return QString(QChar(0x00A0));
    if (nom == u"lt")
        return QStringLiteral("<");
    if (nom == u"gt")
        return QStringLiteral(">");
    if (nom == u"amp")
        return QStringLiteral("&");
    if (nom == u"quot")
        return QStringLiteral("\"");
    if (nom.startsWith(u'#')) {
        bool ok = false;
        const uint code = nom.startsWith(u"#x", Qt::CaseInsensitive) ? nom.mid(2).toUInt(&ok, 16) : nom.mid(1).toUInt(&ok);
        if (ok && code > 0 && code <= 0x10FFFF)
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    return QStringLiteral("&") + nom.toString() + u';';
}

// A cell's content as plain text: tags dropped (a <br> is a line break),
// entities decoded, runs of blanks folded as a browser shows them.
QString TexteCellule(QStringView html)
{
    QString texte;
    texte.reserve(html.size());
    // blanc is true right after a blank, so a run of spaces, tabs or newlines adds at most one
    // space. Tags and entities reset it.
    bool blanc = false;
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html[i];
        // Only '<' followed by a letter or '/' starts a tag, so "a < b" stays text.
        if (c == u'<' && i + 1 < html.size() && (html[i + 1].isLetter() || html[i + 1] == u'/')) {
            const qsizetype fin = html.indexOf(u'>', i);
            // A tag with no closing '>' ends the cell text there, and everything after it is
            // dropped.
            if (fin < 0)
                break;
            // An opening tag whose name begins with br gives a line break; every other tag
            // vanishes.
            if (html.mid(i + 1, 2).compare(u"br", Qt::CaseInsensitive) == 0)
                texte += u'\n';
            i = fin;
            blanc = false;
            continue;
        }
        if (c == u'&') {
            const qsizetype fin = html.indexOf(u';', i);
            // The ';' must come within 8 characters of the '&' ("&nbsp;" spans 5). A lone '&'
            // keeps the '&' as a plain character.
            if (fin > i && fin - i <= 8) {
                texte += Entite(html.mid(i + 1, fin - i - 1));
                i = fin;
                blanc = false;
                continue;
            }
        }
        // The no-break space is not folded here: it is added as an ordinary character.
        if (c.isSpace() && c != QChar(0x00A0)) {
            // No space is added at the start of the text or after a line break, so "x<br>  y"
            // gives "x\ny".
            if (!blanc && !texte.isEmpty() && !texte.endsWith(u'\n'))
                texte += u' ';
            blanc = true;
            continue;
        }
        blanc = false;
        texte += c;
    }
    return texte.trimmed();
}

// The view's rewrite of a retouched page keeps bold and alignment only as
// inline styles of the paragraphs in a cell.
void StyleEnLigne(QStringView contenu, CelluleNote& cellule, bool alignementDonne)
{
    // Bold means font-weight bold or 600 to 900 anywhere in the content. This only ever sets gras
    // and never clears bold that came from the class or a TH.
    static const QRegularExpression graisse(QStringLiteral("font-weight:\\s*(bold|[6-9]00)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Only a <p> tag that carries attributes matches, and only the first one in the cell is read.
    static const QRegularExpression paragraphe(QStringLiteral("<p\\s[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    if (graisse.match(contenu).hasMatch())
        cellule.gras = true;
    // An align on the TD itself wins over the paragraphs'.
    if (alignementDonne)
        return;
    // With no align on the paragraph, Alignement returns the cell's current alignment unchanged.
    if (const QRegularExpressionMatch p = paragraphe.match(contenu); p.hasMatch())
        cellule.alignement = Alignement(Attribut(p.capturedView(), u"align"), cellule.alignement);
}

// True when the whole first cell parses as an integer: "12" counts, but "12a" and "1.5" do not. A
// row with no cells is not a section row.
bool CommenceParUnNombre(const LigneNote& ligne)
{
    if (ligne.cellules.isEmpty())
        return false;
    bool ok = false;
    ligne.cellules.first().texte.toInt(&ok);
    return ok;
}

void MarquerEntetes(TableauNote& tableau)
{
    qsizetype premiereDonnee = -1;
    for (qsizetype i = 0; i < tableau.lignes.size() && premiereDonnee < 0; ++i)
        if (CommenceParUnNombre(tableau.lignes[i]))
            premiereDonnee = i;
    // Example: the rows title, column names, "1", "2" give premiereDonnee 2, so rows 0 and 1 are
    // heading. With no numeric row, only row 0 is heading. When row 0 is numeric, no row is.
    const qsizetype entetes = premiereDonnee >= 0 ? premiereDonnee : qMin<qsizetype>(1, tableau.lignes.size());
    // A table that is all heading has nothing to repeat it above.
    if (entetes >= tableau.lignes.size())
        return;
    for (qsizetype i = 0; i < entetes; ++i)
        tableau.lignes[i].entete = true;
}

// Column widths from the declared columns, or equal widths for the widest row.
void CompleterColonnes(TableauNote& tableau)
{
    double total = 0;
    for (const double l : tableau.colonnes)
        total += l;
    // Declared widths are used only when their total is positive. Otherwise the column count is
    // the largest sum of colspans over the rows, at least 1. For example, rows of 2+1 and 1+1+1+1
    // give 4 columns of 0.25 each.
    if (tableau.colonnes.isEmpty() || total <= 0) {
        int n = 1;
        for (const LigneNote& ligne : tableau.lignes) {
            int largeur = 0;
            for (const CelluleNote& c : ligne.cellules)
                largeur += c.colspan;
            n = qMax(n, largeur);
        }
        tableau.colonnes = QList<double>(n, 1.0 / n);
        // resize pads new columns with centred alignment, and it also cuts alignements to n if
        // more COLs were declared.
        tableau.alignements.resize(n, Qt::AlignHCenter);
        return;
    }
    // COL widths 30, 20, 50 become 0.3, 0.2, 0.5. Only their ratios count, so percentages and
    // plain numbers are treated alike.
    for (double& l : tableau.colonnes)
        l /= total;
}

} // namespace

// Tables are paired by position, and a pair is used only when both have the same column count.
// Only the column widths and the table's width are copied; rows, alignments, borders and padding
// stay as read from the rewritten page.
QList<TableauNote> LireTableauxNote(const QString& html, const QString& pageOrigine)
{
    QList<TableauNote> tableaux = LireTableauxNote(html);
    if (pageOrigine.isEmpty())
        return tableaux;
    const QList<TableauNote> origine = LireTableauxNote(pageOrigine);
    for (qsizetype i = 0; i < tableaux.size() && i < origine.size(); ++i)
        if (tableaux[i].colonnes.size() == origine[i].colonnes.size()) {
            tableaux[i].colonnes = origine[i].colonnes;
            tableaux[i].largeurPourcent = origine[i].largeurPourcent;
        }
    return tableaux;
}

// A single regex pass over all tags. A cell's content runs from its TD or TH tag to the next TD,
// TH, TR or TABLE tag, opening or closing, so a missing </td> still ends at the next cell. Tags
// outside any table are skipped. tableau, ligne and cellule are taken again after each append,
// because appending can move a list's elements.
QList<TableauNote> LireTableauxNote(const QString& html)
{
    const QHash<QString, StyleClasse> classes = LireClasses(html);
    static const QRegularExpression balise(QStringLiteral("<(/?)([A-Za-z]+)([^>]*)>"));
    QList<TableauNote> tableaux;
    TableauNote* tableau = nullptr;
    LigneNote* ligne = nullptr;
    CelluleNote* cellule = nullptr;
    qsizetype debutCellule = 0;
    // Records whether the current cell's tag had its own align, so that StyleEnLigne lets
    // paragraphs override only a column default.
    bool alignementDonne = false;
    const QStringView page(html);
    for (auto it = balise.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool fermante = !m.capturedView(1).isEmpty();
        const QString nom = m.captured(2).toUpper();
        const QStringView attributs = m.capturedView(3);
        // The current cell is finished before the tag itself is handled, so a TD that directly
        // follows another first closes the previous cell.
        const bool finDeCellule = cellule && (nom == u"TD" || nom == u"TH" || nom == u"TR" || nom == u"TABLE");
        if (finDeCellule) {
            const QStringView contenu = page.mid(debutCellule, m.capturedStart() - debutCellule);
            cellule->texte = TexteCellule(contenu);
            StyleEnLigne(contenu, *cellule, alignementDonne);
            cellule = nullptr;
        }
        if (nom == u"TABLE") {
            if (fermante) {
                if (tableau) {
                    CompleterColonnes(*tableau);
                    MarquerEntetes(*tableau);
                }
                tableau = nullptr;
                ligne = nullptr;
                continue;
            }
            tableaux.append(TableauNote{});
            tableau = &tableaux.last();
            ligne = nullptr;
            const QString largeur = Attribut(attributs, u"width");
            // Only a percentage width is kept, bounded to 1..100. A pixel width leaves the default
            // of 100.
            if (largeur.endsWith(u'%'))
                tableau->largeurPourcent = qBound(1.0, largeur.chopped(1).toDouble(), 100.0);
            // A missing or non-numeric value reads as 0. border is clamped to 0..20 and
            // cellpadding to 0..50.
            tableau->bordure = qBound(0, Attribut(attributs, u"border").toInt(), 20);
            tableau->marge = qBound(0, Attribut(attributs, u"cellpadding").toInt(), 50);
        } else if (!tableau) {
            continue;
        } else if (nom == u"COL" && !fermante) {
            // The '%' is removed, and a negative or unreadable width becomes 0. Each COL adds one
            // width and one alignment, centred by default.
            tableau->colonnes.append(qMax(0.0, Attribut(attributs, u"width").remove(u'%').toDouble()));
            tableau->alignements.append(Alignement(Attribut(attributs, u"align"), Qt::AlignHCenter));
        } else if (nom == u"TR") {
            if (fermante) {
                ligne = nullptr;
            } else {
                tableau->lignes.append(LigneNote{});
                ligne = &tableau->lignes.last();
            }
        } else if ((nom == u"TD" || nom == u"TH") && !fermante) {
            // A cell met before any TR, or after a </tr>, opens a new row.
            if (!ligne) {
                tableau->lignes.append(LigneNote{});
                ligne = &tableau->lignes.last();
            }
            ligne->cellules.append(CelluleNote{});
            cellule = &ligne->cellules.last();
            // A missing or invalid colspan reads as 0 and becomes 1.
            cellule->colspan = qBound(1, Attribut(attributs, u"colspan").toInt(), 1000);
            // The cell's first column is the sum of the colspans before it. After cells of colspan
            // 2 and 1, for example, it is column 3. That column's COL alignment is the default, or
            // centre beyond the declared columns.
            int colonne = 0;
            for (qsizetype i = 0; i + 1 < ligne->cellules.size(); ++i)
                colonne += ligne->cellules[i].colspan;
            const Qt::Alignment parDefaut =
                colonne < tableau->alignements.size() ? tableau->alignements[colonne] : Qt::AlignHCenter;
            const QString align = Attribut(attributs, u"align");
            alignementDonne = !align.isEmpty();
            cellule->alignement = Alignement(align, parDefaut);
            // The class attribute must equal a TD class name exactly, case included. An unknown
            // class leaves the cell plain.
            const auto classe = classes.constFind(Attribut(attributs, u"class"));
            if (classe != classes.cend()) {
                cellule->gras = classe->gras;
                cellule->fond = classe->fond;
            }
            // A page the view rewrote (after retouches) says it with attributes.
            if (const QColor fond(Attribut(attributs, u"bgcolor")); !cellule->fond.isValid() && fond.isValid())
                cellule->fond = fond;
            // TH cells are bold whatever their class says.
            cellule->gras = cellule->gras || nom == u"TH";
            // The content starts right after the opening tag's '>'.
            debutCellule = m.capturedEnd();
        }
    }
    // A table whose </table> never comes is still completed at the end of the page.
    if (tableau) {
        CompleterColonnes(*tableau);
        MarquerEntetes(*tableau);
    }
    return tableaux;
}
