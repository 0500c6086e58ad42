/*
 * Holds what the canvases share: arcs turned into cubic curves, the tidying of arc angles, the
 * placing of a layout on the device, and the choice of canvas for a format. OpenCanvas asks
 * CanWrite first, so a format this build lacks is refused with a cause before a canvas is made.
 */
#include "Canvas.h"

#include "SvgCanvas.h"
#if defined(DXF_RENDER_CAIRO)
#include "CairoCanvas.h"
#endif

#include <algorithm>
#include <cmath>

namespace dxfrender {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

void Canvas::Arc(const Matrix& m, double cx, double cy, double r, double a0, double a1)
{
    Sweep(&a0, &a1);
    // Cubic pieces of at most a quarter turn each, mapped point by point: an affine map keeps a curve.
    int pieces = std::max(1, static_cast<int>(std::ceil((a1 - a0) / (kPi / 2) - 1e-9)));
    // k is the handle length for a unit circle, about 0.5523 for a quarter turn. The 1e-9 above
    // keeps rounding from splitting an exact quarter in two.
    double step = (a1 - a0) / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
    // The point at angle a, moved along the tangent by that share of the radius; a negative share
    // reaches back from a piece's end.
    auto at = [&](double a, double along) {
        double c = std::cos(a), s = std::sin(a);
        return m.Apply(cx + r * (c - along * s), cy + r * (s + along * c));
    };
    MoveTo(at(a0, 0));
    for (int i = 0; i < pieces; ++i) {
        double a = a0 + step * i, b = a + step;
        CurveTo(at(a, k), at(b, -k), at(b, 0));
    }
}

void Sweep(double* a0, double* a1)
{
    double turn = 2 * kPi;
    // An angle that is not finite makes the arc a full circle.
    if (!std::isfinite(*a0) || !std::isfinite(*a1)) {
        *a0 = 0, *a1 = turn;
        return;
    }
    if (std::fabs(*a0) > turn) {
        // The end moves with the start, so the sweep is kept.
        double start = std::fmod(*a0, turn);
        *a1 = start + (*a1 - *a0);
        *a0 = start;
    }
    // A negative sweep gains whole turns: 350 to 10 degrees is -340, becomes 20, and the end is
    // 370.
    double sweep = *a1 - *a0;
    if (sweep < 0)
        sweep += std::ceil(-sweep / turn) * turn;
    *a1 = *a0 + std::min(std::max(sweep, 0.0), turn);
}

void Canvas::PlaceOnPaper(const Layout& layout, double devPerMm, double heightDev)
{
    m_pageWidth = layout.widthMm * devPerMm;
    m_pageHeight = heightDev;
    const DXFRenderTransform t = PaperTransform(layout, devPerMm, heightDev);
    m_device = Matrix{t.xx, t.yx, t.xy, t.yy, t.x0, t.y0};
}

bool CanWrite(Format format, const DXFRenderOptions& options, DXFRenderCause* why)
{
#if defined(DXF_RENDER_CAIRO)
    (void)format, (void)options, (void)why;
    return true;
#else
    if (format == Format::Svg && !options.svgOutlines)
        return true;
    *why = Cause(format == Format::Png   ? DXFRenderCauseId::NoCairoPng
                 : format == Format::Pdf ? DXFRenderCauseId::NoCairoPdf
                                         : DXFRenderCauseId::NoCairoOutlines);
    return false;
#endif
}

std::unique_ptr<Canvas> OpenCanvas(Format format, const std::string& file, const Layout& layout,
                                   const DXFRenderOptions& options, const std::string& title, DXFRenderCause* why)
{
    if (!CanWrite(format, options, why))
        return nullptr;
#if defined(DXF_RENDER_CAIRO)
    if (format != Format::Svg || options.svgOutlines)
        return OpenCairoCanvas(format, file, layout, options, title, why);
#endif
    return OpenSvgCanvas(file, layout, title, why);
}

}  // namespace dxfrender
