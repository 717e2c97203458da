// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CombinationRating.h"

#include <cmath>
#include <limits>

namespace {

// Rates one load combination at one section on four checks: uplift, eccentricity, stress and
// friction. Each check gives a level and a utilisation ratio, and Passe combines them.
// EvaluerCombinaisonSeule factors the torsor and derives e as moment over FZ. It runs the stress
// check only when e is finite and within half the length, then compares the friction angle with
// its limit. ToutesCombinaisonsPassent stops at the first failing pair.
constexpr double kInfini = std::numeric_limits<double>::infinity();

// An utilisation that cannot be computed counts as infinitely far beyond its limit.
double Taux(double valeur, double limite)
{
    const double taux = valeur / limite;
    return std::isfinite(taux) ? taux : kInfini;
}

} // namespace

bool TEvaluationCombinaison::Passe() const
{
    return !soulevement && niveauExc < 2 && (!contrainteEvaluee || niveauCtr < 2) && niveauAng < 2;
}

bool SouleveSection(const TSection& sec, const TCombinaison& c)
{
    return TorseurPondere(sec, c)[1] > 0;
}

TEvaluationCombinaison EvaluerCombinaisonSeule(const TSection& sec, const TCombinaison& c)
{
    const double X = sec.se_htrsec;
    TEvaluationCombinaison r;
    r.torseur = TorseurPondere(sec, c);
    r.soulevement = r.torseur[1] > 0;
    const double FZ = r.torseur[1];

    // With X = 2 and e = 0.8, tauxExc is 0.8 and stress is checked. If FZ = 0, e is infinite or
    // NaN, so the stress check is skipped and tauxExc is infinite.
    r.excentricite = r.torseur[2] / FZ;
    r.niveauExc = NiveauExcentricite(r.excentricite, X);
    r.tauxExc = Taux(std::abs(r.excentricite), X / 2);

    const double absE = std::abs(r.excentricite);
    r.contrainteEvaluee = std::isfinite(r.excentricite) && absE <= X / 2;
    if (r.contrainteEvaluee) {
        const TVerifContrainte ctr = VerifierContrainte(FZ, r.excentricite, X, sec.se_lrgsec, sec.se_resistance);
        r.ratioCalcule = ctr.ratio >= 0;
        r.ratio = r.ratioCalcule ? ctr.ratio : 0;
        r.niveauCtr = ctr.niveau;
        r.tauxCtr = r.ratioCalcule ? ctr.ratio / 100 : kInfini;
    }

    r.angle = AngleFrottement(r.torseur[0], FZ);
    r.niveauAng = r.angle > sec.se_angfrottrad ? 2 : 0;
    r.tauxAng = Taux(r.angle, sec.se_angfrottrad);
    return r;
}

bool ToutesCombinaisonsPassent(const TData& data)
{
    for (const TCombinaison& c : Combinaisons())
        for (const TSection& sec : data.Sections)
            if (!EvaluerCombinaisonSeule(sec, c).Passe())
                return false;
    return true;
}
