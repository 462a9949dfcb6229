// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/apply_real_function.h"

#include <cstddef>

#include "approx/real_arithmetic.h"
#include "approx/real_functions.h"
#include "tree/function_table.h"

namespace vorn {

namespace {

// The real routine of a row of the function table: one of one argument, one
// of two, or none.
struct TRealRoutine {
    TReal (*one)(TCommand&, TReal) = nullptr;
    TReal (*two)(TCommand&, TReal, TReal) = nullptr;

    constexpr TRealRoutine(std::nullptr_t) {}
    constexpr TRealRoutine(TReal (*f)(TCommand&, TReal)) : one(f) {}
    constexpr TRealRoutine(TReal (*f)(TCommand&, TReal, TReal)) : two(f) {}
};

constexpr std::nullptr_t NoReal = nullptr;

// The real column of the function table, row for row.
constexpr TRealRoutine realRoutines[] = {
#define FUNCTION(name, arity, exact, real, latex, mathml, derivative) real,
#include "tree/function_table.def"
#undef FUNCTION
};
static_assert(std::size(realRoutines) == std::size(FunctionTable));

const TRealRoutine* realRoutine(PNode node) {
    const TFunction* f = FindFunction(node->Text.view());
    return f ? &realRoutines[FunctionIndex(f)] : nullptr;
}

} // namespace

bool ApplyRealFunction1(TCommand& command, PNode node, TReal a, TReal& r) {
    const TRealRoutine* f = realRoutine(node);
    if (!f || !f->one) return false;
    r = f->one(command, a);
    return !TakeRealError(command);
}

bool ApplyRealFunction2(TCommand& command, PNode node, TReal a, TReal b, TReal& r) {
    const TRealRoutine* f = realRoutine(node);
    if (!f || !f->two) return false;
    r = f->two(command, a, b);
    return !TakeRealError(command);
}

} // namespace vorn
