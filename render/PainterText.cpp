// Painter: single-line and multi-line texts, placed by their justification.
#include "Lettering.h"
#include "Painter.h"
#include "TextDecode.h"

#include <cmath>

namespace dxfrender {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLineSpacing = 5.0 / 3.0;  // baseline to baseline of a multi-line text, in text heights

// The matrix of a text: origin, rotation, then the offset (dx, dy) along the text and the size.
Matrix Place(const Matrix& m, double x, double y, double angle, double dx, double dy, double sx, double sy)
{
    return m.Translated(x, y).Rotated(angle).Translated(dx, dy).Scaled(sx, sy);
}
}  // namespace

void Painter::Text(const Record& r, const Matrix& m, long color)
{
    double h = r.Real(40);
    if (!(h > 0))
        return;
    const Style& style = m_tables.StyleOf(r.Str(7));
    LaidText laid = LayOut(DecodeText(r.Str(1), style.symbol));
    if (laid.runs.empty())
        return;
    double wf = r.Real(41, style.widthFactor);
    if (!(wf > 0))
        wf = 1.0;
    double angle = r.Real(50) * kPi / 180.0;
    long hj = r.Int(72, 0), vj = r.Int(73, 0);
    double x1 = r.Real(10), y1 = r.Real(20), x2 = r.Real(11, x1), y2 = r.Real(21, y1);
    double w = laid.width * h * wf;
    double x = x1, y = y1, dx = 0, dy = 0, sx = h * wf, sy = h;
    double anchor = 0;
    bool fixedWidth = false;
    if ((hj == 3 || hj == 5) && w > 0 && std::hypot(x2 - x1, y2 - y1) > 0) {
        // Aligned and fit texts run from the first point to the second; aligned keeps its proportions.
        double len = std::hypot(x2 - x1, y2 - y1);
        angle = std::atan2(y2 - y1, x2 - x1);
        sx *= len / w;
        if (hj == 3)
            sy *= len / w;
        fixedWidth = true;
    } else if (hj != 0 || vj != 0) {
        x = x2;
        y = y2;
        anchor = hj == 1 || hj == 4 ? 0.5 : hj == 2 ? 1.0 : 0.0;
        dx = -anchor * w;
        if (hj == 4)
            dy = -h / 2;
        else
            dy = vj == 1 ? Descent() * h : vj == 2 ? -h / 2 : vj == 3 ? -h : 0;
    }
    m_canvas.Text(laid, Place(m, x, y, angle, dx, dy, sx, sy), ColorOf(color), anchor, fixedWidth);
}

void Painter::MText(const Record& r, const Matrix& m, long color)
{
    double h = r.Real(40);
    if (!(h > 0))
        return;
    std::string value;
    for (std::size_t i = 0; i < r.Size(); ++i)
        if (r.At(i).code == 3)
            value.append(r.At(i).value);
    value.append(r.Str(1));
    const Style& style = m_tables.StyleOf(r.Str(7));
    std::vector<std::u32string> lines = DecodeMText(value, style.symbol);
    double angle = r.Real(50) * kPi / 180.0;
    std::string_view dir;
    if (r.Find(11, &dir))
        angle = std::atan2(r.Real(21), r.Real(11));
    long attach = r.Int(71, 1);
    if (attach < 1 || attach > 9)
        attach = 1;
    int row = static_cast<int>((attach - 1) / 3), column = static_cast<int>((attach - 1) % 3);
    double n = static_cast<double>(lines.size());
    double block = h + (n - 1) * kLineSpacing * h;
    // Baseline of the first line below the insertion point: top, middle or bottom attachment.
    double first = row == 0 ? -h : row == 1 ? block / 2 - h : (n - 1) * kLineSpacing * h;
    double anchor = column * 0.5;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LaidText laid = LayOut(lines[i]);
        if (laid.runs.empty())
            continue;
        double w = laid.width * h * style.widthFactor;
        double dy = first - static_cast<double>(i) * kLineSpacing * h;
        m_canvas.Text(laid, Place(m, r.Real(10), r.Real(20), angle, -anchor * w, dy, h * style.widthFactor, h),
                      ColorOf(color), anchor, false);
    }
}

}  // namespace dxfrender
