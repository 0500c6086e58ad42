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
constexpr double kMaxPixels = 268435456.0;             // a gigabyte of picture
constexpr double kMaxSide = 32767;                      // cairo's image surfaces end there
constexpr std::size_t kHugePage = 2u << 20;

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
    if (o.unitsPerMm && (!std::isfinite(*o.unitsPerMm) || *o.unitsPerMm < 0)) {
        *why = "the scale " + Number(*o.unitsPerMm) + " is not a number of drawing units per millimetre above 0";
        return false;
    }
    if (!std::isfinite(o.mmPerUnit) || !(o.mmPerUnit > 0)) {
        *why = "the drawing unit " + Number(o.mmPerUnit) + " mm is not a length above 0";
        return false;
    }
    if (o.unitsPerMm && *o.unitsPerMm == 0 && o.paper == DXFPaper::Drawing) {
        *why = "fitting to the paper needs a sheet size (A4 to A0); the drawing's own size needs a scale";
        return false;
    }
    if (o.marginMm && (!std::isfinite(*o.marginMm) || *o.marginMm < 0 || *o.marginMm > 1000)) {
        *why = "the margin " + Number(*o.marginMm) + " mm is not between 0 and 1000";
        return false;
    }
    if (format == Format::Png && (!std::isfinite(o.dpi) || o.dpi < 10 || o.dpi > 2400)) {
        *why = "the resolution " + Number(o.dpi) + " dpi is not between 10 and 2400";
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

bool Output::Open(const Layout& layout, const std::string& title, std::string* why)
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
    if (m_format == Format::Pdf) {
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR, "dxfdrawing renderer");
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
