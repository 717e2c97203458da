// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/Calcul.h"
#include "editing/DcBaseRelais.h"
#include "model/DonneesAppli.h"
#include "shell/CalculationTabsGlue.h"
#include "shell/DocumentSession.h"

#include <QList>
#include <QString>
#include <functional>

// The main window's view without its widgets, for the tests of the session,
// of the tabs and of the buttress frame. It records what the session asks it
// to show. Its tab part is the calculation tabs once some are attached
// (setOnglets), else, when it knows its session, a list of its own; the memo is one text behind a relay,
// unless the test hands the relay of a real memo; the sheet does what the
// test's hooks do.
struct VueSessionFactice : TVueSessionOnglets {
    // One text behind a relay, as a field of the window shows it.
    struct Controle {
        TdcBaseRelais relais;
        QString contenu;
        QString affiche;
        bool multi = false;
        Controle()
        {
            relais.BROnAfficherCdS = [this](bool m, const QString& v, bool) {
                multi = m;
                contenu = affiche = v;
            };
            relais.BROnLireCdS = [this](QString& v) { v = contenu; };
            relais.BROnLireEtatCdS = [this](bool& change) { change = contenu != affiche; };
        }
    };

    TDocumentSession* session = nullptr; // set: the view keeps its own tab list
    QList<TObjetEdite*> onglets;          // the own tab list, without attached tabs
    QList<TObjetEdite*> selection;
    Controle memo;
    Controle repere;                      // a sheet field for the tests that want one
    TdcBaseRelais* relaisMemo = nullptr;  // a real memo's relay, when the test has one

    QString titre = QStringLiteral("Tolvane");
    Page page = Page::Aucune;
    EtatCommandes commandes;
    bool focusMemo = false;
    QList<TDonneesAppli*> affiches;
    QList<TDonneesAppli*> lus;
    int repeints = 0;

    // What the sheet does, when the test gives it something to do.
    std::function<void(TDonneesAppli&)> surAfficherDonnees;
    std::function<void(TDonneesAppli&)> surLireFiche;
    std::function<void(TDonneesAppli&)> surAfficherVerdict;

    bool ListePropre() const { return session && !Onglets(); }

    void AfficherTitre(const QString& t) override { titre = t; }
    void AfficherPage(Page p) override { page = p; }
    void AppliquerCommandes(const EtatCommandes& etat) override { commandes = etat; }
    TdcBaseRelais& RelaisMemo() override { return relaisMemo ? *relaisMemo : memo.relais; }
    void ViderMemo() override { memo.contenu.clear(); }
    void DonnerFocusMemo() override { focusMemo = true; }
    void RetirerFocus() override { focusMemo = false; }
    void AfficherDonnees(TDonneesAppli& DA) override
    {
        affiches.append(&DA);
        if (surAfficherDonnees)
            surAfficherDonnees(DA);
    }
    void LireFiche(TDonneesAppli& DA) override
    {
        lus.append(&DA);
        if (surLireFiche)
            surLireFiche(DA);
    }
    void AfficherVerdict(TDonneesAppli& DA) override
    {
        if (surAfficherVerdict)
            surAfficherVerdict(DA);
    }

    void InitOnglets() override
    {
        if (!ListePropre())
            return TVueSessionOnglets::InitOnglets();
        onglets = {&session->ObjetPG()};
        selection.clear();
    }
    void AjouterOnglets(const QList<TCalcul*>& calculs) override
    {
        if (!ListePropre())
            return TVueSessionOnglets::AjouterOnglets(calculs);
        for (TCalcul* c : calculs)
            onglets.append(c);
    }
    void SelectionnerPageGenerale() override
    {
        if (!ListePropre())
            return TVueSessionOnglets::SelectionnerPageGenerale();
        selection = {onglets.front()};
    }
    QList<TObjetEdite*> ObjetsOnglets() const override
    {
        return ListePropre() ? onglets : TVueSessionOnglets::ObjetsOnglets();
    }
    QList<TObjetEdite*> ObjetsOngletsSel() const override
    {
        return ListePropre() ? selection : TVueSessionOnglets::ObjetsOngletsSel();
    }
    void SelectionnerObjets(const QList<TObjetEdite*>& objets) override
    {
        if (!ListePropre())
            return TVueSessionOnglets::SelectionnerObjets(objets);
        selection.clear();
        for (TObjetEdite* o : onglets)
            if (objets.contains(o))
                selection.append(o);
    }
    void RendreVisiblePremierOnglet() override
    {
        if (!ListePropre())
            TVueSessionOnglets::RendreVisiblePremierOnglet();
    }
    void RepeindreOnglets() override
    {
        ++repeints;
        if (!ListePropre())
            TVueSessionOnglets::RepeindreOnglets();
    }
};
