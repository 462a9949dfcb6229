// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/tree_polynomial.h"

#include <algorithm>
#include <string_view>

#include "tree/command.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Builds the polynomial from the leaves up: the left operand's polynomial is changed in place by
// the right one, and the first nullopt ends the whole expansion.
class Expander {
  public:
    Expander(const std::vector<std::string>& names, TCoefficients kind)
        : names_(names), positive_(kind != TCoefficients::Signed),
          products_(kind == TCoefficients::Products) {
        arithmetic_.Largest = kind == TCoefficients::LargestProduct;
        const auto i = std::find(names.begin(), names.end(), ImaginaryName);
        // With positive coefficients the square of i counts as 1, so that no term cancels: (1+i)^2
        // gives 2·i when signed, but 2 + 2·i when positive. For Products, i stays an ordinary
        // name.
        if (i != names.end() && !products_) {
            arithmetic_.UnitIndex = static_cast<int>(i - names.begin());
            arithmetic_.UnitSquare = positive_ ? 1 : -1;
        }
    }

    std::optional<Polynomial> expand(TCommand& command, const TNode* n) {
        command.CountWork();
        if (n->Kind == nkInteger) {
            // For Products, 3·x + 2·x is read as x + x and gets the coefficient 2.
            const std::int64_t v = products_ ? 1 : n->Value;
            return Polynomial::Constant(positive_ && v < 0 ? -v : v, arithmetic_);
        }
        if (n->Kind == nkName) return Polynomial::Name(indexOf(n->Text.view()), arithmetic_);
        std::optional<Polynomial> l = expand(command, n->Child[0]);
        if (!l) return std::nullopt;
        bool ok;
        if (n->Kind == nkPower) {
            // The exponent is read straight from its leaf, not expanded, so making integers
            // positive or 1 leaves it unchanged.
            ok = l->Power(command, n->Child[1]->Value);
        } else {
            std::optional<Polynomial> r = expand(command, n->Child[1]);
            if (!r) return std::nullopt;
            if (n->Kind == nkTimes)
                ok = l->Multiply(command, *r);
            else
                ok = l->Add(command, *r, n->Kind == nkMinus && !positive_ ? -1 : 1);
        }
        if (!ok) return std::nullopt;
        return l;
    }

  private:
    // The search has no end test: it relies on names_ holding every name of the tree.
    std::size_t indexOf(std::string_view name) const {
        std::size_t k = 0;
        while (names_[k] != name)
            ++k;
        return k;
    }

    const std::vector<std::string>& names_;
    bool positive_;
    bool products_;
    TTermArithmetic arithmetic_;
};

} // namespace

// Walks the operands from left to right, so b·a + b appends b, then a. The order fixes each name's
// index in the polynomials.
void CollectNames(const TNode* n, std::vector<std::string>& names) {
    if (n->Kind == nkName) {
        const std::string text = n->Text.str();
        if (std::find(names.begin(), names.end(), text) == names.end()) names.push_back(text);
        return;
    }
    for (int i = 0; i < n->Count; ++i)
        CollectNames(n->Child[i], names);
}

std::optional<Polynomial> TreePolynomial(TCommand& command, const TNode* n,
                                         const std::vector<std::string>& names,
                                         TCoefficients kind) {
    return Expander(names, kind).expand(command, n);
}

} // namespace vorn
