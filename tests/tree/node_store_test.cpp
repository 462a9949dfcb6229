// SPDX-License-Identifier: GPL-3.0-or-later
#include "tree/node_store.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tree/ansi.h"
#include "tree/command.h"
#include "tree/command_guard.h"
#include "tree/tree_format.h"

using namespace vorn;

namespace {

// Exercises the life of tree nodes: making them with their text, joining, copying, overwriting and
// replacing them, and giving them back. Many tests compare LiveNodeCount before and after, so each
// must free what it makes. FreeNode gives back one record and FreeTree a whole subtree, and
// NodeMagic tells a live record from a released one. The later tests cover text conversion, the
// one-line tree format, and the guard that ends a runaway command and takes back its nodes.
TEST(NodeStore, IntegersCarryTheirText) {
    struct Row {
        std::int32_t value;
        const char* text;
    } rows[] = {
        {0, "0"},
        {42, "42"},
        {-15, "(-15)"},
        {1000000000, "1000000000"},
        {INT32_MIN, "(-2147483648)"},
    };
    // A negative integer carries its own parentheses; the longest text, that of INT32_MIN, takes
    // 13 characters and so fits in the 15 a Text holds here.
    for (auto& r : rows) {
        PNode n = NewInteger(r.value);
        EXPECT_EQ(n->Text, r.text);
        EXPECT_EQ(n->Kind, nkInteger);
        FreeNode(n);
    }
}

// The text is written with eight decimals and then cut, not rounded again: 1234567.125 gives the
// 16 characters 1234567.12500000 and loses its last zero. The two small fractions are exact in
// binary and lie halfway between two texts, so they show that ties go to the even digit:
// 0.001953125 goes down to ...312, 0.005859375 up to ...938. Minus zero loses its sign.
TEST(NodeStore, RealsHaveEightDecimalsCutTo15) {
    struct Row {
        double value;
        const char* text;
    } rows[] = {
        {2, "2.00000000"},
        {-0.5, "-0.50000000"},
        {3.14159265358979, "3.14159265"},
        {1234567.125, "1234567.1250000"},
        {123456789.5, "123456789.50000"},
        {0.125e-8, "0.00000000"},
        {0.001953125, "0.00195312"},
        {0.005859375, "0.00585938"},
        {-0.0, "0.00000000"},
    };
    for (auto& r : rows) {
        PNode n = NewReal(r.value);
        EXPECT_EQ(n->Text, r.text) << r.value;
        // Value belongs to integers; a real leaves it at zero.
        EXPECT_EQ(n->Value, 0);
        FreeNode(n);
    }
}

TEST(NodeStore, HugeRealsKeepATextThatReadsBack) {
    // With their sign, these values need at least 16 characters before the decimal point, so a
    // plain cut at 15 would drop digits and change the magnitude. The text must instead read back
    // within a relative error of 1e-8.
    for (double v : {1e15, -1e14, 6.338253001141147e29, -1.7e38}) {
        PNode n = NewReal(v);
        EXPECT_LE(n->Text.size(), 15u);
        EXPECT_NEAR(std::stod(n->Text.str()) / v, 1.0, 1e-8) << n->Text.str();
        FreeNode(n);
    }
}

TEST(NodeStore, BlankNodeAndConstructors) {
    PNode blank = NewNode();
    EXPECT_EQ(blank->Text, "!");
    EXPECT_EQ(blank->Kind, nkName);
    EXPECT_EQ(blank->Count, 0);
    EXPECT_EQ(blank->NodeMagic, LiveMagic);
    FreeNode(blank);

    PNode name = NewName("abcdefghijklmnopqrst");
    // Names of variables and of functions are both cut to their first 15 characters, here a to o
    // out of 20 letters.
    EXPECT_EQ(name->Text, "abcdefghijklmno");
    PNode call = NewFunction("abcdefghijklmnopqrst", name);
    EXPECT_EQ(call->Text, "abcdefghijklmno");
    EXPECT_EQ(call->Count, 1);
    EXPECT_EQ(call->Child[0], name);
    // The call owns its argument, so this gives back the name as well.
    FreeTree(call);

    PNode times = NewOperator(nkTimes);
    EXPECT_EQ(times->Text, "\xB7");
    EXPECT_EQ(times->Count, 2);
    // An operator is made with room for two operands, both still null; until they are filled in,
    // only FreeNode is used on it.
    EXPECT_EQ(times->Child[0], nullptr);
    EXPECT_EQ(times->Child[1], nullptr);
    FreeNode(times);
}

TEST(NodeStore, JoinNodesWithoutLeftReturnsRight) {
    std::size_t live = LiveNodeCount();
    PNode b = NewName("b");
    // With no left operand no operator node is made: b itself comes back, and the live count has
    // grown by b alone.
    EXPECT_EQ(JoinNodes(nullptr, nkPlus, b), b);
    EXPECT_EQ(LiveNodeCount(), live + 1);
    PNode sum = JoinNodes(NewName("a"), nkPlus, b);
    EXPECT_EQ(TreeLine(sum), "+(a, b)");
    FreeTree(sum);
    EXPECT_EQ(LiveNodeCount(), live);
}

TEST(NodeStore, CopyTreeKeepsLayoutButNotDrawPosition) {
    PNode src = JoinNodes(NewName("x"), nkPlus, NewInteger(2));
    src->Width = 40, src->BaseY = 3, src->Ascent = 8, src->Descent = 9, src->Level = 2;
    src->DrawX = 11, src->DrawY = 12;
    SetLongText(src->Child[0], "hello");
    PNode copy = CopyTree(src);
    EXPECT_EQ(copy->Width, 40);
    EXPECT_EQ(copy->BaseY, 3);
    EXPECT_EQ(copy->Ascent, 8);
    EXPECT_EQ(copy->Descent, 9);
    EXPECT_EQ(copy->Level, 2);
    EXPECT_EQ(copy->DrawX, 0);
    EXPECT_EQ(copy->DrawY, 0);
    // The copy is deep: it has its own children, and their long texts are separate too, so freeing
    // the copy must leave the source whole, as the checks after FreeTree confirm.
    EXPECT_NE(copy->Child[0], src->Child[0]);
    EXPECT_NE(copy->Child[0]->LongText, src->Child[0]->LongText);
    EXPECT_EQ(LongTextOf(copy->Child[0]), "hello");
    FreeTree(copy);
    EXPECT_EQ(TreeLine(src), "+(x, 2)");
    EXPECT_EQ(LongTextOf(src->Child[0]), "hello");
    FreeTree(src);
}

// A pass that leaves out what it found at rest must not meet a stale mark
// on a reused record, and may rely on a copy being at rest as its source.
TEST(NodeStore, RestMarkGoesWithACopyAndNotWithANewRecord) {
    PNode src = JoinNodes(NewName("x"), nkPlus, NewInteger(2));
    SetRestMark(src, true);
    PNode copy = CopyTree(src);
    EXPECT_TRUE(RestMark(copy));
    // The mark belongs to one node: it was set on the root, and the copy does not spread it to the
    // children.
    EXPECT_FALSE(RestMark(copy->Child[0]));
    FreeTree(copy);
    FreeTree(src);
    PNode fresh = NewOperator(nkPlus); // the record just freed, handed out again
    EXPECT_FALSE(RestMark(fresh));
    FreeNode(fresh);
}

TEST(NodeStore, OverwriteKeepsDrawPositionAndLink) {
    PNode t = NewName("t");
    PNode s = NewInteger(5);
    PNode link = NewName("link");
    t->DrawX = 1, t->DrawY = 2, t->Next = link;
    s->DrawX = 7, s->DrawY = 8, s->Width = 33;
    // Content and measures come from s, but DrawX, DrawY and Next describe the place of t in the
    // drawing and in its list, so they stay. Afterwards both records are still live and each is
    // freed by itself.
    OverwriteNode(t, s);
    EXPECT_EQ(t->Kind, nkInteger);
    EXPECT_EQ(t->Value, 5);
    EXPECT_EQ(t->Width, 33);
    EXPECT_EQ(t->DrawX, 1);
    EXPECT_EQ(t->DrawY, 2);
    EXPECT_EQ(t->Next, link);
    FreeNode(t), FreeNode(s), FreeNode(link);
}

// A long text has one owner: an overwrite leaves each node its own, a hand-over
// moves the source's to the target.
TEST(NodeStore, LongTextIsHandedOverNeverShared) {
    PNode t = NewName("t");
    PNode s = NewName("s");
    SetLongText(t, "target");
    SetLongText(s, "source");
    OverwriteNode(t, s);
    EXPECT_EQ(LongTextOf(t), "target");
    EXPECT_EQ(LongTextOf(s), "source");
    // Only the long text leaves s; its record stays live and still has to be freed.
    HandOverNode(t, s);
    EXPECT_EQ(LongTextOf(t), "source");
    EXPECT_EQ(LongTextOf(s), "");
    FreeNode(s);
    FreeNode(t);
}

TEST(NodeStore, ReplaceKeepsTheAddressAndFreesTheOldChildren) {
    std::size_t live = LiveNodeCount();
    PNode t = JoinNodes(NewName("x"), nkPlus, NewName("y"));
    // Kept to look at the record after its release: a magic of 0 shows that the old child was
    // freed.
    PNode x = t->Child[0];
    ReplaceNode(t, NewInteger(3));
    EXPECT_EQ(TreeLine(t), "3");
    EXPECT_EQ(x->NodeMagic, 0);
    // Only t is left: both old children and the record of the replacement have been given back.
    EXPECT_EQ(LiveNodeCount(), live + 1);
    FreeTree(t);
}

TEST(NodeStore, FreeNodeLeavesChildrenLive) {
    PNode sum = JoinNodes(NewName("a"), nkPlus, NewName("b"));
    // The children are fetched before the parent goes, since FreeNode does not follow them and
    // nothing else would lead to them.
    PNode a = sum->Child[0], b = sum->Child[1];
    FreeNode(sum);
    EXPECT_EQ(a->NodeMagic, LiveMagic);
    EXPECT_EQ(b->NodeMagic, LiveMagic);
    FreeNode(a), FreeNode(b);
}

TEST(NodeStore, LiveCheckRefusesNilAndReleasedRecords) {
    testing::internal::CaptureStdout();
    EXPECT_THROW(FreeTree(nullptr), PointerError);
    EXPECT_THROW(FreeNode(nullptr), PointerError);
    PNode n = NewName("n");
    FreeNode(n);
    // Counted after the valid release, so that a refused second one which still lowered the count
    // would show.
    std::size_t live = LiveNodeCount();
    EXPECT_THROW(FreeNode(n), PointerError);
    EXPECT_EQ(LiveNodeCount(), live);
    // One line is printed for each of the three refusals, in addition to the exception.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Erreur pointeur.\nErreur pointeur.\nErreur pointeur.\n");
}

TEST(NodeStore, SharedSubtreeIsRefusedWhileFreeing) {
    PNode x = NewName("x");
    PNode y = NewName("y");
    PNode sum = JoinNodes(x, nkPlus, y);
    sum->Child[1] = sum; // the node meets itself while its subtree is freed
    testing::internal::CaptureStdout();
    EXPECT_THROW(FreeTree(sum), PointerError);
    testing::internal::GetCapturedStdout();
    // The first child was already released when the walk came to the second and found the sum
    // itself. The assignment above took y out of the tree, so it is still live and is freed
    // through its own pointer below.
    EXPECT_EQ(x->NodeMagic, 0);
    // The sum was marked free but never released; give it and y back.
    sum->NodeMagic = LiveMagic;
    FreeNode(sum);
    FreeNode(y);
}

TEST(NodeStore, NodeLimitThrowsBadAlloc) {
    // A limit equal to the present count leaves room for no more, so the very first NewNode must
    // throw while the scope is in force.
    TCommand command{.NodeLimit = LiveNodeCount()};
    CommandScope scope(command);
    EXPECT_THROW(NewNode(), std::bad_alloc);
}

TEST(Ansi, ConvertsAtTheEdges) {
    EXPECT_EQ(Utf8ToAnsi("été·€"), "\xE9t\xE9\xB7\x80");
    EXPECT_EQ(AnsiToUtf8("\xE9t\xE9\xB7\x80"), "été·€");
    // Each character without an ANSI code gives one question mark, however many bytes it has, and
    // so does an invalid byte: 2 + 3 + 1 bytes become three marks.
    EXPECT_EQ(Utf8ToAnsi("π≈\xFF"), "???");
}

TEST(TreeFormat, WritesEveryKind) {
    PNode call = NewFunction("max", NewInteger(1));
    // NewFunction takes one argument; the second is attached by hand, which needs the count raised
    // as well.
    call->Count = 2;
    call->Child[1] = NewInteger(-2);
    PNode text = NewNode();
    text->Kind = nkText;
    SetLongText(text, "a\"b");
    PNode err = NewNode();
    err->Kind = nkError;
    PNode root = JoinNodes(JoinNodes(call, nkApprox, NewReal(2.5)),
                           nkEqual,
                           JoinNodes(JoinNodes(text, nkTimes, err), nkDivide, NewName("a;b")));
    // Integers are written from their value, -2 and not the (-2) of their text. A long text gets
    // the prefix T and escaped quotes, the error node shows the text of a blank node, and a name
    // holding a semicolon is quoted.
    EXPECT_EQ(TreeLine(root), "=(~(max(1, -2), 2.50000000), /(*(T\"a\\\"b\", !), \"a;b\"))");
    FreeTree(root);
}

} // namespace

namespace {

TEST(CommandGuard, AnAbandonedCommandFreesEveryNodeItMade) {
    PNode kept = NewName("kept");
    std::size_t live = LiveNodeCount();
    // The loop has no exit of its own: the exception thrown at the node cap ends it, and the guard
    // turns that into the message returned. The lambda never frees its chain, so the unchanged
    // live count shows that the guard did, while a node made before the command stays.
    std::string message = GuardCommand([] {
        PNode chain = NewName("x");
        for (;;)
            chain = JoinNodes(chain, nkPlus, NewInteger(1)); // until the node cap
    });
    EXPECT_EQ(message, "Plus de mémoire.");
    EXPECT_EQ(LiveNodeCount(), live);
    EXPECT_EQ(kept->NodeMagic, LiveMagic);
    // A command may also take its TCommand; here the work counter, not the node cap, stops the
    // loop.
    message = GuardCommand([](TCommand& command) {
        NewName("lost");
        for (;;)
            command.CountWork();
    });
    EXPECT_EQ(message, "Calcul trop long.");
    EXPECT_EQ(LiveNodeCount(), live);
    // A command that ends normally gives an empty message.
    EXPECT_EQ(GuardCommand([&] { FreeTree(NewName("fine")); }), "");
    FreeNode(kept);
}

// The window ran for hours after such a command with its million records held.
TEST(CommandGuard, ACommandAtTheNodeCapGivesItsRecordsBack) {
    PNode kept = NewName("kept");
    GuardCommand([] {}); // what earlier tests left spare is given back
    const std::size_t held = NodeRecordsHeld();
    std::string message = GuardCommand([] {
        PNode chain = NewName("x");
        for (;;)
            chain = JoinNodes(chain, nkPlus, NewInteger(1));
    });
    EXPECT_EQ(message, "Plus de mémoire.");
    // The slack allows for chunks that cannot go back or are kept for reuse; it is small beside
    // the records a capped command makes.
    EXPECT_LT(NodeRecordsHeld(), held + 100'000) << "held before: " << held;
    EXPECT_EQ(kept->NodeMagic, LiveMagic);
    // The free list rebuilt over the chunks kept hands out records they hold
    // (the sanitizers see a record of a chunk given back), each once.
    const std::size_t live = LiveNodeCount();
    std::vector<PNode> made;
    for (int k = 0; k < 20'000; ++k)
        made.push_back(NewInteger(k));
    // A record listed twice would be handed out twice and make the set smaller than the vector.
    std::set<PNode> distinct(made.begin(), made.end());
    EXPECT_EQ(distinct.size(), made.size());
    for (PNode n : made)
        FreeNode(n);
    EXPECT_EQ(LiveNodeCount(), live);
    FreeNode(kept);
}

TEST(CommandGuard, LargeStackRunsDeepRecursionAndPassesExceptionsOn) {
    // A std::function is used because the lambda has to call itself by name; each level takes real
    // stack, 200000 of them below.
    std::function<int(int)> depth = [&](int n) { return n == 0 ? 0 : 1 + depth(n - 1); };
    int result = 0;
    RunOnLargeStack([&] { result = depth(200000); });
    EXPECT_EQ(result, 200000);
    // The exception must reach the caller with its type intact, since callers tell errors apart by
    // it.
    EXPECT_THROW(RunOnLargeStack([] { throw WorkLimitError(); }), WorkLimitError);
}

} // namespace
