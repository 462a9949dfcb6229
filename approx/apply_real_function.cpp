// SPDX-License-Identifier: GPL-3.0-or-later
#include "approx/apply_real_function.h"

#include <string_view>

#include "approx/real_arithmetic.h"
#include "approx/real_functions.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

struct Function1 {
    std::string_view name;
    TReal (*apply)(TReal);
};

struct Function2 {
    std::string_view name;
    TReal (*apply)(TReal, TReal);
};

// Searched in this order; names compared with their case.
constexpr Function1 functions1[] = {
    {RootName, RealSqrt}, {"sin", RealSin},     {"cos", RealCos},     {"tan", RealTan},
    {"acos", RealArcCos}, {"asin", RealArcSin}, {"atan", RealArcTan}, {"cosh", RealCosh},
    {"sinh", RealSinh},   {"tanh", RealTanh},   {"ln", RealLn},       {"log", RealLog},
    {AbsName, RealAbs},   {"rand", RealRand},   {"sign", RealSign},
};

constexpr Function2 functions2[] = {
    {"max", RealMax}, {"min", RealMin}, {"atan2", RealArcTan2}, {"mod", RealMod}, {"r", RealRadius},
};

template <class Entry, std::size_t N>
const Entry* findFunction(const Entry (&table)[N], std::string_view name) {
    for (const Entry& e : table)
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace

bool ApplyRealFunction1(PNode node, TReal a, TReal& r) {
    const Function1* f = findFunction(functions1, node->Text.view());
    if (!f) return false;
    r = f->apply(a);
    return !TakeRealError();
}

bool ApplyRealFunction2(PNode node, TReal a, TReal b, TReal& r) {
    const Function2* f = findFunction(functions2, node->Text.view());
    if (!f) return false;
    r = f->apply(a, b);
    return !TakeRealError();
}

} // namespace vorn
