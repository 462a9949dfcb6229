// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/textbook_atoms.h"

#include <algorithm>
#include <string>

#include "display/usual_notation.h"
#include "tree/ansi.h"
#include "tree/shapes.h"

namespace vorn {

namespace {

// Turns the leaves and signs of a formula into boxes, and stacks boxes into fractions and powers.
// Characters are first mapped to code points, then set by TextBox or GlyphBox; larger pieces are
// put together with AppendBox, PlaceBox and AddRule. The font's constants are in em, so each is
// multiplied by a style's size() to give px. No state is kept between calls: the caller picks the
// style of a numerator, denominator or exponent and lays it out before passing it in.
constexpr char32_t MinusSign = U'\u2212';
// TeX's \nulldelimiterspace: the space on each side of a fraction's bar.
constexpr double FractionPadding = 0.12;

// The mathematical italic letter of an ASCII letter (ℎ for h, which has its
// own place in Unicode), else 0.
char32_t italicLetter(unsigned char c) {
    // Has to come before the range test, which would map h to U+1D455, a code point Unicode leaves
    // unassigned.
    if (c == 'h') return U'\u210E';
    if (c >= 'a' && c <= 'z') return U'\U0001D44E' + (c - 'a');
    if (c >= 'A' && c <= 'Z') return U'\U0001D434' + (c - 'A');
    return 0;
}

bool isRelation(TNodeKind kind) {
    return kind == nkEqual || kind == nkApprox || kind == nkEquivalent || kind == nkNotEqual;
}

char32_t operatorSign(TNodeKind kind) {
    switch (kind) {
    case nkEqual:
        return U'=';
    case nkApprox:
        return U'\u2248';
    case nkEquivalent:
        return U'\u21D4';
    case nkNotEqual:
        return U'\u2260';
    case nkPlus:
        return U'+';
    case nkMinus:
        return MinusSign;
    case nkTimes:
        return U'\u22C5';
    default:
        // The cast to unsigned char keeps a byte above 127 from being sign-extended to a huge code
        // point where char is signed.
        return static_cast<unsigned char>(KindChar[kind]);
    }
}

} // namespace

TTextbookBox NumberBox(std::string_view digits, const TMathStyle& style) {
    std::u32string text;
    for (char c : digits)
        text += c == '-' ? MinusSign : static_cast<char32_t>(c);
    return TextBox(style.font(), text, style.size());
}

TTextbookBox RealBox(std::string_view realText, bool isValue, const TMathStyle& style) {
    const TUsualNumber number = UsualNumber(realText, isValue);
    TTextbookBox box = NumberBox((number.Negative ? "-" : "") + number.Digits, style);
    if (!number.Scientific) return box;
    // OperatorBox reads only Kind for a sign that is not a joining word, so a bare node on the
    // stack is enough to get the spaced dot.
    TNode times{};
    times.Kind = nkTimes;
    AppendBox(box, OperatorBox(&times, style));
    // ScriptedBox only positions the exponent and does not scale it, so the smaller style is
    // applied here.
    const TTextbookBox exponent = NumberBox(std::to_string(number.Exponent), style.superscript());
    AppendBox(box, ScriptedBox(NumberBox("10", style), exponent, style));
    return box;
}

TTextbookBox NameBox(std::string_view ansi, const TMathStyle& style) {
    if (ansi == PiName) return GlyphBox(style.font(), U'\U0001D70B', style.size());
    std::u32string text;
    for (unsigned char c : ansi) {
        const char32_t italic = italicLetter(c);
        text += italic != 0 ? italic : AnsiToCodePoint(c);
    }
    // The box keeps the italics correction of its last letter, which ScriptedBox uses to move an
    // exponent clear of the slant.
    return TextBox(style.font(), text, style.size());
}

TTextbookBox UprightBox(std::string_view ansi, const TMathStyle& style) {
    std::u32string text;
    for (unsigned char c : ansi)
        text += AnsiToCodePoint(c);
    return TextBox(style.font(), text, style.size());
}

TTextbookBox MinusBox(const TMathStyle& style) {
    return GlyphBox(style.font(), MinusSign, style.size());
}

TTextbookBox ThinSpace(const TMathStyle& style, bool always) {
    return SpaceBox(style.script() && !always ? 0 : 3 * style.mu());
}

TTextbookBox OperatorBox(const TNode* node, const TMathStyle& style) {
    // A joining word gets no space added here; any gap around it has to be in its text.
    if (node->Kind == nkJoin) return UprightBox(node->Text.view(), style);
    // With an 18 px font one mu is 1 px, so = gets 5 px on each side and + gets 4.
    const double space = style.script() ? 0 : (isRelation(node->Kind) ? 5 : 4) * style.mu();
    TTextbookBox box = SpaceBox(space);
    AppendBox(box, GlyphBox(style.font(), operatorSign(node->Kind), style.size()));
    AppendBox(box, SpaceBox(space));
    return box;
}

TTextbookBox FractionBox(const TTextbookBox& numerator, const TTextbookBox& denominator,
                         const TMathStyle& style) {
    const TMathConstants& k = style.font().Constants();
    const double em = style.size();
    const bool display = style.Level == 0;
    const double rule = k.FractionRuleThickness * em;
    const double axis = k.AxisHeight * em;
    const double numeratorGap =
        (display ? k.FractionNumeratorDisplayGapMin : k.FractionNumeratorGapMin) * em;
    const double denominatorGap =
        (display ? k.FractionDenominatorDisplayGapMin : k.FractionDenominatorGapMin) * em;
    // The second term keeps the numerator's lowest ink a full gap above the bar. With axis 5, rule
    // 1, gap 2 and Descent 4 the baseline rises at least 5 + 0.5 + 2 + 4 = 11.5.
    const double up =
        std::max((display ? k.FractionNumeratorDisplayShiftUp : k.FractionNumeratorShiftUp) * em,
                 axis + rule / 2 + numeratorGap + numerator.Descent);
    // Mirrors the numerator: with the same numbers and Ascent 10 the baseline drops at least 10 +
    // 2 + 0.5 - 5 = 7.5, which puts the denominator's top at 2.5, a gap of 2 under the bar's lower
    // edge at 4.5.
    const double down = std::max(
        (display ? k.FractionDenominatorDisplayShiftDown : k.FractionDenominatorShiftDown) * em,
        denominator.Ascent + denominatorGap + rule / 2 - axis);
    const double width = std::max(numerator.Width, denominator.Width);
    const double pad = FractionPadding * em;
    TTextbookBox box;
    PlaceBox(box, numerator, pad + (width - numerator.Width) / 2, up);
    PlaceBox(box, denominator, pad + (width - denominator.Width) / 2, -down);
    AddRule(box, pad, axis + rule / 2, width, rule);
    // The calls above grow the width only to pad + width; this adds the padding on the right.
    box.Width = width + 2 * pad;
    box.Italic = 0;
    box.Compound = true;
    return box;
}

TTextbookBox ScriptedBox(const TTextbookBox& base, const TTextbookBox& exponent,
                         const TMathStyle& style) {
    const TMathConstants& k = style.font().Constants();
    const double em = style.size();
    double shift = (style.Cramped ? k.SuperscriptShiftUpCramped : k.SuperscriptShiftUp) * em;
    // A run of characters keeps the font's standard shift, while a stacked or fenced base lifts
    // the exponent along with its top.
    if (base.Compound)
        shift = std::max(shift,
                         base.Ascent - k.SuperscriptBaselineDropMax * style.superscript().size());
    // Keeps the bottom of a deep exponent, such as a fraction, at least SuperscriptBottomMin above
    // the base's baseline.
    shift = std::max(shift, k.SuperscriptBottomMin * em + exponent.Descent);
    TTextbookBox box = base;
    PlaceBox(box, exponent, base.Width + base.Italic, shift);
    box.Width += k.SpaceAfterScript * em;
    box.Italic = 0;
    box.Compound = true;
    return box;
}

} // namespace vorn
