// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/gui/HostedButtressFrame.h"

#include "frame/gui/FTolvane.h"
#include "shell/gui/FBaseM2.h"


// The frame widget gets the window's session, the address of its WR() and the panel as its Qt
// parent. The wrapper keeps only a plain pointer and never deletes the frame.
TCadreHeberge::TCadreHeberge(QWidget& panneau, TFBaseM2& fenetre)
    // The frame reads its own settings (the sheet's width) as it is made.
    : FCadre(new TFTolvane(fenetre.Session(), &fenetre.WR(), &panneau))
{
}

QWidget* TCadreHeberge::Widget() { return FCadre; }

QSize TCadreHeberge::TailleMinimale() const { return {}; }

// These calls pass straight to the hosted frame and do no work of their own. The window's commands
// therefore act exactly as the frame does.
void TCadreHeberge::AfficherDonnees(TDonneesAppli& DA) { FCadre->AfficherDonnees(DA); }

void TCadreHeberge::LireFiche(TDonneesAppli& DA) { FCadre->LireFiche(DA); }

void TCadreHeberge::AfficherVerdict(TDonneesAppli& DA) { FCadre->AfficherVerdict(DA); }

void TCadreHeberge::RangerReglages() { FCadre->RangerReglages(); }

void TCadreHeberge::RapportDocument() { FCadre->RapportDocument(); }

QString TCadreHeberge::SaisieFicheEnCours(const QString& texte) const { return FCadre->SaisieFicheEnCours(texte); }

PageAide TCadreHeberge::PageAideActive() const
{
    // A Donnees page breaks to the shared return below. So do values outside the listed cases:
    // each ends on the data page of the manual.
    switch (FCadre->PageActive()) {
    case PageCadre::Dessin: return PageAide::Dessin;
    case PageCadre::Resultats: return PageAide::Resultats;
    case PageCadre::Donnees: break;
    }
    return PageAide::Donnees;
}

TFabriqueCadre FabriqueCadreContrefort()
{
    // The lambda captures nothing. Each call builds a new frame under the given panel and returns
    // it through the base interface's unique_ptr.
    return [](QWidget& panneau, TFBaseM2& fenetre) -> std::unique_ptr<TCadreContrefort> {
        return std::make_unique<TCadreHeberge>(panneau, fenetre);
    };
}
