// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QString>
#include <array>

// Ultimate-limit-state combinations of the permanent (G), snow (S),
// exploitation (Q) and wind (W) torsors, and the three section checks they
// feed: eccentricity, normal stress and friction angle.

// The bounds of the checks, as the calculation applies them and the report
// states them.
inline constexpr double kDiviseurTiersCentral = 6;  // |e| < X/6: the central third
inline constexpr double kDiviseurDemiLongueur = 2;  // |e| > X/2: outside the section
// Peak of the triangular compression block: FZ / (1.5 × Y × (X/2 − |e|)),
// that is 2·FZ / (Y × 3c) over the compressed length 3c, c = X/2 − |e|.
inline constexpr double kFacteurBlocTriangulaire = 1.5;
inline constexpr double kTauxContrainteMax = 100;   // % of the strength

// Load combination.
struct TCombinaison {
    double g = 0; // factor on the permanent total
    double s = 0; // snow
    double q = 0; // exploitation, point and distributed
    double w = 0; // wind, point and distributed
    bool initiale = false; // the first one, retained at every section whatever it gives
};

// The 25 combinations in the order they are evaluated: 1.35 G alone, then
// g = 0.90 and g = 1.35 with the twelve (s, q, w) triples.
const std::array<TCombinaison, 25>& Combinaisons();

// Their labels, in the same order, written once for the program: every
// calculation retains some of them at each of its sections, and the sections
// then share their text.
const std::array<QString, 25>& LibellesCombinaisons();

// The factored torsor of combination c at a section whose torsors are
// computed, moment about the Z axis as the section torsors.
TV3R TorseurCombine(const TSection& sec, const TCombinaison& c);

// The same as the checks read it: its moment carried to the centre of the section; a vertical force
// of exactly 0 is read as -1E-10 (a vanishing downward force), the moment then
// left as it is.
TV3R TorseurPondere(const TSection& sec, const TCombinaison& c);

// "1.35 G", then " + 1.50 S", " + 0.75 Q", " + 1.50 W" for each factor that is
// not zero; always with a point, whatever the regional settings.
QString LibelleCombinaison(const TCombinaison& c);

// Level of an eccentricity e in a section of length X: 0 inside the central
// third, 2 outside the section, 1 in between (both bounds included).
int NiveauExcentricite(double e, double X);

// Stress check.
// Normal stress check: peak stress of the triangular, compression-only block
// over the length 3 × (X/2 − |e|), in percent of the strength, level 2 above
// 100 %. When the compressed length is exactly zero the ratio is -1, level 2.
// Outside the section (|e| > X/2) the ratio comes out negative with level 0:
// the eccentricity check carries the verdict there.
struct TVerifContrainte {
    double ratio = 0;
    int niveau = 0;
};
TVerifContrainte VerifierContrainte(double FZ, double e, double X, double Y, double resistance);

// Friction angle of a torsor, arctangent of |FX / FZ| in radians; 0 when it
// cannot be computed.
double AngleFrottement(double FX, double FZ);

// Evaluates one combination at every section, from the bottom up, updating the
// retained combinations of the three checks, data.MaxEffortV and
// data.StatutGlobal. The sections' torsors must be computed. The label is
// built once, when a section first retains the combination; the sections then
// share it, so nothing is allocated per section.
void EvaluerCombinaison(TData& data, const TCombinaison& c);

// The 25 combinations in order.
void EvaluerCombinaisons(TData& data);
