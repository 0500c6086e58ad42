// CDXFRotatedDimension: an aligned dimension at a rotation angle, carrying its own dimension-style
// overrides (text height, extension, arrow size, text style) as extended data.
#pragma once

#include "entities/CDXFAlignedDimension.h"

class CDXFRotatedDimension : public CDXFAlignedDimension
{
public:
    /// The angle is in degrees; a text style handle of "-1" writes no text style override.
    CDXFRotatedDimension(const CString& text, const CString& blockName, double defX, double defY, double textX,
                         double textY, double x1, double y1, double x2, double y2, const CString& styleName,
                         double rotation, double textHeight, double extension, double arrowSize,
                         const CString& textStyleHandle)
        : CDXFAlignedDimension(text, blockName, defX, defY, textX, textY, x1, y1, x2, y2, styleName),
          m_rotation(rotation), m_textHeight(textHeight), m_extension(extension), m_arrowSize(arrowSize),
          m_textStyleHandle(textStyleHandle)
    {
    }

    void Write(CDXFWriter& w) override;

private:
    double m_rotation;
    double m_textHeight;
    double m_extension;
    double m_arrowSize;
    CString m_textStyleHandle;
};
