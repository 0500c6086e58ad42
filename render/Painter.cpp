#include "Painter.h"

#include "Hairline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dxfrender {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxDepth = 16;          // blocks inside blocks; deeper ones are a loop in the file
constexpr long kMaxWaiting = 1;         // cairo strokes a path of many crossing lines slowly

double Radians(double degrees) { return degrees * kPi / 180.0; }

// Concatenates a local placement onto the matrix: the result maps local units to the device.
cairo_matrix_t Then(const cairo_matrix_t& m, const cairo_matrix_t& local)
{
    cairo_matrix_t out;
    cairo_matrix_multiply(&out, &local, &m);
    return out;
}
}  // namespace

Painter::Painter(cairo_t* cr, const Tables& tables, const cairo_matrix_t& device, double devPerMm, double minWidth,
                 bool screenColors)
    : m_cr(cr), m_tables(tables), m_device(device), m_devPerMm(devPerMm), m_minWidth(minWidth), m_screen(screenColors)
{
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
}

double Painter::ScaleOf(const cairo_matrix_t& m) { return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx)); }

Rgb Painter::ColorOf(long color) const { return m_screen ? ScreenColor(color) : Rgb{0, 0, 0}; }

double Painter::WidthOf(long color) const { return std::max(PenWidthMm(color) * m_devPerMm, m_minWidth); }

Painter::Look Painter::Resolve(const Record& r, const Inherit& in) const
{
    Look look;
    std::string_view layer = r.Str(8);
    look.layer = in.inBlock && (layer.empty() || layer == "0") ? in.layer : std::string(layer.empty() ? "0" : layer);
    const Layer& l = m_tables.LayerOf(look.layer);
    look.hidden = l.hidden;
    long c = r.Int(62, 256);
    look.color = c == 256 ? l.color : c == 0 ? in.color : std::labs(c);
    std::string_view lt = r.Str(6);
    std::string key = Key(lt);
    look.lineType = lt.empty() || key == "BYLAYER" ? l.lineType : key == "BYBLOCK" ? in.lineType : std::string(lt);
    return look;
}

bool MakeDash(const std::vector<double>& elements, double unit, double penWidth, std::vector<double>* dash,
              double* offset)
{
    dash->clear();
    *offset = 0;
    double period = 0;
    for (double e : elements)
        period += std::fabs(e) * unit;
    // A pattern finer than a pen width prints as a continuous line.
    if (!(period > 2 * penWidth))
        return false;
    // cairo's dashes start with ink: a pattern that starts with a gap starts later in the cycle.
    std::size_t n = elements.size(), start = 0;
    while (start < n && elements[start] < 0)
        ++start;
    if (start == n)
        return false;
    double skipped = 0;
    for (std::size_t i = 0; i < start; ++i)
        skipped += std::fabs(elements[i]) * unit;
    bool lastOn = false;
    for (std::size_t k = 0; k < n; ++k) {
        double e = elements[(start + k) % n];
        bool on = e >= 0;
        double len = std::fabs(e) * unit;
        if (!dash->empty() && on == lastOn)
            dash->back() += len;
        else
            dash->push_back(len);
        lastOn = on;
    }
    if (dash->size() % 2)
        dash->push_back(0.0);
    *offset = skipped > 0 ? period - skipped : 0;
    return true;
}

void Painter::BeginStroke(const Look& look, const cairo_matrix_t& m, double lineTypeScale)
{
    Pen pen;
    pen.width = WidthOf(look.color);
    pen.rgb = ColorOf(look.color);
    if (const std::vector<double>* elements = m_tables.LineTypeOf(look.lineType))
        MakeDash(*elements, lineTypeScale * m_tables.lineTypeScale * ScaleOf(m), pen.width, &pen.dash, &pen.dashOffset);
    if (!(pen == m_pending) || m_waiting >= kMaxWaiting) {
        Stroke();
        m_pending = pen;
    }
    ++m_waiting;
    cairo_set_matrix(m_cr, &m);
}

void Painter::Stroke()
{
    if (m_waiting == 0)
        return;
    cairo_identity_matrix(m_cr);
    cairo_set_source_rgb(m_cr, m_pending.rgb.r, m_pending.rgb.g, m_pending.rgb.b);
    cairo_set_line_width(m_cr, m_pending.width);
    cairo_set_dash(m_cr, m_pending.dash.data(), static_cast<int>(m_pending.dash.size()), m_pending.dashOffset);
    cairo_stroke(m_cr);
    m_waiting = 0;
}

void Painter::Finish()
{
    Stroke();
    Touch();
}

void Painter::Touch()
{
    if (m_direct) {
        m_hairlines.Flush(TargetImage());
        cairo_surface_mark_dirty(cairo_get_target(m_cr));
        m_direct = false;
    }
}

bool Painter::HairlineOf(const Look& look, const cairo_matrix_t& m, const Record& r)
{
    if (!m_raster)
        return false;
    double width = WidthOf(look.color);
    if (width > 3 || m_tables.LineTypeOf(look.lineType))
        return false;
    cairo_surface_t* target = cairo_get_target(m_cr);
    if (!m_direct) {
        Stroke();
        cairo_surface_flush(target);
        m_direct = true;
    }
    double x0 = r.Real(10), y0 = r.Real(20), x1 = r.Real(11), y1 = r.Real(21);
    cairo_matrix_transform_point(&m, &x0, &y0);
    cairo_matrix_transform_point(&m, &x1, &y1);
    Image image = TargetImage();
    if (image.alpha) {
        m_hairlines.Add(x0, y0, x1, y1, width);
        if (m_hairlines.Full())
            m_hairlines.Flush(image);
    } else {
        Hairline(image, x0, y0, x1, y1, width, ColorOf(look.color), 0, image.height);
    }
    return true;
}

Image Painter::TargetImage() const
{
    cairo_surface_t* target = cairo_get_target(m_cr);
    return Image{cairo_image_surface_get_data(target), cairo_image_surface_get_width(target),
                 cairo_image_surface_get_height(target), cairo_image_surface_get_stride(target),
                 cairo_image_surface_get_format(target) == CAIRO_FORMAT_A8};
}

void Painter::Fill(long color, const cairo_matrix_t& m)
{
    Rgb c = ColorOf(color);
    cairo_set_source_rgb(m_cr, c.r, c.g, c.b);
    cairo_set_matrix(m_cr, &m);
    cairo_fill(m_cr);
}

void Painter::Draw(const Record& r, const cairo_matrix_t& m, const Inherit& in, int depth)
{
    Look look = Resolve(r, in);
    if (look.hidden)
        return;
    std::string_view type = r.Type();
    if (type != "LINE" && type != "INSERT" && type != "DIMENSION")
        Touch();
    double lts = r.Real(48, 1.0);
    if (type == "LINE") {
        if (HairlineOf(look, m, r))
            return;
        Touch();
        BeginStroke(look, m, lts);
        cairo_move_to(m_cr, r.Real(10), r.Real(20));
        cairo_line_to(m_cr, r.Real(11), r.Real(21));
    } else if (type == "POINT") {
        BeginStroke(look, m, lts);
        cairo_move_to(m_cr, r.Real(10), r.Real(20));
        cairo_close_path(m_cr);
    } else if (type == "CIRCLE" || type == "ARC") {
        BeginStroke(look, m, lts);
        double cx = r.Real(10), cy = r.Real(20), radius = r.Real(40);
        double a0 = type == "ARC" ? Radians(r.Real(50)) : 0.0, a1 = type == "ARC" ? Radians(r.Real(51)) : 2 * kPi;
        cairo_new_sub_path(m_cr);
        cairo_arc(m_cr, cx, cy, radius, a0, a1);
    } else if (type == "ELLIPSE") {
        BeginStroke(look, m, lts);
        Ellipse(r, m);
    } else if (type == "LWPOLYLINE") {
        BeginStroke(look, m, lts);
        Polyline(r, m);
    } else if (type == "SOLID" || type == "TRACE") {
        Stroke();
        Solid(r, m, look.color);
    } else if (type == "TEXT") {
        Stroke();
        Text(r, m, look.color);
    } else if (type == "MTEXT") {
        Stroke();
        MText(r, m, look.color);
    } else if (type == "HATCH") {
        Stroke();
        Hatch(r, m, look);
    } else if ((type == "INSERT" || type == "DIMENSION") && depth < kMaxDepth) {
        Insert(r, m, look, depth, type == "DIMENSION");
    }
}

void Painter::Ellipse(const Record& r, const cairo_matrix_t& m)
{
    double cx = r.Real(10), cy = r.Real(20), ax = r.Real(11), ay = r.Real(21), ratio = r.Real(40, 1.0);
    double t0 = r.Real(41, 0.0), t1 = r.Real(42, 2 * kPi);
    double major = std::hypot(ax, ay);
    if (major <= 0 || ratio == 0)
        return;
    cairo_matrix_t local, placed;
    cairo_matrix_init_translate(&local, cx, cy);
    cairo_matrix_rotate(&local, std::atan2(ay, ax));
    cairo_matrix_scale(&local, major, major * ratio);
    placed = Then(m, local);
    cairo_set_matrix(m_cr, &placed);
    // Equal parameters are an arc of no length, as for an ARC of equal angles: a point, not a whole ellipse.
    cairo_new_sub_path(m_cr);
    cairo_arc(m_cr, 0, 0, 1, t0, t1);
    cairo_set_matrix(m_cr, &m);
}

void BulgePoints(Point p, Point q, double bulge, std::vector<Point>& points)
{
    double theta = 4 * std::atan(bulge);
    double dx = q.x - p.x, dy = q.y - p.y, chord = std::hypot(dx, dy);
    if (std::fabs(bulge) < 1e-12 || chord <= 0) {
        points.push_back(q);
        return;
    }
    double h = chord / 2 / std::tan(theta / 2);
    Point c{(p.x + q.x) / 2 - dy / chord * h, (p.y + q.y) / 2 + dx / chord * h};
    double radius = std::hypot(p.x - c.x, p.y - c.y), a0 = std::atan2(p.y - c.y, p.x - c.x);
    int steps = static_cast<int>(std::ceil(std::fabs(theta) / (2 * kPi) * 144)) + 1;
    for (int i = 1; i <= steps; ++i) {
        double a = a0 + theta * i / steps;
        points.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    points.back() = q;
}

void Painter::Polyline(const Record& r, const cairo_matrix_t&)
{
    bool closed = (r.Int(70, 0) & 1) != 0;
    std::vector<Point> v;
    std::vector<double> bulge;
    for (std::size_t i = 0; i < r.Size(); ++i) {
        Group g = r.At(i);
        if (g.code == 10) {
            v.push_back({ParseReal(g.value), 0});
            bulge.push_back(0);
        } else if (g.code == 20 && !v.empty()) {
            v.back().y = ParseReal(g.value);
        } else if (g.code == 42 && !v.empty()) {
            bulge.back() = ParseReal(g.value);
        }
    }
    if (v.empty())
        return;
    std::vector<Point> path{v[0]};
    std::size_t segments = closed ? v.size() : v.size() - 1;
    for (std::size_t i = 0; i < segments; ++i)
        BulgePoints(v[i], v[(i + 1) % v.size()], bulge[i], path);
    cairo_move_to(m_cr, path[0].x, path[0].y);
    for (std::size_t i = 1; i < path.size(); ++i)
        cairo_line_to(m_cr, path[i].x, path[i].y);
    if (closed)
        cairo_close_path(m_cr);
}

void Painter::Solid(const Record& r, const cairo_matrix_t& m, long color)
{
    // The corners go 1, 2, 4, 3 around; a triangle repeats the third.
    double x3 = r.Real(12), y3 = r.Real(22);
    cairo_set_matrix(m_cr, &m);
    cairo_move_to(m_cr, r.Real(10), r.Real(20));
    cairo_line_to(m_cr, r.Real(11), r.Real(21));
    cairo_line_to(m_cr, r.Real(13, x3), r.Real(23, y3));
    cairo_line_to(m_cr, x3, y3);
    cairo_close_path(m_cr);
    Fill(color, m);
}

void Painter::Insert(const Record& r, const cairo_matrix_t& m, const Look& look, int depth, bool dimension)
{
    auto it = m_tables.blocks.find(Key(r.Str(2)));
    if (it == m_tables.blocks.end())
        return;
    const Block& b = it->second;
    cairo_matrix_t local;
    if (dimension) {
        cairo_matrix_init_identity(&local);
    } else {
        cairo_matrix_init_translate(&local, r.Real(10), r.Real(20));
        cairo_matrix_rotate(&local, Radians(r.Real(50)));
        cairo_matrix_scale(&local, r.Real(41, 1.0), r.Real(42, 1.0));
        cairo_matrix_translate(&local, -b.baseX, -b.baseY);
    }
    cairo_matrix_t placed = Then(m, local);
    Inherit in{look.layer, look.color, look.lineType, true};
    for (const Record& e : b.entities)
        Draw(e, placed, in, depth + 1);
}

}  // namespace dxfrender
