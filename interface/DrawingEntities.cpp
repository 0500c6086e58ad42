// The drawing operations that make one entity each, and the block definitions they may go into.
#include "CDXFDrawing.h"

#include "entities/DXFEllipseAxes.h"
#include "document/CDXFDocument.h"
#include "entities/CDXFArc.h"
#include "entities/CDXFBlock.h"
#include "entities/CDXFCircle.h"
#include "entities/CDXFEllipse.h"
#include "entities/CDXFInsert.h"
#include "entities/CDXFLine.h"
#include "entities/CDXFLwPolyline.h"
#include "entities/CDXFPoint.h"
#include "entities/CDXFSolid.h"
#include "entities/CDXFText.h"

#include <cmath>

namespace {
// The block minimum before anything is drawn into a definition.
constexpr double kNoMinimum = 1.7e308;
}

void CDXFDrawing::Line(double x1, double y1, double x2, double y2)
{
    if (!Ready() || !Finite({x1, y1, x2, y2}))
        return;
    CDXFLine* line = new CDXFLine(x1, y1, x2, y2);
    line->SetLineType(m_currentLineType);
    line->SetColor(m_currentColor);
    Place(line);
    LowerMinX(x1);
    LowerMinX(x2);
    LowerMinY(y1);
    LowerMinY(y2);
}

void CDXFDrawing::Point(double x, double y)
{
    if (!Ready() || !Finite({x, y}))
        return;
    CDXFPoint* point = new CDXFPoint(x, y);
    point->SetColor(m_currentColor);
    Place(point);
    LowerMinX(x);
    LowerMinY(y);
}

void CDXFDrawing::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    if (!Ready() || !Finite({x1, y1, x2, y2, x3, y3, x4, y4}))
        return;
    CDXFSolid* solid = new CDXFSolid(x1, y1, x2, y2, x3, y3, x4, y4);
    solid->SetColor(m_currentColor);
    Place(solid);
    for (double x : {x1, x2, x3, x4})
        LowerMinX(x);
    for (double y : {y1, y2, y3, y4})
        LowerMinY(y);
}

void CDXFDrawing::Circle(double x, double y, double r)
{
    if (!Ready() || !Finite({x, y, r, x - r, y - r, x + r, y + r}))
        return;
    CDXFCircle* circle = new CDXFCircle(x, y, 0.0, r);
    circle->SetLineType(m_currentLineType);
    circle->SetColor(m_currentColor);
    Place(circle);
    LowerMinX(x - r);
    LowerMinY(y - r);
    if (m_currentHatch != 0)
        HatchAfterCircle(x, y, r);
}

void CDXFDrawing::Arc(double x1, double y1, double x2, double y2, double start, double end)
{
    if (!Ready() || !Finite({x1, y1, x2, y2, start, end, x2 - x1, y1 - y2}))
        return;
    CDXFEntity* arc;
    if (std::fabs(y2 - y1) == std::fabs(x2 - x1)) {
        arc = new CDXFArc(x1, y1, x2, y2, start, end);
    } else {
        // A box without width or height has no axis ratio: no reader takes the ellipse it would give.
        const dxf::EllipseAxes axes = dxf::EllipseInBox(x1, y1, x2, y2, start, end);
        if (!Finite({axes.start, axes.end}) || !dxf::Drawable(axes))
            return;
        arc = new CDXFEllipse(x1, y1, 0.0, x2, y2, 0.0, start, end);
    }
    arc->SetLineType(m_currentLineType);
    arc->SetColor(m_currentColor);
    Place(arc);

    // Only the two end points are looked at, pushed to the box's left or bottom edge past 180 or 270 degrees.
    double a = std::fabs(x2 - x1) / 2, b = std::fabs(y2 - y1) / 2;
    double s = dxf::Radians(start), e = dxf::Radians(end);
    LowerMinX(start > 180 ? x1 : x1 + (x2 - x1) / 2 + a * std::cos(s));
    LowerMinX(end > 180 ? x1 : x1 + (x2 - x1) / 2 + a * std::cos(e));
    LowerMinY(start > 270 ? y2 : y2 + (y1 - y2) / 2 + b * std::sin(s));
    LowerMinY(end > 270 ? y2 : y2 + (y1 - y2) / 2 + b * std::sin(e));
}

void CDXFDrawing::Ellipse(double x1, double y1, double x2, double y2)
{
    // A box without width or height has no axis ratio: no reader takes the ellipse it would give.
    if (!Ready() || !Finite({x1, y1, x2, y2, x2 - x1, y1 - y2}) ||
        !dxf::Drawable(dxf::EllipseInBox(x1, y1, x2, y2, 0.0, 360.0)))
        return;
    CDXFEllipse* ellipse = new CDXFEllipse(x1, y1, 0.0, x2, y2, 0.0, 0.0, 360.0);
    ellipse->SetLineType(m_currentLineType);
    ellipse->SetColor(m_currentColor);
    Place(ellipse);
    LowerMinX(x1);
    LowerMinY(y2);
    if (m_currentHatch != 0)
        HatchAfterEllipse(x1, y1, x2, y2);
}

void CDXFDrawing::Polyline(CArray<double, double>& points, long flag)
{
    // Without one whole vertex there is nothing to draw.
    if (!Ready() || points.GetSize() < 2 || !Finite(points))
        return;
    CDXFLwPolyline* polyline = new CDXFLwPolyline(points, flag);
    polyline->SetLineType(m_currentLineType);
    polyline->SetColor(m_currentColor);
    Place(polyline);
    // Every element counts, also an odd last one that makes no vertex.
    for (int i = 0; i < points.GetSize(); ++i) {
        if (i % 2 == 0)
            LowerMinX(points[i]);
        else
            LowerMinY(points[i]);
    }
}

void CDXFDrawing::Polygon(CArray<double, double>& points)
{
    if (!Ready() || points.GetSize() < 2 || !Finite(points))
        return;
    Polyline(points, 1);
    if (m_currentHatch != 0)
        HatchAfterPolygon(points);
}

void CDXFDrawing::Rectangle(double x1, double y1, double x2, double y2)
{
    if (!Ready() || !Finite({x1, y1, x2, y2}))
        return;
    const double corners[] = {x1, y1, x2, y1, x2, y2, x1, y2};
    CDXFLwPolyline* rectangle = new CDXFLwPolyline(corners, 4, 1);
    rectangle->SetLineType(m_currentLineType);
    rectangle->SetColor(m_currentColor);
    Place(rectangle);
    for (int i = 0; i < 8; i += 2) {
        LowerMinX(corners[i]);
        LowerMinY(corners[i + 1]);
    }
    if (m_currentHatch != 0)
        HatchAfterRectangle(x1, y1, x2, y2);
}

void CDXFDrawing::Text(double x, double y, CString text, long horizontal, long vertical, double rotation)
{
    if (Ready())
        Text(x, y, m_document->GetTextHeight(), text, horizontal, vertical, rotation);
}

void CDXFDrawing::Text(double x, double y, double height, CString text, long horizontal, long vertical,
                       double rotation)
{
    if (!Ready() || !Finite({x, y, height, rotation}))
        return;
    CDXFText* entity = new CDXFText(x, y, text, height, horizontal, vertical, rotation, m_currentStyle);
    // The justified point can still overflow, for a long text of a huge height.
    if (!Finite({entity->GetFirstX(), entity->GetFirstY()})) {
        delete entity;
        return;
    }
    entity->SetColor(m_currentColor);
    Place(entity);
    LowerMinX(x);
    LowerMinY(y);
}

void CDXFDrawing::BeginBlock(CString name)
{
    if (!Ready())
        return;
    // Definitions do not nest: one still open is dropped unwritten.
    delete m_openBlock;
    m_openBlock = new CDXFBlock(TableName(name), 0.0, 0.0);
    m_memberLayer = m_document->CurrentLayer();
    m_minX = m_minY = kNoMinimum;
}

void CDXFDrawing::EndBlock()
{
    if (!Ready() || !m_openBlock)
        return;
    m_openBlock->SetLayer(m_memberLayer);
    m_openBlock->SetBasePoint(m_minX, m_minY);
    m_document->AddBlock(m_openBlock);
    m_document->AddBlockRecord(m_openBlock->GetName());
    m_openBlock = nullptr;
    m_memberLayer = CString();
}

void CDXFDrawing::InsertBlock(CString name, double x, double y)
{
    if (!Ready() || !Finite({x, y}))
        return;
    CDXFInsert* insert = new CDXFInsert(TableName(name), x, y);
    insert->SetLayer(m_document->CurrentLayer());
    insert->SetColor(m_currentColor);
    // Never into the open definition, and its point says nothing about the definition's corner.
    m_document->AddEntity(insert);
}
