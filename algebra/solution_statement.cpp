// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/solution_statement.h"

#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Builds the statement trees that the solving command shows, by wrapping roots, texts and
// conditions in relation and join nodes. Root values move into the tree, so each pointer is set to
// nil in the list before the list is emptied. Items are joined to the left: three roots give (r1
// ou r2) ou r3. An empty list gives nil, which JoinStatements reads as nothing to add to the first
// statement.
PNode rootItem(const std::string& unknown, TSolutionRoot& root) {
    PNode item = JoinNodes(NewName(unknown), root.Exact ? nkEqual : nkApprox, root.Value);
    root.Value = nullptr;
    return item;
}

// The items of the roots joined by the word, in their order.
PNode rootItems(const std::string& unknown, std::vector<TSolutionRoot>& roots,
                std::string_view word) {
    PNode items = nullptr;
    for (TSolutionRoot& r : roots) {
        PNode item = rootItem(unknown, r);
        items = items == nullptr ? item : JoinStatements(items, word, item);
    }
    roots.clear();
    return items;
}

} // namespace

PNode TextNode(std::string_view ansi) {
    PNode n = NewNode();
    n->Kind = nkText;
    SetLongText(n, ansi);
    return n;
}

PNode JoinStatements(PNode first, std::string_view word, PNode second) {
    if (second == nullptr) return first;
    PNode join = JoinNodes(first, nkJoin, second);
    join->Text = word;
    return join;
}

PNode SolutionsStatement(const std::string& unknown, std::vector<TSolutionRoot>& roots) {
    // rootItems would give nil for an empty list, and the caller needs a tree to show.
    if (roots.empty()) return TextNode(NoSolutionText);
    return rootItems(unknown, roots, OrWord);
}

PNode EveryNumberStatement(const std::string& unknown, std::vector<TSolutionRoot>& excluded) {
    return JoinStatements(TextNode(EveryNumberText), ExceptWord,
                          rootItems(unknown, excluded, AndWord));
}

PNode ConditionalStatement(PNode solution, const std::vector<PNode>& nonZeroFactors) {
    // The factors themselves go into the tree, so afterwards the caller must not free those left
    // in its vector.
    PNode conditions = nullptr;
    for (PNode factor : nonZeroFactors) {
        PNode condition = JoinNodes(factor, nkNotEqual, NewInteger(0));
        conditions =
            conditions == nullptr ? condition : JoinStatements(conditions, AndWord, condition);
    }
    return JoinStatements(solution, IfWord, conditions);
}

PNode EquivalenceStatement(PNode equation, PNode solutions) {
    return JoinNodes(equation, nkEquivalent, solutions);
}

} // namespace vorn
