// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/math_font.h"

#include <hb-ot.h>
#include <hb.h>

#include <cstdlib>

#include "display/textbook_picture.h"

namespace vorn {

namespace {

// Debian's math fonts, the first found is used; VORN_MATH_FONT names another.
constexpr const char* FontFiles[] = {
    "/usr/share/texmf/fonts/opentype/public/tex-gyre-math/texgyretermes-math.otf",
    "/usr/share/fonts/opentype/texgyre/texgyretermes-math.otf",
    "/usr/share/texmf/fonts/opentype/public/tex-gyre-math/texgyrepagella-math.otf",
    "/usr/share/texmf/fonts/opentype/public/lm-math/latinmodern-math.otf",
};

// The font, at a scale of its own units per em.
struct TLoadedFont {
    hb_font_t* Font = nullptr;
    double PerUnit = 0; // em per font unit
    TMathConstants Constants{};
};

hb_font_t* openFont(const char* path) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path);
    if (blob == nullptr) return nullptr;
    hb_face_t* face = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    if (!hb_ot_math_has_data(face)) {
        hb_face_destroy(face);
        return nullptr;
    }
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    return font;
}

double constant(const TLoadedFont& f, hb_ot_math_constant_t c) {
    return hb_ot_math_get_constant(f.Font, c) * f.PerUnit;
}

void readConstants(TLoadedFont& f) {
    TMathConstants& k = f.Constants;
    k.ScriptScale =
        hb_ot_math_get_constant(f.Font, HB_OT_MATH_CONSTANT_SCRIPT_PERCENT_SCALE_DOWN) / 100.0;
    k.ScriptScriptScale =
        hb_ot_math_get_constant(f.Font, HB_OT_MATH_CONSTANT_SCRIPT_SCRIPT_PERCENT_SCALE_DOWN) /
        100.0;
    k.AxisHeight = constant(f, HB_OT_MATH_CONSTANT_AXIS_HEIGHT);
    k.DelimitedSubFormulaMinHeight =
        constant(f, HB_OT_MATH_CONSTANT_DELIMITED_SUB_FORMULA_MIN_HEIGHT);
    k.FractionRuleThickness = constant(f, HB_OT_MATH_CONSTANT_FRACTION_RULE_THICKNESS);
    k.FractionNumeratorShiftUp = constant(f, HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_SHIFT_UP);
    k.FractionNumeratorDisplayShiftUp =
        constant(f, HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_DISPLAY_STYLE_SHIFT_UP);
    k.FractionDenominatorShiftDown =
        constant(f, HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_SHIFT_DOWN);
    k.FractionDenominatorDisplayShiftDown =
        constant(f, HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_DISPLAY_STYLE_SHIFT_DOWN);
    k.FractionNumeratorGapMin = constant(f, HB_OT_MATH_CONSTANT_FRACTION_NUMERATOR_GAP_MIN);
    k.FractionNumeratorDisplayGapMin =
        constant(f, HB_OT_MATH_CONSTANT_FRACTION_NUM_DISPLAY_STYLE_GAP_MIN);
    k.FractionDenominatorGapMin = constant(f, HB_OT_MATH_CONSTANT_FRACTION_DENOMINATOR_GAP_MIN);
    k.FractionDenominatorDisplayGapMin =
        constant(f, HB_OT_MATH_CONSTANT_FRACTION_DENOM_DISPLAY_STYLE_GAP_MIN);
    k.SuperscriptShiftUp = constant(f, HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP);
    k.SuperscriptShiftUpCramped = constant(f, HB_OT_MATH_CONSTANT_SUPERSCRIPT_SHIFT_UP_CRAMPED);
    k.SuperscriptBottomMin = constant(f, HB_OT_MATH_CONSTANT_SUPERSCRIPT_BOTTOM_MIN);
    k.SuperscriptBaselineDropMax = constant(f, HB_OT_MATH_CONSTANT_SUPERSCRIPT_BASELINE_DROP_MAX);
    k.SpaceAfterScript = constant(f, HB_OT_MATH_CONSTANT_SPACE_AFTER_SCRIPT);
    k.RadicalVerticalGap = constant(f, HB_OT_MATH_CONSTANT_RADICAL_VERTICAL_GAP);
    k.RadicalDisplayVerticalGap =
        constant(f, HB_OT_MATH_CONSTANT_RADICAL_DISPLAY_STYLE_VERTICAL_GAP);
    k.RadicalRuleThickness = constant(f, HB_OT_MATH_CONSTANT_RADICAL_RULE_THICKNESS);
    k.RadicalExtraAscender = constant(f, HB_OT_MATH_CONSTANT_RADICAL_EXTRA_ASCENDER);
}

TLoadedFont loadFont() {
    TLoadedFont f;
    if (const char* chosen = std::getenv("VORN_MATH_FONT"); chosen != nullptr && *chosen != 0) {
        f.Font = openFont(chosen);
    } else {
        for (const char* path : FontFiles)
            if ((f.Font = openFont(path)) != nullptr) break;
    }
    if (f.Font == nullptr) return f;
    const unsigned upem = hb_face_get_upem(hb_font_get_face(f.Font));
    hb_font_set_scale(f.Font, static_cast<int>(upem), static_cast<int>(upem));
    f.PerUnit = 1.0 / upem;
    readConstants(f);
    return f;
}

// Loaded on first use, kept for the run.
const TLoadedFont& font() {
    static const TLoadedFont loaded = loadFont();
    return loaded;
}

// The outline of a glyph as path commands, scaled to px and turned y downwards.
struct TOutline {
    std::vector<TPathCommand> Commands;
    double Scale;
    void add(TPathCommand::TKind kind, double x1, double y1, double x2, double y2, double x,
             double y) {
        Commands.push_back(
            {kind, x1 * Scale, -y1 * Scale, x2 * Scale, -y2 * Scale, x * Scale, -y * Scale});
    }
};

void moveTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Move, 0, 0, 0, 0, x, y);
}
void lineTo(hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
    static_cast<TOutline*>(data)->add(TPathCommand::Line, 0, 0, 0, 0, x, y);
}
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

hb_draw_funcs_t* drawFuncs() {
    static hb_draw_funcs_t* funcs = [] {
        hb_draw_funcs_t* f = hb_draw_funcs_create();
        hb_draw_funcs_set_move_to_func(f, moveTo, nullptr, nullptr);
        hb_draw_funcs_set_line_to_func(f, lineTo, nullptr, nullptr);
        hb_draw_funcs_set_quadratic_to_func(f, quadTo, nullptr, nullptr);
        hb_draw_funcs_set_cubic_to_func(f, cubicTo, nullptr, nullptr);
        hb_draw_funcs_set_close_path_func(f, closePath, nullptr, nullptr);
        hb_draw_funcs_make_immutable(f);
        return f;
    }();
    return funcs;
}

} // namespace

bool MathFontLoaded() {
    return font().Font != nullptr;
}

const TMathConstants& MathConstants() {
    return font().Constants;
}

std::uint32_t MathGlyph(char32_t c) {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font().Font, c, &glyph) ? glyph : 0;
}

TGlyphBox MathGlyphBox(std::uint32_t glyph) {
    const TLoadedFont& f = font();
    TGlyphBox box;
    box.Advance = hb_font_get_glyph_h_advance(f.Font, glyph) * f.PerUnit;
    hb_glyph_extents_t e;
    if (hb_font_get_glyph_extents(f.Font, glyph, &e)) {
        box.Left = e.x_bearing * f.PerUnit;
        box.Right = (e.x_bearing + e.width) * f.PerUnit;
        box.Top = e.y_bearing * f.PerUnit;
        box.Bottom = (e.y_bearing + e.height) * f.PerUnit;
    }
    box.Italic = hb_ot_math_get_glyph_italics_correction(f.Font, glyph) * f.PerUnit;
    return box;
}

std::vector<TGlyphVariant> MathVerticalVariants(std::uint32_t glyph) {
    const TLoadedFont& f = font();
    hb_ot_math_glyph_variant_t variants[64];
    unsigned count = 64;
    hb_ot_math_get_glyph_variants(f.Font, glyph, HB_DIRECTION_TTB, 0, &count, variants);
    std::vector<TGlyphVariant> out;
    for (unsigned k = 0; k < count; ++k)
        out.push_back({variants[k].glyph, variants[k].advance * f.PerUnit});
    return out;
}

std::vector<TGlyphPart> MathVerticalAssembly(std::uint32_t glyph) {
    const TLoadedFont& f = font();
    hb_ot_math_glyph_part_t parts[32];
    unsigned count = 32;
    hb_ot_math_get_glyph_assembly(f.Font, glyph, HB_DIRECTION_TTB, 0, &count, parts, nullptr);
    std::vector<TGlyphPart> out;
    for (unsigned k = 0; k < count; ++k)
        out.push_back({parts[k].glyph, parts[k].start_connector_length * f.PerUnit,
                       parts[k].end_connector_length * f.PerUnit, parts[k].full_advance * f.PerUnit,
                       (parts[k].flags & HB_OT_MATH_GLYPH_PART_FLAG_EXTENDER) != 0});
    return out;
}

double MathMinConnectorOverlap() {
    const TLoadedFont& f = font();
    return hb_ot_math_get_min_connector_overlap(f.Font, HB_DIRECTION_TTB) * f.PerUnit;
}

bool TextbookFontAvailable() {
    return MathFontLoaded();
}

std::vector<TPathCommand> TextbookGlyphOutline(std::uint32_t glyph, double size) {
    TOutline outline{{}, size * font().PerUnit};
    if (MathFontLoaded()) hb_font_get_glyph_shape(font().Font, glyph, drawFuncs(), &outline);
    return outline.Commands;
}

} // namespace vorn
