// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/compare_terms.h"

#include "tree/command.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// x·3: a product whose second factor is an integer.
bool isCoefficientProduct(const TNode* n) {
    return n->Kind == nkTimes && isInteger(n->Child[1]);
}

// x^2: a power whose exponent is an integer.
bool isIntegerPower(const TNode* n) {
    return n->Kind == nkPower && isInteger(n->Child[1]);
}

int sign(int d) {
    return (d > 0) - (d < 0);
}

// Between different kinds (or counts): a compound is first placed by its first
// child; otherwise the smaller kind code sorts after.
int compareByKind(TCommand& command, const TNode* a, const TNode* b) {
    int d = static_cast<int>(b->Kind) - static_cast<int>(a->Kind);
    if (d == 0) d = a->Count - b->Count;
    if (d == 0) {
        for (int i = 0; i < a->Count; ++i)
            if (int r = CompareTerms(command, a->Child[i], b->Child[i])) return r;
        return 0;
    }
    if (a->Count != 0 && b->Count != 0) {
        int r =
            d > 0 ? CompareTerms(command, a->Child[0], b) : CompareTerms(command, a, b->Child[0]);
        if (r != 0) return r;
    }
    return d > 0 ? 1 : -1;
}

// The rules from names on: names sort by text, after any compound whose first
// child does not already decide.
int compareNamesAndCalls(TCommand& command, const TNode* a, const TNode* b) {
    if (a->Kind == nkName) {
        if (b->Kind == nkName) return compareTexts(a->Text, b->Text);
        if (b->Count != 0)
            if (int r = CompareTerms(command, a, b->Child[0])) return r;
        return 1;
    }
    if (b->Kind == nkName) {
        if (a->Count != 0)
            if (int r = CompareTerms(command, a->Child[0], b)) return r;
        return -1;
    }
    if (a->Kind == nkFunction && b->Kind == nkFunction && !(a->Text == b->Text))
        return compareTexts(a->Text, b->Text);
    return compareByKind(command, a, b);
}

} // namespace

int compareTexts(const TText& a, const TText& b) {
    // Texts hold at most 15 bytes: a plain loop beats a call of memcmp.
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return sign(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

namespace {

// The rules from coefficient products on, for two terms that are not both
// names and of which neither is an integer.
[[gnu::noinline]] int compareCompounds(TCommand& command, const TNode* a, const TNode* b) {
    const bool ac = isCoefficientProduct(a), bc = isCoefficientProduct(b);
    if (ac && !bc) {
        int r = CompareTerms(command, a->Child[0], b);
        return r != 0 ? r : 1;
    }
    if (bc && !ac) {
        int r = CompareTerms(command, a, b->Child[0]);
        return r != 0 ? r : -1;
    }
    const bool ap = isIntegerPower(a), bp = isIntegerPower(b);
    if (ap && !bp) {
        if (int r = CompareTerms(command, a->Child[0], b)) return r;
    } else if (bp && !ap) {
        if (int r = CompareTerms(command, a, b->Child[0])) return r;
    }
    return compareNamesAndCalls(command, a, b);
}

} // namespace

// Integers and pairs of names, the most frequent comparisons, are decided here
// without the frame of the compound rules. A comparison counts the nodes it
// visits, two for each pair: in a large tree each is a trip to memory.
int CompareTerms(TCommand& command, const TNode* a, const TNode* b) {
    command.CountWork(2);
    const bool ai = isInteger(a), bi = isInteger(b);
    if (ai && bi) return a->Value == b->Value ? 0 : (a->Value < b->Value ? 1 : -1);
    if (ai) return 1;
    if (bi) return -1;
    if (a->Kind == nkName && b->Kind == nkName) return compareTexts(a->Text, b->Text);
    return compareCompounds(command, a, b);
}

} // namespace vorn
