// CDXFArc: part of the circle inscribed in a square box, written as an ARC record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFArc : public CDXFEntity
{
public:
    /// Takes the box corners, (x1, y1) top-left and (x2, y2) bottom-right, and the angles in degrees.
    CDXFArc(double x1, double y1, double x2, double y2, double start, double end)
        : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_start(start), m_end(end)
    {
    }

    CDXFBox GetBox() const override;
    void Write(CDXFWriter& w) override;

private:
    // The corners are kept and the centre and radius derived when written: the box stays exact.
    double m_x1, m_y1, m_x2, m_y2;
    double m_start, m_end;
};
