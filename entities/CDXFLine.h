// CDXFLine: a straight segment in the drawing plane, written as a LINE record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFLine : public CDXFEntity
{
public:
    CDXFLine(double x1, double y1, double x2, double y2) : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2) {}

    CDXFBox GetBox() const override;
    void Write(CDXFWriter& w) override;

private:
    // Both ends lie at z 0, so z is not stored.
    double m_x1, m_y1, m_x2, m_y2;
};
