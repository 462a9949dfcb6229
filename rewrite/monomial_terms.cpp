// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/monomial_terms.h"

#include "tree/shapes.h"

namespace vorn {

namespace {

bool isShortName(const TNode* n) {
    return n->Kind == nkName && n->LongText == nullptr;
}

bool isFactor(const TNode* n) {
    if (n->Kind == nkPower) return isShortName(n->Child[0]) && isInteger(n->Child[1]);
    return isShortName(n);
}

bool isMonomial(const TNode* n) {
    // Only the left spine is walked: a product as right operand fails isFactor, so x·(y·z) is
    // rejected.
    for (; n->Kind == nkTimes; n = n->Child[0])
        if (!isFactor(n->Child[1])) return false;
    return isFactor(n);
}

} // namespace

bool IsMonomialTerm(const TNode* n) {
    if (isInteger(n)) return true;
    // Only the outermost right operand may be the coefficient; (x·2)·y fails, as isMonomial then
    // meets the integer 2.
    if (n->Kind == nkTimes && isInteger(n->Child[1])) return isMonomial(n->Child[0]);
    return isMonomial(n);
}

} // namespace vorn
