/*
 * Keeps finished block definitions in a list and writes them after two fixed empty ones, in the
 * order they were added. The fixed table opens the section but does not close it, so Write adds
 * ENDSEC itself.
 */
#include "document/CDXFBlocksSection.h"

#include "writer/CDXFGroupTable.h"

namespace {
using namespace dxf;

// The two fixed definitions every file carries, both always empty.
const Group kFixedBlocks[] = {
    Str(0, "SECTION"), Str(2, "BLOCKS"),
    Str(0, "BLOCK"), Str(5, "19"), Str(100, "AcDbEntity"), Str(8, "0"), Str(100, "AcDbBlockBegin"),
    Str(2, "*MODEL_SPACE"), Int(70, 0), Real(10, 0.0), Real(20, 0.0), Real(30, 0.0), Str(3, "*MODEL_SPACE"), Str(1, ""),
    Str(0, "ENDBLK"), Str(5, "1A"), Str(100, "AcDbEntity"), Str(8, "0"), Str(100, "AcDbBlockEnd"),
    Str(0, "BLOCK"), Str(5, "16"), Str(100, "AcDbEntity"), Int(67, 1), Str(8, "0"), Str(100, "AcDbBlockBegin"),
    Str(2, "*PAPER_SPACE"), Int(70, 0), Real(10, 0.0), Real(20, 0.0), Real(30, 0.0), Str(3, "*PAPER_SPACE"), Str(1, ""),
    Str(0, "ENDBLK"), Str(5, "17"), Str(100, "AcDbEntity"), Int(67, 1), Str(8, "0"), Str(100, "AcDbBlockEnd"),
};
}

void CDXFBlocksSection::Truncate(int count) noexcept
{
    // Popping from the back undoes the latest additions: with 5 blocks, a count of 3 destroys the
    // fifth, then the fourth, and a count of 5 or more changes nothing.
    while (GetBlockCount() > count)
        m_blocks.pop_back();
}

// The two fixed definitions are not in m_blocks, so they add nothing here.
int CDXFBlocksSection::GetMemberCount() const
{
    int count = 0;
    for (const auto& b : m_blocks)
        count += b->GetEntityCount();
    return count;
}

void CDXFBlocksSection::Write(CDXFWriter& w)
{
    WriteGroups(w, kFixedBlocks);
    for (const auto& b : m_blocks)
        b->Write(w);
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}
