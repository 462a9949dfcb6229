// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader's scanner: one token at a time from the formula line.
#include <cstdint>
#include <string_view>

#include "tree/node.h"

namespace vorn {

class Scanner {
  public:
    // errorCode receives the number of the first error met.
    Scanner(std::string_view text, std::int16_t& errorCode);

    // Moves to the character after the current token.
    void advance() { ++pos_; }
    // The current character, from 0.
    int position() const { return pos_; }
    // Reads the token at the current position, or nil at the end of the line
    // or on an error (errorCode set). A sign that is not part of a number
    // pushes 1 or -1 on the operands and gives a product, expecting an operator.
    PNode readToken(bool& expectOperator, PNode& operands);

  private:
    unsigned char at(int pos) const {
        return pos >= 0 && pos <= static_cast<int>(MaxLineBytes) ? line_[pos] : 0;
    }
    PNode readOperand(bool& expectOperator, PNode& operands);
    PNode readOperator();
    PNode readName();
    PNode readNumberToken(bool negative);
    bool readNumber(double& value);

    std::int16_t& errorCode_;
    unsigned char line_[MaxLineBytes + 1];
    int pos_ = 0; // the current character (0-based)
};

} // namespace vorn
