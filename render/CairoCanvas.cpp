/*
 * Draws paths, clips and letters with cairo onto a pixel buffer of its own, a PDF or an SVG. Open
 * has to succeed before anything is drawn: it makes the surface, fixes the scale and lays down the
 * paper; Close ends the drawing and reports what went wrong. Points arrive in device units, so
 * cairo's matrix is the identity between calls, and arcs and texts put it back after using their
 * own. Hairlines bypass cairo and write the pixels themselves; a flag remembers this, so that the
 * next cairo call first hands the pixels back.
 */
#include "CairoCanvas.h"

#include "CairoFonts.h"
#include "Hairline.h"
#include "PngFile.h"
#include "TextDecode.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>

namespace dxfrender {

namespace {
constexpr double kMmPerInch = 25.4;
// The PDF and SVG surfaces are measured in points: 210 mm come to about 595.28.
constexpr double kPointsPerMm = 72.0 / kMmPerInch;
constexpr double kMaxPixels = 268435456.0;  // a gigabyte of picture
constexpr double kMaxSide = 32767;           // cairo's image surfaces end there
constexpr std::size_t kHugePage = 2u << 20;

// Six significant digits without trailing zeros: 40000 stays "40000", 1234567 becomes
// "1.23457e+06".
std::string Number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// The order is that of cairo's struct, xx and yx first; all six are doubles, so a swapped pair
// would still compile.
cairo_matrix_t CairoMatrix(const Matrix& m) { return cairo_matrix_t{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

cairo_fill_rule_t CairoRule(FillRule rule)
{
    return rule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

class CairoCanvas : public Canvas
{
public:
    CairoCanvas(Format format, std::string file, double dpi, bool inkOnly)
        : m_format(format), m_file(std::move(file)), m_dpi(dpi), m_inkOnly(inkOnly)
    {
    }
    ~CairoCanvas() override
    {
        // The context goes before its surface, and the pixels last, since cairo only borrows them.
        // Close leaves null what it has already released.
        if (m_cr)
            cairo_destroy(m_cr);
        if (m_surface)
            cairo_surface_destroy(m_surface);
        std::free(m_pixels);
    }
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    bool Open(const Layout& layout, const std::string& title, DXFRenderCause* why);

    double DevPerMm() const override { return m_devPerMm; }
    bool IsRaster() const override { return m_format == Format::Png; }

    void MoveTo(Point p) override { cairo_move_to(m_cr, p.x, p.y); }
    void LineTo(Point p) override { cairo_line_to(m_cr, p.x, p.y); }
    void CurveTo(Point c1, Point c2, Point p) override { cairo_curve_to(m_cr, c1.x, c1.y, c2.x, c2.y, p.x, p.y); }
    void ClosePath() override { cairo_close_path(m_cr); }
    void Arc(const Matrix& m, double cx, double cy, double r, double a0, double a1) override
    {
        // cairo's own arc, under the arc's matrix: the pictures of the cairo canvas stay what they were.
        if (!m.Finite())
            return;
        Sweep(&a0, &a1);
        cairo_matrix_t cm = CairoMatrix(m);
        cairo_set_matrix(m_cr, &cm);
        // Without a new sub-path cairo would join the current point to the start of the arc with a
        // line.
        cairo_new_sub_path(m_cr);
        cairo_arc(m_cr, cx, cy, r, a0, a1);
        // Cairo maps points as they are added, so the arc stays where it is, while the pen that
        // strokes it later is not scaled or skewed.
        cairo_identity_matrix(m_cr);
    }

    void Stroke(const Pen& pen) override
    {
        Touch();
        cairo_set_source_rgb(m_cr, pen.rgb.r, pen.rgb.g, pen.rgb.b);
        cairo_set_line_width(m_cr, pen.width);
        // An empty dash array has count 0, which turns dashing off, so the dashes of an earlier
        // pen do not linger.
        cairo_set_dash(m_cr, pen.dash.data(), static_cast<int>(pen.dash.size()), pen.dashOffset);
        cairo_stroke(m_cr);
    }
    void Fill(Rgb rgb, double alpha, FillRule rule) override
    {
        Touch();
        if (alpha < 1)
            cairo_set_source_rgba(m_cr, rgb.r, rgb.g, rgb.b, alpha);
        else
            cairo_set_source_rgb(m_cr, rgb.r, rgb.g, rgb.b);
        cairo_set_fill_rule(m_cr, CairoRule(rule));
        cairo_fill(m_cr);
    }
    void PushClip(FillRule rule) override
    {
        Touch();
        // The saved state holds the clip, and cairo_clip only ever narrows it, so nested clips
        // intersect. Each PushClip needs its PopClip to get the wider one back.
        cairo_save(m_cr);
        cairo_set_fill_rule(m_cr, CairoRule(rule));
        cairo_clip(m_cr);
    }
    void PopClip() override
    {
        Touch();
        cairo_restore(m_cr);
    }
    void Text(const LaidText& text, const Matrix& m, Rgb rgb, double anchor, bool fixedWidth) override;
    bool Hairline(Point p, Point q, double width, Rgb rgb) override;
    bool NextPage(const Layout& layout, DXFRenderCause* why) override
    {
        if (m_format != Format::Pdf)
            return Canvas::NextPage(layout, why);
        // The page that follows starts blank at the same size, so it gets its white paper again
        // and only the device matrix changes.
        cairo_show_page(m_cr);
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_paint(m_cr);
        PlaceOnPaper(layout, m_devPerMm, layout.heightMm * m_devPerMm);
        return true;
    }
    bool Close(DXFRenderCause* why) override;

private:
    /// Tells cairo about pixels written behind its back before it draws again.
    void Touch()
    {
        if (m_direct) {
            // Batched lines must reach the pixels before cairo is told that they changed.
            m_hairlines.Flush(TargetImage());
            cairo_surface_mark_dirty(m_surface);
            m_direct = false;
        }
    }
    // A view of the surface's own pixels, not a copy: it holds only while m_surface lives.
    Image TargetImage() const
    {
        return Image{cairo_image_surface_get_data(m_surface), cairo_image_surface_get_width(m_surface),
                     cairo_image_surface_get_height(m_surface), cairo_image_surface_get_stride(m_surface),
                     cairo_image_surface_get_format(m_surface) == CAIRO_FORMAT_A8};
    }

    Format m_format;
    std::string m_file;
    double m_dpi;
    bool m_inkOnly;
    // Pixels per millimetre for a PNG, points per millimetre otherwise.
    double m_devPerMm = 1;
    cairo_surface_t* m_surface = nullptr;
    unsigned char* m_pixels = nullptr;  // of a PNG
    cairo_t* m_cr = nullptr;
    // True from the first hairline until Touch: the pixels, or the batch, then hold lines cairo
    // does not know of.
    bool m_direct = false;
    HairlineBatch m_hairlines;
};

// On failure whatever was already made is left to the destructor, and m_cr stays null, by which
// Close knows that nothing was drawn.
bool CairoCanvas::Open(const Layout& layout, const std::string& title, DXFRenderCause* why)
{
    double width = 0, height = 0;
    if (m_format == Format::Png) {
        m_devPerMm = m_dpi / kMmPerInch;
        // Rounded up, so a part of a pixel at the edge still gets one: 210 x 297 mm at 300 dpi
        // give 2480.3 x 3507.9, hence 2481 x 3508.
        width = std::ceil(layout.widthMm * m_devPerMm);
        height = std::ceil(layout.heightMm * m_devPerMm);
        // Compared as doubles, before the casts to int below. Both limits are needed: 20000 x
        // 20000 passes each side but has 400 million pixels and is refused.
        if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
            *why = Cause(DXFRenderCauseId::PictureTooLarge, {Number(width), Number(height)});
            return false;
        }
        // Ink alone is a quarter of the memory, and a picture that stays in the cache draws faster.
        // The pixels sit on huge pages where the system has them: a long line touches a row of its own on
        // every pixel, and small pages would miss the address cache at each one.
        cairo_format_t format = m_inkOnly ? CAIRO_FORMAT_A8 : CAIRO_FORMAT_RGB24;
        int stride = cairo_format_stride_for_width(format, static_cast<int>(width));
        std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
        // aligned_alloc wants a size that is a multiple of the alignment. An ink picture of 2481 x
        // 3508 has rows of 2484 bytes, 8713872 in all, and takes five blocks of 2 MiB.
        std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
        m_pixels = static_cast<unsigned char*>(std::aligned_alloc(kHugePage, rounded));
        if (!m_pixels) {
            *why = Cause(DXFRenderCauseId::NoMemoryForPicture, {Number(width), Number(height)});
            return false;
        }
        ::madvise(m_pixels, rounded, MADV_HUGEPAGE);
        // Clearing comes after the advice on huge pages, because the first write is what brings
        // the pages in.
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
    // Cairo returns a surface in an error state rather than null, so one check serves all three
    // formats.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        *why = Cause(DXFRenderCauseId::Said, {cairo_status_to_string(cairo_surface_status(m_surface))});
        return false;
    }
    if (m_format == Format::Pdf) {
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
        cairo_pdf_surface_set_metadata(m_surface, CAIRO_PDF_METADATA_CREATOR, kCreator);
    }
    m_cr = cairo_create(m_surface);
    // White paper; on an ink-only picture no ink is the paper.
    if (!(m_format == Format::Png && m_inkOnly)) {
        // An ink surface keeps alpha alone: white painted there would count as full ink, so its
        // zeroed pixels serve as the paper.
        cairo_set_source_rgb(m_cr, 1, 1, 1);
        cairo_paint(m_cr);
    }
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
    PlaceOnPaper(layout, m_devPerMm, height);
    return true;
}

// The anchor and the fixed width go unused, since each letter is placed here by the layout's own
// metrics.
void CairoCanvas::Text(const LaidText& text, const Matrix& m, Rgb rgb, double, bool)
{
    // Made once and shared by all texts. Hinting is off so that advances are not rounded to whole
    // pixels and the letters keep their shape at any scale.
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        return o;
    }();
    // A text too small or too large for cairo's fonts would put the whole picture in error.
    double scale = m.Scale();
    // The range test is negated so that a scale that is not a number fails it too.
    if (!m.Finite() || !(scale >= 1e-6 && scale <= 1e9))
        return;
    Touch();
    cairo_matrix_t cm = CairoMatrix(m);
    cairo_set_matrix(m_cr, &cm);
    cairo_set_font_options(m_cr, options);
    cairo_set_source_rgb(m_cr, rgb.r, rgb.g, rgb.b);
    for (const TextRun& run : text.runs) {
        double em = EmPerCap(run.face);
        cairo_matrix_t font;
        // Text space has capitals 1 high and y up, cairo's glyphs have y down: em scales the font
        // to that height and its minus sign turns the letters upright.
        cairo_matrix_init_scale(&font, em, -em);
        cairo_set_font_face(m_cr, CairoFonts::Get().FaceOf(run.face));
        cairo_set_font_matrix(m_cr, &font);
        std::string utf8 = ToUtf8(run.text);
        cairo_glyph_t* glyphs = nullptr;
        int glyphCount = 0;
        cairo_text_cluster_t* clusters = nullptr;
        int clusterCount = 0;
        cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
        // The scaled font combines face, font matrix, current matrix and options, so it is asked
        // for only after all four are set. A run that fails here is left out and the next one goes
        // on.
        if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(m_cr), run.x, 0, utf8.data(),
                                             static_cast<int>(utf8.size()), &glyphs, &glyphCount, &clusters,
                                             &clusterCount, &flags) == CAIRO_STATUS_SUCCESS) {
            // One glyph a character: each stands where the metrics that laid out the text put it.
            if (glyphCount == static_cast<int>(run.text.size())) {
                // With run.x 2 and advances 0.7 and 0.6 the glyphs stand at 2, 2.7 and 3.3. When
                // the counts differ, cairo's own positions stay.
                double x = run.x;
                for (int g = 0; g < glyphCount; ++g) {
                    glyphs[g].x = x;
                    glyphs[g].y = 0;
                    x += Advance(run.face, run.text[static_cast<std::size_t>(g)]);
                }
            }
            cairo_show_text_glyphs(m_cr, utf8.data(), static_cast<int>(utf8.size()), glyphs, glyphCount, clusters,
                                   clusterCount, flags);
        }
        cairo_glyph_free(glyphs);
        cairo_text_cluster_free(clusters);
    }
    cairo_identity_matrix(m_cr);
}

bool CairoCanvas::Hairline(Point p, Point q, double width, Rgb rgb)
{
    if (!IsRaster())
        return false;
    if (!m_direct) {
        // Cairo finishes its pending drawing before the first direct line; further lines skip this
        // until Touch resets the flag.
        cairo_surface_flush(m_surface);
        m_direct = true;
    }
    Image image = TargetImage();
    if (image.alpha) {
        // Ink has no colour, so rgb is dropped. Lines short of a full batch wait for Touch.
        m_hairlines.Add(p.x, p.y, q.x, q.y, width);
        if (m_hairlines.Full())
            m_hairlines.Flush(image);
    } else {
        // Qualified, because the member of the same name hides the free function.
        dxfrender::Hairline(image, p.x, p.y, q.x, q.y, width, rgb, 0, image.height);
    }
    return true;
}

bool CairoCanvas::Close(DXFRenderCause* why)
{
    // Null when Open failed, or when Close has already run.
    if (!m_cr) {
        *why = Cause(DXFRenderCauseId::NothingDrawn);
        return false;
    }
    // The last batched lines would be missing from the file without this.
    Touch();
    // A context keeps its first error, so this one reading covers all the drawing; it must come
    // before the context is destroyed.
    cairo_status_t status = cairo_status(m_cr);
    cairo_destroy(m_cr);
    m_cr = nullptr;
    if (status == CAIRO_STATUS_SUCCESS) {
        if (m_format == Format::Png) {
            cairo_surface_flush(m_surface);
            bool written = WritePng(TargetImage(), m_file, why);
            cairo_surface_destroy(m_surface);
            m_surface = nullptr;
            return written;
        }
        // Finishing writes out the rest of the document, so a failed write shows in the status
        // only afterwards.
        cairo_surface_finish(m_surface);
        status = cairo_surface_status(m_surface);
    }
    cairo_surface_destroy(m_surface);
    m_surface = nullptr;
    if (status != CAIRO_STATUS_SUCCESS) {
        *why = Cause(DXFRenderCauseId::Said, {cairo_status_to_string(status)});
        return false;
    }
    return true;
}
}  // namespace

std::unique_ptr<Canvas> OpenCairoCanvas(Format format, const std::string& file, const Layout& layout,
                                        const DXFRenderOptions& options, const std::string& title, DXFRenderCause* why)
{
    // Without screen colours the picture is ink only, which changes the pixels of a PNG and
    // nothing in the other formats.
    auto canvas = std::make_unique<CairoCanvas>(format, file, options.dpi, !options.screenColors);
    if (!canvas->Open(layout, title, why))
        return nullptr;
    return canvas;
}

}  // namespace dxfrender
