/*
 * Writes the record head that entity kinds share and supplies the default drawn extent.
 */
#include "entities/CDXFEntity.h"

#include "entities/CDXFDrawnBox.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

void CDXFEntity::WriteHead(CDXFWriter& w, const char* type, LineTypeGroup lineType, const char* subclass) const
{
    using namespace dxf::group;
    w.WriteCode(kType);
    w.WriteString(type);
    w.WriteNewHandle(kHandle);
    w.WriteCode(kSubclass);
    w.WriteString("AcDbEntity");
    w.WriteCode(kLayer);
    w.WriteString(m_head->layer);
    if (lineType == LineTypeGroup::Name) {
        w.WriteCode(kLineType);
        w.WriteString(m_head->lineType);
    } else if (lineType == LineTypeGroup::ByBlock) {
        w.WriteCode(kLineType);
        w.WriteString("ByBlock");
    }
    w.WriteCode(kColor);
    w.WriteInt(m_head->color);
    // This second marker opens the kind's own groups, so the caller must write those straight
    // after the head.
    w.WriteCode(kSubclass);
    w.WriteString(subclass);
}

// An entity without its own box adds (0, 0), shifted by the current block placement.
void CDXFEntity::AddDrawn(CDXFDrawnBox& box) const { box.Add(GetBox()); }
