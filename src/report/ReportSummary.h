#pragma once

#include "model/DonneesAppli.h"

#include <QList>
#include <QString>

// The summary of a computed buttress: for each of the three checks, the
// governing combination over all sections (GoverningCombinations.h) with its
// section, value, limit, utilisation and level, so that the summary always
// explains the verdict; and the first combination that lifts a section, if
// any. Built from the torsors of the last calculation; the results page and
// the report show the same lines.

struct LigneSynthese {
    QString verification;   // "Excentricité", "Contrainte normale", "Angle de frottement"
    int section = 0;        // numbered from 1 at the bottom; 0 when no combination was rated
    QString combinaison;
    QString valeur;
    QString limite;
    QString taux;           // the utilisation of the limit, "1.17"; "-" without value
    int niveau = 0;         // 0, 1 or 2
};

// One line per check, in the note's order (stress, eccentricity, friction);
// none for a buttress without section.
QList<LigneSynthese> SyntheseVerifications(const TData& data);

// What the summary lines are, in one sentence, printed under them.
QString DefinitionSynthese();

// The uplift the calculation found, in words (TexteSoulevement), or empty
// when every combination left every section compressed.
QString SyntheseSoulevement(const TData& data);
