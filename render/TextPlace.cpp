/*
 * Turns a TEXT or MTEXT record into decoded lines on construction, and afterwards gives the place
 * of each line once the caller knows its width. The geometry is kept in m_text for a TEXT and in
 * m_mtext for an MTEXT, and m_multi tells Place which to use. A record of another kind, or without
 * a positive height, ends up with no lines.
 */
#include "TextPlace.h"

#include "TextDecode.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>

namespace dxfrender {

using namespace dxf::group;

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

TextLayout::TextLayout(const Record& r, const Tables& tables)
{
    double h = r.Real(kTextHeight);
    m_multi = r.Is("MTEXT");
    // Written as a negation so that a NaN height is refused too.
    if (!(h > 0) || !(m_multi || r.Is("TEXT")))
        return;
    const Style& style = tables.StyleOf(r.Str(kTextStyle));
    double angle = r.Real(kRotation) * kPi / 180.0;
    if (!m_multi) {
        // The entity's own factor goes before that of its style.
        double widthFactor = r.Real(kWidthFactor, style.widthFactor);
        if (!(widthFactor > 0))
            widthFactor = 1.0;
        double x1 = r.Real(kPoint), y1 = r.Real(Y(kPoint));
        // A missing second point falls back to the first, coordinate by coordinate.
        m_text = {x1,          y1,    r.Real(kPoint2, x1), r.Real(Y(kPoint2), y1), h, widthFactor, angle,
                  r.Int(kHorizontalJustification, 0), r.Int(kVerticalJustification, 0)};
        m_lines.push_back(DecodeText(r.Str(kText), style.symbol));
        return;
    }
    std::string value;
    for (std::size_t i = 0; i < r.Size(); ++i)
        if (r.At(i).code == kTextMore)
            value.append(r.At(i).value);
    // The last piece of a long text comes in kText, after the kTextMore pieces; they are joined
    // before decoding, so a formatting code split between two pieces is read whole.
    value.append(r.Str(kText));
    m_lines = DecodeMText(value, style.symbol);
    std::string_view dir;
    // A direction vector replaces the rotation angle: 0 across and 1 up gives a quarter turn.
    if (r.Find(kPoint2, &dir))
        angle = std::atan2(r.Real(Y(kPoint2)), r.Real(kPoint2));
    m_mtext = dxf::lettering::MTextLines(r.Real(kPoint), r.Real(Y(kPoint)), h, style.widthFactor, angle,
                                         m_lines.size(), r.Int(kAttachment, 1));
}

TextPlacement TextLayout::Place(std::size_t i, double width, double descent) const
{
    // For a TEXT the index is not used, as it has a single line; for an MTEXT the descent is not.
    if (m_multi)
        return m_mtext.Place(i, width);
    return dxf::lettering::PlaceText(m_text, width, descent);
}

}  // namespace dxfrender
