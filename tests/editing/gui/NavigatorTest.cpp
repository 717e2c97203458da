// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditingBench.h"
#include "editing/gui/Navigator.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Walks the buttons in enum order. It checks that the visible ones sit edge to edge from x = 0
// with the bar's full height, and returns their widths in that order. A hidden button only has to
// lie past the right edge and adds no width.
std::vector<int> largeursVisibles(const TNavigator& nav)
{
    std::vector<int> largeurs;
    int x = 0;
    for (int i = 0; i < kNbBoutonsNav; ++i) {
        const TNavButton* b = nav.Bouton(static_cast<TNavigateBtn>(i));
        if (!nav.VisibleButtons().contains(b->Index())) {
            EXPECT_GT(b->x(), nav.width()); // hidden ones wait beyond the right edge
            continue;
        }
        EXPECT_EQ(b->x(), x);
        EXPECT_EQ(b->height(), nav.height());
        largeurs.push_back(b->width());
        x += b->width();
    }
    return largeurs;
}

// The four moving buttons, used as the visible set in several tests.
const std::set<TNavigateBtn> kDeplacements{nbFirst, nbPrior, nbNext, nbLast};

} // namespace

TEST(Navigator, LayoutRoundsOrSpreadsTheWidth)
{
    // An empty visibles keeps the bar's default set, since SetVisibleButtons is then skipped.
    // demande is the size passed to resize, obtenue the size the bar settles at, and largeurs the
    // expected widths in enum order.
    struct Cas {
        const char* nom;
        std::set<TNavigateBtn> visibles;
        bool aligne;
        QSize demande;
        QSize obtenue;
        std::vector<int> largeurs;
    };
    // Traces: 101 px over four buttons, not aligned, rounds down to 4 × 25 = 100. Aligned keeps
    // 101 and gives the spare pixel to the third button. At 103 the 3 spare pixels go to the
    // first, third and fourth. 30×10 is raised to a 20 px minimum per button and 18 px high. The
    // eleven default buttons at 241 px get 21 each, 231 in all.
    const Cas cas[] = {
        {"four, not aligned", kDeplacements, false, {101, 25}, {100, 25}, {25, 25, 25, 25}},
        {"four, aligned", kDeplacements, true, {101, 25}, {101, 25}, {25, 25, 26, 25}},
        {"four, aligned, 3 left over", kDeplacements, true, {103, 25}, {103, 25}, {26, 25, 26, 26}},
        {"four, too small", kDeplacements, false, {30, 10}, {80, 18}, {20, 20, 20, 20}},
        {"eleven", {}, false, {241, 25}, {231, 25}, std::vector<int>(11, 21)},
        {"none visible", {nbAdd}, false, {5, 5}, {20, 18}, {20}},
    };
    for (const Cas& c : cas) {
        TNavigator nav;
        if (!c.visibles.empty())
            nav.SetVisibleButtons(c.visibles);
        nav.SetAligne(c.aligne);
        nav.show();
        nav.resize(c.demande);
        EXPECT_EQ(nav.size(), c.obtenue) << c.nom;
        EXPECT_EQ(largeursVisibles(nav), c.largeurs) << c.nom;
    }

    // Unlike the table's last case, SetVisibleButtons really receives an empty set here. The bar
    // ends at the same 20×18 as with the single nbAdd.
    TNavigator vide;
    vide.SetVisibleButtons({});
    vide.show();
    vide.resize(5, 5);
    EXPECT_EQ(vide.size(), QSize(20, 18)); // no button counts as one
}

TEST(Navigator, HintsKeepTheDefaultWhereTheOwnersLineIsEmpty)
{
    TNavigator nav;
    EXPECT_EQ(nav.Bouton(nbRefresh)->toolTip(), QStringLiteral("Rafraîchir données"));
    // Entries map to buttons in enum order from nbFirst. An empty entry keeps that button's
    // default hint, and buttons past the list's end keep theirs too.
    nav.SetHints({QString(), QStringLiteral("Section précédente"), QStringLiteral("Section suivante")});
    EXPECT_EQ(nav.Bouton(nbFirst)->toolTip(), QStringLiteral("Premier enregistrement"));
    EXPECT_EQ(nav.Bouton(nbPrior)->toolTip(), QStringLiteral("Section précédente"));
    EXPECT_EQ(nav.Bouton(nbNext)->toolTip(), QStringLiteral("Section suivante"));
    EXPECT_EQ(nav.Bouton(nbLast)->toolTip(), QStringLiteral("Dernier enregistrement"));

    // Handing the defaults back stores no custom hints: Hints() is empty and the tooltips revert.
    nav.SetHints(TNavigator::DefHints());
    EXPECT_TRUE(nav.Hints().isEmpty());
    EXPECT_EQ(nav.Bouton(nbPrior)->toolTip(), QStringLiteral("Enregistrement précédent"));

    // A 14-entry list is not refused, and its entries reach as far as nbRefresh.
    QStringList trop(14, QStringLiteral("x"));
    nav.SetHints(trop);
    EXPECT_EQ(nav.Bouton(nbRefresh)->toolTip(), QStringLiteral("x"));
}

TEST(Navigator, FlatMakesEveryButtonFlatOrRaised)
{
    TNavigator nav;
    nav.SetVisibleButtons(kDeplacements); // hidden buttons follow too
    // autoRaise true is the flat look. Every button must follow, including the seven hidden by
    // SetVisibleButtons.
    for (const bool flat : {true, false}) {
        nav.SetFlat(flat);
        EXPECT_EQ(nav.Flat(), flat);
        for (int i = 0; i < kNbBoutonsNav; ++i)
            EXPECT_EQ(nav.Bouton(static_cast<TNavigateBtn>(i))->autoRaise(), flat) << i;
    }
}

TEST(Navigator, ButtonsFollowTheListState)
{
    // deb, fin and vide go to MAJetat in that order, and inactifs lists the buttons expected
    // disabled. At the start First and Prior are off, at the end Next and Last, and an empty list
    // also turns Delete off.
    struct Cas {
        bool deb, fin, vide;
        std::set<TNavigateBtn> inactifs;
    };
    const Cas cas[] = {
        {false, false, false, {}},
        {true, false, false, {nbFirst, nbPrior}},
        {false, true, false, {nbNext, nbLast}},
        {true, true, true, {nbFirst, nbPrior, nbNext, nbLast, nbDelete}},
    };
    for (const Cas& c : cas) {
        TNavigator nav;
        nav.MAJetat(c.deb, c.fin, c.vide);
        for (int i = 0; i < kNbBoutonsNav; ++i) {
            const auto b = static_cast<TNavigateBtn>(i);
            EXPECT_EQ(nav.Bouton(b)->isEnabled(), !c.inactifs.contains(b)) << i;
        }
        // Disabling the bar disables every button. Re-enabling restores the state given by MAJetat
        // rather than enabling all, as checked on nbFirst.
        nav.setEnabled(false);
        for (int i = 0; i < kNbBoutonsNav; ++i)
            EXPECT_FALSE(nav.Bouton(static_cast<TNavigateBtn>(i))->isEnabled());
        nav.setEnabled(true);
        EXPECT_EQ(nav.Bouton(nbFirst)->isEnabled(), !c.inactifs.contains(nbFirst));
    }
}

TEST(Navigator, HeldPreviousAndNextRepeatOthersClickOnce)
{
    TNavigator nav;
    nav.show();
    std::vector<TNavigateBtn> clics;
    nav.setOnClick([&](TNavigator& sender, TNavigateBtn b) {
        EXPECT_EQ(&sender, &nav);
        clics.push_back(b);
    });

    TNavButton* suivant = nav.Bouton(nbNext);
    // Pressing Next starts a 400 ms repeat timer. The ticks are called directly instead of waited
    // for, and the first one shortens the interval to 100 ms.
    QTest::mousePress(suivant, Qt::LeftButton);
    ASSERT_NE(suivant->RepeatTimer(), nullptr);
    EXPECT_TRUE(suivant->RepeatTimer()->isActive());
    EXPECT_EQ(suivant->RepeatTimer()->interval(), 400);
    suivant->RepeterClic();
    EXPECT_EQ(suivant->RepeatTimer()->interval(), 100);
    suivant->RepeterClic();
    QTest::mouseRelease(suivant, Qt::LeftButton);
    EXPECT_FALSE(suivant->RepeatTimer()->isActive());
    suivant->RepeterClic(); // released: a late tick clicks nothing
    // Three clicks: one for the press and release themselves and one for each of the two ticks
    // while held.
    EXPECT_EQ(clics, (std::vector<TNavigateBtn>{nbNext, nbNext, nbNext}));

    clics.clear();
    TNavButton* dernier = nav.Bouton(nbLast);
    QTest::mousePress(dernier, Qt::LeftButton);
    // Last does not repeat, so no timer is created and one click results.
    EXPECT_EQ(dernier->RepeatTimer(), nullptr);
    QTest::mouseRelease(dernier, Qt::LeftButton);
    EXPECT_EQ(clics, (std::vector<TNavigateBtn>{nbLast}));

    clics.clear();
    // At the end of the list (fin true) Last is disabled, so even a full click is ignored.
    nav.MAJetat(false, true, false);
    QTest::mouseClick(dernier, Qt::LeftButton); // disabled at the end of the list
    EXPECT_TRUE(clics.empty());

    // Held until the owner reaches the end of its list and disables it: the
    // release never comes, the repeat stops by itself.
    nav.MAJetat(false, false, false);
    // This handler disables Next on its first click, as an owner would on reaching its last
    // record.
    nav.setOnClick([&](TNavigator&, TNavigateBtn b) {
        clics.push_back(b);
        nav.MAJetat(false, true, false);
    });
    QTest::mousePress(suivant, Qt::LeftButton);
    suivant->RepeterClic();
    ASSERT_FALSE(suivant->isEnabled());
    suivant->RepeterClic();
    // The second tick finds the button disabled, stops the timer and adds no click, so only one
    // nbNext is recorded.
    EXPECT_FALSE(suivant->RepeatTimer()->isActive());
    EXPECT_EQ(clics, (std::vector<TNavigateBtn>{nbNext}));
}

TEST(Navigator, KeyboardMovesAmongVisibleButtonsAndClicks)
{
    TNavigator nav;
    nav.SetVisibleButtons(kDeplacements);
    // The test asks for StrongFocus so the bar itself can take keyboard focus.
    nav.setFocusPolicy(Qt::StrongFocus);
    std::vector<TNavigateBtn> clics;
    nav.setOnClick([&](TNavigator&, TNavigateBtn b) { clics.push_back(b); });
    nav.show();
    nav.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&nav));

    // The press and release also click Prior, hence the clear once focus has been checked.
    QTest::mousePress(nav.Bouton(nbPrior), Qt::LeftButton);
    QTest::mouseRelease(nav.Bouton(nbPrior), Qt::LeftButton);
    EXPECT_TRUE(nav.hasFocus()); // pressing a button gives the bar the focus
    EXPECT_EQ(nav.FocusedButton(), nbPrior);
    clics.clear();

    QTest::keyClick(&nav, Qt::Key_Left);
    EXPECT_EQ(nav.FocusedButton(), nbFirst);
    QTest::keyClick(&nav, Qt::Key_Left);
    EXPECT_EQ(nav.FocusedButton(), nbFirst); // stops at the first
    // Five presses are more than the three steps from nbFirst to nbLast; the extra ones must leave
    // the focus on nbLast.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&nav, Qt::Key_Right);
    EXPECT_EQ(nav.FocusedButton(), nbLast); // never onto a hidden button
    // Space clicks the focused button, and it must not click once MAJetat has disabled that
    // button.
    QTest::keyClick(&nav, Qt::Key_Space);
    EXPECT_EQ(clics, (std::vector<TNavigateBtn>{nbLast}));
    nav.MAJetat(false, true, false);
    QTest::keyClick(&nav, Qt::Key_Space); // disabled: no click
    EXPECT_EQ(clics.size(), 1u);
}

TEST(Navigator, FocusedButtonDrawsItsRectangleThreePixelsInside)
{
    // Run unpressed and pressed, since a pressed button draws its content, the focus rectangle
    // included, one pixel lower and to the right.
    for (const bool enfonce : {false, true}) {
        TNavigator nav;
        nav.setFocusPolicy(Qt::StrongFocus);
        nav.show();
        nav.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&nav));
        TNavButton* bouton = nav.Bouton(nbNext);
        nav.setFocus();
        // Focus starts on the first button, so two Right presses pass Prior and reach Next, which
        // the ASSERT confirms.
        QTest::keyClick(&nav, Qt::Key_Right);
        QTest::keyClick(&nav, Qt::Key_Right);
        ASSERT_EQ(nav.FocusedButton(), nbNext);
        bouton->setDown(enfonce);
        ASSERT_TRUE(nav.hasFocus());
        const QImage avecFocus = bouton->grab().toImage();
        nav.clearFocus();
        const QImage sansFocus = bouton->grab().toImage();
        ASSERT_EQ(avecFocus.size(), sansFocus.size());

        // The pixels the focus adds lie on the rectangle's edges, shifted by
        // one while the button is pressed.
        const int d = enfonce ? 1 : 0;
        // For a 25×25 button, say, the rectangle spans 3..21 on both axes (left 3, width 19), and
        // 4..22 when pressed. Any changed pixel off these edges fails.
        const QRect cadre = QRect(3, 3, bouton->width() - 6, bouton->height() - 6).translated(d, d);
        int changes = 0;
        for (int y = 0; y < avecFocus.height(); ++y)
            for (int x = 0; x < avecFocus.width(); ++x) {
                if (avecFocus.pixel(x, y) == sansFocus.pixel(x, y))
                    continue;
                ++changes;
                const bool surBord = ((x == cadre.left() || x == cadre.right()) && y >= cadre.top() && y <= cadre.bottom())
                    || ((y == cadre.top() || y == cadre.bottom()) && x >= cadre.left() && x <= cadre.right());
                EXPECT_TRUE(surBord) << enfonce << " " << x << "," << y;
            }
        // At least one pixel must change, so a focus drawing that adds nothing cannot pass by
        // default.
        EXPECT_GT(changes, 0) << enfonce;
    }
}
