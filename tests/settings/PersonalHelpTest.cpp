// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PersonalHelp.h"
#include "settings/ShellOpen.h"
#include "support/FakePlatformServices.h"
#include "util/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Writes a small non-empty file. A failed ASSERT here returns from Creer only, so the calling test
// goes on.
void Creer(const QString& chemin)
{
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly)) << chemin.toStdString();
    fichier.write("aide");
}

// The user's data folder of the application lives in a temporary folder for
// the test's life.
class DonneesUtilisateur {
public:
    // Points XDG_DATA_HOME at a temporary folder for the object's lifetime, so user data goes
    // there instead of the real home.
    DonneesUtilisateur() : ancien_(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", dossier.path().toUtf8()); }
    // Puts the saved value back, or removes the variable if it was unset or empty before.
    ~DonneesUtilisateur()
    {
        if (ancien_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", ancien_);
    }
    QTemporaryDir dossier;

private:
    // The value of XDG_DATA_HOME at construction; later qputenv calls in a test do not change it.
    QByteArray ancien_;
};

} // namespace

TEST(MasqueAidePerso, MatchesAsTheMenuExpects)
{
    struct Cas {
        const char* nom;
        const char* masque;
        bool correspond;
    };
    // Masks are matched against the whole name without regard to case: "*" spans any text, "?"
    // matches exactly one character, and "*.*" also matches a name with no dot.
    const Cas cas[] = {
        {"memo.pdf", "*.*", true},
        {"LISEZMOI", "*.*", true},
        {"memo.PDF", "*.pdf", true},
        {"memo.pdfx", "*.pdf", false},
        {"memo.pdf.txt", "*.pdf", false},
        {"memo.pdf", "*.pd?", true},
        {"memo.pdfx", "*.pd*", true},
        {"Notes-2024.odt", "notes*", true},
        {"annexe.odt", "notes*", false},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CorrespondMasque(QString::fromUtf8(c.nom), QString::fromUtf8(c.masque)), c.correspond)
            << c.nom << " / " << c.masque;
}

TEST(ListeAidePerso, VisiblePlainFilesOnlyByNameAndAmpersandsApart)
{
    QTemporaryDir dossier;
    for (const char* nom : {"zeta.txt", "Alpha.pdf", ".cache", "R&D.txt", "beta.odt"})
        Creer(dossier.filePath(QString::fromUtf8(nom)));
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("sous-dossier")));
    // A link whose target does not exist.
    ASSERT_TRUE(QFile::link(dossier.filePath(QStringLiteral("absent")), dossier.filePath(QStringLiteral("lien-casse"))));

    // Only visible plain files are listed, sorted without regard to case. The hidden file, the
    // subfolder and the broken link are left out, and a name holding "&" goes to refuses instead
    // of noms.
    const TFichiersAidePerso tous = ListerAidePerso(dossier.path(), QStringLiteral("*.*"));
    EXPECT_EQ(tous.noms, (QStringList{QStringLiteral("Alpha.pdf"), QStringLiteral("beta.odt"), QStringLiteral("zeta.txt")}));
    EXPECT_EQ(tous.refuses, QStringList{QStringLiteral("R&D.txt")});

    const TFichiersAidePerso textes = ListerAidePerso(dossier.path(), QStringLiteral("*.txt"));
    // Under "*.txt", the names list holds only zeta.txt.
    EXPECT_EQ(textes.noms, QStringList{QStringLiteral("zeta.txt")});
}

TEST(ListeAidePerso, FolderHoldingOnlyAHiddenFileListsNothing)
{
    QTemporaryDir dossier;
    Creer(dossier.filePath(QStringLiteral(".memo.txt")));
    // A folder holding only a hidden file gives two empty lists.
    const TFichiersAidePerso fichiers = ListerAidePerso(dossier.path(), QStringLiteral("*.*"));
    EXPECT_TRUE(fichiers.noms.isEmpty());
    EXPECT_TRUE(fichiers.refuses.isEmpty());
}

TEST(DossierAidePerso, MadeBesideTheApplicationWhenMissing)
{
    QTemporaryDir application;
    // AIDE_PERSO is made inside the given application folder when that is possible.
    const QString dossier = PreparerDossierAidePerso(application.path());
    EXPECT_EQ(dossier, application.filePath(QStringLiteral("AIDE_PERSO")));
    EXPECT_TRUE(QFileInfo(dossier).isDir());
    // A second call finds the folder and returns the same path.
    EXPECT_EQ(PreparerDossierAidePerso(application.path()), dossier) << "an existing folder is kept";
}

TEST(DossierAidePerso, ApplicationFolderThatCannotHoldItFallsBackOnTheUserDataFolder)
{
    DonneesUtilisateur donnees;
    QTemporaryDir application;
    // A plain file where the folder should be: nothing can be made under it,
    // whoever runs the test.
    const QString bloque = application.filePath(QStringLiteral("bin"));
    // Passing this plain file as the application folder makes AIDE_PERSO impossible to create
    // there.
    Creer(bloque);
    const QString dossier = PreparerDossierAidePerso(bloque);
    // The fallback lies under XDG_DATA_HOME, which here is the guard's temporary folder.
    EXPECT_TRUE(dossier.startsWith(donnees.dossier.path())) << dossier.toStdString();
    EXPECT_TRUE(dossier.endsWith(QStringLiteral("/AIDE_PERSO")));
    EXPECT_TRUE(QFileInfo(dossier).isDir());
}

TEST(DossierAidePerso, AnInstalledProgramKeepsTheMemosInTheUserDataFolderEvenWhereItMayWrite)
{
    DonneesUtilisateur donnees;
    QTemporaryDir prefixe;
    // ~/.local/bin: the user may write there, but it holds programs.
    const QString bin = prefixe.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    // The path is tried with and without a trailing separator. A folder named bin sends the memos
    // to the user data folder even though bin is writable, and no AIDE_PERSO appears in it.
    for (const QString& dossierApplication : {bin, bin + u'/'}) {
        const QString dossier = PreparerDossierAidePerso(dossierApplication);
        EXPECT_TRUE(dossier.startsWith(donnees.dossier.path())) << dossier.toStdString();
        EXPECT_TRUE(dossier.endsWith(QStringLiteral("/AIDE_PERSO")));
        EXPECT_FALSE(QFileInfo::exists(QDir(bin).filePath(QStringLiteral("AIDE_PERSO"))));
    }
}

TEST(DossierAidePerso, NeitherFolderGivesAnInputOutputError)
{
    DonneesUtilisateur donnees;
    QTemporaryDir application;
    const QString bloque = application.filePath(QStringLiteral("bin"));
    Creer(bloque);
    // The user's data folder cannot be made either.
    const QString donneesBloquees = donnees.dossier.filePath(QStringLiteral("fichier"));
    Creer(donneesBloquees);
    // This is set after the guard was created, and the guard still restores the value it saved at
    // construction.
    qputenv("XDG_DATA_HOME", donneesBloquees.toUtf8());
    // With both places blocked, the call throws EInOutError instead of returning a path.
    EXPECT_THROW(PreparerDossierAidePerso(bloque), EInOutError);
}

// Opening a memo file: what the desktop is asked, and what the user reads.
class OuvertureShell : public ::testing::Test {
protected:
    // A fake opener that records each URL it is asked to open and answers with reussit.
    TOuvreurFichiers Ouvreur(bool reussit)
    {
        return [this, reussit](const QUrl& url) {
            demandes.append(url);
            return reussit;
        };
    }

    QTemporaryDir dossier;
    FakePlatformServices plateforme;
    QList<QUrl> demandes;
};

TEST_F(OuvertureShell, ExistingFileGoesToTheDesktopSilently)
{
    const QString fichier = dossier.filePath(QStringLiteral("memo.txt"));
    Creer(fichier);
    // A file that exists is sent as a local-file URL, and no message is shown.
    OuvrirAvecShell(fichier, Ouvreur(true));
    EXPECT_EQ(demandes, QList<QUrl>{QUrl::fromLocalFile(fichier)});
    EXPECT_TRUE(plateforme.messages.empty());
}

TEST_F(OuvertureShell, FailuresAreToldWithTheFileAndTheirFrenchText)
{
    const QString present = dossier.filePath(QStringLiteral("memo.xyz"));
    Creer(present);
    const QString absent = dossier.filePath(QStringLiteral("parti.txt"));
    const QString sansDossier = dossier.filePath(QStringLiteral("nulle-part/memo.txt"));

    OuvrirAvecShell(absent, Ouvreur(true));
    OuvrirAvecShell(sansDossier, Ouvreur(true));
    // A missing file and a missing folder are told apart before the opener is called; an opener
    // that fails gives the no-application text.
    OuvrirAvecShell(present, Ouvreur(false));
    EXPECT_EQ(demandes, QList<QUrl>{QUrl::fromLocalFile(present)}) << "only a file that is there goes to the desktop";
    EXPECT_EQ(plateforme.messages,
              (std::vector<QString>{absent + QStringLiteral(" :\npas trouvé le fichier spécifié"),
                                    sansDossier + QStringLiteral(" :\nchemin pas trouvé"),
                                    present + QStringLiteral(" :\naucune application associée à cette extension")}));
}

TEST_F(OuvertureShell, UnreadableFileIsRefusedAccess)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    const QString fichier = dossier.filePath(QStringLiteral("secret.txt"));
    Creer(fichier);
    ASSERT_TRUE(QFile::setPermissions(fichier, QFileDevice::WriteOwner));
    // ExecuterOuvrir returns a failure code rather than showing a message, and it refuses an
    // unreadable file before calling the opener.
    EXPECT_EQ(ExecuterOuvrir(fichier, Ouvreur(true)), kShellAccesRefuse);
    EXPECT_TRUE(demandes.isEmpty());
}

TEST(TexteEchecShell, KnownCodesHaveTheirTextOthersTheirNumber)
{
    // Codes with a known text map to that text; any other code is shown with its number.
    EXPECT_EQ(TexteEchecShell(5), QStringLiteral("accès refusé"));
    EXPECT_EQ(TexteEchecShell(28), QStringLiteral("requête DDE : délai de réponse dépassé"));
    EXPECT_EQ(TexteEchecShell(32), QStringLiteral("une bibliothèque nécessaire est introuvable"));
    EXPECT_EQ(TexteEchecShell(12), QStringLiteral("erreur inconnue (12)"));
}

TEST_F(OuvertureShell, WithoutAnOpenerTheApplicationDesktopIsAsked)
{
    const QString fichier = dossier.filePath(QStringLiteral("memo.txt"));
    Creer(fichier);
    // The fake platform's openUrl is made to fail, so the message proves the platform was asked.
    plateforme.openUrlSucceeds = false;
    // With no opener argument, the platform's URL opening is used.
    OuvrirAvecShell(fichier);
    EXPECT_EQ(plateforme.openedUrls, std::vector<QUrl>{QUrl::fromLocalFile(fichier)});
    EXPECT_EQ(plateforme.messages, std::vector<QString>{fichier + QStringLiteral(" :\naucune application associée à cette extension")});
}
