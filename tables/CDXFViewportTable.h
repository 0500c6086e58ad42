// The VPORT table: the active viewport, whose view the write pass fits to the drawing extents.
#pragma once

#include "tables/CDXFTable.h"

class CDXFViewport : public CDXFItem
{
public:
    CDXFViewport(double centerX, double centerY) : m_centerX(centerX), m_centerY(centerY) {}

    void SetViewCenter(double x, double y)
    {
        m_centerX = x;
        m_centerY = y;
    }
    void SetViewHeight(double height) { m_height = height; }
    double GetCenterX() const { return m_centerX; }
    double GetCenterY() const { return m_centerY; }
    double GetHeight() const { return m_height; }

    void Write(CDXFWriter& w) override;

private:
    double m_centerX;
    double m_centerY;
    double m_height = 1.0;
};

class CDXFViewportTable : public CDXFRecordTable<CDXFViewport>
{
public:
    /// Appends a viewport "*ACTIVE" with this view centre and view height 1.0.
    void AddViewport(double centerX, double centerY) { m_records.emplace_back(centerX, centerY); }
    /// Sets the view centre and the view height of the first viewport.
    void SetViewCenter(double x, double y)
    {
        if (!m_records.empty())
            m_records.front().SetViewCenter(x, y);
    }
    void SetViewHeight(double height)
    {
        if (!m_records.empty())
            m_records.front().SetViewHeight(height);
    }

    void Write(CDXFWriter& w) override { WriteTable(w, "VPORT"); }
};
