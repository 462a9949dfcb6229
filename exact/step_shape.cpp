// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/step_shape.h"

#include <cstdlib>
#include <functional>
#include <string_view>

#include "tree/command.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

// The kind, with the text of names, reals and calls: an operator's text is
// whatever the layout last wrote there, an integer's a cache of its value.
std::uint64_t leafHash(const TNode* n) {
    const bool named = n->Kind == nkName || n->Kind == nkReal || n->Kind == nkFunction;
    std::uint64_t h = n->Kind;
    if (!named) return h;
    for (const char c : n->Text.view()) // FNV-1a: the texts are at most 15 bytes
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    return mix(h, n->Text.size());
}

bool isSum(const TNode* n) {
    return n->Kind == nkPlus || n->Kind == nkMinus;
}
bool isProduct(const TNode* n) {
    return n->Kind == nkTimes || n->Kind == nkDivide;
}

// A part's share of its chain's hash: the chain adds its parts' shares up,
// so that their order makes no difference, and splitmix64's finalizer spreads
// each share over the 64 bits, so that other parts make another sum.
std::uint64_t share(std::uint64_t part) {
    part ^= part >> 30;
    part *= 0xbf58476d1ce4e5b9ULL;
    part ^= part >> 27;
    part *= 0x94d049bb133111ebULL;
    return part ^ (part >> 31);
}

} // namespace

// A leaf is shaped where its chain meets it, without a call of its own.
OrderFreeShaper::Shape OrderFreeShaper::leafShape(const TNode* n) {
    ++visited_;
    if (n->Kind == nkInteger)
        return {mix(nkInteger, static_cast<std::uint64_t>(std::llabs(n->Value))), n->Value < 0};
    return {leafHash(n), false};
}

// A chain's hash is the sum of its parts' shares, gathered as they come.
OrderFreeShaper::Shape OrderFreeShaper::shapeOf(const TNode* n) {
    if (n->Count == 0) return leafShape(n);
    ++visited_;
    if (isSum(n) || isProduct(n)) {
        std::uint64_t parts = 0;
        bool negative = false;
        if (isSum(n))
            gatherTerms(n, false, parts);
        else
            gatherFactors(n, false, negative, parts);
        return {mix(isSum(n) ? nkPlus : nkTimes, parts), negative};
    }
    std::uint64_t h = leafHash(n);
    for (int i = 0; i < n->Count; ++i) {
        const Shape c = shapeOf(n->Child[i]);
        h = mix(mix(h, c.hash), c.negative);
    }
    return {h, false};
}

// The terms of a sum chain, each with its sign folded into its hash. The
// chain's left side is followed in a loop (a chain leans left once
// reassociated); the order of the parts makes no difference to the sum.
void OrderFreeShaper::gatherTerms(const TNode* n, bool negative, std::uint64_t& parts) {
    for (; isSum(n); n = n->Child[0]) {
        ++visited_; // a chain node
        const TNode* right = n->Child[1];
        const bool rightNegative = negative != (n->Kind == nkMinus);
        if (isSum(right)) {
            gatherTerms(right, rightNegative, parts);
        } else {
            const Shape s = shapeOf(right);
            parts += share(mix(s.hash, rightNegative != s.negative));
        }
    }
    const Shape s = shapeOf(n);
    parts += share(mix(s.hash, negative != s.negative));
}

// The factors of a product chain, each with its side of the fraction bar;
// the signs of the factors make the sign of the product.
void OrderFreeShaper::gatherFactors(const TNode* n, bool divisor, bool& negative,
                                    std::uint64_t& parts) {
    for (; isProduct(n); n = n->Child[0]) {
        ++visited_; // a chain node
        const TNode* right = n->Child[1];
        const bool rightDivisor = divisor != (n->Kind == nkDivide);
        if (isProduct(right))
            gatherFactors(right, rightDivisor, negative, parts);
        else
            gatherFactor(right, rightDivisor, negative, parts);
    }
    gatherFactor(n, divisor, negative, parts);
}

// One operand of a product chain that is no product itself.
void OrderFreeShaper::gatherFactor(const TNode* n, bool divisor, bool& negative,
                                   std::uint64_t& parts) {
    if (isInteger(n, 1) || isInteger(n, -1)) { // x·1 is x, x·(-1) is -x
        negative = negative != (n->Value < 0);
        return;
    }
    if (n->Kind == nkPower && isInteger(n->Child[1], -1)) // y^(-1) is 1/y
        return gatherFactors(n->Child[0], !divisor, negative, parts);
    const Shape s = shapeOf(n);
    negative = negative != s.negative;
    parts += share(mix(s.hash, divisor));
}

// The nodes visited are counted to the command the recording shares, at once
// after the walk: the budget runs out on the same tree as node by node.
std::uint64_t OrderFreeShaper::operator()(TCommand& command, const TNode* root) {
    visited_ = 0;
    const Shape s = shapeOf(root);
    command.CountWork(visited_);
    return mix(s.hash, s.negative);
}

std::uint64_t OrderFreeShape(TCommand& command, const TNode* root) {
    return OrderFreeShaper()(command, root);
}

} // namespace vorn
