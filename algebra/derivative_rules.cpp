// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/derivative_rules.h"

#include <cassert>

#include "algebra/function_derivatives.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Carries out one step of symbolic differentiation on a formula tree. ApplyDerivativeRule picks a
// rule by the operator at the top of the pending formula. The rule builds the result from copies
// of the operands, and ReplaceNode then puts it in the place of the pending node. DerivativeOf
// settles each operand as 0, 1 or a smaller pending derivative, so applying rules again and again
// ends. The strings returned are step titles, and resolveWithSteps merges neighbouring steps whose
// titles are equal.
constexpr std::string_view SumRule = "Dérivée d'une somme";
constexpr std::string_view DifferenceRule = "Dérivée d'une différence";
constexpr std::string_view ProductRule = "Dérivée d'un produit";
constexpr std::string_view QuotientRule = "Dérivée d'un quotient";
constexpr std::string_view PowerRule = "Dérivée d'une puissance";
constexpr std::string_view UsualFunctionRule = "Dérivée d'une fonction usuelle";
constexpr std::string_view CompositeRule = "Dérivée d'une composée";

bool isUnknown(const TNode* n, const TText& x) {
    return n->Kind == nkName && n->Text == x;
}

// Operands become part of the new tree, so callers pass fresh trees or copies, not nodes still in
// use elsewhere.
PNode join(PNode left, TNodeKind kind, PNode right) {
    return JoinNodes(left, kind, right);
}

// -u, as the formula language writes it: (-k) for an integer, else (-1)·u.
PNode negated(PNode u) {
    // An integer is changed in place, so u must belong to the caller: quotientRule passes a copy.
    if (isInteger(u) && u->Value >= -IntegerLimit && u->Value <= IntegerLimit) {
        u->Value = -u->Value;
        IntegerText(u);
        return u;
    }
    return join(NewInteger(-1), nkTimes, u);
}

// u·v, without the factor 1.
PNode times(PNode u, PNode v) {
    // Only a factor 1 is dropped, not a factor 0; the rules test HoldsName first to keep zero
    // derivatives out of products.
    if (isInteger(u, 1)) {
        FreeTree(u);
        return v;
    }
    if (isInteger(v, 1)) {
        FreeTree(v);
        return u;
    }
    return join(u, nkTimes, v);
}

// u^n, u alone for n = 1.
PNode power(PNode u, PNode n) {
    if (!isInteger(n, 1)) return join(u, nkPower, n);
    FreeTree(n);
    return u;
}

// n - 1 for a constant exponent: an integer or a fraction of integers
// computed at once where it stays within the integer limit, else n-1.
PNode lessOne(PNode n) {
    // The lower bound keeps n-1 from passing -IntegerLimit. n itself is only read, and the result
    // is a new tree.
    if (isInteger(n) && n->Value > -IntegerLimit) return NewInteger(n->Value - 1);
    if (n->Kind == nkDivide && isInteger(n->Child[0]) && isInteger(n->Child[1])) {
        const std::int64_t p = n->Child[0]->Value, q = n->Child[1]->Value;
        // With q > 0 the difference can only go down, so one bound is enough: 1/2 gives p-q = -1,
        // hence (-1)/2.
        if (q > 0 && p - q >= -IntegerLimit)
            return join(NewInteger(static_cast<std::int32_t>(p - q)), nkDivide, NewInteger(q));
    }
    return join(CopyTree(n), nkMinus, NewInteger(1));
}

// u'·f where f' is 1/w reads u'/w, as the textbooks write (ln u)' = u'/u.
PNode chain(PNode derivative, PNode f) {
    if (f->Kind == nkDivide && isInteger(f->Child[0], 1)) {
        // The numerator 1 is freed and its slot reused, so the derivative of ln(x^2) becomes
        // d/dx(x^2)/x^2.
        FreeTree(f->Child[0]);
        f->Child[0] = derivative;
        return f;
    }
    return times(derivative, f);
}

// (u+v)' = u'+v' and (u-v)' = u'-v', a constant side dropped.
std::string_view sumRule(PNode d, PNode u, PNode v) {
    const TText& x = d->Text;
    // Read before ReplaceNode, after which d holds the result and no longer the sum.
    const bool minus = d->Child[0]->Kind == nkMinus;
    PNode result;
    if (!HoldsName(u, x))
        result = minus ? negated(DerivativeOf(v, x)) : DerivativeOf(v, x);
    else if (!HoldsName(v, x))
        result = DerivativeOf(u, x);
    else
        result = join(DerivativeOf(u, x), d->Child[0]->Kind, DerivativeOf(v, x));
    ReplaceNode(d, result);
    return minus ? DifferenceRule : SumRule;
}

// (u·v)' = u'·v + u·v', and (k·v)' = k·v' for a constant k.
std::string_view productRule(PNode d, PNode u, PNode v) {
    // Without the tests for a constant side, 3·x would give 0·x+3. With both sides holding x, x·x
    // gives x+x, the factors 1 being dropped by times.
    const TText& x = d->Text;
    PNode result;
    if (!HoldsName(u, x))
        result = times(CopyTree(u), DerivativeOf(v, x));
    else if (!HoldsName(v, x))
        result = times(DerivativeOf(u, x), CopyTree(v));
    else
        result = join(times(DerivativeOf(u, x), CopyTree(v)), nkPlus,
                      times(CopyTree(u), DerivativeOf(v, x)));
    ReplaceNode(d, result);
    return ProductRule;
}

// (u/v)' = (u'·v - u·v')/v^2, (u/k)' = u'/k, (k/v)' = -k·v'/v^2.
std::string_view quotientRule(PNode d, PNode u, PNode v) {
    const TText& x = d->Text;
    PNode result;
    if (!HoldsName(v, x)) {
        result = join(DerivativeOf(u, x), nkDivide, CopyTree(v));
    } else {
        // For 5/x the numerator is (-5)·1, shortened to -5, and the result is (-5)/x^2.
        PNode numerator = !HoldsName(u, x) ? times(negated(CopyTree(u)), DerivativeOf(v, x))
                                           : join(times(DerivativeOf(u, x), CopyTree(v)), nkMinus,
                                                  times(CopyTree(u), DerivativeOf(v, x)));
        result = join(numerator, nkDivide, join(CopyTree(v), nkPower, NewInteger(2)));
    }
    ReplaceNode(d, result);
    return QuotientRule;
}

// (u^n)' = n·u^(n-1)·u' for an exponent without the unknown.
PNode constantExponent(PNode u, PNode n, const TText& x) {
    // For x^3 this makes 3·x^2; for x^2 the exponent 1 disappears and 2·x is left.
    PNode result = times(CopyTree(n), power(CopyTree(u), lessOne(n)));
    return times(result, DerivativeOf(u, x));
}

// (a^u)' = u'·a^u·ln(a) for a base without the unknown, (e^u)' = u'·e^u.
PNode constantBase(PNode a, PNode u, const TText& x) {
    PNode result = join(CopyTree(a), nkPower, CopyTree(u));
    // The factor ln(e) is left out. If e is itself the unknown, powerRule does not come here,
    // since the base then holds it.
    if (!(a->Kind == nkName && a->Text == "e"))
        result = join(result, nkTimes, NewFunction("ln", CopyTree(a)));
    return times(DerivativeOf(u, x), result);
}

// (u^v)' = u^v·(v'·ln(u) + v·u'/u).
PNode generalPower(PNode u, PNode v, const TText& x) {
    // For x^x the bracket is ln(x)+x·(1/x), the factor v' = 1 being dropped.
    PNode logPart = times(DerivativeOf(v, x), NewFunction("ln", CopyTree(u)));
    PNode basePart = times(CopyTree(v), join(DerivativeOf(u, x), nkDivide, CopyTree(u)));
    PNode inner = join(logPart, nkPlus, basePart);
    return join(join(CopyTree(u), nkPower, CopyTree(v)), nkTimes, inner);
}

std::string_view powerRule(PNode d, PNode u, PNode v) {
    const TText& x = d->Text;
    std::string_view name = PowerRule;
    PNode result;
    // The exponent is tested first; when it is constant, the base must hold the unknown, since the
    // whole power does.
    if (!HoldsName(v, x)) {
        result = constantExponent(u, v, x);
    } else if (!HoldsName(u, x)) {
        result = constantBase(u, v, x);
        // 2^x counts as a usual function, 2^(3·x) as a composite.
        name = isUnknown(v, x) ? UsualFunctionRule : CompositeRule;
    } else {
        result = generalPower(u, v, x);
    }
    ReplaceNode(d, result);
    return name;
}

// f(u)' = u'·f'(u).
std::string_view functionRule(PNode d, PNode call) {
    PNode u = call->Child[0];
    // Decided while d still holds the call, since ReplaceNode overwrites it.
    const bool usual = isUnknown(u, d->Text);
    PNode result = chain(DerivativeOf(u, d->Text), FunctionDerivative(call));
    ReplaceNode(d, result);
    return usual ? UsualFunctionRule : CompositeRule;
}

} // namespace

PNode NewDerivative(const TText& unknown, PNode u) {
    PNode d = NewNode();
    d->Kind = nkDerivative;
    d->Text = unknown;
    d->Child[0] = CopyTree(u);
    // Tree walks stop at Count, so without it the formula would not be seen.
    d->Count = 1;
    return d;
}

bool HoldsName(const TNode* tree, const TText& name) {
    // Only name nodes count: the Text of a call or of a pending derivative is not compared.
    if (tree->Kind == nkName) return tree->Text == name;
    for (int i = 0; i < tree->Count; ++i)
        if (HoldsName(tree->Child[i], name)) return true;
    return false;
}

PNode DerivativeOf(PNode u, const TText& unknown) {
    // A pending derivative made here therefore meets what ApplyDerivativeRule asserts: its formula
    // holds the unknown and is not the unknown alone.
    if (isUnknown(u, unknown)) return NewInteger(1);
    if (!HoldsName(u, unknown)) return NewInteger(0);
    return NewDerivative(unknown, u);
}

std::string_view ApplyDerivativeRule(PNode pending) {
    assert(pending->Kind == nkDerivative && pending->Count == 1);
    // f and its children belong to pending, so the rules copy what they keep.
    PNode f = pending->Child[0];
    assert(HoldsName(f, pending->Text) && !isUnknown(f, pending->Text));
    switch (f->Kind) {
    case nkPlus:
    case nkMinus:
        return sumRule(pending, f->Child[0], f->Child[1]);
    case nkTimes:
        return productRule(pending, f->Child[0], f->Child[1]);
    case nkDivide:
        return quotientRule(pending, f->Child[0], f->Child[1]);
    case nkPower:
        return powerRule(pending, f->Child[0], f->Child[1]);
    case nkFunction:
        return functionRule(pending, f);
    default:
        // Numbers do not hold the unknown, DerivativeOf answers the bare unknown with 1, and
        // DeriveFormula refuses relations beforehand.
        assert(false && "no other kind holds the unknown");
        return {};
    }
}

} // namespace vorn
