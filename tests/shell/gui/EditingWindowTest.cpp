// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/DataControl.h"
#include "util/ObjetEdite.h"
#include "editing/gui/DcPanneau.h"
#include "editing/gui/DcRelais.h"
#include "editing/gui/Navigator.h"
#include "shell/gui/CustomTabsXo.h"
#include "shell/gui/TabsNavButton.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Valeur is the edited object of each tab: the data control gets it as a TObjetEdite, and the
// callbacks below cast it back to reach texte.
struct Valeur : TObjetEdite {
    // The tabs and the data control never own this text; each Valeur stays in valeurs and they
    // only point at it.
    explicit Valeur(QString t) : texte(std::move(t)) {}
    QString texte;
};

// The editing pieces together, as the main window will hold them: the undo
// and redo buttons and the navigator above the tab strip, one value of the
// selected tab edited through a relay.
struct FenetreOnglets {
    QWidget fenetre;
    TDataControl dc;
    // The Valeur objects live behind unique_ptr, so their addresses stay the same when push_back
    // reallocates the vector; the tabs keep the raw pointers given to AddTabObjet.
    std::vector<std::unique_ptr<Valeur>> valeurs;
    // These widgets are children of fenetre, so Qt's parent ownership deletes them with the
    // window; the struct only keeps pointers to them.
    TdcPanneau* panneau;
    TNavigator* navigateur;
    TCustomTabsXo* onglets;
    QLineEdit* saisie;
    QLineEdit* autre;
    TdcRelais* relais;

    FenetreOnglets()
    {
        fenetre.setWindowTitle(QStringLiteral("Onglets, navigateur et défaire/refaire"));
        auto* colonne = new QVBoxLayout(&fenetre);
        auto* barre = new QHBoxLayout;
        panneau = new TdcPanneau(&dc, &fenetre);
        panneau->setDC_listes(true);
        // The undo panel and the navigator have fixed sizes and the bar ends with a stretch, so
        // the test's check that nothing overlaps sees their real size.
        panneau->setFixedSize(86, 24);
        navigateur = new TNavigator(&fenetre);
        navigateur->SetAligne(true);
        navigateur->setFixedSize(231, 24);
        barre->addWidget(panneau);
        barre->addWidget(navigateur);
        barre->addStretch();
        colonne->addLayout(barre);

        onglets = new TCustomTabsXo(&fenetre);
        onglets->setTabsBoutons(true);
        // Each tab gets its own Valeur, whose text is "valeur de " followed by the tab name, so
        // the first tab shows "valeur de Contrefort nord".
        for (const char* nom : {"Contrefort nord", "Contrefort sud", "Mur pignon"}) {
            valeurs.push_back(std::make_unique<Valeur>(QStringLiteral("valeur de ") + QString::fromUtf8(nom)));
            onglets->AddTabObjet(QString::fromUtf8(nom), valeurs.back().get());
        }
        colonne->addWidget(onglets);

        saisie = new QLineEdit(&fenetre);
        autre = new QLineEdit(&fenetre);
        colonne->addWidget(new QLabel(QStringLiteral("Valeur de l'onglet :"), &fenetre));
        colonne->addWidget(saisie);
        colonne->addWidget(autre);

        relais = new TdcRelais(&fenetre);
        relais->setURtext(QStringLiteral("valeur"));
        relais->setDataControl(&dc);
        // Libre keeps the last value shown: it is emptied when several objects are selected, so a
        // common value is never put in the field.
        relais->setOnAfficherCdS([this](bool multi, const QString& v, bool) {
            relais->Libre = multi ? QString() : v;
            saisie->setText(relais->Libre);
        });
        relais->setOnLireCdS([this](QString& v) { v = saisie->text(); });
        // An edit counts only when the field differs from Libre, so leaving the field without
        // typing records no undo step.
        relais->setOnLireEtatCdS([this](bool& changed) { changed = saisie->text() != relais->Libre; });

        // Every selected tab, in tab order, gives its Valeur as an object to edit.
        dc.setOnGetObjetsAEditer([this] {
            QList<TObjetEdite*> selection;
            for (int i = 0; i < onglets->TabsCount(); ++i)
                if (onglets->GetSelection(i))
                    selection.append(onglets->ObjetType<Valeur>(i));
            return selection;
        });
        // When the data control restores a selection, for instance on undo, the tabs are cleared
        // and each object's tab is found again by IndexObjet.
        dc.setOnSetSelectionObjets([this](const QList<TObjetEdite*>& objets) {
            onglets->DeSelect();
            for (TObjetEdite* o : objets)
                onglets->SetSelection(onglets->IndexObjet(o), true);
            onglets->update();
        });
        // A null object shows nothing and leaves the field as it was.
        dc.setOnAfficher([this](TObjetEdite* p) {
            if (p)
                relais->AfficherValeur(static_cast<Valeur*>(p)->texte);
        });
        // Reading the form writes the relay's value back into the Valeur; this is how "2.50"
        // reaches the second tab's text.
        dc.setOnLireFiche([this](TObjetEdite* p) { relais->LireValeur(static_cast<Valeur*>(p)->texte); });
        onglets->setOnChangeSel([this](TCustomTabsXo&) {
            dc.Afficher();
            majNavigateur();
        });
        // The target is clamped to the strip. With 3 tabs and tab 1 current, nbNext gives min(2,
        // 2) = 2; from tab 2 it stays on 2. Buttons other than the four moves return without doing
        // anything.
        navigateur->setOnClick([this](TNavigator&, TNavigateBtn bouton) {
            int courant = 0;
            int nb = 0;
            // courant receives the index of the selected tab; nb is filled but not used here.
            onglets->InfoSelection(courant, nb);
            const int dernier = onglets->TabsCount() - 1;
            int cible = courant;
            switch (bouton) {
            case nbFirst: cible = 0; break;
            case nbPrior: cible = std::max(0, courant - 1); break;
            case nbNext: cible = std::min(dernier, courant + 1); break;
            case nbLast: cible = dernier; break;
            default: return;
            }
            // The new selection goes through the data control rather than straight to the tabs;
            // the dc callbacks then select the tab.
            dc.SelectionnerObjets({valeurs[std::size_t(cible)].get()});
            dc.Afficher();
            majNavigateur();
        });
        // Tab 0 is selected and the buttons are updated before the window is ever shown.
        onglets->SetSelection(0, true);
        majNavigateur();
    }

    void majNavigateur()
    {
        int courant = 0;
        int nb = 0;
        onglets->InfoSelection(courant, nb);
        // The three flags are "at first", "at last" and "no tabs": with 3 tabs and tab 0 selected
        // this gives (true, false, false).
        navigateur->MAJetat(courant <= 0, courant >= onglets->TabsCount() - 1, onglets->TabsCount() == 0);
    }

    void ouvrir()
    {
        fenetre.show();
        fenetre.activateWindow();
        // Because this is an ASSERT inside a void method, a failure leaves ouvrir before the click
        // and the display below.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        // Adding the tabs scrolled the strip to the last one: back to the first.
        QTest::mouseClick(onglets->GetBtn(0), Qt::LeftButton);
        // Afficher fills the field with the first tab's value, which the test checks at once.
        dc.Afficher();
        inactivite();
    }

    static void inactivite()
    {
        // Several passes also let events posted while handling earlier ones run before the checks.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void cliquerOnglet(int ix)
    {
        // The click lands 10 pixels inside the tab's left edge, at mid-height, so it falls on that
        // tab.
        QTest::mouseClick(onglets, Qt::LeftButton, {}, QPoint(onglets->GaucheOnglet(ix) + 10, onglets->height() / 2));
        inactivite();
    }

    void saisir(const QString& texte)
    {
        saisie->setFocus();
        // Selecting all first makes the typed text replace the value instead of being added to it.
        saisie->selectAll();
        QTest::keyClicks(saisie, texte);
        // Moving the focus to the other field ends the edit; the test then expects the value
        // already in the Valeur.
        autre->setFocus();
        inactivite();
    }
};

} // namespace

TEST(EditingWindow, TabsNavigatorAndUndoWorkTogether)
{
    FenetreOnglets f;
    f.ouvrir();
    EXPECT_EQ(f.saisie->text(), QStringLiteral("valeur de Contrefort nord"));
    EXPECT_FALSE(f.panneau->SBundo()->isEnabled());

    f.cliquerOnglet(1);
    // SelTabs has one character per tab, with X for each selected tab: " X " means the second tab
    // alone.
    EXPECT_EQ(f.onglets->SelTabs(), QStringLiteral(" X "));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("valeur de Contrefort sud"));

    f.saisir(QStringLiteral("2.50"));
    EXPECT_EQ(f.valeurs[1]->texte, QStringLiteral("2.50"));
    EXPECT_TRUE(f.panneau->SBundo()->isEnabled());

    // The navigator moves to the next tab, which shows its own value.
    f.navigateur->BtnClick(nbNext);
    // nbNext from the second tab, index 1, selects index 2.
    f.inactivite();
    EXPECT_EQ(f.onglets->SelTabs(), QStringLiteral("  X"));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("valeur de Mur pignon"));

    // Undo brings back the value of the edited tab, and selects that tab.
    QTest::mouseClick(f.panneau->SBundo(), Qt::LeftButton);
    f.inactivite();
    EXPECT_EQ(f.valeurs[1]->texte, QStringLiteral("valeur de Contrefort sud"));
    EXPECT_EQ(f.onglets->SelTabs(), QStringLiteral(" X "));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("valeur de Contrefort sud"));
    EXPECT_TRUE(f.panneau->SBredo()->isEnabled());

    QTest::mouseClick(f.panneau->SBredo(), Qt::LeftButton);
    f.inactivite();
    EXPECT_EQ(f.valeurs[1]->texte, QStringLiteral("2.50"));

    // The pieces sit side by side without overlapping.
    const QRect boutons = f.panneau->geometry();
    const QRect nav = f.navigateur->geometry();
    EXPECT_FALSE(boutons.intersects(nav));
    EXPECT_FALSE(boutons.intersects(f.onglets->geometry()));

    // For a look at the window: TOLVANE_SCREENSHOT_DIR=/some/folder.
    const QByteArray dossier = qgetenv("TOLVANE_SCREENSHOT_DIR");
    // A screenshot is written only when the variable is set, so an ordinary run writes no file.
    if (!dossier.isEmpty()) {
        EXPECT_TRUE(f.fenetre.grab().save(QDir(QString::fromLocal8Bit(dossier)).filePath(QStringLiteral("onglets-navigateur-defaire.png"))));
    }
}
