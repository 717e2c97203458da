// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ThrustMargin.h"

#include "model/Calculation.h"
#include "model/CombinationRating.h"
#include "model/FactorRange.h"

#include <algorithm>
#include <cmath>

namespace {

// The cap expressed in hundredths, 100 × 100 = 10000. The range's ends are searched on this scale.
constexpr int kCentiemesMax = static_cast<int>(kPousseeMax * 100);

// Runs the whole calculation on a scaled copy. For example, centiemes 150 means μ = 1.5. Each call
// is a full calculation, so it is only used to confirm the ends.
bool Conforme(const TData& data, int centiemes)
{
    TData essai = PousseesPermanentesMultipliees(data, centiemes / 100.0);
    CalculerResultats(essai);
    return ToutesCombinaisonsPassent(essai);
}

// The torsor at section i of the horizontal permanent point loads at and
// above it, unfactored: each acts at its own level, z above section i.
TV3R TorseurPoussees(const TData& data, qsizetype i)
{
    // t[0] sums the horizontal components, and t[2] accumulates −H times the height above section
    // i. For example, 100 at a level 3 above section i adds 100 to t[0] and −300 to t[2]. t[1]
    // stays zero.
    TV3R t{};
    const double zi = data.Sections[i].se_niveau;
    for (qsizetype k = i; k < data.Sections.size(); ++k) {
        const TSection& s = data.Sections[k];
        const double H = s.se_chargePG[0];
        t[0] += H;
        t[2] -= H * (s.se_niveau - zi);
    }
    return t;
}

} // namespace

// Any nonzero value counts, negative ones included.
bool APousseesPermanentes(const TData& data)
{
    return std::any_of(data.Sections.cbegin(), data.Sections.cend(),
                       [](const TSection& s) { return s.se_chargePG[0] != 0; });
}

TData PousseesPermanentesMultipliees(const TData& data, double mu)
{
    // The copy keeps the old results; μ = 0 removes the thrusts entirely.
    TData copie = data;
    for (TSection& s : copie.Sections)
        s.se_chargePG[0] *= mu;
    return copie;
}

TReservePoussee CalculerReservePoussee(const TData& data)
{
    // Without thrusts the default result, SansPoussee, is returned.
    if (!APousseesPermanentes(data))
        return {};
    TData calcule = data;
    CalculerResultats(calcule);
    // μ = 1 must pass for a range containing 1 to exist.
    if (!ToutesCombinaisonsPassent(calcule))
        return {TReservePoussee::Genre::NonConforme};
    // The thrusts' own torsors, once per section, beside the calculation's.
    QList<TV3R> poussees(calcule.Sections.size());
    for (qsizetype i = 0; i < calcule.Sections.size(); ++i)
        poussees[i] = TorseurPoussees(calcule, i);
    // Splits each combined torsor into an affine form A + μB. Here B is the thrust torsor scaled
    // by c.g, and A is the total minus B, so at μ = 1 the form gives the calculated total back.
    const TIntervalleFacteurs intervalle = IntervallePassant(calcule, 1, [&](qsizetype i, const TCombinaison& c) {
        const TV3R B = c.g * poussees[i];
        const TV3R total = TorseurCombine(calcule.Sections[i], c);
        return TTorseurAffine{total + -1.0 * B, B};
    });
    // Ends a rounding beyond a hundredth give that hundredth, then confirmed.
    int haut = !(intervalle.haut < kPousseeMax) ? kCentiemesMax
                                                  : std::min(kCentiemesMax, int(std::floor(intervalle.haut * 100 + 1e-7)));
    int bas = !(intervalle.bas > 0) ? 0 : std::max(0, int(std::ceil(intervalle.bas * 100 - 1e-7)));
    // Keeps 1 inside the range, because μ = 1 has already been confirmed.
    haut = std::max(haut, 100);
    bas = std::min(bas, 100);
    // Each end steps back towards 1 until the full calculation confirms it. Since μ = 1 passes,
    // the loops stop at 100 at worst.
    while (haut > 100 && !Conforme(data, haut))
        --haut;
    while (bas < 100 && !Conforme(data, bas))
        ++bas;
    return {TReservePoussee::Genre::Plage, bas / 100.0, haut / 100.0};
}

QString TexteReservePoussee(const TReservePoussee& r)
{
    switch (r.genre) {
    case TReservePoussee::Genre::SansPoussee:
        return QStringLiteral("sans poussée horizontale permanente");
    case TReservePoussee::Genre::NonConforme:
        return QStringLiteral("poussées horizontales admissibles : aucune plage, non conforme telles quelles");
    case TReservePoussee::Genre::Plage:
        break;
    }
    // The two factors are written with a point and two decimals, for example ×0.23.
    return QStringLiteral("poussées horizontales admissibles de ×%1 à ×%2")
        .arg(QString::number(r.min, 'f', 2), QString::number(r.max, 'f', 2));
}

QString DefinitionReservePoussee()
{
    return QStringLiteral("Les poussées horizontales admissibles sont les facteurs μ, au centième, appliqués aux seules "
                          "composantes horizontales des charges permanentes ponctuelles (poussées de voûtes et "
                          "d'arcs), tout le reste inchangé, pour lesquels chacune des 25 combinaisons reste conforme "
                          "dans chaque section, sur le plus grand intervalle contenant 1 (entre 0 et 100).");
}
