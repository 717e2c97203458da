// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LoadReserve.h"

#include "model/Calculation.h"
#include "model/CombinationRating.h"
#include "model/FactorRange.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kCentiemesMax = static_cast<int>(kReserveMax * 100);

// Whether every combination passes at every section with the variable loads
// times centiemes / 100.
bool Conforme(const TData& data, int centiemes)
{
    TData essai = ChargesVariablesMultipliees(data, centiemes / 100.0);
    CalculerResultats(essai);
    return ToutesCombinaisonsPassent(essai);
}

TReserveCharge Valeur(int centiemes) { return {TReserveCharge::Genre::Valeur, centiemes / 100.0}; }

// The variable part of a combination at a section is its factor on λ.
TIntervalleFacteurs IntervalleVariables(const TData& calcule, double t0)
{
    return IntervallePassant(calcule, t0, [&calcule](qsizetype i, const TCombinaison& c) {
        const TSection& s = calcule.Sections[i];
        return TTorseurAffine{c.g * s.se_torsGtot,
                              c.s * s.se_torsS + c.q * (s.se_torsQP + s.se_torsQR) + c.w * (s.se_torsWP + s.se_torsWR)};
    });
}

// The hundredths of the upper end of an interval, at most plafond: the edge
// itself passes (the checks are not strict), a root a rounding below a
// hundredth gives that hundredth, which the full calculation then confirms.
int CentiemesSous(double haut, int plafond)
{
    if (!(haut < plafond / 100.0))
        return plafond;
    return std::min(plafond, static_cast<int>(std::floor(haut * 100 + 1e-7)));
}

} // namespace

TData ChargesVariablesMultipliees(const TData& data, double lambda)
{
    TData copie = data;
    for (TSection& s : copie.Sections) {
        for (TV2R* charge : {&s.se_chargePS, &s.se_chargePW, &s.se_chargePQ, &s.se_chargeRQ}) {
            (*charge)[0] *= lambda;
            (*charge)[1] *= lambda;
        }
        s.se_chargeRW *= lambda;
    }
    return copie;
}

TReserveCharge CalculerReserve(const TData& data)
{
    TData calcule = data;
    CalculerResultats(calcule);
    const bool conformeA1 = ToutesCombinaisonsPassent(calcule);
    if (!conformeA1 && !Conforme(data, 0))
        return {};
    const double depart = conformeA1 ? 1 : 0;
    const TIntervalleFacteurs intervalle = IntervalleVariables(calcule, depart);
    int centiemes = conformeA1 ? CentiemesSous(intervalle.haut, kCentiemesMax) : CentiemesSous(intervalle.haut, 99);
    // The full calculation has the last word on the hundredth found: a root
    // that rounding put on the wrong side of it costs one hundredth.
    const int plancher = conformeA1 ? 100 : 0;
    while (centiemes > plancher && !Conforme(data, centiemes))
        --centiemes;
    if (centiemes >= kCentiemesMax)
        return {TReserveCharge::Genre::AuDela, kReserveMax};
    return Valeur(centiemes);
}

QString TexteReserve(const TReserveCharge& reserve)
{
    switch (reserve.genre) {
    case TReserveCharge::Genre::Aucune:
        return QStringLiteral("aucune réserve");
    case TReserveCharge::Genre::AuDela:
        return QStringLiteral("réserve > %1").arg(kReserveMax, 0, 'f', 0);
    case TReserveCharge::Genre::Valeur:
        break;
    }
    return QStringLiteral("réserve ") + QString::number(reserve.lambda, 'f', 2);
}

QString DefinitionReserve()
{
    return QStringLiteral("La réserve de charge est le plus grand facteur λ, au centième, tel que pour tout facteur "
                          "de 1 à λ appliqué ensemble à la neige, au vent et à l'exploitation (charges permanentes "
                          "inchangées), chacune des 25 combinaisons reste conforme dans chaque section ; pour un "
                          "calcul non conforme, le plus grand facteur inférieur à 1 tel que tout facteur de 0 à lui "
                          "reste conforme.");
}
