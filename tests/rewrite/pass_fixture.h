// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared set-up of the pass tests: formulas read by the reader, a pass run once
// or to rest, the result in the tree format.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn::testing {

// A pass, or a pass with its arguments bound, run in a command.
using Pass = std::function<int(TCommand&, PNode)>;

// A bound on every case, so that a pass that never comes to rest fails
// instead of hanging.
class PassTest : public ::testing::Test {
  protected:
    TCommand command_{.WorkLimit = 10'000'000};
    CommandScope scope_{command_};

    static PNode read(const std::string& formula) {
        TReaderError error;
        PNode n = ReadFormula(formula, error);
        EXPECT_NE(n, nullptr) << formula << ": " << ErrorMessage(error.ErrorCode);
        return n;
    }

    // The tree after one call of the pass; its count goes to *count.
    std::string once(const Pass& pass, const std::string& formula, int* count = nullptr) {
        PNode n = read(formula);
        if (n == nullptr) return "unreadable";
        int c = pass(command_, n);
        if (count != nullptr) *count = c;
        std::string line = TreeLine(n);
        FreeTree(n);
        return line;
    }

    // The tree after calling the pass until it returns 0.
    std::string toRest(const Pass& pass, const std::string& formula) {
        PNode n = read(formula);
        if (n == nullptr) return "unreadable";
        while (pass(command_, n) != 0) {
        }
        std::string line = TreeLine(n);
        FreeTree(n);
        return line;
    }
};

// A pass whose later calls leave out what the call before found at rest
// (again) must make, call by call, the rewrites of the pass itself (first),
// also where a rewrite changes a subtree that was at rest; prepare brings the
// formula into the form the pass works on.
inline void ExpectAgainAsFirst(
    const Pass& first, const Pass& again, const std::string& formula,
    const Pass& prepare = [](TCommand&, PNode) { return 0; }) {
    TCommand command{.WorkLimit = 10'000'000}; // the bound of PassTest
    PNode withAgain = ReadFormula(formula), withFirst = ReadFormula(formula);
    ASSERT_NE(withAgain, nullptr) << formula;
    while (prepare(command, withAgain) != 0 && prepare(command, withFirst) != 0) {
    }
    int count = first(command, withAgain);
    EXPECT_EQ(first(command, withFirst), count) << formula;
    while (count != 0 && !::testing::Test::HasFailure()) {
        count = again(command, withAgain);
        EXPECT_EQ(first(command, withFirst), count) << formula;
        EXPECT_EQ(TreeLine(withAgain), TreeLine(withFirst)) << formula;
    }
    FreeTree(withAgain);
    FreeTree(withFirst);
}

struct Case {
    const char* formula;
    const char* expected;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.formula; }
};

// A pass test over a table of cases.
class PassCase : public PassTest, public ::testing::WithParamInterface<Case> {};

} // namespace vorn::testing
