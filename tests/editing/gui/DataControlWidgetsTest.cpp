// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditingBench.h"
#include "editing/UndoRecords.h"
#include "editing/gui/DcMemo.h"
#include "editing/gui/DcPanneau.h"
#include "editing/gui/DcRelais.h"
#include "editing/gui/FSelUR.h"
#include "support/FakePlatformServices.h"
#include "util/Errors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A small window: a line edit bound to the data control through a relay, a
// second line edit to move the focus to, a memo and the data control's panel.
struct FenetreEdition {
    // The window owns the panel, both line edits and the relay, since each is created with it as
    // parent.
    QWidget fenetre;
    TDataControl dc;
    TdcPanneau* panneau = nullptr;
    QLineEdit* saisie = nullptr;
    QLineEdit* autre = nullptr;
    TdcRelais* relais = nullptr;
    std::vector<std::unique_ptr<FauxCalcul>> calculs;
    QList<TObjetEdite*> selection;
    int nbAffichages = 0;

    FenetreEdition()
    {
        auto* disposition = new QVBoxLayout(&fenetre);
        panneau = new TdcPanneau(&dc, &fenetre);
        panneau->setObjectName(QStringLiteral("DC"));
        // Shows the list buttons; at 86 by 24 the layout test expects them at widths 28, 14, 28,
        // 14.
        panneau->setDC_listes(true);
        panneau->setFixedSize(86, 24);
        saisie = new QLineEdit(&fenetre);
        autre = new QLineEdit(&fenetre);
        relais = new TdcRelais(&fenetre);
        relais->setObjectName(QStringLiteral("dcRelaisSaisie"));
        relais->setURtext(QStringLiteral("changement d'une valeur"));
        relais->setDataControl(&dc);
        // Libre keeps what was last shown, left empty when the objects hold different values. The
        // state hook reports a change whenever the line edit's text differs from it.
        relais->setOnAfficherCdS([this](bool multi, const QString& v, bool) {
            relais->Libre = multi ? QString() : v;
            saisie->setText(relais->Libre);
        });
        relais->setOnLireCdS([this](QString& v) { v = saisie->text(); });
        relais->setOnLireEtatCdS([this](bool& changed) { changed = saisie->text() != relais->Libre; });
        for (QWidget* w : std::initializer_list<QWidget*>{panneau, saisie, autre})
            disposition->addWidget(w);
        dc.setOnGetObjetsAEditer([this] { return selection; });
        dc.setOnSetSelectionObjets([this](const QList<TObjetEdite*>& o) { selection = o; });
        // Every display call is counted, including one with no object.
        dc.setOnAfficher([this](TObjetEdite* p) {
            ++nbAffichages;
            if (p)
                relais->AfficherValeur(static_cast<FauxCalcul*>(p)->texte);
        });
        // Reading the sheet copies the line edit's text into the object through the relay.
        dc.setOnLireFiche([this](TObjetEdite* p) { relais->LireValeur(static_cast<FauxCalcul*>(p)->texte); });
    }

    // Adds one object and selects only it. Waits until the window is active, because focus moves
    // only record while it is, as the dialog test shows. Then it displays and runs idle time so
    // the deferred display fills the line edit.
    FauxCalcul* ouvrir(const QString& texte)
    {
        calculs.push_back(std::make_unique<FauxCalcul>(texte));
        selection = {calculs.back().get()};
        fenetre.show();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        dc.Afficher();
        inactivite();
        return calculs.back().get();
    }

    // Types a new value and moves the focus away.
    void saisir(const QString& valeur)
    {
        // Selecting all makes the typed keys replace the whole value. Moving the focus to the
        // other line edit is what records the edit.
        saisie->setFocus();
        saisie->selectAll();
        QTest::keyClicks(saisie, valeur);
        autre->setFocus();
        inactivite();
    }

    // Undo records are separated by character 1, so the count is the separators plus one, or 0
    // when the list is empty.
    int nbDefaire() const { return dc.aDefaire().isEmpty() ? 0 : static_cast<int>(dc.aDefaire().count(QChar(1))) + 1; }
};

// The popup is a top-level window, found by its type among the visible ones; nullptr when none is
// shown.
TFSelUR* popupOuvert()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFSelUR*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// Returns the centre of a row in the coordinates of the list's viewport.
QPoint centreLigne(TFSelUR& f, int ligne) { return f.LB->visualItemRect(f.LB->item(ligne)).center(); }

} // namespace

TEST(DataControlPanel, ButtonsLayoutNamesAndEnabling)
{
    struct Cas {
        int largeur;
        bool listes;
        std::array<int, 4> largeurs; // undo, undo list, redo, redo list (0: hidden)
    };
    // Each case gives the panel width, whether the list buttons show, and the expected width of
    // each button. Visible buttons are packed from x = 0 at full height; for example, 28+14+28+14
    // = 84 within 86, and 50+50 = 100 within 101.
    for (const Cas& c : {Cas{86, true, {28, 14, 28, 14}}, Cas{86, false, {42, 0, 42, 0}}, Cas{72, true, {24, 12, 24, 12}},
                         Cas{101, false, {50, 0, 50, 0}}}) {
        TDataControl dc;
        QWidget fenetre;
        TdcPanneau panneau(&dc, &fenetre);
        panneau.setDC_listes(c.listes);
        panneau.resize(c.largeur, 24);
        fenetre.show();
        // x adds up the widths of the visible buttons only, so hidden buttons take no room.
        int x = 0;
        const std::array<QToolButton*, 4> boutons{panneau.SBundo(), panneau.SBundoL(), panneau.SBredo(), panneau.SBredoL()};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(boutons[i]->isVisible(), c.largeurs[i] > 0) << c.largeur << " " << i;
            if (c.largeurs[i] == 0)
                continue;
            EXPECT_EQ(boutons[i]->geometry(), QRect(x, 0, c.largeurs[i], 24)) << c.largeur << " " << i;
            x += c.largeurs[i];
        }
    }

    TDataControl dc;
    TdcPanneau panneau(&dc);
    panneau.setObjectName(QStringLiteral("DC"));
    // Button names are the panel's name plus _URSB1 to _URSB4, in the order undo, undo list, redo,
    // redo list.
    EXPECT_EQ(panneau.SBundo()->objectName(), QStringLiteral("DC_URSB1"));
    EXPECT_EQ(panneau.SBundoL()->objectName(), QStringLiteral("DC_URSB2"));
    EXPECT_EQ(panneau.SBredo()->objectName(), QStringLiteral("DC_URSB3"));
    EXPECT_EQ(panneau.SBredoL()->objectName(), QStringLiteral("DC_URSB4"));
    EXPECT_FALSE(panneau.SBundo()->icon().isNull());

    // The save action follows the undo list: disabled when it is empty, enabled after a recorded
    // action, and disabled again once that action is undone.
    QAction enregistrer(QStringLiteral("enregistrer"));
    panneau.setBtEnreg(&enregistrer);
    EXPECT_FALSE(enregistrer.isEnabled());
    dc.AjouterAction(kGenreOnglet, QStringLiteral("Ajouter un onglet"), QString(), QStringLiteral("A0"));
    EXPECT_TRUE(panneau.SBundo()->isEnabled());
    EXPECT_TRUE(panneau.SBundoL()->isEnabled());
    EXPECT_TRUE(enregistrer.isEnabled());
    EXPECT_FALSE(panneau.SBredo()->isEnabled());
    dc.Undo();
    EXPECT_FALSE(panneau.SBundo()->isEnabled());
    EXPECT_FALSE(enregistrer.isEnabled());
    EXPECT_TRUE(panneau.SBredo()->isEnabled());
    EXPECT_TRUE(panneau.SBredoL()->isEnabled());
    // Clear also empties the redo side, so redo is disabled.
    dc.Clear();
    EXPECT_FALSE(panneau.SBredo()->isEnabled());
}

TEST(DataControlPanel, OneRecordAndOneDisplayPerChangedFocusMove)
{
    FenetreEdition f;
    FauxCalcul* calcul = f.ouvrir(QStringLiteral("12.5"));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("12.5"));
    // Opening already displays once, so later counts are taken relative to this baseline.
    const int affichages = f.nbAffichages;

    f.saisir(QStringLiteral("13"));
    EXPECT_EQ(calcul->texte, QStringLiteral("13"));
    EXPECT_EQ(f.nbDefaire(), 1);
    EXPECT_EQ(f.nbAffichages, affichages + 1);

    // The text still equals what was shown, so the state hook reports no change: no record and no
    // display.
    f.saisie->setFocus(); // focus moves without change
    f.autre->setFocus();
    inactivite();
    EXPECT_EQ(f.nbDefaire(), 1);
    EXPECT_EQ(f.nbAffichages, affichages + 1);
}

TEST(DataControlPanel, ChangeWhileADialogIsActiveWaitsForTheWindow)
{
    FenetreEdition f;
    FauxCalcul* calcul = f.ouvrir(QStringLiteral("a"));
    f.saisie->setFocus();
    QDialog dialogue;
    auto* champ = new QLineEdit(&dialogue);
    auto* champ2 = new QLineEdit(&dialogue);
    new QVBoxLayout(&dialogue);
    dialogue.layout()->addWidget(champ);
    dialogue.layout()->addWidget(champ2);
    dialogue.show();
    dialogue.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
    // The line edit is changed directly while the dialog holds the activation. Focus moves inside
    // the dialog must then neither record the edit nor write it into the object.
    f.saisie->setText(QStringLiteral("b")); // changed behind the dialog
    champ->setFocus();
    champ2->setFocus();
    inactivite();
    EXPECT_EQ(f.nbDefaire(), 0);
    EXPECT_EQ(calcul->texte, QStringLiteral("a"));

    dialogue.close();
    f.fenetre.activateWindow();
    // Once the main window is active again, the next focus move records the pending edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.fenetre));
    f.autre->setFocus();
    inactivite();
    EXPECT_EQ(f.nbDefaire(), 1);
    EXPECT_EQ(calcul->texte, QStringLiteral("b"));
}

TEST(DataControlPanel, UndoAndRedoButtonsRecordThePendingEditFirst)
{
    FenetreEdition f;
    FauxCalcul* calcul = f.ouvrir(QStringLiteral("avant"));
    f.saisir(QStringLiteral("milieu"));
    f.saisie->setFocus();
    // "après" is left pending with no focus move. The undo click must first record it as its own
    // step, then undo that step. The object is back to "milieu", and only the "avant" to "milieu"
    // record remains.
    f.saisie->setText(QStringLiteral("après")); // no focus move before the click
    QTest::mouseClick(f.panneau->SBundo(), Qt::LeftButton);
    inactivite();
    EXPECT_EQ(calcul->texte, QStringLiteral("milieu"));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("milieu"));
    EXPECT_EQ(f.nbDefaire(), 1);
    QTest::mouseClick(f.panneau->SBredo(), Qt::LeftButton);
    inactivite();
    EXPECT_EQ(calcul->texte, QStringLiteral("après"));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("après"));
    QTest::mouseClick(f.panneau->SBundo(), Qt::LeftButton);
    // Two undos go back past "milieu" to "avant"; with the list now empty, undo is disabled.
    QTest::mouseClick(f.panneau->SBundo(), Qt::LeftButton);
    inactivite();
    EXPECT_EQ(calcul->texte, QStringLiteral("avant"));
    EXPECT_FALSE(f.panneau->SBundo()->isEnabled());
}

TEST(DataControlPanel, FailingUndoIsReportedToTheUser)
{
    // The fake platform collects the messages meant for the user. The read hook throws during
    // undo, and the error text must appear exactly once with the undo-in-progress flag cleared
    // afterwards.
    FakePlatformServices fake;
    FenetreEdition f;
    f.ouvrir(QStringLiteral("a"));
    f.saisir(QStringLiteral("b"));
    f.dc.setOnLireFiche([](TObjetEdite*) { throw ETolvane(QStringLiteral("Lecture impossible")); });
    QTest::mouseClick(f.panneau->SBundo(), Qt::LeftButton);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0], QStringLiteral("Lecture impossible"));
    EXPECT_FALSE(f.dc.UndoRedoEnCours());
}

TEST(DataControlPanel, PopupSecondRowUndoesTwoStepsAndShowsTheLastOne)
{
    FenetreEdition f;
    FauxCalcul* calcul = f.ouvrir(QStringLiteral("v0"));
    // Each edit gets its own label, set on the relay before typing, so the popup rows can be told
    // apart.
    for (int i = 1; i <= 3; ++i) {
        f.relais->setURtext(QStringLiteral("valeur %1").arg(i));
        f.saisir(QStringLiteral("v%1").arg(i));
    }
    QStringList lignes;
    QPoint coin;
    int surlignees = -1;
    // The popup runs inside the button click, so the inspection is queued to run once it is open.
    // Hovering the second row gives a highlighted count of 2, and clicking it undoes two steps,
    // from v3 back to v1.
    QTimer::singleShot(0, [&] {
        TFSelUR* popup = popupOuvert();
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < popup->LB->count(); ++i)
            lignes << popup->LB->item(i)->text();
        coin = popup->geometry().topLeft();
        const QPoint p = centreLigne(*popup, 1);
        QTest::mouseMove(popup->LB->viewport(), p);
        surlignees = popup->Fsavix;
        QTest::mouseClick(popup->LB->viewport(), Qt::LeftButton, {}, p);
    });
    QTest::mouseClick(f.panneau->SBundoL(), Qt::LeftButton);
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("valeur 3"), QStringLiteral("valeur 2"), QStringLiteral("valeur 1")}));
    // The undo list opens with its top-left corner one pixel up and left of the panel's
    // bottom-left corner, in global coordinates.
    EXPECT_EQ(coin, f.panneau->mapToGlobal(QPoint(0, f.panneau->height())) - QPoint(1, 1));
    EXPECT_EQ(surlignees, 2);
    EXPECT_EQ(calcul->texte, QStringLiteral("v1"));
    EXPECT_EQ(f.saisie->text(), QStringLiteral("v1")); // shown without waiting
    EXPECT_EQ(f.nbDefaire(), 1);

    // The redo list opens below the redo button; the pointer leaving the
    // popup closes it with nothing done.
    QTimer::singleShot(0, [&] {
        TFSelUR* popup = popupOuvert();
        ASSERT_NE(popup, nullptr);
        coin = popup->geometry().topLeft();
        // Moves the pointer 10 pixels past the popup's right edge.
        QTest::mouseMove(popup, QPoint(popup->width() + 10, 5));
    });
    QTest::mouseClick(f.panneau->SBredoL(), Qt::LeftButton);
    // The redo popup starts under the panel's horizontal middle, one pixel up and left.
    EXPECT_EQ(coin, f.panneau->mapToGlobal(QPoint(f.panneau->width() / 2, f.panneau->height())) - QPoint(1, 1));
    EXPECT_EQ(popupOuvert(), nullptr);
    EXPECT_EQ(calcul->texte, QStringLiteral("v1"));
    EXPECT_EQ(f.nbDefaire(), 1);
}

TEST(DataControlPanel, PopupWidthFitsTheLongestRowWithinItsBounds)
{
    struct Cas {
        QString texte;
        int min;
        int max;
        bool attenduMin; // the width is the minimum (else the maximum)
    };
    // A short row leaves the width at the minimum of 100. Three hundred 'm' characters exceed 500,
    // so the width is held at the maximum.
    const Cas cas[] = {
        {QStringLiteral("court"), 100, 500, true},
        {QString(300, u'm'), 100, 500, false},
    };
    for (const Cas& c : cas) {
        int largeur = 0;
        QTimer::singleShot(0, [&] {
            TFSelUR* popup = popupOuvert();
            ASSERT_NE(popup, nullptr);
            largeur = popup->width();
            popup->close();
        });
        // Closing the popup without choosing a row makes SelUR return -1.
        EXPECT_EQ(SelUR(nullptr, 50, 50, c.texte, 100, c.min, c.max), -1);
        EXPECT_EQ(largeur, c.attenduMin ? c.min : c.max);
    }
}

TEST(DataControlPanel, PopupAnswersThePointerAcrossItsWholeWidthFromTheStart)
{
    // The pointer is put in the middle of a wide popup: the rows there answer
    // before they were ever painted.
    QString texte;
    // Thirty rows separated by CR LF; trimming drops the final CR LF so no empty row is added.
    for (int i = 0; i < 30; ++i)
        texte += QStringLiteral("étape %1\r\n").arg(i);
    int surlignees = -1;
    QTimer::singleShot(0, [&] {
        TFSelUR* popup = popupOuvert();
        ASSERT_NE(popup, nullptr);
        // Straight to the handlers: a simulated event would let the rows be
        // painted first.
        const QPoint p = popup->LB->viewport()->mapTo(popup, QPoint(popup->width() / 2, centreLigne(*popup, 2).y()));
        popup->SourisBouge(p);
        surlignees = popup->Fsavix;
        popup->SourisRelachee(p);
        // Releasing on a row may already close the popup, so it is closed only if still shown.
        if (popup->isVisible())
            popup->close();
    });
    // Releasing on row index 2 returns 2, and three rows were highlighted before the release.
    EXPECT_EQ(SelUR(nullptr, 50, 50, texte.trimmed(), 100, 300, 500), 2);
    EXPECT_EQ(surlignees, 3);
}

TEST(DataControlPanel, PopupScrollsWhileThePointerStaysOnTheMargin)
{
    TFSelUR popup;
    for (int i = 0; i < 12; ++i)
        popup.LB->addItem(QStringLiteral("étape %1").arg(i));
    // Twelve rows do not fit in 100 pixels of height, so the list must scroll. Repeter takes
    // global points, hence mapToGlobal.
    popup.resize(175, 100);
    popup.show();
    const QPoint marge = popup.mapToGlobal(QPoint(10, popup.PnMrg->y() + 2));
    const QPoint liste = popup.mapToGlobal(QPoint(10, 5));
    popup.Fsavix = 1;
    popup.Repeter(liste);
    EXPECT_EQ(popup.Fsavix, 1); // above the margin: nothing
    // Each repeat on the margin moves the highlight down by one. Twenty repeats must end on the
    // last row, index 11 of 12, and scroll it into view.
    for (int i = 0; i < 20; ++i)
        popup.Repeter(marge);
    EXPECT_EQ(popup.Fsavix, 11); // stops below the number of rows - 1
    EXPECT_GT(popup.LB->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(popup.LB->visualItemRect(popup.LB->item(11)).intersects(popup.LB->viewport()->rect()));
}

TEST(DataControlRelays, RelayIsNeverShownAndNamesItsRecords)
{
    QWidget fenetre;
    TDataControl dc;
    auto* relais = new TdcRelais(&fenetre);
    relais->setObjectName(QStringLiteral("dcRelaisVLE"));
    // With no label set, the relay's record label is its object name.
    EXPECT_EQ(relais->URtext(), QStringLiteral("dcRelaisVLE"));
    // The relay must stay hidden even when asked to show and when its window is shown, and it
    // never takes the focus.
    relais->setVisible(true);
    fenetre.show();
    EXPECT_FALSE(relais->isVisible());
    EXPECT_EQ(relais->focusPolicy(), Qt::NoFocus);

    // A disabled relay is not examined; Change still records.
    FauxCalcul calcul(QStringLiteral("A"));
    QString controle;
    QString montre;
    relais->setDataControl(&dc);
    // This relay is driven through the relay value hooks; controle plays the control's content and
    // montre what was last shown.
    relais->setOnAfficherValeurRelais([&](bool, const QString& v, bool) { controle = montre = v; });
    relais->setOnLireValeurRelais([&](QString& v) { v = controle; });
    relais->setOnLireEtatCdS([&](bool& changed) { changed = controle != montre; });
    dc.setOnGetObjetsAEditer([&] { return QList<TObjetEdite*>{&calcul}; });
    dc.setOnAfficher([&](TObjetEdite* p) {
        if (p)
            relais->AfficherValeur(static_cast<FauxCalcul*>(p)->texte);
    });
    dc.setOnLireFiche([&](TObjetEdite* p) { relais->LireValeur(static_cast<FauxCalcul*>(p)->texte); });
    dc.Afficher();
    inactivite();
    // Disabling the window disables the relay, so recording finds nothing even though controle
    // differs from montre.
    fenetre.setEnabled(false);
    controle = QStringLiteral("B");
    dc.EnregistrerChangements();
    EXPECT_TRUE(dc.aDefaire().isEmpty());
    relais->setURtext(QStringLiteral("Ajouter une section"));
    // Change records straight away under the new label and writes "B" into the object.
    relais->Change();
    EXPECT_EQ(calcul.texte, QStringLiteral("B"));
    EXPECT_EQ(dc.TexteListeUR(kSensDefaire), QStringLiteral("Ajouter une section"));
}

namespace {

// A memo bound to a data control that edits the texts of the selected objects.
struct BancMemo {
    QWidget fenetre;
    TDataControl dc;
    TdcMemo* memo = nullptr;
    std::vector<std::unique_ptr<FauxCalcul>> objets;
    QList<TObjetEdite*> selection;

    BancMemo()
    {
        memo = new TdcMemo(&fenetre);
        memo->setObjectName(QStringLiteral("MemoFich"));
        memo->setURtext(QStringLiteral("mémo du fichier"));
        // The memo refuses typing when the selected objects hold different texts.
        memo->setRefuserSaisieMult(true);
        memo->setDataControl(&dc);
        dc.setOnGetObjetsAEditer([this] { return selection; });
        dc.setOnSetSelectionObjets([this](const QList<TObjetEdite*>& o) { selection = o; });
        dc.setOnAfficher([this](TObjetEdite* p) {
            if (p)
                memo->AfficherValeur(static_cast<FauxCalcul*>(p)->texte);
        });
        dc.setOnLireFiche([this](TObjetEdite* p) { memo->LireValeur(static_cast<FauxCalcul*>(p)->texte); });
    }

    // Replaces the selection with new objects, one per text. Earlier objects stay owned by objets,
    // so pointers taken before remain valid.
    void montrer(const QStringList& textes)
    {
        selection.clear();
        for (const QString& t : textes) {
            objets.push_back(std::make_unique<FauxCalcul>(t));
            selection << objets.back().get();
        }
        dc.Afficher();
        inactivite();
    }
};

} // namespace

TEST(DataControlMemo, ValuesDifferMakeItRedAndReadOnly)
{
    BancMemo banc;
    // The normal base colour is read from the application palette before any display.
    const QColor normal = QApplication::palette(banc.memo).color(QPalette::Base);
    banc.montrer({QStringLiteral("un"), QStringLiteral("deux")});
    EXPECT_TRUE(banc.memo->AffichageMultiple());
    EXPECT_EQ(banc.memo->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_TRUE(banc.memo->isReadOnly());

    banc.montrer({QStringLiteral("même"), QStringLiteral("même")});
    EXPECT_FALSE(banc.memo->AffichageMultiple());
    EXPECT_EQ(banc.memo->palette().color(QPalette::Base), normal);
    EXPECT_FALSE(banc.memo->isReadOnly());

    banc.memo->setRefuserSaisieMult(false);
    // With refusal turned off, differing values still show red but the memo stays editable.
    banc.montrer({QStringLiteral("un"), QStringLiteral("deux")});
    EXPECT_EQ(banc.memo->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_FALSE(banc.memo->isReadOnly());
}

TEST(DataControlMemo, TextAndLinesAreForbidden)
{
    TdcMemo memo;
    memo.setObjectName(QStringLiteral("MemoFich"));
    const QString attendu = QStringLiteral("MemoFich : l'accès à la propriété Lines est interdit");
    // Text, setText, Lines and setLines must each throw ETolvane with the same message naming the
    // memo and the Lines property. A call that returns normally fails the test.
    const std::function<void()> acces[] = {
        [&] { (void)memo.Text(); },
        [&] { memo.setText(QStringLiteral("x")); },
        [&] { (void)memo.Lines(); },
        [&] { memo.setLines({QStringLiteral("x")}); },
    };
    for (const auto& a : acces) {
        try {
            a();
            ADD_FAILURE() << "no exception";
        } catch (const ETolvane& e) {
            EXPECT_EQ(e.message(), attendu);
        }
    }
}

TEST(DataControlMemo, TextsComeBackExactlyAndShowingIsNoChange)
{
    const QString cas[] = {
        QStringLiteral("fin avec espaces   "),
        QStringLiteral("lignes\r\nvides à la fin\r\n\r\n"),
        QStringLiteral("espace insécable\u00A0: gardé"),
        QStringLiteral("\r\n"),
        QString(),
    };
    // A fresh bench for each text. The texts cover trailing spaces, trailing blank lines, a
    // no-break space, a lone CR LF and the empty string.
    for (const QString& texte : cas) {
        BancMemo banc;
        banc.montrer({QStringLiteral("premier"), });
        FauxCalcul* objet = static_cast<FauxCalcul*>(banc.selection.front());
        objet->texte = texte;
        banc.dc.Afficher();
        inactivite();
        // The memo must hand back exactly the stored text, or recording would see a change.
        banc.dc.EnregistrerChangements(); // shown, untouched: no change
        EXPECT_TRUE(banc.dc.aDefaire().isEmpty()) << texte.toStdString();

        banc.memo->selectAll();
        QTest::keyClicks(banc.memo, QStringLiteral("nouveau"));
        banc.dc.EnregistrerChangements();
        inactivite();
        EXPECT_EQ(objet->texte, QStringLiteral("nouveau"));
        banc.dc.Undo(); // the oldest record of the list
        inactivite();
        EXPECT_EQ(objet->texte, texte);
        // After the undo, the memo again matches the restored text, so recording finds nothing
        // more.
        banc.dc.EnregistrerChangements();
        EXPECT_TRUE(banc.dc.aDefaire().isEmpty());
    }
}

TEST(DataControlMemo, PasteIsRecordedAtOnce)
{
    BancMemo banc;
    banc.montrer({QStringLiteral("début")});
    QApplication::clipboard()->setText(QStringLiteral(" collé"));
    banc.memo->moveCursor(QTextCursor::End);
    // Pasting is recorded with no focus move or explicit recording call, under the memo's label.
    banc.memo->paste();
    FauxCalcul* objet = static_cast<FauxCalcul*>(banc.selection.front());
    EXPECT_EQ(objet->texte, QStringLiteral("début collé"));
    EXPECT_EQ(banc.dc.TexteListeUR(kSensDefaire), QStringLiteral("mémo du fichier"));
}

TEST(DataControlMemo, EveryLineBreakTypedReachesTheObjectAsCrLf)
{
    // Shift+Enter breaks the line inside a paragraph: it must reach the
    // document as the same CR LF as Enter, never as a character that the
    // file's code page cannot hold.
    for (const Qt::KeyboardModifiers touches : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        BancMemo banc;
        // Starts from an empty text so the object ends with exactly the two typed lines.
        banc.montrer({QString()});
        QTest::keyClicks(banc.memo, QStringLiteral("ligne 1"));
        QTest::keyClick(banc.memo, Qt::Key_Return, touches);
        QTest::keyClicks(banc.memo, QStringLiteral("ligne 2"));
        banc.dc.EnregistrerChangements();
        EXPECT_EQ(static_cast<FauxCalcul*>(banc.selection.front())->texte, QStringLiteral("ligne 1\r\nligne 2"))
            << touches.toInt();
    }
}
