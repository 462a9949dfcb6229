// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewrite/exact_trig.h"

#include <cmath>

#include "approx/evaluate_real.h"
#include "rewrite/evaluate_functions.h"
#include "tree/node_store.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double HalfPi = Pi / 2;
constexpr long double TwoPi = 2 * Pi;

// The largest argument whose exact value is decided. The real type's 40-bit
// significand spaces its values 2^(k-39) apart in [2^k, 2^(k+1)): below 64
// at most 2^-34 (5.8e-11), finer than the tolerance 1e-10, so that an
// argument rounded to a real stays within the tolerance of its angle and one
// that is not an angle does not fall into it by rounding. From 64 the spacing
// (1.2e-10, then doubling) is coarser than the tolerance itself: cos(10^20)
// would be decided on a real that stands for a stretch of 1.3e8.
constexpr TReal LargestDecided = 64;

// A value held in the evaluator's real type.
TReal held(long double x) {
    TReal r;
    if (!RoundToReal(x, r)) r = x < 0 ? -RealLargest : RealLargest;
    return r;
}

// An exact value: numerator * rac(radicand) / denominator, written without
// the factor 1, the root when radicand is 0 and the divisor 1; or an error.
struct TExactValue {
    std::int32_t numerator;
    std::int32_t radicand;
    std::int32_t denominator;
    bool error = false;
};

struct TKnownAngle {
    long double angle;
    TExactValue cosine;
    TExactValue tangent;
};

// In the order they are tried.
const TKnownAngle KnownAngles[] = {
    {0, {1, 0, 1}, {0, 0, 1}},
    {Pi, {-1, 0, 1}, {0, 0, 1}},
    {HalfPi, {0, 0, 1}, {0, 0, 1, true}},
    {Pi / 4, {1, 2, 2}, {1, 0, 1}},
    {Pi / 6, {1, 3, 2}, {1, 3, 3}},
    {Pi / 3, {1, 0, 2}, {1, 3, 1}},
    {3 * Pi / 4, {-1, 2, 2}, {-1, 0, 1}},
    {5 * Pi / 6, {-1, 3, 2}, {-1, 3, 3}},
    {2 * Pi / 3, {-1, 0, 2}, {-1, 3, 1}},
};

// rac(2)/2, (-1*rac(3))/2, 1/2, rac(3), -1*rac(3), 1, ...
PNode buildValue(TCommand& command, const TExactValue& v) {
    if (v.error) return NewErrorNode(command, TErrorCause::OutsideDomain);
    PNode top;
    if (v.radicand == 0)
        top = NewInteger(v.numerator);
    else if (v.numerator == 1)
        top = NewFunction(RootName, NewInteger(v.radicand));
    else
        top = JoinNodes(NewInteger(v.numerator), nkTimes,
                        NewFunction(RootName, NewInteger(v.radicand)));
    if (v.denominator == 1) return top;
    return JoinNodes(top, nkDivide, NewInteger(v.denominator));
}

} // namespace

void ReduceAngle(TReal& x) {
    TReal t = std::fabs(x);
    TReal r = held(t - TwoPi * std::trunc(static_cast<long double>(t) / TwoPi));
    x = x > 0 ? r : held(TwoPi - r);
}

int ExactTrig(TCommand& command, PNode n, TTrigFunction which) {
    TReal x;
    if (!EvaluateReal(command, n->Child[0], x) || !(std::fabs(x) < LargestDecided)) return 0;
    // sin x = cos(pi/2 - x)
    if (which == TTrigFunction::Sine) {
        x = held(HalfPi - x);
        which = TTrigFunction::Cosine;
    }
    ReduceAngle(x);
    // Into [0, pi]: cos is symmetric about pi, tan has period pi.
    if (x > Pi) x = held(which == TTrigFunction::Cosine ? TwoPi - x : x - Pi);
    for (const TKnownAngle& known : KnownAngles) {
        if (std::fabs(x - known.angle) < AngleTolerance) {
            bool cosine = which == TTrigFunction::Cosine;
            ReplaceNode(n, buildValue(command, cosine ? known.cosine : known.tangent));
            return 1;
        }
    }
    return 0;
}

} // namespace vorn
