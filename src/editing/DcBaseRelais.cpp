// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/DcBaseRelais.h"

#include "editing/DataControl.h"
#include "editing/UndoRecords.h"
#include "util/PlatformServices.h"

#include <algorithm>

namespace {

// The list is a function-local static, so it exists before the first relay is constructed. Each
// constructor appends to it and each destructor removes from it, so it holds only live cores, in
// creation order.
std::vector<TdcBaseRelais*>& listeRelais()
{
    static std::vector<TdcBaseRelais*> relais;
    return relais;
}

} // namespace

const std::vector<TdcBaseRelais*>& TousLesRelais() { return listeRelais(); }

TdcBaseRelais* RelaisParNumero(TNumeroSerie numero)
{
    // A reference of 0 stands for "no object", and LireReference also returns 0 for unreadable
    // text, so 0 is refused before the scan and never matches a relay.
    if (numero == 0)
        return nullptr;
    for (TdcBaseRelais* relais : listeRelais())
        if (relais->NumeroSerie() == numero)
            return relais;
    return nullptr;
}

TdcBaseRelais::TdcBaseRelais(QObject* cds) : BRCdS(cds), FNumeroSerie(NouveauNumeroSerie())
{
    listeRelais().push_back(this);
}

// std::erase removes this pointer from the list, so a destroyed core can no longer be returned by
// RelaisParNumero.
TdcBaseRelais::~TdcBaseRelais() { std::erase(listeRelais(), this); }

QString TdcBaseRelais::NomCdS() const { return BRCdS ? BRCdS->objectName() : QString(); }

// The facade sets a tester bound to its control's enabled state; a core with no tester counts as
// enabled.
bool TdcBaseRelais::CdSActif() const { return FCdSActif ? FCdSActif() : true; }

void TdcBaseRelais::AfficherValeur(const QString& value)
{
    // Without a data control, or without both the show and the read handlers, nothing is shown and
    // no flag of the cycle changes.
    if (!BRDataControl || !BROnAfficherCdS || !BROnLireCdS)
        return;
    // The display number taken here is compared by TesterModif and SaisieEnCours, which ask the
    // state handler only while it still equals the data control's NumRaff.
    BRNumRaff = BRDataControl->NumRaff();
    // NouveauCycle and ObjetFait set FnvAffFiche and this call clears it, so a second call for the
    // same object finds it false and reports it.
    if (!FnvAffFiche)
        services().showMessage(NomCdS() + QStringLiteral(" : erreur, 2 appels à AfficherValeur dans la procédure AfficherDonnees"),
                               PlatformServices::Icon::Information);
    FnvAffFiche = false;
    dcModif = false;
    // The value of the previous object is compared before BRValeurTexteTemp is overwritten.
    const bool same = value == BRValeurTexteTemp;
    BRValeurTexteTemp = value;
    // Example with three objects holding "a", "a", "b": the first call, just after NouveauCycle,
    // shows "a". The second finds the same value and does nothing. The third differs, so the
    // control shows "values differ", and FAffiMult keeps later objects from changing it.
    if (FinitAff) {
        BROnAfficherCdS(false, value, false);
        FAffiMult = false;
    } else if (!FAffiMult && !same) {
        // From here on, later objects of the cycle change nothing.
        FAffiMult = true;
        BROnAfficherCdS(true, QString(), false);
    }
}

bool TdcBaseRelais::LireValeur(QString& value)
{
    if (!BRDataControl || !BROnLireCdS)
        return false;
    if (!BRModeUndoRedo) {
        // A control that shows "values differ" and was not touched leaves
        // every object its own value.
        if (FAffiMult)
            return false;
        const QString avant = value;
        // While the control counts as changed, each object's current value is appended, escaped
        // and followed by kSepValeur, before the control's value replaces it. This builds the list
        // of values that undo restores.
        if (dcModif)
            BRValPrec += ProtegerTexteUR(value) + kSepValeur;
        BROnLireCdS(value);
        // FValeurChangee is set only when the control's value really differs from the object's,
        // not merely because the control was marked changed.
        if (dcModif && value != avant)
            FValeurChangee = true;
        return true;
    }
    // A replay writes the stored value whatever the control shows, also when
    // the control shows "values differ" (the objects it restores differ).
    if (!Fundoing)
        return false;
    BRValPrec += ProtegerTexteUR(value) + kSepValeur;
    value = BRValeurTexteTemp;
    return true;
}

bool TdcBaseRelais::TesterModif()
{
    // A change already known ends the "values differ" state, so the following reads write the
    // control's value into every object.
    if (dcModif) {
        FAffiMult = false;
        return true;
    }
    // The state handler is asked only for an enabled control that still shows this refresh; with a
    // stale display number the test would compare against another display.
    if (!BROnLireEtatCdS || !CdSActif() || !BRDataControl || BRNumRaff != BRDataControl->NumRaff())
        return false;
    BROnLireEtatCdS(dcModif);
    if (dcModif) {
        FAffiMult = false;
        return true;
    }
    return false;
}

void TdcBaseRelais::ValiderSaisie()
{
    if (BROnValiderSaisie && CdSActif())
        BROnValiderSaisie();
}

bool TdcBaseRelais::SaisieEnCours() const
{
    if (!BRDataControl || !CdSActif())
        return false;
    if (BROnSaisieEnCours)
        return BROnSaisieEnCours();
    if (!BROnLireEtatCdS || BRNumRaff != BRDataControl->NumRaff())
        return false;
    bool change = false;
    BROnLireEtatCdS(change);
    return change;
}

void TdcBaseRelais::LectureTerminee()
{
    if (BROnLectureTerminee)
        BROnLectureTerminee();
}

// Starts a display cycle: FinitAff makes the next AfficherValeur show its value plainly and reset
// FAffiMult. The values collected for undo are dropped.
void TdcBaseRelais::NouveauCycle()
{
    BRZS.clear();
    BRValPrec.clear();
    FinitAff = true;
    FnvAffFiche = true;
    BRValeurTexteTemp.clear();
    FValeurChangee = false;
}

// After each object, FinitAff is cleared, so the next AfficherValeur compares its value with this
// one instead of showing it.
void TdcBaseRelais::ObjetFait()
{
    FinitAff = false;
    FnvAffFiche = true;
}

void TdcBaseRelais::DebutRejeu()
{
    BRModeUndoRedo = true;
    // Fundoing starts cleared, so LireValeur hands over nothing until it is set.
    Fundoing = false;
    // The values a replay overwrites are collected afresh: what the last read
    // collected already sits in its record.
    BRValPrec.clear();
}

void TdcBaseRelais::FinRejeu()
{
    BRModeUndoRedo = false;
    Fundoing = false;
}
