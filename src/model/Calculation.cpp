// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Calculation.h"

#include "model/GoverningCombinations.h"
#include "model/LoadCombinations.h"
#include "model/SectionResultants.h"
#include "util/Errors.h"
#include "util/PlatformServices.h"

#include <exception>
#include <new>

// Runs the calculation of one buttress and turns its result into a TIssueCalcul. CalculerDonnees
// validates the model and stores whether it is valid. Only valid data go on to CalculerResultats,
// which runs inside ExecuterEtapeCalcul so that any thrown error becomes a failed outcome.
// CalculerResultats resets the overall results and computes the section torsors before evaluating
// the combinations. Any uplift then forces level 2. SignalerIssue is the separate step that shows
// an outcome's message to the user.
void CalculerResultats(TData& data)
{
    data.MaxCharge = 0;
    data.MaxEffortV = 0;
    data.StatutGlobal = 0;
    data.Soulevement = {};
    if (data.Sections.isEmpty())
        return; // nothing to combine: no section, no failing check
    // Torsors come first because the combinations are rated from them.
    CalculerTorseursSections(data);
    EvaluerCombinaisons(data);
    // Masonry carries no tension: a combination that lifts a section fails,
    // whatever its checks say on the size of the force.
    data.Soulevement = PremierSoulevement(data);
    if (data.Soulevement.existe)
        data.StatutGlobal = 2;
}

void SignalerIssue(const TIssueCalcul& issue)
{
    switch (issue.etat) {
    case TIssueCalcul::Etat::Calcule:
        return;
    case TIssueCalcul::Etat::DonneesInvalides:
        services().showMessage(issue.message);
        return;
    case TIssueCalcul::Etat::Echec:
        services().showMessage(issue.message, PlatformServices::Icon::Error);
        return;
    }
}

TIssueCalcul ExecuterEtapeCalcul(const std::function<void()>& etape)
{
    try {
        etape();
        return {};
    } catch (const ETolvane& e) {
        return TIssueCalcul::Echec(e.message());
    } catch (const std::bad_alloc&) {
        // Caught before std::exception, of which it is a subclass, so running out of memory gets
        // its own message.
        return TIssueCalcul::Echec(QStringLiteral("Mémoire insuffisante pour le calcul"));
    } catch (const std::exception& e) {
        return TIssueCalcul::Echec(QString::fromLocal8Bit(e.what()));
    }
}

TIssueCalcul CalculerDonnees(TDonneesAppli& DA)
{
    const std::optional<QString> erreur = DA.ErreurValidation();
    DA.DonneesValides = !erreur;
    if (erreur)
        return TIssueCalcul::DonneesInvalides(*erreur);
    return ExecuterEtapeCalcul([&DA] { CalculerResultats(DA.Data); });
}
