// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's version ("0.1.0"), the project's.
QString VersionTolvane();

// What "--version" prints for the program named nom: its name and version,
// the copyright and the licence, in French.
QString TexteVersion(const QString& nom);
