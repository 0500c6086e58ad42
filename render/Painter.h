// Painter: draws entity records onto a canvas, the way a plotter prints them: every colour black with
// the pen of its colour index, or the screen colours when asked.
#pragma once

#include "Canvas.h"
#include "Matrix.h"
#include "Pens.h"
#include "Reading.h"

#include <string>
#include <vector>

namespace dxfrender {

class Painter
{
public:
    /// No pen is drawn thinner than a pixel on a raster canvas.
    Painter(Canvas& canvas, const Tables& tables, bool screenColors);

    void Draw(const Record& r) { Draw(r, m_canvas.Device(), Inherit(), 0); }
    /// Strokes what is still waiting in the path.
    void Finish();
    /// What was drawn otherwise or left out, one line for each kind, with how many.
    /// What was left out or drawn otherwise: each kind with its count, the kinds in Note's order.
    std::vector<std::pair<int, long>> Notes() const;

private:
    void Draw(const Record& r, const Matrix& m, const Inherit& in, int depth);
    Rgb ColorOf(long color) const;
    double WidthOf(long color) const;
    /// Starts a stroked entity: waits in the same path as the last one when the pen is the same.
    void BeginStroke(const Look& look, const Matrix& m, double lineTypeScale);
    void Stroke();
    enum class Note { LightFill, Loop, TooDeep, Degenerate };
    static constexpr int kNotes = 4;
    /// Counts what is left out, or drawn otherwise; false.
    bool Skip(Note note);
    /// The device ends of a LINE, cut to the page when they lie far off it; false when none of it is on it.
    bool LineOnPage(const Matrix& m, const Record& r, Point* p, Point* q) const;
    /// Whether the curve m (r cos t, r sin t) may show on the page (one of astronomic size is left out).
    bool CurveOnPage(const Matrix& m, double r);
    /// Draws a thin solid line into the canvas's pixels; false when it has to be stroked.
    bool HairlineOf(const Look& look, Point p, Point q);
    void Fill(long color, FillRule rule);
    /// Adds points, mapped by m, to the path as one sub-path.
    void AddPath(const Matrix& m, const std::vector<Point>& points, bool closed);

    void Polyline(const Record& r, const Matrix& m);
    void Ellipse(const Record& r, const Matrix& m, const Look& look, double lineTypeScale);
    void Solid(const Record& r, const Matrix& m, long color);
    void Insert(const Record& r, const Matrix& m, const Look& look, int depth);
    /// A TEXT or an MTEXT.
    void Text(const Record& r, const Matrix& m, long color);
    void Hatch(const Record& r, const Matrix& m, const Look& look);
    void HatchLines(const std::vector<std::vector<Point>>& loops, const Record& r, std::size_t first,
                    const Matrix& m, long color);

    Canvas& m_canvas;
    const Tables& m_tables;
    double m_devPerMm;
    double m_minWidth;
    bool m_screen;
    Pen m_pending;
    long m_waiting = 0;
    long m_notes[kNotes] = {};
};

/// The dashes of line type elements (dash > 0, gap < 0, dot 0) times unit; false for a line that
/// prints continuous.
bool MakeDash(const std::vector<double>& elements, double unit, double penWidth, std::vector<double>* dash,
              double* offset);

/// The boundary loops of a HATCH record as points, whether it is a solid fill, and the group after its
/// boundary (where a pattern's definition starts); false for a record without a hatch.
bool ReadHatchBoundary(const Record& r, std::vector<std::vector<Point>>* loops, bool* solid, std::size_t* next);

/// Maps an INSERT's block onto the insert: moved to its point, rotated and scaled about the block's base.
Matrix InsertMatrix(const Record& r, const Block& b);

/// The map of a block's entities onto where an INSERT or a DIMENSION (its block is where it is) puts
/// them, after m; false for a scale that cannot be drawn.
bool InsertPlacement(const Matrix& m, const Record& r, const Block& b, Matrix* placed);

/// The points of an LWPOLYLINE, its bulges as arcs of points, and whether it is closed.
std::vector<Point> PolylinePath(const Record& r, bool* closed);

/// What drawing a record costs (Limits.h): one, more for a long record and a hatch's pattern lines.
double DrawingCost(const Record& r);

/// Appends to points the arc from p to q that a polyline bulge b describes, without p itself.
void BulgePoints(Point p, Point q, double bulge, std::vector<Point>& points);

}  // namespace dxfrender
