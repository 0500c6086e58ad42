// Painter: hatches, their boundary from the record's paths and their lines from the record's own
// pattern definition (already at the hatch's scale), clipped to the boundary.
#include "Painter.h"
#include "writer/DXFGroupCodes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dxfrender {

using namespace dxf::group;

namespace {
constexpr double kPi = 3.14159265358979323846;
// Beyond these a hatch is a grey area on paper anyway: it is drawn as a light fill.
constexpr double kMaxLines = 20000;
constexpr double kMaxDashes = 2000000;
constexpr double kLightGrey = 0.85;

// Reads the groups of a record in order; a group that is not the one asked for is left in place.
struct Cursor
{
    const Record& r;
    std::size_t i;
    bool At(int code) const { return i < r.Size() && r.At(i).code == code; }
    double Real(int code, double fallback = 0)
    {
        if (!At(code))
            return fallback;
        return ParseReal(r.At(i++).value, fallback);
    }
    long Int(int code, long fallback = 0)
    {
        if (!At(code))
            return fallback;
        return ParseInt(r.At(i++).value, fallback);
    }
};

void ArcPoints(Point c, double rx, double ry, double rotation, double t0, double t1, std::vector<Point>& out)
{
    // Never more than a turn.
    if (!(std::fabs(t1 - t0) <= 2 * kPi))
        t1 = t0 + (t1 < t0 ? -2 * kPi : 2 * kPi);
    int steps = static_cast<int>(std::ceil(std::fabs(t1 - t0) / (2 * kPi) * 144)) + 1;
    double cr = std::cos(rotation), sr = std::sin(rotation);
    for (int s = 0; s <= steps; ++s) {
        double t = t0 + (t1 - t0) * s / steps;
        double x = rx * std::cos(t), y = ry * std::sin(t);
        out.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
}

// One boundary path: a polyline path, or edges (lines, arcs, elliptic arcs, splines by their control points).
void ReadPath(Cursor& c, std::vector<Point>& loop)
{
    long flags = c.Int(kPathFlags, 0);
    if (flags & 2) {
        bool bulged = c.Int(kHasBulges, 0) != 0;
        c.Int(kClosed, 1);
        long n = c.Int(kPathSize, 0);
        std::vector<Point> v;
        std::vector<double> b;
        for (long k = 0; k < n && c.At(kPoint); ++k) {
            double x = c.Real(kPoint), y = c.Real(Y(kPoint));
            v.push_back({x, y});
            b.push_back(bulged ? c.Real(kBulge, 0) : 0);
        }
        if (v.empty())
            return;
        loop.push_back(v[0]);
        for (std::size_t k = 0; k < v.size(); ++k)
            BulgePoints(v[k], v[(k + 1) % v.size()], b[k], loop);
    } else {
        long edges = c.Int(kPathSize, 0);
        for (long e = 0; e < edges && c.At(kEdgeType); ++e) {
            long type = c.Int(kEdgeType, 1);
            if (type == 1) {
                double x1 = c.Real(kPoint), y1 = c.Real(Y(kPoint)), x2 = c.Real(kPoint2), y2 = c.Real(Y(kPoint2));
                loop.push_back({x1, y1});
                loop.push_back({x2, y2});
            } else if (type == 2 || type == 3) {
                Point center{c.Real(kPoint), c.Real(Y(kPoint))};
                double mx = type == 3 ? c.Real(kPoint2) : 0, my = type == 3 ? c.Real(Y(kPoint2)) : 0;
                // Angles repeat every turn: taken to within one exactly, a whole turn (0 to 360) becomes none.
                double r = c.Real(kEdgeRadius), a0 = std::fmod(c.Real(kStartAngle), 360.0) * kPi / 180,
                       a1 = std::fmod(c.Real(kEndAngle), 360.0) * kPi / 180;
                bool ccw = c.Int(kCounterClockwise, 1) != 0;
                if (!ccw) {
                    a0 = -a0;
                    a1 = -a1;
                }
                // A sweep of no length or of a whole turn is a whole circle or ellipse.
                if (ccw ? a1 <= a0 : a1 >= a0)
                    a1 += ccw ? 2 * kPi : -2 * kPi;
                if (type == 2)
                    ArcPoints(center, r, r, 0, a0, a1, loop);
                else
                    ArcPoints(center, std::hypot(mx, my), std::hypot(mx, my) * r, std::atan2(my, mx), a0, a1, loop);
            } else if (type == 4) {
                c.Int(kSplineDegree);
                bool rational = c.Int(kRational) != 0;
                c.Int(kPeriodic);
                long knots = c.Int(kKnotCount), controls = c.Int(kControlCount);
                // The counts are only believed as far as the groups they count follow.
                for (long k = 0; k < knots && c.At(kKnot); ++k)
                    c.Real(kKnot);
                for (long k = 0; k < controls && c.At(kPoint); ++k) {
                    double x = c.Real(kPoint), y = c.Real(Y(kPoint));
                    loop.push_back({x, y});
                    if (rational)
                        c.Real(kWeight);
                }
                long fits = c.Int(kFitCount, 0);
                for (long k = 0; k < fits && c.At(kPoint2); ++k) {
                    c.Real(kPoint2);
                    c.Real(Y(kPoint2));
                }
                // The tangents at the start and the end.
                c.Real(kPoint3), c.Real(Y(kPoint3)), c.Real(kPoint4), c.Real(Y(kPoint4));
            }
        }
    }
    long sources = c.Int(kSourceCount, 0);
    for (long k = 0; k < sources && c.At(kSource); ++k)
        ++c.i;
}

struct PatternLine
{
    double angle, bx, by, ox, oy;
    std::vector<double> dashes;
};

struct Pattern
{
    std::vector<PatternLine> lines;
    Point corners[4];
    double totalLines = 0, totalDashes = 0;
};

// The pattern lines of a hatch (groups from first on) over the box of its loops, moved near it, and what
// they would cost; false when there is no box.
bool PatternOf(const std::vector<std::vector<Point>>& loops, const Record& r, std::size_t first, Pattern* out)
{
    Cursor c{r, first};
    c.Real(kPatternAngle);
    c.Real(kPatternScale);
    c.Int(kPatternDouble);
    long count = c.Int(kPatternLineCount, 0);
    std::vector<PatternLine>& lines = out->lines;
    for (long k = 0; k < count && c.At(kLineAngle); ++k) {
        PatternLine l;
        l.angle = c.Real(kLineAngle) * kPi / 180;
        l.bx = c.Real(kLineBase);
        l.by = c.Real(kLineBaseY);
        l.ox = c.Real(kLineOffset);
        l.oy = c.Real(kLineOffsetY);
        long dashes = c.Int(kDashCount, 0);
        for (long d = 0; d < dashes && c.At(kDashLength); ++d)
            l.dashes.push_back(c.Real(kDashLength));
        lines.push_back(std::move(l));
    }
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& loop : loops)
        for (Point p : loop) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    if (x0 > x1)
        return false;
    const Point corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::copy(corners, corners + 4, out->corners);
    // Lines are counted from the box: a base point far from it moves to the pattern line nearest its
    // corner, so that it costs nothing and loses no line to rounding.
    for (PatternLine& l : lines) {
        double ux = std::cos(l.angle), uy = std::sin(l.angle), spacing = -l.ox * uy + l.oy * ux;
        double k = std::round((-(x0 - l.bx) * uy + (y0 - l.by) * ux) / spacing);
        if (std::fabs(k) > 1e6 && std::isfinite(k) && std::isfinite(l.bx + k * l.ox) && std::isfinite(l.by + k * l.oy))
            l.bx += k * l.ox, l.by += k * l.oy;
        // And along the line, by whole periods of its dashes.
        double period = 0;
        for (double d : l.dashes)
            period += std::fabs(d);
        double t = (x0 - l.bx) * ux + (y0 - l.by) * uy;
        if (period > 0)
            t = std::floor(t / period) * period;
        if (std::isfinite(t) && std::fabs(t) > 1e6 * (x1 - x0 + y1 - y0 + period))
            l.bx += t * ux, l.by += t * uy;
    }

    // First count what the lines would cost.
    double& totalLines = out->totalLines, & totalDashes = out->totalDashes;
    for (const PatternLine& l : lines) {
        double ux = std::cos(l.angle), uy = std::sin(l.angle);
        double spacing = -l.ox * uy + l.oy * ux;
        if (std::fabs(spacing) < 1e-12)
            continue;
        double lo = 1e300, hi = -1e300, along = 0;
        for (Point p : corners) {
            double d = (-(p.x - l.bx) * uy + (p.y - l.by) * ux) / spacing;
            lo = std::min(lo, d), hi = std::max(hi, d);
        }
        along = std::hypot(x1 - x0, y1 - y0);
        double n = std::floor(hi) - std::ceil(lo) + 1;
        double period = 0;
        for (double d : l.dashes)
            period += std::fabs(d);
        totalLines += n;
        totalDashes += period > 0 ? n * along / period * static_cast<double>(l.dashes.size()) : n;
    }
    return true;
}

}  // namespace

bool ReadHatchBoundary(const Record& r, std::vector<std::vector<Point>>* loops, bool* solid, std::size_t* next)
{
    Cursor c{r, 0};
    while (c.i < r.Size() && !(r.At(c.i).code == kSubclass && r.At(c.i).value == "AcDbHatch"))
        ++c.i;
    while (c.i < r.Size() && r.At(c.i).code != kName)
        ++c.i;
    if (c.i >= r.Size())
        return false;
    ++c.i;  // the pattern's name: its lines follow in the record
    *solid = c.Int(kSolidFill, 0) != 0;
    c.Int(kAssociative);
    long paths = c.Int(kPathCount, 0);
    loops->clear();
    for (long p = 0; p < paths && c.At(kPathFlags); ++p) {
        loops->emplace_back();
        ReadPath(c, loops->back());
    }
    *next = c.i;
    return true;
}

void Painter::Hatch(const Record& r, const Matrix& m, const Look& look)
{
    std::vector<std::vector<Point>> loops;
    bool solid = false;
    std::size_t next = 0;
    if (!ReadHatchBoundary(r, &loops, &solid, &next))
        return;
    Cursor c{r, next};
    for (const std::vector<Point>& loop : loops)
        if (loop.size() >= 2)
            AddPath(m, loop, true);
    if (solid) {
        Fill(look.color, FillRule::EvenOdd);
    } else {
        c.Int(kHatchStyle);
        c.Int(kPatternType);
        HatchLines(loops, r, c.i, m, look.color);
    }
}

double DrawingCost(const Record& r)
{
    double cost = 1 + static_cast<double>(r.Bytes()) / kBytesPerPrimitive;
    std::vector<std::vector<Point>> loops;
    bool solid = false;
    std::size_t next = 0;
    Pattern pattern;
    if (!r.Is("HATCH") || !ReadHatchBoundary(r, &loops, &solid, &next) || solid)
        return cost;
    Cursor c{r, next};
    c.Int(kHatchStyle);
    c.Int(kPatternType);
    // Its lines, unless there are so many that it is a light fill.
    if (PatternOf(loops, r, c.i, &pattern) && pattern.totalLines <= kMaxLines && pattern.totalDashes <= kMaxDashes)
        cost += pattern.totalLines + pattern.totalDashes / kBytesPerPrimitive;
    return cost;
}

void Painter::HatchLines(const std::vector<std::vector<Point>>& loops, const Record& r, std::size_t first,
                         const Matrix& m, long color)
{
    Pattern pattern;
    if (!PatternOf(loops, r, first, &pattern))
        return;
    const std::vector<PatternLine>& lines = pattern.lines;
    const Point (&corners)[4] = pattern.corners;
    if (!(pattern.totalLines <= kMaxLines) || !(pattern.totalDashes <= kMaxDashes)) {
        Skip(Note::LightFill);
        // Black a little over the paper is the light grey on every kind of surface.
        m_canvas.Fill(ColorOf(color), 1 - kLightGrey, FillRule::EvenOdd);
        return;
    }
    m_canvas.PushClip(FillRule::EvenOdd);

    double unit = m.Scale();
    for (const PatternLine& l : lines) {
        double ux = std::cos(l.angle), uy = std::sin(l.angle);
        double spacing = -l.ox * uy + l.oy * ux;
        if (std::fabs(spacing) < 1e-12)
            continue;
        double lo = 1e300, hi = -1e300;
        for (Point p : corners) {
            double d = (-(p.x - l.bx) * uy + (p.y - l.by) * ux) / spacing;
            lo = std::min(lo, d), hi = std::max(hi, d);
        }
        double period = 0;
        for (double d : l.dashes)
            period += std::fabs(d);
        Pen pen;
        pen.width = WidthOf(color);
        pen.rgb = ColorOf(color);
        if (period > 0)
            MakeDash(l.dashes, unit, pen.width, &pen.dash, &pen.dashOffset);
        Stroke();
        m_pending = pen;
        // By count: k + 1 is k itself far from the origin.
        double first = std::ceil(lo), n = std::floor(hi) - first + 1;
        for (double i = 0; i < n; ++i) {
            double k = first + i;
            double px = l.bx + k * l.ox, py = l.by + k * l.oy;
            double t0 = 1e300, t1 = -1e300;
            for (Point p : corners) {
                double t = (p.x - px) * ux + (p.y - py) * uy;
                t0 = std::min(t0, t), t1 = std::max(t1, t);
            }
            if (!pen.dash.empty())
                t0 = std::floor(t0 / period) * period;
            m_canvas.MoveTo(m.Apply(px + t0 * ux, py + t0 * uy));
            m_canvas.LineTo(m.Apply(px + t1 * ux, py + t1 * uy));
            ++m_waiting;
        }
        Stroke();
    }
    m_canvas.PopClip();
}

}  // namespace dxfrender
