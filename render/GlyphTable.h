// The glyph metrics of the lettering font and its fallback, as data generated from the font files by
// tools/glyph-metrics (GlyphTable.cpp), so that texts are measured without the fonts at run time.
#pragma once

#include <cstddef>

namespace dxfrender {

struct FontMetrics
{
    const char* family;
    const char* file;
    int unitsPerEm;
    int ascent, descent;  // above and below the baseline
    int capHeight;        // of the capital H
    int missingAdvance;   // of the box drawn for a character the font lacks
};

struct GlyphAdvance
{
    char32_t character;
    int advance[2];  // in the lettering font and in the fallback font; -1 where it has no glyph
};

/// The lettering font, then the fallback font.
extern const FontMetrics kFontMetrics[2];
/// Sorted by character.
extern const GlyphAdvance kGlyphAdvances[];
extern const std::size_t kGlyphAdvanceCount;

}  // namespace dxfrender
