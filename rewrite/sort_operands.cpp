// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/sort_operands.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

#include "rewrite/compare_terms.h"
#include "rewrite/monomial_terms.h"
#include "tree/command.h"

namespace vorn {

namespace {

// The slot holding the greatest operand of the chain topped by t, the one
// nearest the right end among equals. The selection sort sweeps a chain once
// for each of its operands, and a long chain's nodes and terms lie scattered
// beyond the caches: each chain node swept counts as two pairs compared.
PNode* greatestOperand(TCommand& command, PNode t, TNodeKind kind) {
    PNode* m = &t->Child[1];
    PNode p = t;
    while (p->Child[0]->Kind == kind) {
        p = p->Child[0];
        command.CountWork(4);
        if (CompareTerms(command, p->Child[1], *m) == 1) m = &p->Child[1];
    }
    if (CompareTerms(command, p->Child[0], *m) == 1) m = &p->Child[0];
    return m;
}

int sortChains(TCommand& command, PNode t, TNodeKind kind, bool gather);

// The sort of one operand or child: a leaf is counted here without a call.
int sortBelow(TCommand& command, PNode t, TNodeKind kind, bool gather) {
    if (t->Count != 0 || t->Kind == kind) return sortChains(command, t, kind, gather);
    command.CountWork();
    return 0;
}

// The selection sort of the chain topped by t, filling it from the right.
int selectionSort(TCommand& command, PNode t, TNodeKind kind, bool gather) {
    int count = 0;
    while (t->Kind == kind) {
        PNode* m = greatestOperand(command, t, kind);
        if (m != &t->Child[1]) {
            std::swap(*m, t->Child[1]);
            ++count;
        }
        count += sortBelow(command, t->Child[1], kind, gather);
        t = t->Child[0];
    }
    return count + sortBelow(command, t, kind, gather);
}

// The operand slots of the chain topped by t, from right to left.
std::vector<PNode*> operandSlots(TCommand& command, PNode t, TNodeKind kind) {
    std::vector<PNode*> slots;
    for (PNode p = t;; p = p->Child[0]) {
        command.CountWork();
        slots.push_back(&p->Child[1]);
        if (p->Child[0]->Kind != kind) {
            slots.push_back(&p->Child[0]);
            return slots;
        }
    }
}

// The ranks of the operands in the term order, equal operands sharing one.
std::vector<int> ranks(TCommand& command, const std::vector<PNode>& operands) {
    std::vector<int> order(operands.size()), rank(operands.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return CompareTerms(command, operands[a], operands[b]) < 0; });
    rank[order[0]] = 0;
    for (std::size_t k = 1; k < order.size(); ++k) {
        const bool tie = CompareTerms(command, operands[order[k - 1]], operands[order[k]]) == 0;
        rank[order[k]] = rank[order[k - 1]] + (tie ? 0 : 1);
    }
    return rank;
}

// The selection sort replayed on the ranks of the operands, position 0 the
// right end: each step takes the greatest remaining operand nearest the right
// end and exchanges it into place. Returns the exchanges.
int replaySelection(std::vector<PNode>& operands, std::vector<int> rank) {
    std::set<std::pair<int, int>> left; // (rank, distance from the left end)
    const int n = static_cast<int>(operands.size());
    for (int k = 0; k < n; ++k)
        left.insert({rank[k], n - 1 - k});
    int count = 0;
    for (int place = 0; place < n - 1; ++place) {
        auto greatest = std::prev(left.end());
        const int from = n - 1 - greatest->second;
        left.erase(greatest);
        if (from == place) continue;
        left.erase({rank[place], n - 1 - place});
        left.insert({rank[place], n - 1 - from});
        std::swap(operands[place], operands[from]);
        std::swap(rank[place], rank[from]);
        ++count;
    }
    return count;
}

// A long chain of monomial terms, on which the term order is total (see
// monomial_terms.h): sorted with the selection sort's result, exchanges and
// nodes, in n log n comparisons. Returns false for any other chain.
bool sortedLongChain(TCommand& command, PNode t, TNodeKind kind, int& count) {
    const std::size_t longChain = std::max<std::size_t>(command.Schedule.LongChain, 2);
    std::size_t length = 1;
    for (PNode p = t; p->Kind == kind && length < longChain; p = p->Child[0])
        ++length;
    if (length < longChain) return false;
    std::vector<PNode*> slots = operandSlots(command, t, kind);
    std::vector<PNode> operands(slots.size());
    for (std::size_t k = 0; k < slots.size(); ++k) {
        operands[k] = *slots[k];
        if (operands[k]->Kind == kind || !IsMonomialTerm(operands[k])) return false;
    }
    count = replaySelection(operands, ranks(command, operands));
    for (std::size_t k = 0; k < slots.size(); ++k) {
        *slots[k] = operands[k];
        count += sortBelow(command, operands[k], kind, true);
    }
    return true;
}

// The sort of every chain of the kind in t's subtree; gather: long chains of
// monomial terms by gathering.
int sortChains(TCommand& command, PNode t, TNodeKind kind, bool gather) {
    command.CountWork();
    int count = 0;
    if (t->Kind != kind) {
        const int children = t->Count;
        for (int i = 0; i < children; ++i)
            count += sortBelow(command, t->Child[i], kind, gather);
        return count;
    }
    if (gather && sortedLongChain(command, t, kind, count)) return count;
    return selectionSort(command, t, kind, gather);
}

} // namespace

int SortOperands(TCommand& command, PNode t, TNodeKind kind) {
    return sortChains(command, t, kind, true);
}

int SortOperandsBySelection(TCommand& command, PNode t, TNodeKind kind) {
    return sortChains(command, t, kind, false);
}

} // namespace vorn
