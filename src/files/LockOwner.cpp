// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/LockOwner.h"

#include "util/AnsiCodePage.h"

#include <QtGlobal>
#include <cerrno>
#include <climits>
#include <pwd.h>
#include <unistd.h>

namespace {

// The first byte of the record holds the length, leaving 64 of the 65 bytes for the name.
inline constexpr int kMaxOwnerNameLength = kLockRecordSize - 1;

OwnerName computerName()
{
    char buffer[HOST_NAME_MAX + 1] = {};
    // Passing one byte less than the buffer keeps its last zero, so the name is terminated even if
    // gethostname cuts it.
    if (gethostname(buffer, sizeof buffer - 1) != 0)
        return {{}, qt_error_string(errno)};
    return {QString::fromLocal8Bit(buffer), {}};
}

OwnerName userName()
{
    // getpwuid leaves errno alone when the user simply has no entry.
    errno = 0;
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return {QString::fromLocal8Bit(entry->pw_name), {}};
    // errno is captured before the environment is read; without an error set, a missing entry
    // reports ENOENT.
    const int failure = errno != 0 ? errno : ENOENT;
    // Containers often run users the password database does not know.
    const QString fromEnvironment = qEnvironmentVariable("USER");
    if (!fromEnvironment.isEmpty())
        return {fromEnvironment, {}};
    return {{}, qt_error_string(failure)};
}

} // namespace

OwnerName systemOwnerName(int mode)
{
    switch (mode) {
    case kVerrouNomPC:
        return computerName();
    case kVerrouNomUtil:
        return userName();
    default:
        return {};
    }
}

QByteArray lockRecord(const QString& ownerName)
{
    // Cut to 64 characters before conversion and to 64 bytes after it, since one character may
    // convert to several bytes; "dupont" gives byte 6, "DUPONT", then 58 zeros.
    const QByteArray name =
        AnsiCodePage::fromUnicode(ownerName.toUpper().left(kMaxOwnerNameLength)).left(kMaxOwnerNameLength);
    QByteArray record(kLockRecordSize, '\0');
    record[0] = static_cast<char>(name.size());
    record.replace(1, name.size(), name);
    return record;
}
