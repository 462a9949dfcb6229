// Reads a formula and runs the exact calculation command on it under a work
// budget and a node cap; every input must end, without a crash or a leak of
// the calculation's own making.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string_view>

#include "exact/exact_command.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/work_limit.h"

namespace {

constexpr std::uint64_t WorkBudget = 2'000'000;
constexpr std::size_t NodeCap = 200'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    if (size > 255) size = 255;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    PNode formula = ReadFormula(text);
    if (formula == nullptr) return 0;
    WorkDone = 0;
    WorkLimit = WorkBudget;
    SetNodeLimit(LiveNodeCount() + NodeCap);
    try {
        CalculateFormula(formula);
    } catch (const WorkLimitError&) {
    } catch (const std::bad_alloc&) {
    }
    SetNodeLimit(SIZE_MAX);
    WorkLimit = UINT64_MAX;
    FreeTree(formula);
    return 0;
}
