// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportSummary.h"

#include "model/GoverningCombinations.h"

#include <cmath>
#include <numbers>

namespace {

QString Nombre(double valeur, int decimales) { return QString::number(valeur, 'f', decimales); }

// Converts an angle for display, e.g. π/6 rad gives 30.
double Degres(double radians) { return radians * 180 / std::numbers::pi; }

// Gives the utilisation with two decimals, e.g. 1.173 prints as "1.17"; it gives "-" when the
// value is undefined or the ratio is infinite or NaN.
QString Taux(const TGouvernante& g)
{
    return g.valeurDefinie && std::isfinite(g.taux) ? Nombre(g.taux, 2) : QStringLiteral("-");
}

// Gives the line for a check that no combination rated: section 0, empty value and limit, "-" as
// utilisation and level 0.
LigneSynthese SansCombinaison(const QString& verification, const TTextesSortie& textes)
{
    return {verification, 0, textes(TexteSortie::AucuneCombinaison), {}, {}, QStringLiteral("-"), 0};
}

} // namespace

QList<LigneSynthese> SyntheseVerifications(const TData& data, const TTextesSortie& textes)
{
    QList<LigneSynthese> lignes;
    // Returning early here also keeps the Sections lookups below from indexing an empty list.
    if (data.Sections.isEmpty())
        return lignes;
    // The governing combinations are computed once here, and all three lines are read from that
    // result.
    const TGouvernantes g = CombinaisonsGouvernantes(data);

    const QString contrainte = textes(TexteSortie::ContrainteNormaleTitre);
    // Section indexes are zero-based and are shown plus one. When the value is undefined, as for a
    // stress on the section's edge, a fixed text replaces the percentage.
    if (const TGouvernante& c = g.contrainte; c.existe) {
        const TSection& s = data.Sections[c.section];
        lignes.append({contrainte, int(c.section) + 1, LibelleCombinaisonNumero(c.combinaison),
                       c.valeurDefinie ? textes(TexteSortie::PourcentResistance).arg(Nombre(c.valeur, 1))
                                       : textes(TexteSortie::NonCalcBord),
                       textes(TexteSortie::LimiteContrainte).arg(Nombre(s.se_resistance, 2)), Taux(c), c.niveau});
    } else {
        lignes.append(SansCombinaison(contrainte, textes));
    }

    const QString excentricite = textes(TexteSortie::ExcentriciteTitre);
    if (const TGouvernante& e = g.excentricite; e.existe) {
        const TSection& s = data.Sections[e.section];
        // The eccentricity is shown as an absolute value in metres with three decimals. Its limits
        // are the section height over 6 and over 2; for a height of 1.2 they are "0.200" and
        // "0.600".
        lignes.append({excentricite, int(e.section) + 1, LibelleCombinaisonNumero(e.combinaison),
                       QStringLiteral("%1 m").arg(Nombre(std::abs(e.valeur), 3)),
                       textes(TexteSortie::LimitesExcentricite)
                           .arg(Nombre(s.se_htrsec / 6, 3), Nombre(s.se_htrsec / 2, 3)),
                       Taux(e), e.niveau});
    } else {
        lignes.append(SansCombinaison(excentricite, textes));
    }

    const QString frottement = textes(TexteSortie::AngleFrottementTitre);
    if (const TGouvernante& f = g.frottement; f.existe) {
        const TSection& s = data.Sections[f.section];
        // The governing angle and the section's friction limit are both held in radians and are
        // shown in degrees with two decimals.
        lignes.append({frottement, int(f.section) + 1, LibelleCombinaisonNumero(f.combinaison),
                       QStringLiteral("%1°").arg(Nombre(Degres(f.valeur), 2)),
                       QStringLiteral("%1°").arg(Nombre(Degres(s.se_angfrottrad), 2)), Taux(f), f.niveau});
    } else {
        lignes.append(SansCombinaison(frottement, textes));
    }
    return lignes;
}

std::optional<LigneSynthese> VerificationDeterminante(const TData& data, const TTextesSortie& textes)
{
    const QList<LigneSynthese> lignes = SyntheseVerifications(data, textes);
    if (lignes.isEmpty())
        return std::nullopt;
    // An uplift overrides all three checks: it is returned at level 2 with "-" as utilisation,
    // whatever the levels of the lines. FZ is divided by 100 before it is printed with two
    // decimals.
    if (data.Soulevement.existe)
        return LigneSynthese{textes(TexteSortie::SoulevementTitre), int(data.Soulevement.section) + 1,
                             LibelleCombinaisonNumero(data.Soulevement.combinaison),
                             textes(TexteSortie::EffortVersLeHaut).arg(Nombre(data.Soulevement.FZ / 100, 2)),
                             textes(TexteSortie::AucunEffortVersLeHaut), QStringLiteral("-"), 2};
    // The same order as the lines: stress, eccentricity, friction.
    const TGouvernantes g = CombinaisonsGouvernantes(data);
    // The order of this array must match the order in which SyntheseVerifications appends its
    // lines, because index i is used for both.
    const TGouvernante* gouvernantes[] = {&g.contrainte, &g.excentricite, &g.frottement};
    // A check without a combination ranks -1, so it loses every tie. An undefined or non-finite
    // ratio ranks as HUGE_VAL, so among equal levels a stress on the edge wins.
    const auto taux = [](const TGouvernante& x) {
        if (!x.existe)
            return -1.0;
        return x.valeurDefinie && std::isfinite(x.taux) ? x.taux : HUGE_VAL;
    };
    qsizetype pire = 0;
    // The comparison is strict, so the first of equals stays. With levels 1, 1, 0 and ratios 0.9,
    // 1.1, 0.5, index 1 is returned.
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const TGouvernante& a = *gouvernantes[i];
        const TGouvernante& b = *gouvernantes[pire];
        if (lignes[i].niveau > lignes[pire].niveau || (lignes[i].niveau == lignes[pire].niveau && taux(a) > taux(b)))
            pire = i;
    }
    return lignes[pire];
}

QString TexteSoulevementSortie(const TSoulevement& s, const TTextesSortie& textes)
{
    // The section is shown one-based, and the vertical force is divided by 100 and shown with two
    // decimals.
    return textes(TexteSortie::Soulevement)
        .arg(QString::number(s.section + 1), LibelleCombinaisonNumero(s.combinaison),
             QString::number(s.FZ / 100, 'f', 2));
}

QString DefinitionSynthese(const TTextesSortie& textes) { return textes(TexteSortie::DefinitionSynthese); }

QString SyntheseSoulevement(const TData& data, const TTextesSortie& textes)
{
    // Without an uplift the result is an empty string rather than a sentence.
    return data.Soulevement.existe ? TexteSoulevementSortie(data.Soulevement, textes) : QString();
}

QString TexteReserveRapport(const TReserveCharge& reserve, const TTextesSortie& textes)
{
    // Only the Valeur kind falls through to the factor formatting below; the other two kinds
    // return fixed texts.
    switch (reserve.genre) {
    case TReserveCharge::Genre::Aucune:
        return textes(TexteSortie::AucuneReserve);
    case TReserveCharge::Genre::AuDela:
        // The upper end of the searched range is printed with no decimals, after "> ".
        return QStringLiteral("> %1").arg(kReserveMax, 0, 'f', 0);
    case TReserveCharge::Genre::Valeur:
        break;
    }
    const QString facteur = QString::number(reserve.lambda, 'f', 2);
    // A factor below 1 is wrapped in the reduced-reserve text; a factor of 1 or more is shown
    // bare, e.g. "1.20".
    if (reserve.lambda < 1)
        return textes(TexteSortie::ReserveReduite).arg(facteur);
    return facteur;
}

QString TexteReservePousseeRapport(const TReservePoussee& reserve, const TTextesSortie& textes)
{
    switch (reserve.genre) {
    case TReservePoussee::Genre::SansPoussee:
        return textes(TexteSortie::SansPousseePermanente);
    case TReservePoussee::Genre::NonConforme:
        return textes(TexteSortie::PousseesAucunePlage);
    case TReservePoussee::Genre::Plage:
        break;
    }
    // The min and max factors, with two decimals, fill the range text, and that text then fills
    // the outer thrust template.
    return textes(TexteSortie::PousseesPlage)
        .arg(textes(TexteSortie::PlageFacteurs)
                 .arg(QString::number(reserve.min, 'f', 2), QString::number(reserve.max, 'f', 2)));
}

QString PlagePousseeRapport(const QString& texteReservePoussee, const TTextesSortie& textes)
{
    // Takes the prefix as the text of the template before its first "%1" and strips it from the
    // given text. If "%1" is missing or comes first, valeur > 0 fails and the text is returned
    // whole.
    const QString modele = textes(TexteSortie::PousseesPlage);
    const qsizetype valeur = modele.indexOf(QStringLiteral("%1"));
    const QString prefixe = valeur < 0 ? modele : modele.left(valeur);
    if (valeur > 0 && texteReservePoussee.startsWith(prefixe))
        return texteReservePoussee.mid(prefixe.size());
    return texteReservePoussee;
}

QString DefinitionReserveRapport(const TTextesSortie& textes) { return textes(TexteSortie::DefinitionReserve); }

QString DefinitionReservePousseeRapport(const TTextesSortie& textes)
{
    return textes(TexteSortie::DefinitionReservePoussee);
}
