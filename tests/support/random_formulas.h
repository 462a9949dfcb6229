#pragma once
// Random formulas for the differential checks: sums, differences, products,
// quotients and powers of a few names, small and near-limit integers and a
// few calls, nested in every direction.
#include <random>
#include <string>

namespace vorn::testing {

class RandomFormulas {
  public:
    explicit RandomFormulas(unsigned seed) : random_(seed) {}

    // A formula of at most `depth` levels of operators.
    std::string next(int depth) {
        if (depth == 0 || pick(4) == 0) return leaf();
        static const char* const ops[] = {"+", "-", "*", "/", "^"};
        const char* op = ops[pick(5)];
        std::string left = next(depth - 1);
        std::string right = *op == '^' ? exponent(depth - 1) : next(depth - 1);
        return "(" + left + op + right + ")";
    }

  private:
    std::string leaf() {
        static const char* const leaves[] = {
            "a", "b", "x", "i", "2", "3", "0", "1", "999999999", "40000", "rac(2)", "cos(a)"};
        return leaves[pick(12)];
    }
    std::string exponent(int depth) {
        switch (pick(4)) {
        case 0:
            return std::to_string(pick(5));
        case 1:
            return "(-1)";
        case 2:
            return "(1/2)";
        default:
            return next(depth);
        }
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
};

} // namespace vorn::testing
