// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpManual.h"

#include "util/ApplicationFiles.h"

QString CheminManuel() { return CheminFichierApplication(QStringLiteral("tolvane.qch")); }

QUrl AdresseAide(PageAide page)
{
    const QString racine = QStringLiteral("qthelp://%1/doc/").arg(QLatin1String(kEspaceManuel));
    switch (page) {
    case PageAide::Generale: return QUrl(racine + QStringLiteral("fenetre.html#page-generale"));
    case PageAide::Donnees: return QUrl(racine + QStringLiteral("fenetre.html#donnees"));
    case PageAide::Dessin: return QUrl(racine + QStringLiteral("fenetre.html#dessin"));
    case PageAide::Resultats: return QUrl(racine + QStringLiteral("fenetre.html#resultats"));
    // The Sommaire page breaks to the manual's index.html. So does any value outside the listed
    // cases.
    case PageAide::Sommaire: break;
    }
    return QUrl(racine + QStringLiteral("index.html"));
}
