// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/function_table.h"

#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/print_function.h"

namespace vorn {

namespace {

// Checks the function table through its lookups by name and by index and through the arity rule
// HasArity. One parameterized suite takes its cases from FunctionTable itself, so a row added
// there is tested without a change here. The other builds a throwaway row for each arity case and
// needs nothing from the table.
TEST(FunctionTableTest, NamesEachFunctionOnce) {
    std::set<std::string_view> names;
    for (const TFunction& f : FunctionTable)
        EXPECT_TRUE(names.insert(f.name).second) << f.name;
}

class FunctionRow : public testing::TestWithParam<TFunction> {};

TEST_P(FunctionRow, IsFoundByItsNameAndNoOtherCase) {
    const TFunction& row = GetParam();
    const TFunction* found = FindFunction(row.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, row.name);
    EXPECT_EQ(&FunctionTable[FunctionIndex(found)], found);
    std::string upper(row.name);
    // Flipping bit 0x20 swaps the case of an ASCII letter, 'a' (0x61) to 'A' (0x41). A digit
    // changes too, '2' (0x32) to 0x12, so no character of the name is left as it was.
    for (char& c : upper)
        c = static_cast<char>(c ^ 0x20);
    EXPECT_EQ(FindFunction(upper), nullptr) << upper;
}

TEST_P(FunctionRow, HasBothSpellingsAndAnArityOfAtMostTwo) {
    const TFunction& row = GetParam();
    EXPECT_FALSE(row.latex.empty());
    EXPECT_FALSE(row.mathml.empty());
    // A row of AnyArity must pass this as well, so that constant has to stay at 2 or less.
    EXPECT_LE(row.arity, 2);
    EXPECT_TRUE(HasArity(row, row.arity == AnyArity ? 3 : row.arity));
}

INSTANTIATE_TEST_SUITE_P(Rows, FunctionRow, testing::ValuesIn(FunctionTable));

TEST(FunctionTableTest, FindsNoRowForANameOfTheUsersOwn) {
    EXPECT_EQ(FindFunction("f"), nullptr);
    EXPECT_EQ(FindFunction(""), nullptr);
    EXPECT_EQ(FindFunction("sinus"), nullptr);
}

struct ArityCase {
    int arity;
    int count;
    bool fits;
};

class Arity : public testing::TestWithParam<ArityCase> {};

TEST_P(Arity, FitsTheCallsOfItsCount) {
    const TFunction f{"f", GetParam().arity, false, false, "f", "f", ""};
    EXPECT_EQ(HasArity(f, GetParam().count), GetParam().fits);
}

const ArityCase arityCases[] = {
    {1, 1, true},
    {1, 2, false},
    {2, 1, false},
    {2, 2, true},
    {AnyArity, 0, false},
    {AnyArity, 1, true},
    {AnyArity, 5, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, Arity, testing::ValuesIn(arityCases));

} // namespace
} // namespace vorn
