// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ReportSummary.h"

#include "model/GoverningCombinations.h"

#include <cmath>
#include <numbers>

namespace {

QString Nombre(double valeur, int decimales) { return QString::number(valeur, 'f', decimales); }

double Degres(double radians) { return radians * 180 / std::numbers::pi; }

QString Taux(const TGouvernante& g)
{
    return g.valeurDefinie && std::isfinite(g.taux) ? Nombre(g.taux, 2) : QStringLiteral("-");
}

LigneSynthese SansCombinaison(const QString& verification)
{
    return {verification, 0, QStringLiteral("aucune combinaison à vérifier"), {}, {}, QStringLiteral("-"), 0};
}

} // namespace

QList<LigneSynthese> SyntheseVerifications(const TData& data)
{
    QList<LigneSynthese> lignes;
    if (data.Sections.isEmpty())
        return lignes;
    const TGouvernantes g = CombinaisonsGouvernantes(data);

    const QString contrainte = QStringLiteral("Contrainte normale");
    if (const TGouvernante& c = g.contrainte; c.existe) {
        const TSection& s = data.Sections[c.section];
        lignes.append({contrainte, int(c.section) + 1, LibelleCombinaisonNumero(c.combinaison),
                       c.valeurDefinie ? QStringLiteral("%1 % de la résistance").arg(Nombre(c.valeur, 1))
                                       : QStringLiteral("non calc. (résultante au bord de la section)"),
                       QStringLiteral("100 % de %1 MPa").arg(Nombre(s.se_resistance, 2)), Taux(c), c.niveau});
    } else {
        lignes.append(SansCombinaison(contrainte));
    }

    const QString excentricite = QStringLiteral("Excentricité");
    if (const TGouvernante& e = g.excentricite; e.existe) {
        const TSection& s = data.Sections[e.section];
        lignes.append({excentricite, int(e.section) + 1, LibelleCombinaisonNumero(e.combinaison),
                       QStringLiteral("%1 m").arg(Nombre(std::abs(e.valeur), 3)),
                       QStringLiteral("%1 m (L/6) ; %2 m (L/2)")
                           .arg(Nombre(s.se_htrsec / 6, 3), Nombre(s.se_htrsec / 2, 3)),
                       Taux(e), e.niveau});
    } else {
        lignes.append(SansCombinaison(excentricite));
    }

    const QString frottement = QStringLiteral("Angle de frottement");
    if (const TGouvernante& f = g.frottement; f.existe) {
        const TSection& s = data.Sections[f.section];
        lignes.append({frottement, int(f.section) + 1, LibelleCombinaisonNumero(f.combinaison),
                       QStringLiteral("%1°").arg(Nombre(Degres(f.valeur), 2)),
                       QStringLiteral("%1°").arg(Nombre(Degres(s.se_angfrottrad), 2)), Taux(f), f.niveau});
    } else {
        lignes.append(SansCombinaison(frottement));
    }
    return lignes;
}

std::optional<LigneSynthese> VerificationDeterminante(const TData& data)
{
    const QList<LigneSynthese> lignes = SyntheseVerifications(data);
    if (lignes.isEmpty())
        return std::nullopt;
    if (data.Soulevement.existe)
        return LigneSynthese{QStringLiteral("Soulèvement"), int(data.Soulevement.section) + 1,
                             LibelleCombinaisonNumero(data.Soulevement.combinaison),
                             QStringLiteral("%1 kN vers le haut").arg(Nombre(data.Soulevement.FZ / 100, 2)),
                             QStringLiteral("aucun effort vers le haut"), QStringLiteral("-"), 2};
    // The same order as the lines: stress, eccentricity, friction.
    const TGouvernantes g = CombinaisonsGouvernantes(data);
    const TGouvernante* gouvernantes[] = {&g.contrainte, &g.excentricite, &g.frottement};
    const auto taux = [](const TGouvernante& x) {
        if (!x.existe)
            return -1.0;
        return x.valeurDefinie && std::isfinite(x.taux) ? x.taux : HUGE_VAL;
    };
    qsizetype pire = 0;
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const TGouvernante& a = *gouvernantes[i];
        const TGouvernante& b = *gouvernantes[pire];
        if (lignes[i].niveau > lignes[pire].niveau || (lignes[i].niveau == lignes[pire].niveau && taux(a) > taux(b)))
            pire = i;
    }
    return lignes[pire];
}

QString DefinitionSynthese()
{
    return QStringLiteral("Combinaison déterminante : pour chaque vérification, la plus défavorable des 25 "
                          "combinaisons dans toutes les sections, chacune jugée seule (niveau le plus haut, puis taux "
                          "d'utilisation de la limite le plus grand) ; les combinaisons qui soulèvent une section en "
                          "sont exclues et rendent le calcul NON CONFORME.");
}

QString SyntheseSoulevement(const TData& data)
{
    return data.Soulevement.existe ? TexteSoulevement(data.Soulevement) : QString();
}
