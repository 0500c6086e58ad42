// The HEADER section: a fixed template of header variables; only the extents, the handle seed and the
// drawing's unit vary.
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
    /// The unit of the drawing's lengths ($INSUNITS, release 2000 files only): 0 unitless, 4 mm, 5 cm, 6 m...
    void SetUnits(long units) { m_units = units; }
    long GetUnits() const { return m_units; }
    void Write(CDXFWriter& w) override;

private:
    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0;
    long m_handleSeed = 0;
    long m_units = 0;
};
