/*
 * Measures text from constant font tables. LayOut asks FaceOf for the font of each character,
 * joins neighbours of one font into a run and adds up what Advance gives. Lengths are font units
 * divided by the font's capital height, so a caller multiplies by the text height.
 */
#include "Lettering.h"

#include <algorithm>

namespace dxfrender {

namespace {
// The table's row of a character, or nullptr when neither font was measured for it.
const GlyphAdvance* RowOf(char32_t c)
{
    const GlyphAdvance* end = kGlyphAdvances + kGlyphAdvanceCount;
    // The binary search finds a character only while the table is sorted by character.
    const GlyphAdvance* row =
        std::lower_bound(kGlyphAdvances, end, c, [](const GlyphAdvance& g, char32_t v) { return g.character < v; });
    return row != end && row->character == c ? row : nullptr;
}

Face FaceOf(char32_t c)
{
    const GlyphAdvance* row = RowOf(c);
    // A blank takes the font of the text around it in either font; the lettering font has one.
    return row && row->advance[0] >= 0 ? Face::Lettering : Face::Fallback;
}
}  // namespace

const FontMetrics& MetricsOf(Face face) { return kFontMetrics[static_cast<int>(face)]; }

double EmPerCap(Face face)
{
    const FontMetrics& f = MetricsOf(face);
    return static_cast<double>(f.unitsPerEm) / f.capHeight;
}

double Advance(Face face, char32_t c)
{
    const FontMetrics& f = MetricsOf(face);
    const GlyphAdvance* row = RowOf(c);
    // A character the font has no measure for still takes the missing glyph's advance, so it never
    // counts as zero width.
    int units = row && row->advance[static_cast<int>(face)] >= 0 ? row->advance[static_cast<int>(face)] : f.missingAdvance;
    return static_cast<double>(units) / f.capHeight;
}

double Ascent()
{
    return std::max(static_cast<double>(kFontMetrics[0].ascent) / kFontMetrics[0].capHeight,
                    static_cast<double>(kFontMetrics[1].ascent) / kFontMetrics[1].capHeight);
}

double Descent() { return static_cast<double>(kFontMetrics[1].descent) / kFontMetrics[1].capHeight; }

LaidText LayOut(const std::u32string& text)
{
    LaidText out;
    for (char32_t c : text) {
        Face face = FaceOf(c);
        // A run starts where the font changes, at the width reached so far: with advances of 0.8,
        // a third character in the other font starts a run at x 1.6.
        if (out.runs.empty() || out.runs.back().face != face) {
            out.runs.emplace_back();
            out.runs.back().face = face;
            out.runs.back().x = out.width;
        }
        double advance = Advance(face, c);
        out.runs.back().text += c;
        out.runs.back().width += advance;
        out.width += advance;
    }
    return out;
}

}  // namespace dxfrender
