// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PersonalHelp.h"

#include "util/Errors.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool DossierPret(const QString& dossier)
{
    // True for an existing folder or one created with its parents; a plain file of that name fails
    // both tests.
    return QFileInfo(dossier).isDir() || QDir().mkpath(dossier);
}

bool AJoker(QStringView texte) { return texte.contains(u'*') || texte.contains(u'?'); }

// "*" any run of characters, "?" one character, the rest as it is.
bool CorrespondJokers(QStringView nom, QStringView masque)
{
    qsizetype n = 0;
    qsizetype m = 0;
    // etoile is the mask position of the last "*" seen and reprise the name position where it
    // started; on a mismatch the star takes one more character and matching resumes. With "ab.txt"
    // and "*.txt", the star grows over "a" and "b", then ".txt" matches to the end.
    qsizetype etoile = -1;
    qsizetype reprise = 0;
    while (n < nom.size()) {
        // Characters compare case-folded; "?" takes any one character.
        if (m < masque.size() && (masque[m] == u'?' || masque[m].toCaseFolded() == nom[n].toCaseFolded())) {
            ++n;
            ++m;
        } else if (m < masque.size() && masque[m] == u'*') {
            etoile = m++;
            reprise = n;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    // Stars left at the end of the mask match an empty run.
    while (m < masque.size() && masque[m] == u'*')
        ++m;
    return m == masque.size();
}

QStringView Extension(QStringView nom)
{
    const qsizetype point = nom.lastIndexOf(u'.');
    return point < 0 ? QStringView() : nom.mid(point + 1);
}

} // namespace

QString PreparerDossierAidePerso(const QString& dossierApplication)
{
    const QString aupresDeLApplication = QDir(dossierApplication).filePath(kNomDossierAidePerso);
    // cleanPath drops a trailing separator, so a folder given as ".../bin/" also counts as
    // installed.
    const bool installe = QFileInfo(QDir::cleanPath(dossierApplication)).fileName() == QLatin1String("bin");
    if (!installe && DossierPret(aupresDeLApplication))
        return aupresDeLApplication;
    // An empty location means no data folder is available, and only the exception remains.
    const QString donnees = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!donnees.isEmpty()) {
        const QString personnel = QDir(donnees).filePath(kNomDossierAidePerso);
        if (DossierPret(personnel))
            return personnel;
    }
    throw EInOutError(QStringLiteral("impossible de créer le répertoire AIDE_PERSO : ") + QDir::toNativeSeparators(aupresDeLApplication));
}

bool CorrespondMasque(const QString& nom, const QString& masque)
{
    // Without this shortcut "*.*" would need a dot in the name, so names with no extension would
    // not match.
    if (masque == QLatin1String("*.*") || masque == QLatin1String("*"))
        return true;
    if (!CorrespondJokers(nom, masque))
        return false;
    const QStringView extensionMasque = Extension(masque);
    // A mask with no dot, or with a wildcard in its extension, is decided by the wildcard match
    // alone.
    if (!masque.contains(u'.') || AJoker(extensionMasque))
        return true;
    return Extension(nom).compare(extensionMasque, Qt::CaseInsensitive) == 0;
}

TFichiersAidePerso ListerAidePerso(const QString& dossier, const QString& masque)
{
    TFichiersAidePerso fichiers;
    // Hidden files are left out by the filter (no QDir::Hidden), and so are
    // sockets, pipes and broken links (no QDir::System).
    const QFileInfoList trouves = QDir(dossier).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : trouves) {
        const QString nom = info.fileName();
        if (info.isHidden() || !CorrespondMasque(nom, masque))
            continue;
        // Names with "&" are kept apart so the caller can warn about them instead of listing them.
        if (nom.contains(u'&'))
            fichiers.refuses.append(nom);
        else
            fichiers.noms.append(nom);
    }
    return fichiers;
}
