// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpManual.h"
#include "help/gui/HelpWindow.h"

#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList Titres(QHelpContentModel& modele, const QModelIndex& parent)
{
    QStringList titres;
    for (int i = 0; i < modele.rowCount(parent); ++i)
        titres << modele.data(modele.index(i, 0, parent), Qt::DisplayRole).toString();
    return titres;
}

} // namespace

// Collects the display text of each direct child of parent in row order. An invalid parent gives
// the top-level entries, so each call reads one level of the tree.
TEST(FenetreAide, ShowsTheManualWithItsContentsIndexAndPages)
{
    QTemporaryDir collection;
    // The collection file goes in a temporary directory, so each run registers the manual afresh
    // and leaves nothing behind. On failure, Erreur gives the reason, which the assertion prints.
    TFenetreAide fenetre(QStringLiteral(TOLVANE_MANUEL_QCH), collection.path());
    ASSERT_TRUE(fenetre.Pret()) << fenetre.Erreur().toStdString();

    // The contents: the manual, then its chapters.
    QHelpContentModel& sommaire = *fenetre.Moteur().contentModel();
    // The content model may be filled after construction. When it is still empty, the test waits
    // up to ten seconds for contentsCreated instead of failing at once. It does not wait when the
    // model is already filled.
    if (sommaire.rowCount() == 0) {
        QSignalSpy cree(&sommaire, &QHelpContentModel::contentsCreated);
        ASSERT_TRUE(cree.wait(10000));
    }
    ASSERT_EQ(Titres(sommaire, {}), QStringList{QStringLiteral("Manuel de Tolvane")});
    // Chapters are the children of the single top entry. The check uses contains, so their order
    // and any extra chapter do not matter.
    const QStringList chapitres = Titres(sommaire, sommaire.index(0, 0));
    for (const char* chapitre : {"Prise en main", "La fenêtre et ses commandes", "Les données", "La méthode",
                                 "Les fichiers", "L'outil tolvane-cli", "Dépannage"})
        EXPECT_TRUE(chapitres.contains(QString::fromUtf8(chapitre))) << chapitre;

    // The index lists the engineer's words.
    QHelpIndexModel& index = *fenetre.Moteur().indexModel();
    // Same wait as for the contents, this time on indexCreated.
    if (index.rowCount() == 0) {
        QSignalSpy cree(&index, &QHelpIndexModel::indexCreated);
        ASSERT_TRUE(cree.wait(10000));
    }
    EXPECT_TRUE(index.stringList().contains(QStringLiteral("ligne de poussée")));
    EXPECT_TRUE(index.stringList().contains(QStringLiteral("réserve de charge")));

    // A page, at its section.
    fenetre.Afficher(AdresseAide(PageAide::Resultats));
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_EQ(fenetre.Navigateur->source(), AdresseAide(PageAide::Resultats));
    EXPECT_TRUE(fenetre.Navigateur->toPlainText().contains(QStringLiteral("La page Résultats")));
    // A link between pages is followed inside the manual.
    fenetre.Afficher(QUrl(QStringLiteral("qthelp://org.tolvane.manuel/doc/methode.html#reserves")));
    EXPECT_TRUE(fenetre.Navigateur->toPlainText().contains(QStringLiteral("Poussées horizontales admissibles")));
}

TEST(FenetreAide, AMissingManualIsSaidInFrench)
{
    QTemporaryDir collection;
    // The collection directory exists, but no file of this name was ever created in it.
    TFenetreAide fenetre(collection.filePath(QStringLiteral("absent.qch")), collection.path());
    EXPECT_FALSE(fenetre.Pret());
    EXPECT_TRUE(fenetre.Erreur().contains(QStringLiteral("introuvable"))) << fenetre.Erreur().toStdString();
}
