#include "algebra/solve_steps.h"

namespace vorn {

void AddPolynomialSteps(const TGaussianCoefficients&, const std::vector<TGaussianCoefficients>&,
                        const std::string&, std::vector<TCalculationStep>&) {}

} // namespace vorn
