// SPDX-License-Identifier: GPL-3.0-or-later
#include "algebra/unknown.h"

#include <set>

#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// The names that stand for numbers, never for an unknown.
bool isConstantName(const TText& name) {
    return name == "pi" || name == "e" || name == ImaginaryName;
}

// The names of the formula, calls' names apart.
void collectNames(const TNode* n, std::set<std::string>& names) {
    if (n->Kind == nkName && !isConstantName(n->Text)) names.insert(std::string(n->Text));
    for (int k = 0; k < n->Count; ++k)
        collectNames(n->Child[k], names);
}

} // namespace

bool ChooseUnknown(const TNode* formula, const std::string& given, std::string& unknown) {
    if (!given.empty()) {
        unknown = given;
        return true;
    }
    std::set<std::string> names;
    if (formula != nullptr) collectNames(formula, names);
    if (names.empty() || names.count("x") > 0) {
        unknown = std::string(1, 'x'); // not = "x", which GCC 12 misreads as overlapping copies
        return true;
    }
    if (names.size() > 1) return false;
    unknown = *names.begin();
    return true;
}

std::vector<std::string> UnknownCandidates(const TNode* formula) {
    std::set<std::string> names;
    if (formula != nullptr) collectNames(formula, names);
    return {names.begin(), names.end()};
}

bool IsUnknownName(std::string_view ansi) {
    PNode tree = ReadFormula(ansi);
    if (tree == nullptr) return false;
    const bool name = tree->Kind == nkName && tree->Text == ansi && !isConstantName(tree->Text);
    FreeTree(tree);
    return name;
}

} // namespace vorn
