#include "entities/CDXFBlock.h"

#include "writer/CDXFGroupTable.h"

namespace {
using namespace dxf;

// Slots: strings 0 layer, 1 name; reals 0 base x, 1 base y.
const Group kBlockBegin[] = {
    Str(0, "BLOCK"), Handle(), Str(100, "AcDbEntity"), StrSlot(8, 0), Str(100, "AcDbBlockBegin"),
    StrSlot(2, 1), Int(70, 64), RealSlot(10, 0), RealSlot(20, 1), Real(30, 0.0), StrSlot(3, 1), Str(1, ""),
};
const Group kBlockEnd[] = {
    Str(0, "ENDBLK"), Handle(), Str(100, "AcDbEntity"), StrSlot(8, 0), Str(100, "AcDbBlockEnd"),
};
}

void CDXFBlock::Write(CDXFWriter& w)
{
    const CString strings[] = {Head().layer, m_name};
    const double base[] = {m_baseX, m_baseY};
    // BLOCK takes its handle before the members and ENDBLK after them.
    WriteGroups(w, kBlockBegin, base, strings);
    m_members.ForEach([&w](CDXFEntity& e) { e.Write(w); });
    WriteGroups(w, kBlockEnd, base, strings);
}
