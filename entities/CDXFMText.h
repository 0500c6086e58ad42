// CDXFMText: a multi-line text centred on its insertion point, written as an MTEXT record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFMText : public CDXFEntity
{
public:
    /// Takes the rotation in degrees.
    CDXFMText(const CString& text, double x, double y, double height, double rotation, const CString& style);

    CDXFBox GetBox() const override { return {m_x, m_y, m_x, m_y}; }
    /// The ink of its lines in the lettering font, centred on its insertion point.
    void AddDrawn(CDXFDrawnBox& box) const override;
    void Write(CDXFWriter& w) override;

private:
    double m_x, m_y;
    double m_height;
    double m_rotation; // radians
    CString m_text;
    CString m_style;
};
