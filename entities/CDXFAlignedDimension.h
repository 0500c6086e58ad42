// CDXFAlignedDimension: a dimension that also records the two points it measures.
#pragma once

#include "entities/CDXFDimension.h"

class CDXFAlignedDimension : public CDXFDimension
{
public:
    CDXFAlignedDimension(const CString& text, const CString& blockName, double defX, double defY, double textX,
                         double textY, double x1, double y1, double x2, double y2, const CString& styleName)
        : CDXFDimension(text, blockName, defX, defY, textX, textY, styleName), m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2)
    {
    }

    void Write(CDXFWriter& w) override;

private:
    double m_x1, m_y1;  // first measured point
    double m_x2, m_y2;  // second measured point
};
