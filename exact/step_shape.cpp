// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/step_shape.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

namespace vorn {

namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h * 0xff51afd7ed558ccdULL;
}

// A shape and its sign: -3 is the shape of 3, negative; so is (-3)*x that of 3*x.
struct Shape {
    std::uint64_t hash;
    bool negative;
};

Shape shapeOf(const TNode* n);

bool isSum(const TNode* n) {
    return n->Kind == nkPlus || n->Kind == nkMinus;
}
bool isProduct(const TNode* n) {
    return n->Kind == nkTimes || n->Kind == nkDivide;
}

// The terms of a sum chain, each with its sign folded into its hash.
void gatherTerms(const TNode* n, bool negative, std::vector<std::uint64_t>& out) {
    if (isSum(n)) {
        gatherTerms(n->Child[0], negative, out);
        gatherTerms(n->Child[1], negative != (n->Kind == nkMinus), out);
        return;
    }
    const Shape s = shapeOf(n);
    out.push_back(mix(s.hash, negative != s.negative));
}

// The factors of a product chain, each with its side of the fraction bar;
// the signs of the factors make the sign of the product.
void gatherFactors(const TNode* n, bool divisor, std::vector<std::uint64_t>& out, bool& negative) {
    if (isProduct(n)) {
        gatherFactors(n->Child[0], divisor, out, negative);
        gatherFactors(n->Child[1], divisor != (n->Kind == nkDivide), out, negative);
        return;
    }
    const Shape s = shapeOf(n);
    negative = negative != s.negative;
    out.push_back(mix(s.hash, divisor));
}

std::uint64_t combined(std::uint64_t tag, std::vector<std::uint64_t>& parts) {
    std::sort(parts.begin(), parts.end());
    std::uint64_t h = tag;
    for (std::uint64_t p : parts)
        h = mix(h, p);
    return h;
}

Shape shapeOf(const TNode* n) {
    std::vector<std::uint64_t> parts;
    if (isSum(n)) {
        gatherTerms(n, false, parts);
        return {combined(nkPlus, parts), false};
    }
    if (isProduct(n)) {
        bool negative = false;
        gatherFactors(n, false, parts, negative);
        return {combined(nkTimes, parts), negative};
    }
    if (n->Kind == nkInteger)
        return {mix(nkInteger, static_cast<std::uint64_t>(std::llabs(n->Value))), n->Value < 0};
    // Only names, reals and calls are told apart by their text: an operator's
    // text is whatever the layout last wrote there.
    const bool named = n->Kind == nkName || n->Kind == nkReal || n->Kind == nkFunction;
    std::uint64_t h = n->Kind;
    if (named) h = mix(h, std::hash<std::string_view>{}(n->Text.view()));
    for (int i = 0; i < n->Count; ++i) {
        const Shape c = shapeOf(n->Child[i]);
        h = mix(mix(h, c.hash), c.negative);
    }
    return {h, false};
}

} // namespace

std::uint64_t OrderFreeShape(const TNode* root) {
    const Shape s = shapeOf(root);
    return mix(s.hash, s.negative);
}

} // namespace vorn
