// CDXFHatch: one closed boundary filled with a pattern of the library or solid, written as a HATCH record.
#pragma once

#include "entities/CDXFEntity.h"
#include "DXFArray.h"

#include <vector>

class CDXFHatch : public CDXFEntity
{
public:
    /// What the coordinates describe.
    enum Boundary : long
    {
        kPolygon = 0,  // x, y pairs of the vertices, closed back to the first
        kCircle = 1,   // two vertices, each the start of a half-circle arc
        kEllipse = 2   // centre x, y; major-axis end point x, y relative to the centre; minor / major ratio
    };

    /// Takes the pattern index (1 to 98), a copy of the coordinates, the hatch scale and the boundary kind.
    CDXFHatch(long pattern, const CArray<double, double>& coords, double scale, long kind);
    CDXFHatch(long pattern, const double* coords, int count, double scale, long kind);

    /// Returns the number of whole x, y pairs of the coordinates.
    int GetVertexCount() const { return m_count / 2; }
    /// Its boundary: the polygon, the circles over its half-circle arcs, or the ellipse.
    void AddDrawn(CDXFDrawnBox& box) const override;

    void Write(CDXFWriter& w) override;

private:
    const double* Coords() const { return m_count <= kInline ? m_inline : m_heap.data(); }
    double Coord(int i) const { return i < m_count ? Coords()[i] : 0.0; }
    void WriteVertices(CDXFWriter& w) const;
    void WritePatternLines(CDXFWriter& w) const;

    // Circles, ellipses and rectangles fit inline, so they cost no allocation besides the entity.
    static constexpr int kInline = 8;

    long m_pattern;
    const char* m_patternName;  // points into the library, which outlives every drawing
    double m_scale;
    long m_kind;
    int m_count;
    double m_inline[kInline] = {};
    std::vector<double> m_heap;
};
