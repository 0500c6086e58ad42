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
#include <memory>

namespace {
// The block minimum before anything is drawn into a definition.
constexpr double kNoMinimum = 1.7e308;
}

void CDXFDrawing::Line(double x1, double y1, double x2, double y2)
try {
    Step step(this);
    if (!Ready() || !Finite({x1, y1, x2, y2}))
        return;
    auto line = std::make_unique<CDXFLine>(x1, y1, x2, y2);
    line->SetLineType(m_currentLineType);
    line->SetColor(m_currentColor);
    Place(line.release());
    LowerMinX(x1);
    LowerMinX(x2);
    LowerMinY(y1);
    LowerMinY(y2);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Point(double x, double y)
try {
    Step step(this);
    if (!Ready() || !Finite({x, y}))
        return;
    auto point = std::make_unique<CDXFPoint>(x, y);
    point->SetColor(m_currentColor);
    Place(point.release());
    LowerMinX(x);
    LowerMinY(y);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
try {
    Step step(this);
    if (!Ready() || !Finite({x1, y1, x2, y2, x3, y3, x4, y4}))
        return;
    auto solid = std::make_unique<CDXFSolid>(x1, y1, x2, y2, x3, y3, x4, y4);
    solid->SetColor(m_currentColor);
    Place(solid.release());
    for (double x : {x1, x2, x3, x4})
        LowerMinX(x);
    for (double y : {y1, y2, y3, y4})
        LowerMinY(y);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Circle(double x, double y, double r)
try {
    Step step(this);
    if (!Ready() || !Finite({x, y, r, x - r, y - r, x + r, y + r}))
        return;
    auto circle = std::make_unique<CDXFCircle>(x, y, 0.0, r);
    circle->SetLineType(m_currentLineType);
    circle->SetColor(m_currentColor);
    Place(circle.release());
    LowerMinX(x - r);
    LowerMinY(y - r);
    if (m_currentHatch != 0)
        HatchAfterCircle(x, y, r);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Arc(double x1, double y1, double x2, double y2, double start, double end)
try {
    Step step(this);
    if (!Ready() || !Finite({x1, y1, x2, y2, start, end, x2 - x1, y1 - y2}))
        return;
    std::unique_ptr<CDXFEntity> arc;
    if (std::fabs(y2 - y1) == std::fabs(x2 - x1)) {
        arc = std::make_unique<CDXFArc>(x1, y1, x2, y2, start, end);
    } else {
        // A box without width or height has no axis ratio: no reader takes the ellipse it would give.
        const dxf::EllipseAxes axes = dxf::EllipseInBox(x1, y1, x2, y2, start, end);
        if (!Finite({axes.start, axes.end}) || !dxf::Drawable(axes))
            return;
        arc = std::make_unique<CDXFEllipse>(x1, y1, 0.0, x2, y2, 0.0, start, end);
    }
    arc->SetLineType(m_currentLineType);
    arc->SetColor(m_currentColor);
    Place(arc.release());

    // Only the two end points are looked at, pushed to the box's left or bottom edge past 180 or 270 degrees.
    double a = std::fabs(x2 - x1) / 2, b = std::fabs(y2 - y1) / 2;
    double s = dxf::Radians(start), e = dxf::Radians(end);
    LowerMinX(start > 180 ? x1 : x1 + (x2 - x1) / 2 + a * std::cos(s));
    LowerMinX(end > 180 ? x1 : x1 + (x2 - x1) / 2 + a * std::cos(e));
    LowerMinY(start > 270 ? y2 : y2 + (y1 - y2) / 2 + b * std::sin(s));
    LowerMinY(end > 270 ? y2 : y2 + (y1 - y2) / 2 + b * std::sin(e));
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Ellipse(double x1, double y1, double x2, double y2)
try {
    Step step(this);
    // A box without width or height has no axis ratio: no reader takes the ellipse it would give.
    if (!Ready() || !Finite({x1, y1, x2, y2, x2 - x1, y1 - y2}) ||
        !dxf::Drawable(dxf::EllipseInBox(x1, y1, x2, y2, 0.0, 360.0)))
        return;
    auto ellipse = std::make_unique<CDXFEllipse>(x1, y1, 0.0, x2, y2, 0.0, 0.0, 360.0);
    ellipse->SetLineType(m_currentLineType);
    ellipse->SetColor(m_currentColor);
    Place(ellipse.release());
    LowerMinX(x1);
    LowerMinY(y2);
    if (m_currentHatch != 0)
        HatchAfterEllipse(x1, y1, x2, y2);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Polyline(CArray<double, double>& points, long flag)
try {
    Step step(this);
    // Without one whole vertex there is nothing to draw.
    if (!Ready() || points.GetSize() < 2 || !Finite(points))
        return;
    auto polyline = std::make_unique<CDXFLwPolyline>(points, flag);
    polyline->SetLineType(m_currentLineType);
    polyline->SetColor(m_currentColor);
    Place(polyline.release());
    // Every element counts, also an odd last one that makes no vertex.
    for (int i = 0; i < points.GetSize(); ++i) {
        if (i % 2 == 0)
            LowerMinX(points[i]);
        else
            LowerMinY(points[i]);
    }
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Polygon(CArray<double, double>& points)
try {
    Step step(this);
    if (!Ready() || points.GetSize() < 2 || !Finite(points))
        return;
    Polyline(points, 1);
    if (m_currentHatch != 0)
        HatchAfterPolygon(points);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Rectangle(double x1, double y1, double x2, double y2)
try {
    Step step(this);
    if (!Ready() || !Finite({x1, y1, x2, y2}))
        return;
    const double corners[] = {x1, y1, x2, y1, x2, y2, x1, y2};
    auto rectangle = std::make_unique<CDXFLwPolyline>(corners, 4, 1);
    rectangle->SetLineType(m_currentLineType);
    rectangle->SetColor(m_currentColor);
    Place(rectangle.release());
    for (int i = 0; i < 8; i += 2) {
        LowerMinX(corners[i]);
        LowerMinY(corners[i + 1]);
    }
    if (m_currentHatch != 0)
        HatchAfterRectangle(x1, y1, x2, y2);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Text(double x, double y, CString text, long horizontal, long vertical, double rotation)
try {
    Step step(this);
    if (Ready())
        Text(x, y, m_document->GetTextHeight(), text, horizontal, vertical, rotation);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::Text(double x, double y, double height, CString text, long horizontal, long vertical,
                       double rotation)
try {
    Step step(this);
    if (!Ready() || !Finite({x, y, height, rotation}))
        return;
    auto entity = std::make_unique<CDXFText>(x, y, text, height, horizontal, vertical, rotation, m_currentStyle);
    // The justified point can still overflow, for a long text of a huge height.
    if (!Finite({entity->GetFirstX(), entity->GetFirstY()}))
        return;
    entity->SetColor(m_currentColor);
    Place(entity.release());
    LowerMinX(x);
    LowerMinY(y);
} catch (...) {
    Recover(this);
}

void CDXFDrawing::BeginBlock(CString name)
try {
    Step step(this);
    if (!Ready())
        return;
    // Definitions do not nest: one still open is dropped unwritten, once the new one is made.
    CDXFBlock* block = new CDXFBlock(TableName(name), 0.0, 0.0);
    delete m_openBlock;
    m_openBlock = block;
    m_memberLayer = m_document->CurrentLayer();
    m_minX = m_minY = kNoMinimum;
} catch (...) {
    Recover(this);
}

void CDXFDrawing::EndBlock()
try {
    Step step(this);
    if (!Ready() || !m_openBlock)
        return;
    m_openBlock->SetLayer(m_memberLayer);
    m_openBlock->SetBasePoint(m_minX, m_minY);
    // The record first: a block that cannot be added stays open, and the record goes with the call.
    m_document->AddBlockRecord(m_openBlock->GetName());
    m_document->AddBlock(m_openBlock);
    m_openBlock = nullptr;
    m_memberLayer = CString();
} catch (...) {
    Recover(this);
}

void CDXFDrawing::InsertBlock(CString name, double x, double y)
try {
    Step step(this);
    if (!Ready() || !Finite({x, y}))
        return;
    auto insert = std::make_unique<CDXFInsert>(TableName(name), x, y);
    insert->SetLayer(m_document->CurrentLayer());
    insert->SetColor(m_currentColor);
    // Never into the open definition, and its point says nothing about the definition's corner.
    m_document->AddEntity(insert.get());
    insert.release();
} catch (...) {
    Recover(this);
}
