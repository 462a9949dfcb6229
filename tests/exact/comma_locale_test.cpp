// SPDX-License-Identifier: GPL-3.0-or-later
// Decimals under a locale whose decimal separator is a comma, as on a French
// desktop where Qt sets the user's locale: every real text still has a point,
// and both calculations read it back.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "approx/approx_command.h"
#include "display/formula_text.h"
#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {
namespace {

// fr_FR.UTF-8 from the system, or else the one the build made in its folder.
bool useCommaLocale() {
    const char* found = std::setlocale(LC_ALL, "fr_FR.UTF-8");
#ifdef VORN_COMMA_LOCALE_DIR
    if (found == nullptr) {
        setenv("LOCPATH", VORN_COMMA_LOCALE_DIR, 1);
        found = std::setlocale(LC_ALL, "fr_FR.UTF-8");
    }
#endif
    return found != nullptr && std::strcmp(std::localeconv()->decimal_point, ",") == 0;
}

class CommaLocale : public testing::Test {
  protected:
    void SetUp() override {
        if (!useCommaLocale()) GTEST_SKIP() << "fr_FR.UTF-8 could not be made on this machine";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }

    // The formula read, calculated by the command and written back.
    static std::string calculated(const std::string& text, bool (*run)(TCommand&, PNode)) {
        PNode formula = ReadFormula(text);
        if (formula == nullptr) return "unreadable";
        TCommand command;
        run(command, formula);
        std::string line = FormulaText(formula);
        FreeTree(formula);
        return line;
    }
};

TEST_F(CommaLocale, DecimalsKeepTheirPointAndTheirValue) {
    TCommand command;
    const struct {
        const char* formula;
        const char* exact;
        const char* approx;
    } rows[] = {
        {"1.5*x", "1.50000000*x = 3*x/2", "1.50000000*x"},
        {"0.1+0.2", "0.10000000+0.20000000 = 3/10", "0.10000000+0.20000000 ≈ 0.30000000"},
        {"-2.5", "(-2.50000000) = (-5)/2", "(-2.50000000) ≈ (-2.50000000)"},
        // More digits than the quick conversion takes: read by the C library.
        {"0.12345678901234567890123*2", "0.12345679*2 = 20/81", "0.12345679*2 ≈ 0.24691358"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(calculated(row.formula, CalculateFormula), row.exact);
        EXPECT_EQ(calculated(row.formula, ApproximateFormula), row.approx);
    }
}

TEST_F(CommaLocale, HugeRealsAreWrittenWithAPointAndAnExponent) {
    PNode n = NewReal(1.5e20);
    EXPECT_EQ(n->Text, "1.500000000E+20");
    FreeNode(n);
}

} // namespace
} // namespace vorn
