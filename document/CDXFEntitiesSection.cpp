/*
 * Merges the boxes of the stored entities into one extent, and writes the entities in store order
 * between the groups that open and close the section.
 */
#include "document/CDXFEntitiesSection.h"

#include "writer/CDXFWriter.h"

CDXFBox CDXFEntitiesSection::GetExtents() const
{
    CDXFBox ext;
    if (m_entities.IsEmpty())
        return ext;
    // Starts inside out, so that the first box replaces every side: one reaching from x 2 to 5
    // gives minX 2 and maxX 5.
    ext.minX = ext.minY = 1.7e300;
    ext.maxX = ext.maxY = -1.7e300;
    m_entities.ForEach([&ext](const CDXFEntity& e) {
        CDXFBox b = e.GetBox();
        if (ext.minX > b.minX) ext.minX = b.minX;
        if (ext.minY > b.minY) ext.minY = b.minY;
        if (ext.maxX < b.maxX) ext.maxX = b.maxX;
        if (ext.maxY < b.maxY) ext.maxY = b.maxY;
    });
    return ext;
}

void CDXFEntitiesSection::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("SECTION");
    w.WriteCode(2);
    w.WriteString("ENTITIES");
    m_entities.ForEach([&w](CDXFEntity& e) { e.Write(w); });
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}
