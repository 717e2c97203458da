// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/AidePerso.h"

#include "settings/PersonalHelp.h"
#include "util/PlatformServices.h"

#include <QAction>
#include <QDir>
#include <QMenu>

TAidePerso::TAidePerso(QObject* parent)
    : QObject(parent)
{
}

void TAidePerso::CreerMenuAidePerso(QMenu& menu, const QString& masque, const QString& dossierApplication)
{
    // Emptied first, so a second call rebuilds the menu instead of adding entries.
    menu.clear();
    FDossier = PreparerDossierAidePerso(dossierApplication);
    TFichiersAidePerso fichiers;
    {
        // The wait cursor lasts only for the listing, ending with this scope.
        const WaitCursor sablier;
        fichiers = ListerAidePerso(FDossier, masque);
    }
    // One warning per refused file, with the same text each time.
    for (int i = 0; i < fichiers.refuses.size(); ++i)
        services().showMessage(kMessageEperluetteAidePerso, PlatformServices::Icon::Warning);
    for (const QString& nom : std::as_const(fichiers.noms)) {
        QAction* entree = menu.addAction(nom);
        entree->setObjectName(QStringLiteral("MiAidePerso"));
        // Each entry captures its own action, so a click opens the file named by that entry's
        // caption.
        connect(entree, &QAction::triggered, this, [this, entree] { APClick(*entree); });
    }
    // Without any file, a single entry explains where to place them.
    if (fichiers.noms.isEmpty()) {
        QAction* explication = menu.addAction(QStringLiteral("Où placer vos aides-mémoire ?"));
        explication->setObjectName(QStringLiteral("MiAidePersoVide"));
        connect(explication, &QAction::triggered, this, [this] { APClickVide(); });
    }
    menu.setToolTipsVisible(true);
    // The menu's status tip shows the folder in native separators.
    menu.menuAction()->setStatusTip(QDir::toNativeSeparators(FDossier));
    menu.setEnabled(true);
}

void TAidePerso::APClick(const QAction& entree)
{
    // A desktop that adds accelerator letters to menus puts "&" in captions:
    // the file's name has none (such names are refused).
    const QString nom = entree.text().remove(u'&');
    // With no opener set, OuvrirAvecShell uses the desktop's, and it shows its own message on
    // failure.
    OuvrirAvecShell(QDir(FDossier).filePath(nom), FOuvreur);
}

void TAidePerso::APClickVide()
{
    services().showMessage(kMessageAidePersoVide, PlatformServices::Icon::Information, QStringLiteral("Aide personnalisée"));
}
