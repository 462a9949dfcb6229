#include "rewrite/expand_polynomial.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rewrite/polynomial.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace vorn {

namespace {

constexpr int LargestExponent = 100;
constexpr std::uint64_t Saturated = std::uint64_t(1) << 62;

bool isVariable(const TNode* n) {
    if (n->Kind != nkName || n->LongText != nullptr) return false;
    return !(n->Text == "i" || n->Text == "e" || n->Text == "pi");
}

bool isExpandablePower(const TNode* n) {
    const TNode* r = n->Child[1];
    const TNodeKind base = n->Child[0]->Kind;
    return r->Kind == nkInteger && r->Value >= 2 && r->Value <= LargestExponent &&
           base != nkInteger && base != nkPower;
}

// The shapes for which the shortcut is checked to give the passes' result (on
// other polynomials the passes can leave a sum unexpanded, as in
// 240-(y-1)): a sum or difference of products and terms, a product of
// factors, a factor a power of a sum of terms, a sum of terms, a monomial or
// a positive integer, a term an integer, a monomial or an integer times a
// monomial, a monomial a name or a power of a name.
bool isExponent(const TNode* n) {
    return n->Kind == nkInteger && n->Value >= 2 && n->Value <= LargestExponent;
}

bool isMonomial(const TNode* n) {
    if (n->Kind == nkPower) return isVariable(n->Child[0]) && isExponent(n->Child[1]);
    return isVariable(n);
}

bool isTerm(const TNode* n) {
    if (n->Kind == nkInteger || isMonomial(n)) return true;
    return n->Kind == nkTimes && n->Child[0]->Kind == nkInteger && isMonomial(n->Child[1]);
}

bool isAdditive(const TNode* n) {
    return n->Kind == nkPlus || n->Kind == nkMinus;
}

// A term's monomial ("" for an integer, else the name and its exponent), or
// nullopt for a term with the coefficient 0.
std::optional<std::string> monomialKey(const TNode* term) {
    if (term->Kind == nkInteger)
        return term->Value == 0 ? std::nullopt : std::optional<std::string>("");
    if (term->Kind == nkTimes) {
        if (term->Child[0]->Value == 0) return std::nullopt;
        term = term->Child[1];
    }
    if (term->Kind == nkName) return term->Text.str();
    return term->Child[0]->Text.str() + "^" + std::to_string(term->Child[1]->Value);
}

// A sum or difference of terms whose monomials all differ and whose
// coefficients are not 0: nothing in it cancels or collects before it is
// multiplied out (where it would, the passes can leave a product unsorted).
bool isSumOfTerms(const TNode* n) {
    std::vector<std::string> keys;
    for (; isAdditive(n); n = n->Child[0]) {
        if (!isTerm(n->Child[1])) return false;
        std::optional<std::string> key = monomialKey(n->Child[1]);
        if (!key) return false;
        keys.push_back(*key);
    }
    if (keys.empty() || !isTerm(n)) return false;
    std::optional<std::string> key = monomialKey(n);
    if (!key) return false;
    keys.push_back(*key);
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j)
            if (keys[i] == keys[j]) return false;
    return true;
}

bool isFactor(const TNode* n) {
    if (n->Kind == nkInteger) return n->Value >= 2;
    if (n->Kind == nkPower && isExponent(n->Child[1])) return isSumOfTerms(n->Child[0]);
    return isMonomial(n) || isSumOfTerms(n);
}

bool isProduct(const TNode* n) {
    if (n->Kind == nkTimes) return isProduct(n->Child[0]) && isFactor(n->Child[1]);
    return isFactor(n);
}

bool isExpansionShape(const TNode* n) {
    if (isProduct(n)) return true;
    if (!isAdditive(n)) return false;
    return isExpansionShape(n->Child[0]) && (isProduct(n->Child[1]) || isTerm(n->Child[1]));
}

std::uint64_t saturatedProduct(std::uint64_t a, std::uint64_t b) {
    return a != 0 && b > Saturated / a ? Saturated : a * b;
}

// What the passes would do on the tree: how many products the expansion
// makes and the highest degree, read off the shape; nullopt when the tree is
// no polynomial in names.
struct Shape {
    std::uint64_t products;
    int degree;
};

std::optional<Shape> shapeOf(const TNode* n, std::vector<std::string>& names) {
    CountWork();
    if (n->Kind == nkInteger) return Shape{1, 0};
    if (isVariable(n)) {
        const std::string text = n->Text.str();
        bool known = false;
        for (const std::string& name : names)
            known = known || name == text;
        if (!known) names.push_back(text);
        return Shape{1, 1};
    }
    const bool additive = n->Kind == nkPlus || n->Kind == nkMinus;
    if (!additive && n->Kind != nkTimes && !(n->Kind == nkPower && isExpandablePower(n)))
        return std::nullopt;
    std::optional<Shape> l = shapeOf(n->Child[0], names);
    if (!l) return std::nullopt;
    if (n->Kind == nkPower) {
        Shape s{1, 0};
        for (int k = 0; k < n->Child[1]->Value; ++k)
            s = {saturatedProduct(s.products, l->products), s.degree + l->degree};
        return s;
    }
    std::optional<Shape> r = shapeOf(n->Child[1], names);
    if (!r) return std::nullopt;
    if (additive) return Shape{l->products + r->products, std::max(l->degree, r->degree)};
    return Shape{saturatedProduct(l->products, r->products), l->degree + r->degree};
}

// The polynomial of the tree; with allPositive, that of the same tree with
// every integer made positive and every minus a plus. nullopt when a
// coefficient leaves the limit.
class Expander {
  public:
    Expander(const std::vector<std::string>& names, bool allPositive)
        : names_(names), allPositive_(allPositive) {}

    std::optional<Polynomial> expand(const TNode* n) {
        CountWork();
        if (n->Kind == nkInteger) {
            const std::int64_t v = n->Value;
            return Polynomial::Constant(allPositive_ && v < 0 ? -v : v, names_.size());
        }
        if (n->Kind == nkName) return Polynomial::Name(indexOf(n->Text.view()), names_.size());
        std::optional<Polynomial> l = expand(n->Child[0]);
        if (!l) return std::nullopt;
        bool ok;
        if (n->Kind == nkPower) {
            ok = l->Power(n->Child[1]->Value);
        } else {
            std::optional<Polynomial> r = expand(n->Child[1]);
            if (!r) return std::nullopt;
            if (n->Kind == nkTimes)
                ok = l->Multiply(*r);
            else
                ok = l->Add(*r, n->Kind == nkMinus && !allPositive_ ? -1 : 1);
        }
        if (!ok) return std::nullopt;
        return l;
    }

  private:
    std::size_t indexOf(std::string_view name) const {
        std::size_t k = 0;
        while (names_[k] != name)
            ++k;
        return k;
    }

    const std::vector<std::string>& names_;
    bool allPositive_;
};

// c · x^e · y^f ..., with a coefficient 1 left out and exponents 1 written
// as the bare name.
PNode termTree(const Monomial& m, std::int64_t c, const std::vector<std::string>& names) {
    PNode product = nullptr;
    for (std::size_t k = 0; k < m.size(); ++k) {
        if (m[k] == 0) continue;
        PNode factor = NewName(names[k]);
        if (m[k] > 1) factor = JoinNodes(factor, nkPower, NewInteger(m[k]));
        product = product == nullptr ? factor : JoinNodes(product, nkTimes, factor);
    }
    const auto coefficient = static_cast<std::int32_t>(c);
    if (product == nullptr) return NewInteger(coefficient);
    if (c == 1) return product;
    return JoinNodes(NewInteger(coefficient), nkTimes, product);
}

PNode sumTree(const Polynomial& p, const std::vector<std::string>& names) {
    PNode sum = nullptr;
    for (const auto& [m, c] : p.Terms()) {
        PNode term = termTree(m, c, names);
        sum = sum == nullptr ? term : JoinNodes(sum, nkPlus, term);
    }
    return sum == nullptr ? NewInteger(0) : sum;
}

} // namespace

int ExpandLargePolynomial(PNode root, std::uint64_t threshold) {
    if (!isExpansionShape(root)) return 0;
    std::vector<std::string> names;
    std::optional<Shape> shape = shapeOf(root, names);
    if (!shape || shape->products <= threshold || shape->degree > LargestExponent) return 0;
    if (!Expander(names, true).expand(root)) return 0;
    std::optional<Polynomial> p = Expander(names, false).expand(root);
    if (!p) return 0;
    ReplaceNode(root, sumTree(*p, names));
    return 1;
}

} // namespace vorn
