// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact/step_shape.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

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

// The parts of a chain in order: most chains have a few, which an insertion
// sort puts in order faster than the library's sort sets up.
void sortParts(std::uint64_t* first, std::uint64_t* last) {
    if (last - first > 8) return std::sort(first, last);
    for (std::uint64_t* i = first + 1; i < last; ++i)
        for (std::uint64_t* j = i; j > first && j[0] < j[-1]; --j)
            std::swap(j[0], j[-1]);
}

} // namespace

// A leaf is shaped where its chain meets it, without a call of its own.
OrderFreeShaper::Shape OrderFreeShaper::leafShape(const TNode* n) {
    ++visited_;
    if (n->Kind == nkInteger)
        return {mix(nkInteger, static_cast<std::uint64_t>(std::llabs(n->Value))), n->Value < 0};
    return {leafHash(n), false};
}

// Each chain's parts are gathered at the end of the one buffer, sorted there
// and combined, and the buffer is cut back: no allocation once it has grown.
OrderFreeShaper::Shape OrderFreeShaper::shapeOf(const TNode* n) {
    if (n->Count == 0) return leafShape(n);
    ++visited_;
    if (isSum(n) || isProduct(n)) {
        const std::size_t start = parts_.size();
        bool negative = false;
        if (isSum(n))
            gatherTerms(n, false);
        else
            gatherFactors(n, false, negative);
        sortParts(parts_.data() + start, parts_.data() + parts_.size());
        std::uint64_t h = isSum(n) ? nkPlus : nkTimes;
        for (std::size_t k = start; k < parts_.size(); ++k)
            h = mix(h, parts_[k]);
        parts_.resize(start);
        return {h, negative};
    }
    std::uint64_t h = leafHash(n);
    for (int i = 0; i < n->Count; ++i) {
        const Shape c = shapeOf(n->Child[i]);
        h = mix(mix(h, c.hash), c.negative);
    }
    return {h, false};
}

// The terms of a sum chain, each with its sign folded into its hash.
void OrderFreeShaper::gatherTerms(const TNode* n, bool negative) {
    if (isSum(n)) {
        ++visited_; // a chain node
        gatherTerms(n->Child[0], negative);
        gatherTerms(n->Child[1], negative != (n->Kind == nkMinus));
        return;
    }
    const Shape s = shapeOf(n);
    parts_.push_back(mix(s.hash, negative != s.negative));
}

// The factors of a product chain, each with its side of the fraction bar;
// the signs of the factors make the sign of the product.
void OrderFreeShaper::gatherFactors(const TNode* n, bool divisor, bool& negative) {
    if (isProduct(n)) {
        ++visited_; // a chain node
        gatherFactors(n->Child[0], divisor, negative);
        gatherFactors(n->Child[1], divisor != (n->Kind == nkDivide), negative);
        return;
    }
    if (isInteger(n, 1) || isInteger(n, -1)) { // x·1 is x, x·(-1) is -x
        negative = negative != (n->Value < 0);
        return;
    }
    if (n->Kind == nkPower && isInteger(n->Child[1], -1)) { // y^(-1) is 1/y
        gatherFactors(n->Child[0], !divisor, negative);
        return;
    }
    const Shape s = shapeOf(n);
    negative = negative != s.negative;
    parts_.push_back(mix(s.hash, divisor));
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
