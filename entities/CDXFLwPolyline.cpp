/*
 * Keeps its own flat copy of x, y pairs, from which both the box and the record are computed. The
 * array constructor hands over to the pointer one, so the copying and the handling of an empty
 * chain are in one place.
 */
#include "entities/CDXFLwPolyline.h"

#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

#include <algorithm>

CDXFLwPolyline::CDXFLwPolyline(const CArray<double, double>& points, long flag)
    : CDXFLwPolyline(points.GetData(), points.GetSize() / 2, flag)
{
}

// The count is in vertices, so 3 vertices take 6 doubles. Zero or a negative count stores no array
// and never reads the pointer.
CDXFLwPolyline::CDXFLwPolyline(const double* points, int count, long flag)
    : m_points(count > 0 ? std::make_unique<double[]>(2 * static_cast<size_t>(count)) : nullptr), m_count(count > 0 ? count : 0),
      m_flag(flag)
{
    if (m_count > 0)
        std::copy(points, points + 2 * static_cast<size_t>(m_count), m_points.get());
}

CDXFBox CDXFLwPolyline::GetBox() const
{
    // Without vertices there is no array, so the first vertex below could not be read.
    if (m_count == 0)
        return CDXFBox();
    CDXFBox b{m_points[0], m_points[1], m_points[0], m_points[1]};
    for (int i = 1; i < m_count; ++i) {
        double x = m_points[2 * i], y = m_points[2 * i + 1];
        if (x < b.minX) b.minX = x;
        if (x > b.maxX) b.maxX = x;
        if (y < b.minY) b.minY = y;
        if (y > b.maxY) b.maxY = y;
    }
    return b;
}

void CDXFLwPolyline::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "LWPOLYLINE", LineTypeGroup::Name, "AcDbPolyline");
    // The count goes out ahead of the vertices and must equal the number of pairs the loop writes.
    w.WriteCode(kVertexCount);
    w.WriteInt(m_count);
    w.WriteCode(kFlags);
    w.WriteInt(m_flag);
    for (int i = 0; i < m_count; ++i) {
        w.WriteCode(kPoint);
        w.WriteReal(m_points[2 * i]);
        w.WriteCode(Y(kPoint));
        w.WriteReal(m_points[2 * i + 1]);
    }
}
