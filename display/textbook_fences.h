// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The signs of the textbook layout that grow with what they hold:
// parentheses, brackets and bars, and the radical sign with its overline.
#include "display/textbook_box.h"

namespace vorn {

// The glyph of c at least height px tall: the font's larger variants first,
// then one built from its parts; its ink stays where the font puts it.
TTextbookBox StretchedGlyph(const TMathFont& font, char32_t c, double height, double size);

// content between the fences open and close (0 for none), sized to cover it
// as TeX sizes \left and \right, centred on the math axis.
TTextbookBox Fenced(const TTextbookBox& content, char32_t open, char32_t close,
                    const TMathStyle& style);

// √content: the sign as tall as content, the gap and the rule; its overline
// starts where the sign ends and spans content.
TTextbookBox Radical(const TTextbookBox& content, const TMathStyle& style);

} // namespace vorn
