// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gui/CustomTabsXo.h"
#include "shell/gui/TabsNavButton.h"

#include "QStringPrint.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimerEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Fires a running timer now, through the same path as its own tick.
void Declencher(QTimer& timer)
{
    // A fatal assertion here returns only from this helper, so the calling test goes on after it.
    ASSERT_TRUE(timer.isActive());
    // The event carries the timer's own id and is sent synchronously, so QTimer emits timeout and
    // its handler runs before sendEvent returns, with no wait on the event loop.
    QTimerEvent tick(timer.timerId());
    QCoreApplication::sendEvent(&timer, &tick);
}

// A strip 600 pixels wide in a small window, holding tabs "Onglet 0" to
// "Onglet 7": more than the tab zone can show at once.
struct StripWindow : ::testing::Test {
    // The window owns the strip through its parent, so strip is a plain pointer freed by the
    // window's destruction.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TCustomTabsXo* strip = new TCustomTabsXo(window.get());
    // Sized once and not resized, so the element addresses handed to the strip in SetUp stay
    // valid.
    std::vector<TObjetEdite> objets = std::vector<TObjetEdite>(8);
    // Counts of OnChange and OnChangeSel calls and the indices OnDropTabs reports, fresh for each
    // test.
    int changes = 0;
    int changesSel = 0;
    std::vector<int> drops;

    void SetUp() override
    {
        window->resize(620, 60);
        // The strip is 600 wide, so its tab zone is 530 pixels, the width minus 70.
        strip->setGeometry(0, 0, 600, 29);
        // Button style, whose frames the pixel tests below measure.
        strip->setTabsBoutons(true);
        for (int i = 0; i < 8; ++i)
            strip->AddTabObjet(QStringLiteral("Onglet %1").arg(i), &objets[static_cast<std::size_t>(i)]);
        // Adding a tab scrolls to it, so after eight additions the row is scrolled; DEB brings the
        // first shown tab back to 0.
        strip->Naviguer(1); // back to the first tab
        // Installed after the tabs are added, so those additions are not counted in changes.
        strip->setOnChange([this](TCustomTabsXo& sender) {
            EXPECT_EQ(&sender, strip);
            ++changes;
        });
        strip->setOnChangeSel([this](TCustomTabsXo&) { ++changesSel; });
        strip->setOnDropTabs([this](int ix) { drops.push_back(ix); });
        window->show();
        // Geometry and grabs are read only once the window is exposed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The left edge of tab 6 is where tab 5 ends and that of 8 where tab 7 ends, so the row
        // holds six whole tabs and still needs scrolling.
        ASSERT_LE(strip->GaucheOnglet(6), strip->ZoneTabsWidth()) << "tabs 0 to 5 must be fully shown";
        ASSERT_GT(strip->GaucheOnglet(8), strip->ZoneTabsWidth()) << "the last tab must not be";
    }

    // The row starts below the top margin; its middle is the y every click uses.
    int MilieuY() const { return strip->MargeHaute() + strip->TabsHeight() / 2; }
    // The middle of tab ix as it lies on screen now.
    QPoint Centre(int ix) const { return {strip->GaucheOnglet(ix) + strip->LargeurOnglet(ix) / 2, MilieuY()}; }
    void Cliquer(int ix, Qt::KeyboardModifiers mods = {})
    {
        // Left click at the tab's centre as it lies after any scrolling.
        QTest::mouseClick(strip, Qt::LeftButton, mods, Centre(ix));
    }
    // Scroll with "DEB" then "SVT" until tab premier is the first shown.
    void DefilerA(int premier)
    {
        // Naviguer takes the buttons' numbers 1 to 4: 1 is DEB, 3 SVT, so this lands on premier
        // unless SVT stops at the last tab.
        strip->Naviguer(1);
        for (int i = 0; i < premier; ++i)
            strip->Naviguer(3);
    }
    // Index of the last tab whose left edge lies inside the zone.
    int DernierAffiche() const
    {
        // Starts at the first shown tab and advances while the next tab's left edge is still
        // inside the zone, so a cut tab counts as shown.
        int ix = strip->PremierTab();
        while (ix + 1 < strip->TabsCount() && strip->GaucheOnglet(ix + 1) < strip->ZoneTabsWidth())
            ++ix;
        return ix;
    }
};

} // namespace

TEST(CustomTabsXo, DefaultsAtCreation)
{
    TCustomTabsXo strip;
    // A new strip is 241 by 29, with tabs 24 high.
    EXPECT_EQ(strip.width(), 241);
    EXPECT_EQ(strip.height(), 29);
    EXPECT_EQ(strip.MargeHaute(), 0);
    EXPECT_EQ(strip.TabsHeight(), 24);
    EXPECT_TRUE(strip.MultiSelect());
    // -1 and 0 mean no drag under way and no scrolling asked.
    EXPECT_EQ(strip.DraggingTabsIndex(), -1);
    EXPECT_EQ(strip.MoveTabs(), 0);
    EXPECT_FALSE(strip.RptTimer().isActive());
    // The repeat timer exists from creation, stopped, with a 400 ms first delay.
    EXPECT_EQ(strip.RptTimer().interval(), 400);
    // 70 pixels at the right are kept for the four navigation buttons.
    EXPECT_EQ(strip.ZoneTabsWidth(), 241 - 70);
    EXPECT_EQ(strip.TabsCount(), 0);
    // Only indices 0 to 3 name a button.
    EXPECT_EQ(strip.GetBtn(4), nullptr);
    EXPECT_EQ(strip.GetBtn(-1), nullptr);
}

TEST(CustomTabsXo, NavigationButtonsSitAtTheRightEnd)
{
    QWidget window;
    window.resize(600, 60);
    auto* strip = new TCustomTabsXo(&window);
    window.show();
    const char* const noms[] = {"TABSNAVBUTTON_DEB", "TABSNAVBUTTON_PREC", "TABSNAVBUTTON_SVT", "TABSNAVBUTTON_FIN"};
    for (const int largeur : {241, 500}) {
        for (const int marge : {0, 6}) {
            strip->setMargeHaute(marge);
            strip->setGeometry(0, 0, largeur, 40);
            EXPECT_EQ(strip->ZoneTabsWidth(), largeur - 70);
            for (int i = 0; i < 4; ++i) {
                const TTabsNavButton* btn = strip->GetBtn(i);
                ASSERT_NE(btn, nullptr);
                EXPECT_EQ(btn->objectName(), QString::fromLatin1(noms[i]));
                // Index() is one more than the GetBtn index, matching the numbers Naviguer takes.
                EXPECT_EQ(btn->Index(), i + 1);
                // Buttons are 17 pixels square, side by side from width - 69, 3 pixels below the
                // top margin: for width 241 they start at 172, 189, 206 and 223.
                EXPECT_EQ(btn->geometry(), QRect(largeur - 69 + 17 * i, marge + 3, 17, 17))
                    << "width " << largeur << " margin " << marge << " button " << i;
            }
        }
    }
}

TEST(CustomTabsXo, SizeIsAdjustedToTheFirstVisibleTabAndTheMargin)
{
    QWidget window;
    auto* strip = new TCustomTabsXo(&window);
    strip->AddTab(QStringLiteral("court"));
    strip->AddTab(QStringLiteral("un nom d'onglet vraiment très long pour la bande"));
    // Adding scrolls so the new tab shows; here that makes it the first visible tab.
    EXPECT_EQ(strip->PremierTab(), 1); // scrolled to show the new tab
    strip->Naviguer(1);
    // Too small a size is raised: width to the first visible tab's width plus 88, height to 29.
    strip->setGeometry(0, 0, 50, 10);
    EXPECT_EQ(strip->width(), strip->LargeurOnglet(0) + 88);
    EXPECT_EQ(strip->height(), 29);

    // FIN makes the long tab the first shown, so the minimum width now follows it.
    strip->Naviguer(4); // the long tab becomes the first visible one
    strip->setGeometry(0, 0, 50, 10);
    EXPECT_EQ(strip->PremierTab(), 1);
    EXPECT_EQ(strip->width(), strip->LargeurOnglet(1) + 88);
    EXPECT_GT(strip->LargeurOnglet(1), strip->LargeurOnglet(0));

    strip->setMargeHaute(12);
    // The margin adds to the minimum height: at least 12 + 29.
    EXPECT_GE(strip->height(), 12 + 29);
    strip->Naviguer(1);
    // A size above the minimum is kept as asked.
    strip->setGeometry(0, 0, 400, 500);
    EXPECT_EQ(strip->width(), 400);
    EXPECT_EQ(strip->height(), 500);
    // Indices outside the tabs report a width of 50.
    EXPECT_EQ(strip->LargeurOnglet(-1), 50);
    EXPECT_EQ(strip->LargeurOnglet(2), 50);
}

TEST(CustomTabsXo, TabsHeightStaysWithinLimits)
{
    TCustomTabsXo strip;
    strip.resize(241, 40);
    const struct {
        int demande, attendu;
    } cas[] = {{5, 19}, {19, 19}, {30, 30}, {35, 35}, {36, 35}, {100, 35}};
    for (const auto& c : cas) {
        strip.setTabsHeight(c.demande);
        EXPECT_EQ(strip.TabsHeight(), c.attendu) << c.demande;
    }
}

TEST(CustomTabsXo, ButtonStyleCentresTheTabsInAHighStrip)
{
    TCustomTabsXo strip;
    strip.setTabsBoutons(true);
    strip.setMargeHaute(10); // the strip grows to 39: (39 - 22) / 2 = 8
    EXPECT_EQ(strip.height(), 39);
    // The stored margin is the recentred 8, not the 10 asked.
    EXPECT_EQ(strip.MargeHaute(), 8);
    // Buttons stay 3 pixels below the margin.
    EXPECT_EQ(strip.GetBtn(0)->y(), 8 + 3);
}

// Only adding, inserting and deleting tabs fire OnChange; none of these programmatic calls fires
// OnChangeSel.
TEST_F(StripWindow, ChangeFiresForStructureOnly)
{
    const struct {
        const char* operation;
        std::function<void()> appel;
        int changesAttendus;
    } cas[] = {
        {"AddTab", [&] { strip->AddTab(QStringLiteral("neuf")); }, 1},
        {"InsertTab", [&] { strip->InsertTab(2, QStringLiteral("inséré")); }, 1},
        {"DeleteTab", [&] { strip->DeleteTab(2); }, 1},
        {"SetTab", [&] { strip->SetTab(1, QStringLiteral("renommé")); }, 0},
        {"SetObjet", [&] { strip->SetObjet(1, nullptr); }, 0},
        {"SetSelection", [&] { strip->SetSelection(1, true); }, 0},
        {"DeSelect", [&] { strip->DeSelect(); }, 0},
    };
    // Cases run in order on one strip: "inséré" goes in at 2 and is deleted at 2, so "neuf" ends
    // at index 8.
    for (const auto& c : cas) {
        changes = 0;
        c.appel();
        EXPECT_EQ(changes, c.changesAttendus) << c.operation;
        EXPECT_EQ(changesSel, 0) << c.operation;
    }
    EXPECT_EQ(strip->GetTab(1), QStringLiteral("renommé"));
    EXPECT_EQ(strip->GetObjet(1), nullptr);
    EXPECT_EQ(strip->GetTab(8), QStringLiteral("neuf"));
}

TEST_F(StripWindow, TextOfTheTabsCarriesScrollPositionAndMarks)
{
    // AddTab and AddTabObjet return the new tab's index.
    EXPECT_EQ(strip->AddTab(QStringLiteral("neuf")), 8);
    EXPECT_EQ(strip->AddTabObjet(QStringLiteral("dix"), &objets[0]), 9);
    // Scrolls to premier 2, which TCtoStr(true) writes as its scroll field.
    DefilerA(2);
    // Anchor on 3, then a range to 5: marks "   Xxx" followed by four spaces for tabs 6 to 9.
    Cliquer(3);
    Cliquer(5, Qt::ShiftModifier);
    QString captions;
    QString identites;
    for (int i = 0; i < 8; ++i) {
        captions += QStringLiteral("Onglet %1\r\n").arg(i);
        identites += QString::number(objets[static_cast<std::size_t>(i)].NumeroSerie()) + u' ';
    }
    captions += QStringLiteral("neuf\r\ndix");
    // Tab 8 has no object, hence "0"; tab 9 shares objets[0] and so its identity.
    identites += QStringLiteral("0 ") + QString::number(objets[0].NumeroSerie());
    const QString sansSelection = captions + u'\t' + identites;
    EXPECT_EQ(strip->TCtoStr(false), sansSelection);
    EXPECT_EQ(strip->TCtoStr(true), sansSelection + QStringLiteral("\t2\t   Xxx    "));
    // After DEB only the scroll field changes.
    strip->Naviguer(1);
    EXPECT_EQ(strip->TCtoStr(true), sansSelection + QStringLiteral("\t0\t   Xxx    "));
}

TEST_F(StripWindow, AddingAndInsertingScrollToTheNewTab)
{
    strip->AddTab(QStringLiteral("dernier"));
    // The new tab 8 is the last shown, so the row has scrolled.
    EXPECT_GT(strip->PremierTab(), 0);
    EXPECT_EQ(DernierAffiche(), 8);
    strip->InsertTab(1, QStringLiteral("deuxième"));
    // Inserting at 1 scrolls back so tab 1 is the first shown.
    EXPECT_EQ(strip->PremierTab(), 1);
    EXPECT_EQ(strip->GetTab(1), QStringLiteral("deuxième"));
    EXPECT_FALSE(strip->GetSelection(1));
}

TEST_F(StripWindow, DeletingTheFirstVisibleTabScrollsBack)
{
    const struct {
        int premier, supprime, premierApres;
        const char* cas;
    } cas[] = {
        {3, 3, 2, "the first visible tab: one back"},
        {0, 0, 0, "tab 0 while at the start"},
        {2, 5, 2, "a tab further on: no scrolling"},
    };
    for (const auto& c : cas) {
        // Cases share the strip, so it is refilled to eight tabs before each.
        while (strip->TabsCount() < 8)
            strip->AddTab(QStringLiteral("Onglet"));
        DefilerA(c.premier);
        ASSERT_EQ(strip->PremierTab(), c.premier) << c.cas;
        strip->DeleteTab(c.supprime);
        EXPECT_EQ(strip->PremierTab(), c.premierApres) << c.cas;
    }
    // Deleting from the end never leaves the row scrolled past its last tab.
    strip->Naviguer(1);
    while (strip->PremierTab() < strip->TabsCount() - 1)
        strip->Naviguer(3);
    while (strip->TabsCount() > 1) {
        strip->DeleteTab(strip->TabsCount() - 1);
        EXPECT_LT(strip->PremierTab(), strip->TabsCount());
    }
    // Deleting the only tab returns the scroll position to 0.
    strip->DeleteTab(0);
    EXPECT_EQ(strip->PremierTab(), 0);
    EXPECT_EQ(strip->TabsCount(), 0);
}

TEST_F(StripWindow, ClicksWithShiftAndCtrl)
{
    const struct {
        int ix;
        Qt::KeyboardModifiers mods;
        const char* marques;
        const char* cas;
    } etapes[] = {
        {4, Qt::ShiftModifier, "    X   ", "Shift with no anchor acts as a plain click"},
        {2, {}, "  X     ", "plain click"},
        {5, Qt::ShiftModifier, "  Xxxx  ", "Shift from anchor 2 to 5"},
        {1, Qt::ShiftModifier, " xX     ", "Shift on 1 keeps 1 and 2 only"},
        {4, Qt::ControlModifier, " xx X   ", "Ctrl adds a tab as the new anchor"},
        {4, Qt::ControlModifier, " xx     ", "Ctrl on the anchor leaves no anchor"},
        {3, Qt::ShiftModifier, "   X    ", "then Shift acts as a plain click"},
        {0, Qt::ControlModifier | Qt::ShiftModifier, "X  x    ", "Ctrl wins over Shift"},
    };
    int attendus = 0;
    // Steps share the strip, so each starts from the previous step's marks and fires OnChangeSel
    // once; the last turns "   X    " into "X  x    ": tab 0 becomes the anchor and 3 turns to
    // "x".
    for (const auto& e : etapes) {
        Cliquer(e.ix, e.mods);
        EXPECT_EQ(strip->SelTabs(), QString::fromLatin1(e.marques)) << e.cas;
        EXPECT_EQ(changesSel, ++attendus) << e.cas;
    }
    int ix = -1, nb = -1;
    // The final marks give anchor 0 and two selected tabs.
    strip->InfoSelection(ix, nb);
    EXPECT_EQ(ix, 0);
    EXPECT_EQ(nb, 2);
}

TEST_F(StripWindow, CtrlClickReplacesTheSelectionWithoutMultiSelect)
{
    // Without multiselection Ctrl on 3 replaces the selection of 1, and Shift on 5 selects 5
    // alone.
    strip->setMultiSelect(false);
    Cliquer(1);
    Cliquer(3, Qt::ControlModifier);
    EXPECT_EQ(strip->SelTabs(), QStringLiteral("   X    "));
    Cliquer(5, Qt::ShiftModifier);
    EXPECT_EQ(strip->SelTabs(), QStringLiteral("     X  "));
}

TEST_F(StripWindow, PressOverNoTabChangesNoSelection)
{
    Cliquer(1);
    changesSel = 0;
    // Two tabs leave room inside the zone past the last tab.
    while (strip->TabsCount() > 2)
        strip->DeleteTab(2);
    const int audela = strip->GaucheOnglet(2) + 10; // beyond the last tab, inside the zone
    ASSERT_LT(audela, strip->ZoneTabsWidth());
    // One point past the last tab inside the zone, one just right of the zone among the buttons;
    // neither touches the selection, but both are recorded as the last press x.
    for (const QPoint p : {QPoint(audela, MilieuY()), QPoint(strip->ZoneTabsWidth() + 1, MilieuY())}) {
        QTest::mouseClick(strip, Qt::LeftButton, {}, p);
        EXPECT_EQ(strip->SelTabs(), QStringLiteral(" X"));
        EXPECT_EQ(changesSel, 0);
        EXPECT_EQ(strip->XDernierAppui(), p.x());
    }
}

TEST_F(StripWindow, ClickOnAPartlyShownTabScrollsItIntoView)
{
    // The last shown tab here is the one cut by the zone's right end.
    const int coupe = DernierAffiche();
    ASSERT_GT(strip->GaucheOnglet(coupe) + strip->LargeurOnglet(coupe), strip->ZoneTabsWidth())
        << "the fixture needs a tab cut by the zone";
    // Clicks 2 pixels inside its left edge, in the part that is shown.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(strip->GaucheOnglet(coupe) + 2, MilieuY()));
    EXPECT_TRUE(strip->GetSelection(coupe));
    EXPECT_GT(strip->PremierTab(), 0);
    // The strip scrolled until the tab's right edge lies within the zone.
    EXPECT_LE(strip->GaucheOnglet(coupe) + strip->LargeurOnglet(coupe), strip->ZoneTabsWidth());
}

namespace {

// Like the calculation tab bar: tab 0 may only be selected alone.
class StripTab0Seul : public TCustomTabsXo {
public:
    using TCustomTabsXo::TCustomTabsXo;
    // Each CanChangeSel call, as the clicked index and the proposed marks.
    std::vector<std::pair<int, QString>> questions;

protected:
    bool CanChangeSel(int ixNvTab, const QString& SelSrt) override
    {
        questions.emplace_back(ixNvTab, SelSrt);
        // Accepted when tab 0 is unselected or only one tab is marked: "x X " trims to "x X",
        // three characters, and is refused.
        return SelSrt.at(0) == u' ' || SelSrt.trimmed().size() == 1;
    }
};

} // namespace

TEST(CustomTabsXo, RefusedSelectionsChangeNothing)
{
    QWidget window;
    auto* strip = new StripTab0Seul(&window);
    // A 330-pixel zone for the four short captions.
    strip->setGeometry(0, 0, 400, 29);
    for (const char* nom : {"PG", "a", "b", "c"})
        strip->AddTab(QString::fromLatin1(nom));
    int changesSel = 0;
    strip->setOnChangeSel([&](TCustomTabsXo&) { ++changesSel; });
    std::vector<int> demandes;
    int refuse = -1;
    // OnSelectTab is asked with CanSelect preset to true, and refuses only the index held in
    // refuse.
    strip->setOnSelectTab([&](int ix, bool& CanSelect) {
        EXPECT_TRUE(CanSelect);
        demandes.push_back(ix);
        CanSelect = ix != refuse;
    });
    window.show();
    const auto clic = [&](int ix, Qt::KeyboardModifiers mods) {
        QTest::mouseClick(strip, Qt::LeftButton, mods,
                          QPoint(strip->GaucheOnglet(ix) + strip->LargeurOnglet(ix) / 2, 12));
    };

    clic(0, {});
    EXPECT_EQ(strip->SelTabs(), QStringLiteral("X   "));
    // Ctrl on 2 would give "x X ": tab 0 demoted to "x" and 2 the anchor; CanChangeSel refuses, so
    // the marks stay and OnChangeSel does not fire again.
    clic(2, Qt::ControlModifier); // PG with b: refused by CanChangeSel
    EXPECT_EQ(strip->questions.back(), std::make_pair(2, QStringLiteral("x X ")));
    EXPECT_EQ(strip->SelTabs(), QStringLiteral("X   "));
    EXPECT_EQ(changesSel, 1);

    clic(1, {});
    demandes.clear();
    // Range from anchor 1 to 3.
    clic(3, Qt::ShiftModifier); // every tab of the new selection is asked, in order
    EXPECT_EQ(demandes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(strip->SelTabs(), QStringLiteral(" Xxx"));
    EXPECT_EQ(changesSel, 3);

    refuse = 2;
    demandes.clear();
    // A plain click on 2 asks only tab 2, which is refused, leaving " Xxx".
    clic(2, {});
    EXPECT_EQ(demandes, std::vector<int>{2});
    // The candidate " Xx " asks 1 and 2; the refusal of 2 keeps " Xxx" and OnChangeSel does not
    // fire.
    clic(3, Qt::ControlModifier); // " Xx ": asks 1, then 2, refused there
    EXPECT_EQ(demandes, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(strip->SelTabs(), QStringLiteral(" Xxx"));
    EXPECT_EQ(changesSel, 3);
}

TEST_F(StripWindow, AMoveOfTenPixelsIsNoDrag)
{
    Cliquer(2);
    const QPoint depart = Centre(2);
    QTest::mousePress(strip, Qt::LeftButton, {}, depart);
    // Neither 10 pixels right nor 10 left starts a drag: no repeat timer, no drop marker.
    for (const int dx : {10, -10, 3}) {
        QTest::mouseMove(strip, depart + QPoint(dx, 0));
        EXPECT_FALSE(strip->RptTimer().isActive()) << dx;
        EXPECT_EQ(strip->DraggingTabsIndex(), -1) << dx;
    }
    // Release without a drag reports no drop and changes no structure.
    QTest::mouseRelease(strip, Qt::LeftButton, {}, depart + QPoint(10, 0));
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(changes, 0);
}

TEST_F(StripWindow, DraggingReportsTheDropPosition)
{
    const struct {
        int depuis;
        int versX; // pointer x relative to a tab's middle
        int versTab;
        int position;
        const char* cas;
    } cas[] = {
        {0, 1, 2, 3, "just past the middle of tab 2: after it"},
        {0, -1, 2, 2, "just before the middle of tab 2: before it"},
        {3, -1, 0, 0, "back to the start"},
    };
    // Press at the source's centre, move beside the target's middle: one pixel right drops after
    // the target, one pixel left before it.
    for (const auto& c : cas) {
        drops.clear();
        Cliquer(c.depuis);
        QTest::mousePress(strip, Qt::LeftButton, {}, Centre(c.depuis));
        QTest::mouseMove(strip, Centre(c.versTab) + QPoint(c.versX, 0));
        // A drag starts the repeat timer even with no scrolling asked.
        EXPECT_TRUE(strip->RptTimer().isActive()) << c.cas;
        EXPECT_EQ(strip->DraggingTabsIndex(), c.position) << c.cas;
        QTest::mouseRelease(strip, Qt::LeftButton, {}, Centre(c.versTab) + QPoint(c.versX, 0));
        EXPECT_EQ(drops, std::vector<int>{c.position}) << c.cas;
        EXPECT_FALSE(strip->RptTimer().isActive()) << c.cas;
        // Release stops the timer and clears the marker and the scroll direction.
        EXPECT_EQ(strip->DraggingTabsIndex(), -1) << c.cas;
        EXPECT_EQ(strip->MoveTabs(), 0) << c.cas;
    }
    EXPECT_EQ(changes, 0); // the strip only reports; it moves nothing itself
    EXPECT_EQ(strip->GetTab(0), QStringLiteral("Onglet 0"));
}

TEST_F(StripWindow, DraggingToTheLeftEdgeScrollsLeft)
{
    DefilerA(2);
    ASSERT_EQ(strip->PremierTab(), 2);
    Cliquer(3);
    QTest::mousePress(strip, Qt::LeftButton, {}, Centre(3));
    // x 2 lies in the left quarter of tab 2, the first shown, so the drag asks to scroll left.
    QTest::mouseMove(strip, QPoint(2, MilieuY())); // left quarter of tab 2
    EXPECT_EQ(strip->MoveTabs(), -1);
    EXPECT_EQ(strip->DraggingTabsIndex(), 2);
    EXPECT_EQ(strip->RptTimer().interval(), 400);

    // The first tick scrolls one tab and shortens the interval from 400 to 100 ms.
    Declencher(strip->RptTimer());
    EXPECT_EQ(strip->RptTimer().interval(), 100);
    EXPECT_EQ(strip->PremierTab(), 1);
    EXPECT_EQ(strip->DraggingTabsIndex(), 1); // the marker follows the pointer
    Declencher(strip->RptTimer());
    EXPECT_EQ(strip->PremierTab(), 0);
    // At premier 0 further ticks do nothing.
    Declencher(strip->RptTimer());
    EXPECT_EQ(strip->PremierTab(), 0);

    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(2, MilieuY()));
    // The drop lands before tab 0.
    EXPECT_EQ(drops, std::vector<int>{0});
}

TEST_F(StripWindow, DraggingToTheRightEdgeScrollsRight)
{
    Cliquer(0);
    QTest::mousePress(strip, Qt::LeftButton, {}, Centre(0));
    const QPoint bord(strip->ZoneTabsWidth() - 1, MilieuY());
    // The zone's last pixel, over the cut last shown tab.
    QTest::mouseMove(strip, bord);
    EXPECT_EQ(strip->MoveTabs(), 1);
    // The marker stands before that cut tab, not at the end.
    EXPECT_EQ(strip->DraggingTabsIndex(), DernierAffiche());
    // Twenty ticks exceed the seven scrolls the row can make.
    for (int i = 0; i < 20; ++i)
        Declencher(strip->RptTimer());
    // Scrolling stops once the last tab is fully shown; the pointer then lies
    // past its middle: the drop goes to the end.
    EXPECT_EQ(DernierAffiche(), 7);
    EXPECT_LE(strip->GaucheOnglet(7) + strip->LargeurOnglet(7), strip->ZoneTabsWidth());
    const int premier = strip->PremierTab();
    Declencher(strip->RptTimer());
    // Once the last tab fits, a tick scrolls no further.
    EXPECT_EQ(strip->PremierTab(), premier);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, bord);
    EXPECT_EQ(drops, std::vector<int>{8});
}

TEST_F(StripWindow, NavigationButtonClicks)
{
    const struct {
        int bouton; // 0 DEB ... 3 FIN
        int premierAvant;
        int premierApres;
    } cas[] = {
        {2, 0, 1}, {2, 6, 7}, {2, 7, 7}, {1, 3, 2}, {1, 0, 0}, {0, 5, 0},
    };
    // Each case scrolls with Naviguer, then clicks the real button widget: SVT stops at 7, PREC at
    // 0, DEB goes to 0.
    for (const auto& c : cas) {
        DefilerA(c.premierAvant);
        ASSERT_EQ(strip->PremierTab(), c.premierAvant);
        QTest::mouseClick(strip->GetBtn(c.bouton), Qt::LeftButton);
        EXPECT_EQ(strip->PremierTab(), c.premierApres) << "button " << c.bouton << " from " << c.premierAvant;
    }
    strip->Naviguer(1);
    QTest::mouseClick(strip->GetBtn(3), Qt::LeftButton); // FIN
    EXPECT_EQ(DernierAffiche(), 7);
    EXPECT_LE(strip->GaucheOnglet(7) + strip->LargeurOnglet(7), strip->ZoneTabsWidth());
    // One PREC after FIN cuts tab 7 again, so FIN stopped at the first position showing it whole.
    strip->Naviguer(2);
    EXPECT_GT(strip->GaucheOnglet(7) + strip->LargeurOnglet(7), strip->ZoneTabsWidth())
        << "FIN scrolls no further than needed";
}

TEST_F(StripWindow, HoldingSvtRepeatsUntilTheLastTab)
{
    TTabsNavButton* svt = strip->GetBtn(2);
    EXPECT_EQ(svt->RepeatTimer(), nullptr); // created at the first press
    // The press itself does not scroll; the first step waits for the 400 ms tick.
    QTest::mousePress(svt, Qt::LeftButton);
    ASSERT_NE(svt->RepeatTimer(), nullptr);
    QTimer& repetition = *svt->RepeatTimer();
    EXPECT_EQ(strip->PremierTab(), 0); // nothing before the first repetition
    EXPECT_EQ(repetition.interval(), 400);

    Declencher(repetition);
    EXPECT_EQ(strip->PremierTab(), 1);
    // After the first tick the interval drops to 100 ms.
    EXPECT_EQ(repetition.interval(), 100);
    for (int i = 2; i <= 9; ++i) {
        Declencher(repetition);
        // Ticks 8 and 9 leave premier at 7, the last tab.
        EXPECT_EQ(strip->PremierTab(), std::min(i, 7));
    }
    QTest::mouseRelease(svt, Qt::LeftButton);
    // Releasing stops the repetition.
    EXPECT_FALSE(repetition.isActive());
    EXPECT_EQ(strip->PremierTab(), 7);
}

TEST_F(StripWindow, RepetitionPausesWhileThePointerIsOffTheButton)
{
    TTabsNavButton* prec = strip->GetBtn(1);
    DefilerA(7);
    const int depart = strip->PremierTab();
    ASSERT_EQ(depart, 7);
    QTest::mousePress(prec, Qt::LeftButton);
    Declencher(*prec->RepeatTimer());
    EXPECT_EQ(strip->PremierTab(), depart - 1);
    // Off the button, ticks still come but do not scroll.
    QTest::mouseMove(prec, QPoint(40, 40)); // off the button, still held
    Declencher(*prec->RepeatTimer());
    EXPECT_EQ(strip->PremierTab(), depart - 1);
    QTest::mouseMove(prec, QPoint(8, 8)); // back over it
    Declencher(*prec->RepeatTimer());
    EXPECT_EQ(strip->PremierTab(), depart - 2);
    QTest::mouseRelease(prec, Qt::LeftButton, {}, QPoint(40, 40)); // released off: no last click
    EXPECT_EQ(strip->PremierTab(), depart - 2);
    EXPECT_FALSE(prec->RepeatTimer()->isActive());
}

namespace {

bool Sombre(QRgb c)
{
    // qGray weighs red, green and blue into 0 to 255; below 64 counts as dark.
    return qGray(c) < 64;
}

} // namespace

TEST_F(StripWindow, SelectedTabsLookPressed)
{
    Cliquer(1);
    const QImage image = strip->grab().toImage();
    const int y = MilieuY();
    // The frame lies 2 pixels inside the tab, 3 pixels thick around that line
    // when selected, 1 pixel otherwise; the caption keeps its room.
    for (const int ix : {0, 1}) {
        // The frame's line, 2 pixels inside each tab's left edge.
        const int bord = strip->GaucheOnglet(ix) + 2;
        const bool selectionne = ix == 1;
        // Selected, bord - 1, bord and bord + 1 are dark; unselected, only bord.
        EXPECT_EQ(Sombre(image.pixel(bord - 1, y)), selectionne) << ix;
        EXPECT_TRUE(Sombre(image.pixel(bord, y))) << ix;
        EXPECT_EQ(Sombre(image.pixel(bord + 1, y)), selectionne) << ix;
        EXPECT_FALSE(Sombre(image.pixel(bord + 2, y))) << ix;
        EXPECT_FALSE(Sombre(image.pixel(bord - 2, y))) << ix;
    }
}

TEST_F(StripWindow, DropMarkerIsVisibleWhileDragging)
{
    Cliquer(0);
    QTest::mousePress(strip, Qt::LeftButton, {}, Centre(0));
    // Just past tab 2's middle, so the drop index is 3.
    QTest::mouseMove(strip, Centre(2) + QPoint(1, 0));
    ASSERT_EQ(strip->DraggingTabsIndex(), 3);
    const int bord = strip->GaucheOnglet(3);
    // Between the frames of tabs 2 and 3 the strip shows its background, unless
    // the marker covers the gap.
    const auto marque = [&] {
        const QImage image = strip->grab().toImage();
        int noirs = 0;
        // Columns bord - 1 to bord + 1 over the tabs' height: all 3 × TabsHeight pixels black
        // while the marker shows, none after release.
        for (int x = bord - 1; x <= bord + 1; ++x)
            for (int y = strip->MargeHaute(); y < strip->MargeHaute() + strip->TabsHeight(); ++y)
                noirs += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        return noirs;
    };
    EXPECT_EQ(marque(), 3 * strip->TabsHeight());
    QTest::mouseRelease(strip, Qt::LeftButton, {}, Centre(2) + QPoint(1, 0));
    EXPECT_EQ(marque(), 0);
}

TEST(CustomTabsXo, DropMarkerBeyondTheZoneShowsAtItsRightEnd)
{
    QWidget window;
    auto* strip = new TCustomTabsXo(&window);
    strip->setTabsBoutons(true);
    for (const char* nom : {"premier", "deuxième", "troisième"})
        strip->AddTab(QString::fromUtf8(nom));
    strip->Naviguer(1);
    // The zone ends three quarters into tab 1: its middle is shown, its right edge is not.
    const int finZone = strip->LargeurOnglet(0) + strip->LargeurOnglet(1) * 3 / 4;
    window.resize(finZone + 100, 40);
    // A strip 70 wider than finZone gives a zone exactly finZone wide.
    strip->setGeometry(0, 0, finZone + 70, 29);
    window.show();
    ASSERT_EQ(strip->ZoneTabsWidth(), finZone);

    const int y = strip->TabsHeight() / 2;
    // Press on tab 0, then move to the zone's last pixel, past tab 1's middle, so the drop index
    // is 2 although tab 2 starts outside the zone.
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(10, y));
    QTest::mouseMove(strip, QPoint(finZone - 1, y));
    ASSERT_EQ(strip->DraggingTabsIndex(), 2);
    const QImage image = strip->grab().toImage();
    // The marker's three columns are drawn at the zone's right end instead.
    for (int x = finZone - 3; x < finZone; ++x)
        EXPECT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x;
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(finZone - 1, y));
}

TEST_F(StripWindow, OnDrawTabIsAskedForTheShownTabsInOrder)
{
    // Twelve tabs, so from premier 3 tab 11 is still beyond the zone.
    for (int i = 8; i < 12; ++i)
        strip->AddTab(QStringLiteral("Onglet %1").arg(i));
    std::vector<int> demandes;
    strip->setOnDrawTab([&](int ix, QPainter&, bool&) { demandes.push_back(ix); });
    // From 0, 3 and 11 the callback must be asked for premier to the last shown tab, once each, in
    // order.
    for (const int premier : {0, 3, 11}) {
        DefilerA(premier);
        ASSERT_EQ(strip->PremierTab(), premier);
        std::vector<int> attendues;
        for (int ix = premier; ix <= DernierAffiche(); ++ix)
            attendues.push_back(ix);
        demandes.clear();
        // Unless premier is 11, tab 11 must lie beyond the zone, so the check proves hidden tabs
        // are not asked.
        ASSERT_TRUE(premier == 11 || DernierAffiche() < 11) << "tabs beyond the zone must be left out";
        (void)strip->grab();
        EXPECT_EQ(demandes, attendues) << "first shown tab " << premier;
    }
}

TEST_F(StripWindow, OnDrawTabChoosesCaptionColourAndBackground)
{
    strip->setOnDrawTab([](int ix, QPainter& Cv, bool& PeindreFond) {
        // Each tab's call starts with PeindreFond false.
        EXPECT_FALSE(PeindreFond);
        if (ix == 1) {
            Cv.setPen(QColor(255, 0, 0));
            Cv.setBrush(QColor(255, 255, 0));
            // For tab 1 the pen colours the caption red and, with PeindreFond true, the brush
            // fills its background yellow.
            PeindreFond = true;
        }
    });
    const QImage image = strip->grab().toImage();
    const auto compter = [&](int ix, QRgb couleur) {
        int n = 0;
        // The caption area: 4 pixels inside the tab on the left, top and bottom, 5 on the right.
        const QRect texte(strip->GaucheOnglet(ix) + 4, strip->MargeHaute() + 4, strip->LargeurOnglet(ix) - 9,
                          strip->TabsHeight() - 8);
        for (int x = texte.left(); x <= texte.right(); ++x)
            for (int y = texte.top(); y <= texte.bottom(); ++y)
                n += image.pixel(x, y) == couleur ? 1 : 0;
        return n;
    };
    EXPECT_GT(compter(1, qRgb(255, 255, 0)), 0);
    EXPECT_GT(compter(1, qRgb(255, 0, 0)), 0);
    // Tab 0, drawn before tab 1, keeps the default colours.
    EXPECT_EQ(compter(0, qRgb(255, 255, 0)), 0);
    EXPECT_EQ(compter(0, qRgb(255, 0, 0)), 0);
    EXPECT_EQ(compter(2, qRgb(255, 0, 0)), 0); // reset for the next tab
}

TEST_F(StripWindow, NotebookStyleHangsTheTabsBelowTwoLines)
{
    // Notebook style instead of buttons.
    strip->setTabsBoutons(false);
    // Two tabs leave room past them to see the lines.
    while (strip->TabsCount() > 2)
        strip->DeleteTab(2);
    Cliquer(1);
    const QImage image = strip->grab().toImage();
    const int m = strip->MargeHaute();
    const int apres = strip->GaucheOnglet(2) + 20; // past the last tab
    const QPalette& pal = strip->palette();
    // Past the tabs the top margin line is Dark and the one below it Shadow.
    EXPECT_EQ(image.pixel(apres, m), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(image.pixel(apres, m + 1), pal.color(QPalette::Shadow).rgb());
    const int milieu1 = Centre(1).x(); // the selected tab is joined to the lines
    // Under the selected tab both lines take the window colour, joining the tab to them.
    EXPECT_EQ(image.pixel(milieu1, m), pal.color(QPalette::Window).rgb());
    EXPECT_EQ(image.pixel(milieu1, m + 1), pal.color(QPalette::Window).rgb());
    const int milieu0 = Centre(0).x();
    // Under unselected tab 0 the Shadow line runs on.
    EXPECT_EQ(image.pixel(milieu0, m + 1), pal.color(QPalette::Shadow).rgb());
}
