// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "model/LoadCombinations.h"

// One combination at one section, rated on its own, whatever the other
// combinations give there. It passes when it does not lift the section
// (factored FZ ≤ 0, a vertical force of exactly 0 being read as a vanishing
// downward one), when its resultant stays within the section (|e| ≤ X/2),
// when its stress ratio is at most 100 % while the resultant lies strictly
// inside (a resultant on the very edge has no compressed length and fails),
// and when its friction angle is at most the limit angle.

struct TEvaluationCombinaison {
    TV3R torseur{};          // factored, moment about the centre of the section
    bool soulevement = false; // the factored vertical force is upward (FZ > 0)

    double excentricite = 0; // e, signed (m)
    int niveauExc = 0;
    double tauxExc = 0;      // |e| / (X/2)

    // The stress check rates a resultant inside the section or on its edge;
    // beyond the edge the eccentricity check carries it.
    bool contrainteEvaluee = false;
    // Inside the section with a finite ratio; on the edge there is no ratio
    // ("non calc."), level 2.
    bool ratioCalcule = false;
    double ratio = 0;        // peak stress in % of the strength
    int niveauCtr = 0;
    double tauxCtr = 0;      // ratio / 100; infinite when not calculated

    double angle = 0;        // friction angle (rad)
    int niveauAng = 0;
    double tauxAng = 0;      // angle / limit angle

    bool Passe() const;
};

// Combination c at a section whose torsors are computed.
TEvaluationCombinaison EvaluerCombinaisonSeule(const TSection& sec, const TCombinaison& c);

// Whether the factored vertical force of c lifts the section (FZ > 0).
bool SouleveSection(const TSection& sec, const TCombinaison& c);

// Whether every combination passes at every section; the torsors must be
// computed.
bool ToutesCombinaisonsPassent(const TData& data);
