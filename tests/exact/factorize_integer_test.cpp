// SPDX-License-Identifier: GPL-3.0-or-later
// The prime factorisation of an integer node.
#include <gtest/gtest.h>

#include "exact/factorize_integer.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

namespace vorn {
namespace {

// Primes come in rising order, each product holding one prime power on its left and the rest on
// its right. An exponent of 1 is left out, so 18 prints as *(2, ^(3, 2)), and a negative number
// puts -1 in front of the chain for its magnitude.
TEST(FactorizeInteger, WritesPrimePowersAsARightLeaningChain) {
    TCommand command;
    struct Row {
        std::int32_t value;
        const char* expected;
    };
    // 0, 1 and -1 must come back unchanged, -1 without a product around it. The nine primes up to
    // 23 multiply to 223092870; a tenth, 29, would pass 32 bits.
    const Row rows[] = {
        {360, "*(^(2, 3), *(^(3, 2), 5))"},
        {12, "*(^(2, 2), 3)"},
        {18, "*(2, ^(3, 2))"},
        {30, "*(2, *(3, 5))"},
        {8, "^(2, 3)"},
        {49, "^(7, 2)"},
        {1024, "^(2, 10)"},
        {1000000000, "*(^(2, 9), ^(5, 9))"},
        {999999999, "*(^(3, 4), *(37, 333667))"},
        {2, "2"},
        {7, "7"},
        {999999937, "999999937"},
        {-12, "*(-1, *(^(2, 2), 3))"},
        {-2, "*(-1, 2)"},
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {2 * 3 * 5 * 7 * 11 * 13 * 17 * 19 * 23,
         "*(2, *(3, *(5, *(7, *(11, *(13, *(17, *(19, 23))))))))"},
        {31607 * 31607, "^(31607, 2)"},
        {31607 * 31627, "*(31607, 31627)"}, // two primes near the root
        {2 * 499999993, "*(2, 499999993)"}, // a large prime left after a small one
        {-999999937, "*(-1, 999999937)"},
        {25 * 49 * 121, "*(^(5, 2), *(^(7, 2), ^(11, 2)))"},
    };
    for (const Row& row : rows) {
        PNode n = NewInteger(row.value);
        PNode self = n;
        FactorizeInteger(command, n);
        // The result takes the place of the node passed in, so a pointer kept to it still reaches
        // the whole product.
        EXPECT_EQ(n, self);
        EXPECT_EQ(TreeLine(n), row.expected) << row.value;
        FreeTree(n);
    }
}

TEST(FactorizeInteger, LeavesOtherKindsAlone) {
    TCommand command;
    PNode n = NewName("x");
    FactorizeInteger(command, n);
    EXPECT_EQ(TreeLine(n), "x");
    FreeTree(n);
}

} // namespace
} // namespace vorn
