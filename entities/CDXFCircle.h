// CDXFCircle: a full circle, written as a CIRCLE record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFCircle : public CDXFEntity
{
public:
    CDXFCircle(double x, double y, double z, double r) : m_x(x), m_y(y), m_z(z), m_r(r) {}

    CDXFBox GetBox() const override { return {m_x - m_r, m_y - m_r, m_x + m_r, m_y + m_r}; }
    void Write(CDXFWriter& w) override;

private:
    double m_x, m_y, m_z, m_r;
};
