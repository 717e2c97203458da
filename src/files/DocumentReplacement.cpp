// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DocumentReplacement.h"

#include "util/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <csignal>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A copy of the file at source, written safely to target (for file systems
// that have no hard links).
bool copyFile(const QString& source, const QString& target)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return !writeFileAtomically(target, bytes).has_value();
}

} // namespace

int SupprimerTemporairesAbandonnes(const QString& folder)
{
    static const QRegularExpression temporaire(QStringLiteral("^\\..+\\.(?:enr|tmp)(\\d+)-\\d+$"));
    static const QRegularExpression lienBak(QStringLiteral("^.+\\.bak\\.enr(\\d+)$"));
    const QDir dossier(folder);
    const QDateTime limite = QDateTime::currentDateTime().addSecs(-DocumentReplacement::kAgeTemporaireAbandonneSecondes);
    int supprimes = 0;
    for (const QFileInfo& info : dossier.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QRegularExpressionMatch m = temporaire.match(info.fileName());
        if (!m.hasMatch())
            m = lienBak.match(info.fileName());
        if (!m.hasMatch() || info.isSymLink() || info.lastModified() > limite)
            continue;
        bool nombre = false;
        const qint64 pid = m.captured(1).toLongLong(&nombre);
        if (!nombre || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        // A process still running may be saving into it.
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        if (QFile::remove(info.absoluteFilePath()))
            ++supprimes;
    }
    return supprimes;
}

DocumentReplacement::DocumentReplacement(QString documentPath) : FDocument(std::move(documentPath)) {}

DocumentReplacement::~DocumentReplacement()
{
    if (!FEnPlace && !FTemporaire.isEmpty())
        QFile::remove(FTemporaire);
}

std::optional<QString> DocumentReplacement::Preparer() { return createTemporaryBeside(FDocument, FTemporaire); }

bool DocumentReplacement::FaireBak(const QString& backupPath)
{
    const QByteArray document = QFile::encodeName(FDocument);
    struct stat existing {};
    if (::stat(document.constData(), &existing) != 0)
        return true;
    // A second name for the current file, then one rename over the previous
    // backup: at no moment is there no backup, and the document is untouched.
    const QByteArray backup = QFile::encodeName(backupPath);
    const QByteArray link = backup + ".enr" + QByteArray::number(::getpid());
    ::unlink(link.constData());
    if (::link(document.constData(), link.constData()) == 0) {
        if (::rename(link.constData(), backup.constData()) == 0)
            return true;
        ::unlink(link.constData());
        return false;
    }
    return copyFile(FDocument, backupPath);
}

std::optional<QString> DocumentReplacement::MettreEnPlace()
{
    if (auto raison = renameOver(FTemporaire, FDocument))
        return raison;
    FEnPlace = true;
    return std::nullopt;
}
