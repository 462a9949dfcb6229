// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/teaching_steps.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "arith/integer_arithmetic.h"
#include "exact/calculation_steps.h"
#include "rewrite/rotate.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

bool fitsLimit(std::int64_t v) {
    return v >= -IntegerLimit && v <= IntegerLimit;
}

bool holdsQuotient(const TNode* t) {
    if (t->Kind == nkDivide) return true;
    for (int i = 0; i < t->Count; ++i)
        if (holdsQuotient(t->Child[i])) return true;
    return false;
}

// The denominator of a term of a sum: q for p/q (q a positive integer), 1 for
// a term without quotient, 0 for any other.
std::int32_t denominatorOf(const TNode* term) {
    if (term->Kind == nkDivide) {
        const TNode* q = term->Child[1];
        return isInteger(q) && q->Value > 0 && !holdsQuotient(term->Child[0]) ? q->Value : 0;
    }
    return holdsQuotient(term) ? 0 : 1;
}

struct Term {
    PNode node;
    bool minus;
};

void gatherTerms(PNode n, bool minus, std::vector<Term>& out) {
    if (IsAdditive(n->Kind)) {
        gatherTerms(n->Child[0], minus, out);
        gatherTerms(n->Child[1], minus != (n->Kind == nkMinus), out);
        return;
    }
    out.push_back({n, minus});
}

// m·t with the factor m brought into t's leading integer: 3·(2·x) reads 6·x.
// Nil when that integer would pass the limit.
PNode timesFactor(std::int32_t m, PNode t) {
    if (m == 1) return CopyTree(t);
    const TNode* lead = t;
    while (lead->Kind == nkTimes)
        lead = lead->Child[0];
    if (!isInteger(lead)) return JoinNodes(NewInteger(m), nkTimes, CopyTree(t));
    const std::int64_t v = std::int64_t(lead->Value) * m;
    if (!fitsLimit(v)) return nullptr;
    PNode copy = CopyTree(t);
    PNode leaf = copy;
    while (leaf->Kind == nkTimes)
        leaf = leaf->Child[0];
    leaf->Value = static_cast<std::int32_t>(v);
    IntegerText(leaf);
    return copy;
}

// The term over the denominator g: p/q -> (p·g/q)/g, t -> (g·t)/g.
PNode overDenominator(PNode term, std::int32_t q, std::int32_t g) {
    PNode top = timesFactor(g / q, q == 1 ? term : term->Child[0]);
    return top == nullptr ? nullptr : JoinNodes(top, nkDivide, NewInteger(g));
}

// The sum's terms over their least common denominator, when they are
// fractions of integer denominators (or terms without quotient) and their
// denominators differ; nil otherwise.
PNode sameDenominator(PNode sum) {
    std::vector<Term> terms;
    gatherTerms(sum, false, terms);
    std::int32_t g = 1;
    std::set<std::int32_t> denominators;
    for (const Term& t : terms) {
        const std::int32_t q = denominatorOf(t.node);
        if (q == 0) return nullptr;
        denominators.insert(q);
        g = Lcm(g, q);
        if (g == 0 || g > IntegerLimit) return nullptr;
    }
    if (denominators.size() < 2) return nullptr;
    PNode out = nullptr;
    for (const Term& t : terms) {
        PNode term = overDenominator(t.node, denominatorOf(t.node), g);
        if (term == nullptr) {
            if (out != nullptr) FreeTree(out);
            return nullptr;
        }
        out = out == nullptr ? term : JoinNodes(out, t.minus ? nkMinus : nkPlus, term);
    }
    return out;
}

// Every sum of the tree that sameDenominator rewrites, rewritten in place.
bool sumsOverSameDenominator(PNode n) {
    if (IsAdditive(n->Kind)) {
        if (PNode s = sameDenominator(n)) {
            ReplaceNode(n, s);
            return true;
        }
    }
    bool any = false;
    for (int i = 0; i < n->Count; ++i)
        any |= sumsOverSameDenominator(n->Child[i]);
    return any;
}

// rac(12) -> rac(4·3): the square factor of a root of an integer beside the
// rest, when both are more than 1.
bool squareFactorsApart(TCommand& command, PNode n) {
    if (isCall(n, RootName, 1) && isInteger(n->Child[0]) && n->Child[0]->Value > 0) {
        const std::int32_t k = n->Child[0]->Value, s = SquarePart(command, k);
        if (s == 1 || k == s * s) return false;
        FreeTree(n->Child[0]);
        n->Child[0] = JoinNodes(NewInteger(s * s), nkTimes, NewInteger(k / (s * s)));
        return true;
    }
    bool any = false;
    for (int i = 0; i < n->Count; ++i)
        any |= squareFactorsApart(command, n->Child[i]);
    return any;
}

bool isIntegerOperation(const TNode* n) {
    return (IsAdditive(n->Kind) || n->Kind == nkTimes) && isInteger(n->Child[0]) &&
           isInteger(n->Child[1]);
}

// The operations on numbers that the folding does: +, - and · of integers.
int numberOperations(const TNode* n) {
    if (!IsAdditive(n->Kind) && n->Kind != nkTimes) return 0;
    const int left = numberOperations(n->Child[0]), right = numberOperations(n->Child[1]);
    const bool numbers =
        (isInteger(n->Child[0]) || left > 0) && (isInteger(n->Child[1]) || right > 0);
    return left + right + (numbers ? 1 : 0);
}

// One round: each operation on two integers computed; false when one passes
// the limit (the folding shows the error itself).
bool operationsDone(PNode n, bool& any) {
    if (isIntegerOperation(n)) {
        const std::int64_t a = n->Child[0]->Value, b = n->Child[1]->Value;
        const std::int64_t v = n->Kind == nkPlus ? a + b : n->Kind == nkMinus ? a - b : a * b;
        if (!fitsLimit(v)) return false;
        ReplaceNode(n, NewInteger(static_cast<std::int32_t>(v)));
        any = true;
        return true;
    }
    for (int i = 0; i < n->Count; ++i)
        if (!operationsDone(n->Child[i], any)) return false;
    return true;
}

void teachNumbers(PNode shown, TTeaching& teaching) {
    const int operations = numberOperations(shown);
    if (operations < 2 || operations > 3) return;
    PNode tree = CopyTree(shown);
    for (bool any = true; any;) {
        any = false;
        if (!operationsDone(tree, any)) break;
        if (any) teaching.Steps.push_back({NumbersStepName, CopyTree(tree)});
    }
    FreeTree(tree);
}

// The tree's copy rewritten by rule; one step of that name when it changed.
template <class Rule>
bool teachRewrite(TCommand& command, PNode shown, std::string_view name, const Rule& rule,
                  TTeaching& t) {
    PNode tree = CopyTree(shown);
    if (!rule(command, tree)) {
        FreeTree(tree);
        return false;
    }
    t.Steps.push_back({name, tree});
    return true;
}

bool isIntegerLeaf(const TStepNode& n) {
    return n.Kind == nkInteger && n.Count == 0;
}

// In prefix order, an operation on two integers is the operator followed by
// two integer leaves.
bool holdsIntegerOperation(const std::vector<TStepNode>& t) {
    for (std::size_t k = 0; k + 2 < t.size(); ++k)
        if ((IsAdditive(t[k].Kind) || t[k].Kind == nkTimes) && isIntegerLeaf(t[k + 1]) &&
            isIntegerLeaf(t[k + 2]))
            return true;
    return false;
}

bool holdsRoot(const std::vector<TStepNode>& t) {
    return std::any_of(t.begin(), t.end(), [](const TStepNode& n) {
        return n.Kind == nkFunction && n.Text.view() == RootName;
    });
}

bool holdsQuotient(const std::vector<TStepNode>& t) {
    return std::any_of(t.begin(), t.end(), [](const TStepNode& n) { return n.Kind == nkDivide; });
}

bool holdsSumPower(const std::vector<TStepNode>& t) {
    for (std::size_t k = 0; k + 1 < t.size(); ++k)
        if (t[k].Kind == nkPower && IsAdditive(t[k + 1].Kind)) return true;
    return false;
}

} // namespace

bool MayTeach(const std::vector<TStepNode>& shown, TSchedulePass coming) {
    switch (coming) {
    case TSchedulePass::CombineFractions:
        return holdsQuotient(shown);
    case TSchedulePass::FoldNumbers:
        return holdsRoot(shown) || holdsIntegerOperation(shown);
    case TSchedulePass::UnfoldIntegerPowers:
    case TSchedulePass::Distribute:
        return holdsSumPower(shown);
    default:
        return false;
    }
}

TTeaching TeachSteps(TCommand& command, PNode shown, TSchedulePass coming) {
    TTeaching t;
    switch (coming) {
    case TSchedulePass::CombineFractions:
        if (teachRewrite(
                command, shown, CommonDenominatorStepName,
                [](TCommand&, PNode n) { return sumsOverSameDenominator(n); }, t))
            t.ComingName = FractionsAddedStepName;
        break;
    case TSchedulePass::FoldNumbers:
        if (teachRewrite(command, shown, SquareFactorStepName, squareFactorsApart, t))
            t.ComingName = RootsSimplifiedStepName;
        else
            teachNumbers(shown, t);
        break;
    case TSchedulePass::UnfoldIntegerPowers:
    case TSchedulePass::Distribute:
        TeachPowerExpansion(command, shown, t);
        break;
    default:
        break;
    }
    return t;
}

} // namespace vorn
