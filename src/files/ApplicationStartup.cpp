// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ApplicationStartup.h"

#include "settings/WinReg.h"

#include <QCoreApplication>
#include <QDir>
#include <exception>

void TDemarrageAppli::Debut(const QStringList& arguments, TWinReg* store)
{
    FLigne = LireLigneDeCommande(arguments);
    FDirAppli = QCoreApplication::applicationDirPath() + u'/';
    FDirInitial = QDir::currentPath();
    // Reset before the early return, so without a store the configuration is 0.
    FConfigActive = 0;
    if (!store)
        return;
    bool nombre = false;
    const int config = FLigne.Valeur(QStringLiteral("CFG")).trimmed().toInt(&nombre);
    // A value of 3 gives 3. Zero, a negative number, or text that is not a number gives 0.
    FConfigActive = nombre && config > 0 ? config : 0;
    try {
        store->ChargeReg(FConfigActive);
    } catch (const std::exception&) {
        // The store said why; the application starts with its own values.
    }
}

void TDemarrageAppli::Fin(TWinReg* store) const
{
    // Stores under the same number loaded at start-up, even if that load threw.
    if (store)
        store->RangeReg(FConfigActive);
}
