/*
 * Turns line type patterns into LTYPE records and answers whether a name is already in the table.
 * A record copies its pattern and sums its length once, when it is added, so writing only puts out
 * stored values. Adding does not look for duplicates; a caller who wants none asks first.
 */
#include "tables/CDXFLineTypeTable.h"

#include "platform/DXFCaseFold.h"
#include "writer/CDXFGroupTable.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>

namespace {

// After the head; slots: 0 element count, 1 pattern length; strings: 0 description.
constexpr dxf::Group kLineTypeBody[] = {
    dxf::Int(70, 64),
    dxf::StrSlot(3, 0),
    dxf::Int(72, 65),
    dxf::IntSlot(73, 0),
    dxf::RealSlot(40, 1),
};

// One per element; slot 0: the element.
constexpr dxf::Group kLineTypeElement[] = {
    dxf::RealSlot(dxf::group::kDashLength, 0),
    dxf::Int(74, 0),
};

}  // namespace

CDXFLineType::CDXFLineType(const CDXFLineTypePattern& pattern)
    : m_name(pattern.GetName()), m_description(pattern.GetDescription()), m_count(pattern.GetCount())
{
    for (int i = 0; i < m_count; ++i) {
        m_elements[i] = pattern.GetElement(i);
        // Gaps are negative, so the plain sum of DASHDOT would be 0.0; the absolute values 0.5,
        // 0.25, 0.0 and 0.25 give the length 1.0.
        m_length += std::fabs(m_elements[i]);
    }
}

void CDXFLineType::Write(CDXFWriter& w)
{
    dxf::WriteRecordHead(w, "LTYPE", "AcDbLinetypeTableRecord", m_name);
    // The slots are an array of doubles, so the count travels as one; its order must match the
    // slot numbers in kLineTypeBody.
    const double slots[] = {static_cast<double>(m_count), m_length};
    dxf::WriteGroups(w, kLineTypeBody, slots, &m_description);
    for (int i = 0; i < m_count; ++i)
        dxf::WriteGroups(w, kLineTypeElement, &m_elements[i]);
}

void CDXFLineTypeTable::AddLineType(long number, double scale)
{
    // A number outside the library still appends a record, with an empty name and no elements.
    m_records.emplace_back(CDXFLineTypePattern(number, scale));
}

bool CDXFLineTypeTable::HasName(const CString& name) const
{
    const std::string folded = dxf::FoldCase(name);
    for (const CDXFLineType& r : m_records)
        if (dxf::FoldCase(r.GetName()) == folded)
            return true;
    return false;
}

int CDXFLineTypeTable::HasLineType(long number) const
{
    // Only the name of the pattern at scale 1.0 is compared, so the library name alone will do.
    const CString& name = DXFLineTypeName(number);
    // Compares exactly, case included, unlike HasName.
    for (const CDXFLineType& r : m_records)
        if (r.GetName() == name)
            return 1;
    return 0;
}
