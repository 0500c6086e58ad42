// Painter: single-line and multi-line texts, placed by their justification.
#include "Lettering.h"
#include "Painter.h"
#include "TextPlace.h"

namespace dxfrender {

void Painter::Text(const Record& r, const Matrix& m, long color)
{
    TextLayout layout(r, m_tables);
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
        LaidText laid = LayOut(layout.Lines()[i]);
        if (laid.runs.empty())
            continue;
        TextPlacement p = layout.Place(i, laid.width);
        m_canvas.Text(laid, p.Through(m), ColorOf(color), p.anchor, p.fixedWidth);
    }
}

}  // namespace dxfrender
