// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node's short text: at most 15 bytes (Windows-1252), cut on assignment; and
// the length of the longest formula line.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vorn {

// The longest formula line, in bytes: what the reader, the window's line and
// the command line take, and the longest LongText a node keeps.
inline constexpr std::size_t MaxLineBytes = 255;

struct TText {
    static constexpr std::size_t Capacity = 15;

    TText() = default;
    constexpr TText(std::string_view s) { assign(s); }
    constexpr TText(const char* s) { assign(std::string_view(s)); }
    constexpr TText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    constexpr TText& operator=(const char* s) {
        assign(std::string_view(s));
        return *this;
    }

    constexpr void assign(std::string_view s) {
        len_ = static_cast<std::uint8_t>(std::min(s.size(), Capacity));
        std::copy_n(s.data(), len_, data_);
    }
    std::string_view view() const { return {data_, len_}; }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    unsigned char operator[](std::size_t i) const { return static_cast<unsigned char>(data_[i]); }
    operator std::string_view() const { return view(); }

    friend bool operator==(const TText& a, const TText& b) { return a.view() == b.view(); }
    friend bool operator==(const TText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TText& a, const char* b) {
        return a.view() == std::string_view(b);
    }

  private:
    std::uint8_t len_ = 0;
    char data_[Capacity] = {};
};

} // namespace vorn
