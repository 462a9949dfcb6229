// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The node store: the only way records are created, copied, overwritten and freed.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "tree/node.h"

namespace vorn {

// Thrown (after "Erreur pointeur." is written to standard output) when a node
// handed to FreeNode or FreeTree is nil or not live; it abandons the command.
struct PointerError : std::runtime_error {
    PointerError() : std::runtime_error("Erreur pointeur.") {}
};

PNode NewNode();
PNode NewInteger(std::int32_t value);
PNode NewReal(double value);
PNode NewName(std::string_view text);
PNode NewOperator(TNodeKind kind);
PNode NewFunction(std::string_view name, PNode argument);
PNode JoinNodes(PNode left, TNodeKind kind, PNode right);
PNode CopyTree(PNode source);
// Copies source's record over target's; target keeps its drawing position, its
// stack link and its own long text (a long text never has two owners).
void OverwriteNode(PNode target, const TNode* source);
// Target takes source's place: source's record is copied over target's and its
// long text passes to target (target's own is released). Source's record stays
// live, without a long text, for the caller to free; its children are target's.
void HandOverNode(PNode target, PNode source);
// HandOverNode after freeing target's children, then frees source's record.
void ReplaceNode(PNode target, PNode source);
void FreeNode(PNode node);
void FreeTree(PNode node);
void IntegerText(PNode node);
std::string IntToText(std::int32_t value);

// Sets a node's LongText (nkText), replacing any it had; at most MaxLineBytes kept.
void SetLongText(PNode node, std::string_view text);
std::string_view LongTextOf(const TNode* node);

// The store's record of a node: the node first, so that a PNode is the address
// of its record; the serial number of its allocation, so that the records an
// abandoned command left live can be found and released; and the rest mark
// (below), read and set inline, as the walks do at every node.
struct NodeRecord {
    TNode node;
    std::uint64_t restMark : 8; // a byte of its own, set with one store
    std::uint64_t serial : 56;  // more allocations than a process ever makes
};
static_assert(std::is_standard_layout_v<NodeRecord> && offsetof(NodeRecord, node) == 0);

// A mark on each record, for a pass that runs again and again over
// one tree and leaves out what its last walk found at rest (Distribute). A new
// record is unmarked and a copy (CopyTree) is marked as its source; no other
// operation reads or changes it.
inline bool RestMark(const TNode* node) {
    return reinterpret_cast<const NodeRecord*>(node)->restMark;
}
inline void SetRestMark(PNode node, bool atRest) {
    reinterpret_cast<NodeRecord*>(node)->restMark = atRest;
}

// Records currently live, for leak checks ("the live count after a command is
// what it was before").
std::size_t LiveNodeCount();
// The most records live at once since the last reset, for measurements.
std::size_t PeakLiveNodeCount();
void ResetPeakLiveNodeCount();
// A mark of the allocations so far; FreeNodesSince releases every record
// allocated after it that is still live (the nodes of an abandoned command).
std::uint64_t NodeMark();
void FreeNodesSince(std::uint64_t mark);
// Gives the memory of unused records back to the system when many are spare
// (after a command that reached the node cap); records held, live or spare.
void ReleaseUnusedNodeMemory();
std::size_t NodeRecordsHeld();

} // namespace vorn
