// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "model/LoadCombinations.h"

#include <limits>

// Factors on part of the loads.
// When part of the loads is multiplied by a factor t, every factored torsor of
// a section is affine in t, A + t·B, and so are its forces and its moment
// about the centre of the section. Each check of a combination then passes
// where a polynomial of degree at most two in t is not positive: the uplift
// (−N ≤ 0, N = −FZ), the eccentricity (±M − N·X/2 ≤ 0), the stress block
// (N² − K·(N·X/2 ∓ M) ≤ 0 with K = 1.5 × 100000 × Y × strength, the ratio of
// 100 % written without its division) and the friction (±FX − N·tan φlim ≤ 0).
// Their roots bound, exactly, the factors around a starting one where a
// combination passes: no failure between two tried factors can be missed.

// A factored torsor as a function of the factor: A + t·B, moments about the
// Z axis at the section's level, as the section torsors.
struct TTorseurAffine {
    TV3R A{};
    TV3R B{};
};

struct TIntervalleFacteurs {
    double bas = -std::numeric_limits<double>::infinity();
    double haut = std::numeric_limits<double>::infinity();
};

// Narrows r to the factors around t0 where the combination of torsor T passes
// at section sec, every factor between t0 and them included. The combination
// is assumed to pass at t0; a check found failing there by the rounding of its
// polynomial pins the interval to t0.
void RestreindreIntervalle(TIntervalleFacteurs& r, const TSection& sec, const TTorseurAffine& T, double t0);

// The interval around t0 where every combination passes at every section;
// torseur(section index, combination) gives the affine torsor.
template <typename TorseurDe>
TIntervalleFacteurs IntervallePassant(const TData& data, double t0, TorseurDe torseur)
{
    TIntervalleFacteurs r;
    for (const TCombinaison& c : Combinaisons())
        for (qsizetype i = 0; i < data.Sections.size(); ++i)
            RestreindreIntervalle(r, data.Sections[i], torseur(i, c), t0);
    return r;
}
