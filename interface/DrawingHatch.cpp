#include "CDXFDrawing.h"

#include "entities/CDXFEntityStore.h"
#include "entities/CDXFHatch.h"
#include "entities/DXFEllipseAxes.h"

void CDXFDrawing::HatchPolyline(CArray<double, double>& points)
{
    Transaction(this, [&] {
        if (!Ready() || m_currentHatch == 0)
            return;
        // Only whole x, y pairs are written, so a stray last value cannot spoil the hatch.
        int used = points.GetSize() / 2 * 2;
        for (int i = 0; i < used; ++i)
            if (!Finite({points[i]}))
                return;
        PlaceHatch(points.GetData(), used, CDXFHatch::kPolygon);
    });
}

// The shapes have checked their values before they ask for their hatch.

void CDXFDrawing::HatchAfterCircle(double x, double y, double r)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    const double boundary[] = {x + r, y, x - r, y};
    PlaceHatch(boundary, 4, CDXFHatch::kCircle);
}

void CDXFDrawing::HatchAfterEllipse(double x1, double y1, double x2, double y2)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    // The same centre, axis and ratio as the ELLIPSE itself.
    const dxf::EllipseAxes e = dxf::EllipseInBox(x1, y1, x2, y2, 0.0, 360.0);
    const double boundary[] = {e.centerX, e.centerY, e.majorX, e.majorY, e.ratio};
    PlaceHatch(boundary, 5, CDXFHatch::kEllipse);
}

void CDXFDrawing::HatchAfterPolygon(const CArray<double, double>& points)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    PlaceHatch(points.GetData(), points.GetSize(), CDXFHatch::kPolygon);
}

void CDXFDrawing::HatchAfterRectangle(double x1, double y1, double x2, double y2)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    const double boundary[] = {x1, y1, x2, y1, x2, y2, x1, y2};
    PlaceHatch(boundary, 8, CDXFHatch::kPolygon);
}

void CDXFDrawing::PlaceHatch(const double* boundary, int count, long kind)
{
    const CDXFEntityHead& head = Head(TargetLayer(), m_hatchColor);
    Target().Add<CDXFHatch>(m_currentHatch, boundary, count, m_hatchScale, kind).SetHead(head);
}
