// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocFichTestSupport.h"
#include "files/AutoSaveRecovery.h"

#include <QDateTime>
#include <sys/stat.h>

namespace {

using A = PlatformServices::Answer;

// The file's modification time, minutesAgo before a fixed instant, so that
// "newer" never depends on the clock's resolution.
void Dater(const QString& path, int minutesAgo)
{
    // Opened in ReadWrite because QFileDevice::setFileTime works only on an open file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    const QDateTime reference(QDate(2026, 3, 2), QTime(9, 30));
    // From 09:30, 30 minutes ago gives 09:00 and 5 gives 09:25, the two times the recovery
    // question quotes.
    ASSERT_TRUE(file.setFileTime(reference.addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
}

// A saved document and, beside it, the side file of a session that ended
// before saving its changes.
class Recuperation : public DocFichTest {
protected:
    // By default the side file is 25 minutes newer than the document, so it is offered.
    Recuperation()
    {
        WriteDocument(doc, QStringLiteral("enregistré"));
        WriteDocument(svg, QStringLiteral("modifié avant l'arrêt"));
        Dater(doc, 30);
        Dater(svg, 5);
    }

    const QString doc = path(QStringLiteral("contrefort.tolvane"));
    // The side file's name is the document's path plus ".SVG"; the first test checks NomFichierSvg
    // against it.
    const QString svg = doc + QStringLiteral(".SVG");
};

TEST_F(Recuperation, OnlyANewerSideFileOfAnotherRunIsOffered)
{
    // A side file is offered only when it exists, is strictly newer than the document and is not
    // in this run's list. Each row breaks exactly one of these.
    const struct {
        const char* cas;
        int documentMinutesAgo;
        int sideMinutesAgo; // -1: no side file
        bool writtenByThisRun;
        bool offered;
    } cases[] = {
        {"newer side file", 30, 5, false, true},
        {"older side file (the document was saved since)", 5, 30, false, false},
        {"same time", 10, 10, false, false},
        {"no side file", 30, -1, false, false},
        {"this run's own side file", 30, 5, true, false},
    };
    for (const auto& c : cases) {
        Dater(doc, c.documentMinutesAgo);
        if (c.sideMinutesAgo < 0) {
            QFile::remove(svg);
        } else {
            WriteDocument(svg, QStringLiteral("modifié"));
            Dater(svg, c.sideMinutesAgo);
        }
        // This run's side files are passed in so that SvgAbandonne skips them.
        const QStringList thisRun = c.writtenByThisRun ? QStringList{svg} : QStringList{};
        const auto found = SvgAbandonne(doc, thisRun);
        EXPECT_EQ(found.has_value(), c.offered) << c.cas;
        if (found) {
            EXPECT_EQ(*found, svg) << c.cas;
        }
    }
    EXPECT_EQ(NomFichierSvg(doc), svg);
}

TEST_F(Recuperation, YesOpensTheRecoveredVersionUnderTheDocumentsNameToBeSaved)
{
    // Yes answers the recovery question, the only one asked.
    platform.answers = {A::Yes};
    ASSERT_TRUE(DF.Ouvrir(doc));
    ASSERT_EQ(platform.questions.size(), 1u);
    const QString& question = platform.questions.front();
    EXPECT_TRUE(question.startsWith(QStringLiteral("Une version enregistrée automatiquement du document")));
    EXPECT_TRUE(question.contains(QStringLiteral("Document :\n  ") + doc + QStringLiteral("\n  enregistré le 02/03/2026 à 09:00:00")));
    EXPECT_TRUE(question.contains(svg + QStringLiteral("\n  du 02/03/2026 à 09:25:00"))) << "when the side file was written";
    EXPECT_TRUE(question.contains(QStringLiteral("Voulez-vous ouvrir la version enregistrée automatiquement ?")));

    // The content came from the side file, but the document keeps its own path and lock.
    EXPECT_EQ(app.readSources, std::vector<QString>{svg});
    EXPECT_EQ(app.doc->MemoFich, QStringLiteral("modifié avant l'arrêt"));
    EXPECT_EQ(DF.PathFichier(), doc);
    EXPECT_EQ(app.doc->pathF, doc);
    EXPECT_FALSE(DF.LectureSeule());
    EXPECT_TRUE(hasLockFile(doc));
    EXPECT_TRUE(DF.Modified()) << "the recovered changes are not saved yet";
    EXPECT_EQ(MemoOf(doc), QStringLiteral("enregistré")) << "nothing is written before the user saves";
    EXPECT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt"));

    // Saving writes the recovered version into the document itself.
    ASSERT_TRUE(DF.Enregistrer());
    EXPECT_FALSE(DF.Modified());
    EXPECT_EQ(MemoOf(doc), QStringLiteral("modifié avant l'arrêt"));
    EXPECT_EQ(MemoOf(doc + QStringLiteral(".bak")), QStringLiteral("enregistré"));
    // The side file is now this run's own: a normal end deletes it.
    EXPECT_EQ(DF.FichiersSvg(), QStringList{svg});
    // The side file is this run's own after the save, so FinAppli removes it.
    DF.FinAppli();
    EXPECT_FALSE(QFileInfo::exists(svg));
}

TEST_F(Recuperation, NoOpensTheSavedDocumentAndDeletesTheSideFileOnlyWhenConfirmed)
{
    const struct {
        A suppression;
        bool sideFileKept;
    } cases[] = {{A::No, true}, {A::Yes, false}};
    for (const auto& c : cases) {
        // Rewritten on each pass because the Yes case deleted it.
        WriteDocument(svg, QStringLiteral("modifié avant l'arrêt"));
        Dater(svg, 5);
        platform.questions.clear();
        // The first No declines the recovery; the second answer goes to the deletion question.
        platform.answers = {A::No, c.suppression};
        ASSERT_TRUE(DF.Ouvrir(doc));
        ASSERT_EQ(platform.questions.size(), 2u);
        EXPECT_TRUE(platform.questions[1].startsWith(
            QStringLiteral("Faut-il supprimer définitivement la version enregistrée automatiquement\n") + svg));
        // An empty source means the read took the document itself.
        EXPECT_EQ(app.readSources.back(), QString());
        EXPECT_EQ(app.doc->MemoFich, QStringLiteral("enregistré"));
        EXPECT_FALSE(DF.Modified());
        EXPECT_EQ(QFileInfo::exists(svg), c.sideFileKept);
        if (c.sideFileKept) {
            EXPECT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt"));
        }
        EXPECT_TRUE(DF.FichiersSvg().isEmpty()) << "a side file the user kept is not deleted at the end of the run";
        // Closed before the next pass so that Ouvrir asks again.
        ASSERT_TRUE(DF.Fermer(true));
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Recuperation, CancelOpensNothingAndReleasesTheLock)
{
    platform.answers = {A::Cancel};
    EXPECT_FALSE(DF.Ouvrir(doc));
    EXPECT_FALSE(DF.DocActif());
    // No read happens at all, and the lock taken while opening is given up.
    EXPECT_TRUE(app.readModes.empty());
    EXPECT_FALSE(hasLockFile(doc));
    EXPECT_EQ(MemoOf(svg), QStringLiteral("modifié avant l'arrêt"));
    EXPECT_EQ(platform.questions.size(), 1u);
}

TEST_F(Recuperation, AnUnreadableSideFileFallsBackToTheSavedDocumentAndIsKept)
{
    // The application refuses the side file (the main window's reader checks
    // that it is a whole document).
    std::vector<QString> attempts;
    // Wraps the reader already installed and returns a default Resultat for any read from a side
    // file; reads of the document itself go through.
    DF.OnLire = [&attempts, lire = DF.OnLire](const QString& PF, TCtrlFic* HF, int mode) {
        attempts.push_back(HF->FFichierRecupere);
        return HF->FFichierRecupere.isEmpty() ? lire(PF, HF, mode) : TDocFich::Resultat{};
    };
    Dater(svg, 5);
    platform.answers = {A::Yes};
    ASSERT_TRUE(DF.Ouvrir(doc));
    // Two attempts: the side file first, then the saved document as the fallback.
    EXPECT_EQ(attempts, (std::vector<QString>{svg, QString()}));
    EXPECT_EQ(app.doc->MemoFich, QStringLiteral("enregistré"));
    EXPECT_FALSE(DF.Modified());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(platform.messages.front().contains(QStringLiteral("n'a pas pu être lue")));
    EXPECT_TRUE(DF.FichiersSvg().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(svg));
}

TEST_F(Recuperation, AReadOnlyCopyAsksNothing)
{
    // Making the document read-only makes Ouvrir open it read-only; the mode is restored at the
    // end.
    ASSERT_EQ(::chmod(QFile::encodeName(doc).constData(), 0444), 0);
    platform.answers = {A::Yes};
    ASSERT_TRUE(DF.Ouvrir(doc));
    EXPECT_TRUE(DF.LectureSeule());
    // The Yes goes to the read-only question; no recovery is offered for such a copy.
    ASSERT_EQ(platform.questions.size(), 1u) << "only the read-only question";
    EXPECT_EQ(app.readSources, std::vector<QString>{QString()});
    EXPECT_EQ(app.doc->MemoFich, QStringLiteral("enregistré"));
    ::chmod(QFile::encodeName(doc).constData(), 0644);
}

TEST_F(DocFichTest, ChangesDroppedInThisRunAreNotOfferedAgain)
{
    const QString doc = path(QStringLiteral("calcul.tolvane"));
    WriteDocument(doc, QStringLiteral("enregistré"));
    Dater(doc, 30);
    ASSERT_TRUE(DF.Ouvrir(doc));
    app.Edit(QStringLiteral("abandonné"));
    // Marks an autosave as due, and the idle pass then writes the side file that the next
    // assertion looks for.
    DF.TopSauvegardeAuto();
    DF.SurRepos();
    ASSERT_TRUE(QFileInfo::exists(NomFichierSvg(doc)));
    platform.answers = {A::No}; // do not save the changes
    // Dropping the changes leaves the newer side file on disk. It is still in this run's list, so
    // reopening does not offer it.
    ASSERT_TRUE(DF.Fermer(true));
    ASSERT_TRUE(DF.Ouvrir(doc));
    EXPECT_EQ(platform.questions.size(), 1u) << "only the unsaved-changes question";
    EXPECT_EQ(app.doc->MemoFich, QStringLiteral("enregistré"));
    DF.FinAppli();
}

} // namespace
