#include "entities/CDXFHatch.h"

#include "entities/CDXFDrawnBox.h"
#include "entities/CDXFHatchPattern.h"
#include "writer/CDXFGroupTable.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>
#include <cstring>

namespace {

using namespace dxf::group;

// The groups of the record in order; a slot row takes its value from the array the writer is given.

// After the subclass marker: elevation point and extrusion direction.
constexpr dxf::Group kPlacement[] = {
    dxf::Real(kPoint, 0.0), dxf::Real(Y(kPoint), 0.0), dxf::Real(Z(kPoint), 0.0),
    dxf::Real(210, 0.0), dxf::Real(220, 0.0), dxf::Real(230, 1.0),
};

// After the pattern name: solid or pattern fill, not associative, one boundary path and its flags.
constexpr dxf::Group kFill[] = {dxf::IntSlot(kSolidFill, 0), dxf::Int(kAssociative, 0), dxf::Int(kPathCount, 1),
                                dxf::IntSlot(kPathFlags, 1)};

// A polyline path: whether its vertices carry bulges, closed, the number of vertices.
constexpr dxf::Group kPolylinePath[] = {dxf::IntSlot(kHasBulges, 0), dxf::Int(kClosed, 1), dxf::IntSlot(kPathSize, 1)};

// An ellipse path: one full elliptic arc from 0 to 360 degrees, counter-clockwise (from 360 to 360 readers
// fill nothing); the slots are the five boundary values.
constexpr dxf::Group kEllipsePath[] = {
    dxf::Int(kPathSize, 1),           dxf::Int(kEdgeType, 3),          dxf::RealSlot(kPoint, 0),
    dxf::RealSlot(Y(kPoint), 1),      dxf::RealSlot(kPoint2, 2),       dxf::RealSlot(Y(kPoint2), 3),
    dxf::RealSlot(kEdgeRadius, 4),    dxf::Real(kStartAngle, 0.0),   dxf::Real(kEndAngle, 360.0),
    dxf::Int(kCounterClockwise, 1),
};

// No source boundary objects, normal style, a predefined pattern.
constexpr dxf::Group kPathTail[] = {dxf::Int(kSourceCount, 0), dxf::Int(kHatchStyle, 0), dxf::Int(kPatternType, 1)};

// Pattern angle 0 (each line carries its own), the scale, not doubled, the number of lines.
constexpr dxf::Group kPatternHead[] = {dxf::Real(kPatternAngle, 0.0), dxf::RealSlot(kPatternScale, 0),
                                       dxf::Int(kPatternDouble, 0), dxf::IntSlot(kPatternLineCount, 1)};

// One pattern line: angle, base point, offset, number of dashes; the dashes follow as groups 49.
constexpr dxf::Group kPatternLine[] = {
    dxf::RealSlot(kLineAngle, 0),  dxf::RealSlot(kLineBase, 1),    dxf::RealSlot(kLineBaseY, 2),
    dxf::RealSlot(kLineOffset, 3), dxf::RealSlot(kLineOffsetY, 4), dxf::IntSlot(kDashCount, 5),
};

// Pixel size and one seed point at the origin.
constexpr dxf::Group kSeed[] = {dxf::Real(kPixelSize, 0.001), dxf::Int(kSeedCount, 1), dxf::Real(kPoint, 0.0),
                                dxf::Real(Y(kPoint), 0.0)};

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

void CDXFHatch::Write(CDXFWriter& w)
{
    bool solid = m_pattern == CDXFHatchPattern::kSolid;
    WriteHead(w, "HATCH", LineTypeGroup::None, "AcDbHatch");
    dxf::WriteGroups(w, kPlacement);
    w.WriteCode(kName);
    w.WriteString(m_patternName);
    const double fill[] = {solid ? 1.0 : 0.0, m_kind == kEllipse ? 5.0 : 7.0};
    dxf::WriteGroups(w, kFill, fill);
    if (m_kind == kEllipse) {
        const double edge[] = {Coord(0), Coord(1), Coord(2), Coord(3), Coord(4)};
        dxf::WriteGroups(w, kEllipsePath, edge);
    } else {
        WriteVertices(w);
    }
    dxf::WriteGroups(w, kPathTail);
    if (!solid)
        WritePatternLines(w);
    dxf::WriteGroups(w, kSeed);
}

void CDXFHatch::WriteVertices(CDXFWriter& w) const
{
    bool bulged = m_kind == kCircle;
    int n = GetVertexCount();
    const double path[] = {bulged ? 1.0 : 0.0, static_cast<double>(n)};
    dxf::WriteGroups(w, kPolylinePath, path);
    const double* c = Coords();
    for (int i = 0; i < n; ++i) {
        w.WriteCode(kPoint);
        w.WriteReal(c[2 * i]);
        w.WriteCode(Y(kPoint));
        w.WriteReal(c[2 * i + 1]);
        if (bulged) {  // a half circle to the next vertex
            w.WriteCode(kBulge);
            w.WriteReal(1.0);
        }
    }
}

void CDXFHatch::WritePatternLines(CDXFWriter& w) const
{
    // The pattern is looked up again here rather than kept: it costs no allocation, and the entity stays small.
    CDXFHatchPattern pattern(m_pattern);
    double s = m_scale;
    const double head[] = {s, static_cast<double>(pattern.GetLineCount())};
    dxf::WriteGroups(w, kPatternHead, head);
    for (int i = 0; i < pattern.GetLineCount(); ++i) {
        const CDXFHatchPatternLine& line = pattern.GetLine(i);
        const double values[] = {line.angle, line.baseX * s, line.baseY * s, line.offsetX * s, line.offsetY * s,
                                 static_cast<double>(line.dashCount)};
        dxf::WriteGroups(w, kPatternLine, values);
        for (int k = 0; k < line.dashCount; ++k) {
            w.WriteCode(kDashLength);
            w.WriteReal(line.dashes[k] * s);
        }
    }
}

void CDXFHatch::AddDrawn(CDXFDrawnBox& box) const
{
    if (m_kind == kEllipse) {
        double cx = Coord(0), cy = Coord(1), ax = Coord(2), ay = Coord(3), ratio = Coord(4);
        double ex = std::sqrt(ax * ax + ratio * ay * ratio * ay), ey = std::sqrt(ay * ay + ratio * ax * ratio * ax);
        box.Add(cx - ex, cy - ey);
        box.Add(cx + ex, cy + ey);
        return;
    }
    int n = GetVertexCount();
    const double* c = Coords();
    for (int i = 0; i < n; ++i) {
        if (m_kind != kCircle) {
            box.Add(c[2 * i], c[2 * i + 1]);
            continue;
        }
        // A half circle to the next vertex stays inside the circle over the two.
        int j = (i + 1) % n;
        double mx = (c[2 * i] + c[2 * j]) / 2, my = (c[2 * i + 1] + c[2 * j + 1]) / 2;
        double r = std::hypot(c[2 * j] - c[2 * i], c[2 * j + 1] - c[2 * i + 1]) / 2;
        box.Add(mx - r, my - r);
        box.Add(mx + r, my + r);
    }
}
