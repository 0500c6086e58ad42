// CDXFDimension: the part of a DIMENSION record every dimension shares: its block, points, text and style.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFDimension : public CDXFEntity
{
public:
    /// The block holds the drawn parts; the definition point lies on the dimension line.
    CDXFDimension(const CString& text, const CString& blockName, double defX, double defY, double textX, double textY,
                  const CString& styleName)
        : m_blockName(blockName), m_defX(defX), m_defY(defY), m_textX(textX), m_textY(textY), m_text(text),
          m_styleName(styleName)
    {
    }

    // No box of its own: a dimension counts for the extents as the origin.
    /// Draws its block where the block stands.
    void AddDrawn(CDXFDrawnBox& box) const override;
    void Write(CDXFWriter& w) override;

private:
    CString m_blockName;
    double m_defX, m_defY;
    double m_textX, m_textY;
    CString m_text;
    CString m_styleName;
};
