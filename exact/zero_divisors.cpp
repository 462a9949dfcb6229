// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/zero_divisors.h"

#include "approx/evaluate_real.h"
#include "approx/real_functions.h"
#include "exact/exact_calculation.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

bool isZeroInteger(const TNode* n) {
    return n->Kind == nkInteger && n->Value == 0;
}

// Integers and names need no calculation, but an integer 0 under a negative
// exponent that is no integer leaf is left to the calculation by the folding.
bool needsCalculation(const TNode* divisor) {
    return (divisor->Kind != nkInteger || divisor->Value == 0) && divisor->Kind != nkName;
}

// Numbers joined by + - * /: (-1)/2, 0-2, -0.5. Their value costs nothing and
// draws nothing from the random state.
bool isNumberExpression(const TNode* n) {
    if (n->Kind == nkInteger || n->Kind == nkReal) return true;
    if (n->Kind != nkPlus && n->Kind != nkMinus && n->Kind != nkTimes && n->Kind != nkDivide)
        return false;
    return isNumberExpression(n->Child[0]) && isNumberExpression(n->Child[1]);
}

// The sign of an exponent made of numbers only: -1, 0 or 1; 0 also when it
// has no value.
int numberSign(TCommand& command, PNode exponent) {
    TReal value = 0;
    if (!isNumberExpression(exponent) || !EvaluateReal(command, exponent, value)) return 0;
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

// The divisor of n itself, or nil.
PNode divisorOf(TCommand& command, PNode n) {
    if (n->Kind == nkDivide) return n->Child[1];
    if (n->Kind == nkPower && numberSign(command, n->Child[1]) < 0) return n->Child[0];
    return nullptr;
}

// 0, or what the folding leaves of a zero: 0^(1/2), rac(0), a product or
// quotient of which such a zero is a factor or the numerator, a sum of them.
bool isZero(TCommand& command, PNode n) {
    switch (n->Kind) {
    case nkInteger:
        return n->Value == 0;
    case nkPower:
        return isZero(command, n->Child[0]) && numberSign(command, n->Child[1]) > 0;
    case nkTimes:
        return isZero(command, n->Child[0]) || isZero(command, n->Child[1]);
    case nkPlus:
    case nkMinus:
        return isZero(command, n->Child[0]) && isZero(command, n->Child[1]);
    case nkDivide:
        return isZero(command, n->Child[0]);
    case nkFunction:
        return (isRoot(n) || isAbs(n)) && isZero(command, n->Child[0]);
    default:
        return false;
    }
}

bool calculatesToZero(TCommand& command, PNode divisor) {
    if (isZeroInteger(divisor)) return true;
    PNode copy = CopyTree(divisor);
    SimplifyTree(command, copy);
    const bool zero = isZero(command, copy);
    FreeTree(copy);
    return zero;
}

} // namespace

void CollectDivisors(TCommand& command, PNode formula, std::vector<PNode>& divisors) {
    PNode divisor = divisorOf(command, formula);
    if (divisor != nullptr && needsCalculation(divisor)) divisors.push_back(divisor);
    for (int i = 0; i < formula->Count; ++i)
        CollectDivisors(command, formula->Child[i], divisors);
}

bool DividesByZero(TCommand& command, PNode formula) {
    std::vector<PNode> divisors;
    CollectDivisors(command, formula, divisors);
    if (divisors.empty()) return false; // most formulas: no child command to make
    // The check runs in a child command, which draws nothing from the
    // calculation's rand sequence (abs(rand(1)+2) folded again would move it
    // for every later value); its work is the calculation's.
    ChildCommand child(command);
    bool zero = false;
    for (std::size_t i = 0; i < divisors.size() && !zero; ++i)
        zero = calculatesToZero(child.command(), divisors[i]);
    return zero;
}

} // namespace vorn
