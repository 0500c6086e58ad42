/*
 * Works out the room a template's drawing takes by reducing its entities to straight segments and
 * boxes. Take receives the model space records in file order and Draw sorts them by kind; an
 * INSERT or DIMENSION goes on through Walk, which calls Draw again for the block's entities with
 * the place and look passed down. The shapes end in Line or Corners, which widen one of two boxes:
 * marked for what lies on the area layer, drawn for the rest. Polyline also keeps the largest
 * closed outline as the frame. End must follow the last record, or a POLYLINE still open is lost.
 */
#include "interface/TemplateFootprint.h"

#include "reader/Limits.h"

#include <algorithm>
#include <cmath>

namespace dxtemplate {

using dxfread::Record;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Segments a whole circle is drawn with: a box within a thousandth of its radius.
constexpr int kCircleSegments = 64;
// A letter's width and a line's pitch, for the box a text takes (its font is not looked at).
constexpr double kLetterWidth = 0.7, kLinePitch = 1.67;

double Radians(double degrees) { return degrees * kPi / 180; }

// The letters of a text: UTF-8's continuation bytes and the %% of a control code are no letters.
double Letters(std::string_view text)
{
    // An é in UTF-8 is two bytes, the second a continuation byte, and counts once. In %%c50 the
    // three characters %%c count as one letter, so the text has 3.
    double n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue;
        if (c == '%' && i + 2 < text.size() && text[i + 1] == '%') {
            i += 2;
            ++n;
            continue;
        }
        ++n;
    }
    return n;
}

}  // namespace

void Box::Add(double x, double y)
{
    // A point with one bad coordinate is dropped whole; an infinite one would stretch the box
    // without end.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void Box::Add(const Box& b)
{
    if (b.Empty())
        return;
    Add(b.minX, b.minY);
    Add(b.maxX, b.maxY);
}

bool Footprint::Marks(const Record& r, const dxfread::Inherit& in, bool* hidden) const
{
    // Tells the two facts apart because callers need both: an entity on the area layer counts even
    // when hidden, any other hidden one is left out.
    const dxfread::Look look = m_tables.Resolve(r, in);
    *hidden = look.hidden;
    return dxfread::Key(look.layer) == kAreaLayer;
}

void Footprint::Line(double x1, double y1, double x2, double y2, const Place& at, bool marks)
{
    const dxfread::Point from = at.Apply(x1, y1), to = at.Apply(x2, y2);
    Segment s;
    s.x1 = from.x;
    s.y1 = from.y;
    s.x2 = to.x;
    s.y2 = to.y;
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2))
        return;
    // Counted after the check for finite ends, so dropped segments use up nothing. The box grows
    // for each segment that gets here, but the list of segments takes only drawn ones, and only
    // within the limits.
    ++m_pieces;
    Box& box = marks ? marked : drawn;
    box.Add(s.x1, s.y1);
    box.Add(s.x2, s.y2);
    if (!marks && Bounded())
        segments.push_back(s);
}

void Footprint::Corners(const double (*xy)[2], int n, const Place& at, bool marks)
{
    // The points are placed first and boxed afterwards, so a turned rectangle gives the upright
    // box around its turned corners. It is stored as one box, not as four sides.
    Box b;
    for (int i = 0; i < n; ++i) {
        const dxfread::Point q = at.Apply(xy[i][0], xy[i][1]);
        b.Add(q.x, q.y);
    }
    if (b.Empty())
        return;
    ++m_pieces;
    (marks ? marked : drawn).Add(b);
    if (!marks && Bounded())
        boxes.push_back(b);
}

void Footprint::Curve(double cx, double cy, double rx, double ry, double axis, double from, double to,
                      const Place& at, bool marks)
{
    // Written as negations so that a radius that is not a number is turned away too.
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(from) || !std::isfinite(to))
        return;
    // Counter-clockwise from the start, at most once round: an angle of any size is taken modulo a turn.
    double sweep = std::fmod(to - from, 2 * kPi);
    // An arc from 350 to 10 degrees gives -340, and a full turn added makes 20. A whole circle
    // gives 0 after fmod and becomes a full turn here, as does an arc whose ends are equal.
    if (!(sweep > 0))
        sweep += 2 * kPi;
    if (!(sweep > 0) || sweep > 2 * kPi || std::fabs(from) > 1e6)
        sweep = 2 * kPi;
    from = std::fmod(from, 2 * kPi);
    to = from + sweep;
    // The segments go by the share of a turn: 64 for a circle, 4 for 20 degrees (3.56 rounded up).
    // At least 2 keep a point in the middle of a very short arc.
    const int n = std::max(2, static_cast<int>(std::ceil(sweep / (2 * kPi) * kCircleSegments)));
    const double c = std::cos(axis), s = std::sin(axis);
    double px = 0, py = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = from + (to - from) * i / n;
        const double x = cx + rx * std::cos(t) * c - ry * std::sin(t) * s;
        const double y = cy + rx * std::cos(t) * s + ry * std::sin(t) * c;
        if (i > 0)
            Line(px, py, x, y, at, marks);
        px = x;
        py = y;
    }
}

void Footprint::Polyline(const std::vector<Vertex>& v, bool closed, const Place& at, bool marks)
{
    if (v.empty())
        return;
    // A single vertex has no span to draw, but still takes its place as a box of one point.
    if (v.size() == 1) {
        const double p[1][2] = {{v[0].x, v[0].y}};
        Corners(p, 1, at, marks);
        return;
    }
    // Four vertices give 4 spans when closed, the last one running back to the first by way of the
    // modulo below, and 3 when open.
    const std::size_t spans = closed ? v.size() : v.size() - 1;
    Box outline;
    for (std::size_t i = 0; i < spans; ++i) {
        const Vertex& a = v[i];
        const Vertex& b = v[(i + 1) % v.size()];
        const dxfread::Point q = at.Apply(a.x, a.y);
        outline.Add(q.x, q.y);
        if (a.bulge == 0 || !std::isfinite(a.bulge)) {
            Line(a.x, a.y, b.x, b.y, at, marks);
            continue;
        }
        // An arc of included angle 4 atan(bulge), its centre to the left of the chord when it turns left.
        const double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
        // Two vertices at the same place have no chord, and the division by d below needs one.
        if (!(d > 0))
            continue;
        // From (0,0) to (2,0) with bulge 1, theta is half a turn and h about 0, so the centre is
        // (1,0) and the radius 1. The start angle is pi, and the arc runs counter-clockwise
        // through (1,-1) in 32 segments. A negative bulge makes theta negative and the arc runs
        // clockwise.
        const double theta = 4 * std::atan(a.bulge);
        const double h = d / 2 / std::tan(theta / 2);
        const double cx = (a.x + b.x) / 2 - dy / d * h, cy = (a.y + b.y) / 2 + dx / d * h;
        const double r = std::hypot(a.x - cx, a.y - cy), start = std::atan2(a.y - cy, a.x - cx);
        const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(theta) / (2 * kPi) * kCircleSegments)));
        double px = a.x, py = a.y;
        for (int k = 1; k <= n; ++k) {
            const double t = start + theta * k / n;
            const double ex = cx + r * std::cos(t), ey = cy + r * std::sin(t);
            Line(px, py, ex, ey, at, marks);
            const dxfread::Point e = at.Apply(ex, ey);
            outline.Add(e.x, e.y);
            px = ex;
            py = ey;
        }
    }
    // The loop adds the start of each span, so the end of an open polyline is still to come.
    const dxfread::Point last = at.Apply(v.back().x, v.back().y);
    outline.Add(last.x, last.y);
    const bool shut = closed || (v.size() > 2 && v.front().x == v.back().x && v.front().y == v.back().y);
    // The frame is the closed outline whose box has the largest area, measured after placing; of
    // two equal ones the first stays. Outlines on the area layer do not compete.
    if (shut && !marks && outline.Area() > frame.Area()) {
        frame = outline;
        framed = true;
    }
}

void Footprint::Text(const Record& r, const Place& at, bool marks, bool multiline)
{
    const double h = r.Real(40, 1.0);
    if (!(h > 0))
        return;
    double x0, x1, y0, y1, rotation = Radians(r.Real(50)), ax, ay;
    if (multiline) {
        std::string text;
        for (std::size_t i = 0; i < r.Size(); ++i)
            if (r.At(i).code == 3 || r.At(i).code == 1)
                text.append(r.At(i).value);
        // AB\PCDE has 2 lines, the longest of 3 letters. At height 1 and with no width in group
        // 41, the box is 3 * 0.7 = 2.1 wide and 2 * 1.67 = 3.34 high.
        double lines = 1, longest = 0;
        for (std::size_t from = 0;;) {
            const std::size_t cut = text.find("\\P", from);
            longest = std::max(longest, Letters(std::string_view(text).substr(from, cut - from)));
            if (cut == std::string::npos)
                break;
            ++lines;
            from = cut + 2;
        }
        const double width = r.Real(41) > 0 ? r.Real(41) : longest * h * kLetterWidth;
        const double height = lines * h * kLinePitch;
        const long attach = std::clamp(r.Int(71, 1), 1L, 9L);
        // The nine attachment points go row by row from the top left. Point 1 gives 0 and 0, so
        // the text hangs to the right and below; 5 gives 0.5 and 0.5, which centres it; 9 gives 1
        // and 1, so it lies to the left and above.
        const double across = static_cast<double>((attach - 1) % 3) / 2, down = static_cast<double>((attach - 1) / 3) / 2;
        x0 = -across * width;
        x1 = x0 + width;
        y1 = down * height;
        y0 = y1 - height;
        // A direction vector, when there is one, takes the place of the angle in group 50.
        dxfread::Point direction = r.PointOf(11, {0, 0});
        if (direction.x != 0 || direction.y != 0)
            rotation = std::atan2(direction.y, direction.x);
        ax = r.Real(10);
        ay = r.Real(20);
    } else {
        const bool attribute = r.Is("ATTDEF") || r.Is("ATTRIB");
        std::string_view text = r.Str(1);
        if (text.empty() && r.Is("ATTDEF"))
            text = r.Str(2);
        const double factor = r.Real(41, m_tables.StyleOf(r.Str(7)).widthFactor);
        double width = Letters(text) * h * kLetterWidth * (factor > 0 ? factor : 1);
        // The vertical justification is group 74 in attributes but 73 in TEXT.
        const long across = r.Int(72, 0), down = r.Int(attribute ? 74 : 73, 0);
        // With either justification set, the text hangs on its second point, groups 11 and 21; if
        // that is missing, the first serves.
        const bool aligned = across != 0 || down != 0;
        ax = aligned ? r.Real(11, r.Real(10)) : r.Real(10);
        ay = aligned ? r.Real(21, r.Real(20)) : r.Real(20);
        double share = across == 1 || across == 4 ? 0.5 : across == 2 ? 1 : 0;
        if (across == 3 || across == 5) {
            // Aligned or fit: the text runs from its first point to its second.
            const double dx = r.Real(11) - r.Real(10), dy = r.Real(21) - r.Real(20);
            width = std::hypot(dx, dy);
            rotation = std::atan2(dy, dx);
            ax = r.Real(10);
            ay = r.Real(20);
            share = 0;
        }
        x0 = -share * width;
        x1 = x0 + width;
        if (across == 4 || down == 2) {
            y0 = -0.6 * h;
            y1 = 0.6 * h;
        } else if (down == 3) {
            y0 = -1.25 * h;
            y1 = 0;
        } else if (down == 1) {
            y0 = 0;
            y1 = 1.25 * h;
        } else {
            // On the baseline a quarter of the height is left for letters that reach below it: at
            // height 2 the box runs from -0.5 to 2.
            y0 = -0.25 * h;
            y1 = h;
        }
    }
    const double c = std::cos(rotation), s = std::sin(rotation);
    const double local[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    double corners[4][2];
    for (int i = 0; i < 4; ++i) {
        corners[i][0] = ax + local[i][0] * c - local[i][1] * s;
        corners[i][1] = ay + local[i][0] * s + local[i][1] * c;
    }
    Corners(corners, 4, at, marks);
}

void Footprint::Draw(const Record& r, const Place& at, const dxfread::Inherit& in, int depth)
{
    // Past the limits the rest is not looked at: the template is refused.
    if (++m_placed > kMaxPlaced || !Bounded())
        return;
    bool hidden = false;
    const bool marks = Marks(r, in, &hidden);
    // A hidden INSERT ends here too, and with it its whole block.
    if (hidden && !marks)
        return;
    if (r.Is("LINE")) {
        Line(r.Real(10), r.Real(20), r.Real(11), r.Real(21), at, marks);
    } else if (r.Is("POINT")) {
        const double p[1][2] = {{r.Real(10), r.Real(20)}};
        Corners(p, 1, at, marks);
    } else if (r.Is("CIRCLE")) {
        Curve(r.Real(10), r.Real(20), r.Real(40), r.Real(40), 0, 0, 2 * kPi, at, marks);
    } else if (r.Is("ARC")) {
        Curve(r.Real(10), r.Real(20), r.Real(40), r.Real(40), 0, Radians(r.Real(50)), Radians(r.Real(51)), at,
              marks);
    } else if (r.Is("ELLIPSE")) {
        // Groups 11 and 21 give the end of the major axis seen from the centre: (3,4) with ratio
        // 0.5 makes radii 5 and 2.5. The parameters in 41 and 42 are radians already, unlike an
        // arc's degrees.
        const double mx = r.Real(11), my = r.Real(21), major = std::hypot(mx, my);
        Curve(r.Real(10), r.Real(20), major, major * r.Real(40, 1.0), std::atan2(my, mx), r.Real(41, 0),
              r.Real(42, 2 * kPi), at, marks);
    } else if (r.Is("LWPOLYLINE") || r.Is("SPLINE")) {
        // A spline by its control points, else its fit points: the curve stays near them.
        const bool spline = r.Is("SPLINE");
        int xCode = 10;
        // Fit points, in groups 11 and 21, are read only when the spline counts no control points.
        if (spline && r.Int(73, 0) == 0 && r.Int(74, 0) > 0)
            xCode = 11;
        std::vector<Vertex> v;
        // Each x opens a vertex, and the y and bulge after it belong to the last one opened, so
        // the groups must be read in their order.
        for (std::size_t i = 0; i < r.Size(); ++i) {
            const dxfread::Group g = r.At(i);
            if (g.code == xCode)
                v.push_back({dxfread::ParseReal(g.value), 0, 0});
            else if (g.code == xCode + 10 && !v.empty())
                v.back().y = dxfread::ParseReal(g.value);
            else if (g.code == 42 && !spline && !v.empty())
                v.back().bulge = dxfread::ParseReal(g.value);
        }
        Polyline(v, !spline && (r.Int(70, 0) & 1) != 0, at, marks);
    } else if (r.Is("SOLID") || r.Is("TRACE") || r.Is("3DFACE")) {
        const double p[4][2] = {{r.Real(10), r.Real(20)}, {r.Real(11), r.Real(21)}, {r.Real(12), r.Real(22)},
                                {r.Real(13, r.Real(12)), r.Real(23, r.Real(22))}};
        Corners(p, 4, at, marks);
    } else if (r.Is("TEXT") || r.Is("ATTRIB") || r.Is("ATTDEF")) {
        const long flags = r.Int(70, 0);
        // Inside a block only a constant definition shows; an invisible one never does.
        if (r.Is("ATTDEF") && ((flags & 1) || (depth > 0 && !(flags & 2))))
            return;
        if (r.Is("ATTRIB") && (flags & 1))
            return;
        Text(r, at, marks, false);
    } else if (r.Is("MTEXT")) {
        Text(r, at, marks, true);
    } else if (r.Is("INSERT") || r.Is("DIMENSION")) {
        const dxfread::Block* b = m_tables.BlockOf(r);
        if (!b || depth >= dxfread::kMaxDepth)
            return;
        const dxfread::Look look = m_tables.Resolve(r, in);
        const dxfread::Inherit inner{look.layer, look.color, look.lineType, true};
        // A count of 0 or less is taken as 1, so an insert is drawn at least once. A DIMENSION has
        // no grid and no placing of its own: its block is drawn with the place around it.
        const long columns = r.Is("INSERT") ? std::clamp(r.Int(70, 1), 1L, 1000L) : 1;
        const long rows = r.Is("INSERT") ? std::clamp(r.Int(71, 1), 1L, 1000L) : 1;
        for (long row = 0; row < rows && Bounded(); ++row)
            for (long column = 0; column < columns && Bounded(); ++column) {
                Place placed = at;
                if (r.Is("INSERT")) {
                    const double a = Radians(r.Real(50)), c = std::cos(a), s = std::sin(a);
                    const double sx = r.Real(41, 1.0), sy = r.Real(42, 1.0);
                    const double ox = column * r.Real(44), oy = row * r.Real(45);
                    Place insert;
                    insert.xx = c * sx;
                    insert.yx = s * sx;
                    insert.xy = -s * sy;
                    insert.yy = c * sy;
                    // The row and column offsets are turned with the insert but not scaled, and
                    // the base point is taken off after scaling and turning. With base (1,0),
                    // scale 2, a quarter turn and insertion at (10,5), x0 is 10 and y0 is 5 - 2 =
                    // 3, so the base point lands on (10,5).
                    insert.x0 = r.Real(10) + c * ox - s * oy - (insert.xx * b->baseX + insert.xy * b->baseY);
                    insert.y0 = r.Real(20) + s * ox + c * oy - (insert.yx * b->baseX + insert.yy * b->baseY);
                    placed = at.Then(insert);
                }
                Walk(*b, placed, inner, depth + 1);
            }
    }
}

void Footprint::Walk(const dxfread::Block& b, const Place& at, const dxfread::Inherit& in, int depth)
{
    // Gathers polylines as Take does, but in local variables, since blocks nest and each walk
    // needs its own. The header is held by address, so the block's records must stay in place
    // during the walk.
    const Record* polyline = nullptr;
    std::vector<Vertex> vertices;
    dxfread::EachEntity(b, [&](const Record& e) {
        if (polyline) {
            if (e.Is("VERTEX")) {
                // Bit 16 marks a control point of a spline frame, which does not lie on the curve.
                if (!(e.Int(70, 0) & 16))
                    vertices.push_back({e.Real(10), e.Real(20), e.Real(42)});
                return;
            }
            PolylineRecord(*polyline, vertices, at, in);
            polyline = nullptr;
            vertices.clear();
        }
        if (e.Is("POLYLINE"))
            polyline = &e;
        else if (!e.Is("SEQEND") && !e.Is("VERTEX"))
            Draw(e, at, in, depth);
    });
    // A block may end without a SEQEND, and its last polyline would otherwise be lost.
    if (polyline)
        PolylineRecord(*polyline, vertices, at, in);
}

void Footprint::PolylineRecord(const Record& r, const std::vector<Vertex>& vertices, const Place& at,
                               const dxfread::Inherit& in)
{
    bool hidden = false;
    const bool marks = Marks(r, in, &hidden);
    // Meshes and polyface meshes are no outline.
    if ((hidden && !marks) || (r.Int(70, 0) & (16 | 64)))
        return;
    Polyline(vertices, (r.Int(70, 0) & 1) != 0, at, marks);
}

// A POLYLINE is held back until the first record that is not a VERTEX, as its shape is known only
// then. That record is then handled in the same call, so a missing SEQEND costs nothing.
void Footprint::Take(const Record& r)
{
    if (m_inPolyline) {
        if (r.Is("VERTEX")) {
            if (!(r.Int(70, 0) & 16))
                m_vertices.push_back({r.Real(10), r.Real(20), r.Real(42)});
            return;
        }
        m_inPolyline = false;
        PolylineRecord(m_polyline, m_vertices, Place(), dxfread::Inherit());
        m_vertices.clear();
    }
    if (r.Is("POLYLINE")) {
        // Copied, because the vertices come in later calls.
        m_polyline = r;
        m_inPolyline = true;
    } else if (!r.Is("SEQEND") && !r.Is("VERTEX")) {
        Draw(r, Place(), dxfread::Inherit(), 0);
    }
}

void Footprint::End()
{
    if (m_inPolyline)
        PolylineRecord(m_polyline, m_vertices, Place(), dxfread::Inherit());
    m_inPolyline = false;
    m_vertices.clear();
}

}  // namespace dxtemplate
