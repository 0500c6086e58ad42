#include "CDXFHatch.h"

#include "CDXFHatchPattern.h"
#include "document/CDXFGroupTable.h"
#include "document/CDXFWriter.h"

#include <cmath>
#include <cstring>

namespace {

// Groups between the subclass marker and the pattern name: elevation point and extrusion direction.
constexpr dxf::Group kPlacement[] = {
    dxf::Real(10, 0.0), dxf::Real(20, 0.0), dxf::Real(30, 0.0),
    dxf::Real(210, 0.0), dxf::Real(220, 0.0), dxf::Real(230, 1.0),
};

// Not associative, one boundary path.
constexpr dxf::Group kPathHead[] = {dxf::Int(71, 0), dxf::Int(91, 1)};

// No source boundary objects, normal style, a predefined pattern.
constexpr dxf::Group kPathTail[] = {dxf::Int(97, 0), dxf::Int(75, 0), dxf::Int(76, 1)};

// Pattern angle 0 (each line carries its own); the scale follows.
constexpr dxf::Group kPatternAngle[] = {dxf::Real(52, 0.0)};

// Pixel size and one seed point at the origin.
constexpr dxf::Group kSeed[] = {dxf::Real(47, 0.001), dxf::Int(98, 1), dxf::Real(10, 0.0), dxf::Real(20, 0.0)};

}  // namespace

CDXFHatch::CDXFHatch(long pattern, const CArray<double, double>& coords, double scale, long kind)
    : CDXFHatch(pattern, coords.GetData(), coords.GetSize(), scale, kind)
{
}

CDXFHatch::CDXFHatch(long pattern, const double* coords, int count, double scale, long kind)
    : m_pattern(pattern), m_patternName(CDXFHatchPattern(pattern).GetName()), m_scale(scale), m_kind(kind),
      m_count(count > 0 && coords ? count : 0)
{
    if (m_count == 0)
        return;
    if (m_count <= kInline)
        std::memcpy(m_inline, coords, sizeof(double) * static_cast<unsigned>(m_count));
    else
        m_heap.assign(coords, coords + m_count);
}

CDXFBox CDXFHatch::GetBox() const
{
    if (m_kind == kEllipse) {
        double cx = Coord(0), cy = Coord(1), mx = Coord(2), my = Coord(3), ratio = std::fabs(Coord(4));
        double hx = std::sqrt(mx * mx + ratio * ratio * my * my);
        double hy = std::sqrt(my * my + ratio * ratio * mx * mx);
        return {cx - hx, cy - hy, cx + hx, cy + hy};
    }
    int n = GetVertexCount();
    if (n == 0)
        return CDXFBox();
    const double* c = Coords();
    CDXFBox b{c[0], c[1], c[0], c[1]};
    for (int i = 1; i < n; ++i) {
        double x = c[2 * i], y = c[2 * i + 1];
        if (x < b.minX) b.minX = x;
        if (x > b.maxX) b.maxX = x;
        if (y < b.minY) b.minY = y;
        if (y > b.maxY) b.maxY = y;
    }
    if (m_kind == kCircle) {
        // The two vertices are the ends of a diameter: the circle reaches half of it above and below.
        double r = 0.5 * std::hypot(b.maxX - b.minX, b.maxY - b.minY);
        double cx = 0.5 * (b.minX + b.maxX), cy = 0.5 * (b.minY + b.maxY);
        return {cx - r, cy - r, cx + r, cy + r};
    }
    return b;
}

void CDXFHatch::Write(CDXFWriter& w)
{
    WriteHead(w, "HATCH", LineTypeGroup::None, "AcDbHatch");
    dxf::WriteGroups(w, kPlacement);
    w.WriteCode(2);
    w.WriteString(m_patternName);
    w.WriteCode(70);
    w.WriteInt(m_pattern == CDXFHatchPattern::kSolid ? 1 : 0);
    dxf::WriteGroups(w, kPathHead);
    w.WriteCode(92);
    w.WriteInt(m_kind == kEllipse ? 5 : 7);
    if (m_kind == kEllipse)
        WriteEllipseEdge(w);
    else
        WriteVertices(w);
    dxf::WriteGroups(w, kPathTail);
    if (m_pattern != CDXFHatchPattern::kSolid)
        WritePatternLines(w);
    dxf::WriteGroups(w, kSeed);
}

void CDXFHatch::WriteVertices(CDXFWriter& w) const
{
    bool bulged = m_kind == kCircle;
    w.WriteCode(72);
    w.WriteInt(bulged ? 1 : 0);
    w.WriteCode(73);
    w.WriteInt(1);
    int n = GetVertexCount();
    w.WriteCode(93);
    w.WriteInt(n);
    const double* c = Coords();
    for (int i = 0; i < n; ++i) {
        w.WriteCode(10);
        w.WriteReal(c[2 * i]);
        w.WriteCode(20);
        w.WriteReal(c[2 * i + 1]);
        if (bulged) {
            w.WriteCode(42);
            w.WriteReal(1.0);
        }
    }
}

void CDXFHatch::WriteEllipseEdge(CDXFWriter& w) const
{
    w.WriteCode(93);
    w.WriteInt(1);
    w.WriteCode(72);
    w.WriteInt(3);
    w.WriteCode(10);
    w.WriteReal(Coord(0));
    w.WriteCode(20);
    w.WriteReal(Coord(1));
    w.WriteCode(11);
    w.WriteReal(Coord(2));
    w.WriteCode(21);
    w.WriteReal(Coord(3));
    w.WriteCode(40);
    w.WriteReal(Coord(4));
    w.WriteCode(50);
    w.WriteReal(360.0);
    w.WriteCode(51);
    w.WriteReal(360.0);
    w.WriteCode(73);
    w.WriteInt(1);
}

void CDXFHatch::WritePatternLines(CDXFWriter& w) const
{
    // The pattern is looked up again here rather than kept, as the record is written once.
    CDXFHatchPattern pattern(m_pattern);
    double s = m_scale;
    dxf::WriteGroups(w, kPatternAngle);
    w.WriteCode(41);
    w.WriteReal(s);
    w.WriteCode(77);
    w.WriteInt(0);
    w.WriteCode(78);
    w.WriteInt(pattern.GetLineCount());
    for (int i = 0; i < pattern.GetLineCount(); ++i) {
        const CDXFHatchPatternLine& line = pattern.GetLine(i);
        w.WriteCode(53);
        w.WriteReal(line.angle);
        w.WriteCode(43);
        w.WriteReal(line.baseX * s);
        w.WriteCode(44);
        w.WriteReal(line.baseY * s);
        w.WriteCode(45);
        w.WriteReal(line.offsetX * s);
        w.WriteCode(46);
        w.WriteReal(line.offsetY * s);
        w.WriteCode(79);
        w.WriteInt(line.dashCount);
        for (int k = 0; k < line.dashCount; ++k) {
            w.WriteCode(49);
            w.WriteReal(line.dashes[k] * s);
        }
    }
}
