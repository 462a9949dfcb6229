// Certified roots to 8 decimals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "algebra/certified_roots.h"

namespace vorn {
namespace {

struct RootsCase {
    std::vector<long> real;      // coefficients, constant first
    std::vector<long> imaginary; // the same, for i
    const char* roots;           // "re im r" per root, ordered by parts, "r" when real
};

void PrintTo(const RootsCase& c, std::ostream* os) {
    *os << c.roots;
}

void setPolynomial(fmpz_poly_t p, const std::vector<long>& coefficients) {
    for (std::size_t k = 0; k < coefficients.size(); ++k)
        fmpz_poly_set_coeff_si(p, static_cast<slong>(k), coefficients[k]);
}

std::string rootList(std::vector<TApproximateRoot> roots) {
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
        return a.RealValue != b.RealValue ? a.RealValue < b.RealValue
                                          : a.ImaginaryValue < b.ImaginaryValue;
    });
    std::string list;
    for (const TApproximateRoot& r : roots)
        list += (list.empty() ? "" : ", ") + r.Real + " " + r.Imaginary + (r.IsReal ? " r" : "");
    return list;
}

class CertifiedRootsTest : public testing::TestWithParam<RootsCase> {};

TEST_P(CertifiedRootsTest, GivesEveryRootRoundedAndMarksTheRealOnes) {
    const RootsCase& c = GetParam();
    fmpz_poly_t real, imaginary;
    fmpz_poly_init(real);
    fmpz_poly_init(imaginary);
    setPolynomial(real, c.real);
    setPolynomial(imaginary, c.imaginary);
    std::vector<TApproximateRoot> roots;
    EXPECT_TRUE(CertifiedRoots(real, imaginary, roots));
    EXPECT_EQ(rootList(roots), c.roots);
    fmpz_poly_clear(real);
    fmpz_poly_clear(imaginary);
}

const RootsCase rootsCases[] = {
    {{-2, 0, 1}, {}, "-1.41421356 0.00000000 r, 1.41421356 0.00000000 r"},
    {{-1, -1, 0, 0, 0, 1},
     {},
     "-0.76488443 -0.35247155, -0.76488443 0.35247155, 0.18123244 -1.08395410, "
     "0.18123244 1.08395410, 1.16730398 0.00000000 r"},
    {{1, 1, 1}, {}, "-0.50000000 -0.86602540, -0.50000000 0.86602540"},
    {{0, 1}, {-1}, "0.00000000 1.00000000"},
    {{-1, 0, 1}, {0, 0, 1}, "-0.77688699 0.32179713, 0.77688699 -0.32179713"},
    // A root just past a rounding boundary: 1.000000005 + 10^-12.
    {{-1000000005001, 1000000000000}, {}, "1.00000001 0.00000000 r"},
    {{-1000000004999, 1000000000000}, {}, "1.00000000 0.00000000 r"},
    {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
     {},
     "-0.98768834 -0.15643447, -0.98768834 0.15643447, -0.89100652 -0.45399050, "
     "-0.89100652 0.45399050, -0.70710678 -0.70710678, -0.70710678 0.70710678, "
     "-0.45399050 -0.89100652, -0.45399050 0.89100652, -0.15643447 -0.98768834, "
     "-0.15643447 0.98768834, 0.15643447 -0.98768834, 0.15643447 0.98768834, "
     "0.45399050 -0.89100652, 0.45399050 0.89100652, 0.70710678 -0.70710678, "
     "0.70710678 0.70710678, 0.89100652 -0.45399050, 0.89100652 0.45399050, "
     "0.98768834 -0.15643447, 0.98768834 0.15643447"},
};

INSTANTIATE_TEST_SUITE_P(Polynomials, CertifiedRootsTest, testing::ValuesIn(rootsCases));

} // namespace
} // namespace vorn
