// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/gaussian_parts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "reader/reader.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

// Checks which numbered form GaussianParts gives a constant in i, and the two parts it writes,
// imaginary first. Each row's text is read into a tree, classified, compared and freed. Form 0 is
// a refusal, after which both variables must still hold the value they had before the call.
struct PartsCase {
    std::string formula;
    int form;
    std::int32_t im, re;
    friend void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.formula; }
};

class GaussianPartsOf : public testing::TestWithParam<PartsCase> {};

// A part left at this value shows that GaussianParts did not write it.
constexpr std::int32_t Untouched = 12345;

TEST_P(GaussianPartsOf, RecognisesTheShapeAndItsParts) {
    const PartsCase& c = GetParam();
    PNode tree = ReadFormula(c.formula);
    // Ends this case at once if the text was not read, so that no null tree reaches the calls
    // below.
    ASSERT_NE(tree, nullptr) << c.formula;
    std::int32_t im = Untouched, re = Untouched;
    EXPECT_EQ(GaussianParts(tree, im, re), c.form) << c.formula;
    EXPECT_EQ(im, c.im) << c.formula;
    EXPECT_EQ(re, c.re) << c.formula;
    FreeTree(tree);
}

const PartsCase shapes[] = {
    {"3*i+4", 5, 3, 4},
    {"3*i-4", 5, 3, -4},
    {"i*3+4", 5, 3, 4},
    {"i*3-4", 5, 3, -4},
    {"5*i", 3, 5, 0},
    {"i*5", 3, 5, 0},
    {"i", 2, 1, 0},
    {"7", 1, 0, 7},
    {"i-2", 4, 1, -2},
    {"i+2", 4, 1, 2},
    {"2-i", 4, -1, 2},
    {"2+i", 4, 1, 2},
    {"-i", 3, -1, 0},
    // Not constants of these shapes: the parts are left alone.
    {"4+3*i", 0, Untouched, Untouched},
    {"I", 0, Untouched, Untouched},
    {"x*i", 0, Untouched, Untouched},
    {"3*i*2", 0, Untouched, Untouched},
    {"i^2", 0, Untouched, Untouched},
    {"(3*i+4)+1", 0, Untouched, Untouched},
};

INSTANTIATE_TEST_SUITE_P(Shapes, GaussianPartsOf, testing::ValuesIn(shapes));

TEST(GaussianParts, RefusesARealPartThatCannotBeNegated) {
    // i minus INT32_MIN would have the real part +2147483648, one above INT32_MAX. The answer is
    // therefore form 0, where i-2, of the same shape, gives form 4.
    PNode tree = JoinNodes(NewName("i"), nkMinus, NewInteger(INT32_MIN));
    std::int32_t im = Untouched, re = Untouched;
    EXPECT_EQ(GaussianParts(tree, im, re), 0);
    EXPECT_EQ(re, Untouched);
    FreeTree(tree);
}

} // namespace
