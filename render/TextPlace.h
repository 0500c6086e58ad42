// Where the lines of a text go: a TEXT by its justification, an MTEXT by its attachment point. The
// painter and the bounds place texts through it, so that what is measured is what is drawn.
#pragma once

#include "Matrix.h"
#include "Reading.h"

#include <string>
#include <vector>

namespace dxfrender {

/// One line of text placed in its entity's units: the origin and the rotation, then the offset of the
/// baseline's start along the text, and the size of one capital height across (sx) and up (sy).
struct TextPlacement
{
    double x, y, angle, dx, dy, sx, sy;
    /// A height and width that can be drawn (Limits.h).
    bool Drawable() const { return dxfrender::Drawable(sx) && dxfrender::Drawable(sy); }
};

/// The lines of a TEXT or MTEXT record, decoded, and what places each once its advance is known.
class TextLayout
{
public:
    /// Reads the record; no lines when it draws nothing (no height, or not a text).
    TextLayout(const Record& r, const Tables& tables);
    const std::vector<std::u32string>& Lines() const { return m_lines; }
    /// The placement of line i whose advance is width capital heights; descent is the font's depth
    /// below the baseline, in capital heights (a TEXT on its bottom line stands on it).
    TextPlacement Place(std::size_t i, double width, double descent) const;

private:
    const Record& m_r;
    bool m_multi = false;
    double m_h = 0, m_widthFactor = 1, m_angle = 0, m_first = 0;
    int m_column = 0;
    std::vector<std::u32string> m_lines;
};

}  // namespace dxfrender
