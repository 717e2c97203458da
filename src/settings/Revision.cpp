// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Revision.h"

#include <QStringList>

#ifndef TOLVANE_VERSION
// When the build defines no version, the empty text splits into a single empty part, which toUInt
// rejects, so NumRevision gives "informations de révision non accessibles".
#define TOLVANE_VERSION ""
#endif

QString TexteRevision(const QString& version)
{
    QStringList nombres = version.trimmed().split(u'.');
    bool lisible = !nombres.isEmpty() && nombres.size() <= 4;
    for (const QString& nombre : std::as_const(nombres)) {
        bool ok = false;
        const uint valeur = nombre.toUInt(&ok);
        lisible = lisible && ok && nombre == QString::number(valeur);
    }
    if (!lisible)
        return QStringLiteral("informations de révision non accessibles");
    while (nombres.size() < 4)
        nombres.append(QStringLiteral("0"));
    return QStringLiteral("Révision ") + nombres.join(u'.');
}

QString NumRevision() { return TexteRevision(QStringLiteral(TOLVANE_VERSION)); }

void TChoixRevision::Charger(const QString& valeurStockee)
{
    // The comparison is exact and case-sensitive.
    FNePlusAfficher = valeurStockee == FRevision;
    FInitial = true;
}

bool TChoixRevision::AfficherAuDemarrage()
{
    const bool afficher = FInitial && !FNePlusAfficher;
    // Clearing FInitial makes every later call false until Charger runs again.
    FInitial = false;
    return afficher;
}
