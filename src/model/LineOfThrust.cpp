// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LineOfThrust.h"

#include "model/GoverningCombinations.h"
#include "model/LoadCombinations.h"
#include "model/SectionResultants.h"

#include <cmath>

namespace {

TV2R Interpoler(const TV2R& a, const TV2R& b, double t) { return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t}; }

double Interpoler(double a, double b, double t) { return a + (b - a) * t; }

// A cut of the span from section s to the section j above it, at the fraction
// t of its height: the geometry and the distributed intensities of the span
// at that level, the masonry and wall of section s, no point load; its
// torsors are those of everything above it.
TSection Coupe(const TSection& s, const TSection& j, double t)
{
    TSection c;
    c.se_niveau = Interpoler(s.se_niveau, j.se_niveau, t);
    c.se_htrsec = Interpoler(s.se_htrsec, j.se_htrsec, t);
    c.se_lrgsec = Interpoler(s.se_lrgsec, j.se_lrgsec, t);
    c.se_posisec = Interpoler(s.se_posisec, j.se_posisec, t);
    c.se_mvol = s.se_mvol;
    c.se_pdsgouttml = s.se_pdsgouttml;
    c.se_posigoutt = s.se_posigoutt;
    c.se_chargeRG = Interpoler(s.se_chargeRG, j.se_chargeRG, t);
    c.se_chargeRQ = Interpoler(s.se_chargeRQ, j.se_chargeRQ, t);
    c.se_chargeRW = Interpoler(s.se_chargeRW, j.se_chargeRW, t);
    TData ignore; // the drawing's largest load is no concern of a cut
    CalculerTorseurs(c, &j, ignore);
    return c;
}

TPointPoussee Point(const TSection& s, const TCombinaison& c, qsizetype section)
{
    TPointPoussee p;
    p.z = s.se_niveau;
    p.section = section;
    const TV3R T = TorseurCombine(s, c);
    if (!(T[1] < 0))
        return p;
    // Where the resultant crosses the level: MY = x·FZ about the Z axis.
    p.x = T[2] / T[1];
    if (!std::isfinite(p.x)) {
        p.x = 0;
        return p;
    }
    p.comprime = true;
    p.dehors = std::abs(p.x - s.se_Xctr) > s.se_htrsec / 2;
    return p;
}

} // namespace

QList<TPointPoussee> LignePoussee(const TData& data, int combinaison)
{
    const TCombinaison& c = Combinaisons().at(combinaison);
    QList<TPointPoussee> points;
    const qsizetype n = data.Sections.size();
    for (qsizetype i = 0; i < n; ++i) {
        const TSection& s = data.Sections[i];
        points.append(Point(s, c, i));
        if (i + 1 == n)
            break;
        const TSection& j = data.Sections[i + 1];
        const int tranches = NombreTranches(j.se_niveau - s.se_niveau);
        for (int k = 1; k < tranches; ++k)
            points.append(Point(Coupe(s, j, double(k) / tranches), c, -1));
    }
    return points;
}

int CombinaisonLignePousseeParDefaut(const TData& data)
{
    const TGouvernante g = CombinaisonsGouvernantes(data).excentricite;
    return g.existe ? g.combinaison : 0;
}
