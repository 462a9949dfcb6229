// SPDX-License-Identifier: GPL-3.0-or-later
// The command as a value: the one served, its children, and GuardCommand's.
#include "tree/command.h"

#include <gtest/gtest.h>

#include "tree/command_guard.h"
#include "tree/error_leaf.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

TEST(CommandScope, ServesItsCommandAndGivesTheOuterOneBack) {
    TCommand& outside = ServedCommand();
    TCommand command;
    {
        CommandScope scope(command);
        EXPECT_EQ(&ServedCommand(), &command);
        PNode n = NewName("x");
        MakeErrorLeaf(command, n, TErrorCause::DivisionByZero);
        FreeNode(n);
    }
    EXPECT_EQ(&ServedCommand(), &outside);
    EXPECT_EQ(command.WorkDone, 1u); // the node it made
    EXPECT_EQ(command.ErrorLeavesMade, 1u);
    EXPECT_EQ(command.LastErrorCause, TErrorCause::DivisionByZero);
}

// What the child moves of rand's state, the real error and the error leaves
// is its own; its work is charged to the parent.
TEST(ChildCommand, KeepsItsStateAndChargesItsWorkToTheParent) {
    TCommand parent{.WorkLimit = 100, .RandomState = 7};
    CommandScope scope(parent);
    {
        ChildCommand child(parent);
        TCommand& own = child.command();
        EXPECT_EQ(&ServedCommand(), &own);
        own.RandomState = 8;
        own.RealError = 1;
        PNode n = NewName("x");
        MakeErrorLeaf(own, n, TErrorCause::IntegerLimit);
        FreeNode(n);
        own.CountWork(4);
        EXPECT_EQ(child.spent(), 5u);
        EXPECT_EQ(parent.WorkDone, 0u);
    }
    EXPECT_EQ(parent.WorkDone, 5u);
    EXPECT_EQ(parent.RandomState, 7u);
    EXPECT_EQ(parent.RealError, 0);
    EXPECT_EQ(parent.ErrorLeavesMade, 0u);
}

// A child may take at most its own share and what the parent has left.
TEST(ChildCommand, StopsAtTheSmallerOfItsShareAndWhatTheParentHasLeft) {
    TCommand parent{.WorkDone = 90, .WorkLimit = 100};
    CommandScope scope(parent);
    {
        ChildCommand child(parent, 50);
        child.command().CountWork(10);
        EXPECT_THROW(child.command().CountWork(), WorkLimitError);
    }
    EXPECT_EQ(parent.WorkDone, 100u); // the child's share, not its overshoot
    {
        TCommand roomy{.WorkLimit = 1000};
        ChildCommand child(roomy, 3);
        child.command().CountWork(3);
        EXPECT_THROW(child.command().CountWork(), WorkLimitError);
    }
}

// Each command starts its budget afresh; rand's sequence and the schedule's
// settings go on from the command around it.
TEST(GuardCommand, StartsAFreshBudgetAndGoesOnWithRandAndTheSchedule) {
    TCommand outer{.WorkDone = 5, .RandomState = 11, .Schedule = {.Stepwise = true}};
    CommandScope scope(outer);
    TCommand seen;
    EXPECT_EQ(GuardCommand([&](TCommand& command) {
                  EXPECT_EQ(&ServedCommand(), &command); // the one its nodes are charged to
                  seen = command;
                  command.RandomState = 12;
              }),
              "");
    EXPECT_EQ(seen.WorkDone, 0u);
    EXPECT_EQ(seen.WorkLimit, CommandWorkLimit);
    EXPECT_EQ(seen.RandomState, 11u);
    EXPECT_TRUE(seen.Schedule.Stepwise);
    EXPECT_EQ(outer.RandomState, 12u);
    EXPECT_EQ(outer.WorkDone, 5u);
}

} // namespace
} // namespace vorn
