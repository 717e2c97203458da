// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfigEdition.h"
#include "support/FakePlatformServices.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Answer = PlatformServices::Answer;

// Builds one parameter line from the type letter, label, default extension and dialog filter,
// joined by kSeparateurConfig. Extension and filter default to empty, as for types with no file
// dialog.
QString Ligne(const char* type, const char* libelle, const char* extension = "", const char* filtre = "")
{
    return QStringList{QString::fromUtf8(type), QString::fromUtf8(libelle), QString::fromUtf8(extension),
                       QString::fromUtf8(filtre)}
        .join(kSeparateurConfig);
}

// Builds a values string with one field per parameter index. For example, Valeurs({"", "/tmp"})
// gives index 0 empty and index 1 "/tmp".
QString Valeurs(std::initializer_list<const char*> champs)
{
    QStringList liste;
    for (const char* c : champs)
        liste.append(QString::fromUtf8(c));
    return liste.join(kSeparateurConfig);
}

// One parameter of each type, in the order of their letters.
const QString kTousLesTypes = QStringList{Ligne("0", "Réglages"),
                                          Ligne("1", "dossier par défaut"),
                                          Ligne("2", "modèle", "txt", "textes|*.txt"),
                                          Ligne("3", "afficher la grille"),
                                          Ligne("4", "nombre de copies"),
                                          Ligne("5", "auteur"),
                                          Ligne("6", "gabarit", "ini", "réglages|*.ini"),
                                          Ligne("7", "couleur du fond"),
                                          Ligne("8", "imprimante")}
                                  .join(u'\n');

// Holds the fake platform, a temporary folder, and the colour and printer editors that Modifier
// and Rechercher receive.
struct EditionConfig : ::testing::Test {
    FakePlatformServices plateforme;
    QTemporaryDir dossier;
    TEditeursGraphiques editeurs;
    // The colour editor returns this value; std::nullopt stands for a cancelled dialog.
    std::optional<QColor> couleurChoisie;
    // The colour the last colour dialog was opened on, so tests can check what was offered.
    QColor couleurProposee;
    // The printer editor returns this value; nullopt or an empty name counts as no choice.
    std::optional<QString> imprimanteChoisie;

    EditionConfig()
    {
        // Both lambdas capture this, so a test sets couleurChoisie or imprimanteChoisie before the
        // call and reads couleurProposee after it. The editors must not outlive the fixture.
        editeurs.couleur = [this](const QColor& initiale, const QString&) {
            couleurProposee = initiale;
            return couleurChoisie;
        };
        editeurs.imprimante = [this] { return imprimanteChoisie; };
    }
    // Expected paths start from the canonical temporary folder because folder values come back
    // with links resolved, and a path through a link would not compare equal.
    QString Reel(const QString& nom) const { return QDir(dossier.path()).canonicalPath() + u'/' + nom; }
};

} // namespace

TEST_F(EditionConfig, ModifierStoresTheTypedTextAsItIsAndTrimsOnlyIntegers)
{
    TEditionConfig e(kTousLesTypes, QString());
    // The fake answers text prompts from this queue in order, one per Modifier call, so the
    // folder, integer and text parameters take the three entries in turn.
    plateforme.inputs = {QStringLiteral("  ~/projets/ "), QStringLiteral(" 12 "), QStringLiteral("  Vok  ")};
    EXPECT_TRUE(e.Modifier(1, editeurs));
    EXPECT_TRUE(e.Modifier(4, editeurs));
    EXPECT_TRUE(e.Modifier(5, editeurs));
    EXPECT_EQ(e.Valeur(1), QStringLiteral("  ~/projets/ "));
    EXPECT_EQ(e.Valeur(4), QStringLiteral("12"));
    EXPECT_EQ(e.Valeur(5), QStringLiteral("  Vok  "));
    // Each text prompt is asked with the parameter's label, and the labels are recorded in call
    // order.
    EXPECT_EQ(plateforme.questions,
              (std::vector<QString>{QStringLiteral("dossier par défaut"), QStringLiteral("nombre de copies"),
                                    QStringLiteral("auteur")}));
}

TEST_F(EditionConfig, ACancelledEditorOrAHeadingChangesNothing)
{
    const QString valeurs = Valeurs({"", "/tmp", "", "T"});
    TEditionConfig e(kTousLesTypes, valeurs);
    // There is only one cancelled answer: Modifier(1) uses it up.
    plateforme.inputs = {std::nullopt};
    EXPECT_FALSE(e.Modifier(1, editeurs));
    EXPECT_FALSE(e.Modifier(3, editeurs)); // the yes/no box closed without an answer
    EXPECT_FALSE(e.Modifier(7, editeurs)); // colour dialog cancelled
    EXPECT_FALSE(e.Rechercher(1, editeurs)); // folder browser cancelled
    EXPECT_FALSE(e.Rechercher(8, editeurs)); // no printer chosen
    // An empty printer name is refused, just like no printer at all.
    imprimanteChoisie = QString();
    EXPECT_FALSE(e.Rechercher(8, editeurs));
    // The count is taken here so the next checks prove that a heading (index 0) and indices
    // outside 0..8 return false without asking anything.
    const std::size_t questions = plateforme.questions.size();
    EXPECT_FALSE(e.Modifier(0, editeurs));
    EXPECT_FALSE(e.Modifier(9, editeurs));
    EXPECT_FALSE(e.Modifier(-1, editeurs));
    EXPECT_EQ(plateforme.questions.size(), questions);
    // After all the refused edits, the values string is unchanged field for field.
    EXPECT_EQ(e.valtxt(), valeurs);
}

TEST_F(EditionConfig, YesNoAlwaysCountsAsAnEditEvenWhenTheValueStaysTheSame)
{
    TEditionConfig e(kTousLesTypes, Valeurs({"", "", "", "T"}));
    // Answering Yes on a value that is already "T" still reports an edit; the three answers give
    // T, F, T in turn.
    plateforme.answers = {Answer::Yes, Answer::No, Answer::Yes};
    EXPECT_TRUE(e.Modifier(3, editeurs));
    EXPECT_EQ(e.Valeur(3), QStringLiteral("T"));
    EXPECT_TRUE(e.Modifier(3, editeurs));
    EXPECT_EQ(e.Valeur(3), QStringLiteral("F"));
    EXPECT_TRUE(e.Modifier(3, editeurs));
    EXPECT_EQ(e.Valeur(3), QStringLiteral("T"));
    // The yes/no question is the label followed by " ?".
    EXPECT_EQ(plateforme.questions.back(), QStringLiteral("afficher la grille ?"));
}

TEST_F(EditionConfig, ShortValuesReadEmptyAndEditingTheLastParameterPadsTheMissingFields)
{
    // A values string of one field: index 8 reads as empty instead of failing.
    TEditionConfig e(kTousLesTypes, QStringLiteral("x"));
    EXPECT_EQ(e.Valeur(8), QString());
    imprimanteChoisie = QStringLiteral("Atelier A3");
    EXPECT_TRUE(e.Rechercher(8, editeurs));
    // The printer choice fills field 8, so fields 1 to 7 are added empty before it, for nine
    // fields in all.
    EXPECT_EQ(e.valtxt(), Valeurs({"x", "", "", "", "", "", "", "", "Atelier A3"}));
}

TEST_F(EditionConfig, SearchIsOfferedOnlyForFoldersFilesAndPrinters)
{
    TEditionConfig e(kTousLesTypes, QString());
    // Indexed like kTousLesTypes, where the position equals the type letter: folder 1, files 2 and
    // 6, printer 8.
    const bool attendu[] = {false, true, true, false, false, false, true, false, true};
    for (int i = 0; i < e.Nombre(); ++i) {
        EXPECT_EQ(e.RechercherPossible(i), attendu[i]) << i;
        // Every listed index, heading included, reports ModifierPossible; only the index past the
        // last does not.
        EXPECT_TRUE(e.ModifierPossible(i)) << i;
    }
    EXPECT_FALSE(e.ModifierPossible(e.Nombre()));
    EXPECT_FALSE(e.Rechercher(4, editeurs));
    // Asking to search an integer parameter opens no dialog at all.
    EXPECT_TRUE(plateforme.dialogFolders.empty());
}

TEST_F(EditionConfig, TheFolderBrowserOpensOnTheCurrentValueAndItsChoiceLosesTheTrailingSeparator)
{
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("notes/calculs")));
    TEditionConfig e(kTousLesTypes, Valeurs({"", Reel(QStringLiteral("notes/")).toUtf8().constData()}));
    // The fake folder dialog returns this name with spaces around it and a trailing slash; both
    // are stripped before the value is stored.
    plateforme.fileNames = {QStringLiteral(" ") + Reel(QStringLiteral("notes/calculs/")) + QStringLiteral(" ")};
    EXPECT_TRUE(e.Rechercher(1, editeurs));
    EXPECT_EQ(e.Valeur(1), Reel(QStringLiteral("notes/calculs")));
    // The dialog starts on the stored value without its trailing separator.
    EXPECT_EQ(plateforme.dialogFolders, std::vector<QString>{Reel(QStringLiteral("notes"))});
}

TEST_F(EditionConfig, FileTypesKeepTheFullPathOrTheNameAloneWithTheDefaultExtension)
{
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("modeles")));
    const QString courant = Reel(QStringLiteral("modeles/ancien.txt"));
    TEditionConfig e(kTousLesTypes, Valeurs({"", "", courant.toUtf8().constData()}));
    // The names are returned in order: the first to the type 2 dialog, the second to the type 6
    // dialog.
    plateforme.fileNames = {Reel(QStringLiteral("modeles/nouveau")), Reel(QStringLiteral("modeles/defaut.ini"))};
    EXPECT_TRUE(e.Rechercher(2, editeurs));
    EXPECT_TRUE(e.Rechercher(6, editeurs));
    // Type 2 keeps the full path; since "nouveau" does not exist and has no extension, ".txt" from
    // the parameter line is appended. Type 6 keeps only the file name.
    EXPECT_EQ(e.Valeur(2), Reel(QStringLiteral("modeles/nouveau.txt")));
    EXPECT_EQ(e.Valeur(6), QStringLiteral("defaut.ini"));
    // The first dialog opens in the folder of the current file, the second,
    // with no file yet, in the current folder.
    EXPECT_EQ(plateforme.dialogFolders,
              (std::vector<QString>{Reel(QStringLiteral("modeles")), QDir(QDir::currentPath()).canonicalPath()}));
}

TEST_F(EditionConfig, TheColourDialogOpensOnTheStoredColourAndItsChoiceIsStoredInDecimal)
{
    TEditionConfig e(kTousLesTypes, Valeurs({"", "", "", "", "", "", "", "255"}));
    couleurChoisie = QColor(255, 0, 0);
    EXPECT_TRUE(e.Modifier(7, editeurs));
    // The stored "255" is read as 0xRRGGBB, so the dialog offers blue (0, 0, 255). Red comes back
    // as 255 × 65536 = 16711680.
    EXPECT_EQ(couleurProposee, QColor(0, 0, 255));
    EXPECT_EQ(e.Valeur(7), QStringLiteral("16711680"));

    TEditionConfig illisible(kTousLesTypes, Valeurs({"", "", "", "", "", "", "", "bleu"}));
    couleurChoisie = std::nullopt;
    EXPECT_FALSE(illisible.Modifier(7, editeurs));
    // An unreadable value offers black, and the cancelled dialog leaves "bleu" stored as it was.
    EXPECT_EQ(couleurProposee, QColor(0, 0, 0));
    EXPECT_EQ(illisible.Valeur(7), QStringLiteral("bleu"));
}
