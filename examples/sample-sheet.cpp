// A whole construction sheet: the reinforced-concrete beam B-1 with its steel bracket W-1, as a structural
// office sends it out. Writes out/sample-sheet.dxf (or the path given as the first argument).
//
// The sheet is an A2 landscape page drawn in centimetres of paper (59.4 by 42). Each view draws the real
// structure in its own units through a View, which scales and places it on the page: the elevation at
// 1:20 and the sections at 1:5, in centimetres of the structure. Texts are code page 1250.
#include "dxfdrawing.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <filesystem>

namespace {

// --- The page ------------------------------------------------------------------------------------------
const double kPageWidth = 59.4, kPageHeight = 42.0;  // A2 landscape, in cm
const double kTextHeight = 0.25;                     // lettering of the views
const double kTitleHeight = 0.45;                    // titles of the views

// Dimension lines, in cm of paper: text height, extension past the dimension line, arrowhead length.
const double kDimText = 0.25, kDimExtension = 0.15, kDimArrow = 0.25;

// Colour indexes; the plotter's pen follows the colour: 3 heavy, 7 medium, 1 and 5 thin, 8 finest.
const long kByLayer = 256, kHeavy = 3, kFine = 8;

// Hatch patterns of the built-in library.
const long kSolidFill = 98, kConcrete = 19 /* CONC */, kBrickwork = 56 /* RBBRICKS */;

// One view of the sheet: a point (x, y) of the structure is drawn at (ox + x * k, oy + y * k) on the page.
struct View
{
    CDXFDrawing& d;
    double ox, oy, k;

    double X(double x) const { return ox + x * k; }
    double Y(double y) const { return oy + y * k; }

    void Line(double x1, double y1, double x2, double y2) const { d.Line(X(x1), Y(y1), X(x2), Y(y2)); }
    void Rectangle(double x1, double y1, double x2, double y2) const { d.Rectangle(X(x1), Y(y1), X(x2), Y(y2)); }
    void Circle(double x, double y, double r) const { d.Circle(X(x), Y(y), r * k); }
    /// Draws the polyline through the points (x, y pairs); closed draws a closed one.
    void Polyline(std::initializer_list<double> xy, bool closed = false) const
    {
        CArray<double, double> points;
        bool isX = true;
        for (double v : xy) {
            points.Add(isX ? X(v) : Y(v));
            isX = !isX;
        }
        d.Polyline(points, closed ? 1 : 0);
    }
    /// Draws a closed outline, hatched with the current hatch pattern.
    void Polygon(std::initializer_list<double> xy) const
    {
        CArray<double, double> points;
        bool isX = true;
        for (double v : xy) {
            points.Add(isX ? X(v) : Y(v));
            isX = !isX;
        }
        d.Polygon(points);
    }
    /// Dimensions the structure from (x1, y1) to (x2, y2); offset is in cm of paper.
    void Dimension(const char* text, double x1, double y1, double x2, double y2, long side, double offset,
                   int placement = 0) const
    {
        d.DimensionLine(text, X(x1), Y(y1), X(x2), Y(y2), side, offset, kDimText, kDimExtension, kDimArrow,
                        kByLayer, placement);
    }
};

// Draws an open polyline through page points (x, y pairs).
void PagePolyline(CDXFDrawing& d, std::initializer_list<double> xy)
{
    CArray<double, double> points;
    for (double v : xy)
        points.Add(v);
    d.Polyline(points, 0);
}

// Draws a title with a heavy rule under it, centred at (x, y) on the page.
void ViewTitle(CDXFDrawing& d, double x, double y, const char* title, const char* scale)
{
    d.SetCurrentLayer("OPISY");
    CString text = title;
    text += "   ";
    text += scale;
    d.Text(x, y, kTitleHeight, text, 1, 4, 0);
    double half = 0.33 * kTitleHeight * text.GetLength();  // about half the lettering's width
    d.SetCurrentColor(kHeavy);
    d.Line(x - half, y - 0.15, x + half, y - 0.15);
    d.SetCurrentColor(kByLayer);
}

// Marks a bar: a leader from the bar at (bx, by) to a circle at (mx, my) holding the bar's number, and the
// bar's description beside the circle (to the right, or to the left when left is set). Page coordinates.
void BarMark(CDXFDrawing& d, const char* number, double bx, double by, double mx, double my,
             const char* description, bool left = false)
{
    const double r = 0.28;
    d.SetCurrentLayer("OPISY");
    double dx = bx - mx, dy = by - my, length = std::sqrt(dx * dx + dy * dy);
    d.Line(bx, by, mx + dx * r / length, my + dy * r / length);
    d.Circle(mx, my, r);
    d.Text(mx, my, kTextHeight, number, 1, 1, 0);
    if (description[0] != '\0')
        d.Text(left ? mx - r - 0.15 : mx + r + 0.15, my, kTextHeight, description, left ? 2 : 0, 1, 0);
}

// Draws a text of the views' height; horizontal 0 left, 1 centre, 2 right; vertically centred.
void Note(CDXFDrawing& d, double x, double y, const char* text, long horizontal = 0, double rotation = 0)
{
    d.SetCurrentLayer("OPISY");
    d.Text(x, y, kTextHeight, text, horizontal, 1, rotation);
}

// --- Blocks --------------------------------------------------------------------------------------------
// A block's base point is the lowest corner of what is drawn into it, so each is drawn from (0, 0) and
// inserted at the point where that corner belongs.

// The arrow of a section mark, pointing left (the direction of view): 0.8 long, 0.2 high.
const double kArrowLength = 0.8, kArrowHalf = 0.1;
void DefineSectionArrow(CDXFDrawing& d)
{
    d.SetCurrentLayer("OPISY");
    d.BeginBlock("STRZALKA_PRZEKROJU");
    d.SetCurrentColor(kHeavy);
    d.Line(0.25, kArrowHalf, kArrowLength, kArrowHalf);
    d.Solid(0, kArrowHalf, 0.3, 2 * kArrowHalf, 0.3, 0, 0.3, 0);
    d.SetCurrentColor(kByLayer);
    d.EndBlock();
}

// A bonded anchor seen end on: the bar in a circle with its centre lines; 0.6 by 0.6, centre at (0.3, 0.3).
const double kAnchorHalf = 0.3;
void DefineAnchor(CDXFDrawing& d)
{
    d.SetCurrentLayer("STAL");
    d.BeginBlock("KOTWA_M16");
    d.Circle(kAnchorHalf, kAnchorHalf, 0.16);
    d.SetCurrentColor(1);
    d.Line(0, kAnchorHalf, 2 * kAnchorHalf, kAnchorHalf);
    d.Line(kAnchorHalf, 0, kAnchorHalf, 2 * kAnchorHalf);
    d.SetCurrentColor(kByLayer);
    d.EndBlock();
}

// A section cut across a view at page x: a heavy stub over the top edge and under the bottom edge, each with
// its arrow and letter.
void SectionCut(CDXFDrawing& d, double x, double bottom, double top, const char* letter)
{
    d.SetCurrentLayer("OPISY");
    d.SetCurrentColor(kHeavy);
    d.Line(x, top + 0.1, x, top + 0.7);
    d.Line(x, bottom - 0.1, x, bottom - 0.7);
    d.SetCurrentColor(kByLayer);
    d.InsertBlock("STRZALKA_PRZEKROJU", x - kArrowLength, top + 0.7 - kArrowHalf);
    d.InsertBlock("STRZALKA_PRZEKROJU", x - kArrowLength, bottom - 0.7 - kArrowHalf);
    d.Text(x - kArrowLength - 0.3, top + 0.7, 0.35, letter, 1, 1, 0);
    d.Text(x - kArrowLength - 0.3, bottom - 0.7, 0.35, letter, 1, 1, 0);
}

// --- The beam B-1 (centimetres of the structure) ----------------------------------------------------------
const double kLength = 600, kHeight = 50, kWidth = 30;  // beam
const double kWall = 25, kWallDepth = 40;               // bearing walls at both ends
const double kCover = 3, kStirrup = 0.8;                // cover to the stirrups, stirrup diameter

// Stirrup positions along the beam: denser near the supports.
const double kStirrupEnd = 5, kStirrupNear = 15, kStirrupMid = 25;
const int kStirrupsNear = 8, kStirrupsMid = 14;

// The bars of the beam's cross-section at x (the extra bottom bars and the bars at the bracket only where
// they run), drawn as filled circles.
void SectionBars(const View& v, bool atBracket)
{
    CDXFDrawing& d = v.d;
    d.SetCurrentLayer("ZBROJENIE");
    d.SetCurrentHatch(kSolidFill, 1.0);
    d.SetCurrentHatchColor(kByLayer);
    const double bottom20 = kCover + kStirrup + 1.0;
    for (double x : {kCover + kStirrup + 1.0, kWidth / 2, kWidth - kCover - kStirrup - 1.0})
        v.Circle(x, bottom20, 1.0);  // 3 bars of 20 mm
    for (double x : {9.9, 20.1})
        v.Circle(x, kCover + kStirrup + 0.8, 0.8);  // 2 bars of 16 mm
    const double side12 = kCover + kStirrup + 0.6;
    for (double x : {side12, kWidth - side12})
        v.Circle(x, kHeight - side12, 0.6);  // 2 top bars of 12 mm
    if (atBracket)
        for (double x : {side12, kWidth - side12})
            for (double y : {15.0, 35.0})
                v.Circle(x, y, 0.6);  // 4 bars of 12 mm behind the bracket
    d.SetCurrentHatch(0, 1.0);

    // The stirrup along its axis, with the two hooks at the top-left corner.
    const double s = kCover + kStirrup / 2;
    v.Polyline({s, s, kWidth - s, s, kWidth - s, kHeight - s, s, kHeight - s}, true);
    v.Polyline({s + 0.2, kHeight - s - 0.2, s + 4.5, kHeight - s - 4.5});
    v.Polyline({s + 0.6, kHeight - s - 0.1, s + 4.9, kHeight - s - 4.4});
}

// The concrete of the cross-section, hatched, and its dimensions.
void SectionConcrete(const View& v)
{
    CDXFDrawing& d = v.d;
    d.SetCurrentLayer("BETON");
    d.SetCurrentHatch(kConcrete, 0.35);
    d.SetCurrentHatchColor(kFine);
    v.Rectangle(0, 0, kWidth, kHeight);
    d.SetCurrentHatch(0, 1.0);
}

void Elevation(CDXFDrawing& d)
{
    const View v{d, 5.0, 34.0, 1.0 / 20};
    ViewTitle(d, v.X(kLength / 2), 40.2, "BELKA B-1 (2 szt.)", "1:20");

    // Concrete and the bearing walls, the walls broken off below.
    d.SetCurrentLayer("BETON");
    v.Rectangle(0, 0, kLength, kHeight);
    d.SetCurrentLayer("MUR");
    d.SetCurrentHatch(kBrickwork, 0.06);
    d.SetCurrentHatchColor(kFine);
    for (double x0 : {0.0, kLength - kWall})
        v.Polygon({x0, 0, x0 + kWall, 0, x0 + kWall, -kWallDepth, x0 + 16, -kWallDepth, x0 + 13.5, -kWallDepth - 4,
                   x0 + 11, -kWallDepth + 4, x0 + 8.5, -kWallDepth, x0, -kWallDepth});
    d.SetCurrentHatch(0, 1.0);

    // Axes of the supports with their bubbles.
    d.SetCurrentLayer("OSIE");
    d.SetCurrentLineType(6);
    const char* axisNames[2] = {"1", "2"};
    int axis = 0;
    for (double x : {kWall / 2, kLength - kWall / 2}) {
        v.Line(x, -81, x, kHeight + 8);
        d.SetCurrentLineType(0);
        d.Circle(v.X(x), v.Y(-81) - 0.35, 0.35);
        d.Text(v.X(x), v.Y(-81) - 0.35, 0.3, axisNames[axis++], 1, 1, 0);
        d.SetCurrentLineType(6);
    }
    d.SetCurrentLineType(0);

    // Bars: 1 bottom, 2 extra bottom bars over the middle, 3 top bars with hooks, 5 behind the bracket.
    d.SetCurrentLayer("ZBROJENIE");
    v.Line(kCover, 4.8, kLength - kCover, 4.8);
    v.Line(100, 7.5, 500, 7.5);
    v.Polyline({kCover, kHeight - 24, kCover, kHeight - 4.4, kLength - kCover, kHeight - 4.4, kLength - kCover,
                kHeight - 24});
    for (double y : {15.0, 35.0})
        v.Line(240, y, 360, y);
    // 4: the stirrups, 8 at 15 cm from each end, 14 spaces of 25 cm between.
    const double top = kHeight - kCover, bottom = kCover;
    for (int i = 0; i <= kStirrupsNear; ++i) {
        v.Line(kStirrupEnd + i * kStirrupNear, bottom, kStirrupEnd + i * kStirrupNear, top);
        v.Line(kLength - kStirrupEnd - i * kStirrupNear, bottom, kLength - kStirrupEnd - i * kStirrupNear, top);
    }
    const double midStart = kStirrupEnd + kStirrupsNear * kStirrupNear;
    for (int i = 1; i < kStirrupsMid; ++i)
        v.Line(midStart + i * kStirrupMid, bottom, midStart + i * kStirrupMid, top);

    // The bracket W-1 on the near face: its plate, and the IPE 160 seen end on.
    d.SetCurrentLayer("STAL");
    v.Rectangle(287.5, 10, 312.5, 40);
    d.SetCurrentHatch(kSolidFill, 1.0);
    d.SetCurrentHatchColor(kByLayer);
    v.Polygon({295.9, 17, 304.1, 17, 304.1, 17.74, 300.25, 17.74, 300.25, 32.26, 304.1, 32.26, 304.1, 33, 295.9, 33,
               295.9, 32.26, 299.75, 32.26, 299.75, 17.74, 295.9, 17.74});
    d.SetCurrentHatch(0, 1.0);

    // Where the sections are taken.
    SectionCut(d, v.X(150), v.Y(0), v.Y(kHeight), "A");
    SectionCut(d, v.X(300), v.Y(0), v.Y(kHeight), "B");

    // Bar marks: under the beam between the walls, over it above the stirrup dimensions.
    BarMark(d, "1", v.X(170), v.Y(4.8), v.X(170) + 0.5, v.Y(0) - 0.9, "3%%c20 l=594");
    BarMark(d, "2", v.X(460), v.Y(7.5), v.X(460) - 0.6, v.Y(0) - 0.9, "2%%c16 l=400", true);
    BarMark(d, "3", v.X(60), v.Y(kHeight - 4.4), v.X(60) + 0.5, v.Y(kHeight) + 2.5, "2%%c12 l=634");
    BarMark(d, "4", v.X(230), v.Y(40), v.X(230) + 0.4, v.Y(kHeight) + 2.5, "31%%c8 l=156");
    BarMark(d, "5", v.X(360), v.Y(35), v.X(360) + 0.6, v.Y(kHeight) + 2.5, "4%%c12 l=120");

    // Dimensions: the stirrup spacing over the beam, the walls, the span and the length under it, the height.
    d.SetCurrentLayer("WYMIARY");
    const double n1 = kStirrupEnd + kStirrupsNear * kStirrupNear, n2 = kLength - n1;
    v.Dimension("5", 0, kHeight, kStirrupEnd, kHeight, 1, 1.1, 5);  // too short: text beyond the first point
    v.Dimension("8x15=120", kStirrupEnd, kHeight, n1, kHeight, 1, 1.1);
    v.Dimension("14x25=350", n1, kHeight, n2, kHeight, 1, 1.1);
    v.Dimension("8x15=120", n2, kHeight, kLength - kStirrupEnd, kHeight, 1, 1.1);
    v.Dimension("5", kLength - kStirrupEnd, kHeight, kLength, kHeight, 1, 1.1, 6);  // text beyond the second
    const double base = -kWallDepth - 4;
    v.Dimension("25", 0, base, kWall, base, 0, 0.5, 1);  // forced inside
    v.Dimension("550", kWall, base, kLength - kWall, base, 0, 0.5);
    v.Dimension("25", kLength - kWall, base, kLength, base, 0, 0.5, 1);
    v.Dimension("600", 0, base, kLength, base, 0, 1.2);
    v.Dimension("50", kLength, 0, kLength, kHeight, 0, 0.9);
}

// The bars one by one, each with its number, count, diameter and the lengths of its legs.
void BarList(CDXFDrawing& d)
{
    const View v{d, 5.0, 0, 1.0 / 20};
    ViewTitle(d, v.X(kLength / 2), 28.2, "WYCI\xA5G PR\xCAT\xD3W", "1:20");
    // A bar's description stands after its end when there is room, else over its start.
    auto describe = [&](double from, double to, double y, const char* description) {
        if (v.X(to) < 31)
            Note(d, v.X(to) + 0.4, y, description);
        else
            Note(d, v.X(from) + 0.3, y + 0.3, description);
    };
    struct Straight
    {
        const char* number;
        const char* description;
        double from, to, y;
    };
    const Straight straight[] = {
        {"1", "3%%c20 RB500W  l=594", kCover, kLength - kCover, 26.7},
        {"2", "2%%c16 RB500W  l=400", 100, 500, 25.4},
        {"5", "4%%c12 RB500W  l=120", 240, 360, 22.1},
    };
    for (const Straight& bar : straight) {
        d.SetCurrentLayer("ZBROJENIE");
        d.Line(v.X(bar.from), bar.y, v.X(bar.to), bar.y);
        CString length;
        length.Format("%.0f", bar.to - bar.from);
        Note(d, (v.X(bar.from) + v.X(bar.to)) / 2, bar.y + 0.3, length, 1);
        BarMark(d, bar.number, v.X(bar.from) - 0.1, bar.y, v.X(bar.from) - 0.6, bar.y, "");
        describe(bar.from, bar.to, bar.y, bar.description);
    }

    // 3: the top bars with a hook of 20 cm down at each end.
    const double y3 = 24.1, hook = 20 * v.k;
    d.SetCurrentLayer("ZBROJENIE");
    PagePolyline(d, {v.X(kCover), y3 - hook, v.X(kCover), y3, v.X(kLength - kCover), y3, v.X(kLength - kCover),
                     y3 - hook});
    Note(d, (v.X(kCover) + v.X(kLength - kCover)) / 2, y3 + 0.3, "594", 1);
    Note(d, v.X(kCover) + 0.3, y3 - hook / 2, "20", 1, 90);
    Note(d, v.X(kLength - kCover) - 0.3, y3 - hook / 2, "20", 1, 90);
    BarMark(d, "3", v.X(kCover) - 0.1, y3, v.X(kCover) - 0.6, y3, "");
    describe(kCover, kLength - kCover, y3, "2%%c12 RB500W  l=634");

    // 4: the stirrup, drawn larger at 1:10, its legs measured along the bar's axis.
    const double sx = 37.2, sy = 21.3, w = 24 / 10.0, h = 44 / 10.0;
    d.SetCurrentLayer("ZBROJENIE");
    d.Rectangle(sx, sy, sx + w, sy + h);
    d.Line(sx + 0.05, sy + h - 0.05, sx + 0.75, sy + h - 0.75);
    d.Line(sx + 0.15, sy + h - 0.02, sx + 0.85, sy + h - 0.72);
    Note(d, sx + w / 2, sy - 0.3, "24", 1);
    Note(d, sx + w + 0.3, sy + h / 2, "44", 1, 90);
    BarMark(d, "4", sx, sy + h / 2, sx - 0.8, sy + h / 2, "");
    Note(d, sx - 0.4, sy + h / 2 - 0.65, "31%%c8 St0S", 2);
    Note(d, sx - 0.4, sy + h / 2 - 1.15, "l=156", 2);
    Note(d, sx - 0.4, sy + h / 2 - 1.65, "(1:10)", 2);
}

// Section A-A of the beam.
void SectionA(CDXFDrawing& d)
{
    const View v{d, 4.4, 6.5, 1.0 / 5};
    ViewTitle(d, v.X(kWidth / 2), 18.5, "PRZEKR\xD3J A-A", "1:5");
    SectionConcrete(v);
    SectionBars(v, false);

    const double right = v.X(kWidth) + 1.2;
    BarMark(d, "3", v.X(kWidth - 4.4), v.Y(45.6), right, v.Y(45.6) + 0.5, "");
    BarMark(d, "4", v.X(kWidth - kCover - 0.4), v.Y(30), right, v.Y(30), "");
    BarMark(d, "2", v.X(20.1), v.Y(4.6), right, v.Y(12), "");
    BarMark(d, "1", v.X(kWidth - 4.8), v.Y(4.8), right, v.Y(4.8) - 0.4, "");

    d.SetCurrentLayer("WYMIARY");
    v.Dimension("3", 0, 0, kCover, 0, 0, 0.6, 5);
    v.Dimension("24", kCover, 0, kWidth - kCover, 0, 0, 0.6);
    v.Dimension("3", kWidth - kCover, 0, kWidth, 0, 0, 0.6, 6);
    v.Dimension("30", 0, 0, kWidth, 0, 0, 1.3);
    v.Dimension("50", 0, 0, 0, kHeight, 1, 0.7);
}
// Section B-B at the bracket: the beam with the bracket's plate, anchors, cantilever and stiffeners. The
// steel is dimensioned in millimetres.
void SectionB(CDXFDrawing& d)
{
    const View v{d, 15.6, 6.5, 1.0 / 5};
    ViewTitle(d, 24.6, 18.5, "PRZEKR\xD3J B-B  WSPORNIK W-1", "1:5");
    SectionConcrete(v);
    SectionBars(v, true);

    // Plate 15x250x300 on the face, cut: filled.
    d.SetCurrentLayer("STAL");
    d.SetCurrentHatch(kSolidFill, 1.0);
    d.SetCurrentHatchColor(kByLayer);
    v.Rectangle(kWidth, 10, kWidth + 1.5, 40);
    d.SetCurrentHatch(0, 1.0);
    // IPE 160 of 600 mm seen from the side: flanges 7.4 mm.
    const double x0 = kWidth + 1.5, x1 = x0 + 60;
    v.Rectangle(x0, 17, x1, 33);
    v.Line(x0, 17.74, x1, 17.74);
    v.Line(x0, 32.26, x1, 32.26);
    Note(d, v.X(x0 + 36), v.Y(25), "IPE 160  l=600", 1);
    // Stiffeners 10x70x200 under the lower flange.
    v.Polyline({x0, 17, x0 + 20, 17, x0, 10}, true);
    // Anchors M16 bonded 190 mm into the concrete, with washer and nut.
    for (double y : {14.0, 36.0}) {
        d.SetCurrentLineType(21);
        v.Line(kWidth - 17.5, y - 0.8, kWidth, y - 0.8);
        v.Line(kWidth - 17.5, y + 0.8, kWidth, y + 0.8);
        v.Line(kWidth - 17.5, y - 0.8, kWidth - 17.5, y + 0.8);
        d.SetCurrentLineType(0);
        v.Rectangle(x0, y - 1.5, x0 + 0.4, y + 1.5);
        v.Rectangle(x0 + 0.4, y - 1.3, x0 + 1.7, y + 1.3);
        v.Line(x0 + 1.7, y - 0.8, x0 + 2.6, y - 0.8);
        v.Line(x0 + 1.7, y + 0.8, x0 + 2.6, y + 0.8);
        v.Line(x0 + 2.6, y - 0.8, x0 + 2.6, y + 0.8);
    }
    // The load the bracket carries, at its end.
    d.SetCurrentLayer("OPISY");
    const double px = v.X(x1 - 3), py = v.Y(33);
    d.Line(px, py + 2.2, px, py + 0.35);
    d.Solid(px, py + 0.05, px - 0.1, py + 0.4, px + 0.1, py + 0.4, px + 0.1, py + 0.4);
    Note(d, px - 0.2, py + 1.9, "P = 12 kN", 2);

    // What the other steel parts are, listed under the bracket with leaders.
    struct Part
    {
        const char* text;
        double x, y;  // the point the leader points at, in the view
    };
    const Part parts[] = {
        {"2x Bl. 10x70  l=200  (\xBF""ebra)", x0 + 10, 14},
        {"4x M16 kl. 8.8, kotwy wklejane l=190", x0 + 2.6, 13.6},
        {"Bl. 15x250x300", x0 - 0.75, 10.5},
    };
    double ty = v.Y(8) - 0.8;
    for (const Part& part : parts) {
        Note(d, v.X(x0 + 26), ty, part.text);
        d.Line(v.X(part.x), v.Y(part.y), v.X(x0 + 26) - 0.1, ty);
        ty -= 0.55;
    }
    Note(d, v.X(x0 + 26), ty, "spoiny pachwinowe a=4 mm");

    d.SetCurrentLayer("WYMIARY");
    v.Dimension("600", x0, 33, x1, 33, 1, 0.6);
    v.Dimension("160", x1, 17, x1, 33, 0, 0.6);
    v.Dimension("30", 0, 0, kWidth, 0, 0, 0.7);
    v.Dimension("50", 0, 0, 0, kHeight, 1, 0.7);
}

// View C: the plate seen from the front, with the anchors (a block inserted four times).
void PlateView(CDXFDrawing& d)
{
    const View v{d, 37.0, 10.0, 1.0 / 5};
    ViewTitle(d, v.X(12.5), 18.5, "WIDOK C", "1:5");
    d.SetCurrentLayer("STAL");
    v.Rectangle(0, 0, 25, 30);
    // The IPE 160 seen end on, and the stiffeners under it seen edge on.
    d.SetCurrentHatch(kSolidFill, 1.0);
    d.SetCurrentHatchColor(kByLayer);
    v.Polygon({8.4, 7, 16.6, 7, 16.6, 7.74, 12.75, 7.74, 12.75, 22.26, 16.6, 22.26, 16.6, 23, 8.4, 23, 8.4, 22.26,
               12.25, 22.26, 12.25, 7.74, 8.4, 7.74});
    d.SetCurrentHatch(0, 1.0);
    v.Rectangle(9.0, 0, 10.0, 7);
    v.Rectangle(15.0, 0, 16.0, 7);
    for (double x : {4.0, 21.0})
        for (double y : {4.0, 26.0})
            d.InsertBlock("KOTWA_M16", v.X(x) - kAnchorHalf, v.Y(y) - kAnchorHalf);

    d.SetCurrentLayer("WYMIARY");
    v.Dimension("40", 0, 30, 4, 30, 1, 0.6);
    v.Dimension("170", 4, 30, 21, 30, 1, 0.6);
    v.Dimension("40", 21, 30, 25, 30, 1, 0.6);
    v.Dimension("250", 0, 0, 25, 0, 0, 0.7);
    v.Dimension("40", 25, 0, 25, 4, 0, 0.6);
    v.Dimension("220", 25, 4, 25, 26, 0, 0.6);
    v.Dimension("40", 25, 26, 25, 30, 0, 0.6);
    v.Dimension("300", 0, 0, 0, 30, 1, 0.6);
}

void Notes(CDXFDrawing& d)
{
    const char* lines[] = {
        "UWAGI:",
        "1. Beton C30/37, klasa ekspozycji XC3.",
        "2. Stal zbrojeniowa RB500W (pr\xEAty g\xB3\xF3wne), St0S (strzemiona).",
        "3. Otulina zbrojenia c = 3 cm (do strzemion).",
        "4. Wspornik W-1: stal S235JR, kotwy M16 kl. 8.8 wklejane",
        "    w otwory %%c18 g\xB3. 190 mm.",
        "5. Wymiary betonu w cm, stali w mm.",
        "6. Belk\xEA betonowa\xE6 po osadzeniu kotew.",
    };
    double y = 25.2;
    for (const char* line : lines) {
        Note(d, 44.7, y, line);
        y -= 0.45;
    }
}

// The frame of the sheet and its three tables.
void FrameAndTables(CDXFDrawing& d)
{
    d.SetCurrentLayer("RAMKA");
    d.SetCurrentColor(kFine);
    d.Rectangle(0, 0, kPageWidth, kPageHeight);  // the trimmed edge of the sheet
    d.SetCurrentColor(kHeavy);
    d.Rectangle(2.0, 1.0, kPageWidth - 1.0, kPageHeight - 1.0);  // the frame, wider at the binding edge
    d.SetCurrentColor(kByLayer);

    d.SetCurrentLayer("TABELE");
    // Title block: eighteen texts in their order, drawn at the bottom-right corner.
    d.WprowadzDaneDoTabeliGlownej(
        "Pracownia Projektowa KONSTRUKCJE", "ul. Ogrodowa 12, 30-001 Krak\xF3w",
        "Projekt wykonawczy konstrukcji", "Budynek us\xB3ugowy z cz\xEA\x9C""ci\xB9"" magazynow\xB9",
        "ul. Lipowa 8, 31-512 Krak\xF3w, dz. nr 145/3", "Belka \xBF""elbetowa B-1 ze wspornikiem stalowym W-1",
        "mgr in\xBF"".", "Jan", "Kowalski", "dr in\xBF"".", "Anna", "Nowak", "12/2024", "PW", "15.03.2024", "1",
        "K-07", "1:20, 1:5");
    const double titleScale = 1.5;
    d.RysujTabeleGlowna(kPageWidth - 1.0 - 11.2 * titleScale, 1.0 + 5.28 * titleScale, titleScale);

    // Reinforcement schedule of one beam, with the masses for the two beams of the drawing.
    d.DodajWierszDoTabeliStaliZbrojeniowej(20, 594, 3, "RB500W");
    d.DodajWierszDoTabeliStaliZbrojeniowej(16, 400, 2, "RB500W");
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 634, 2, "RB500W");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 156, 31, "St0S");
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 120, 4, "RB500W");
    d.RysujWykazStaliZbrojeniowej(kPageWidth - 1.0 - 13.58, 38.9, "C30/37", 1.0, 1, 2);

    // Steel-profile schedule of one bracket.
    d.DodajWierszDoTabeliStaliProfilowej(1, "IPE 160", 600, 15.8, "S235JR", "wspornik");
    d.DodajWierszDoTabeliStaliProfilowej(1, "Bl. 15x250", 300, 29.44, "S235JR", "blacha czo\xB3owa");
    d.DodajWierszDoTabeliStaliProfilowej(2, "Bl. 10x70", 200, 5.50, "S235JR", "\xBF""ebro");
    d.DodajWierszDoTabeliStaliProfilowej(4, "M16", 190, 1.58, "kl. 8.8", "kotwa wklejana");
    d.RysujWykazStaliProfilowej(kPageWidth - 1.0 - 10, 21.0, "EXC2", 1.0);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/sample-sheet.dxf";
    const int version = argc > 2 ? std::atoi(argv[2]) : 1;  // a second argument 0 writes release 14
    if (argc <= 1)
        std::filesystem::create_directory("out");
    {
        CDXFDrawing d(path, "RAMKA", 3, version);  // release 2000 unless asked otherwise
        d.SetUnits(5);  // centimetres of paper, which a release 2000 file names for its readers
        // Layers and their colours, which choose the plotter's pens.
        d.AddLayer("BETON", 7);
        d.AddLayer("MUR", 7);
        d.AddLayer("ZBROJENIE", 3);
        d.AddLayer("STAL", 4);
        d.AddLayer("OSIE", 1);
        d.AddLayer("WYMIARY", 5);
        d.AddLayer("OPISY", 7);
        d.AddLayer("TABELE", 7);
        d.AddLineType(6, 0.5);    // CENTER, for the axes
        d.AddLineType(21, 0.5);   // HIDDEN, for what lies inside the concrete
        d.SetCurrentColor(kByLayer);
        d.SetTextHeight(0.25);    // the schedules' titles and the lines under them

        DefineSectionArrow(d);
        DefineAnchor(d);
        Elevation(d);
        BarList(d);
        SectionA(d);
        SectionB(d);
        PlateView(d);
        Notes(d);
        FrameAndTables(d);
    }  // the whole sheet is written here
    std::printf("%s\n", path);
    return 0;
}
