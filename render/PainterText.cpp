// Painter: single-line and multi-line texts, placed by their justification.
#include "Lettering.h"
#include "Painter.h"
#include "TextPlace.h"
#include "writer/DXFGroupCodes.h"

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
        m_canvas.Text(laid, placed, ColorOf(color), anchor, fixedWidth && laid.width > 0);
    }
}

}  // namespace dxfrender
