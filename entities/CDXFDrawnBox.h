// CDXFDrawnBox: the box of what a drawing's entities draw, the way a reader sees them: texts by their
// lettering, hatches by their boundaries, insertions and dimensions by their blocks. The header's
// extents fall back on it where the entities' own boxes enclose no area.
#pragma once

#include "entities/CDXFEntity.h"
#include "DXFString.h"

#include <functional>

class CDXFBlock;

class CDXFDrawnBox
{
public:
    /// Finds a closed block definition by its name, or nullptr.
    using BlockOf = std::function<const CDXFBlock*(const CString& name)>;
    /// Tells whether a text style letters in the shape font of the smooth-bar sign.
    using SymbolStyle = std::function<bool(const CString& style)>;

    CDXFDrawnBox(BlockOf blockOf, SymbolStyle symbolStyle)
        : m_blockOf(std::move(blockOf)), m_symbolStyle(std::move(symbolStyle))
    {
    }

    /// Takes in a point of the current block placement; points that are not finite are left out.
    void Add(double x, double y);
    void Add(const CDXFBox& b)
    {
        Add(b.minX, b.minY);
        Add(b.maxX, b.maxY);
    }
    /// Takes in the members of a block moved by (dx, dy); a missing block, or one nested too deep, adds
    /// nothing.
    void AddBlock(const CString& name, double dx, double dy);
    /// The base point of a block, or false when there is none of that name.
    bool BaseOf(const CString& name, double* x, double* y) const;
    bool IsSymbolStyle(const CString& style) const { return m_symbolStyle(style); }

    bool Empty() const { return m_box.minX > m_box.maxX || m_box.minY > m_box.maxY; }
    const CDXFBox& Box() const { return m_box; }

private:
    static constexpr int kMaxDepth = 16;  // blocks inside blocks, as a reader follows them
    BlockOf m_blockOf;
    SymbolStyle m_symbolStyle;
    CDXFBox m_box{1e300, 1e300, -1e300, -1e300};
    double m_dx = 0, m_dy = 0;
    int m_depth = 0;
};
