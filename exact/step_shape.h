// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step shows, read without the order of operands: two trees of the
// same shape differ only in the order of the terms of their sums and the
// factors of their products, a difference being a sum of a negative term and
// a quotient a product by a divisor, factors 1 and -1 being signs only
// (x-1 and (-1)+x have one shape, a*b, b*a and b*a*1 another, x/y and x*y^(-1)
// a third). The passes' own forms of a step thus have the shape of the step
// as it is shown.
#include <cstdint>

#include "tree/command.h"
#include "tree/node.h"

namespace vorn {

std::uint64_t OrderFreeShape(TCommand& command, const TNode* root);

// The same, counting the nodes it visits.
class OrderFreeShaper {
  public:
    std::uint64_t operator()(TCommand& command, const TNode* root);

  private:
    // A shape and its sign: -3 is the shape of 3, negative; so is (-3)*x that of 3*x.
    struct Shape {
        std::uint64_t hash;
        bool negative;
    };
    Shape leafShape(const TNode* n);
    Shape shapeOf(const TNode* n);
    void gatherTerms(const TNode* n, bool negative, std::uint64_t& parts);
    void gatherFactors(const TNode* n, bool divisor, bool& negative, std::uint64_t& parts);
    void gatherFactor(const TNode* n, bool divisor, bool& negative, std::uint64_t& parts);

    std::uint64_t visited_ = 0; // the nodes of the tree being shaped, so far
};

} // namespace vorn
