// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileLockRegistry.h"

#include "files/LockFileName.h"
#include "util/PlatformServices.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <exception>

namespace {

// The interface handles its events this often during a wait.
inline constexpr int kEventSliceMilliseconds = 10;

// Makes the path absolute and drops "." and ".." without resolving links, after trimming the
// blanks around it, so a lock stays findable by the spelling the caller used even if a link or
// folder changes later.
QString absoluteSpelling(const QString& documentPath)
{
    return QDir::cleanPath(QFileInfo(documentPath.trimmed()).absoluteFilePath());
}

} // namespace

void waitProcessingEvents(int milliseconds)
{
    // The deadline counts from here; a zero or negative wait has already expired, so the loop does
    // not run.
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        // The window repaints and timers run; the user's clicks and keys wait
        // for the end of the operation that is waiting for the lock.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Sleeps in slices of at most 10 ms so events are handled that often; a 250 ms wait gives
        // about 25 rounds, the last clipped to the time left, and the time left may already be 0,
        // hence the check.
        const auto slice = std::min<qint64>(kEventSliceMilliseconds, deadline.remainingTime());
        if (slice > 0)
            QThread::msleep(static_cast<unsigned long>(slice));
    }
}

// Delegates to the injectable constructor, so a caller can swap the wait and the owner names, for
// instance to avoid real delays.
FileLockRegistry::FileLockRegistry() : FileLockRegistry(waitProcessingEvents, systemOwnerName) {}

FileLockRegistry::FileLockRegistry(Wait wait, OwnerNameSource ownerNames)
    : wait_(std::move(wait)), ownerNames_(std::move(ownerNames))
{
}

FileLockRegistry::~FileLockRegistry() { releaseAll(); }

void FileLockRegistry::setWait(Wait wait) { wait_ = std::move(wait); }

void FileLockRegistry::setOwnerNameSource(OwnerNameSource ownerNames) { ownerNames_ = std::move(ownerNames); }

LockAttempt FileLockRegistry::acquire(const QString& documentPath, int mode)
{
    // A blank path is refused before any attempt is made, so attempts is 0.
    if (documentPath.trimmed().isEmpty())
        return {LockOutcome::NoDocument, 0};
    if (mode != kVerrouNomPC && mode != kVerrouNomUtil) {
        services().showMessage(QStringLiteral("err.conception:VerrouillerAccesAuFichier, mode doit être 1 ou 2"),
                               PlatformServices::Icon::Error);
        return {LockOutcome::InvalidMode, 0};
    }
    // A refused name is only reported; the lock is still taken, with an empty owner name in its
    // record.
    const OwnerName owner = ownerNames_(mode);
    if (!owner.error.isEmpty())
        services().showMessage(owner.error, PlatformServices::Icon::Error);
    const QByteArray record = lockRecord(owner.name);
    // The lock file name comes from the canonical path, so every spelling of one document competes
    // for the same file.
    const QString lockFileName = NomFichierVerrou(documentPath);

    // Lives until acquire returns, so it spans every attempt and every wait.
    const WaitCursor hourglass;
    int attempt = 0;
    try {
        while (true) {
            ++attempt;
            // InUse also covers a lock this process already holds, since a second open of the same
            // file is refused too.
            LockFile::Taken taken = LockFile::take(lockFileName, record);
            switch (taken.status) {
            case LockFile::Status::Held:
                // The entry owns the LockFile: the lock stands as long as the entry keeps it.
                entries_.push_back({lockFileName, absoluteSpelling(documentPath), std::move(taken.file)});
                return {LockOutcome::Held, attempt};
            case LockFile::Status::CannotCreate:
                return {LockOutcome::CannotCreate, attempt};
            case LockFile::Status::InUse:
                // With 10 attempts 250 ms apart, a busy lock is given up after the tenth attempt,
                // after nine waits, about 2.25 s.
                if (attempt >= kAttempts)
                    return {LockOutcome::InUse, attempt};
                wait_(kWaitMilliseconds);
                break;
            }
        }
    } catch (const std::exception&) {
        // A standard exception counts as CannotCreate; attempt still says how many attempts were
        // started.
        return {LockOutcome::CannotCreate, attempt};
    }
}

void FileLockRegistry::release(const QString& documentPath)
{
    if (documentPath.trimmed().isEmpty())
        return;
    const auto entry = find(documentPath);
    if (entry == entries_.end())
        return;
    // Deletes the lock file while the lock still stands; the LockFile destroyed by erase then
    // finds its descriptor at -1 and does nothing more.
    entry->file->release();
    entries_.erase(entry);
}

void FileLockRegistry::releaseAll()
{
    // Working from the back releases the latest lock first.
    while (!entries_.empty()) {
        entries_.back().file->release();
        entries_.pop_back();
    }
}

bool FileLockRegistry::holds(const QString& documentPath) const
{
    return !documentPath.trimmed().isEmpty() && find(documentPath) != entries_.end();
}

std::vector<FileLockRegistry::Entry>::iterator FileLockRegistry::find(const QString& documentPath)
{
    // Reuses the const search and turns its iterator into a mutable one by its offset from the
    // start.
    const auto found = std::as_const(*this).find(documentPath);
    return entries_.begin() + (found - entries_.cbegin());
}

std::vector<FileLockRegistry::Entry>::const_iterator FileLockRegistry::find(const QString& documentPath) const
{
    // The lock file name is tried first, which matches any spelling that resolves to the same
    // document; the absolute spelling is the fallback for a path that no longer resolves as it did
    // when the lock was taken.
    const QString lockFileName = NomFichierVerrou(documentPath);
    const auto byLockFile = std::find_if(entries_.begin(), entries_.end(),
                                         [&](const Entry& e) { return e.lockFileName == lockFileName; });
    if (byLockFile != entries_.end())
        return byLockFile;
    const QString spelling = absoluteSpelling(documentPath);
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.documentPath == spelling; });
}
