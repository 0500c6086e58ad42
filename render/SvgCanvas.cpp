/*
 * Builds the picture as text in two buffers: the path calls collect in m_path, and Stroke, Fill or
 * PushClip wraps that path in an element in m_out and empties it, while texts go straight to
 * m_out. Emit moves m_out to the file whenever it has grown large. Open must come first, since it
 * opens the file and begins the group that all later elements stand in. Close ends that group,
 * writes what is left and reports a write that failed at any time before.
 */
#include "SvgCanvas.h"

#include "platform/DXFChars.h"

#include "TextDecode.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace dxfrender {

namespace {
// Device units are millimetres of paper: a thousandth of one is below any printer's dot.
constexpr int kDecimals = 3;
// 1048576 bytes: Emit leaves anything shorter in memory, so the file is written in few large
// pieces.
constexpr std::size_t kFlushAt = 1u << 20;

class SvgCanvas : public Canvas
{
public:
    ~SvgCanvas() override
    {
        // Still set only when Close was not reached, as for a refused picture; Close sets it to
        // null, so the file is not closed twice.
        if (m_file)
            std::fclose(m_file);
    }

    bool Open(const std::string& file, const Layout& layout, const std::string& title, DXFRenderCause* why);

    // Open writes the paper's millimetres as the viewBox too, so one user unit is one millimetre:
    // 210 wide gives width="210mm" and a viewBox 210 across.
    double DevPerMm() const override { return 1.0; }

    void MoveTo(Point p) override
    {
        m_path += 'M';
        PointText(p);
        m_segments = 0;
    }
    void LineTo(Point p) override
    {
        m_path += 'L';
        PointText(p);
        ++m_segments;
    }
    void CurveTo(Point c1, Point c2, Point p) override
    {
        m_path += 'C';
        PointText(c1);
        m_path += ' ';
        PointText(c2);
        m_path += ' ';
        PointText(p);
        ++m_segments;
    }
    void ClosePath() override
    {
        // A closed sub-path of no length has no caps; an open one of no length is a dot of the pen.
        m_path += m_segments == 0 ? "h0" : "Z";
    }

    void Stroke(const Pen& pen) override;
    void Fill(Rgb rgb, double alpha, FillRule rule) override;
    void PushClip(FillRule rule) override;
    void PopClip() override;
    void Text(const LaidText& text, const Matrix& m, Rgb rgb, double anchor, bool fixedWidth) override;
    bool Close(DXFRenderCause* why) override;

private:
    void Put(const char* text) { m_out += text; }
    void Put(const std::string& text) { m_out += text; }
    void Emit();
    static void Number(std::string& out, double v, bool general = false);
    void PointText(Point p)
    {
        Number(m_path, p.x);
        m_path += ' ';
        Number(m_path, p.y);
    }
    static std::string Colour(Rgb rgb);
    void Escaped(const std::string& utf8);

    std::FILE* m_file = nullptr;
    std::string m_out;
    std::string m_path;
    // Segments since the last MoveTo; ClosePath asks only whether there were none.
    long m_segments = 0;
    // Counts up and never down, so each clipPath has an id of its own in the document even after
    // its clip has ended.
    long m_clips = 0;
    // Once set it stays set, and Close then fails whatever its own writes do.
    bool m_failed = false;
};

// Appends v in a short form: with three decimals, 12.500 becomes 12.5 and 3.000 becomes 3. The
// general form keeps seven significant digits instead, for factors such as 0.00012 that three
// decimals would turn into 0.
void SvgCanvas::Number(std::string& out, double v, bool general)
{
    char text[64];
    // SVG has no way to write an infinity or a NaN, and one such number would spoil the whole
    // path.
    if (!std::isfinite(v))
        v = 0;
    auto r = general ? dxf::RealToChars(text, text + sizeof text, v, std::chars_format::general, 7)
                     : dxf::RealToChars(text, text + sizeof text, v, std::chars_format::fixed, kDecimals);
    char* end = r.ptr;
    // Zeros are cut only behind a decimal point, which also stops the loop: 100.000 ends as 100,
    // not as 1.
    if (!general && std::memchr(text, '.', static_cast<std::size_t>(end - text))) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    // A small negative such as -0.0004 is rounded to -0.000 and cut to -0; it is written as 0.
    if (end - text == 2 && text[0] == '-' && text[1] == '0')
        out += '0';
    else
        out.append(text, end);
}

std::string SvgCanvas::Colour(Rgb rgb)
{
    // Clamped before scaling, so each part fits two hex digits: 0.5 gives 127.5, rounded to 128
    // and written 80. A NaN becomes 0, as fmax returns its other argument.
    auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(rgb.r), byte(rgb.g), byte(rgb.b));
    return text;
}

bool SvgCanvas::Open(const std::string& file, const Layout& layout, const std::string& title, DXFRenderCause* why)
{
    m_file = std::fopen(file.c_str(), "wb");
    if (!m_file) {
        *why = SystemCause(errno);
        return false;
    }
    PlaceOnPaper(layout, 1.0, layout.heightMm);
    std::string w, h;
    Number(w, layout.widthMm);
    Number(h, layout.heightMm);
    Put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
        "mm\" height=\"" + h + "mm\" viewBox=\"0 0 " + w + " " + h + "\">\n");
    if (!title.empty()) {
        Put("<title>");
        Escaped(title);
        Put("</title>\n");
    }
    Put("<metadata>" + std::string(kCreator) + "</metadata>\n");
    // A white sheet under everything, as an SVG has no background of its own and would show the
    // viewer's.
    Put("<rect width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n");
    // Letters stand where the glyph metrics put them: no kerning, no ligatures.
    Put("<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
        "style=\"font-kerning:none;font-variant-ligatures:none\">\n");
    return true;
}

void SvgCanvas::Emit()
{
    if (m_out.size() < kFlushAt || m_failed)
        return;
    // A short write is only noted here, since the drawing calls return nothing; Close reports it.
    if (std::fwrite(m_out.data(), 1, m_out.size(), m_file) != m_out.size())
        m_failed = true;
    m_out.clear();
}

// Fill none and the round caps and joins come from the group begun in Open, so only what differs
// by pen is written.
void SvgCanvas::Stroke(const Pen& pen)
{
    if (m_path.empty())
        return;
    Put("<path d=\"");
    Put(m_path);
    Put("\" stroke=\"" + Colour(pen.rgb) + "\" stroke-width=\"");
    Number(m_out, pen.width);
    Put("\"");
    if (!pen.dash.empty()) {
        Put(" stroke-dasharray=\"");
        for (std::size_t i = 0; i < pen.dash.size(); ++i) {
            if (i)
                Put(" ");
            Number(m_out, pen.dash[i]);
        }
        Put("\"");
        if (pen.dashOffset != 0) {
            Put(" stroke-dashoffset=\"");
            Number(m_out, pen.dashOffset);
            Put("\"");
        }
    }
    Put("/>\n");
    // The path is used up here, and in Fill as well, so a shape that is to be both filled and
    // stroked must be given twice.
    m_path.clear();
    Emit();
}

void SvgCanvas::Fill(Rgb rgb, double alpha, FillRule rule)
{
    if (m_path.empty())
        return;
    Put("<path d=\"");
    Put(m_path);
    Put("\" fill=\"" + Colour(rgb) + "\"");
    if (rule == FillRule::EvenOdd)
        Put(" fill-rule=\"evenodd\"");
    // Left out for an opaque fill, as 1 is SVG's default.
    if (alpha < 1) {
        Put(" fill-opacity=\"");
        Number(m_out, alpha, true);
        Put("\"");
    }
    Put("/>\n");
    m_path.clear();
    Emit();
}

// Unlike Stroke and Fill it does not skip an empty path: that gives a clip which hides everything,
// and PopClip needs the group opened here in any case.
void SvgCanvas::PushClip(FillRule rule)
{
    std::string id = "c" + std::to_string(++m_clips);
    Put("<clipPath id=\"" + id + "\"><path d=\"");
    Put(m_path);
    Put(rule == FillRule::EvenOdd ? "\" clip-rule=\"evenodd\"/></clipPath>\n" : "\"/></clipPath>\n");
    Put("<g clip-path=\"url(#" + id + ")\">\n");
    m_path.clear();
}

// Ends the group of the latest PushClip; the two must come in pairs, or Close's end tags would not
// match.
void SvgCanvas::PopClip() { Put("</g>\n"); }

// Quotes are left as they are, so this serves text between tags and not attribute values. The cast
// to unsigned char keeps the bytes of multibyte UTF-8 characters, which are negative where char is
// signed and would be dropped as control characters.
void SvgCanvas::Escaped(const std::string& utf8)
{
    for (char c : utf8) {
        // Control characters XML cannot hold are left out; the texts hold no other such.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            continue;
        if (c == '&')
            Put("&amp;");
        else if (c == '<')
            Put("&lt;");
        else if (c == '>')
            Put("&gt;");
        else
            m_out += c;
    }
}

// The text must have at least one run, as the first run's face sets the font of the whole element.
void SvgCanvas::Text(const LaidText& text, const Matrix& m, Rgb rgb, double anchor, bool fixedWidth)
{
    auto family = [](Face face) {
        return std::string(face == Face::Lettering ? "osifont" : "'DejaVu Sans'") + ", sans-serif";
    };
    auto size = [this](Face face) {
        Put(" font-size=\"");
        Number(m_out, EmPerCap(face), true);
        Put("\"");
    };
    // Text space has y up, an SVG text y down.
    Put("<text xml:space=\"preserve\" transform=\"matrix(");
    // SVG reads the six as x' = a x + c y + e and y' = b x + d y + f, so turning y over means
    // negating the third and fourth, the factors of y.
    double cells[6] = {m.xx, m.yx, -m.xy, -m.yy, m.x0, m.y0};
    // The sine of a right angle is not quite 0: what is that small beside the rest is 0.
    double largest = std::max(std::max(std::fabs(cells[0]), std::fabs(cells[1])),
                              std::max(std::fabs(cells[2]), std::fabs(cells[3])));
    for (int i = 0; i < 6; ++i) {
        if (i)
            Put(" ");
        // Only the first four are compared with the largest, for the last two are a position and
        // not a factor: 6e-17 beside 1 is written as 0.
        Number(m_out, i < 4 && std::fabs(cells[i]) < 1e-12 * largest ? 0.0 : cells[i], true);
    }
    Put(")\" fill=\"" + Colour(rgb) + "\" font-family=\"" + family(text.runs[0].face) + "\"");
    size(text.runs[0].face);
    // A fixed width goes before the anchor: the viewer stretches or squeezes the text to it,
    // starting from the origin.
    if (fixedWidth) {
        Put(" textLength=\"");
        Number(m_out, text.width, true);
        Put("\" lengthAdjust=\"spacingAndGlyphs\"");
    } else if (anchor > 0) {
        // A viewer with other fonts keeps the text where the drawing holds it.
        Put(anchor < 1 ? " text-anchor=\"middle\" x=\"" : " text-anchor=\"end\" x=\"");
        // The anchor point moves along with the alignment, so the text still starts at 0 when the
        // widths agree: a centred text of width 10 has its middle at x 5.
        Number(m_out, anchor * text.width, true);
        Put("\"");
    }
    Put(">");
    if (text.runs.size() == 1) {
        Escaped(ToUtf8(text.runs[0].text));
    } else {
        // No space or line break may be written between the spans, as xml:space="preserve" would
        // show it.
        for (const TextRun& run : text.runs) {
            Put("<tspan font-family=\"" + family(run.face) + "\"");
            size(run.face);
            Put(">");
            Escaped(ToUtf8(run.text));
            Put("</tspan>");
        }
    }
    Put("</text>\n");
    Emit();
}

bool SvgCanvas::Close(DXFRenderCause* why)
{
    Put("</g>\n</svg>\n");
    bool written = !m_failed && std::fwrite(m_out.data(), 1, m_out.size(), m_file) == m_out.size();
    // Flushing first brings out errors of buffered data while errno can still be read; it stands
    // before written so that it runs even after a failure.
    written = std::fflush(m_file) == 0 && written && !std::ferror(m_file);
    // Saved before fclose can change it; where it is 0 the cause is given as EIO, so a failure is
    // never reported as no error.
    int error = errno;
    // fclose stands first for the same reason: the file is closed even when a write has failed.
    written = std::fclose(m_file) == 0 && written;
    m_file = nullptr;
    if (!written)
        *why = Cause(DXFRenderCauseId::SvgNotWritten, {SystemWords(error ? error : EIO)}, error ? error : EIO);
    return written;
}
}  // namespace

std::unique_ptr<Canvas> OpenSvgCanvas(const std::string& file, const Layout& layout, const std::string& title,
                                      DXFRenderCause* why)
{
    auto canvas = std::make_unique<SvgCanvas>();
    if (!canvas->Open(file, layout, title, why))
        return nullptr;
    return canvas;
}

}  // namespace dxfrender
