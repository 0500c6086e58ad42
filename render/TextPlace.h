// Where the lines of a text go, read from its record: the library's placement rule (DXFTextPlacement.h)
// over the record's groups. The painter and the bounds place texts through it, so that what is measured
// is what is drawn.
#pragma once

#include "Limits.h"
#include "Matrix.h"
#include "Reading.h"
#include "tables/DXFTextPlacement.h"

#include <string>
#include <vector>

namespace dxfrender {

/// One line of text placed in its entity's units (dxf::lettering::TextPlacement).
struct TextPlacement : dxf::lettering::TextPlacement
{
    TextPlacement(const dxf::lettering::TextPlacement& p) : dxf::lettering::TextPlacement(p) {}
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
    bool m_multi = false;
    dxf::lettering::TextJustification m_text{};
    dxf::lettering::MTextLines m_mtext{0, 0, 0, 1, 0, 1, 1};
    std::vector<std::u32string> m_lines;
};

}  // namespace dxfrender
