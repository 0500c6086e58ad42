// CDXFEntity: colour, layer and line type name shared by every entity, and the common record head.
#pragma once

#include "writer/CDXFItem.h"
#include "DXFString.h"

class CDXFWriter;

/// An axis-aligned box, x and y only.
struct CDXFBox
{
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

/// Returns the box spanned by two corners given in any order.
inline CDXFBox CornerBox(double x1, double y1, double x2, double y2)
{
    return {x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1};
}

class CDXFEntity : public CDXFItem
{
public:
    CDXFEntity() = default;
    CDXFEntity(const CDXFEntity&) = delete;
    CDXFEntity& operator=(const CDXFEntity&) = delete;

    void SetColor(long color) { m_color = color; }
    long GetColor() const { return m_color; }
    void SetLayer(const CString& name) { m_layer = name; }
    CString GetLayer() const { return m_layer; }
    const CString& LayerName() const { return m_layer; }
    /// Stores the library name of a line type number (empty outside the library).
    void SetLineType(long number);
    const CString& GetLineTypeName() const { return m_lineType; }

    /// Returns the entity's extent; a kind that sets none is the point (0, 0).
    virtual CDXFBox GetBox() const { return CDXFBox(); }

protected:
    /// Which group 6 the head carries.
    enum class LineTypeGroup { None, Name, ByBlock };

    /// Writes 0 type, 5 handle, 100 "AcDbEntity", 8 layer, 6 (as asked), 62 colour, 100 subclass.
    void WriteHead(CDXFWriter& w, const char* type, LineTypeGroup lineType, const char* subclass) const;

    long m_color = 7;
    CString m_layer;
    CString m_lineType;
};
