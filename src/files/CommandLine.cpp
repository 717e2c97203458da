// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CommandLine.h"

#include "files/LockFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool estSwitch(const QString& argument)
{
    if (!argument.startsWith(u'/'))
        return false;
    const QString nom = argument.mid(1).section(u':', 0, 0);
    return !nom.contains(u'/') && !nom.contains(u'.');
}

} // namespace

// Matches on the stored "NAME=" prefix, so the lookup ignores letter case; "/cfg:2" is stored as
// "CFG=2" and Valeur("Cfg") gives "2". With a repeated switch, the first entry wins.
QString LigneDeCommande::Valeur(const QString& nom) const
{
    const QString prefixe = nom.toUpper() + u'=';
    for (const QString& param : Params)
        if (param.startsWith(prefixe))
            return param.mid(prefixe.size());
    return {};
}

// Only an entry of exactly "NAME=" counts: "/X" is found, "/X:1" is not.
bool LigneDeCommande::Switch(const QString& nom) const { return Params.contains(nom.toUpper() + u'='); }

LigneDeCommande LireLigneDeCommande(const QStringList& arguments)
{
    LigneDeCommande ligne;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Arguments after the first empty one are ignored.
        if (argument.isEmpty())
            break;
        if (estSwitch(argument)) {
            const QString corps = argument.mid(1);
            const qsizetype deuxPoints = corps.indexOf(u':');
            const QString nom = deuxPoints < 0 ? corps : corps.left(deuxPoints);
            const QString valeur = deuxPoints < 0 ? QString() : corps.mid(deuxPoints + 1);
            ligne.Params.append(nom.toUpper() + u'=' + valeur);
        } else if (i == 0) {
            ligne.FichierAOuvrir = CheminComplet(argument);
        }
    }
    return ligne;
}

QString CheminComplet(const QString& path)
{
    // One spelling of a document's path for its lock, the recent list and
    // the title.
    return canonicalDocumentPath(path);
}
