// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/Version.h"

// TOLVANE_VERSION_TEXT fixes the version text at build time.
QString VersionTolvane() { return QStringLiteral(TOLVANE_VERSION_TEXT); }

// %1 takes the program name and %2 the version. Every line ends with a lone LF, the last one
// included.
QString TexteVersion(const QString& nom)
{
    return QStringLiteral("%1 %2\n"
                          "Copyright (C) 2026 les auteurs de Tolvane.\n"
                          "Licence GPLv3+ : GNU GPL version 3 ou ultérieure <https://gnu.org/licenses/gpl.html>.\n"
                          "Ce programme est un logiciel libre : vous pouvez le modifier et le redistribuer.\n"
                          "Il n'est accompagné d'AUCUNE GARANTIE, dans les limites permises par la loi.\n")
        .arg(nom, VersionTolvane());
}
