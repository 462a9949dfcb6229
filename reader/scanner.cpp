// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader/scanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "approx/real_type.h"
#include "reader/reader.h"
#include "tree/node_store.h"

namespace vorn {

namespace {

constexpr std::size_t NumberBufferSize = 80;
constexpr int MaxNameLength = 25;

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool isNameDelimiter(unsigned char c) {
    return c != 0 && std::strchr(":=()+-*/^,", c) != nullptr;
}

// The operator read for each character where an operator is expected: the
// kinds' symbols, and ';' for a comma as well; not '~', which is only written,
// nor '(', which only opens an operand. nkName marks every other character.
constexpr std::array<TNodeKind, 256> operatorKinds = [] {
    std::array<TNodeKind, 256> kinds{};
    kinds.fill(nkName);
    for (int k = 0; k < NodeKindCount; ++k) {
        const auto kind = static_cast<TNodeKind>(k);
        if (KindSymbol[k] != 0 && kind != nkApprox && kind != nkOpenParen)
            kinds[static_cast<unsigned char>(KindSymbol[k])] = kind;
    }
    kinds[';'] = nkComma;
    return kinds;
}();

} // namespace

Scanner::Scanner(std::string_view text, std::int16_t& errorCode) : errorCode_(errorCode) {
    std::size_t n = std::min(text.size(), MaxLineBytes);
    std::memcpy(line_, text.data(), n);
    // A NUL byte in the text is a control character like the others, not the
    // end mark: it is held as another control character, refused alike.
    std::replace(line_, line_ + n, static_cast<unsigned char>(0), static_cast<unsigned char>(1));
    line_[n] = 0; // the end mark
}

PNode Scanner::readToken(bool& expectOperator, PNode& operands) {
    return expectOperator ? readOperator() : readOperand(expectOperator, operands);
}

PNode Scanner::readOperand(bool& expectOperator, PNode& operands) {
    unsigned char c = at(pos_);
    if (c == 0) {
        errorCode_ = ReadError::ExpressionExpected;
        return nullptr;
    }
    if (c == '(') return NewOperator(nkOpenParen);
    if (c == '+' || c == '-') {
        if (isDigit(at(pos_ + 1))) {
            ++pos_;
            return readNumberToken(c == '-');
        }
        // A sign before anything else is a product: -x reads as (-1)*x.
        PNode one = NewInteger(c == '-' ? -1 : 1);
        one->Next = operands;
        operands = one;
        expectOperator = true;
        return NewOperator(nkTimes);
    }
    if (isDigit(c)) return readNumberToken(false);
    return readName();
}

PNode Scanner::readOperator() {
    const unsigned char c = at(pos_);
    if (c == 0) return nullptr; // the end of the formula
    const TNodeKind kind = operatorKinds[c];
    if (kind == nkName) {
        errorCode_ = ReadError::OperatorExpected;
        return nullptr;
    }
    return NewOperator(kind);
}

// A name runs to a delimiter, a blank or control character, or its 25th
// character; a "(" right after it makes it a call.
PNode Scanner::readName() {
    int start = pos_;
    int length = 1;
    unsigned char last = at(pos_);
    while (length < MaxNameLength && last > ' ') {
        unsigned char c = at(++pos_);
        if (isNameDelimiter(c)) {
            if (c == '(') {
                auto name = std::string_view(reinterpret_cast<const char*>(line_ + start), length);
                return NewFunction(name, nullptr);
            }
            break;
        }
        if (c <= ' ') break;
        ++length;
        last = c;
    }
    --pos_;
    return NewName(std::string_view(reinterpret_cast<const char*>(line_ + start), length));
}

PNode Scanner::readNumberToken(bool negative) {
    double value = 0;
    if (!readNumber(value)) return nullptr;
    double whole = std::nearbyint(value);
    if (value == whole) return NewInteger(static_cast<std::int32_t>(negative ? -whole : whole));
    return NewReal(negative ? -value : value);
}

// Reads the run of digits and points at the current position; false with
// errorCode_ set to ReadError::BadNumber (badly written) or
// ReadError::NumberTooLarge (above 1000000000 in magnitude).
bool Scanner::readNumber(double& value) {
    int start = pos_;
    while (isDigit(at(pos_ + 1)) || at(pos_ + 1) == '.')
        ++pos_;
    std::size_t length = std::min<std::size_t>(pos_ - start + 1, NumberBufferSize);
    auto text = std::string_view(reinterpret_cast<const char*>(line_ + start), length);
    value = 0;
    if (text.find('.') == std::string_view::npos && length <= 18) {
        long long n = 0;
        for (char c : text)
            n = n * 10 + (c - '0');
        value = static_cast<double>(n);
    } else if (text.find('.') != text.rfind('.')) {
        errorCode_ = ReadError::BadNumber;
        return false;
    } else if (!TextToReal(text, value)) {
        value = 2.0 * IntegerLimit; // too large for a real: too large for the reader
    }
    if (std::fabs(value) > IntegerLimit) {
        errorCode_ = ReadError::NumberTooLarge;
        value = 0;
        return false;
    }
    return true;
}

} // namespace vorn
