// Painter: single-line and multi-line texts, placed by their justification.
#include "Fonts.h"
#include "Painter.h"
#include "TextPlace.h"

namespace dxfrender {

namespace {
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

// The matrix of a placed text line.
cairo_matrix_t Place(const cairo_matrix_t& m, const TextPlacement& p)
{
    cairo_matrix_t local, out;
    cairo_matrix_init_translate(&local, p.x, p.y);
    cairo_matrix_rotate(&local, p.angle);
    cairo_matrix_translate(&local, p.dx, p.dy);
    cairo_matrix_scale(&local, p.sx, p.sy);
    cairo_matrix_multiply(&out, &local, &m);
    return out;
}
}  // namespace

void Painter::Text(const Record& r, const cairo_matrix_t& m, long color)
{
    TextLayout layout(r, m_tables);
    Rgb c = ColorOf(color);
    cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
        ShapedText shaped = Fonts::Get().Shape(layout.Lines()[i]);
        if (shaped.runs.empty())
            continue;
        Show(m_cr, shaped, Place(m, layout.Place(i, shaped.width, Fonts::Get().Descent())));
    }
    cairo_set_matrix(m_cr, &m);
}

}  // namespace dxfrender
