// Linear dimensions: the drawn parts go into an anonymous block of their own, and a DIMENSION in the
// ENTITIES section refers to it.
#include "CDXFDrawing.h"

#include "writer/CDXFContext.h"
#include "document/CDXFDocument.h"
#include "entities/CDXFBlock.h"
#include "entities/CDXFLine.h"
#include "entities/CDXFMText.h"
#include "entities/CDXFPoint.h"
#include "entities/CDXFRotatedDimension.h"
#include "entities/CDXFSolid.h"
#include "entities/DXFAngle.h"
#include "platform/DXFChars.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns the decimal number the text starts with (after blanks), 0 when it starts with none. The
// decimal point is always '.', whatever locale the host has set, as in every number the file holds.
double LeadingNumber(const CString& text)
{
    const char* p = text.GetString();
    const char* end = p + text.GetLength();
    while (p < end && IsBlank(*p))
        ++p;
    bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    // Only digits may start the number: no "inf", "nan" or hexadecimal.
    if (!(p < end && (IsDigit(*p) || (*p == '.' && p + 1 < end && IsDigit(p[1])))))
        return 0.0;
    double value = 0.0;
    auto r = dxf::RealFromChars(p, end, value);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold is 0, too large is as large as can be.
        bool tiny = false;
        for (const char* q = p; q + 1 < r.ptr; ++q)
            if ((*q == 'e' || *q == 'E') && q[1] == '-')
                tiny = true;
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

struct Pt
{
    double x, y;
};

}  // namespace

double CDXFDrawing::CalcRotAngle(double x1, double y1, double x2, double y2)
{
    return std::atan2(y2 - y1, x2 - x1) * 180.0 / dxf::kPi;
}

double CDXFDrawing::RX(double x, double y)
{
    double a = dxf::Radians(m_dimAngle);
    return m_dimCenterX + (x - m_dimCenterX) * std::cos(a) - (y - m_dimCenterY) * std::sin(a);
}

double CDXFDrawing::RY(double x, double y)
{
    double a = dxf::Radians(m_dimAngle);
    return m_dimCenterY + (x - m_dimCenterX) * std::sin(a) + (y - m_dimCenterY) * std::cos(a);
}

void CDXFDrawing::DimensionLine(CString text, double x1, double y1, double x2, double y2, long side, double offset,
                                double textHeight, double extension, double arrowSize, long textColor, int placement)
{
    Transaction(this, [&] {
        // A text that is no number other than 0 draws nothing and takes no handle.
        if (!Ready() || LeadingNumber(text) == 0.0)
            return;
        if (!Finite({x1, y1, x2, y2, offset, textHeight, extension, arrowSize}))
            return;

        // Fit test: 1 text and arrowheads fit between the extension lines, 2 only the text, 3 neither.
        const double H = textHeight, S = arrowSize;
        const double W = text.GetLength() * H;  // one height per byte
        const double L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
        int state = L - 2 * S - H / 2 >= W ? 1 : L - H / 2 >= W ? 2 : 3;
        if (state != 1 && placement == 1)
            state = 1;
        if (placement == 5) {
            state = 3;
            placement = 2;
        } else if (placement == 6) {
            state = 3;
            placement = 3;
        }

        // The local frame: x runs from P1 to P2, so P2 lies at (X2, Y) with Y the base line.
        m_dimCenterX = x1;
        m_dimCenterY = y1;
        const double theta = CalcRotAngle(x1, y1, x2, y2);
        m_dimAngle = -theta;
        const double X2 = RX(x2, y2);
        const double Y = RY(x2, y2);
        m_dimAngle = theta;

        const double O = side == 1 ? -offset : offset;
        const double E = side == 1 ? -extension : extension;
        const double B = S / 6;         // half width of an arrowhead
        const double D = H - 0.02;      // text centre above the dimension line
        const double line = Y - O;      // local y of the dimension line
        const bool inside = state == 1;
        const bool textBeforeP1 = state == 3 && (placement == 2 || placement == 4);
        const bool textAfterP2 = state == 3 && placement == 3;
        auto R = [this](double x, double y) { return Pt{RX(x, y), RY(x, y)}; };

        const Pt a1{x1, y1};
        const Pt a2 = R(X2, Y);
        const Pt ext1 = R(x1, line - E);
        const Pt ext2 = R(X2, line - E);
        const Pt t1 = R(x1, line);
        const double base1 = inside ? x1 + S : x1 - S;
        const Pt t1Up = R(base1, line + B), t1Down = R(base1, line - B);
        const Pt t2 = R(X2, line);
        const double base2 = inside ? X2 - S : X2 + S;
        const Pt t2Up = R(base2, line + B), t2Down = R(base2, line - B);
        const Pt q1 = R(inside ? x1 + S : textBeforeP1 ? x1 - 2 * S - W : x1 - 2 * S, line);
        const Pt q2 = R(inside ? X2 - S : textAfterP2 ? X2 + 2 * S + W : X2 + 2 * S, line);
        const double middle = textBeforeP1 ? x1 - S - W / 2 - H : textAfterP2 ? X2 + S + W / 2 + H : x1 + (X2 - x1) / 2;
        const Pt m = R(middle, line + D);

        // Huge but finite arguments may still overflow on the way; nothing is made of them.
        if (!Finite({theta, a2.x, a2.y, ext1.x, ext1.y, ext2.x, ext2.y, t1.x, t1.y, t1Up.x, t1Up.y, t1Down.x, t1Down.y,
                     t2.x, t2.y, t2Up.x, t2Up.y, t2Down.x, t2Down.y, q1.x, q1.y, q2.x, q2.y, m.x, m.y}))
            return;

        text = CodePageText(text);
        CString blockName = "*DMBLK" + m_context->NewHandle();
        while (m_document->HasBlockMeeting(blockName))  // a host's own block of that name
            blockName = "*DMBLK" + m_context->NewHandle();
        m_document->AddBlockRecord(blockName);
        const CString& layer = m_document->CurrentLayer();
        auto block = std::make_unique<CDXFBlock>(blockName, 0.0, 0.0);
        block->SetHead(Head(layer, 7));
        CDXFEntityStore& members = block->Members();
        const CDXFEntityHead& plain = Head(layer, m_currentColor);
        const CDXFEntityHead& lined = Head(layer, m_currentColor, m_currentLineType);
        const CDXFEntityHead& lettered = Head(layer, textColor);

        auto addLine = [&](Pt from, Pt to) { members.Add<CDXFLine>(from.x, from.y, to.x, to.y).SetHead(lined); };
        members.Add<CDXFPoint>(a1.x, a1.y).SetHead(plain);
        members.Add<CDXFPoint>(a2.x, a2.y).SetHead(plain);
        addLine(a1, ext1);
        addLine(a2, ext2);
        // Each arrowhead is a triangle: its last corner repeats the third.
        members.Add<CDXFSolid>(t1.x, t1.y, t1Up.x, t1Up.y, t1Down.x, t1Down.y, t1Down.x, t1Down.y).SetHead(plain);
        members.Add<CDXFSolid>(t2.x, t2.y, t2Up.x, t2Up.y, t2Down.x, t2Down.y, t2Down.x, t2Down.y).SetHead(plain);
        if (state == 3) {
            // Arrowheads outside and no room between them: two stubs from outside towards the tips.
            addLine(q1, t1);
            addLine(q2, t2);
        } else {
            addLine(q1, q2);
        }
        members.Add<CDXFMText>(text, m.x, m.y, H, theta, "STANDARD").SetHead(lettered);
        m_document->AddBlock(std::move(block));

        const CDXFEntityHead& dimension = Head(layer, m_currentColor, 0);
        // Into ENTITIES even while a block definition is open; the block minimum is not touched.
        m_document->EntityStore()
            .Add<CDXFRotatedDimension>(text, blockName, t2.x, t2.y, m.x, m.y, a1.x, a1.y, a2.x, a2.y, "STANDARD", theta, H,
                                       extension, S, m_document->GetStyleHandle("STANDARD"))
            .SetHead(dimension);
    });
}
