// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"
#include "report/OutputTexts.h"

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
QList<LigneSynthese> SyntheseVerifications(const TData& data, const TTextesSortie& textes = TextesFrancais());

// The check that decides the verdict of the whole buttress: the uplift when a
// combination lifts a section ("Soulèvement", level 2, no utilisation);
// otherwise the line of SyntheseVerifications with the highest level, then the
// largest utilisation (a stress on the edge of a section counting as
// infinite), the first of equals. Nothing for a buttress without section.
std::optional<LigneSynthese> VerificationDeterminante(const TData& data,
                                                     const TTextesSortie& textes = TextesFrancais());

// What the summary lines are, in one sentence, printed under them.
QString DefinitionSynthese(const TTextesSortie& textes = TextesFrancais());

// The uplift the calculation found, in words (TexteSoulevement), or empty
// when every combination left every section compressed.
QString SyntheseSoulevement(const TData& data, const TTextesSortie& textes = TextesFrancais());
// The uplift a combination causes, in words: "soulèvement : section 2,
// combinaison 0.90 G + 1.50 W (effort vertical pondéré 1.23 kN vers le haut)".
QString TexteSoulevementSortie(const TSoulevement& soulevement, const TTextesSortie& textes = TextesFrancais());

// The load reserve as the report's summary gives it: the factor alone, "> 100"
// beyond the range searched, or why there is none.
QString TexteReserveRapport(const TReserveCharge& reserve, const TTextesSortie& textes = TextesFrancais());
// The range of the vault thrusts as the report gives it: "poussées
// horizontales admissibles de ×0.23 à ×6.47", or why there is none.
QString TexteReservePousseeRapport(const TReservePoussee& reserve, const TTextesSortie& textes = TextesFrancais());
// The factors alone of that range ("×0.23 à ×6.47"), for the document's
// summary; the whole text when it is no range.
QString PlagePousseeRapport(const QString& texteReservePoussee, const TTextesSortie& textes = TextesFrancais());
// What the two reserves are, in one sentence each.
QString DefinitionReserveRapport(const TTextesSortie& textes = TextesFrancais());
QString DefinitionReservePousseeRapport(const TTextesSortie& textes = TextesFrancais());
