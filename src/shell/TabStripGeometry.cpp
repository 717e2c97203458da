// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabStripGeometry.h"

#include <algorithm>

namespace TabStripGeometry {

namespace {

int Nombre(std::span<const int> largeurs)
{
    return static_cast<int>(largeurs.size());
}

} // namespace

bool EstVisible(std::span<const int> largeurs, int premier, int zone, int ix)
{
    // The first visible tab counts as visible even when it is wider than the zone.
    if (ix == premier)
        return true;
    if (ix < premier || ix >= Nombre(largeurs))
        return false;
    int somme = 0;
    // The widths from premier through ix are summed. With widths 40, 50, 60, premier 0 and zone
    // 100, ix 1 sums to 90 (visible) and ix 2 sums to 150 (not visible).
    for (int i = premier; i <= ix; ++i)
        somme += largeurs[i];
    return somme <= zone;
}

int AjusterPremier(std::span<const int> largeurs, int premier, int zone, int ix)
{
    if (ix < 0 || ix >= Nombre(largeurs))
        return premier;
    // A tab left of the first visible one simply becomes the first.
    if (ix < premier)
        return ix;
    // The loop stops at premier == ix at the latest, where EstVisible is always true. With the
    // widths above and ix 2, premier goes from 0 to 1 (50 + 60 = 110 > 100) and then to 2.
    while (!EstVisible(largeurs, premier, zone, ix))
        ++premier;
    return premier;
}

int Naviguer(std::span<const int> largeurs, int premier, int zone, Bouton bouton)
{
    const int dernier = Nombre(largeurs) - 1;
    switch (bouton) {
    case Bouton::DEB:
        return 0;
    case Bouton::PREC:
        // PREC and SVT move one tab but never beyond 0 or the last tab.
        return premier > 0 ? premier - 1 : premier;
    case Bouton::SVT:
        return premier < dernier ? premier + 1 : premier;
    case Bouton::FIN:
        // premier advances to the first value that shows the last tab fully. With no tabs dernier
        // is -1, so the loop does not run.
        while (premier < dernier && !EstVisible(largeurs, premier, zone, dernier))
            ++premier;
        return premier;
    }
    // This is reached only for a value outside the four enumerators.
    return premier;
}

int GaucheOnglet(std::span<const int> largeurs, int premier, int ix)
{
    int x = 0;
    // At most one of the two loops runs. With widths 40, 50, 60 and premier 1, ix 3 gives 50 + 60
    // = 110 and ix 0 gives -40.
    for (int i = premier; i < ix; ++i)
        x += largeurs[i];
    for (int i = ix; i < premier; ++i)
        x -= largeurs[i];
    return x;
}

int OngletSousX(std::span<const int> largeurs, int premier, int zone, int x)
{
    if (x < 0 || x >= zone || premier < 0)
        return -1;
    int gauche = 0;
    // With widths 40, 50, 60 and premier 0, x 45 falls in tab 1's span of 40 to 89, so the result
    // is 1.
    for (int i = premier; i < Nombre(largeurs) && gauche < zone; ++i) {
        if (x < gauche + largeurs[i])
            return i;
        gauche += largeurs[i];
    }
    return -1;
}

Depot CalculerDepot(std::span<const int> largeurs, int premier, int zone, int x)
{
    const int nombre = Nombre(largeurs);
    // Until a tab qualifies, the position is the count, meaning after the last tab.
    Depot depot{nombre, 0};
    // Tabs beyond the zone are walked too: a drop past the last shown tab goes
    // before the first hidden one, not to the end of the row.
    int gauche = 0;
    int derniereVisible = -1;
    int gaucheDerniereVisible = 0;
    for (int i = std::max(premier, 0); i < nombre; ++i) {
        if (gauche < zone) {
            derniereVisible = i;
            gaucheDerniereVisible = gauche;
        }
        // The position is the first tab whose middle lies right of x. With widths 40, 50 and x 30,
        // tab 0's middle (20) does not qualify but tab 1's middle (65) does, so the position is 1.
        if (depot.position == nombre && gauche + largeurs[i] / 2 > x)
            depot.position = i;
        gauche += largeurs[i];
    }
    // Scrolling left needs tabs hidden on the left and x within the first quarter of the first
    // visible tab's width.
    if (premier > 0 && premier < nombre && x < largeurs[premier] / 4) {
        depot.moveTabs = -1;
    } else if (derniereVisible >= 0 && !EstVisible(largeurs, premier, zone, nombre - 1)) {
        // The right edge of the last tab starting inside the zone is clipped to the zone. With
        // zone 100 and widths 40, 50, 60, tab 2 starts at 90, droite is 100, and x ≥ 100 - 10/4 =
        // 98 scrolls right.
        const int droite = std::min(gaucheDerniereVisible + largeurs[derniereVisible], zone);
        if (x >= droite - (droite - gaucheDerniereVisible) / 4)
            depot.moveTabs = 1;
    }
    return depot;
}

bool DefilementPossible(std::span<const int> largeurs, int premier, int zone, int moveTabs)
{
    const int nouveau = premier + moveTabs;
    // Nothing scrolls for a zero step or when the new first tab would fall outside 0 to count - 1.
    if (moveTabs == 0 || nouveau < 0 || nouveau > Nombre(largeurs) - 1)
        return false;
    // Scrolling right stops once the last tab is fully shown.
    return moveTabs < 0 || !EstVisible(largeurs, premier, zone, Nombre(largeurs) - 1);
}

} // namespace TabStripGeometry
