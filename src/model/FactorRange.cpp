// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FactorRange.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

void Fixer(TIntervalleFacteurs& r, double t0)
{
    r.bas = std::max(r.bas, t0);
    r.haut = std::min(r.haut, t0);
}

void Borner(TIntervalleFacteurs& r, double bas, double haut, double t0)
{
    // The roots of a polynomial not positive at t0 surround t0; a root found
    // just beside it by the rounding is taken as t0 itself.
    r.bas = std::max(r.bas, std::min(bas, t0));
    r.haut = std::min(r.haut, std::max(haut, t0));
}

// The interval around t0 where c0 + c1·t + c2·t² ≤ 0.
void Polynome(TIntervalleFacteurs& r, double c0, double c1, double c2, double t0)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (c0 + t0 * (c1 + t0 * c2) > 0) {
        Fixer(r, t0);
        return;
    }
    if (c2 == 0) {
        if (c1 > 0)
            Borner(r, -inf, -c0 / c1, t0);
        else if (c1 < 0)
            Borner(r, -c0 / c1, inf, t0);
        return;
    }
    const double discriminant = c1 * c1 - 4 * c2 * c0;
    if (discriminant <= 0) {
        // Opening downward, the polynomial is nowhere positive; opening upward,
        // it touches zero at most at one point, which is then t0.
        if (c2 > 0)
            Fixer(r, t0);
        return;
    }
    // The stable form: no cancellation when c2 is small beside c1.
    const double q = -0.5 * (c1 + std::copysign(std::sqrt(discriminant), c1));
    double r1 = q / c2;
    double r2 = c0 / q;
    if (r1 > r2)
        std::swap(r1, r2);
    if (c2 > 0) {
        Borner(r, r1, r2, t0);
        return;
    }
    // Positive between the roots only: the side of t0 is kept.
    if (t0 <= r1)
        Borner(r, -inf, r1, t0);
    else if (t0 >= r2)
        Borner(r, r2, inf, t0);
    else
        Fixer(r, t0);
}

} // namespace

void RestreindreIntervalle(TIntervalleFacteurs& r, const TSection& sec, const TTorseurAffine& T, double t0)
{
    const double X = sec.se_htrsec;
    // N = -FZ (compression positive), M = MY - FZ·Xctr, the moment about the centre.
    const double n0 = -T.A[1];
    const double n1 = -T.B[1];
    const double m0 = T.A[2] - T.A[1] * sec.se_Xctr;
    const double m1 = T.B[2] - T.B[1] * sec.se_Xctr;
    const double f0 = T.A[0];
    const double f1 = T.B[0];

    // No uplift.
    Polynome(r, -n0, -n1, 0, t0);
    // Within the section: |M| ≤ N·X/2.
    Polynome(r, m0 - X / 2 * n0, m1 - X / 2 * n1, 0, t0);
    Polynome(r, -m0 - X / 2 * n0, -m1 - X / 2 * n1, 0, t0);
    // Stress block: N ≤ K·(X/2 − |M|/N), that is N² − K·(N·X/2 − |M|) ≤ 0.
    const double K = 1.5 * 100000 * sec.se_lrgsec * sec.se_resistance;
    for (const double signe : {1.0, -1.0}) {
        const double c0 = n0 * n0 - K * (n0 * X / 2 - signe * m0);
        const double c1 = 2 * n0 * n1 - K * (n1 * X / 2 - signe * m1);
        const double c2 = n1 * n1;
        Polynome(r, c0, c1, c2, t0);
    }
    // Friction: |FX| ≤ N·tan(φlim); an angle of 90° or more limits nothing.
    if (sec.se_angfrottrad < std::numbers::pi / 2) {
        const double tangente = std::tan(sec.se_angfrottrad);
        Polynome(r, f0 - tangente * n0, f1 - tangente * n1, 0, t0);
        Polynome(r, -f0 - tangente * n0, -f1 - tangente * n1, 0, t0);
    }
}
