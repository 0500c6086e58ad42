// CDXFEntity: the head shared by every entity (layer, line type name, colour) and the common record head.
#pragma once

#include "entities/CDXFEntityHead.h"
#include "writer/CDXFItem.h"

class CDXFDrawnBox;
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

    /// Gives the entity its layer, line type and colour; the head must outlive the entity.
    void SetHead(const CDXFEntityHead& head) { m_head = &head; }
    const CDXFEntityHead& Head() const { return *m_head; }

    /// Returns the entity's extent; a kind that sets none is the point (0, 0).
    virtual CDXFBox GetBox() const { return CDXFBox(); }
    /// Adds what the entity draws to a box; a kind whose box is what it draws adds its box.
    virtual void AddDrawn(CDXFDrawnBox& box) const;

protected:
    /// Which group 6 the head carries.
    enum class LineTypeGroup { None, Name, ByBlock };

    /// Writes 0 type, 5 handle, 100 "AcDbEntity", 8 layer, 6 (as asked), 62 colour, 100 subclass.
    void WriteHead(CDXFWriter& w, const char* type, LineTypeGroup lineType, const char* subclass) const;

private:
    const CDXFEntityHead* m_head = &CDXFEntityHead::Unplaced();
};
