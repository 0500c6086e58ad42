// Painter: draws entity records onto a cairo context, the way a plotter prints them: every colour
// black with the pen of its colour index, or the screen colours when asked.
#pragma once

#include "Hairline.h"
#include "Pens.h"
#include "RecordReader.h"
#include "Tables.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace dxfrender {

struct Point
{
    double x, y;
};

class Painter
{
public:
    /// device maps drawing units to the surface; devPerMm is surface units per paper millimetre; no pen
    /// is drawn thinner than minWidth surface units.
    Painter(cairo_t* cr, const Tables& tables, const cairo_matrix_t& device, double devPerMm, double minWidth,
            bool screenColors);
    /// Thin solid lines on an image surface go straight into its pixels.
    void SetRaster(bool raster) { m_raster = raster; }

    void Draw(const Record& r) { Draw(r, m_device, Inherit(), 0); }
    /// Strokes what is still waiting in the path.
    void Finish();
    /// Hatches drawn as a light fill because their lines would have been too many.
    long LightFills() const { return m_lightFills; }

private:
    struct Pen
    {
        double width = -1;
        Rgb rgb{0, 0, 0};
        std::vector<double> dash;
        double dashOffset = 0;
        bool operator==(const Pen& o) const
        {
            return width == o.width && rgb.r == o.rgb.r && rgb.g == o.rgb.g && rgb.b == o.rgb.b && dash == o.dash &&
                   dashOffset == o.dashOffset;
        }
    };
    void Draw(const Record& r, const cairo_matrix_t& m, const Inherit& in, int depth);
    Rgb ColorOf(long color) const;
    double WidthOf(long color) const;
    /// Starts a stroked entity: waits in the same path as the last one when the pen is the same.
    void BeginStroke(const Look& look, const cairo_matrix_t& m, double lineTypeScale);
    void Stroke();
    /// Draws a thin solid line into the image itself; false when cairo has to draw it.
    bool HairlineOf(const Look& look, const cairo_matrix_t& m, const Record& r);
    /// Tells cairo about pixels written behind its back before it draws again.
    void Touch();
    Image TargetImage() const;
    void Fill(long color, const cairo_matrix_t& m);
    static double ScaleOf(const cairo_matrix_t& m);

    void Polyline(const Record& r, const cairo_matrix_t& m);
    void Ellipse(const Record& r, const cairo_matrix_t& m);
    void Solid(const Record& r, const cairo_matrix_t& m, long color);
    void Insert(const Record& r, const cairo_matrix_t& m, const Look& look, int depth, bool dimension);
    /// A TEXT or an MTEXT.
    void Text(const Record& r, const cairo_matrix_t& m, long color);
    void Hatch(const Record& r, const cairo_matrix_t& m, const Look& look);
    void HatchLines(const std::vector<std::vector<Point>>& loops, const Record& r, std::size_t first,
                    const cairo_matrix_t& m, long color);

    cairo_t* m_cr;
    const Tables& m_tables;
    cairo_matrix_t m_device;
    double m_devPerMm;
    double m_minWidth;
    bool m_screen;
    Pen m_pending;
    long m_waiting = 0;
    long m_lightFills = 0;
    bool m_raster = false;
    bool m_direct = false;
    HairlineBatch m_hairlines;
};

/// The cairo dashes of line type elements (dash > 0, gap < 0, dot 0) times unit; false for a line that
/// prints continuous.
bool MakeDash(const std::vector<double>& elements, double unit, double penWidth, std::vector<double>* dash,
              double* offset);

/// The boundary loops of a HATCH record as points, whether it is a solid fill, and the group after its
/// boundary (where a pattern's definition starts); false for a record without a hatch.
bool ReadHatchBoundary(const Record& r, std::vector<std::vector<Point>>* loops, bool* solid, std::size_t* next);

/// Appends to points the arc from p to q that a polyline bulge b describes, without p itself.
void BulgePoints(Point p, Point q, double bulge, std::vector<Point>& points);

}  // namespace dxfrender
