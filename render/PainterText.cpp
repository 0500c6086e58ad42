// Painter: single-line and multi-line texts, placed by their justification.
#include "Lettering.h"
#include "Painter.h"
#include "TextPlace.h"
#include "writer/DXFGroupCodes.h"

#include <algorithm>
#include <cmath>

namespace dxfrender {

using namespace dxf::group;

namespace {
// The matrix of a placed text line.
Matrix Place(const Matrix& m, const TextPlacement& p)
{
    return m.Translated(p.x, p.y).Rotated(p.angle).Translated(p.dx, p.dy).Scaled(p.sx, p.sy);
}

// What holds a text where a viewer's font runs wider or narrower: its start, middle or end (0, 0.5, 1),
// or the width the drawing gives it between two points (aligned and fit texts).
void HeldBy(const Record& r, double* anchor, bool* fixedWidth)
{
    *fixedWidth = false;
    if (r.Is("MTEXT")) {
        long attach = r.Int(kAttachment, 1);
        *anchor = attach < 1 || attach > 9 ? 0.0 : 0.5 * static_cast<double>((attach - 1) % 3);
        return;
    }
    long hj = r.Int(kHorizontalJustification, 0);
    double x1 = r.Real(kPoint), y1 = r.Real(Y(kPoint));
    *fixedWidth = (hj == 3 || hj == 5) && std::hypot(r.Real(kPoint2, x1) - x1, r.Real(Y(kPoint2), y1) - y1) > 0;
    *anchor = *fixedWidth ? 0.0 : hj == 1 || hj == 4 ? 0.5 : hj == 2 ? 1.0 : 0.0;
}

// Whether a laid-out line lies wholly off a page of width by height, with room for a viewer's font that
// runs up to its own width wider on either side: a page of a drawing of many sheets holds its own texts.
bool OffPage(const LaidText& laid, const Matrix& m, double width, double height)
{
    const dxf::lettering::TextInk ink = dxf::lettering::InkOf(laid);
    const double w = std::max(laid.width, ink.right) - std::min(0.0, ink.left);
    const double x0 = std::min(0.0, ink.left) - w, x1 = std::max(laid.width, ink.right) + w;
    const double y0 = -ink.descent - 1, y1 = std::max(ink.ascent, 1.0) + 1;
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (double x : {x0, x1})
        for (double y : {y0, y1}) {
            const Point p = m.Apply(x, y);
            lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
            lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
        }
    return hi[0] < 0 || lo[0] > width || hi[1] < 0 || lo[1] > height;
}
}  // namespace

void Painter::Text(const Record& r, const Matrix& m, long color)
{
    TextLayout layout(r, m_tables);
    double anchor = 0;
    bool fixedWidth = false;
    HeldBy(r, &anchor, &fixedWidth);
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
        LaidText laid = LayOut(layout.Lines()[i]);
        if (laid.runs.empty())
            continue;
        TextPlacement p = layout.Place(i, laid.width, Descent());
        Matrix placed = Place(m, p);
        if (!p.Drawable() || !placed.Finite()) {
            Skip(Note::Degenerate);
            return;
        }
        if (OffPage(laid, placed, m_canvas.PageWidth(), m_canvas.PageHeight()))
            continue;
        m_canvas.Text(laid, placed, ColorOf(color), anchor, fixedWidth && laid.width > 0);
    }
}

}  // namespace dxfrender
