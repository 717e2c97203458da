// SPDX-License-Identifier: GPL-3.0-or-later
#include "util/DoUndo.h"

#include <gtest/gtest.h>

// Modified asks the hook only while no modification has been counted, and each question starts
// from false. Once SetModified(true) has counted one, Modified answers true without calling the
// hook, so the question count stays at 2.
TEST(DoUndo, AsksTheOwnerOnlyWhenItCountedNothing)
{
    TDoUndo counter;
    EXPECT_FALSE(counter.Modified()); // no hook: not modified

    bool ownerSays = true;
    int questions = 0;
    counter.setOnDemandeEtatExt([&](bool& modified) {
        ++questions;
        EXPECT_FALSE(modified); // the question starts from false
        modified = ownerSays;
    });
    EXPECT_TRUE(counter.Modified());
    ownerSays = false;
    EXPECT_FALSE(counter.Modified());
    EXPECT_EQ(questions, 2);

    counter.SetModified(true);
    EXPECT_TRUE(counter.Modified());
    EXPECT_EQ(questions, 2); // counted modifications answer alone
}

// Two SetModified(true) calls give 2 on both counters. SetModified(false) sets both back to 0 and
// fires the clear hook once, after the count is already zero, as the hook's own check shows.
TEST(DoUndo, CountsAndClears)
{
    TDoUndo counter;
    int clears = 0;
    counter.setOnClearModified([&](TDoUndo& sender) {
        EXPECT_EQ(&sender, &counter);
        EXPECT_EQ(sender.NbModifsFichier(), 0);
        ++clears;
    });
    counter.SetModified(true);
    counter.SetModified(true);
    EXPECT_EQ(counter.NbModifsFichier(), 2);
    EXPECT_EQ(counter.NbModifsFichierCumulees(), 2);
    counter.SetModified(false);
    EXPECT_EQ(counter.NbModifsFichier(), 0);
    EXPECT_EQ(counter.NbModifsFichierCumulees(), 0);
    EXPECT_EQ(clears, 1);
}

// A call to Modified made from inside the hook returns false instead of asking the hook again.
// This keeps the question from recursing without end.
TEST(DoUndo, NestedQuestionAnswersFalse)
{
    TDoUndo counter;
    bool nested = true;
    counter.setOnDemandeEtatExt([&](bool& modified) {
        nested = counter.Modified();
        modified = true;
    });
    EXPECT_TRUE(counter.Modified());
    EXPECT_FALSE(nested);
    // The guard is released afterwards: a second question reaches the owner again.
    nested = true;
    EXPECT_TRUE(counter.Modified());
    EXPECT_FALSE(nested);
}
