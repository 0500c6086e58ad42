#include "CDXFDrawing.h"

#include "entities/CDXFHatch.h"
#include "entities/DXFEllipseAxes.h"

void CDXFDrawing::HatchPolyline(CArray<double, double>& points)
try {
    Step step(this);
    if (!Ready() || m_currentHatch == 0)
        return;
    // Only whole x, y pairs are written, so a stray last value cannot spoil the hatch.
    int used = points.GetSize() / 2 * 2;
    for (int i = 0; i < used; ++i)
        if (!Finite({points[i]}))
            return;
    PlaceHatch(new CDXFHatch(m_currentHatch, points.GetData(), used, m_hatchScale, CDXFHatch::kPolygon));
} catch (...) {
    Recover(this);
}

// The shapes have checked their values before they ask for their hatch.

void CDXFDrawing::HatchAfterCircle(double x, double y, double r)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    const double boundary[] = {x + r, y, x - r, y};
    PlaceHatch(new CDXFHatch(m_currentHatch, boundary, 4, m_hatchScale, CDXFHatch::kCircle));
}

void CDXFDrawing::HatchAfterEllipse(double x1, double y1, double x2, double y2)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    // The same centre, axis and ratio as the ELLIPSE itself.
    const dxf::EllipseAxes e = dxf::EllipseInBox(x1, y1, x2, y2, 0.0, 360.0);
    const double boundary[] = {e.centerX, e.centerY, e.majorX, e.majorY, e.ratio};
    PlaceHatch(new CDXFHatch(m_currentHatch, boundary, 5, m_hatchScale, CDXFHatch::kEllipse));
}

void CDXFDrawing::HatchAfterPolygon(const CArray<double, double>& points)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    PlaceHatch(new CDXFHatch(m_currentHatch, points, m_hatchScale, CDXFHatch::kPolygon));
}

void CDXFDrawing::HatchAfterRectangle(double x1, double y1, double x2, double y2)
{
    if (!Ready() || m_currentHatch == 0)
        return;
    const double boundary[] = {x1, y1, x2, y1, x2, y2, x1, y2};
    PlaceHatch(new CDXFHatch(m_currentHatch, boundary, 8, m_hatchScale, CDXFHatch::kPolygon));
}

void CDXFDrawing::PlaceHatch(CDXFHatch* hatch)
{
    hatch->SetColor(m_hatchColor);
    Place(hatch);
}
