// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/textbook_layout.h"

#include "display/textbook_atoms.h"
#include "display/textbook_fences.h"
#include "display/usual_notation.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Lays out a formula by walking its tree: node picks the construction for a kind, and child lays
// out an operand and fences it where UsualPlaceChild asks for it. Binary signs go through row,
// which appends operands and signs to a list of items; the top level returns that list so that a
// line can break in it, while deeper rows are joined into one box. The flag value_ is shared by
// the whole walk and tells reals whether they stand after ≈. It is changed through enterValue, and
// the caller has to restore it once the operand is laid out.
bool isBreakKind(TNodeKind kind) {
    return kind == nkPlus || kind == nkMinus || kind == nkEqual || kind == nkApprox ||
           kind == nkEquivalent || kind == nkJoin || kind == nkNotEqual;
}

// A binary node laid out as a row of its operands and sign.
bool isRowKind(const TNode* n) {
    // Division and power are left out because node builds them as stacked boxes; with other than
    // two operands they end up as plain text there.
    return IsBinaryKind(n->Kind) && n->Count == 2 && n->Kind != nkDivide && n->Kind != nkPower;
}

// The break marks are dropped here, so a row nested in another box stays on one line.
TTextbookBox joined(const std::vector<TRowItem>& items) {
    TTextbookBox box;
    for (const TRowItem& item : items)
        AppendBox(box, item.Box);
    return box;
}

// The function's name as a textbook writes it: arccos for acos.
std::string_view functionName(const TNode* n) {
    // The table's names start with a LaTeX backslash, which substr(1) removes: \arccos gives
    // arccos.
    std::string_view usual = UsualLatexFunction(n->Text.view());
    return usual.empty() ? n->Text.view() : usual.substr(1);
}

class TextbookLayout {
  public:
    TTextbookBox node(const TNode* n, const TMathStyle& s, bool leading) {
        switch (n->Kind) {
        case nkInteger:
            return NumberBox(std::to_string(n->Value), s);
        case nkReal:
            return RealBox(n->Text.view(), value_, s);
        case nkName:
            return NameBox(n->Text.view(), s);
        case nkError:
            return UprightBox(ErrorText, s);
        case nkText:
            return UprightBox(LongTextOf(n), s);
        case nkFunction:
            return function(n, s);
        case nkDerivative:
            return derivative(n, s);
        case nkDivide:
            if (n->Count == 2) return fraction(n, s);
            break;
        case nkPower:
            // The exponent starts afresh with leading false, since only the base can stand at the
            // start of the formula.
            if (n->Count == 2)
                return ScriptedBox(child(n, 0, s, leading), child(n, 1, s.superscript(), false), s);
            break;
        default:
            break;
        }
        // Guards row, which reads Child[0] and Child[1] without checking Count.
        if (!isRowKind(n)) return UprightBox(n->Text.view(), s);
        std::vector<TRowItem> items;
        row(n, s, leading, false, items);
        return joined(items);
    }

    // The operands and signs of a binary node, the operands of its
    // unfenced rows of + − = among them when the row may break.
    void row(const TNode* n, const TMathStyle& s, bool leading, bool breakable,
             std::vector<TRowItem>& items) {
        // A product puts its items in without break marks, so a line does not break inside it.
        if (n->Kind == nkTimes) return product(n, s, leading, items);
        childRow(n, 0, s, leading, breakable, items);
        // For a + b = c at the top level the items are a, +, b, =, c, with a break allowed after +
        // and after =.
        items.push_back({OperatorBox(n, s), breakable && isBreakKind(n->Kind)});
        childRow(n, 1, s, leading, breakable, items);
    }

  private:
    // −b for (−1)·b; 2x, 2ab, 3√2 side by side, 2 sin(x) with a thin space,
    // 2·3 and x·2 with a dot.
    void product(const TNode* n, const TMathStyle& s, bool leading, std::vector<TRowItem>& items) {
        // Only the second factor is drawn after the sign; the -1 itself is left out.
        if (NegatedFactor(n) != nullptr) {
            items.push_back({MinusBox(s)});
            items.push_back({child(n, 1, s, false)});
            return;
        }
        items.push_back({child(n, 0, s, leading)});
        if (!UsualJuxtaposed(n->Child[0], n->Child[1]))
            items.push_back({OperatorBox(n, s)});
        else if (startsWithFunctionName(n->Child[1]))
            items.push_back({ThinSpace(s)});
        items.push_back({child(n, 1, s, leading)});
    }

    // Follows the left edge down through products and powers: for sin(x)^2 it goes from the power
    // to sin and answers true. Roots and absolute values begin with a sign rather than a name, so
    // they need no thin space.
    static bool startsWithFunctionName(const TNode* n) {
        while ((n->Kind == nkTimes || n->Kind == nkPower) && n->Count == 2)
            n = n->Child[0];
        return n->Kind == nkFunction && !isRoot(n) && !isAbs(n);
    }

    void childRow(const TNode* parent, int index, const TMathStyle& s, bool leading, bool breakable,
                  std::vector<TRowItem>& items) {
        const TNode* c = parent->Child[index];
        TChildPlace place = UsualPlaceChild(parent, index, leading);
        // Only an unfenced row is spliced into the parent's items. A fenced one has to stay a
        // single box, because its fences are sized to the whole content.
        if (breakable && place.fence == TFence::None && isRowKind(c) && c->Kind != nkTimes) {
            // This path goes round child, so it has to set and restore the value flag itself.
            const bool value = enterValue(parent, index);
            row(c, s, place.leading, true, items);
            value_ = value;
            return;
        }
        items.push_back({child(parent, index, s, leading)});
    }

    // Child index of parent with the fence its place calls for.
    TTextbookBox child(const TNode* parent, int index, const TMathStyle& s, bool leading) {
        // The place gives both the fence and the leading flag for the operand's own layout, which
        // may differ from the flag passed in.
        TChildPlace place = UsualPlaceChild(parent, index, leading);
        const bool value = enterValue(parent, index);
        TTextbookBox box = node(parent->Child[index], s, place.leading);
        value_ = value;
        if (place.fence == TFence::None) return box;
        return place.fence == TFence::Parens ? Fenced(box, U'(', U')', s)
                                             : Fenced(box, U'[', U']', s);
    }

    // The side after ≈ is a value; gives the flag to restore.
    bool enterValue(const TNode* parent, int index) {
        const bool value = value_;
        // The flag is only ever switched on here, so everything nested in the right side of ≈
        // counts as a value; in x ≈ y the x keeps the outer setting.
        if (parent->Kind == nkApprox && index == 1) value_ = true;
        return value;
    }

    // (−3)/4 as −3/4, the minus before the bar.
    TTextbookBox fraction(const TNode* n, const TMathStyle& s) {
        if (!UsualStartsWithMinus(n->Child[0]))
            return FractionBox(child(n, 0, s.numerator(), false),
                               child(n, 1, s.denominator(), false), s);
        // This tree belongs to this method and is freed below. That is possible once the box is
        // built, since boxes hold glyph numbers and positions, not nodes.
        PNode positive = UsualMagnitude(n->Child[0]);
        TTextbookBox box = MinusBox(s);
        // The magnitude is not a child of n, so it goes straight to node and gets no fence.
        AppendBox(box, FractionBox(node(positive, s.numerator(), false),
                                   child(n, 1, s.denominator(), false), s));
        FreeTree(positive);
        return box;
    }

    // rac(x) as a radical, abs(x) between bars, other calls as name(a ; b).
    TTextbookBox function(const TNode* n, const TMathStyle& s) {
        if (isRoot(n)) return Radical(child(n, 0, s.cramped(), false), s);
        if (isAbs(n)) return Fenced(child(n, 0, s, false), U'|', U'|', s);
        // The arguments are gathered in one box first, so that the parentheses are sized to the
        // tallest of them.
        TTextbookBox arguments;
        for (int i = 0; i < n->Count; ++i) {
            if (i > 0) {
                // The space is forced so that the arguments stay apart even in an exponent, where
                // thin spaces otherwise vanish.
                AppendBox(arguments, ThinSpace(s, true));
                AppendBox(arguments, UprightBox(";", s));
                AppendBox(arguments, ThinSpace(s, true));
            }
            AppendBox(arguments, child(n, i, s, false));
        }
        TTextbookBox box = UprightBox(functionName(n), s);
        AppendBox(box, Fenced(arguments, U'(', U')', s));
        return box;
    }

    // d/dx(formula)
    TTextbookBox derivative(const TNode* n, const TMathStyle& s) {
        TTextbookBox unknown = NameBox("d", s.denominator());
        AppendBox(unknown, NameBox(n->Text.view(), s.denominator()));
        TTextbookBox box = FractionBox(NameBox("d", s.numerator()), unknown, s);
        // Without an operand only the d/dx fraction is drawn.
        if (n->Count == 1) AppendBox(box, Fenced(child(n, 0, s, false), U'(', U')', s));
        return box;
    }

    bool value_ = false; // laying out the value after ≈
};

} // namespace

std::vector<TRowItem> LayTextbookRow(const TMathFont& font, const TNode* presented, double em) {
    TextbookLayout layout;
    TMathStyle display{0, false, em, &font};
    std::vector<TRowItem> items;
    // A product or any other single construction becomes one item that cannot be broken, so the
    // result has at least one item.
    if (isRowKind(presented) && presented->Kind != nkTimes)
        layout.row(presented, display, false, true, items);
    else
        items.push_back({layout.node(presented, display, false)});
    return items;
}

} // namespace vorn
