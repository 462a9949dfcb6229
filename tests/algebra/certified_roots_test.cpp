// SPDX-License-Identifier: GPL-3.0-or-later
// Certified roots to 8 decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "algebra/certified_roots.h"

namespace vorn {
namespace {

// Gives CertifiedRoots polynomials as decimal coefficient strings and compares the roots it finds
// with expected text. rootList flattens the result into one line, so a single string comparison
// covers the digits, the rounding, the order and the real marks at once. The parameterised test
// passes no splitters; the last test passes two and reads the ZeroOf flags.
struct RootsCase {
    TCoefficients factor; // constant first
    const char* roots;    // "re im" per root, "r" when real
};

void PrintTo(const RootsCase& c, std::ostream* os) {
    *os << c.roots;
}

std::string rootList(const std::vector<TApproximateRoot>& roots) {
    std::string list;
    for (const TApproximateRoot& r : roots)
        list += (list.empty() ? "" : ", ") + r.Real + " " + r.Imaginary + (r.IsReal ? " r" : "");
    // The separator depends on the list being empty, so the first root gets none and there is no
    // trailing comma to strip.
    return list;
}

class CertifiedRootsTest : public testing::TestWithParam<RootsCase> {};

TEST_P(CertifiedRootsTest, GivesEveryRootRoundedInOrderAndMarksTheRealOnes) {
    std::vector<TApproximateRoot> roots;
    EXPECT_TRUE(CertifiedRoots(GetParam().factor, {}, roots));
    EXPECT_EQ(rootList(roots), GetParam().roots);
}

// Expected roots go by rising real part, then rising imaginary part, so of a conjugate pair the
// one below the axis comes first.
const RootsCase rootsCases[] = {
    {{"-2", "0", "1"}, "-1.41421356 0.00000000 r, 1.41421356 0.00000000 r"},
    {{"-1", "-1", "0", "0", "0", "1"},
     "-0.76488443 -0.35247155, -0.76488443 0.35247155, 0.18123244 -1.08395410, "
     "0.18123244 1.08395410, 1.16730398 0.00000000 r"},
    {{"1", "1", "1"}, "-0.50000000 -0.86602540, -0.50000000 0.86602540"},
    {{"0", "1"}, "0.00000000 0.00000000 r"},
    {{"1", "0", "0", "0", "0", "0", "2"},
     "-0.77154092 -0.44544936, -0.77154092 0.44544936, 0.00000000 -0.89089872, "
     "0.00000000 0.89089872, 0.77154092 -0.44544936, 0.77154092 0.44544936"},
    // A root just past a rounding boundary: 1.000000005 + 10^-12.
    {{"-1000000005001", "1000000000000"}, "1.00000001 0.00000000 r"},
    {{"-1000000004999", "1000000000000"}, "1.00000000 0.00000000 r"},
    {{"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
      "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"},
     "-0.98768834 -0.15643447, -0.98768834 0.15643447, -0.89100652 -0.45399050, "
     "-0.89100652 0.45399050, -0.70710678 -0.70710678, -0.70710678 0.70710678, "
     "-0.45399050 -0.89100652, -0.45399050 0.89100652, -0.15643447 -0.98768834, "
     "-0.15643447 0.98768834, 0.15643447 -0.98768834, 0.15643447 0.98768834, "
     "0.45399050 -0.89100652, 0.45399050 0.89100652, 0.70710678 -0.70710678, "
     "0.70710678 0.70710678, 0.89100652 -0.45399050, 0.89100652 0.45399050, "
     "0.98768834 -0.15643447, 0.98768834 0.15643447"},
};

INSTANTIATE_TEST_SUITE_P(Polynomials, CertifiedRootsTest, testing::ValuesIn(rootsCases));

TEST(CertifiedRoots, TellsWhichRootsAreZerosOfASplitter) {
    // x^2+1 = (x-i)(x+i): i is the zero of x-i, -i that of x+i.
    std::vector<TApproximateRoot> roots;
    // A splitter is two coefficient lists, constant first: the real part, then the imaginary part.
    // {0, 1} with {-1} is x-i.
    ASSERT_TRUE(
        CertifiedRoots({"1", "0", "1"}, {{{"0", "1"}, {"-1"}}, {{"0", "1"}, {"1"}}}, roots));
    // An ASSERT, because the lines below index two roots.
    ASSERT_EQ(rootList(roots), "0.00000000 -1.00000000, 0.00000000 1.00000000");
    // Flags follow the order of the splitters: -i comes first in the list, is no zero of x-i but
    // is one of x+i.
    EXPECT_EQ(roots[0].ZeroOf, (std::vector<bool>{false, true}));
    EXPECT_EQ(roots[1].ZeroOf, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace vorn
