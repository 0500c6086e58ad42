// Where the lines of a text go: a TEXT by its justification, an MTEXT by its attachment point. The
// painter and the bounds place texts through it, so that what is measured is what is drawn.
#pragma once

#include "Matrix.h"
#include "RecordReader.h"
#include "Tables.h"

#include <string>
#include <vector>

namespace dxfrender {

/// One line of text placed in its entity's units: the origin and the rotation, then the offset of the
/// baseline's start along the text, and the size of one capital height across (sx) and up (sy); where
/// along its width the text is held (0 start, 0.5 middle, 1 end), and whether the drawing fixes the width.
struct TextPlacement
{
    double x, y, angle, dx, dy, sx, sy;
    double anchor = 0;
    bool fixedWidth = false;
    /// The map from text space (the baseline's start at the origin, capitals 1 high) through m.
    Matrix Through(const Matrix& m) const { return m.Translated(x, y).Rotated(angle).Translated(dx, dy).Scaled(sx, sy); }
};

/// The lines of a TEXT or MTEXT record, decoded, and what places each once its advance is known.
class TextLayout
{
public:
    /// Reads the record; no lines when it draws nothing (no height, or not a text).
    TextLayout(const Record& r, const Tables& tables);
    const std::vector<std::u32string>& Lines() const { return m_lines; }
    /// The placement of line i whose advance is width capital heights.
    TextPlacement Place(std::size_t i, double width) const;

private:
    const Record& m_r;
    bool m_multi = false;
    double m_h = 0, m_widthFactor = 1, m_angle = 0, m_first = 0;
    int m_column = 0;
    std::vector<std::u32string> m_lines;
};

}  // namespace dxfrender
