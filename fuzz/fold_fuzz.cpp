// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula and runs the number folding to rest on it, under a work
// budget: no input may crash, overflow an integer or leak a node, and the tree
// settles (the rewrites a walk does not count, reals to fractions and
// divisions by zero, happen once, so two more runs to rest reach a fixed tree).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "exact/fold_numbers.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    if (size > MaxLineBytes) return 0;
    std::size_t live = LiveNodeCount();
    std::uint64_t mark = NodeMark();
    PNode root = ReadFormula(std::string_view(reinterpret_cast<const char*>(data), size));
    if (root == nullptr) return 0;
    TCommand command{.WorkLimit = 1000000};
    CommandScope scope(command);
    auto runToRest = [root, &command] {
        while (FoldNumbers(command, root) != 0) {
        }
    };
    try {
        runToRest();
        runToRest();
        std::string settled = TreeLine(root);
        runToRest();
        if (TreeLine(root) != settled) std::abort();
        FreeTree(root);
    } catch (const WorkLimitError&) {
        // Abandoned at a node visit or a new node, perhaps inside a rewrite:
        // every record made since the mark is released, as a command's are.
        FreeNodesSince(mark);
    }
    if (LiveNodeCount() != live) std::abort();
    return 0;
}
