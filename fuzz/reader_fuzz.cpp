// Any line reads or gets an error code; no crash, no leaked node.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "reader/formula_text.h"
#include "reader/reader.h"
#include "tree/node_store.h"
#include "tree/tree_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    std::size_t live = LiveNodeCount();
    PNode root = ReadFormula(std::string_view(reinterpret_cast<const char*>(data), size));
    if ((root == nullptr) != (ErrorCode != 0)) std::abort();
    if (root != nullptr) {
        TreeLine(root);
        FormulaText(root);
        FreeTree(root);
    }
    if (LiveNodeCount() != live) std::abort();
    return 0;
}
