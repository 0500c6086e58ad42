/*
 * Splits a text into runs of one font each and measures them from the generated glyph table.
 * LayOut picks a face for each character and sums the advances; InkOf then walks those runs and
 * joins the glyph boxes. Both look glyphs up through GlyphOf, so a character without a glyph still
 * takes the space of the missing glyph.
 */
#include "tables/DXFLetteringMetrics.h"

#include <algorithm>

namespace dxf::lettering {

namespace {
// The table's row of a character, or nullptr when neither font was measured for it.
const GlyphRow* RowOf(char32_t c)
{
    const GlyphRow* end = kGlyphRows + kGlyphRowCount;
    const GlyphRow* row =
        std::lower_bound(kGlyphRows, end, c, [](const GlyphRow& g, char32_t v) { return g.character < v; });
    // The search gives the first row not below c, which may be the end or a later character's row.
    return row != end && row->character == c ? row : nullptr;
}

Face FaceOf(char32_t c)
{
    const GlyphRow* row = RowOf(c);
    // A character that neither font has goes to the fallback too, and GlyphOf then gives that
    // font's missing glyph.
    return row && row->glyph[0].advance >= 0 ? Face::Lettering : Face::Fallback;
}
}  // namespace

const FontMetrics& MetricsOf(Face face) { return kFontMetrics[static_cast<int>(face)]; }

double EmPerCap(Face face)
{
    const FontMetrics& f = MetricsOf(face);
    return static_cast<double>(f.unitsPerEm) / f.capHeight;
}

const GlyphMetrics& GlyphOf(Face face, char32_t c)
{
    const GlyphRow* row = RowOf(c);
    const GlyphMetrics* g = row ? &row->glyph[static_cast<int>(face)] : nullptr;
    return g && g->advance >= 0 ? *g : MetricsOf(face).missing;
}

double Advance(Face face, char32_t c)
{
    return static_cast<double>(GlyphOf(face, c).advance) / MetricsOf(face).capHeight;
}

TextInk InkOf(const LaidText& text)
{
    TextInk ink;
    for (const TextRun& run : text.runs) {
        double cap = MetricsOf(run.face).capHeight, x = run.x;
        for (char32_t c : run.text) {
            const GlyphMetrics& g = GlyphOf(run.face, c);
            // A blank has an empty box: it moves x on but must not widen the ink.
            if (g.x1 > g.x0 || g.y1 > g.y0) {
                ink.left = std::min(ink.left, x + g.x0 / cap);
                ink.right = std::max(ink.right, x + g.x1 / cap);
                ink.ascent = std::max(ink.ascent, g.y1 / cap);
                // y0 is negative below the baseline: -150 at a capHeight of 600 gives a descent of
                // 0.25.
                ink.descent = std::max(ink.descent, -g.y0 / cap);
            }
            x += g.advance / cap;
        }
    }
    return ink;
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
        if (out.runs.empty() || out.runs.back().face != face) {
            out.runs.emplace_back();
            out.runs.back().face = face;
            // The width does not count this character yet, so it is where the run starts.
            out.runs.back().x = out.width;
        }
        double advance = Advance(face, c);
        out.runs.back().text += c;
        out.runs.back().width += advance;
        out.width += advance;
    }
    return out;
}

}  // namespace dxf::lettering
