// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/Calcul.h"

#include "model/Calculation.h"
#include "model/DonneesAppli.h"
#include "util/DoUndo.h"
#include "util/Errors.h"
#include "util/TextFields.h"

TCalcul::TCalcul()
    : DAP(std::make_unique<TDonneesAppli>())
    , DU(std::make_unique<TDoUndo>())
{
    // The counter keeps no modification state of its own: it asks the model whether it is
    // modified, and clearing it clears the model's flag, so the model alone decides whether this
    // calculation is modified.
    DU->setOnDemandeEtatExt([this](bool& modified) { modified = DAP->Modified(); });
    DU->setOnClearModified([this](TDoUndo&) { DAP->ClearModified(); });
    DAP->InitDA();
}

TCalcul::~TCalcul() = default;

std::unique_ptr<TCalcul> TCalcul::CreateFromStr(QString& S, int vbase, int via)
{
    std::unique_ptr<TCalcul> calcul;
    if (vbase >= 5) {
        // The block is cut off the front of S before the calculation is constructed, so S has
        // already lost the entry if construction or reading throws.
        QString bloc = ExtraireBloc(S);
        calcul = std::make_unique<TCalcul>();
        calcul->nomtab = ExtraireLigne(bloc);
        calcul->DAP->StrToDA(bloc, via);
    } else {
        // Older texts have no block around a calculation: its extent is only
        // known by reading it, so the name line is taken first.
        QString nom = ExtraireLigne(S);
        // The name line was already taken off S above, so S now starts at the buttress text and
        // StrToDA reads straight from the remaining document.
        calcul = std::make_unique<TCalcul>();
        calcul->nomtab = std::move(nom);
        calcul->DAP->StrToDA(S, via);
    }
    // A calculation just read starts with result code 0 and clean, so loading it alone never marks
    // it modified.
    calcul->DAP->SetResultatCalcul(0);
    calcul->DAP->ClearModified();
    return calcul;
}

void TCalcul::Assign(const TObjTab& src)
{
    // The name is assigned before the type check, so on EConvertError the name has already changed
    // while the model has not.
    TObjTab::Assign(src);
    const auto* source = dynamic_cast<const TCalcul*>(&src);
    if (!source)
        throw EConvertError(QStringLiteral("mauvaise assignation à TCalcul"));
    DAP->CopierDA(*source->DAP);
}

QString TCalcul::SaveToStr() const { return BlocDelimite(nomtab + kCrLf + DAP->DAToStr()); }

QString TCalcul::CalcToStr() const { return DAP->DAToStr(); }

bool TCalcul::ValiderDonnees() { return DAP->ValiderDonnees(); }

void TCalcul::AfficherDonnees()
{
    DAP->AfficherDonnees();
    // Set only after the model has shown its data; LireFiche tests it before reading the sheet
    // back.
    DAP->PremierAffichageFait = true;
}

void TCalcul::LireFiche()
{
    if (DAP->PremierAffichageFait)
        DAP->LireFiche();
}

QString TCalcul::TitreCalcul() const { return DAP->TitreCalcul(); }

// Gives 0 when there is no model.
int TCalcul::EtatCalcul() const { return DAP ? DAP->ResultatCalcul() : 0; }

TIssueCalcul TCalcul::Calculer(bool AvecValidation)
{
    if (!AvecValidation)
        return DAP->Calculer();
    // Example: data failing validation with message m set DonneesValides false, record m as the
    // reason for not computing, set code -1 and return DonneesInvalides(m); the model's Calculer
    // is not reached.
    if (std::optional<QString> erreur = DAP->ErreurValidation()) {
        DAP->DonneesValides = false;
        DAP->NoterNonCalcule(*erreur);
        DAP->SetResultatCalcul(-1);
        return TIssueCalcul::DonneesInvalides(std::move(*erreur));
    }
    return DAP->Calculer();
}
