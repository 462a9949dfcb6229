// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/node_store.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "tree/command.h"

namespace vorn {

namespace {

// Records come from fixed-size chunks and go back to a free list, linked
// through their Next, so an address stays valid for the record's life and a
// released record keeps its cleared mark until it is handed out again: a
// double free is recognised.
NodeRecord* recordOf(PNode n) {
    return reinterpret_cast<NodeRecord*>(n);
}

void releaseLongText(PNode n) {
    if (n->LongText == nullptr) return;
    delete[] n->LongText;
    n->LongText = nullptr;
}

// How often the cost of a step follows the live count.
constexpr std::size_t StepCostNodes = 4096;

class NodePool {
  public:
    // A record holding node, with the next serial number and the given rest
    // mark, built in place. Every record made (a copy's included) is a step
    // of the command's work.
    PNode allocate(const TNode& node, bool restMark) {
        if (live_ >= served_->NodeLimit) throw std::bad_alloc();
        served_->CountWork();
        if (free_ == nullptr) grow();
        PNode spare = free_;
        free_ = spare->Next;
        NodeRecord* r = ::new (recordOf(spare)) NodeRecord{node, restMark, ++serial_};
        if (++live_ > peak_) peak_ = live_;
        if (live_ % StepCostNodes == 0) served_->SetStepCostFor(live_);
        return &r->node;
    }
    void release(PNode n) {
        pushFree(n);
        if (--live_ % StepCostNodes == 0) served_->SetStepCostFor(live_);
    }
    // Releases every live record allocated after the given serial number.
    void releaseSince(std::uint64_t mark) {
        for (auto& chunk : chunks_)
            for (std::size_t i = 0; i < ChunkSize; ++i) {
                NodeRecord& r = chunk[i];
                if (r.node.NodeMagic != LiveMagic || r.serial <= mark) continue;
                r.node.NodeMagic = 0;
                r.node.Count = 0;
                releaseLongText(&r.node);
                release(&r.node);
            }
    }
    // Gives back the chunks that hold no live record, and the heap's free
    // pages with them, once the spare records pass SpareKept: a command that
    // reached the node cap would otherwise keep its memory for the program's
    // life. Rare and linear in the records held.
    void releaseUnused() {
        if (recordsHeld() - live_ < SpareKept) return;
        std::vector<std::unique_ptr<NodeRecord[]>> kept;
        free_ = nullptr;
        for (auto& chunk : chunks_) {
            if (spareRecords(chunk.get()) == ChunkSize) continue; // freed when chunk goes
            for (std::size_t i = ChunkSize; i-- > 0;)
                if (chunk[i].node.NodeMagic != LiveMagic) pushFree(&chunk[i].node);
            kept.push_back(std::move(chunk));
        }
        chunks_ = std::move(kept);
        ::malloc_trim(0);
    }
    std::size_t recordsHeld() const { return chunks_.size() * ChunkSize; }
    std::uint64_t serial() const { return serial_; }
    std::size_t live() const { return live_; }
    std::size_t peak() const { return peak_; }
    void resetPeak() { peak_ = live_; }
    TCommand& served() { return *served_; }
    // The command served from now on; returns the one served before.
    TCommand* serve(TCommand* command) { return std::exchange(served_, command); }

  private:
    static constexpr std::size_t ChunkSize = 4096;
    static constexpr std::size_t SpareKept = 16 * ChunkSize;
    static std::size_t spareRecords(const NodeRecord* chunk) {
        std::size_t spare = 0;
        for (std::size_t i = 0; i < ChunkSize; ++i)
            spare += chunk[i].node.NodeMagic != LiveMagic;
        return spare;
    }
    // The free list hands out the record released last first.
    void pushFree(PNode n) {
        n->Next = free_;
        free_ = n;
    }
    // Out of line, so that the common path of allocate saves no registers.
    [[gnu::noinline]] void grow() {
        auto chunk = std::make_unique_for_overwrite<NodeRecord[]>(ChunkSize);
        for (std::size_t i = ChunkSize; i-- > 0;) {
            chunk[i].node.NodeMagic = 0;
            chunk[i].node.LongText = nullptr;
            pushFree(&chunk[i].node);
        }
        chunks_.push_back(std::move(chunk));
    }
    std::vector<std::unique_ptr<NodeRecord[]>> chunks_;
    PNode free_ = nullptr;
    std::size_t live_ = 0;
    std::size_t peak_ = 0;
    std::uint64_t serial_ = 0;
    TCommand outside_; // the command served outside every command
    TCommand* served_ = &outside_;
};

// The one writable datum of the engine: the records of every tree, and the
// command they are made for. Constant-initialised, so that reaching it costs
// no check of a first use.
constinit NodePool thePool;

NodePool& pool() {
    return thePool;
}

[[noreturn, gnu::noinline, gnu::cold]] void pointerError() {
    PointerError error;
    std::fputs(error.what(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    throw error;
}

// The live check of FreeNode and FreeTree.
inline void checkLive(PNode n) {
    if (n == nullptr || n->NodeMagic != LiveMagic) pointerError();
}

} // namespace

std::size_t LiveNodeCount() {
    return pool().live();
}
std::size_t PeakLiveNodeCount() {
    return pool().peak();
}
void ResetPeakLiveNodeCount() {
    pool().resetPeak();
}
std::uint64_t NodeMark() {
    return pool().serial();
}
void FreeNodesSince(std::uint64_t mark) {
    pool().releaseSince(mark);
}
void ReleaseUnusedNodeMemory() {
    pool().releaseUnused();
}
std::size_t NodeRecordsHeld() {
    return pool().recordsHeld();
}

TCommand& ServedCommand() {
    return pool().served();
}

CommandScope::CommandScope(TCommand& command) : outer_(pool().serve(&command)) {}

CommandScope::~CommandScope() {
    pool().serve(outer_);
}

namespace {

// What a new record holds: the name "!" with no children, everything else 0.
constexpr TNode blankNode() {
    TNode n{};
    n.Text = "!";
    n.NodeMagic = LiveMagic;
    n.Kind = nkName;
    return n;
}

} // namespace

PNode NewNode() {
    static constexpr TNode blank = blankNode();
    return pool().allocate(blank, false);
}

std::string IntToText(std::int32_t value) {
    return std::to_string(value);
}

// The digits of |Value|, in parentheses with a minus sign when negative: "42",
// "(-42)". Written from the end of a local buffer, without a heap string.
void IntegerText(PNode node) {
    const std::int64_t v = node->Value;
    std::uint64_t m = v < 0 ? -static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[16];
    char* p = buf + sizeof buf;
    if (v < 0) *--p = ')';
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (v < 0) {
        *--p = '-';
        *--p = '(';
    }
    node->Text = std::string_view(p, static_cast<std::size_t>(buf + sizeof buf - p));
}

PNode NewInteger(std::int32_t value) {
    PNode n = NewNode();
    n->Kind = nkInteger;
    n->Value = value;
    IntegerText(n);
    return n;
}

// Fixed point with 8 decimals, rounded from the exact binary value. A value
// whose integer digits alone would fill the 15 bytes is written in exponent
// form instead ("1.500000000E+20"), so that the text still reads back as the
// value. Always a point, whatever the process locale says.
static std::string realText(double value) {
    if (value == 0) value = 0; // no "-0.00000000" for a negative zero
    char buf[64];
    std::to_chars_result written;
    if (value >= 1e15 || value <= -1e14) {
        written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific,
                                value < 0 ? 8 : 9);
        std::replace(buf, written.ptr, 'e', 'E');
    } else {
        written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 8);
    }
    return std::string(buf, written.ptr);
}

PNode NewReal(double value) {
    PNode n = NewNode();
    n->Kind = nkReal;
    n->Value = 0;
    n->Text = realText(value);
    return n;
}

PNode NewName(std::string_view text) {
    PNode n = NewNode();
    n->Text = text;
    return n;
}

PNode NewOperator(TNodeKind kind) {
    PNode n = NewNode();
    n->Kind = kind;
    n->Count = 2;
    n->Text = std::string_view(&KindChar[kind], 1);
    return n;
}

PNode NewFunction(std::string_view name, PNode argument) {
    PNode n = NewNode();
    n->Kind = nkFunction;
    n->Text = name;
    n->Count = 1;
    n->Child[0] = argument;
    return n;
}

PNode JoinNodes(PNode left, TNodeKind kind, PNode right) {
    if (left == nullptr) return right;
    PNode n = NewOperator(kind);
    n->Child[0] = left;
    n->Child[1] = right;
    return n;
}

// Source's record over target's, the drawing position and the stack link kept.
static inline void copyRecordInPlace(PNode target, const TNode* source) {
    auto drawX = target->DrawX, drawY = target->DrawY;
    PNode next = target->Next;
    *target = *source;
    target->DrawX = drawX;
    target->DrawY = drawY;
    target->Next = next;
}

void OverwriteNode(PNode target, const TNode* source) {
    if (target == source) return;
    unsigned char* longText = target->LongText;
    copyRecordInPlace(target, source);
    target->LongText = longText;
}

void HandOverNode(PNode target, PNode source) {
    if (target == source) return;
    releaseLongText(target);
    copyRecordInPlace(target, source); // source's long text is now target's
    source->LongText = nullptr;
}

static unsigned char* copyLongText(const unsigned char* text) {
    if (text == nullptr) return nullptr;
    auto* copy = new unsigned char[text[0] + 1u];
    std::memcpy(copy, text, text[0] + 1u);
    return copy;
}

PNode CopyTree(PNode source) {
    // A record made from the source's, its rest mark with it; the drawing
    // position and the stack link start at zero, the long text is its own.
    PNode copy = pool().allocate(*source, RestMark(source));
    copy->DrawX = copy->DrawY = 0;
    copy->Next = nullptr;
    copy->LongText = nullptr;
    if (source->LongText != nullptr) copy->LongText = copyLongText(source->LongText);
    for (int i = 0; i < source->Count; ++i)
        copy->Child[i] = CopyTree(source->Child[i]);
    return copy;
}

void ReplaceNode(PNode target, PNode source) {
    for (int i = 0; i < target->Count; ++i)
        if (target->Child[i] != nullptr) FreeTree(target->Child[i]);
    HandOverNode(target, source);
    FreeNode(source);
}

void FreeNode(PNode node) {
    checkLive(node);
    node->NodeMagic = 0;
    node->Count = 0;
    releaseLongText(node);
    pool().release(node);
}

void FreeTree(PNode node) {
    checkLive(node);
    int count = node->Count;
    node->NodeMagic = 0;
    node->Count = 0;
    releaseLongText(node);
    for (int i = 0; i < count; ++i)
        if (node->Child[i] != nullptr) FreeTree(node->Child[i]);
    pool().release(node);
}

void SetLongText(PNode node, std::string_view text) {
    releaseLongText(node);
    std::size_t len = std::min(text.size(), MaxLineBytes);
    node->LongText = new unsigned char[len + 1];
    node->LongText[0] = static_cast<unsigned char>(len);
    std::memcpy(node->LongText + 1, text.data(), len);
}

std::string_view LongTextOf(const TNode* node) {
    if (node->LongText == nullptr) return {};
    return {reinterpret_cast<const char*>(node->LongText + 1), node->LongText[0]};
}

} // namespace vorn
