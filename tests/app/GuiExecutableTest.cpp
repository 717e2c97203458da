// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The desktop application itself, started on a document as the desktop starts
// it: the document is locked while it runs, and a normal end (the session
// asks it to close) gives the lock back.
TEST(ApplicationGraphique, HoldsTheDocumentLockWhileItRunsAndGivesItBackWhenClosed)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("eglise.Tolvane"));
    ASSERT_TRUE(QFile::copy(CheminExemple("eglise-contreforts.Tolvane"), chemin));
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    const QString verrou = dossier.filePath(QStringLiteral("eglise.~Tolvane"));

    QProcess tolvane;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier.filePath(QStringLiteral("config")));
    tolvane.setProcessEnvironment(environnement);
    tolvane.start(QStringLiteral(TOLVANE_GUI_PATH), {chemin});
    ASSERT_TRUE(tolvane.waitForStarted());

    // The lock is taken while the document opens; the wait only bounds a hang.
    const QDeadlineTimer limite(60000);
    while (!QFileInfo::exists(verrou) && tolvane.state() == QProcess::Running && !limite.hasExpired())
        tolvane.waitForFinished(50);
    ASSERT_EQ(tolvane.state(), QProcess::Running) << tolvane.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(verrou));

    tolvane.terminate();
    ASSERT_TRUE(tolvane.waitForFinished(60000));
    EXPECT_EQ(tolvane.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tolvane.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(verrou));
    EXPECT_TRUE(QFileInfo::exists(chemin));
}

namespace {

// The application started offscreen in folder (its current folder), with
// arguments; its settings kept in that folder.
class Instance {
public:
    Instance(const QString& dossier, const QStringList& arguments)
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), dossier + QStringLiteral("/config"));
        process.setProcessEnvironment(environnement);
        process.setWorkingDirectory(dossier);
        process.start(QStringLiteral(TOLVANE_GUI_PATH), arguments);
    }
    ~Instance()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(60000);
        }
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // Waits until the file exists (or the process ends); the limit only bounds a hang.
    bool attendreFichier(const QString& fichier)
    {
        const QDeadlineTimer limite(60000);
        while (!QFileInfo::exists(fichier) && process.state() == QProcess::Running && !limite.hasExpired())
            process.waitForFinished(50);
        return QFileInfo::exists(fichier);
    }

    QProcess process;
};

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The session ends while the start-up asks which version of a document to
// open: the question is cancelled, the application ends, the lock is given
// back and nothing is lost.
TEST(ApplicationGraphique, EndsWhenTheSessionEndsWhileAStartUpQuestionIsOpen)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("eglise.Tolvane"));
    ASSERT_TRUE(QFile::copy(CheminExemple("eglise-contreforts.Tolvane"), chemin));
    QFile::setPermissions(chemin, QFile::ReadOwner | QFile::WriteOwner);
    // A side file newer than the document: the start-up asks about it.
    const QString cote = chemin + QStringLiteral(".SVG");
    ASSERT_TRUE(QFile::copy(chemin, cote));
    {
        QFile f(cote);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    }
    const QByteArray document = Contenu(chemin);
    const QByteArray versionCote = Contenu(cote);
    const QString verrou = dossier.filePath(QStringLiteral("eglise.~Tolvane"));

    Instance tolvane(dossier.path(), {chemin});
    ASSERT_TRUE(tolvane.process.waitForStarted());
    // The lock is taken before the question; give the box time to open.
    ASSERT_TRUE(tolvane.attendreFichier(verrou)) << tolvane.process.readAllStandardError().toStdString();
    tolvane.process.waitForFinished(1500);
    ASSERT_EQ(tolvane.process.state(), QProcess::Running);

    tolvane.process.terminate();
    ASSERT_TRUE(tolvane.process.waitForFinished(60000)) << "the process ends";
    EXPECT_EQ(tolvane.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tolvane.process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(verrou));
    EXPECT_EQ(Contenu(chemin), document);
    EXPECT_EQ(Contenu(cote), versionCote) << "the side file waits for the next start";
}

// The same while the start-up offers a never-saved document's side file.
TEST(ApplicationGraphique, EndsWhenTheSessionEndsWhileANeverSavedDocumentIsOffered)
{
    QTemporaryDir dossier;
    const QString cote = dossier.filePath(QStringLiteral("non enregistré.Tolvane.SVG"));
    ASSERT_TRUE(QFile::copy(CheminExemple("eglise-contreforts.Tolvane"), cote));
    QFile::setPermissions(cote, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray versionCote = Contenu(cote);

    Instance tolvane(dossier.path(), {});
    ASSERT_TRUE(tolvane.process.waitForStarted());
    tolvane.process.waitForFinished(3000);
    ASSERT_EQ(tolvane.process.state(), QProcess::Running) << tolvane.process.readAllStandardError().toStdString();

    tolvane.process.terminate();
    ASSERT_TRUE(tolvane.process.waitForFinished(60000)) << "the process ends";
    EXPECT_EQ(tolvane.process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tolvane.process.exitCode(), 0);
    EXPECT_EQ(Contenu(cote), versionCote);
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral("non enregistré.Tolvane.~SVG"))));
}
