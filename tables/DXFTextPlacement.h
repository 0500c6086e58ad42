// Where the lines of a text stand and the box of their ink: a TEXT by its justification, an MTEXT by its
// attachment point. The renderer draws and bounds texts by it, and the library sizes its extents by it,
// so that what is measured is what is drawn.
#pragma once

#include "tables/DXFLetteringMetrics.h"
#include "DXFExport.h"

#include <cstddef>

namespace dxf::lettering {

/// One line of text placed in its entity's units: the origin and the rotation (radians), then the offset
/// of the baseline's start along the text, and the size of one capital height across (sx) and up (sy).
struct TextPlacement
{
    double x, y, angle, dx, dy, sx, sy;
};

/// A TEXT's line, of advance width capital heights: the first and second alignment points, the height,
/// the width factor, the rotation in radians, groups 72 and 73, and the font's depth below the baseline
/// in capital heights (a text on its bottom line stands on it).
struct TextJustification
{
    double x1, y1, x2, y2, height, widthFactor, angle;
    long horizontal, vertical;
};
DXFDRAWING_API TextPlacement PlaceText(const TextJustification& t, double width, double descent);

/// The lines of an MTEXT: its insertion point, height, width factor, rotation in radians, the number of
/// lines and the attachment point (1 to 9; any other is 1).
class DXFDRAWING_API MTextLines
{
public:
    MTextLines(double x, double y, double height, double widthFactor, double angle, std::size_t lines,
               long attachment);
    /// Line i, of advance width capital heights.
    TextPlacement Place(std::size_t i, double width) const;

private:
    double m_x, m_y, m_h, m_widthFactor, m_angle, m_first = 0;
    int m_column = 0;
};

/// The four corners of a line's ink in its entity's units.
/// x, y pairs, bottom left, bottom right, top right, top left.
DXFDRAWING_API void InkCorners(const TextPlacement& p, const TextInk& ink, double corners[8]);

}  // namespace dxf::lettering
