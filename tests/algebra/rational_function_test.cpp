// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/rational_function.h"

#include <gtest/gtest.h>

#include <string>

#include "display/formula_text.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// Checks how ToRationalFunction turns a formula tree into a numerator and a denominator over a
// shared list of atoms, and which TConversion value it returns when it cannot. Successful
// conversions are written back as text by PolynomialTree and FormulaText, so the tables stay
// readable; refusals are compared by value alone.
struct ConversionCase {
    const char* formula;
    const char* numerator; // as vorn writes it, before any reduction
    const char* denominator;
};

void PrintTo(const ConversionCase& c, std::ostream* os) {
    *os << c.formula;
}

std::string written(const IntegerPolynomial& p, const std::vector<TAtom>& atoms) {
    TCommand command;
    PNode t = PolynomialTree(command, p, atoms);
    // A polynomial that gives no tree becomes a text no row expects, so the case fails without a
    // null tree being written.
    if (t == nullptr) return "(trop grand)";
    std::string text = FormulaText(t);
    FreeTree(t);
    return text;
}

class Conversion : public testing::TestWithParam<ConversionCase> {};

// The skeleton over its atoms, decimals as fractions, the squares of i and
// rac(k) taken away and the denominator freed of them.
TEST_P(Conversion, GivesNumeratorAndDenominatorOverTheAtoms) {
    TCommand command;
    PNode formula = ReadFormula(GetParam().formula);
    ASSERT_NE(formula, nullptr);
    TRationalFunction f;
    // Stops the test on any other outcome, so the polynomials are compared only after a completed
    // conversion.
    ASSERT_EQ(ToRationalFunction(command, formula, f), TConversion::Done);
    EXPECT_EQ(written(f.Numerator, f.Atoms), GetParam().numerator);
    EXPECT_EQ(written(f.Denominator, f.Atoms), GetParam().denominator);
    FreeTree(formula);
}

// Common factors stay: 1/x+1/x^2 gives (x^2+x)/x^3. 1/(1+i) is multiplied above and below by 1-i,
// which makes the denominator 1-i^2 = 2. The two fractional powers of x remain separate atoms.
const ConversionCase conversionCases[] = {
    {"x^2-5*x+6", "x^2-5*x+6", "1"},
    {"a/b+c/d", "a*d+b*c", "b*d"},
    {"x/2+1/3", "3*x+2", "6"},
    {"1/x+1/x^2", "x^2+x", "x^3"},
    {"0.5*x", "x", "2"},
    {"x^(4/2)-x^(-1)", "x^3-1", "x"},
    {"i^2+i^3", "(-1)*i-1", "1"},
    {"1/(1+i)", "1-i", "2"},
    {"rac(2)^2*rac(8)", "4*rac(2)", "1"},
    {"sin(x)^2-sin(x)", "sin(x)^2-sin(x)", "1"},
    {"x^(1/2)*x^(1/3)", "x^(1/3)*x^(1/2)", "1"},
    {"sin(pi/6)*y", "y", "2"},
};
INSTANTIATE_TEST_SUITE_P(Table, Conversion, testing::ValuesIn(conversionCases));

struct RefusalCase {
    const char* formula;
    TConversion outcome;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.formula;
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, NamesWhyThereIsNoRationalFunction) {
    TCommand command;
    PNode formula = ReadFormula(GetParam().formula);
    ASSERT_NE(formula, nullptr);
    TRationalFunction f;
    EXPECT_EQ(ToRationalFunction(command, formula, f), GetParam().outcome);
    FreeTree(formula);
}

// Some zero divisors show only once squares and products of roots are reduced: i^2+1 is 0, and so
// is rac(2)*rac(3)-rac(6). In sin(1/0)+x the division sits inside the argument of a call, and the
// outcome is Error instead.
const RefusalCase refusalCases[] = {
    {"1/(x-x)", TConversion::DividesByZero},
    {"(y-y)^(-2)", TConversion::DividesByZero},
    {"1/(i^2+1)", TConversion::DividesByZero},
    {"1/(rac(2)*rac(3)-rac(6))", TConversion::DividesByZero},
    {"sin(1/0)+x", TConversion::Error},
    {"100000.1*x", TConversion::Error},
};
INSTANTIATE_TEST_SUITE_P(Table, Refusal, testing::ValuesIn(refusalCases));

} // namespace
} // namespace vorn
