// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QString>

// Load reserve.
// How far the variable loads (snow, wind, exploitation) can grow, the
// permanent loads unchanged: the largest hundredth λ such that, with the
// variable loads multiplied by any factor from 1 to λ, every combination
// passes at every section (CombinationRating.h); 100 for 100 or more. A
// buttress that fails at 1 has the largest hundredth below 1 such that every
// factor from 0 to it passes; none at all when its permanent loads alone fail.
struct TReserveCharge {
    enum class Genre {
        Aucune, // the permanent loads alone give "NON CONFORME"
        Valeur, // lambda is the factor, 0 to 99.99
        AuDela  // still conforming with the variable loads times kReserveMax
    };
    Genre genre = Genre::Aucune;
    double lambda = 0; // the factor (Valeur), kReserveMax (AuDela), 0 (Aucune)
};

// Beyond this factor the variable loads are no longer those of the building.
inline constexpr double kReserveMax = 100;

// The reserve of a buttress whose data passed validation, computed on a copy.
// The forces are affine in λ, so the factors where each check of each
// combination passes are bounded by the roots of its polynomial
// (FactorRange.h): the edge is found exactly, even where the failures lie
// between factors a search by trials would have tried. The full calculation
// then confirms the hundredth found.
TReserveCharge CalculerReserve(const TData& data);

// A copy of data whose variable loads (snow, wind and exploitation, point and
// distributed) are multiplied by lambda; results are left as they were.
TData ChargesVariablesMultipliees(const TData& data, double lambda);

// The definition printed beside the reserve, in one sentence.
QString DefinitionReserve();

// The short text of a reserve: "réserve 1.85", "réserve > 100",
// "aucune réserve".
QString TexteReserve(const TReserveCharge& reserve);
