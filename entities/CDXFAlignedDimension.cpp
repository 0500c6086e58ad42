/*
 * Appends the two measured points to the record that the base class begins.
 */
#include "entities/CDXFAlignedDimension.h"

#include "writer/CDXFGroupTable.h"

namespace {
using namespace dxf;

// Reals: 0, 1 first measured point; 2, 3 second measured point.
const Group kAlignedBody[] = {
    Str(100, "AcDbAlignedDimension"),
    RealSlot(13, 0), RealSlot(23, 1), Real(33, 0.0),
    RealSlot(14, 2), RealSlot(24, 3), Real(34, 0.0),
};
}

void CDXFAlignedDimension::Write(CDXFWriter& w)
{
    CDXFDimension::Write(w);
    // The array order is the slot order: m_x1 goes to group 13 and m_y2 to group 24.
    const double slots[] = {m_x1, m_y1, m_x2, m_y2};
    WriteGroups(w, kAlignedBody, slots);
}
