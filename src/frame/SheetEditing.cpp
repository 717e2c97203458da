// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/SheetEditing.h"

#include "model/ButtressText.h"
#include "util/TextFields.h"

#include <algorithm>
#include <exception>
#include <limits>

// The max keeps any result below zero, such as that of a row far above the first title, at section
// 0.
int SectionActive(int ligneSelectionnee)
{
    // Truncated towards zero, so the rows above the first title count as the
    // first section.
    return std::max(0, (ligneSelectionnee - TSheetRows::kLignesEnTete) / TSheetRows::kLignesParSection);
}

// Each move picks a raw target that the clamp then brings into 0 to nbSections-1. With 3 sections,
// Suivant from section 2 gives 3, clamped back to 2; Dernier uses the int maximum to land on the
// last one. With no sections, the target is 0.
PositionFiche Naviguer(DeplacementSection deplacement, int active, int nbSections)
{
    int cible = 0;
    switch (deplacement) {
    case DeplacementSection::Premier: cible = 0; break;
    case DeplacementSection::Precedent: cible = active - 1; break;
    case DeplacementSection::Suivant: cible = active + 1; break;
    case DeplacementSection::Dernier: cible = std::numeric_limits<int>::max(); break;
    }
    cible = std::clamp(cible, 0, std::max(0, nbSections - 1));
    const int titre = TSheetRows::Ligne(cible, 0);
    // The section's title row goes to the top, and its first row below is selected.
    return {titre, titre + 1};
}

QString LibelleMenu(CommandeSection commande, int k)
{
    switch (commande) {
    case CommandeSection::AjouterEnFin: return QStringLiteral("Ajouter une section en fin");
    case CommandeSection::InsererAvantActive:
        return QStringLiteral("Insérer une section avant la section active (%1)").arg(k);
    case CommandeSection::SupprimerActive: return QStringLiteral("Supprimer la section active (%1)").arg(k);
    case CommandeSection::SupprimerDerniere: return QStringLiteral("Supprimer la dernière section");
    }
    // Reached only for a value outside the enum.
    return {};
}

QString LibelleSaisie(int ligne) { return kURtextValeur + QStringLiteral(" : ") + TSheetRows::NomLigne(ligne); }

QString LibelleAnnulation(CommandeSection commande)
{
    switch (commande) {
    case CommandeSection::AjouterEnFin: return QStringLiteral("ajouter une section");
    case CommandeSection::InsererAvantActive: return QStringLiteral("insérer une section");
    case CommandeSection::SupprimerActive: return QStringLiteral("supprimer la section active");
    case CommandeSection::SupprimerDerniere: return QStringLiteral("supprimer la dernière section");
    }
    return {};
}

// Every command reports whether it changed the list, so a refused deletion records nothing.
bool AppliquerCommandeSection(TData& data, CommandeSection commande, int active)
{
    QList<TSection>& sections = data.Sections;
    const qsizetype n = sections.size();
    switch (commande) {
    case CommandeSection::AjouterEnFin:
        // A new section at the end copies the last one, or starts from a default section when the
        // list is empty.
        sections.append(n > 0 ? sections.last() : TSection{});
        return true;
    case CommandeSection::InsererAvantActive: {
        if (n == 0) {
            sections.append(TSection{});
            return true;
        }
        const qsizetype ix = std::clamp<qsizetype>(active, 0, n - 1);
        // The active section is copied out before the insert, so the value inserted does not refer
        // into the list it grows. The copy lands at ix and the original moves to ix+1.
        const TSection copie = sections[ix];
        sections.insert(ix, copie);
        return true;
    }
    case CommandeSection::SupprimerActive:
        // Both deletions keep at least one section. A deletion clamps active, so active 5 with 3
        // sections removes index 2.
        if (n < 2)
            return false;
        sections.removeAt(std::clamp<qsizetype>(active, 0, n - 1));
        return true;
    case CommandeSection::SupprimerDerniere:
        if (n < 2)
            return false;
        sections.removeLast();
        return true;
    }
    return false;
}

// Resets the pending edits. With plusieurs, FDonnees stays a default TData, so the rows are filled
// empty.
void TFicheContrefort::Afficher(const QString& valeur, bool plusieurs)
{
    Libre = valeur;
    FPlusieurs = plusieurs;
    FEnAttente.clear();
    FDonnees = TData{};
    if (!plusieurs) {
        try {
            QString texte = valeur;
            TexteVersData(texte, FDonnees);
        } catch (const std::exception&) {
            // An unreadable text shows an empty sheet; validation judges it later.
            FDonnees = TData{};
        }
    }
    FLignes.Remplir(FDonnees);
}

void TFicheContrefort::Appliquer(TData& data, const Operation& operation)
{
    if (operation.commande)
        AppliquerCommandeSection(data, *operation.commande, operation.active);
    else
        TSheetRows::AppliquerSaisie(data, operation.ligne, operation.valeur);
}

// With nothing pending, the text is returned as given, without parsing it.
QString TFicheContrefort::ValeurPour(const QString& texte) const
{
    if (FEnAttente.isEmpty())
        return texte;
    TData data;
    try {
        QString lu = texte;
        TexteVersData(lu, data);
    } catch (const std::exception&) {
        // A text that cannot be read is left as it is: it holds nothing to
        // write one field into.
        return texte;
    }
    // Data whose sections could not be read are not rewritten, since writing them back would lose
    // what was not read.
    if (data.SectionsIllisibles)
        return texte;
    // The comparison is with the text rewritten from the same data, not with texte. A text that
    // only writes back differently still counts as unchanged.
    const QString avant = DataVersTexte(data);
    for (const Operation& operation : FEnAttente)
        Appliquer(data, operation);
    const QString ecrit = DataVersTexte(data);
    // Nothing changed (a field of a section this calculation does not have,
    // or the value it already held): the text stays byte for byte as it was.
    return ecrit == avant ? texte : ecrit;
}

// Out-of-range and read-only rows are refused. A value equal to what the row shows returns true
// but records nothing.
bool TFicheContrefort::DefinirValeur(int ligne, const QString& valeur)
{
    if (ligne < 0 || ligne >= FLignes.NbLignes() || FLignes.LigneFiche(ligne).lectureSeule)
        return false;
    if (FLignes.LigneFiche(ligne).valeur == valeur)
        return true;
    FLignes.DefinirValeur(ligne, valeur);
    Operation saisie{ligne, valeur, std::nullopt, 0};
    // The value goes into the data shown at once, and is queued so that ValeurPour writes it into
    // each calculation read.
    Appliquer(FDonnees, saisie);
    FEnAttente.append(std::move(saisie));
    return true;
}

// With several calculations, FDonnees is empty, so the command is not tried here; it is queued and
// judged per calculation in ValeurPour. For a single calculation, a refused command is not queued.
bool TFicheContrefort::AppliquerCommande(CommandeSection commande, int active)
{
    Operation operation{-1, QString(), commande, active};
    if (!FPlusieurs) {
        if (!AppliquerCommandeSection(FDonnees, commande, active))
            return false;
        FLignes.Remplir(FDonnees);
    }
    FEnAttente.append(std::move(operation));
    return true;
}
