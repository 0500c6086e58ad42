// The glyph metrics of the lettering font and its fallback, as data generated from the font files by
// tools/glyph-metrics (DXFGlyphTable.cpp), so that texts are measured without the fonts at run time, by
// the library for the extents as by the renderer for its pictures.
#pragma once

#include "DXFExport.h"

#include <cstddef>

namespace dxf::lettering {

/// One glyph, in font units: its advance, and the box of its outline (empty for a blank).
struct GlyphMetrics
{
    int advance;  // -1 where the font has no glyph for the character
    int x0, y0, x1, y1;
};

struct FontMetrics
{
    const char* family;
    const char* file;
    int unitsPerEm;
    int ascent, descent;  // above and below the baseline
    int capHeight;        // of the capital H
    GlyphMetrics missing;  // the box drawn for a character the font lacks
};

struct GlyphRow
{
    char32_t character;
    GlyphMetrics glyph[2];  // in the lettering font and in the fallback font
};

/// The lettering font, then the fallback font.
extern DXFDRAWING_API const FontMetrics kFontMetrics[2];
/// Sorted by character.
extern DXFDRAWING_API const GlyphRow kGlyphRows[];
extern DXFDRAWING_API const std::size_t kGlyphRowCount;

}  // namespace dxf::lettering
