// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/gaussian_parts.h"

#include "tree/shapes.h"

namespace vorn {

namespace {

bool isSum(const TNode* x) {
    return x->Kind == nkPlus || x->Kind == nkMinus;
}

// The integer of n*i (unitRight) or i*n (!unitRight), when x has that shape.
bool timesUnit(const TNode* x, bool unitRight, std::int32_t& n) {
    if (x->Kind != nkTimes) return false;
    const TNode* num = x->Child[unitRight ? 0 : 1];
    const TNode* unit = x->Child[unitRight ? 1 : 0];
    if (!isInteger(num) || !isImaginaryUnit(unit)) return false;
    n = num->Value;
    return true;
}

// The value of the integer m of "... +- m", negated after a minus; false
// when it cannot be negated.
bool signedTerm(const TNode* sum, std::int32_t& m) {
    std::int32_t v = sum->Child[1]->Value;
    if (sum->Kind == nkPlus) {
        m = v;
        return true;
    }
    if (v == INT32_MIN) return false;
    m = -v;
    return true;
}

// Shapes 1 to 4: (n*i) +- m, n*i, (i*n) +- m, i*n.
int productForms(const TNode* x, std::int32_t& im, std::int32_t& re) {
    for (bool unitRight : {true, false}) {
        std::int32_t n, m;
        if (isSum(x) && isInteger(x->Child[1]) && timesUnit(x->Child[0], unitRight, n)) {
            if (!signedTerm(x, m)) return GaussianForm::None;
            im = n;
            re = m;
            return GaussianForm::Full;
        }
        if (timesUnit(x, unitRight, n)) {
            im = n;
            re = 0;
            return GaussianForm::Imaginary;
        }
    }
    return GaussianForm::None;
}

} // namespace

int GaussianParts(const TNode* x, std::int32_t& im, std::int32_t& re) {
    if (int form = productForms(x, im, re)) return form;
    if (isSum(x) && isImaginaryUnit(x->Child[0]) && isInteger(x->Child[1])) {
        std::int32_t m;
        if (!signedTerm(x, m)) return GaussianForm::None;
        im = 1;
        re = m;
        return GaussianForm::UnitSum;
    }
    if (isSum(x) && isInteger(x->Child[0]) && isImaginaryUnit(x->Child[1])) {
        im = x->Kind == nkMinus ? -1 : 1;
        re = x->Child[0]->Value;
        return GaussianForm::UnitSum;
    }
    if (isImaginaryUnit(x)) {
        im = 1;
        re = 0;
        return GaussianForm::Unit;
    }
    if (isInteger(x)) {
        im = 0;
        re = x->Value;
        return GaussianForm::Integer;
    }
    return GaussianForm::None;
}

} // namespace vorn
