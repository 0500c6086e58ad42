/*
 * Works out in two steps where each line of a text goes. The constructor decodes the record into
 * lines and fixes what doesn't depend on the font: height, width factor, angle and, for an MTEXT,
 * column and first baseline. Place then takes one line's measured advance and turns it into an
 * offset and scale. It reads the points and justification from the record again, so the record
 * must outlive the layout.
 */
#include "TextPlace.h"

#include "TextDecode.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>

namespace dxfrender {

using namespace dxf::group;

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLineSpacing = 5.0 / 3.0;  // baseline to baseline of a multi-line text, in text heights
}  // namespace

TextLayout::TextLayout(const Record& r, const Tables& tables) : m_r(r)
{
    m_h = r.Real(kTextHeight);
    m_multi = r.Is("MTEXT");
    // Written as a negation so that a NaN height is refused along with zero and negative ones.
    if (!(m_h > 0) || !(m_multi || r.Is("TEXT")))
        return;
    const Style& style = tables.StyleOf(r.Str(kTextStyle));
    m_angle = r.Real(kRotation) * kPi / 180.0;
    if (!m_multi) {
        m_widthFactor = r.Real(kWidthFactor, style.widthFactor);
        if (!(m_widthFactor > 0))
            m_widthFactor = 1.0;
        m_lines.push_back(DecodeText(r.Str(kText), style.symbol));
        return;
    }
    m_widthFactor = style.widthFactor;
    std::string value;
    // The pieces are joined before decoding, so a formatting code cut between two of them is still
    // read whole.
    for (std::size_t i = 0; i < r.Size(); ++i)
        if (r.At(i).code == kTextMore)
            value.append(r.At(i).value);
    value.append(r.Str(kText));
    m_lines = DecodeMText(value, style.symbol);
    std::string_view dir;
    // A direction vector overrides the rotation angle.
    if (r.Find(kPoint2, &dir))
        m_angle = std::atan2(r.Real(Y(kPoint2)), r.Real(kPoint2));
    long attach = r.Int(kAttachment, 1);
    if (attach < 1 || attach > 9)
        attach = 1;
    // Attachment 8, for example, gives row 2 and column 1: bottom centre.
    int row = static_cast<int>((attach - 1) / 3);
    m_column = static_cast<int>((attach - 1) % 3);
    double n = static_cast<double>(m_lines.size());
    // Three lines of height 3 make a block of 13; attached in the middle, their baselines lie at
    // 3.5, -1.5 and -6.5.
    double block = m_h + (n - 1) * kLineSpacing * m_h;
    // Baseline of the first line below the insertion point: top, middle or bottom attachment.
    m_first = row == 0 ? -m_h : row == 1 ? block / 2 - m_h : (n - 1) * kLineSpacing * m_h;
}

TextPlacement TextLayout::Place(std::size_t i, double width, double descent) const
{
    const Record& r = m_r;
    double h = m_h, w = width * h * m_widthFactor;
    if (m_multi) {
        double dx = m_column == 0 ? 0 : m_column == 1 ? -w / 2 : -w;
        double dy = m_first - static_cast<double>(i) * kLineSpacing * h;
        return {r.Real(kPoint), r.Real(Y(kPoint)), m_angle, dx, dy, h * m_widthFactor, h};
    }
    long hj = r.Int(kHorizontalJustification, 0), vj = r.Int(kVerticalJustification, 0);
    double x1 = r.Real(kPoint), y1 = r.Real(Y(kPoint)), x2 = r.Real(kPoint2, x1), y2 = r.Real(Y(kPoint2), y1);
    TextPlacement p{x1, y1, m_angle, 0, 0, h * m_widthFactor, h};
    // With no width or coincident points there is nothing to divide by or aim along, so the next
    // branch places the text unstretched.
    if ((hj == 3 || hj == 5) && w > 0 && std::hypot(x2 - x1, y2 - y1) > 0) {
        // Aligned and fit texts run from the first point to the second; aligned keeps its proportions.
        double len = std::hypot(x2 - x1, y2 - y1);
        p.angle = std::atan2(y2 - y1, x2 - x1);
        p.sx *= len / w;
        if (hj == 3)
            p.sy *= len / w;
    } else if (hj != 0 || vj != 0) {
        p.x = x2;
        p.y = y2;
        p.dx = hj == 1 || hj == 4 ? -w / 2 : hj == 2 ? -w : 0;
        if (hj == 4)
            p.dy = -h / 2;
        else
            p.dy = vj == 1 ? descent * h : vj == 2 ? -h / 2 : vj == 3 ? -h : 0;
    }
    return p;
}

}  // namespace dxfrender
