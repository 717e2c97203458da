// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/ApplicationFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList DossiersFichiersApplication(const QString& executableFolder)
{
    const QDir executable(executableFolder);
    // cleanPath folds the "..": an executable folder /opt/x/bin yields /opt/x/bin, then
    // /opt/x/share/tolvane, the order in which the search below tries them.
    return {QDir::cleanPath(executable.absolutePath()),
            QDir::cleanPath(executable.absoluteFilePath(QStringLiteral("../share/tolvane")))};
}

QString CheminFichierApplication(const QString& nom, const QString& executableFolder)
{
    const QStringList dossiers = DossiersFichiersApplication(executableFolder);
    for (const QString& dossier : dossiers) {
        const QString chemin = QDir(dossier).filePath(nom);
        if (QFileInfo::exists(chemin))
            return chemin;
    }
    // The list always holds two folders, so first() is the one beside the executable, used when no
    // folder holds nom.
    return QDir(dossiers.first()).filePath(nom);
}

QString CheminFichierApplication(const QString& nom)
{
    // applicationDirPath needs a QCoreApplication instance, hence the check before asking it.
    const QString executable =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return CheminFichierApplication(nom, executable);
}
