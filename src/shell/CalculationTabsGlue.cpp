// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CalculationTabsGlue.h"

#include "documents/Calcul.h"
#include "editing/DataControl.h"
#include "model/DonneesAppli.h"
#include "shell/DocumentSession.h"
#include "shell/TabBand.h"

TLiaisonOnglets::TLiaisonOnglets(TOngletsCalculs& onglets, TDocumentSession& session)
    : FOnglets(onglets)
    , FSession(session)
{
    // The session's general page goes to tab 0, and the bar edits through the session's data
    // control; both references must outlive this object.
    FOnglets.InitPG(FSession.ObjetPG());
    FOnglets.setDataControl(&FSession.DC());
    FOnglets.setOndcGetNouvelObjet([this] { return NouvelObjet(); });
}

TLiaisonOnglets::~TLiaisonOnglets()
{
    // The callback captures this, so it is cleared first; otherwise the bar could still call
    // NouvelObjet on a destroyed object.
    FOnglets.setOndcGetNouvelObjet(nullptr);
    FOnglets.setDataControl(nullptr);
}

TObjTab* TLiaisonOnglets::NouvelObjet() { return FSession.NouveauCalcul(); }

void TLiaisonOnglets::AvantSelection(int, bool& CanSelect)
{
    // Pending edits are recorded before the bar moves its selection, and the selection is never
    // refused.
    EnregistrerTousChangements();
    CanSelect = true;
}

void TLiaisonOnglets::SelectionChangee() { FSession.SelectionOngletsChangee(); }

void TLiaisonOnglets::OngletsChanges() { FSession.OngletsChanges(); }

std::optional<QColor> TLiaisonOnglets::CouleurLegende(int ix) const
{
    // Tab 0 holds the general page and gets no colour, nor does an index outside the bar: with 3
    // tabs, only 1 and 2 can get one.
    if (ix < 1 || ix >= FOnglets.Bande().TabsCount())
        return std::nullopt;
    const auto* calcul = dynamic_cast<const TCalcul*>(FOnglets.Bande().GetObjet(ix));
    if (!calcul)
        return std::nullopt;
    // EtatCalcul -1 gives red, 0 gives black, and any other state leaves the default caption
    // colour.
    switch (calcul->EtatCalcul()) {
    case -1:
        return QColor(255, 0, 0);
    case 0:
        return QColor(0, 0, 0);
    default:
        return std::nullopt;
    }
}

std::optional<QColor> TLiaisonOnglets::CouleurFond(int ix) const
{
    if (ix < 1 || ix >= FOnglets.Bande().TabsCount())
        return std::nullopt;
    const auto* calcul = dynamic_cast<const TCalcul*>(FOnglets.Bande().GetObjet(ix));
    // The background is coloured only when the calculation's results are up to date with its data;
    // an empty string from CouleurNiveau also gives no colour.
    if (!calcul || !calcul->DAP || !calcul->DAP->ResultatsAJour())
        return std::nullopt;
    const QString couleur = CouleurNiveau(calcul->DAP->Data.StatutGlobal);
    return couleur.isEmpty() ? std::nullopt : std::optional<QColor>(QColor(couleur));
}

void TLiaisonOnglets::AvantMenu() { EnregistrerTousChangements(); }

bool TLiaisonOnglets::CommandePossible(TCommandeOnglet commande) const
{
    return FSession.DocumentOuvert() && FOnglets.CommandePossible(commande);
}

void TLiaisonOnglets::ExecuterCommande(TCommandeOnglet commande)
{
    if (!CommandePossible(commande))
        return;
    TBandeOnglets& bande = FOnglets.Bande();
    // The count before the command marks where new tabs start. With 4 tabs and 2 duplicated, tabs
    // 4 and 5 are new; the loop selects 5 then 4, and tab 4 is scrolled into view.
    const int avant = bande.TabsCount();
    FOnglets.Executer(commande);
    // The copies made are what the user works on next: selected and shown.
    if (commande == TCommandeOnglet::DupliquerEnFin && bande.TabsCount() > avant) {
        bande.DeSelect();
        for (int ix = bande.TabsCount() - 1; ix >= avant; --ix)
            bande.SetSelection(ix, true); // the first copy ends as the anchor
        bande.RendreVisible(avant);
        FSession.MAJCalculs();
        SelectionChangee();
    }
    // Cut, copy and save-as-default leave the tabs unchanged, so the document's lists and the bar
    // are not refreshed.
    if (commande == TCommandeOnglet::Couper || commande == TCommandeOnglet::Copier
        || commande == TCommandeOnglet::EnregistrerCommeDefaut)
        return;
    FSession.MAJCalculs();
    FOnglets.Bande().Repeindre();
}

// ------------------------------------------------------------ view

void TVueSessionOnglets::InitOnglets()
{
    // Each method of the view does nothing while no tabs are bound.
    if (FOnglets)
        FOnglets->Init();
}

void TVueSessionOnglets::AjouterOnglets(const QList<TCalcul*>& calculs)
{
    if (!FOnglets)
        return;
    // A list of TCalcul* does not convert to one of TObjTab*, so each pointer is appended in turn.
    QList<TObjTab*> objets;
    for (TCalcul* calcul : calculs)
        objets << calcul;
    FOnglets->AddTOs(objets);
}

void TVueSessionOnglets::SelectionnerPageGenerale()
{
    // An empty bar has no tab 0 to select.
    if (!FOnglets || FOnglets->Bande().TabsCount() == 0)
        return;
    FOnglets->Bande().DeSelect();
    FOnglets->Bande().SetSelection(0, true);
    FOnglets->Bande().Repeindre();
}

QList<TObjetEdite*> TVueSessionOnglets::ObjetsOnglets() const
{
    QList<TObjetEdite*> objets;
    if (FOnglets)
        for (TObjTab* objet : FOnglets->ObjTabs())
            objets << objet;
    return objets;
}

QList<TObjetEdite*> TVueSessionOnglets::ObjetsOngletsSel() const
{
    return FOnglets ? FOnglets->ObjTabsSel() : QList<TObjetEdite*>();
}

void TVueSessionOnglets::SelectionnerObjets(const QList<TObjetEdite*>& objets)
{
    if (FOnglets)
        FOnglets->SetObjSel(objets);
}

void TVueSessionOnglets::RendreVisiblePremierOnglet()
{
    if (FOnglets)
        FOnglets->RendreVisible(0);
}

void TVueSessionOnglets::RepeindreOnglets()
{
    if (FOnglets)
        FOnglets->Bande().Repeindre();
}
