#include "Output.h"

#include "PngFile.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace dxfrender {

namespace {
constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerMm = 72.0 / kMmPerInch;
constexpr double kMaxPaperMm = 10000;                   // ten metres of paper is a wrong scale
constexpr double kMaxPixels = 268435456.0;             // a gigabyte of picture
constexpr double kMaxSide = 32767;                      // cairo's image surfaces end there
constexpr std::size_t kHugePage = 2u << 20;

struct Sheet
{
    DXFPaper paper;
    double shortMm, longMm;
};
constexpr Sheet kSheets[] = {{DXFPaper::A4, 210, 297}, {DXFPaper::A3, 297, 420}, {DXFPaper::A2, 420, 594},
                             {DXFPaper::A1, 594, 841}, {DXFPaper::A0, 841, 1189}};

std::string Number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
}  // namespace

bool FormatOf(const std::string& path, Format* format)
{
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "pdf")
        *format = Format::Pdf;
    else if (ext == "svg")
        *format = Format::Svg;
    else if (ext == "png")
        *format = Format::Png;
    else
        return false;
    return true;
}

bool CheckOptions(const DXFRenderOptions& o, Format format, std::string* why)
{
    if (!std::isfinite(o.unitsPerMm) || o.unitsPerMm < 0) {
        *why = "the scale " + Number(o.unitsPerMm) + " is not a number of drawing units per millimetre above 0";
        return false;
    }
    if (o.unitsPerMm == 0 && o.paper == DXFPaper::Drawing) {
        *why = "fitting to the paper needs a sheet size (A4 to A0); the drawing's own size needs a scale";
        return false;
    }
    if (!std::isfinite(o.marginMm) || o.marginMm < 0 || o.marginMm > 1000) {
        *why = "the margin " + Number(o.marginMm) + " mm is not between 0 and 1000";
        return false;
    }
    if (format == Format::Png && (!std::isfinite(o.dpi) || o.dpi < 10 || o.dpi > 2400)) {
        *why = "the resolution " + Number(o.dpi) + " dpi is not between 10 and 2400";
        return false;
    }
    return true;
}

bool MakeLayout(const DXFRenderOptions& o, double x0, double y0, double x1, double y1, Layout* layout,
                std::string* why)
{
    double w = x1 - x0, h = y1 - y0;
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) {
        *why = "the drawing has no extents to render";
        return false;
    }
    if (o.paper == DXFPaper::Drawing) {
        layout->unitsPerMm = o.unitsPerMm;
        layout->widthMm = w / o.unitsPerMm + 2 * o.marginMm;
        layout->heightMm = h / o.unitsPerMm + 2 * o.marginMm;
        layout->left = x0 - o.marginMm * o.unitsPerMm;
        layout->bottom = y0 - o.marginMm * o.unitsPerMm;
    } else {
        const Sheet* sheet = &kSheets[0];
        for (const Sheet& s : kSheets)
            if (s.paper == o.paper)
                sheet = &s;
        layout->widthMm = o.landscape ? sheet->longMm : sheet->shortMm;
        layout->heightMm = o.landscape ? sheet->shortMm : sheet->longMm;
        double freeW = layout->widthMm - 2 * o.marginMm, freeH = layout->heightMm - 2 * o.marginMm;
        if (freeW <= 0 || freeH <= 0) {
            *why = "the margin " + Number(o.marginMm) + " mm leaves nothing of the sheet";
            return false;
        }
        double s = o.unitsPerMm;
        if (s == 0)
            s = std::max(w / freeW, h / freeH);
        if (!(s > 0))
            s = 1;
        layout->unitsPerMm = s;
        // The drawing sits in the middle of the sheet.
        layout->left = (x0 + x1) / 2 - layout->widthMm / 2 * s;
        layout->bottom = (y0 + y1) / 2 - layout->heightMm / 2 * s;
    }
    if (!(layout->widthMm >= 1 && layout->heightMm >= 1) || layout->widthMm > kMaxPaperMm ||
        layout->heightMm > kMaxPaperMm) {
        *why = "the paper would be " + Number(layout->widthMm) + " by " + Number(layout->heightMm) +
               " mm; choose a scale that gives between 1 mm and 10 m";
        return false;
    }
    return true;
}

Output::Output(Format format, std::string file, double dpi, bool inkOnly)
    : m_format(format), m_file(std::move(file)), m_dpi(dpi), m_inkOnly(inkOnly)
{
}

Output::~Output()
{
    if (m_cr)
        cairo_destroy(m_cr);
    if (m_surface)
        cairo_surface_destroy(m_surface);
    std::free(m_pixels);
}

bool Output::Open(const Layout& layout, std::string* why)
{
    double width = 0, height = 0;
    if (m_format == Format::Png) {
        m_devPerMm = m_dpi / kMmPerInch;
        width = std::ceil(layout.widthMm * m_devPerMm);
        height = std::ceil(layout.heightMm * m_devPerMm);
        if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
            *why = "the picture would be " + Number(width) + " by " + Number(height) +
                   " pixels; lower the resolution or the paper size";
            return false;
        }
        // Ink alone is a quarter of the memory, and a picture that stays in the cache draws faster.
        // The pixels sit on huge pages where the system has them: a long line touches a row of its own on
        // every pixel, and small pages would miss the address cache at each one.
        cairo_format_t format = m_inkOnly ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_RGB24;
        int stride = cairo_format_stride_for_width(format, static_cast<int>(width));
        std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        m_pixels = static_cast<unsigned char*>(std::aligned_alloc(kHugePage, rounded));
        if (!m_pixels) {
            *why = "no memory for a picture of " + Number(width) + " by " + Number(height) + " pixels";
            return false;
        }
        ::madvise(m_pixels, rounded, MADV_HUGEPAGE);
        std::memset(m_pixels, 0, bytes);
        m_surface = cairo_image_surface_create_for_data(m_pixels, format, static_cast<int>(width),
                                                        static_cast<int>(height), stride);
    } else {
        m_devPerMm = kPointsPerMm;
        width = layout.widthMm * m_devPerMm;
        height = layout.heightMm * m_devPerMm;
        m_surface = m_format == Format::Pdf ? cairo_pdf_surface_create(m_file.c_str(), width, height)
                                            : cairo_svg_surface_create(m_file.c_str(), width, height);
    }
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        *why = cairo_status_to_string(cairo_surface_status(m_surface));
        return false;
    }
    m_cr = cairo_create(m_surface);
    // White paper; on an ink-only picture no ink is the paper.
    if (!(m_format == Format::Png && m_inkOnly)) {
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_paint(m_cr);
    }
    double k = m_devPerMm / layout.unitsPerMm;
    // y grows upwards in the drawing and downwards on the surface.
    cairo_matrix_init(&m_device, k, 0, 0, -k, -layout.left * k, height + layout.bottom * k);
    return true;
}

bool Output::Close(std::string* why)
{
    if (!m_cr) {
        *why = "nothing was drawn";
        return false;
    }
    cairo_status_t status = cairo_status(m_cr);
    cairo_destroy(m_cr);
    m_cr = nullptr;
    if (status == CAIRO_STATUS_SUCCESS) {
        if (m_format == Format::Png) {
            bool written = WritePng(m_surface, m_file, why);
            cairo_surface_destroy(m_surface);
            m_surface = nullptr;
            return written;
        } else {
            cairo_surface_finish(m_surface);
            status = cairo_surface_status(m_surface);
        }
    }
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS) {
        *why = cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace dxfrender
