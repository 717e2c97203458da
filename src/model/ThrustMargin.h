// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QString>

// Thrust margin.
// How far the horizontal components of the permanent point loads (the thrusts
// of vaults and arches) may be scaled, everything else unchanged: the largest
// range [μmin, μmax] of hundredths containing 1 such that, with those
// components multiplied by any factor of the range, every combination passes
// at every section (CombinationRating.h). μmax is capped at 100 and μmin
// floored at 0. A thrust can fail both ways: too little of it leaves the
// resultant on the inner side, too much pushes it out.
struct TReservePoussee {
    enum class Genre {
        SansPoussee, // no permanent point load has a horizontal component
        NonConforme, // some combination fails with the thrusts as they are
        Plage        // [min, max]
    };
    Genre genre = Genre::SansPoussee;
    double min = 0;
    double max = 0;
    bool definie() const { return genre == Genre::Plage; }
};

inline constexpr double kPousseeMax = 100;

// Whether some section carries a permanent point load with a horizontal component.
bool APousseesPermanentes(const TData& data);

// The range of a buttress whose data passed validation, computed exactly on a
// copy: the forces are affine in μ (FactorRange.h); the full calculation then
// confirms both ends.
TReservePoussee CalculerReservePoussee(const TData& data);

// A copy of data whose permanent point loads have their horizontal component
// multiplied by mu; results are left as they were.
TData PousseesPermanentesMultipliees(const TData& data, double mu);

// "poussées horizontales admissibles de ×0.23 à ×6.47"; with no range, why:
// "sans poussée horizontale permanente" or "poussées horizontales
// admissibles : aucune plage, non conforme telles quelles".
QString TexteReservePoussee(const TReservePoussee& r);

// The definition printed beside the range, in one sentence.
QString DefinitionReservePoussee();
