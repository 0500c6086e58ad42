// Canvas: what the painter draws on. Paths in device coordinates (the canvas's own units, y down), stroked
// with a pen, filled or made a clip; text runs placed by a matrix; and, on a picture of pixels, thin solid
// lines straight into the pixels. Each output (cairo's PNG, PDF and SVG; the plain SVG writer) is one.
#pragma once

#include "DXFRender.h"
#include "Lettering.h"
#include "Matrix.h"
#include "Output.h"
#include "Pens.h"

#include <memory>
#include <string>
#include <vector>

namespace dxfrender {

/// The creator a document of the renderer names.
constexpr const char* kCreator = "dxfdrawing renderer";

struct Pen
{
    double width = -1;        // device units
    Rgb rgb{0, 0, 0};
    std::vector<double> dash;  // on, off, on, off... in device units; empty for a continuous line
    double dashOffset = 0;
    bool operator==(const Pen& o) const
    {
        return width == o.width && rgb.r == o.rgb.r && rgb.g == o.rgb.g && rgb.b == o.rgb.b && dash == o.dash &&
               dashOffset == o.dashOffset;
    }
};

enum class FillRule { NonZero, EvenOdd };

class Canvas
{
public:
    virtual ~Canvas() = default;

    /// Device units per paper millimetre.
    virtual double DevPerMm() const = 0;
    /// Maps drawing units to the device.
    const Matrix& Device() const { return m_device; }
    /// The paper in device units.
    double PageWidth() const { return m_pageWidth; }
    double PageHeight() const { return m_pageHeight; }
    /// True for a picture of pixels: no pen is thinner than a pixel there.
    virtual bool IsRaster() const { return false; }

    // The path being built, in device coordinates. Arc adds a new sub-path: the circle of radius r about
    // (cx, cy) from angle a0 to a1 (radians, counter-clockwise, a1 taken past a0), mapped by m.
    virtual void MoveTo(Point p) = 0;
    virtual void LineTo(Point p) = 0;
    virtual void CurveTo(Point c1, Point c2, Point p) = 0;
    virtual void ClosePath() = 0;
    virtual void Arc(const Matrix& m, double cx, double cy, double r, double a0, double a1);

    /// Strokes the path with round caps and joins and clears it.
    virtual void Stroke(const Pen& pen) = 0;
    /// Fills the path and clears it; alpha below 1 lets the paper show through.
    virtual void Fill(Rgb rgb, double alpha, FillRule rule) = 0;
    /// Clips what follows to the path, until PopClip, and clears it.
    virtual void PushClip(FillRule rule) = 0;
    virtual void PopClip() = 0;
    /// Letters a text: m maps text space (the baseline start at the origin, capitals 1 high, y up) to
    /// the device. anchor is where the text is held when a viewer's font runs wider or narrower (0 its
    /// start, 0.5 its middle, 1 its end); fixedWidth says that the drawing fixes its width.
    virtual void Text(const LaidText& text, const Matrix& m, Rgb rgb, double anchor, bool fixedWidth) = 0;

    /// Draws a thin solid line straight into the pixels; false when this canvas has none (then stroke it).
    virtual bool Hairline(Point, Point, double /*width*/, Rgb) { return false; }

    /// Ends the page and begins another of the same paper, placed by layout; false with *why where the
    /// format has a single page.
    virtual bool NextPage(const Layout&, DXFRenderCause* why)
    {
        *why = Cause(DXFRenderCauseId::OnlyPdfPages);
        return false;
    }
    /// Finishes the picture and writes the file; false with *why on failure.
    virtual bool Close(DXFRenderCause* why) = 0;

protected:
    /// Sets the device matrix for a paper of heightDev device units at devPerMm.
    void PlaceOnPaper(const Layout& layout, double devPerMm, double heightDev);

private:
    Matrix m_device;
    double m_pageWidth = 0, m_pageHeight = 0;
};

/// Takes an arc's angles (radians) to a start within a turn and an end past it by at most a turn.
void Sweep(double* a0, double* a1);

/// Whether this build can write a format, and why not.
bool CanWrite(Format format, const DXFRenderOptions& options, DXFRenderCause* why);

/// Opens the canvas that writes the format into file on the paper of layout, with the title (UTF-8) of a
/// document that keeps one; nullptr with *why on failure.
std::unique_ptr<Canvas> OpenCanvas(Format format, const std::string& file, const Layout& layout,
                                   const DXFRenderOptions& options, const std::string& title, DXFRenderCause* why);

}  // namespace dxfrender
