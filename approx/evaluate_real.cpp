// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/evaluate_real.h"

#include "approx/apply_real_function.h"
#include "approx/real_arithmetic.h"
#include "approx/real_functions.h"
#include "tree/command.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Computes a formula's value by recursion: EvaluateReal counts a step of work, zeroes the result
// and dispatches on the node's kind, and the function and operator helpers call it back for their
// children. A missing value travels up as false. An arithmetic failure goes through the command's
// RealError instead, taken at the node whose operation ran, before the parent computes.
bool evaluateName(PNode node, TReal& r) {
    if (node->Text == PiName)
        r = RealPi;
    else if (node->Text == "e")
        r = RealE;
    // Relies on EvaluateReal having zeroed r: a name other than pi and e leaves it 0, and neither
    // constant is 0.
    return r != 0;
}

bool evaluateFunction(TCommand& command, PNode node, TReal& r) {
    TReal a = 0, b = 0;
    if (node->Count == 1)
        return EvaluateReal(command, node->Child[0], a) && ApplyRealFunction1(command, node, a, r);
    if (node->Count == 2)
        return EvaluateReal(command, node->Child[0], a) &&
               EvaluateReal(command, node->Child[1], b) &&
               ApplyRealFunction2(command, node, a, b, r);
    return false;
}

// A binary node: both children, then the operation of the five arithmetic
// kinds; the equation and the approximation have no value.
bool evaluateOperator(TCommand& command, PNode node, TReal& r) {
    TReal a = 0, b = 0;
    bool known =
        EvaluateReal(command, node->Child[0], a) && EvaluateReal(command, node->Child[1], b);
    bool arithmetic = true;
    if (known) {
        switch (node->Kind) {
        case nkPlus:
            r = RealAdd(command, a, b);
            break;
        case nkMinus:
            r = RealSub(command, a, b);
            break;
        case nkTimes:
            r = RealMul(command, a, b);
            break;
        case nkDivide:
            r = RealDiv(command, a, b);
            break;
        case nkPower:
            r = RealPower(command, a, b);
            break;
        default:
            arithmetic = false;
            break;
        }
    }
    // A failed operation returns 0, so this flag alone tells 1/0 from 0/1. It is read once, after
    // all the operations a power may chain.
    bool failed = TakeRealError(command);
    return known && arithmetic && !failed;
}

} // namespace

// Each node evaluated, with its real operation, is a step of the command's work.
bool EvaluateReal(TCommand& command, PNode tree, TReal& value) {
    command.CountWork();
    value = 0;
    switch (tree->Kind) {
    case nkInteger:
        value = tree->Value;
        return true;
    case nkReal:
        return RealNodeTextToReal(tree->Text.view(), value);
    case nkName:
        return evaluateName(tree, value);
    case nkFunction:
        return evaluateFunction(command, tree, value);
    default:
        break;
    }
    // evaluateOperator reads Child[0] and Child[1] without looking at Count, so the test must come
    // first.
    if (tree->Count != 2) return false;
    return evaluateOperator(command, tree, value);
}

} // namespace vorn
