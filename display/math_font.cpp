// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/math_font.h"

#include <hb-ot.h>
#include <hb.h>

#include <cstdlib>

namespace vorn {

namespace {

// Debian's math fonts, the first found is used; VORN_MATH_FONT names another.
constexpr char FontFiles[][80] = {
    "/usr/share/texmf/fonts/opentype/public/tex-gyre-math/texgyretermes-math.otf",
    "/usr/share/fonts/opentype/texgyre/texgyretermes-math.otf",
    "/usr/share/texmf/fonts/opentype/public/tex-gyre-math/texgyrepagella-math.otf",
    "/usr/share/texmf/fonts/opentype/public/lm-math/latinmodern-math.otf",
};

// Gives null both for a file that cannot be read and for a font without a MATH table, so
// openChosenFont can treat the two alike and go on to its next path. The caller owns the font it
// gets.
hb_font_t* openFont(const char* path) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path);
    if (blob == nullptr) return nullptr;
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz objects count references: the face keeps the blob and the font keeps the face. Each
    // local reference is therefore dropped as soon as the next object holds its own, and
    // destroying the font later releases the whole chain.
    hb_blob_destroy(blob);
    if (!hb_ot_math_has_data(face)) {
        hb_face_destroy(face);
        return nullptr;
    }
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    return font;
}

// A constant of the MATH table, in em.
struct TConstantReader {
    hb_font_t* Font;
    double PerUnit;
    double operator()(hb_ot_math_constant_t c) const {
        return hb_ot_math_get_constant(Font, c) * PerUnit;
    }
};

// Relies on the font's scale already being its units per em, because perUnit turns what HarfBuzz
// returns into em.
TMathConstants readConstants(hb_font_t* font, double perUnit) {
    const TConstantReader constant{font, perUnit};
    TMathConstants k;
    // The two script scales are percentages, which the font's scale does not touch, so they bypass
    // the reader: 70 becomes 0.7 here, but with 1000 units per em the reader would make it 0.07.
    k.ScriptScale =
        hb_ot_math_get_constant(font, HB_OT_MATH_CONSTANT_SCRIPT_PERCENT_SCALE_DOWN) / 100.0;
    k.ScriptScriptScale =
        hb_ot_math_get_constant(font, HB_OT_MATH_CONSTANT_SCRIPT_SCRIPT_PERCENT_SCALE_DOWN) / 100.0;
    k.AxisHeight = constant(HB_OT_MATH_CONSTANT_AXIS_HEIGHT);
    k.DelimitedSubFormulaMinHeight = constant(HB_OT_MATH_CONSTANT_DELIMITED_SUB_FORMULA_MIN_HEIGHT);
    k.FractionRuleThickness = constant(HB_OT_MATH_CONSTANT_FRACTION_RULE_THICKNESS);
    k.FractionNumeratorShiftUp = constant(HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_SHIFT_UP);
    k.FractionNumeratorDisplayShiftUp =
        constant(HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_DISPLAY_STYLE_SHIFT_UP);
    k.FractionDenominatorShiftDown = constant(HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_SHIFT_DOWN);
    k.FractionDenominatorDisplayShiftDown =
        constant(HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_DISPLAY_STYLE_SHIFT_DOWN);
    k.FractionNumeratorGapMin = constant(HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_GAP_MIN);
    k.FractionNumeratorDisplayGapMin =
        constant(HB_OT_MATH_CONSTANT_FRACTION_NUM_DISPLAY_STYLE_GAP_MIN);
    k.FractionDenominatorGapMin = constant(HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_GAP_MIN);
    k.FractionDenominatorDisplayGapMin =
        constant(HB_OT_MATH_CONSTANT_FRACTION_DENOM_DISPLAY_STYLE_GAP_MIN);
    k.SuperscriptShiftUp = constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP);
    k.SuperscriptShiftUpCramped = constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP_CRAMPED);
    k.SuperscriptBottomMin = constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MIN);
    k.SuperscriptBaselineDropMax = constant(HB_OT_MATH_CONSTANT_SUPERSCRIPT_BASELINE_DROP_MAX);
    k.SpaceAfterScript = constant(HB_OT_MATH_CONSTANT_SPACE_AFTER_SCRIPT);
    k.RadicalVerticalGap = constant(HB_OT_MATH_CONSTANT_RADICAL_VERTICAL_GAP);
    k.RadicalDisplayVerticalGap = constant(HB_OT_MATH_CONSTANT_RADICAL_DISPLAY_STYLE_VERTICAL_GAP);
    k.RadicalRuleThickness = constant(HB_OT_MATH_CONSTANT_RADICAL_RULE_THICKNESS);
    k.RadicalExtraAscender = constant(HB_OT_MATH_CONSTANT_RADICAL_EXTRA_ASCENDER);
    return k;
}

// A non-empty VORN_MATH_FONT is final: when that file fails to open, the result is null and the
// list is not tried. An empty value counts as unset.
hb_font_t* openChosenFont() {
    if (const char* chosen = std::getenv("VORN_MATH_FONT"); chosen != nullptr && *chosen != 0)
        return openFont(chosen);
    for (const char* path : FontFiles)
        if (hb_font_t* font = openFont(path)) return font;
    return nullptr;
}

// The outline of a glyph as path commands, scaled to px and turned y downwards.
struct TOutline {
    std::vector<TPathCommand> Commands;
    // Pixels per font unit. At 20 px per em and 1000 units per em it is 0.02, so the font's point
    // (500, 700) is stored as (10, -14).
    double Scale;
    void add(TPathCommand::TKind kind, double x1, double y1, double x2, double y2, double x,
             double y) {
        Commands.push_back(
            {kind, x1 * Scale, -y1 * Scale, x2 * Scale, -y2 * Scale, x * Scale, -y * Scale});
    }
};

// HarfBuzz calls these five functions while it walks a glyph; data is the TOutline that
// GlyphOutline hands over. Coordinates a command does not use are passed as 0.
void moveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Move, 0, 0, 0, 0, x, y);
}
void lineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Line, 0, 0, 0, 0, x, y);
}
// A quadratic curve has one control point, kept in the first pair; the second pair stays 0.
void quadTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x, float y,
            void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Quad, cx, cy, 0, 0, x, y);
}
void cubicTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x,
             float c2y, float x, float y, void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Cubic, c1x, c1y, c2x, c2y, x, y);
}
void closePath(hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Close, 0, 0, 0, 0, 0, 0);
}

// Built once for each loaded TMathFont and used again by every GlyphOutline call; the caller owns
// the result.
hb_draw_funcs_t* newDrawFuncs() {
    hb_draw_funcs_t* f = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(f, moveTo, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(f, lineTo, nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(f, quadTo, nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(f, cubicTo, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(f, closePath, nullptr, nullptr);
    hb_draw_funcs_make_immutable(f);
    return f;
}

} // namespace

TMathFont::TMathFont() : font_(openChosenFont()) {
    // Without a font the object stays valid but empty: draw_ is null, perUnit_ is 0 and the
    // constants are all 0.
    if (font_ == nullptr) return;
    const unsigned upem = hb_face_get_upem(hb_font_get_face(font_));
    // With the scale equal to the units per em, HarfBuzz answers in whole font units, and perUnit_
    // turns them into em: 250 of 1000 units is 0.25. This has to come before readConstants, whose
    // values would otherwise be off by the ratio of the scales.
    hb_font_set_scale(font_, static_cast<int>(upem), static_cast<int>(upem));
    perUnit_ = 1.0 / upem;
    constants_ = readConstants(font_, perUnit_);
    draw_ = newDrawFuncs();
}

// HarfBuzz's destroy functions accept null, so an object that found no font needs no test here.
TMathFont::~TMathFont() {
    hb_draw_funcs_destroy(draw_);
    hb_font_destroy(font_);
}

std::uint32_t TMathFont::Glyph(char32_t c) const {
    hb_codepoint_t glyph = 0;
    // A failed lookup is turned into 0, the number OpenType keeps for the missing glyph.
    return hb_font_get_nominal_glyph(font_, c, &glyph) ? glyph : 0;
}

TGlyphBox TMathFont::GlyphBox(std::uint32_t glyph) const {
    TGlyphBox box;
    box.Advance = hb_font_get_glyph_h_advance(font_, glyph) * perUnit_;
    hb_glyph_extents_t e;
    // When the font gives no extents, the ink box keeps its zeros and only the advance and the
    // italics correction are filled in.
    if (hb_font_get_glyph_extents(font_, glyph, &e)) {
        box.Left = e.x_bearing * perUnit_;
        box.Right = (e.x_bearing + e.width) * perUnit_;
        box.Top = e.y_bearing * perUnit_;
        // HarfBuzz measures the height downwards from the top bearing, so it is normally negative:
        // a bearing of 700 and a height of -900 put the bottom at -200 units.
        box.Bottom = (e.y_bearing + e.height) * perUnit_;
    }
    box.Italic = hb_ot_math_get_glyph_italics_correction(font_, glyph) * perUnit_;
    return box;
}

std::vector<TGlyphVariant> TMathFont::VerticalVariants(std::uint32_t glyph) const {
    hb_ot_math_glyph_variant_t variants[64];
    unsigned count = 64;
    // count goes in as the room in the array and comes back as the number of entries written, so
    // the loop below reads only filled ones. Variants after the 64th are left out.
    hb_ot_math_get_glyph_variants(font_, glyph, HB_DIRECTION_TTB, 0, &count, variants);
    std::vector<TGlyphVariant> out;
    for (unsigned k = 0; k < count; ++k)
        out.push_back({variants[k].glyph, variants[k].advance * perUnit_});
    return out;
}

std::vector<TGlyphPart> TMathFont::VerticalAssembly(std::uint32_t glyph) const {
    hb_ot_math_glyph_part_t parts[32];
    unsigned count = 32;
    // count works as in VerticalVariants, with room for 32 parts; a glyph without an assembly
    // brings it back as 0. The last argument declines the assembly's italics correction.
    hb_ot_math_get_glyph_assembly(font_, glyph, HB_DIRECTION_TTB, 0, &count, parts, nullptr);
    std::vector<TGlyphPart> out;
    for (unsigned k = 0; k < count; ++k)
        out.push_back({parts[k].glyph, parts[k].start_connector_length * perUnit_,
                       parts[k].end_connector_length * perUnit_, parts[k].full_advance * perUnit_,
                       (parts[k].flags & HB_OT_MATH_GLYPH_PART_FLAG_EXTENDER) != 0});
    return out;
}

double TMathFont::MinConnectorOverlap() const {
    return hb_ot_math_get_min_connector_overlap(font_, HB_DIRECTION_TTB) * perUnit_;
}

std::vector<TPathCommand> TMathFont::GlyphOutline(std::uint32_t glyph, double size) const {
    TOutline outline{{}, size * perUnit_};
    // This test makes the method usable without a font: draw_ and font_ are then null, and the
    // empty command list is returned.
    if (Loaded()) hb_font_get_glyph_shape(font_, glyph, draw_, &outline);
    return outline.Commands;
}

} // namespace vorn
