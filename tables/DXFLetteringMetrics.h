// Lettering: which font each character of a text is lettered in (the lettering font where it has the
// glyph, else the fallback) and where it stands, from the generated glyph metrics. Lengths are capital
// heights, since a DXF text height is the height of its capitals.
#pragma once

#include "tables/DXFGlyphTable.h"
#include "DXFExport.h"

#include <string>
#include <vector>

namespace dxf::lettering {

enum class Face { Lettering = 0, Fallback = 1 };

/// Characters of one font, one after the other along the baseline.
struct TextRun
{
    Face face = Face::Lettering;
    std::u32string text;
    double x = 0;      // start from the text's start
    double width = 0;  // advance of the run
};

struct LaidText
{
    std::vector<TextRun> runs;
    double width = 0;  // advance of the whole text
};

/// The runs of a text, starting at 0.
DXFDRAWING_API LaidText LayOut(const std::u32string& text);
/// The metrics of a character's glyph in a face (the missing glyph's where the face has none), font units.
DXFDRAWING_API const GlyphMetrics& GlyphOf(Face face, char32_t c);
/// The advance of a character in a face, capital heights.
DXFDRAWING_API double Advance(Face face, char32_t c);

/// The box of a laid-out text's ink, capital heights from the baseline's start: its left and right ends
/// (left > right without ink), its height above and depth below the baseline.
struct TextInk
{
    double left = 1e300, right = -1e300, ascent = 0, descent = 0;
};
DXFDRAWING_API TextInk InkOf(const LaidText& text);
/// The font metrics of a face.
DXFDRAWING_API const FontMetrics& MetricsOf(Face face);
/// The font size (em) that gives capitals one unit high in a face.
DXFDRAWING_API double EmPerCap(Face face);
/// Height above the baseline that no glyph of either font passes, capital heights.
DXFDRAWING_API double Ascent();
/// Depth of the descenders below the baseline that bottom-justified texts stand on: the fallback font's,
/// the one other readers of the format place such texts by.
DXFDRAWING_API double Descent();

}  // namespace dxf::lettering
