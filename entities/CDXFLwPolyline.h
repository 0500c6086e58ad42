// CDXFLwPolyline: an open or closed chain of vertices, written as an LWPOLYLINE record.
#pragma once

#include "entities/CDXFEntity.h"
#include "DXFArray.h"

#include <memory>

class CDXFLwPolyline : public CDXFEntity
{
public:
    /// Copies the x, y pairs of the array (an odd last element is dropped); flag 1 closes the chain.
    CDXFLwPolyline(const CArray<double, double>& points, long flag);
    /// Copies count x, y pairs from a plain array.
    CDXFLwPolyline(const double* points, int count, long flag);

    int GetVertexCount() const { return m_count; }
    CDXFBox GetBox() const override;
    void Write(CDXFWriter& w) override;

private:
    std::unique_ptr<double[]> m_points;  // x0, y0, x1, y1, ...
    int m_count;                         // vertices
    long m_flag;
};
