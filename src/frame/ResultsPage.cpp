// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ResultsPage.h"

#include "model/DonneesAppli.h"
#include "report/HtmlDocument.h"
#include "report/ReportSummary.h"

// Glues the fixed prefix to the level's word from LibelleNiveau.
QString TexteStatutCalcul(int niveau) { return QStringLiteral("Résultat : ") + LibelleNiveau(niveau); }

QColor CouleurStatutCalcul(int niveau) { return QColor(CouleurNiveau(niveau)); }

// Aucune and AuDela return at once with fixed wording. Only Valeur falls through to print lambda,
// whose wording depends on whether it is below 1.
QString TexteReserveCalcul(const TReserveCharge& reserve)
{
    const QString debut = QStringLiteral("Réserve de charge : ");
    switch (reserve.genre) {
    case TReserveCharge::Genre::Aucune:
        return debut + QStringLiteral("aucune, les charges permanentes seules ne sont pas conformes");
    case TReserveCharge::Genre::AuDela:
        return debut + QStringLiteral("charges variables (neige, vent, exploitation) multipliables par plus de %1")
                           .arg(kReserveMax, 0, 'f', 0);
    case TReserveCharge::Genre::Valeur:
        break;
    }
    // Fixed notation with two decimals, so a lambda of 1.5 reads "1.50". A lambda of exactly 1
    // takes the "multipliables" wording below, not the "seulement" one.
    const QString facteur = QString::number(reserve.lambda, 'f', 2);
    if (reserve.lambda < 1)
        return debut + QStringLiteral("conforme seulement avec les charges variables (neige, vent, exploitation) "
                                      "multipliées par %1 au plus")
                           .arg(facteur);
    return debut + QStringLiteral("charges variables (neige, vent, exploitation) multipliables par %1").arg(facteur);
}

QString TexteReserveSynthese(const TReserveCharge& reserve)
{
    switch (reserve.genre) {
    case TReserveCharge::Genre::Aucune:
        return QStringLiteral("aucune, les charges permanentes seules ne sont pas conformes");
    case TReserveCharge::Genre::AuDela:
        return QStringLiteral("> %1").arg(kReserveMax, 0, 'f', 0);
    case TReserveCharge::Genre::Valeur:
        break;
    }
    const QString facteur = QString::number(reserve.lambda, 'f', 2);
    if (reserve.lambda < 1)
        return facteur + QStringLiteral(" (conforme seulement avec des charges variables réduites)");
    return facteur;
}

// The empty string for SansPoussee is what the frame tests to hide the thrust label altogether.
QString TexteReservePousseeCalcul(const TReservePoussee& reserve)
{
    const QString debut = QStringLiteral("Poussées horizontales admissibles : ");
    switch (reserve.genre) {
    case TReservePoussee::Genre::SansPoussee:
        return {};
    case TReservePoussee::Genre::NonConforme:
        return debut + QStringLiteral("aucune plage, le calcul n'est pas conforme avec les poussées telles quelles");
    case TReservePoussee::Genre::Plage:
        break;
    }
    // min and max are each printed with two decimals, so 0.234 and 6.468 read "de ×0.23 à ×6.47".
    return debut
           + QStringLiteral("de ×%1 à ×%2 (facteur sur les composantes horizontales des charges permanentes "
                            "ponctuelles, tout le reste inchangé)")
                 .arg(QString::number(reserve.min, 'f', 2), QString::number(reserve.max, 'f', 2));
}

// With no lines from SyntheseVerifications, the result is empty and the uplift paragraph is not
// added either.
QString HtmlGouvernantes(const TData& data)
{
    const QList<LigneSynthese> lignes = SyntheseVerifications(data);
    if (lignes.isEmpty())
        return {};
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                                  "<tr><th>Combinaison déterminante</th><th>Section</th><th>Combinaison</th>"
                                  "<th>Valeur</th><th>Limite</th><th>Taux</th><th>Niveau</th></tr>");
    for (const LigneSynthese& l : lignes) {
        // Every text cell is HTML-escaped. A row with section 0 or less shows "-" and an empty
        // level cell, though that cell still takes the level's colour.
        html += QStringLiteral("<tr><td>%1</td><td align=\"center\">%2</td><td>%3</td><td align=\"right\">%4</td>"
                               "<td align=\"right\">%5</td><td align=\"right\">%6</td>"
                               "<td align=\"center\" bgcolor=\"%7\"><b>%8</b></td></tr>")
                    .arg(EchapperHtml(l.verification),
                         l.section > 0 ? QString::number(l.section) : QStringLiteral("-"), EchapperHtml(l.combinaison),
                         EchapperHtml(l.valeur), EchapperHtml(l.limite), EchapperHtml(l.taux), CouleurNiveau(l.niveau),
                         l.section > 0 ? LibelleNiveau(l.niveau) : QString());
    }
    // The definition of the summary is escaped and placed under the table, once, whatever the
    // number of rows.
    html += QStringLiteral("</table><p><small>%1</small></p>").arg(EchapperHtml(DefinitionSynthese()));
    const QString soulevement = SyntheseSoulevement(data);
    if (!soulevement.isEmpty())
        html += QStringLiteral("<p style=\"background-color:%1\"><b>NON CONFORME, %2</b></p>")
                    .arg(CouleurNiveau(2), EchapperHtml(soulevement));
    return html;
}

// Staying on the same page is always allowed. Otherwise at most one edited object is allowed: with
// 3 edited, Donnees to Dessin is refused, while with 1 or 0 it passes.
bool ChangementPagePermis(PageCadre de, PageCadre vers, int nbObjetsEdites)
{
    return de == vers || nbObjetsEdites <= 1;
}

// True only when leaving Donnees for another page; moves between Dessin and Resultats compute
// nothing.
bool CalculAvantPage(PageCadre de, PageCadre vers) { return de == PageCadre::Donnees && vers != PageCadre::Donnees; }

QString TexteNonCalcule(const QString& raison) { return QStringLiteral("Données non calculées : ") + raison; }

QString CorpsNonCalcule(const QString& raison)
{
    // The reason is escaped because it is set into rich text.
    return QStringLiteral("<p><b>Données non calculées</b> : %1.</p>"
                          "<p>Les résultats d'un calcul précédent ne valent pas pour les données affichées : "
                          "corrigez les données sur la page « Données », puis revenez sur cette page.</p>")
        .arg(raison.toHtmlEscaped());
}

QString MessageResultatsNonCalcules(const QString& objet, const QString& raison)
{
    // The reason fills %1 and the command's object fills %2; the message is plain text, so nothing
    // is escaped.
    return QStringLiteral("Les données affichées ne sont pas calculées (%1) : %2 refusé, pour ne pas transmettre "
                          "les résultats d'autres données. Corrigez les données sur la page « Données ».")
        .arg(raison, objet);
}

namespace {
// Shared by the block's heading and the check in AvecAvertissements, which is how a page already
// holding the block is recognised.
const QString kTitreAvertissements = QStringLiteral("Valeurs inhabituelles à vérifier");
}

QString HtmlAvertissements(const TData& data)
{
    const QStringList avertissements = AvertissementsDonnees(data);
    if (avertissements.isEmpty())
        return {};
    // The constant title goes in unescaped; each warning line is escaped below.
    QString html = QStringLiteral("<p><b>%1</b> (le calcul a été mené avec ces valeurs) :</p><ul>").arg(kTitreAvertissements);
    for (const QString& a : avertissements)
        html += QStringLiteral("<li>") + a.toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

QString AvecAvertissements(const QString& page, const TData& data)
{
    const QString bloc = HtmlAvertissements(data);
    // No warnings, or a page that already has the block, leaves the page untouched, so the block
    // is never added twice.
    if (bloc.isEmpty() || page.contains(kTitreAvertissements))
        return page;
    // The block goes right after the '>' that closes the body tag, whatever its attributes. With
    // "<html><body style=x>text", it lands before "text".
    const qsizetype corps = page.indexOf(QStringLiteral("<body"), 0, Qt::CaseInsensitive);
    const qsizetype fin = corps < 0 ? -1 : page.indexOf(u'>', corps);
    // Without a body tag, or with no '>' after it, the block is simply put in front of the page.
    if (fin < 0)
        return bloc + page;
    return page.left(fin + 1) + bloc + page.mid(fin + 1);
}
