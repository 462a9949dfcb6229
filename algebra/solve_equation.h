// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solving an equation in one unknown: every complex solution of an equation
// that is polynomial in the unknown once its denominators are cleared (exact
// for the factors of degree 1 or 2 over the rationals, to 8 certain decimals
// beyond), and the linear equations whose coefficients hold other names.
#include <cstdint>
#include <string>
#include <vector>

#include "exact/calculation_steps.h"
#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

// Why an equation is not solved.
enum class TSolveRefusal : std::uint8_t {
    None,
    AmbiguousUnknown, // two names or more, none of them x, and none given
    OneEqualityOnly,  // a = b = c, or a relation other than one equality
    NotPolynomial,    // sin(x) = 1/2, 2^x = 8, rac(x) = 2
    DegreeTooHigh,    // beyond MaxSolvedDegree
    ParametersDegree, // other names in an equation of degree 2 or more
    NumbersTooLarge,  // a number beyond what the algebra computes
    RootsUnsettled,   // the root finder did not settle the roots
};

inline constexpr std::uint64_t MaxSolvedDegree = 50;

// The French message of a refusal ("Équation non polynomiale en x."); the
// one of AmbiguousUnknown without the command line's hint.
std::string SolveRefusalText(TSolveRefusal refusal, const std::string& unknown);

struct TSolveResult {
    TSolveRefusal Refusal = TSolveRefusal::None;
    std::string Unknown;
    PNode Statement = nullptr;           // equation ⇔ solutions; the caller owns it
    std::vector<TCalculationStep> Steps; // when asked for: what a student writes
};

// Solves the formula (an equation L = R, or an expression E read as E = 0)
// for the name given, or else the one ChooseUnknown chooses. The formula is
// not touched. Runs within the command's limits (under GuardCommand).
TSolveResult SolveEquation(TCommand& command, PNode formula, const std::string& given,
                           bool withSteps = false);

} // namespace vorn
