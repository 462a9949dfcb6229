#include "exact/zero_divisors.h"

#include "exact/exact_calculation.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

bool needsCalculation(const TNode* divisor) {
    return divisor->Kind != nkInteger && divisor->Kind != nkName;
}

bool isNegativeIntegerLeaf(const TNode* n) {
    return n->Kind == nkInteger && n->Value < 0;
}

// The divisor of n itself, or nil.
PNode divisorOf(PNode n) {
    if (n->Kind == nkDivide) return n->Child[1];
    if (n->Kind == nkPower && isNegativeIntegerLeaf(n->Child[1])) return n->Child[0];
    return nullptr;
}

bool calculatesToZero(PNode divisor) {
    PNode copy = CopyTree(divisor);
    SimplifyTree(copy);
    const bool zero = copy->Kind == nkInteger && copy->Value == 0;
    FreeTree(copy);
    return zero;
}

} // namespace

void CollectDivisors(PNode formula, std::vector<PNode>& divisors) {
    PNode divisor = divisorOf(formula);
    if (divisor != nullptr && needsCalculation(divisor)) divisors.push_back(divisor);
    for (int i = 0; i < formula->Count; ++i)
        CollectDivisors(formula->Child[i], divisors);
}

bool DividesByZero(PNode formula) {
    std::vector<PNode> divisors;
    CollectDivisors(formula, divisors);
    for (PNode divisor : divisors)
        if (calculatesToZero(divisor)) return true;
    return false;
}

} // namespace vorn
