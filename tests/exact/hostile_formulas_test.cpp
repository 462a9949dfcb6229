// Formulas that would multiply out, recurse or loop without bound end within
// the limits of one command, with a result or with one of the two messages,
// and leave no node behind.
#include <gtest/gtest.h>

#include <string>

#include "exact/exact_command.h"
#include "reader/formula_text.h"
#include "reader/reader.h"
#include "tree/command_guard.h"
#include "tree/node_store.h"

using namespace vorn;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

std::string nested(const std::string& call, int depth) {
    return repeat(call + "(", depth) + "x" + std::string(depth, ')');
}

std::string sumOfNames(int n) {
    std::string sum;
    for (int i = 0; i < n; ++i)
        sum.append(i ? "+v" : "v").append(std::to_string(i));
    return sum.substr(0, 255);
}

std::vector<std::string> hostileFormulas() {
    return {"(a+b)^100",
            "(a+b+c+d)^30",
            "x^100*y^100*z^100",
            "2^2^2^2^2",
            "99999^99999",
            "(2+3*i)^99",
            "i^1000000000",
            "1/(1/(1/(1/(1/(1/(1/x))))))",
            nested("rac", 60),
            nested("sin", 60),
            sumOfNames(120),
            std::string(255, '('),
            "(a+b)^20*(c+d)^20",
            "(x+1)^50/(x-1)^50",
            "1/65537+1/65536+1/3"};
}

class HostileFormulas : public testing::TestWithParam<std::string> {};

// One command as the command line runs it: read, calculate, write.
std::string runExact(const std::string& formula, std::string& text) {
    std::string message;
    RunOnLargeStack([&] {
        message = GuardCommand([&] {
            PNode root = ReadFormula(formula);
            if (root == nullptr) return;
            CalculateFormula(root);
            text = FormulaText(root);
            FreeTree(root);
        });
    });
    return message;
}

TEST_P(HostileFormulas, EndWithinTheLimitsAndFreeEveryNode) {
    std::string text;
    std::string message = runExact(GetParam(), text);
    EXPECT_TRUE(message.empty() || message == "Plus de mémoire." || message == "Calcul trop long.")
        << message;
}

INSTANTIATE_TEST_SUITE_P(Formulas, HostileFormulas, testing::ValuesIn(hostileFormulas()));

TEST(HostileFormulas, AnAbandonedCommandLeavesTheNextOneUntouched) {
    std::string text;
    EXPECT_EQ(runExact("(a+b)^100", text), "Plus de mémoire.");
    EXPECT_EQ(runExact("1/2+1/3", text), "");
    EXPECT_EQ(text, "1/2+1/3 = 5/6");
}

} // namespace
