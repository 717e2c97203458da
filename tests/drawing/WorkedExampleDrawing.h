// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The command text of the worked example's drawing (two sections, 1.0 m at
// level 0 and 0.6 m at level 3, no loads shown), exactly as it must be written.

// Its first part: the axes, the level lines and the two faces.
inline QString TexteContourExempleChiffre()
{
    return QStringLiteral("REPERE\t255\r\nCOULEUR\t0\r\n"
                          "LIGNE\r\n0.000\t0.000\r\n1.000\t0.000\r\n"
                          "LIGNE\r\n0.000\t3.000\r\n0.600\t3.000\r\n"
                          "LIGNE\r\n0.000\t0.000\r\n0.000\t3.000\r\n"
                          "LIGNE\r\n1.000\t0.000\r\n0.600\t3.000\r\n");
}

// The whole text. The distances beside the buttress are a twentieth of its
// larger dimension, 3 m: the level marks stand 0.15 m left of it, the scale
// bar 0.225 m under it. The bar is 0.5 m long, the largest of 1, 2 or 5 times
// a power of ten within a quarter of 3 m, its ticks 0.05 m high.
inline QString TexteDessinExempleChiffre()
{
    return TexteContourExempleChiffre()
        + QStringLiteral("COULEUR\t12632256\r\nEPTRAIT\t1\r\n"
                         "LIGNE\r\n-0.150\t0.000\r\n0.000\t0.000\r\n"
                         "LIGNE\r\n-0.150\t3.000\r\n0.000\t3.000\r\n"
                         "COULEUR\t0\r\n"
                         "ETIQUETTE\tDM\t-0.150\t0.000\t1  \u25BD +0.000\r\n"
                         "ETIQUETTE\tGM\t1.000\t0.000\tX = 1.000 m\r\n"
                         "ETIQUETTE\tDM\t-0.150\t3.000\t2  \u25BD +3.000\r\n"
                         "ETIQUETTE\tGM\t0.600\t3.000\tX = 0.600 m\r\n"
                         "COULEUR\t0\r\nEPTRAIT\t2\r\n"
                         "LIGNE\r\n0.000\t-0.225\r\n0.500\t-0.225\r\n"
                         "EPTRAIT\t1\r\n"
                         "LIGNE\r\n0.000\t-0.225\r\n0.000\t-0.175\r\n"
                         "LIGNE\r\n0.250\t-0.225\r\n0.250\t-0.175\r\n"
                         "LIGNE\r\n0.500\t-0.225\r\n0.500\t-0.175\r\n"
                         "ETIQUETTE\tCH\t0.000\t-0.225\t0\r\n"
                         "ETIQUETTE\tCH\t0.500\t-0.225\t0.5 m\r\n"
                         "COULEUR\t0\r\nLEGENDE\tn  \u25BD cote : section n, niveau (m)\r\n"
                         "COULEUR\t0\r\nLEGENDE\tX : longueur de la section (m)\r\n");
}
