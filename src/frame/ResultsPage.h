// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/DonneesAppli.h"
#include "model/LoadReserve.h"
#include "model/ThrustMargin.h"

#include <QColor>
#include <QString>

// The pages of the buttress frame, in tab order.
enum class PageCadre { Donnees = 0, Dessin = 1, Resultats = 2 };

// The caption of the verdict panel: "Résultat : " and the level's word.
QString TexteStatutCalcul(int niveau);
// The verdict panel's background: the level's colour, as in the note.
QColor CouleurStatutCalcul(int niveau);

// The line under the verdict that tells the load reserve in words:
// "Réserve de charge : " then how far the variable loads may be multiplied.
QString TexteReserveCalcul(const TReserveCharge& reserve);
// The same in the report's summary, after "Réserve de charge (facteur sur les
// charges variables) : ".
QString TexteReserveSynthese(const TReserveCharge& reserve);

// The line beside the load reserve that tells the range of the vault and
// arch thrusts: "Poussées horizontales admissibles : de ×0.23 à ×6.47 (...)";
// empty when the buttress carries no horizontal permanent point load.
QString TexteReservePousseeCalcul(const TReservePoussee& reserve);

// The governing combination of each check, as a rich-text table (section,
// combination, value, limit, utilisation, level on its colour), then the
// uplift that makes the buttress "NON CONFORME", if any.
QString HtmlGouvernantes(const TData& data);

// The verdict panel's caption while the data shown are not computed:
// "Données non calculées : " and the reason.
QString TexteNonCalcule(const QString& raison);
// The body of the note view in that case: what is shown is not a result.
QString CorpsNonCalcule(const QString& raison);
// Why a copy, a print or an export of the results is refused for data that
// are not computed (the command's object names what was asked).
QString MessageResultatsNonCalcules(const QString& objet, const QString& raison);

// The unusual values of the data (AvertissementsDonnees) as an HTML block for
// the note, the report and the copy; empty when there are none.
QString HtmlAvertissements(const TData& data);
// The note's page with that block at the head of its body (once).
QString AvecAvertissements(const QString& page, const TData& data);

// Whether the frame may go from one page to another while nbObjetsEdites
// calculations are edited: never while several are edited at once.
bool ChangementPagePermis(PageCadre de, PageCadre vers, int nbObjetsEdites);
// Leaving the data page computes the selected calculations first.
bool CalculAvantPage(PageCadre de, PageCadre vers);
