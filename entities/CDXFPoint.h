// CDXFPoint: a single point in the drawing plane, written as a POINT record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFPoint : public CDXFEntity
{
public:
    CDXFPoint(double x, double y) : m_x(x), m_y(y) {}

    CDXFBox GetBox() const override { return {m_x, m_y, m_x, m_y}; }
    void Write(CDXFWriter& w) override;

private:
    double m_x, m_y;
};
