/*
 * Keeps an imported entity's groups as text and writes them back in the order they were added. The
 * Add overloads turn numbers into text and pack all values into one string, with parallel lists of
 * codes and end offsets. Write puts a new handle and the entity's own head before them.
 */
#include "entities/CDXFCarriedEntity.h"

#include "platform/DXFChars.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

#include <charconv>
#include <cmath>

void CDXFCarriedEntity::Add(int code, std::string_view value)
{
    m_codes.push_back(code);
    m_values.append(value.data(), value.size());
    // Adding "AB" then "xyz" gives ends 2 and 5; an empty value repeats the previous end.
    m_ends.push_back(static_cast<unsigned>(m_values.size()));
}

void CDXFCarriedEntity::Add(int code, double value)
{
    // Every digit a double needs, so that what was read is written unchanged.
    char text[40];
    // NaN and infinity are stored as 0.
    auto r = dxf::RealToChars(text, text + sizeof text, std::isfinite(value) ? value : 0.0, std::chars_format::general, 17);
    Add(code, std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}

void CDXFCarriedEntity::Add(int code, long value)
{
    char text[24];
    auto r = std::to_chars(text, text + sizeof text, value);
    Add(code, std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
}

void CDXFCarriedEntity::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    w.WriteCode(kType);
    w.WriteString(m_type);
    w.WriteNewHandle(kHandle);
    w.WriteCode(kSubclass);
    w.WriteString("AcDbEntity");
    w.WriteCode(kLayer);
    w.WriteString(Head().layer);
    if (!Head().lineType.IsEmpty()) {
        w.WriteCode(kLineType);
        w.WriteString(Head().lineType);
    }
    w.WriteCode(kColor);
    w.WriteInt(Head().color);
    unsigned start = 0;
    for (std::size_t i = 0; i < m_codes.size(); ++i) {
        w.WriteCode(m_codes[i]);
        // Packed values have no terminator between them, so the length must be passed.
        w.WriteString(m_values.data() + start, static_cast<int>(m_ends[i] - start));
        start = m_ends[i];
    }
}
