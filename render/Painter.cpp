/*
 * Turns the records of a drawing into strokes and fills on a canvas. Draw resolves a record's look
 * and branches on its type; for an insert or a dimension, Insert calls Draw again for the block's
 * entities with a combined placement and the look to inherit. Strokes of one pen gather in the
 * canvas's path, with m_pending and m_waiting keeping track, so a shape calls BeginStroke before
 * it adds points, a fill calls Stroke first, and Finish must follow the last record. Shapes that
 * cannot be drawn are counted in m_notes.
 */
#include "Painter.h"
#include "writer/DXFGroupCodes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dxfrender {

using namespace dxf::group;

namespace {
constexpr double kPi = 3.14159265358979323846;
// cairo fills the pixels of a path of many crossing lines slowly; on paper one path of many lines is
// fewer operators to write and to read.
constexpr long kMaxWaitingRaster = 1;
constexpr long kMaxWaitingVector = 1000;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// An angle of the file in degrees, taken to within a turn exactly (fmod is exact), as angles repeat.
double TurnRadians(double degrees) { return Radians(std::fmod(degrees, 360.0)); }

// The part of the segment mid + t w, t from -s to s, inside the box lo..hi (Liang and Barsky); false
// when none is.
bool Clip(Point mid, Point w, double s, Point lo, Point hi, Point* p, Point* q)
{
    // Each axis narrows t0..t1 to the stretch between its two edges. With mid (0, 5), w (1, 0), s
    // 100 and a box from 0 to 10, x leaves t from 0 to 10 and the part runs from (0, 5) to (10,
    // 5).
    double t0 = -s, t1 = s;
    const double d[2] = {w.x, w.y}, c[2] = {mid.x, mid.y}, l[2] = {lo.x, lo.y}, h[2] = {hi.x, hi.y};
    for (int k = 0; k < 2; ++k) {
        // Along this axis the segment does not move, so it is inside for its whole length or not
        // at all, and dividing by d would fail.
        if (d[k] == 0) {
            if (c[k] < l[k] || c[k] > h[k])
                return false;
            continue;
        }
        double a = (l[k] - c[k]) / d[k], b = (h[k] - c[k]) / d[k];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a), t1 = std::min(t1, b);
    }
    if (!(t0 <= t1))
        return false;
    *p = {mid.x + t0 * w.x, mid.y + t0 * w.y};
    *q = {mid.x + t1 * w.x, mid.y + t1 * w.y};
    return true;
}

// A coordinate that is not a number fails both comparisons' intent and counts as not near, so
// callers treat it like a far one.
bool Near(Point p) { return std::fabs(p.x) <= kMaxDeviceRadius && std::fabs(p.y) <= kMaxDeviceRadius; }

}  // namespace

// A line thinner than a pixel would fade out of a picture of pixels; paper takes any width.
Painter::Painter(Canvas& canvas, const Tables& tables, bool screenColors)
    : m_canvas(canvas), m_tables(tables), m_devPerMm(canvas.DevPerMm()), m_minWidth(canvas.IsRaster() ? 1.0 : 0.0),
      m_screen(screenColors)
{
}

Rgb Painter::ColorOf(long color) const { return m_screen ? ScreenColor(color) : Rgb{0, 0, 0}; }

double Painter::WidthOf(long color) const { return std::max(PenWidthMm(color) * m_devPerMm, m_minWidth); }

// Builds a list of ink and gap lengths in turn, and the offset into it at which the line starts.
// Elements -2, 5, -1 with unit 1 and a pen of 1 have period 8; starting at the 5 gives 5, then 1 +
// 2 = 3, and offset 8 - 2 = 6, so the line opens with the gap of 2. On false the dash is empty,
// which means a continuous line.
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
    // Dashes start with ink: a pattern that starts with a gap starts later in the cycle.
    std::size_t n = elements.size(), start = 0;
    // Zero is ink here, a dot, so only negative elements are passed over; the second loop below
    // treats the sign the same way.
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
        // Neighbours of one kind are added together, since the list has no signs and a second gap
        // in a row would be read as ink.
        if (!dash->empty() && on == lastOn)
            dash->back() += len;
        else
            dash->push_back(len);
        lastOn = on;
    }
    // The list is read round and round, so an odd count would swap ink and gap on the next round.
    // Elements 5, -2, 3 become 5, 2, 3, 0.
    if (dash->size() % 2)
        dash->push_back(0.0);
    *offset = skipped > 0 ? period - skipped : 0;
    return true;
}

// Must come before the shape's own points: when the pen changes or enough shapes wait, it strokes
// what the path holds, and points added earlier would go out with the old pen.
void Painter::BeginStroke(const Look& look, const Matrix& m, double lineTypeScale)
{
    Pen pen;
    pen.width = WidthOf(look.color);
    pen.rgb = ColorOf(look.color);
    // Pattern lengths are multiplied by the record's scale, the drawing's and the placement's,
    // which brings them to device units like the pen width they are compared with.
    if (const std::vector<double>* elements = m_tables.LineTypeOf(look.lineType))
        MakeDash(*elements, lineTypeScale * m_tables.lineTypeScale * m.Scale(), pen.width, &pen.dash, &pen.dashOffset);
    if (!(pen == m_pending) || m_waiting >= (m_canvas.IsRaster() ? kMaxWaitingRaster : kMaxWaitingVector)) {
        Stroke();
        m_pending = pen;
    }
    ++m_waiting;
}

// Does nothing when no shape waits, so it can be called before any fill without checking.
void Painter::Stroke()
{
    if (m_waiting == 0)
        return;
    m_canvas.Stroke(m_pending);
    m_waiting = 0;
}

// The last shapes are still waiting when the records end and would be missing without this.
void Painter::Finish() { Stroke(); }

bool Painter::LineOnPage(const Matrix& m, const Record& r, Point* p, Point* q) const
{
    double x1 = r.Real(kPoint), y1 = r.Real(Y(kPoint)), x2 = r.Real(kPoint2), y2 = r.Real(Y(kPoint2));
    *p = m.Apply(x1, y1);
    *q = m.Apply(x2, y2);
    if (Near(*p) && Near(*q))
        return true;
    // Far ends: the part on the page, worked out from the middle so that nothing overflows.
    double hx = x2 / 2 - x1 / 2, hy = y2 / 2 - y1 / 2, s = std::max(std::fabs(hx), std::fabs(hy));
    // Halving before adding keeps two ends near the largest double from overflowing. The segment
    // is then mid + t w with t from -s to s, where w is the mapped direction scaled so that its
    // larger part is 1.
    Point mid = m.Apply(x1 / 2 + x2 / 2, y1 / 2 + y2 / 2);
    // A far line of no length has no direction to follow, and a middle that is not finite gives
    // nothing to measure from.
    if (s == 0 || !std::isfinite(mid.x) || !std::isfinite(mid.y))
        return false;
    hx /= s, hy /= s;
    Point w{m.xx * hx + m.xy * hy, m.yx * hx + m.yy * hy};
    // The cut lies outside the page by more than the pen, so the square or dashed end it makes
    // does not show.
    double margin = WidthOf(0) + 8;
    return std::isfinite(w.x) && std::isfinite(w.y) &&
           Clip(mid, w, s, {-margin, -margin}, {m_canvas.PageWidth() + margin, m_canvas.PageHeight() + margin}, p, q);
}

// Returns true when the line is already drawn and the caller must not stroke it again. Only plain
// lines up to 3 pixels wide on a raster canvas take this way; the rest go through BeginStroke.
bool Painter::HairlineOf(const Look& look, Point p, Point q)
{
    if (!m_canvas.IsRaster())
        return false;
    double width = WidthOf(look.color);
    if (width > 3 || m_tables.LineTypeOf(look.lineType))
        return false;
    // These pixels are written at once, so waiting strokes go first to keep the drawing's order.
    Stroke();
    return m_canvas.Hairline(p, q, width, ColorOf(look.color));
}

bool Painter::CurveOnPage(const Matrix& m, double r)
{
    // The circle m (r cos t, r sin t) lies between the radii of its map's smallest and largest stretch.
    double norm = std::sqrt(m.xx * m.xx + m.xy * m.xy + m.yx * m.yx + m.yy * m.yy);
    // Both are bounds rather than exact radii: the norm is at least the largest stretch, and the
    // determinant over it at most the smallest. For a plain scale of 2 and radius 10 they give
    // about 28.3 and 14.1 around the true 20, so a curve that shows is not dropped.
    double big = norm * std::fabs(r), small = std::fabs(m.xx * m.yy - m.xy * m.yx) / norm * std::fabs(r);
    Point c = m.Apply(0, 0);
    if (!std::isfinite(big) || !std::isfinite(c.x) || !std::isfinite(c.y))
        return Skip(Note::Degenerate);
    double w = m_canvas.PageWidth(), h = m_canvas.PageHeight(), pen = WidthOf(0) + 8;
    // nx and ny lead to the nearest point of the page, 0 when the centre is on it; fx and fy lead
    // to its farthest corner.
    double nx = std::max({0.0, -c.x, c.x - w}), ny = std::max({0.0, -c.y, c.y - h});
    double fx = std::max(std::fabs(c.x), std::fabs(c.x - w)), fy = std::max(std::fabs(c.y), std::fabs(c.y - h));
    // Off the page, or round it: nothing to draw.
    if (std::hypot(nx, ny) > big + pen || std::hypot(fx, fy) < small - pen)
        return false;
    // Tested after the page, so a huge curve that would not show anyway leaves no note.
    if (big > kMaxDeviceRadius)
        return Skip(Note::Degenerate);
    return true;
}

// Returns false so that a check can count the note and refuse in one statement.
bool Painter::Skip(Note note)
{
    ++m_notes[static_cast<int>(note)];
    return false;
}

std::vector<std::pair<int, long>> Painter::Notes() const
{
    std::vector<std::pair<int, long>> notes;
    for (int k = 0; k < kNotes; ++k)
        if (m_notes[k] > 0)
            notes.emplace_back(k, m_notes[k]);
    return notes;
}

void Painter::Fill(long color, FillRule rule) { m_canvas.Fill(ColorOf(color), 1.0, rule); }

// The points are all checked before the first one reaches the canvas, so a path is added whole or
// not at all and never leaves a half-built piece among waiting strokes.
void Painter::AddPath(const Matrix& m, const std::vector<Point>& points, bool closed)
{
    // A point that lands beyond every device's coordinates leaves its path out.
    for (Point p : points)
        if (!Near(m.Apply(p))) {
            Skip(Note::Degenerate);
            return;
        }
    if (points.empty())
        return;
    m_canvas.MoveTo(m.Apply(points[0]));
    for (std::size_t i = 1; i < points.size(); ++i)
        m_canvas.LineTo(m.Apply(points[i]));
    if (closed)
        m_canvas.ClosePath();
}

// Types without a branch here draw nothing. The depth counts the blocks around the record and
// grows by one with each Insert.
void Painter::Draw(const Record& r, const Matrix& m, const Inherit& in, int depth)
{
    Look look = m_tables.Resolve(r, in);
    if (look.hidden)
        return;
    std::string_view type = r.Type();
    double lts = r.Real(kLineTypeScale, 1.0);
    if (type == "LINE") {
        Point p, q;
        // The order matters: LineOnPage fills p and q, which HairlineOf then draws; the stroke
        // below is for lines the hairline refuses.
        if (!LineOnPage(m, r, &p, &q) || HairlineOf(look, p, q))
            return;
        BeginStroke(look, m, lts);
        m_canvas.MoveTo(p);
        m_canvas.LineTo(q);
    } else if (type == "POINT") {
        // A sub-path of no length: a dot of the pen.
        BeginStroke(look, m, lts);
        m_canvas.MoveTo(m.Apply(r.PointOf(kPoint)));
        m_canvas.ClosePath();
    } else if (type == "CIRCLE" || type == "ARC") {
        Point c = r.PointOf(kPoint);
        bool arc = type == "ARC";
        double radius = r.Real(kRadius);
        double a0 = arc ? TurnRadians(r.Real(kStartAngle)) : 0.0, a1 = arc ? TurnRadians(r.Real(kEndAngle)) : 2 * kPi;
        // The map is moved to the centre because CurveOnPage measures a circle around its origin.
        if (!CurveOnPage(m.Translated(c.x, c.y), radius))
            return;
        BeginStroke(look, m, lts);
        m_canvas.Arc(m, c.x, c.y, radius, a0, a1);
    } else if (type == "ELLIPSE") {
        Ellipse(r, m, look, lts);
    } else if (type == "LWPOLYLINE") {
        BeginStroke(look, m, lts);
        Polyline(r, m);
    } else if (type == "SOLID" || type == "TRACE") {
        // Fill paints whatever path the canvas holds, so waiting lines must be stroked before the
        // corners are added.
        Stroke();
        Solid(r, m, look.color);
    } else if (type == "TEXT" || type == "MTEXT") {
        Stroke();
        Text(r, m, look.color);
    } else if (type == "HATCH") {
        Stroke();
        Hatch(r, m, look);
    } else if (type == "INSERT" || type == "DIMENSION") {
        // The limit also ends a chain of blocks that would otherwise nest without end.
        if (depth >= kMaxDepth)
            Skip(Note::TooDeep);
        else
            Insert(r, m, look, depth);
    }
}

void Painter::Ellipse(const Record& r, const Matrix& m, const Look& look, double lineTypeScale)
{
    Point c = r.PointOf(kPoint), axis = r.PointOf(kPoint2);
    double ax = axis.x, ay = axis.y, ratio = r.Real(kAxisRatio, 1.0);
    double t0 = r.Real(kStartParameter, 0.0), t1 = r.Real(kEndParameter, 2 * kPi);
    double major = std::hypot(ax, ay);
    if (major <= 0 || ratio == 0)
        return;
    if (!Drawable(major) || !Drawable(major * ratio)) {
        Skip(Note::Degenerate);
        return;
    }
    // The ellipse is the unit circle under this map: stretched to its two half axes, turned to the
    // major axis, then moved to the centre. A major of 4 and a ratio of 0.5 give half axes 4 and
    // 2.
    Matrix placed = m.Translated(c.x, c.y).Rotated(std::atan2(ay, ax)).Scaled(major, major * ratio);
    if (!placed.Finite() || !CurveOnPage(placed, 1))
        return;
    // The dash scale comes from m, not placed, whose stretch holds the ellipse's own radii and
    // would lengthen the pattern.
    BeginStroke(look, m, lineTypeScale);
    // Equal parameters are an arc of no length, as for an ARC of equal angles: a point, not a whole ellipse.
    m_canvas.Arc(placed, 0, 0, 1, t0, t1);
}

// Appends the segment from p to q without p, which the caller already has. The bulge is the
// tangent of a quarter of the arc's angle, positive for counter-clockwise: from (0, 0) to (2, 0)
// with bulge 1, theta is a half turn, the centre (1, 0), and 73 steps pass through the lower side.
void BulgePoints(Point p, Point q, double bulge, std::vector<Point>& points)
{
    double theta = 4 * std::atan(bulge);
    double dx = q.x - p.x, dy = q.y - p.y, chord = std::hypot(dx, dy);
    if (std::fabs(bulge) < 1e-12 || chord <= 0) {
        points.push_back(q);
        return;
    }
    // Signed distance from the chord's middle to the centre, to the left of p to q when positive.
    // A chord of 2 and a quarter turn give 1; past a half turn the sign flips and the centre
    // changes sides.
    double h = chord / 2 / std::tan(theta / 2);
    Point c{(p.x + q.x) / 2 - dy / chord * h, (p.y + q.y) / 2 + dx / chord * h};
    double radius = std::hypot(p.x - c.x, p.y - c.y), a0 = std::atan2(p.y - c.y, p.x - c.x);
    int steps = static_cast<int>(std::ceil(std::fabs(theta) / (2 * kPi) * 144)) + 1;
    for (int i = 1; i <= steps; ++i) {
        double a = a0 + theta * i / steps;
        points.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    // Sets the end exactly, so rounding in the sine and cosine leaves no gap before the next
    // segment.
    points.back() = q;
}

void Painter::Polyline(const Record& r, const Matrix& m)
{
    bool closed = false;
    std::vector<Point> path = PolylinePath(r, &closed);
    if (!path.empty())
        AddPath(m, path, closed);
}

std::vector<Point> PolylinePath(const Record& r, bool* closed)
{
    *closed = (r.Int(kFlags, 0) & 1) != 0;
    std::vector<Point> v;
    std::vector<double> bulge;
    // Group order carries the structure: an x opens a vertex, and the y and bulge after it belong
    // to that vertex. Those before the first x are ignored.
    for (std::size_t i = 0; i < r.Size(); ++i) {
        Group g = r.At(i);
        if (g.code == kPoint) {
            v.push_back({ParseReal(g.value), 0});
            bulge.push_back(0);
        } else if (g.code == Y(kPoint) && !v.empty()) {
            v.back().y = ParseReal(g.value);
        } else if (g.code == kBulge && !v.empty()) {
            bulge.back() = ParseReal(g.value);
        }
    }
    if (v.empty())
        return v;
    std::vector<Point> path{v[0]};
    // Four vertices make three segments when open and four when closed, the last one using its
    // vertex's bulge on the way back to the first.
    std::size_t segments = *closed ? v.size() : v.size() - 1;
    for (std::size_t i = 0; i < segments; ++i)
        BulgePoints(v[i], v[(i + 1) % v.size()], bulge[i], path);
    return path;
}

void Painter::Solid(const Record& r, const Matrix& m, long color)
{
    // The corners go 1, 2, 4, 3 around; a triangle repeats the third.
    Point third = r.PointOf(kPoint3);
    AddPath(m, {r.PointOf(kPoint), r.PointOf(kPoint2), r.PointOf(kPoint4, third), third}, true);
    Fill(color, FillRule::NonZero);
}

void Painter::Insert(const Record& r, const Matrix& m, const Look& look, int depth)
{
    const Block* b = m_tables.BlockOf(r);
    if (!b)
        return;
    Matrix placed;
    if (!InsertPlacement(m, r, *b, &placed)) {
        Skip(Note::Degenerate);
        return;
    }
    // The insert's resolved look becomes what the block's entities inherit, so nested inserts pass
    // it down level by level.
    Inherit in{look.layer, look.color, look.lineType, true};
    // Draw runs for the entities under the combined map, and the count EachEntity returns is added
    // to the Loop notes.
    m_notes[static_cast<int>(Note::Loop)] += EachEntity(*b, [&](const Record& e) { Draw(e, placed, in, depth + 1); });
}

bool InsertPlacement(const Matrix& m, const Record& r, const Block& b, Matrix* placed)
{
    *placed = m;
    // A dimension's block is drawn under the surrounding map as it is, with no insertion point,
    // scale or rotation.
    if (r.Is("DIMENSION"))
        return true;
    if (!Drawable(r.Real(kScaleX, 1.0)) || !Drawable(r.Real(kScaleY, 1.0)))
        return false;
    *placed = m.Then(InsertMatrix(r, b));
    // Factors that pass one by one can still overflow once multiplied through nested inserts.
    return placed->Finite();
}

// The steps act on a point from last to first. With base (1, 0), scale 2, rotation 90 and
// insertion at (10, 10), the block point (2, 0) goes to (1, 0), (2, 0), (0, 2) and ends at (10,
// 12).
Matrix InsertMatrix(const Record& r, const Block& b)
{
    Point at = r.PointOf(kPoint);
    return Matrix()
        .Translated(at.x, at.y)
        .Rotated(Radians(r.Real(kRotation)))
        .Scaled(r.Real(kScaleX, 1.0), r.Real(kScaleY, 1.0))
        .Translated(-b.baseX, -b.baseY);
}

}  // namespace dxfrender
