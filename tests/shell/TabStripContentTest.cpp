// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/TabStripContent.h"
#include "util/Errors.h"

#include "QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// Three tabs a, b, c carrying three local objects.
struct TroisOnglets : ::testing::Test {
    // Declared before tabs, so by reverse destruction order the strip is destroyed before the
    // three objects it points to.
    TObjetEdite oa, ob, oc;
    TabStripContent tabs;
    void SetUp() override
    {
        // The order of these calls gives a, b and c the indices 0, 1 and 2 that the tests below
        // rely on.
        tabs.AddTabObjet(QStringLiteral("a"), &oa);
        tabs.AddTabObjet(QStringLiteral("b"), &ob);
        tabs.AddTabObjet(QStringLiteral("c"), &oc);
    }
    // Joins the captions with no separator, so the fixture reads "abc"; this only tells tabs apart
    // while captions are single letters.
    QString Captions() const
    {
        QString s;
        for (int i = 0; i < tabs.TabsCount(); ++i)
            s += tabs.GetTab(i);
        return s;
    }
};

} // namespace

TEST(TabStripContent, EmptyStripHasNoTabAndAnEmptyText)
{
    TabStripContent tabs;
    EXPECT_EQ(tabs.TabsCount(), 0);
    EXPECT_FALSE(tabs.GetSelection(0));
    // With no tab the text is an empty caption list, the tab separator, then an empty identity
    // list.
    EXPECT_EQ(tabs.TCtoStr(false, 0), QStringLiteral("\t"));
    // Preset to 99 so the checks prove InfoSelection writes both outputs: -1 for no anchor and 0
    // selected tabs.
    int ix = 99, nb = 99;
    tabs.InfoSelection(ix, nb);
    EXPECT_EQ(ix, -1);
    EXPECT_EQ(nb, 0);
}

TEST_F(TroisOnglets, TextHoldsCaptionsObjectsScrollAndMarks)
{
    // Tab b loses its object, so its identity in the text becomes "0".
    tabs.SetObjet(1, nullptr);
    // With nothing else selected, tab 2 becomes the anchor, marked "X".
    tabs.SetSelection(2, true);
    const QString objets = QString::number(oa.NumeroSerie()) + QStringLiteral(" 0 ")
                           + QString::number(oc.NumeroSerie());
    // With false the text stops after the identities: the scroll position 1 passed here does not
    // appear.
    EXPECT_EQ(tabs.TCtoStr(false, 1), QStringLiteral("a\r\nb\r\nc\t") + objets);
    // With true the text adds a tab, the scroll position 1, a tab, and one mark per tab: space,
    // space, X.
    EXPECT_EQ(tabs.TCtoStr(true, 1), QStringLiteral("a\r\nb\r\nc\t") + objets + QStringLiteral("\t1\t  X"));
}

TEST_F(TroisOnglets, IdentitiesReadBackToTheSameObjects)
{
    // Everything after the first tab, split on spaces, gives one identity per tab.
    const QStringList identites = tabs.TCtoStr(false, 0).section(u'\t', 1).split(u' ');
    ASSERT_EQ(identites.size(), 3);
    EXPECT_EQ(TabStripContent::ObjetDeTexte(identites[0]), &oa);
    EXPECT_EQ(TabStripContent::ObjetDeTexte(identites[2]), &oc);
    EXPECT_EQ(TabStripContent::ObjetDeTexte(TabStripContent::IdentiteTexte(&ob)), &ob);
    // "0", the identity written for an empty tab, and text that is no number both read back as no
    // object.
    EXPECT_EQ(TabStripContent::ObjetDeTexte(QStringLiteral("0")), nullptr);
    EXPECT_EQ(TabStripContent::ObjetDeTexte(QStringLiteral("abc")), nullptr);
    // An object freed since is never found again, whatever takes its place.
    QString disparu;
    {
        TObjetEdite temporaire;
        disparu = TabStripContent::IdentiteTexte(&temporaire);
    }
    // Created after the temporary is gone, so it may occupy the same storage; the lookup still
    // fails, so an identity does not follow the storage its object used.
    TObjetEdite suivant;
    EXPECT_EQ(TabStripContent::ObjetDeTexte(disparu), nullptr);
}

TEST_F(TroisOnglets, TheTabBarReadsItsObjectsWithTheirType)
{
    // A type derived from TObjetEdite, to check that ObjetType<Page> returns a tab's object only
    // when it is a Page.
    struct Page : TObjetEdite {};
    Page page;
    tabs.SetObjet(1, &page);
    EXPECT_EQ(tabs.ObjetType<Page>(1), &page);
    // Tab 0 carries oa, a plain TObjetEdite, so the typed read gives null.
    EXPECT_EQ(tabs.ObjetType<Page>(0), nullptr) << "another type";
    tabs.SetObjet(1, nullptr);
    EXPECT_EQ(tabs.ObjetType<Page>(1), nullptr);
}

TEST_F(TroisOnglets, InsertAndDeleteKeepTheThreeListsParallel)
{
    tabs.SetSelection(1, true); // b is the anchor
    TObjetEdite on;
    // Inserting at 1 shifts b to index 2 and inserts a space mark, so the anchor stays on b: " X "
    // becomes "  X ".
    tabs.InsertTabObjet(1, QStringLiteral("n"), &on);
    EXPECT_EQ(Captions(), QStringLiteral("anbc"));
    EXPECT_EQ(tabs.SelTabs(), QStringLiteral("  X "));
    EXPECT_EQ(tabs.GetObjet(1), &on);
    EXPECT_EQ(tabs.GetObjet(2), &ob);

    // Deleting tab 0 drops its caption, object and mark together, leaving " X " for n, b, c.
    tabs.DeleteTab(0);
    EXPECT_EQ(Captions(), QStringLiteral("nbc"));
    EXPECT_EQ(tabs.SelTabs(), QStringLiteral(" X "));
    EXPECT_EQ(tabs.IndexObjet(&oc), 2);
    EXPECT_EQ(tabs.IndexObjet(&oa), -1);

    // Index 3 equals the tab count and appends; 4 is refused in the range test below.
    tabs.InsertTabObjet(3, QStringLiteral("z"), nullptr); // at the end
    EXPECT_EQ(Captions(), QStringLiteral("nbcz"));
}

TEST_F(TroisOnglets, IndexObjetFindsTheFirstTabCarryingIt)
{
    // oa now sits on tabs 0 and 2; the lower index is returned.
    tabs.SetObjet(2, &oa);
    EXPECT_EQ(tabs.IndexObjet(&oa), 0);
    // No tab carries null here, so nothing is found.
    EXPECT_EQ(tabs.IndexObjet(nullptr), -1);
}

// Insertion accepts 0 up to the tab count; the other operations listed accept only 0 to count
// minus one.
TEST_F(TroisOnglets, IndicesOutsideTheTabsAreRefused)
{
    const struct {
        const char* operation;
        std::function<void()> appel;
    } cas[] = {
        {"InsertTabObjet(-1)", [&] { tabs.InsertTabObjet(-1, QStringLiteral("n"), nullptr); }},
        {"InsertTabObjet(4)", [&] { tabs.InsertTabObjet(4, QStringLiteral("n"), nullptr); }},
        {"DeleteTab(3)", [&] { tabs.DeleteTab(3); }},
        {"DeleteTab(-1)", [&] { tabs.DeleteTab(-1); }},
        {"GetTab(3)", [&] { (void)tabs.GetTab(3); }},
        {"SetTab(3)", [&] { tabs.SetTab(3, QStringLiteral("n")); }},
        {"GetObjet(-1)", [&] { (void)tabs.GetObjet(-1); }},
        {"SetObjet(3)", [&] { tabs.SetObjet(3, nullptr); }},
        {"SetSelection(3)", [&] { tabs.SetSelection(3, true); }},
    };
    // After each refused call captions and marks are checked unchanged, so a refused call leaves
    // no partial edit.
    for (const auto& c : cas) {
        EXPECT_THROW(c.appel(), ERangeError) << c.operation;
        EXPECT_EQ(Captions(), QStringLiteral("abc")) << c.operation;
        EXPECT_EQ(tabs.SelTabs(), QStringLiteral("   ")) << c.operation;
    }
}

TEST_F(TroisOnglets, CaptionWithALineBreakStaysOneTab)
{
    // Each line-break character becomes a space: "\r\n" gives two spaces, "\n" one, and the tab
    // count stays 4.
    tabs.SetTab(1, QStringLiteral("deux\r\nlignes"));
    tabs.AddTabObjet(QStringLiteral("x\ny"), nullptr);
    EXPECT_EQ(tabs.TabsCount(), 4);
    EXPECT_EQ(tabs.GetTab(1), QStringLiteral("deux  lignes"));
    EXPECT_EQ(tabs.GetTab(3), QStringLiteral("x y"));
    // The caption section splits on "\r\n" into exactly four parts, since no caption keeps its own
    // line break.
    EXPECT_EQ(tabs.TCtoStr(false, 0).section(u'\t', 0, 0).split(QStringLiteral("\r\n")).size(), 4);
}

TEST(TabStripContent, SingleTabWithAnEmptyCaptionIsStillATab)
{
    TabStripContent tabs;
    tabs.AddTabObjet(QString(), nullptr);
    EXPECT_EQ(tabs.TabsCount(), 1);
    EXPECT_EQ(tabs.GetTab(0), QString());
}

TEST_F(TroisOnglets, ExisteTabIgnoresLetterCase)
{
    // The accented capital checks that the case folding covers letters beyond ASCII.
    tabs.SetTab(1, QStringLiteral("Étage"));
    const struct {
        const char* nom;
        bool existe;
    } cas[] = {{"A", true}, {"c", true}, {"ÉTAGE", true}, {"étage", true}, {"d", false}, {"", false}, {"a ", false}};
    for (const auto& c : cas)
        EXPECT_EQ(tabs.ExisteTab(QString::fromUtf8(c.nom)), c.existe) << c.nom;
}

TEST_F(TroisOnglets, SetSelectionMovesTheAnchorAndInfoSelectionCounts)
{
    // Tab 2 first becomes the anchor; selecting 1 then moves the anchor there and demotes 2 to
    // "x".
    tabs.SetSelection(2, true);
    tabs.SetSelection(1, true);
    EXPECT_EQ(tabs.SelTabs(), QStringLiteral(" Xx"));
    int ix = -2, nb = -2;
    // InfoSelection gives the anchor's index and the count of selected tabs, anchor included.
    tabs.InfoSelection(ix, nb);
    EXPECT_EQ(ix, 1);
    EXPECT_EQ(nb, 2);

    // Deselecting the anchor leaves no "X" at all; the other selected tab is not promoted.
    tabs.SetSelection(1, false); // no anchor left, c stays selected
    EXPECT_EQ(tabs.SelTabs(), QStringLiteral("  x"));
    EXPECT_TRUE(tabs.GetSelection(2));
    EXPECT_FALSE(tabs.GetSelection(1));

    // DeSelect clears every mark, so InfoSelection is back to -1 and 0.
    tabs.DeSelect();
    tabs.InfoSelection(ix, nb);
    EXPECT_EQ(ix, -1);
    EXPECT_EQ(nb, 0);
}

TEST_F(TroisOnglets, SetSelTabsFitsTheMarksToTheTabs)
{
    // A short string is padded with spaces to the three tabs, a long one is cut to three
    // characters.
    tabs.SetSelTabs(QStringLiteral("X"));
    EXPECT_EQ(tabs.SelTabs(), QStringLiteral("X  "));
    tabs.SetSelTabs(QStringLiteral(" x X "));
    EXPECT_EQ(tabs.SelTabs(), QStringLiteral(" x "));
}
