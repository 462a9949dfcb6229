// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of a solution as a student writes them: everything brought to
// the left side, the denominators cleared, the factorisation, the zero
// product, the discriminant of each factor of degree 2, the roots.
#include <string>
#include <string_view>
#include <vector>

#include "algebra/certified_roots.h"
#include "exact/calculation_steps.h"
#include "tree/command.h"

namespace vorn {

inline constexpr std::string_view MoveLeftStepName = "Tout passer dans le membre de gauche";
inline constexpr std::string_view ClearedStepName = "Dénominateurs chassés";
inline constexpr std::string_view FactorStepName = "Factorisation";
inline constexpr std::string_view ZeroProductStepName = "Produit nul";
inline constexpr std::string_view DiscriminantStepName = "Discriminant";

// The steps from the cleared numerator p (in the unknown) to the roots,
// after the first one; the divisors give the values left out.
void AddPolynomialSteps(TCommand& command, const TGaussianCoefficients& p,
                        const std::vector<TGaussianCoefficients>& divisors,
                        const std::string& unknown, std::vector<TCalculationStep>& steps);

} // namespace vorn
