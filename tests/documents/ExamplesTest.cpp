// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakePlatformServices.h"
#include "documents/DocumentFile.h"
#include "model/DonneesAppli.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads a whole file as raw bytes. A file that cannot be opened gives an empty array rather than
// an error, so a failed read shows up as a byte mismatch in the comparison below.
QByteArray octets(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The example documents open clean, hold valid calculations and are saved
// again byte for byte: they are what this version of the program writes.
TEST(Examples, OpenCleanAndSaveIdentically)
{
    // The fake platform services collect every message shown while documents are read, so the loop
    // can require that none was raised.
    FakePlatformServices fake;
    const QDir dossier(QStringLiteral(TOLVANE_EXAMPLES_DIR));
    const QStringList fichiers = dossier.entryList({QStringLiteral("*.Tolvane")}, QDir::Files);
    // Requiring at least two examples makes an empty or wrong examples folder fail here, instead
    // of passing a loop that never runs.
    ASSERT_GE(fichiers.size(), 2);
    QTemporaryDir temp;
    for (const QString& nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        const QString chemin = dossier.filePath(nom);
        const auto document = LireDocument(chemin);
        EXPECT_EQ(document->NbCalculsIgnores, 0);
        EXPECT_FALSE(document->DU.Modified());
        EXPECT_FALSE(document->Calculs().isEmpty());
        for (TCalcul* c : document->Calculs()) {
            EXPECT_FALSE(c->nomtab.isEmpty());
            EXPECT_TRUE(c->ValiderDonnees());
        }
        EXPECT_TRUE(fake.messages.empty());

        const QString copie = temp.filePath(nom);
        // The copy is written into the temporary folder under the example's own name.
        EnregistrerDocument(*document, copie);
        // The whole file is compared, header and line ends included, not only the calculations it
        // holds.
        EXPECT_EQ(octets(copie), octets(chemin));
    }
}
