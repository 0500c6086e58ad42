// CDXFText: a single line of lettering, written as a TEXT record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFText : public CDXFEntity
{
public:
    /// Takes the point the text is justified to, horizontal 0 left, 1 centre, 2 right, vertical 1 middle,
    /// 3 top, 4 baseline, and the rotation in degrees.
    CDXFText(double x, double y, const CString& text, double height, long horizontal, long vertical, double rotation,
             const CString& style);

    double GetFirstX() const { return m_x1; }
    double GetFirstY() const { return m_y1; }
    CDXFBox GetBox() const override { return {m_x2, m_y2, m_x2, m_y2}; }
    /// The ink of its letters in the lettering font, placed by its justification.
    void AddDrawn(CDXFDrawnBox& box) const override;
    void Write(CDXFWriter& w) override;

private:
    double m_x1, m_y1;  // first alignment point: the justified start of the baseline
    double m_x2, m_y2;  // second alignment point: the point given
    double m_height;
    double m_rotation;  // degrees
    CString m_text;
    CString m_style;
    long m_horizontal;
    long m_vertical;
};
