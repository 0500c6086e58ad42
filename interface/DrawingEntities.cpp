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
#include "writer/CDXFContext.h"

#include <cmath>
#include <memory>

void CDXFDrawing::Line(double x1, double y1, double x2, double y2)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x1, y1, x2, y2}))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor, m_currentLineType);
        Target().Add<CDXFLine>(x1, y1, x2, y2).SetHead(head);
        LowerMinX(x1);
        LowerMinX(x2);
        LowerMinY(y1);
        LowerMinY(y2);
    });
}

void CDXFDrawing::Point(double x, double y)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x, y}))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor);
        Target().Add<CDXFPoint>(x, y).SetHead(head);
        LowerMinX(x);
        LowerMinY(y);
    });
}

void CDXFDrawing::Solid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x1, y1, x2, y2, x3, y3, x4, y4}))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor);
        Target().Add<CDXFSolid>(x1, y1, x2, y2, x3, y3, x4, y4).SetHead(head);
        for (double x : {x1, x2, x3, x4})
            LowerMinX(x);
        for (double y : {y1, y2, y3, y4})
            LowerMinY(y);
    });
}

void CDXFDrawing::Circle(double x, double y, double r)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x, y, r, x - r, y - r, x + r, y + r}))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor, m_currentLineType);
        Target().Add<CDXFCircle>(x, y, 0.0, r).SetHead(head);
        LowerMinX(x - r);
        LowerMinY(y - r);
        if (m_currentHatch != 0)
            HatchAfterCircle(x, y, r);
    });
}

void CDXFDrawing::Arc(double x1, double y1, double x2, double y2, double start, double end)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x1, y1, x2, y2, start, end, x2 - x1, y1 - y2}))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor, m_currentLineType);
        if (std::fabs(y2 - y1) == std::fabs(x2 - x1)) {
            Target().Add<CDXFArc>(x1, y1, x2, y2, start, end).SetHead(head);
        } else {
            // A box without width or height has no axis ratio: no reader takes the ellipse it would give.
            const dxf::EllipseAxes axes = dxf::EllipseInBox(x1, y1, x2, y2, start, end);
            if (!Finite({axes.start, axes.end}) || !dxf::Drawable(axes))
                return;
            Target().Add<CDXFEllipse>(x1, y1, 0.0, x2, y2, 0.0, start, end).SetHead(head);
        }

        // Only the two end points are looked at, pushed to the box's left or bottom edge past 180 or 270 degrees.
        double a = std::fabs(x2 - x1) / 2, b = std::fabs(y2 - y1) / 2;
        double s = dxf::Radians(start), e = dxf::Radians(end);
        LowerMinX(start > 180 ? x1 : x1 + (x2 - x1) / 2 + a * std::cos(s));
        LowerMinX(end > 180 ? x1 : x1 + (x2 - x1) / 2 + a * std::cos(e));
        LowerMinY(start > 270 ? y2 : y2 + (y1 - y2) / 2 + b * std::sin(s));
        LowerMinY(end > 270 ? y2 : y2 + (y1 - y2) / 2 + b * std::sin(e));
    });
}

void CDXFDrawing::Ellipse(double x1, double y1, double x2, double y2)
{
    Transaction(this, [&] {
        // A box without width or height has no axis ratio: no reader takes the ellipse it would give.
        if (!Ready() || !Finite({x1, y1, x2, y2, x2 - x1, y1 - y2}) ||
            !dxf::Drawable(dxf::EllipseInBox(x1, y1, x2, y2, 0.0, 360.0)))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor, m_currentLineType);
        Target().Add<CDXFEllipse>(x1, y1, 0.0, x2, y2, 0.0, 0.0, 360.0).SetHead(head);
        LowerMinX(x1);
        LowerMinY(y2);
        if (m_currentHatch != 0)
            HatchAfterEllipse(x1, y1, x2, y2);
    });
}

void CDXFDrawing::Polyline(CArray<double, double>& points, long flag)
{
    Transaction(this, [&] {
        // Without one whole vertex there is nothing to draw.
        if (!Ready() || points.GetSize() < 2 || !Finite(points))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor, m_currentLineType);
        Target().Add<CDXFLwPolyline>(points, flag).SetHead(head);
        // Every element counts, also an odd last one that makes no vertex.
        for (int i = 0; i < points.GetSize(); ++i) {
            if (i % 2 == 0)
                LowerMinX(points[i]);
            else
                LowerMinY(points[i]);
        }
    });
}

void CDXFDrawing::Polygon(CArray<double, double>& points)
{
    Transaction(this, [&] {
        if (!Ready() || points.GetSize() < 2 || !Finite(points))
            return;
        Polyline(points, 1);
        if (m_currentHatch != 0)
            HatchAfterPolygon(points);
    });
}

void CDXFDrawing::Rectangle(double x1, double y1, double x2, double y2)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x1, y1, x2, y2}))
            return;
        const double corners[] = {x1, y1, x2, y1, x2, y2, x1, y2};
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor, m_currentLineType);
        Target().Add<CDXFLwPolyline>(corners, 4, 1).SetHead(head);
        for (int i = 0; i < 8; i += 2) {
            LowerMinX(corners[i]);
            LowerMinY(corners[i + 1]);
        }
        if (m_currentHatch != 0)
            HatchAfterRectangle(x1, y1, x2, y2);
    });
}

void CDXFDrawing::Text(double x, double y, CString text, long horizontal, long vertical, double rotation)
{
    Transaction(this, [&] {
        if (Ready())
            Text(x, y, m_document->GetTextHeight(), text, horizontal, vertical, rotation);
    });
}

void CDXFDrawing::Text(double x, double y, double height, CString text, long horizontal, long vertical,
                       double rotation)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x, y, height, rotation}))
            return;
        const CDXFEntityHead& head = Head(TargetLayer(), m_currentColor);
        CDXFText& entity =
            Target().Add<CDXFText>(x, y, CodePageText(text), height, horizontal, vertical, rotation, m_currentStyle);
        // The justified point can still overflow, for a long text of a huge height.
        if (!Finite({entity.GetFirstX(), entity.GetFirstY()})) {
            Target().RemoveLast();
            return;
        }
        entity.SetHead(head);
        LowerMinX(x);
        LowerMinY(y);
    });
}

void CDXFDrawing::BeginBlock(CString name)
{
    Transaction(this, [&] {
        if (!Ready())
            return;
        // Definitions do not nest: one still open is dropped unwritten, once the new one is made.
        m_openBlock = std::make_unique<CDXFBlock>(TableName(name), 0.0, 0.0);
        m_memberLayer = m_document->CurrentLayer();
        m_minX = m_minY = kNoMinimum;
    });
}

void CDXFDrawing::EndBlock()
{
    Transaction(this, [&] {
        if (!Ready() || !m_openBlock)
            return;
        // Readers take names equal by case for one block: a second definition under such a name is dropped.
        if (m_document->HasBlockMeeting(m_openBlock->GetName())) {
            m_openBlock.reset();
            m_memberLayer = CString();
            Raise(DXFMessageId::BlockDefinedAgain);
            return;
        }
        m_openBlock->SetHead(Head(m_memberLayer, 7));
        m_openBlock->SetBasePoint(m_minX, m_minY);
        // The record first: a block that cannot be added stays open, and the record goes with the call.
        m_document->AddBlockRecord(m_openBlock->GetName());
        m_document->AddBlock(std::move(m_openBlock));
        m_memberLayer = CString();
    });
}

void CDXFDrawing::InsertBlock(CString name, double x, double y)
{
    Transaction(this, [&] {
        if (!Ready() || !Finite({x, y}))
            return;
        CString block = TableName(name);
        const CDXFEntityHead& head = Head(m_document->CurrentLayer(), m_currentColor);
        // Never into the open definition, and its point says nothing about the definition's corner.
        m_document->EntityStore().Add<CDXFInsert>(block, x, y).SetHead(head);
    });
}
