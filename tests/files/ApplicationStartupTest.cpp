// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ApplicationStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Cases: a document followed by a switch; a /CFG value that is no number; a leading switch, after
// which the path is not taken as a document.
TEST(DemarrageAppli, ReadsTheCommandLineAndNotesTheFoldersWithoutAStore)
{
    const struct {
        QStringList arguments;
        const char* fichier;
        const char* cas;
    } cas[] = {
        {{QStringLiteral("/tmp/projet.Tolvane"), QStringLiteral("/CFG:2")}, "/tmp/projet.Tolvane", "document then switch"},
        {{QStringLiteral("/CFG:x")}, "", "a configuration that is no number is 0"},
        {{QStringLiteral("/X"), QStringLiteral("/tmp/projet.Tolvane")}, "", "a leading switch: no document"},
    };
    for (const auto& c : cas) {
        TDemarrageAppli demarrage;
        // Debut and Fin both get a null store and are paired for each case.
        demarrage.Debut(c.arguments, nullptr);
        // Without a store nothing is loaded: the configuration stays 0.
        EXPECT_EQ(demarrage.ConfigActive(), 0) << c.cas;
        EXPECT_EQ(demarrage.Ligne().FichierAOuvrir, QString::fromUtf8(c.fichier)) << c.cas;
        // DirInitial is the working directory at start-up. DirAppli is the application's folder
        // with a trailing slash.
        EXPECT_EQ(demarrage.DirInitial(), QDir::currentPath()) << c.cas;
        EXPECT_EQ(demarrage.DirAppli(), QCoreApplication::applicationDirPath() + u'/') << c.cas;
        demarrage.Fin(nullptr);
    }
}

} // namespace
