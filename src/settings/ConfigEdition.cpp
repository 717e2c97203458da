// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfigEdition.h"

#include "util/FileDialogFilter.h"
#include "util/PlatformServices.h"

#include <QFileInfo>

namespace {

const QString kTitreSaisie = QStringLiteral("Configurer");

} // namespace

// The parameter list is parsed once here, while the values stay as one text whose fields are
// indexed like the parameters.
TEditionConfig::TEditionConfig(const QString& listeParametres, const QString& valeurs)
    : FParametres(LireParametres(listeParametres))
    , FValtxt(valeurs)
{
}

bool TEditionConfig::RechercherPossible(int index) const
{
    // Searching requires both that the parameter can be modified and that its type has a search
    // editor.
    return ModifierPossible(index) && EditeurRechercher(FParametres[index].type) != TEditeurRechercher::Aucun;
}

// Only the field at index is replaced in the values text; the other fields are kept.
void TEditionConfig::Stocker(int index, const QString& valeur) { FValtxt = AvecChampValeur(FValtxt, index, valeur); }

// Returns true only when a new value was stored; any refusal, absent editor or cancel returns
// false and leaves the values unchanged.
bool TEditionConfig::Modifier(int index, const TEditeursGraphiques& editeurs)
{
    if (!ModifierPossible(index))
        return false;
    const TParametreConfig& p = FParametres[index];
    switch (EditeurModifier(p.type)) {
    case TEditeurModifier::Aucun: return false;
    case TEditeurModifier::Texte: {
        const auto saisie = services().inputText(kTitreSaisie, p.libelle, Valeur(index));
        if (!saisie)
            return false;
        // Integer parameters are passed through ValeurEntier before they are stored; other text is
        // stored as typed.
        Stocker(index, p.type == TTypeParametre::Entier ? ValeurEntier(*saisie) : *saisie);
        return true;
    }
    case TEditeurModifier::OuiNon: {
        // Either answer is a choice the user made, and is stored.
        switch (services().ask(p.libelle + QStringLiteral(" ?"), PlatformServices::Buttons::YesNo,
                               QStringLiteral("Confirmation"))) {
        case PlatformServices::Answer::Yes: Stocker(index, ValeurOuiNon(true)); return true;
        case PlatformServices::Answer::No: Stocker(index, ValeurOuiNon(false)); return true;
        // Any answer other than yes or no, such as a closed box, stores nothing.
        default: return false;
        }
    }
    case TEditeurModifier::Couleur: {
        // The colour editor is optional; without it, colour parameters cannot be edited.
        if (!editeurs.couleur)
            return false;
        const auto couleur = editeurs.couleur(CouleurDeValeur(Valeur(index)), p.libelle);
        // An invalid colour is treated like a cancel.
        if (!couleur || !couleur->isValid())
            return false;
        Stocker(index, ValeurCouleur(*couleur));
        return true;
    }
    }
    return false;
}

bool TEditionConfig::Rechercher(int index, const TEditeursGraphiques& editeurs)
{
    if (!RechercherPossible(index))
        return false;
    const TParametreConfig& p = FParametres[index];
    switch (EditeurRechercher(p.type)) {
    case TEditeurRechercher::Aucun: return false;
    case TEditeurRechercher::Dossier: {
        // The folder dialog starts at the full path of the current value, and the chosen folder is
        // stored as a full path.
        const auto choisi = services().folderName(p.libelle, CheminCompletConfig(Valeur(index)));
        if (!choisi)
            return false;
        Stocker(index, CheminCompletConfig(*choisi));
        return true;
    }
    case TEditeurRechercher::Fichier: {
        // The dialog opens in the folder of the current file (the current
        // folder when there is none yet).
        const QString actuel = Valeur(index).trimmed();
        const QString dossier =
            actuel.isEmpty() ? CheminCompletConfig(QString()) : QFileInfo(CheminCompletConfig(actuel)).absolutePath();
        const auto choisi = services().openFileName(p.libelle, dossier, FiltreDialogue(p.filtre));
        // A choice made only of blanks is treated like a cancel.
        if (!choisi || choisi->trimmed().isEmpty())
            return false;
        const QString chemin = CheminCompletConfig(AvecExtensionParDefaut(choisi->trimmed(), p.extension));
        // The default extension is added before the path is completed. NomFichier parameters keep
        // only the file name, and others keep the full path.
        Stocker(index, p.type == TTypeParametre::NomFichier ? QFileInfo(chemin).fileName() : chemin);
        return true;
    }
    case TEditeurRechercher::Imprimante: {
        if (!editeurs.imprimante)
            return false;
        const auto imprimante = editeurs.imprimante();
        // An empty printer name counts as no choice.
        if (!imprimante || imprimante->isEmpty())
            return false;
        Stocker(index, *imprimante);
        return true;
    }
    }
    return false;
}
