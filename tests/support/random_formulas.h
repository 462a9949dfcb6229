// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace vorn::testing {

// Random polynomials in the shape that large expansions have: sums and
// differences of products of powers of sums of terms c·x^k.
class RandomExpansions {
  public:
    explicit RandomExpansions(unsigned seed) : random_(seed) {}

    std::string next() {
        std::string s = product();
        for (int k = pick(3); k > 0; --k)
            s += (pick(2) ? "-" : "+") + (pick(2) ? product() : term());
        return s;
    }

  private:
    std::string term() {
        static const char* const names[] = {"a", "b", "x", "y", "e", "pi", "i"};
        std::string n = names[pick(7)];
        if (pick(3) == 0) n += "^" + std::to_string(2 + pick(2));
        const int c = pick(4);
        if (pick(3) == 0) return "(-" + std::to_string(c + 1) + ")*" + n;
        if (c >= 2) return std::to_string(c) + "*" + n;
        if (pick(4) == 0) return std::to_string(1 + pick(3));
        return n;
    }
    std::string sum() {
        std::string s = term();
        for (int k = 1 + pick(3); k > 0; --k)
            s += (pick(2) ? "-" : "+") + term();
        return "(" + s + ")";
    }
    std::string product() {
        std::string s = sum();
        if (pick(2)) s += "^" + std::to_string(2 + pick(3));
        for (int k = pick(3); k > 0; --k) {
            s += "*" + sum();
            if (pick(2)) s += "^" + std::to_string(2 + pick(2));
        }
        return s;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
};

} // namespace vorn::testing
