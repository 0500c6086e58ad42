// Painter: single-line and multi-line texts, placed by their justification.
#include "Fonts.h"
#include "Painter.h"
#include "TextDecode.h"

#include <cmath>

namespace dxfrender {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kLineSpacing = 5.0 / 3.0;  // baseline to baseline of a multi-line text, in text heights

// Shows a shaped text with its baseline start at the origin of m, capitals one unit high.
void Show(cairo_t* cr, const ShapedText& text, const cairo_matrix_t& m)
{
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        return o;
    }();
    cairo_set_matrix(cr, &m);
    cairo_set_font_options(cr, options);
    for (const ShapedRun& run : text.runs) {
        if (run.glyphs.empty())
            continue;
        cairo_matrix_t font;
        cairo_matrix_init_scale(&font, run.emPerCap, -run.emPerCap);
        cairo_set_font_face(cr, run.face);
        cairo_set_font_matrix(cr, &font);
        cairo_show_text_glyphs(cr, run.utf8.data(), static_cast<int>(run.utf8.size()), run.glyphs.data(),
                               static_cast<int>(run.glyphs.size()), run.clusters.data(),
                               static_cast<int>(run.clusters.size()), run.flags);
    }
}

// The matrix of a text: origin, rotation, then the offset (dx, dy) along the text and the size.
cairo_matrix_t Place(const cairo_matrix_t& m, double x, double y, double angle, double dx, double dy, double sx,
                     double sy)
{
    cairo_matrix_t local, out;
    cairo_matrix_init_translate(&local, x, y);
    cairo_matrix_rotate(&local, angle);
    cairo_matrix_translate(&local, dx, dy);
    cairo_matrix_scale(&local, sx, sy);
    cairo_matrix_multiply(&out, &local, &m);
    return out;
}
}  // namespace

void Painter::Text(const Record& r, const cairo_matrix_t& m, long color)
{
    double h = r.Real(40);
    if (!(h > 0))
        return;
    const Style& style = m_tables.StyleOf(r.Str(7));
    ShapedText shaped = Fonts::Get().Shape(DecodeText(r.Str(1), style.symbol));
    if (shaped.runs.empty())
        return;
    double wf = r.Real(41, style.widthFactor);
    if (!(wf > 0))
        wf = 1.0;
    double angle = r.Real(50) * kPi / 180.0;
    long hj = r.Int(72, 0), vj = r.Int(73, 0);
    double x1 = r.Real(10), y1 = r.Real(20), x2 = r.Real(11, x1), y2 = r.Real(21, y1);
    double w = shaped.width * h * wf;
    double x = x1, y = y1, dx = 0, dy = 0, sx = h * wf, sy = h;
    if ((hj == 3 || hj == 5) && w > 0 && std::hypot(x2 - x1, y2 - y1) > 0) {
        // Aligned and fit texts run from the first point to the second; aligned keeps its proportions.
        double len = std::hypot(x2 - x1, y2 - y1);
        angle = std::atan2(y2 - y1, x2 - x1);
        sx *= len / w;
        if (hj == 3)
            sy *= len / w;
    } else if (hj != 0 || vj != 0) {
        x = x2;
        y = y2;
        dx = hj == 1 || hj == 4 ? -w / 2 : hj == 2 ? -w : 0;
        if (hj == 4)
            dy = -h / 2;
        else
            dy = vj == 1 ? Fonts::Get().Descent() * h : vj == 2 ? -h / 2 : vj == 3 ? -h : 0;
    }
    Rgb c = ColorOf(color);
    cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
    Show(m_cr, shaped, Place(m, x, y, angle, dx, dy, sx, sy));
    cairo_set_matrix(m_cr, &m);
}

void Painter::MText(const Record& r, const cairo_matrix_t& m, long color)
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
    Rgb c = ColorOf(color);
    cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ShapedText shaped = Fonts::Get().Shape(lines[i]);
        double w = shaped.width * h * style.widthFactor;
        double dx = column == 0 ? 0 : column == 1 ? -w / 2 : -w;
        double dy = first - static_cast<double>(i) * kLineSpacing * h;
        Show(m_cr, shaped, Place(m, r.Real(10), r.Real(20), angle, dx, dy, h * style.widthFactor, h));
    }
    cairo_set_matrix(m_cr, &m);
}

}  // namespace dxfrender
