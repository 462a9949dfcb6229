// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one table of the functions the program knows by name, one row each in
// tree/function_table.def. The layers above build the columns of routines
// they own from the same rows (the exact values in rewrite/, the real values
// in approx/), so a row's position is the same in all of them.
#include <cstddef>
#include <string_view>

#include "tree/shapes.h"

namespace vorn {

// The arity of a function that takes a list of one or more arguments.
inline constexpr int AnyArity = 0;

struct TFunction {
    std::string_view name;
    int arity;  // its arguments, or AnyArity
    bool exact; // has an exact value routine
    bool real;  // has a real value routine
    std::string_view latex;
    std::string_view mathml;
    std::string_view derivative; // d/du of f(u) over the name u, or empty
};

inline constexpr TFunction FunctionTable[] = {
#define FUNCTION(name, arity, exact, real, latex, mathml, derivative)                              \
    {name,                                                                                         \
     arity,                                                                                        \
     std::string_view(#exact) != "NoExact",                                                        \
     std::string_view(#real) != "NoReal",                                                          \
     latex,                                                                                        \
     mathml,                                                                                       \
     derivative},
#include "tree/function_table.def"
#undef FUNCTION
};

// The row of a function name (compared with its case), or nullptr.
const TFunction* FindFunction(std::string_view name);

// The position of a row of FunctionTable, for the columns the layers build.
inline std::size_t FunctionIndex(const TFunction* f) {
    return static_cast<std::size_t>(f - FunctionTable);
}

// Whether a call of count arguments has the function's arity.
inline bool HasArity(const TFunction& f, int count) {
    return f.arity == AnyArity ? count >= 1 : count == f.arity;
}

} // namespace vorn
