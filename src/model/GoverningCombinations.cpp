// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/GoverningCombinations.h"

#include "model/CombinationRating.h"
#include "model/LoadCombinations.h"

namespace {

// Keeps the worst candidate; a tie keeps the one met first.
void Retenir(TGouvernante& g, qsizetype section, int combinaison, bool valeurDefinie, double valeur, double taux,
             int niveau)
{
    // A candidate replaces the kept one only at a higher level, or at the same level with a
    // strictly larger utilisation, so on a tie the first one met stays.
    if (g.existe && (niveau < g.niveau || (niveau == g.niveau && !(taux > g.taux))))
        return;
    g = {true, section, combinaison, valeurDefinie, valeur, taux, niveau};
}

} // namespace

TGouvernantes CombinaisonsGouvernantes(const TData& data)
{
    TGouvernantes g;
    const auto& combinaisons = Combinaisons();
    // Combinations form the outer loop and sections the inner one, so a tie keeps the earliest
    // combination and then the lowest section.
    for (int k = 0; k < int(combinaisons.size()); ++k) {
        for (qsizetype i = 0; i < data.Sections.size(); ++i) {
            const TEvaluationCombinaison r = EvaluerCombinaisonSeule(data.Sections[i], combinaisons[k]);
            if (r.soulevement) {
                // Only the first lifting case is recorded; a lifted section is not rated on any of
                // the three checks.
                if (!g.soulevement.existe)
                    g.soulevement = {true, i, k, r.torseur[1]};
                continue;
            }
            Retenir(g.excentricite, i, k, true, r.excentricite, r.tauxExc, r.niveauExc);
            if (r.contrainteEvaluee)
                Retenir(g.contrainte, i, k, r.ratioCalcule, r.ratio, r.tauxCtr, r.niveauCtr);
            Retenir(g.frottement, i, k, true, r.angle, r.tauxAng, r.niveauAng);
        }
    }
    return g;
}

TSoulevement PremierSoulevement(const TData& data)
{
    const auto& combinaisons = Combinaisons();
    for (int k = 0; k < int(combinaisons.size()); ++k)
        for (qsizetype i = 0; i < data.Sections.size(); ++i) {
            const double FZ = TorseurPondere(data.Sections[i], combinaisons[k])[1];
            // TorseurPondere turns an exactly zero force into -1E-10, so only a strictly upward
            // force counts as lifting.
            if (FZ > 0)
                return {true, i, k, FZ};
        }
    return {};
}

const QString& LibelleCombinaisonNumero(int combinaison) { return LibellesCombinaisons().at(combinaison); }

QString TexteSoulevement(const TSoulevement& s)
{
    // The section index is shown counted from 1, and FZ is divided by 100 to print it in kN.
    return QStringLiteral("soulèvement : section %1, combinaison %2 (effort vertical pondéré %3 kN vers le haut)")
        .arg(s.section + 1)
        .arg(LibelleCombinaisonNumero(s.combinaison))
        .arg(QString::number(s.FZ / 100, 'f', 2));
}
