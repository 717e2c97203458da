// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/ApplicationFolder.h"

#include <QCoreApplication>

namespace {

QString& DossierChoisi()
{
    // A function-local static, made on first call and shared by every caller; it stays empty until
    // setDossierApplication stores a folder.
    static QString dossier;
    return dossier;
}

} // namespace

QString DossierApplication()
{
    const QString& choisi = DossierChoisi();
    return choisi.isEmpty() ? QCoreApplication::applicationDirPath() : choisi;
}

void setDossierApplication(const QString& dossier) { DossierChoisi() = dossier; }
