// The HEADER section: a fixed template of header variables; only the extents and the handle seed vary.
#pragma once

#include "document/CDXFSection.h"

class CDXFHeaderSection : public CDXFSection
{
public:
    void SetExtents(double minX, double minY, double maxX, double maxY)
    {
        m_minX = minX;
        m_minY = minY;
        m_maxX = maxX;
        m_maxY = maxY;
    }
    void SetHandleSeed(long seed) { m_handleSeed = seed; }
    long GetHandleSeed() const { return m_handleSeed; }
    void Write(CDXFWriter& w) override;

private:
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    long m_handleSeed = 0;
};
