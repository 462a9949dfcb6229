// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/hoist_function.h"

#include "rewrite/pass_walk.h"
#include "tree/node_store.h"

namespace vorn {

// Wraps both operands in calls of their own and turns n itself into the operator, so links to n
// stay valid; c is freed after its last use.
int HoistFunction(PNode n, std::string_view name, TNodeKind kind) {
    if (!isCall(n, name, 1) || n->Child[0]->Kind != kind) return 0;
    PNode c = n->Child[0];
    PNode f0 = NewFunction(name, c->Child[0]);
    PNode f1 = NewFunction(name, c->Child[1]);
    n->Kind = c->Kind;
    n->Text = c->Text;
    FreeNode(c);
    n->Count = 2;
    n->Child[0] = f0;
    n->Child[1] = f1;
    return 1;
}

} // namespace vorn
