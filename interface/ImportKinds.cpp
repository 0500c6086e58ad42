// The kinds of entities the import reads, each made one the drawing writes (docs/import.md).
#include "interface/Importer.h"

#include "entities/CDXFCarriedEntity.h"
#include "entities/CDXFCircle.h"
#include "entities/CDXFLine.h"
#include "entities/CDXFPoint.h"
#include "entities/CDXFSolid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace dximport {

namespace {

/// A spline is drawn as a polyline whose chords stay within this part of its size (the diagonal of its
/// control points' box) of the curve.
constexpr double kSplineTolerance = 1e-3;

// The groups of a record of these codes, in file order, a string made fit for this drawing.
void Copy(Importer& im, const Record& r, CDXFCarriedEntity& e, std::initializer_list<int> codes)
{
    // The order written is that of the record, not of the list of codes. A code the record lacks
    // is left out rather than written with a default.
    for (std::size_t i = 0; i < r.Size(); ++i) {
        dxfread::Group g = r.At(i);
        if (std::find(codes.begin(), codes.end(), g.code) == codes.end())
            continue;
        if (StringCode(g.code))
            e.Add(g.code, im.Text(g.value));
        else
            e.Add(g.code, Trim(g.value));
    }
}

// Absent groups count as the default direction (0, 0, 1). A direction of (0, 0, -1), as mirrored
// entities have, counts as extruded.
bool Extruded(const Record& r)
{
    return r.Real(210, 0) != 0 || r.Real(220, 0) != 0 || r.Real(230, 1) != 1;
}

// Every group of the body but the head's, up to an embedded object (101) that this drawing does not
// write; strings made fit, the hatch's links to its boundary objects let go.
void CopyBody(Importer& im, const Record& r, CDXFCarriedEntity& e, bool hatch, bool mtext, CDXFImportFields* fields)
{
    std::string text;
    bool haveText = false;
    for (std::size_t i = 0; i < r.Size(); ++i) {
        dxfread::Group g = r.At(i);
        if (g.code == 101)
            break;
        // Skips to the closing 102 and past it. With the opening at 4 and the closing at 8, the
        // inner loop stops at 7, the increment gives 8 and the for loop goes on with 9. If none
        // closes it, the rest of the record is skipped.
        if (g.code == 102) {  // a group of the application's own: {... }
            while (i + 1 < r.Size() && !(r.At(i + 1).code == 102))
                ++i;
            ++i;
            continue;
        }
        if (HeadCode(g.code))
            continue;  // a hatch's links to its boundary objects among them
        // The count of boundary objects has to match the links, which are left out; a count above
        // zero would announce handles that do not follow.
        if (hatch && g.code == 97) {
            e.Add(97, 0L);
            continue;
        }
        // The associative flag is cleared for the same reason: the hatch has no boundary objects
        // left to follow.
        if (hatch && g.code == 71) {
            e.Add(71, 0L);
            continue;
        }
        // The pieces are joined before anything is replaced, because a placeholder may be split
        // between two of them. The joined text is written after all the other groups.
        if (mtext && (g.code == 1 || g.code == 3)) {
            text += g.value;
            haveText = true;
            continue;
        }
        if (mtext && g.code == 7) {
            e.Add(7, std::string_view(im.StyleOf(Trim(g.value)).GetString()));
            continue;
        }
        if (StringCode(g.code))
            e.Add(g.code, im.Text(g.value));
        else
            e.Add(g.code, Trim(g.value));
    }
    if (mtext && haveText) {
        bool changed = false;
        std::string value = fields->Fill(im.Text(text), &changed);
        // Pieces of 250 bytes, the last in group 1.
        std::size_t at = 0;
        // A text of 600 bytes gives pieces of 250, 250 and 100; one of exactly 250 goes into group
        // 1 alone.
        while (value.size() - at > 250) {
            e.Add(3, std::string_view(value).substr(at, 250));
            at += 250;
        }
        e.Add(1, std::string_view(value).substr(at));
    }
}

struct SplinePoint
{
    double x, y, z;
};

// The point of a B-spline (rational when weights are given) at parameter t, by de Boor's steps.
SplinePoint DeBoor(int degree, const std::vector<double>& knots, const std::vector<SplinePoint>& points,
                   const std::vector<double>& weights, double t)
{
    // Finds the span k that holds t. The caller must ensure more points than the degree and
    // exactly points + degree + 1 knots, or the indexes run out of range. Stopping at n - 1 keeps
    // the curve's end in the last span: with knots 0, 0, 1, 1 and two points, t = 1 still uses k =
    // 1.
    int n = static_cast<int>(points.size());
    int k = degree;
    while (k < n - 1 && t >= knots[static_cast<std::size_t>(k + 1)])
        ++k;
    // Points are multiplied by their weights and carry the weight as a fourth coordinate, so the
    // same blending serves plain and rational curves; the division at the end undoes it.
    std::vector<std::array<double, 4>> d(static_cast<std::size_t>(degree + 1));
    for (int j = 0; j <= degree; ++j) {
        const SplinePoint& p = points[static_cast<std::size_t>(j + k - degree)];
        double w = weights.empty() ? 1.0 : weights[static_cast<std::size_t>(j + k - degree)];
        d[static_cast<std::size_t>(j)] = {p.x * w, p.y * w, p.z * w, w};
    }
    for (int r = 1; r <= degree; ++r)
        for (int j = degree; j >= r; --j) {
            // For degree 1, knots 0, 0, 1, 1 and points at x = 0 and 10, t = 0.25 gives left 0,
            // right 1, a = 0.25 and x = 0.75 * 0 + 0.25 * 10 = 2.5.
            double left = knots[static_cast<std::size_t>(j + k - degree)];
            double right = knots[static_cast<std::size_t>(j + 1 + k - r)];
            // Repeated knots can make the interval empty; a = 0 then keeps the earlier point
            // instead of dividing by zero.
            double a = right == left ? 0 : (t - left) / (right - left);
            for (int c = 0; c < 4; ++c)
                d[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)] =
                    (1 - a) * d[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(c)] +
                    a * d[static_cast<std::size_t>(j)][static_cast<std::size_t>(c)];
        }
    const auto& q = d[static_cast<std::size_t>(degree)];
    double w = q[3] == 0 ? 1 : q[3];
    return {q[0] / w, q[1] / w, q[2] / w};
}

// Turns a spline into an LWPOLYLINE. A usable control frame is flattened to the tolerance; failing
// that, two or more fit points are joined by straight lines, and a spline with neither is skipped.
// Heights are read but not written, so the result is the curve's plan view.
void Spline(Importer& im, CDXFEntityStore& store, const Record& r)
{
    int degree = static_cast<int>(r.Int(71, 3));
    std::vector<double> knots, weights;
    std::vector<SplinePoint> control, fit;
    for (std::size_t i = 0; i < r.Size(); ++i) {
        dxfread::Group g = r.At(i);
        double v = dxfread::ParseReal(g.value);
        // A point's first coordinate opens a new entry and the other two complete the latest one,
        // so a stray 20 or 30 before any 10 is ignored.
        if (g.code == 40) knots.push_back(v);
        else if (g.code == 41) weights.push_back(v);
        else if (g.code == 10) control.push_back({v, 0, 0});
        else if (g.code == 20 && !control.empty()) control.back().y = v;
        else if (g.code == 30 && !control.empty()) control.back().z = v;
        else if (g.code == 11) fit.push_back({v, 0, 0});
        else if (g.code == 21 && !fit.empty()) fit.back().y = v;
        else if (g.code == 31 && !fit.empty()) fit.back().z = v;
    }
    std::vector<SplinePoint> out;
    int n = static_cast<int>(control.size());
    // Weights that do not pair up with the control points are dropped, and the curve is drawn as
    // if all were equal.
    if (weights.size() != control.size())
        weights.clear();
    // These are the conditions DeBoor's indexing relies on. A cubic with 4 control points needs 4
    // + 3 + 1 = 8 knots.
    if (degree >= 1 && degree <= 11 && n > degree && knots.size() == static_cast<std::size_t>(n + degree + 1)) {
        double minX = control[0].x, maxX = minX, minY = control[0].y, maxY = minY;
        for (const SplinePoint& p : control) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
        // Control points spanning 300 by 400 have a diagonal of 500 and so a tolerance of 0.5. The
        // floor keeps it above zero when all the points coincide.
        double tolerance = std::max(kSplineTolerance * std::hypot(maxX - minX, maxY - minY), 1e-9);
        // Each span of the knots is halved until the curve's points at a quarter, the middle and three
        // quarters lie within the tolerance of the chord (the middle alone lies on it where an S turns).
        out.push_back(DeBoor(degree, knots, control, weights, knots[static_cast<std::size_t>(degree)]));
        // The curve is defined from knot number degree to knot number n; the knots outside only
        // shape its ends. Spans emptied by repeated knots add no points.
        for (int k = degree; k < n; ++k) {
            double t0 = knots[static_cast<std::size_t>(k)], t1 = knots[static_cast<std::size_t>(k + 1)];
            if (!(t1 > t0))
                continue;
            struct Piece
            {
                double a, b;
                int depth;
            };
            std::vector<Piece> stack{{t0, t1, 0}};
            while (!stack.empty()) {
                Piece p = stack.back();
                stack.pop_back();
                SplinePoint pa = DeBoor(degree, knots, control, weights, p.a);
                SplinePoint pb = DeBoor(degree, knots, control, weights, p.b);
                double dx = pb.x - pa.x, dy = pb.y - pa.y, len = std::hypot(dx, dy);
                double off = 0;
                // The cross product divided by the chord's length is the distance from the chord's
                // line. A piece that ends where it starts has no such line, so the distance from
                // its start is used.
                for (double f : {0.25, 0.5, 0.75}) {
                    SplinePoint pm = DeBoor(degree, knots, control, weights, p.a + f * (p.b - p.a));
                    off = std::max(off, len == 0 ? std::hypot(pm.x - pa.x, pm.y - pa.y)
                                                 : std::fabs((pm.x - pa.x) * dy - (pm.y - pa.y) * dx) / len);
                }
                // Depth 16 allows at most 65536 pieces in a span. Once about a million points are
                // out, the pieces still waiting become single chords, so the polyline stays
                // connected but coarser.
                if (off > tolerance && p.depth < 16 && out.size() < (1u << 20)) {
                    stack.push_back({(p.a + p.b) / 2, p.b, p.depth + 1});  // the later half after the earlier
                    stack.push_back({p.a, (p.a + p.b) / 2, p.depth + 1});
                } else {
                    // The piece's start is not added: it is the end of the piece before, or the
                    // first point put out ahead of the loop.
                    out.push_back(pb);
                }
            }
        }
    } else if (fit.size() >= 2) {
        out = fit;  // no control frame: the points it passes through
    } else {
        im.Skip("SPLINE (broken)");
        return;
    }
    auto& e = store.Add<CDXFCarriedEntity>("LWPOLYLINE");
    e.SetHead(im.HeadOf(r));
    e.Add(100, std::string_view("AcDbPolyline"));
    // The count must equal the number of 10 and 20 pairs written below. Of the spline's flags just
    // the closed bit is kept, as the others mean something else in a polyline.
    e.Add(90, static_cast<long>(out.size()));
    e.Add(70, (r.Int(70, 0) & 1) ? 1L : 0L);
    for (const SplinePoint& p : out) {
        e.Add(10, p.x);
        e.Add(20, p.y);
    }
    e.SetPoint(out.front().x, out.front().y);
}

}  // namespace

// Writes a TEXT, an ATTRIB or an ATTDEF as a plain TEXT. An attribute takes its field's value
// first, then its own text; an ATTDEF left with nothing shows its tag. A plain text has its
// placeholders replaced instead. Invisible attributes return before the lookup, so their tags are
// not listed as unmatched.
void Filler::Text(const Record& r, bool attribute)
{
    long flags = attribute ? r.Int(70, 0) : 0;
    if (attribute && (flags & 1))
        return;  // invisible
    std::string tag(Trim(r.Str(2)));
    std::string value = m_im.Text(r.Str(1));
    if (attribute) {
        const std::string* field = m_im.Fields().ForTag(m_im.Text(tag));
        if (field)
            value = *field;
        else if (r.Is("ATTDEF") && value.empty())
            value = m_im.Text(tag);
    } else {
        bool changed = false;
        value = m_im.Fields().Fill(value, &changed);
    }
    auto& e = m_store.Add<CDXFCarriedEntity>("TEXT");
    e.SetHead(m_im.HeadOf(r));
    e.Add(100, std::string_view("AcDbText"));
    // The codes are copied in several calls to keep the groups on the right side of the text, the
    // style and the second subclass marker, which stands before the vertical alignment.
    Copy(m_im, r, e, {39, 10, 20, 30, 40});
    e.Add(1, value);
    Copy(m_im, r, e, {50, 41, 51});
    e.Add(7, std::string_view(m_im.StyleOf(Trim(r.Str(7))).GetString()));
    Copy(m_im, r, e, {71, 72, 11, 21, 31, 210, 220, 230});
    e.Add(100, std::string_view("AcDbText"));
    // Attributes keep the vertical alignment in 74, because 73 is their field length, while a TEXT
    // has it in 73. Zero, the baseline, is the default and is left out.
    long vertical = r.Int(attribute ? 74 : 73, 0);
    if (vertical != 0)
        e.Add(73, vertical);
    e.SetPoint(r.Real(10), r.Real(20));
}

// Writes the polyline gathered by Take as one LWPOLYLINE. The state is cleared first, so the early
// returns for skipped kinds also end the sequence; their vertices are cleared when the next
// POLYLINE begins.
void Filler::Polyline()
{
    m_inPolyline = false;
    const Record& p = m_polyline;
    long flags = p.Int(70, 0);
    // 16 marks a polygon mesh and 64 a polyface mesh, whose vertices do not form a single line.
    if (flags & (16 | 64)) {
        m_im.Skip("POLYLINE (mesh)");
        return;
    }
    if (flags & 8) {  // a 3D polyline: carried when flat
        // An LWPOLYLINE has one elevation for all its vertices, so a single differing z rules it
        // out. The comparison is exact, and with no vertices the loop does not run.
        for (const Vertex& v : m_vertices)
            if (v.z != m_vertices.front().z) {
                m_im.Skip("POLYLINE (3D, not flat)");
                return;
            }
    }
    auto& e = m_store.Add<CDXFCarriedEntity>("LWPOLYLINE");
    e.SetHead(m_im.HeadOf(p));
    e.Add(100, std::string_view("AcDbPolyline"));
    e.Add(90, static_cast<long>(m_vertices.size()));
    e.Add(70, static_cast<long>(flags & 1));
    // A flat 3D polyline takes its height from its vertices, a 2D one from the header's group 30.
    double elevation = (flags & 8) && !m_vertices.empty() ? m_vertices.front().z : p.Real(30, 0);
    if (elevation != 0)
        e.Add(38, elevation);
    for (const Vertex& v : m_vertices) {
        e.Add(10, v.x);
        e.Add(20, v.y);
        // Widths and bulge belong to the vertex just written, so they must follow its 10 and 20
        // and come before the next vertex.
        if (v.startWidth != 0 || v.endWidth != 0) {
            e.Add(40, v.startWidth);
            e.Add(41, v.endWidth);
        }
        if (v.bulge != 0)
            e.Add(42, v.bulge);
    }
    if (Extruded(p))
        Copy(m_im, p, e, {210, 220, 230});
    if (!m_vertices.empty())
        e.SetPoint(m_vertices.front().x, m_vertices.front().y);
    m_vertices.clear();
}

// Takes the records one at a time in file order and remembers between calls whether a polyline's
// vertices or an insert's attributes are being read. A record that does not belong to the open
// sequence ends it and is then handled as an entity of its own, so a missing SEQEND loses nothing.
void Filler::Take(const Record& r)
{
    if (m_inPolyline) {
        if (r.Is("VERTEX")) {
            // A spline frame's control point is not on the line.
            if (r.Int(70, 0) & 16)
                return;
            m_vertices.push_back({r.Real(10), r.Real(20), r.Real(30), r.Real(40), r.Real(41), r.Real(42)});
            return;
        }
        // The polyline is written now, ahead of the record that ended it, which keeps the drawing
        // order.
        Polyline();
        if (r.Is("SEQEND"))
            return;
    }
    if (m_inAttributes) {
        if (r.Is("ATTRIB")) {
            Text(r, true);
            return;
        }
        m_inAttributes = false;
        if (r.Is("SEQEND"))
            return;
    }
    std::string_view type = r.Type();
    if (type == "LINE") {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        m_store.Add<CDXFLine>(r.Real(10), r.Real(20), r.Real(11), r.Real(21)).SetHead(head);
    } else if (type == "POINT") {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        m_store.Add<CDXFPoint>(r.Real(10), r.Real(20)).SetHead(head);
    } else if (type == "CIRCLE" && !Extruded(r)) {
        // Only a circle in the default direction comes here; an extruded one falls through to the
        // branch it shares with ARC, which carries its direction along.
        const CDXFEntityHead& head = m_im.HeadOf(r);
        m_store.Add<CDXFCircle>(r.Real(10), r.Real(20), r.Real(30), r.Real(40)).SetHead(head);
    } else if (type == "SOLID" || type == "TRACE") {
        const CDXFEntityHead& head = m_im.HeadOf(r);
        // A missing fourth corner repeats the third, which makes the solid a triangle.
        double x3 = r.Real(12), y3 = r.Real(22), x4 = r.Real(13, x3), y4 = r.Real(23, y3);
        // The drawing's own solid leaves its line type to the block; one by layer or by name is carried.
        if (!Extruded(r) && head.lineType == "BYBLOCK") {
            m_store.Add<CDXFSolid>(r.Real(10), r.Real(20), r.Real(11), r.Real(21), x3, y3, x4, y4).SetHead(head);
        } else {
            auto& e = m_store.Add<CDXFCarriedEntity>("SOLID");
            e.SetHead(head);
            e.Add(100, std::string_view("AcDbTrace"));
            Copy(m_im, r, e, {10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 39, 210, 220, 230});
            e.SetPoint(r.Real(10), r.Real(20));
            // In an extruded solid the corners are in its own coordinate system, not the
            // drawing's, so the other three are not added as points.
            if (!Extruded(r))
                for (auto [x, y] : {std::pair{r.Real(11), r.Real(21)}, std::pair{x3, y3}, std::pair{x4, y4}})
                    e.AddPoint(x, y);
        }
    } else if (type == "CIRCLE" || type == "ARC") {
        auto& e = m_store.Add<CDXFCarriedEntity>(type == "ARC" ? "ARC" : "CIRCLE");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbCircle"));
        Copy(m_im, r, e, {39, 10, 20, 30, 40, 210, 220, 230});
        if (type == "ARC") {
            e.Add(100, std::string_view("AcDbArc"));
            Copy(m_im, r, e, {50, 51});
        }
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "ELLIPSE") {
        auto& e = m_store.Add<CDXFCarriedEntity>("ELLIPSE");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbEllipse"));
        Copy(m_im, r, e, {10, 20, 30, 11, 21, 31, 210, 220, 230, 40, 41, 42});
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "LWPOLYLINE" || type == "HATCH" || type == "MTEXT") {
        // The type is a string_view; the literals give null-terminated names that outlive the
        // record.
        const char* kind = type == "LWPOLYLINE" ? "LWPOLYLINE" : type == "HATCH" ? "HATCH" : "MTEXT";
        auto& e = m_store.Add<CDXFCarriedEntity>(kind);
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view(type == "LWPOLYLINE" ? "AcDbPolyline" : type == "HATCH" ? "AcDbHatch" : "AcDbMText"));
        CopyBody(m_im, r, e, type == "HATCH", type == "MTEXT", &m_im.Fields());
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "TEXT") {
        Text(r, false);
    } else if (type == "ATTDEF") {
        // A block's attribute definitions show in its inserts' attributes; a constant one in the block.
        if (!m_inBlock || (r.Int(70, 0) & 2))
            Text(r, true);
    } else if (type == "INSERT" || type == "DIMENSION") {
        CString name = m_im.BlockName(r.Str(2));
        // Set before the name is tested, so the attributes after an INSERT without a block are
        // still written as texts instead of being passed over as out of sequence.
        if (type == "INSERT" && r.Int(66, 0) == 1)
            m_inAttributes = true;
        if (name.IsEmpty()) {
            m_im.Skip(std::string(type) + " (no block)");
            return;
        }
        auto& e = m_store.Add<CDXFCarriedEntity>("INSERT");
        e.SetHead(m_im.HeadOf(r, "BYLAYER"));
        e.Add(100, std::string_view("AcDbBlockReference"));
        e.Add(2, std::string_view(name.GetString(), static_cast<std::size_t>(name.GetLength())));
        if (type == "INSERT") {
            // A dimension's block is drawn where the dimension stands: its insertion is the origin.
            Copy(m_im, r, e, {10, 20, 30, 41, 42, 43, 50, 70, 71, 44, 45, 210, 220, 230});
            e.SetPoint(r.Real(10), r.Real(20));
        } else {
            e.Add(10, 0.0);
            e.Add(20, 0.0);
            e.Add(30, 0.0);
        }
    } else if (type == "POLYLINE") {
        // Nothing is written yet: the vertices come in later calls, and their count has to precede
        // them in the output. The record is kept for its head, flags, elevation and direction.
        m_inPolyline = true;
        m_polyline = r;
        m_vertices.clear();
    } else if (type == "SPLINE") {
        Spline(m_im, m_store, r);
    } else if (type == "3DFACE") {
        double z = r.Real(30);
        // A missing fourth height takes the third corner's, so a face given by three corners is
        // not rejected for lacking one.
        if (r.Real(31) != z || r.Real(32) != z || r.Real(33, r.Real(32)) != z) {
            m_im.Skip("3DFACE (not flat)");
            return;
        }
        // Its edges, as the face is drawn.
        auto& e = m_store.Add<CDXFCarriedEntity>("LWPOLYLINE");
        e.SetHead(m_im.HeadOf(r));
        e.Add(100, std::string_view("AcDbPolyline"));
        // A face whose fourth corner is absent or equals the third is written with three vertices,
        // avoiding an edge of zero length.
        bool triangle = r.Real(13, r.Real(12)) == r.Real(12) && r.Real(23, r.Real(22)) == r.Real(22);
        e.Add(90, triangle ? 3L : 4L);
        e.Add(70, 1L);
        if (z != 0)
            e.Add(38, z);
        // Corner x values are in 10 to 13 and the matching y values ten codes higher; a triangle
        // stops after 12 and 22.
        for (int c = 10; c < (triangle ? 13 : 14); ++c) {
            e.Add(10, r.Real(c));
            e.Add(20, r.Real(c + 10));
        }
        e.SetPoint(r.Real(10), r.Real(20));
    } else if (type == "VERTEX" || type == "SEQEND" || type == "ATTRIB") {
        // Out of their sequence: nothing to draw.
    } else {
        // The type comes from the file, so its length is capped at 40 characters for the list of
        // skipped kinds.
        m_im.Skip(std::string(type.substr(0, 40)));
    }
}

// Must be called after the last record: a polyline at the very end without its SEQEND has no
// following record to make Take write it. Both sequence states are off afterwards.
void Filler::End()
{
    if (m_inPolyline)
        Polyline();
    m_inAttributes = false;
}

}  // namespace dximport
