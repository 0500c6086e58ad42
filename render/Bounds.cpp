/*
 * Finds how far the ink of entities reaches, without drawing them. Add resolves an entity's look,
 * picks a helper by type and passes points through the matrix into m_box; Insert calls Add again
 * for a block's entities with the placed matrix. The widest pen is kept apart in m_penMm and is
 * not added to the box here. The blocks' loops must have been marked by CountBlocks before inserts
 * are added.
 */
#include "Bounds.h"

#include "Lettering.h"
#include "Painter.h"
#include "Pens.h"
#include "TextPlace.h"
#include "writer/DXFGroupCodes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dxfrender {

using namespace dxf::group;

namespace {
constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees) { return degrees * kPi / 180.0; }
}  // namespace

TextExtent MeasureText(const std::u32string& text)
{
    LaidText laid = LayOut(text);
    TextInk ink = InkOf(laid);
    return {laid.width, ink.ascent, ink.descent, ink.left, ink.right};
}

double LetteringDescent() { return Descent(); }

// A point that is not finite after the transform is dropped, so one bad coordinate cannot spoil
// the box.
void Bounds::Point(const Affine& m, double x, double y)
{
    double px = m.xx * x + m.xy * y + m.x0, py = m.yx * x + m.yy * y + m.y0;
    if (std::isfinite(px) && std::isfinite(py))
        m_box.Add(px, py);
}

// The curve is the unit circle seen through m, which carries centre, radii and tilt; t0 and t1 are
// radians before that transform.
void Bounds::Curve(const Affine& m, double t0, double t1)
{
    if (!std::isfinite(t0) || !std::isfinite(t1))
        return;
    // The painter's arcs run counter-clockwise: an end before the start comes a turn later; no arc
    // goes round more than once.
    if (t1 < t0)
        t1 += std::ceil((t0 - t1) / (2 * kPi)) * 2 * kPi;
    // The negated test also catches a span that overflowed or is not a number. Reducing t0 first
    // keeps the added turn from being lost in rounding when t0 is huge.
    if (!(t1 - t0 <= 2 * kPi)) {
        t0 = std::fmod(t0, 2 * kPi);
        t1 = t0 + 2 * kPi;
    }
    Point(m, std::cos(t0), std::sin(t0));
    Point(m, std::cos(t1), std::sin(t1));
    // x and y are extreme where their derivatives vanish, every half turn from these angles.
    for (double first : {std::atan2(m.xy, m.xx), std::atan2(m.yy, m.yx)}) {
        // For an upright circle from 350 to 370 degrees, x has first = 0 and k runs from 2 to 2,
        // giving 360 degrees; y has first = 90 and no k fits. One turn holds at most three such
        // angles per axis, so the cap of four drops none.
        double k0 = std::ceil((t0 - first) / kPi), k1 = std::floor((t1 - first) / kPi);
        for (double k = k0; k <= k1 && k < k0 + 4; ++k)
            Point(m, std::cos(first + k * kPi), std::sin(first + k * kPi));
    }
}

// Each distinct text is laid out once and its extent kept, as drawings repeat many labels.
const TextExtent& Bounds::Measured(const std::u32string& text)
{
    auto it = m_texts.find(text);
    if (it == m_texts.end())
        it = m_texts.emplace(text, MeasureText(text)).first;
    return it->second;
}

void Bounds::Add(const Record& r, const Affine& m, const Inherit& in, int depth)
{
    Look look = m_tables.Resolve(r, in);
    // Returning here for a hidden insert leaves out its whole block, whatever layers the entities
    // inside are on.
    if (look.hidden)
        return;
    std::string_view type = r.Type();
    // Stays true for shapes drawn with a pen. An insert sets it to false because its entities
    // report their own pens through Add.
    bool stroked = true;
    if (type == "LINE") {
        Point(m, r.Real(kPoint), r.Real(Y(kPoint)));
        Point(m, r.Real(kPoint2), r.Real(Y(kPoint2)));
    } else if (type == "POINT") {
        Point(m, r.Real(kPoint), r.Real(Y(kPoint)));
    } else if (type == "CIRCLE" || type == "ARC") {
        double radius = r.Real(kRadius);
        Affine local = m.Translated(r.Real(kPoint), r.Real(Y(kPoint))).Scaled(radius, radius);
        if (type == "ARC")
            Curve(local, Radians(std::fmod(r.Real(kStartAngle), 360.0)), Radians(std::fmod(r.Real(kEndAngle), 360.0)));
        else
            Curve(local, 0, 2 * kPi);
    } else if (type == "ELLIPSE") {
        dxfrender::Point axis = r.PointOf(kPoint2);
        // The second point is the major axis as a vector from the centre: (3, 4) with ratio 0.5
        // gives radii 5 and 2.5.
        double ax = axis.x, ay = axis.y, ratio = r.Real(kAxisRatio, 1.0), major = std::hypot(ax, ay);
        double t0 = r.Real(kStartParameter, 0.0), t1 = r.Real(kEndParameter, 2 * kPi);
        if (major <= 0 || ratio == 0 || !Drawable(major) || !Drawable(major * ratio))
            return;
        // Equal parameters mean the whole ellipse, where Curve would see an arc of no length.
        if (std::fabs(t1 - t0) < 1e-12)
            t1 = t0 + 2 * kPi;
        Curve(m.Translated(r.Real(kPoint), r.Real(Y(kPoint))).Rotated(std::atan2(ay, ax)).Scaled(major, major * ratio),
              t0, t1);
    } else if (type == "LWPOLYLINE") {
        Polyline(r, m);
    } else if (type == "SOLID" || type == "TRACE") {
        dxfrender::Point third = r.PointOf(kPoint3);
        for (dxfrender::Point p : {r.PointOf(kPoint), r.PointOf(kPoint2), third, r.PointOf(kPoint4, third)})
            Point(m, p.x, p.y);  // a triangle repeats the third
        stroked = false;
    } else if (type == "TEXT" || type == "MTEXT") {
        Text(r, m);
        stroked = false;
    } else if (type == "HATCH") {
        // The pattern lines are clipped to the boundary: the ink stays inside it.
        Hatch(r, m);
        stroked = false;
    } else if ((type == "INSERT" || type == "DIMENSION") && depth < kMaxDepth) {
        Insert(r, m, look, depth);
        stroked = false;
    } else {
        // Unhandled types and inserts at the depth limit add neither points nor pen width.
        stroked = false;
    }
    if (stroked)
        m_penMm = std::max(m_penMm, PenWidthMm(look.color));
}

void Bounds::Polyline(const Record& r, const Affine& m)
{
    // The flag is required by the call but not used: a straight side back to the first point stays
    // within the box of its ends.
    bool closed = false;
    for (dxfrender::Point p : PolylinePath(r, &closed))
        Point(m, p.x, p.y);
}

void Bounds::Text(const Record& r, const Affine& m)
{
    TextLayout layout(r, m_tables);
    for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
        const TextExtent& e = Measured(layout.Lines()[i]);
        // A line whose left lies beyond its right has no ink, but the lines after it may, so the
        // loop goes on.
        if (e.left > e.right)
            continue;
        TextPlacement p = layout.Place(i, e.advance, LetteringDescent());
        if (!p.Drawable())
            return;
        // The library's own rule, which its header extents take texts by.
        double corners[8];
        dxf::lettering::InkCorners(p, {e.left, e.right, e.ascent, e.descent}, corners);
        // All four corners go through m, since a turned text can reach furthest at any of them.
        for (int k = 0; k < 4; ++k)
            Point(m, corners[2 * k], corners[2 * k + 1]);
    }
}

void Bounds::Hatch(const Record& r, const Affine& m)
{
    std::vector<std::vector<dxfrender::Point>> loops;
    bool solid = false;
    std::size_t next = 0;
    // An unreadable boundary adds nothing; solid and next are filled by the call and not needed
    // here.
    if (!ReadHatchBoundary(r, &loops, &solid, &next))
        return;
    for (const auto& loop : loops)
        if (loop.size() >= 2)
            for (dxfrender::Point p : loop)
                Point(m, p.x, p.y);
}

void Bounds::Insert(const Record& r, const Affine& m, const Look& look, int depth)
{
    const Block* b = m_tables.BlockOf(r);
    Affine placed;
    if (!b || !InsertPlacement(m, r, *b, &placed))
        return;
    // The insert's resolved look is passed down, so nesting works level by level: under an insert
    // of colour 1 on layer WALLS, an entity of colour 0 on layer 0 gets colour 1 and WALLS.
    Inherit in{look.layer, look.color, look.lineType, true};
    EachEntity(*b, [&](const Record& e) { Add(e, placed, in, depth + 1); });
}

}  // namespace dxfrender
