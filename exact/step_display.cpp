// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/step_display.h"

#include <utility>

#include "exact/exact_calculation.h"
#include "exact/fold_numbers.h"
#include "rewrite/pass_walk.h"
#include "rewrite/reassociate_chains.h"
#include "rewrite/rotate.h"

namespace vorn {

namespace {

bool isProductOrQuotient(const TNode* t) {
    return t->Kind == nkTimes || t->Kind == nkDivide;
}

// The first factor of a term: 3 in (3·x)/y, the term itself when it is no
// product or quotient.
PNode leadingFactor(PNode term) {
    while (isProductOrQuotient(term))
        term = term->Child[0];
    return term;
}

bool hasNegativeLead(PNode term) {
    return isProductOrQuotient(term) && isNegativeInteger(leadingFactor(term));
}

// L + (-k)·x/y -> L - k·x/y, and L - (-k)·x/y -> L + k·x/y
bool negativeTerm(PNode n) {
    if (!IsAdditive(n->Kind) || !hasNegativeLead(n->Child[1])) return false;
    negateLeaf(leadingFactor(n->Child[1]));
    n->Kind = n->Kind == nkPlus ? nkMinus : nkPlus;
    return true;
}

// (-k)·x/y + R -> R - k·x/y, where (-k)·x/y is the first term of the sum;
// (-k) + R -> R - k too, so that no step shows (-1)+x
bool negativeFirstTerm(PNode n) {
    if (n->Kind != nkPlus || IsAdditive(n->Child[0]->Kind)) return false;
    if (!hasNegativeLead(n->Child[0]) && !isNegativeInteger(n->Child[0])) return false;
    negateLeaf(leadingFactor(n->Child[0]));
    std::swap(n->Child[0], n->Child[1]);
    n->Kind = nkMinus;
    return true;
}

int negativeLeadsToDifferences(TCommand& command, PNode root) {
    return walkPass(command, root,
                    [](PNode n) { return int(negativeTerm(n) || negativeFirstTerm(n)); });
}

bool holdsNegativePower(const TNode* t) {
    if (t->Kind == nkPower && isNegativeInteger(t->Child[1])) return true;
    for (int i = 0; i < t->Count; ++i)
        if (holdsNegativePower(t->Child[i])) return true;
    return false;
}

} // namespace

void ToStepDisplayForm(TCommand& command, PNode root) {
    // Chains made left-leaning in one walk first: ToDifferencesAndQuotients
    // would take a walk for each operand of a chain that leans the other way.
    ReassociateChainsToRest(command, root);
    // An exponent such as 3*(-1)/3 folds to -1 only after the quotients are
    // restored; another round writes y*x^(-1) as y/x.
    for (int round = 0; round < 3; ++round) {
        RestoreDisplayForm(command, root);
        if (!holdsNegativePower(root)) break;
    }
    // The coefficients 1 left in front go; folding them can bring a new
    // negative lead forward (i*i becomes -1), hence a few rounds.
    for (int round = 0; round < 3 && negativeLeadsToDifferences(command, root) != 0; ++round) {
        while (negativeLeadsToDifferences(command, root) != 0) {
        }
        while (FoldNumbers(command, root) != 0) {
        }
    }
}

} // namespace vorn
