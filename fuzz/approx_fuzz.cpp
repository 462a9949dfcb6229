// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a formula and evaluates it: no input may crash, trap, hang, leave a
// pending real error, give a non-finite value or one outside the real type.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "approx/evaluate_real.h"
#include "approx/real_arithmetic.h"
#include "reader/reader.h"
#include "tree/command.h"
#include "tree/node_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    if (size > MaxLineBytes) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    PNode tree = ReadFormula(text);
    if (!tree) return 0;
    TReal value = 0;
    TCommand command;
    bool ok = EvaluateReal(command, tree, value);
    if (command.RealError != 0) std::abort();
    if (ok) {
        TReal rounded = 0;
        if (!std::isfinite(value) || std::fabs(value) > RealLargest) std::abort();
        if (!RoundToReal(value, rounded) || rounded != value) std::abort();
    }
    FreeTree(tree);
    return 0;
}
