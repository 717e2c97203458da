// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QString>

// Governing combinations.
// For each check, the combination that decides it over the whole buttress:
// of all 25 combinations at all sections, those that do not lift the section
// are rated on their own (CombinationRating.h) and the worst is kept — the
// highest level, then the largest utilisation of the limit, then the first met
// (combinations in their order, sections from the bottom). Unlike the retained
// combination of each section, it is the one that explains the verdict.

struct TGouvernante {
    bool existe = false;     // false when no combination could be rated
    qsizetype section = 0;   // index from the bottom
    int combinaison = 0;     // index in Combinaisons()
    // False only for a stress rated on the very edge of the section, where
    // there is no compressed length ("non calc.", level 2).
    bool valeurDefinie = true;
    double valeur = 0;       // e (m, signed), stress ratio (%) or friction angle (rad)
    double taux = 0;         // |e| / (X/2), ratio / 100, angle / limit; infinite without value
    int niveau = 0;
};

struct TGouvernantes {
    TGouvernante excentricite;
    TGouvernante contrainte; // resultants inside the section or on its edge only
    TGouvernante frottement;
    TSoulevement soulevement;
};

// From the torsors of the last calculation; nothing else is computed.
TGouvernantes CombinaisonsGouvernantes(const TData& data);

// The first lifting combination met, without rating anything else; the
// calculation stores it in TData::Soulevement.
TSoulevement PremierSoulevement(const TData& data);

// The label of a combination index, e.g. "0.90 G + 1.50 W".
const QString& LibelleCombinaisonNumero(int combinaison);

// "soulèvement : section 1, combinaison 0.90 G + 1.50 W (effort vertical
// pondéré 12.34 kN vers le haut)"; the same words serve the results page, the
// report and the note.
QString TexteSoulevement(const TSoulevement& s);
