// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"

#include <QList>
#include <QString>
#include <optional>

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

// The check that decides the verdict of the whole buttress: the uplift when a
// combination lifts a section ("Soulèvement", level 2, no utilisation);
// otherwise the line of SyntheseVerifications with the highest level, then the
// largest utilisation (a stress on the edge of a section counting as
// infinite), the first of equals. Nothing for a buttress without section.
std::optional<LigneSynthese> VerificationDeterminante(const TData& data);

// What the summary lines are, in one sentence, printed under them.
QString DefinitionSynthese();

// The uplift the calculation found, in words (TexteSoulevement), or empty
// when every combination left every section compressed.
QString SyntheseSoulevement(const TData& data);
