#include "entities/CDXFDimension.h"

#include "entities/CDXFDrawnBox.h"
#include "writer/CDXFGroupTable.h"

namespace {
using namespace dxf;

// Reals: 0, 1 definition point; 2, 3 text middle point. Strings: 0 block, 1 text, 2 dimension style.
// The text layout groups 71 to 42 are not known to release 14.
const Group kDimensionBody[] = {
    StrSlot(2, 0),
    RealSlot(10, 0), RealSlot(20, 1), Real(30, 0.0),
    RealSlot(11, 2), RealSlot(21, 3), Real(31, 0.0),
    Int(70, 32),                // linear, its block used by this dimension alone
    Int(71, 5, When::R2000),    // attachment: middle centre
    Int(72, 1, When::R2000),    // line spacing: at least
    Real(41, 1.0, When::R2000), // line spacing factor
    Real(42, 0.0, When::R2000), // actual measurement
    StrSlot(1, 1),
    StrSlot(3, 2),
};
}

void CDXFDimension::Write(CDXFWriter& w)
{
    WriteHead(w, "DIMENSION", LineTypeGroup::Name, "AcDbDimension");
    const double slots[] = {m_defX, m_defY, m_textX, m_textY};
    const CString strings[] = {m_blockName, m_text, m_styleName};
    WriteGroups(w, kDimensionBody, slots, strings);
}

// A dimension's block is drawn in place, its base point not looked at.
void CDXFDimension::AddDrawn(CDXFDrawnBox& box) const { box.AddBlock(m_blockName, 0.0, 0.0); }
