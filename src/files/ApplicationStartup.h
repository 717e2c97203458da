// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/CommandLine.h"

#include <QString>
#include <QStringList>

class TWinReg;

// What the application's start-up sets once and its shut-down gives back:
// the command line read, the folders noted, the settings configuration the
// command line names ("/CFG:n") loaded through the settings store, and
// stored again at the end. The document component runs it around its own
// start-up and shut-down.
class TDemarrageAppli {
public:
    // Reads the command line (program name excluded), notes the folder of the
    // executable and the current one, and loads the configuration through
    // store (none: nothing is loaded). A store that fails has said why: the
    // application starts with its own values.
    void Debut(const QStringList& arguments, TWinReg* store);
    // Stores the configuration loaded at start-up through store (none: nothing).
    void Fin(TWinReg* store) const;

    const LigneDeCommande& Ligne() const { return FLigne; }
    // The configuration number: the "CFG" switch, 0 when absent or not a number.
    int ConfigActive() const { return FConfigActive; }
    // Folder of the executable, with its trailing "/".
    const QString& DirAppli() const { return FDirAppli; }
    // Current folder at start-up.
    const QString& DirInitial() const { return FDirInitial; }

private:
    LigneDeCommande FLigne;
    int FConfigActive = 0;
    QString FDirAppli;
    QString FDirInitial;
};
