// The renderer: it leaves the drawing as it was, refuses what makes no sense without leaving files
// behind, puts ink where the drawing is, and writes PDFs whose fonts and texts a reader finds.
#include "CairoFonts.h"
#include "DXFRender.h"
#include "EveryKind.h"
#include "Lettering.h"
#include "Paper.h"
#include "TestSupport.h"
#include "TextDecode.h"

#include <cairo.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using dxftest::ReadFile;
using dxftest::HiddenFiles;
using dxftest::TempPath;

// Collects the messages shown while it lives.
struct Messages
{
    // Each message that comes up while the object exists is added here, in order, so a test can
    // count them as well as read them.
    std::vector<std::string> said;
    DXFMessageBoxHandler previous;
    Messages()
    {
        // The handler keeps a pointer to this object, so the object must stay where it was built.
        // The handler it replaces is kept and put back by the destructor; nested collectors must
        // therefore end in reverse order, as scopes do.
        previous = DXFSetMessageBoxHandler([this](const char* text) { said.emplace_back(text); });
    }
    ~Messages() { DXFSetMessageBoxHandler(previous); }
};

// True for a folder as well as for a file, since it asks whether stat succeeds and not what it
// found.
bool Exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// Runs the command through the shell and returns its standard output. Error output and the exit
// status are not looked at, so a tool that is not installed gives an empty string and the text
// searches on it fail.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        // Appends by the count read, so zero bytes in the output do not cut it short.
        while ((got = std::fread(buffer, 1, sizeof buffer, p)) > 0)
            out.append(buffer, got);
        ::pclose(p);
    }
    return out;
}

// The grey level (0 black, 255 white) of a PNG's pixel, or -1 when it cannot be read.
int Grey(const std::string& png, int x, int y)
{
    // When reading fails cairo returns a surface in an error state, not null. That is why the
    // status is asked below, and why the destroy call is right on both paths.
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    int v = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && x < cairo_image_surface_get_width(s) &&
        y < cairo_image_surface_get_height(s)) {
        // Cairo wants a flush before its pixel memory is read directly.
        cairo_surface_flush(s);
        // Rows are a stride apart, which may be more than four bytes times the width.
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        v = row[4 * x + 1];  // green of ARGB32 or RGB24: the grey of a grey picture
    }
    cairo_surface_destroy(s);
    return v;
}

}  // namespace

// Two drawings get the same calls, but one is rendered three times on the way; their DXF files
// must then be equal byte for byte. A third drawing, without the last line, checks that rendering
// from memory and from a file give the same PNG.
TEST(Render, LeavesTheDrawingAsItWasAndDrawsWhatItsFileHolds)
{
    const std::string rendered = TempPath("rendered.dxf"), plain = TempPath("plain.dxf");
    const std::string png = TempPath("drawing.png"), fromFile = TempPath("file.png");
    DXFRenderOptions o;
    {
        CDXFDrawing d(rendered.c_str(), "0", 7, 1);
        rendertest::DrawEveryKind(d);
        // Rendered before the extra line is added, so this PNG shows what DrawEveryKind drew and
        // nothing more.
        ASSERT_TRUE(DXFRenderDrawing(d, png.c_str(), o));
        ASSERT_TRUE(DXFRenderDrawing(d, TempPath("drawing.pdf").c_str(), o));
        ASSERT_TRUE(DXFRenderDrawing(d, TempPath("drawing.svg").c_str(), o));
        d.Line(0, 0, 1, 1);  // drawing goes on after a render as before
    }
    {
        CDXFDrawing d(plain.c_str(), "0", 7, 1);
        rendertest::DrawEveryKind(d);
        // The same extra line as in the rendered drawing; without it the two files would differ
        // for a reason that has nothing to do with rendering.
        d.Line(0, 0, 1, 1);
    }
    const std::string bytes = ReadFile(rendered);
    // Two empty strings would compare equal, so the comparison below would prove nothing if no
    // file had been written.
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(bytes == ReadFile(plain)) << "rendering changed the file written afterwards";

    // The drawing's file, rendered from disk, gives the same picture but for the added line.
    const std::string before = TempPath("before.dxf");
    {
        // Left without the extra line because the PNG it is compared with was made before that
        // line was drawn.
        CDXFDrawing d(before.c_str(), "0", 7, 1);
        rendertest::DrawEveryKind(d);
    }
    ASSERT_TRUE(DXFRenderFile(before.c_str(), fromFile.c_str(), o));
    EXPECT_TRUE(ReadFile(png) == ReadFile(fromFile));
}

TEST(Render, PutsInkWhereTheDrawingIs)
{
    // The drawing's own size at 1 unit per mm and 254 dpi: 10 pixels per unit from where it was placed.
    const std::string dxf = TempPath("ink.dxf"), png = TempPath("ink.png");
    DXFRenderOptions o;
    o.paper = DXFPaper::Drawing;
    // 254 dots per 25.4 mm is 10 pixels per mm, which keeps the pixel arithmetic below in round
    // numbers.
    o.dpi = 254;
    DXFRenderPlacement at;
    {
        CDXFDrawing d(dxf.c_str(), "0", 7, 1);
        d.Line(0, 0, 40, 0);
        d.Point(20, 20);
        d.SetCurrentHatch(98, 1.0);
        d.Rectangle(30, 10, 40, 20);
        d.SetTextHeight(5);
        d.Text(0, 10, "T", 0, 0, 0);
        // The placement comes back through the last argument; the test needs it to turn drawing
        // coordinates into pixels.
        ASSERT_TRUE(DXFRenderDrawing(d, png.c_str(), o, &at));
    }
    // The box is the line, the point and the rectangle, the pen's half width and 5 mm around them.
    EXPECT_EQ(at.paper, DXFPaper::Drawing);
    // The drawing spans x from 0 to 40. The 0.25 is half a pen width of 0.125 on each side and the
    // 10 is the 5 mm margin twice, which makes 50.25 mm.
    EXPECT_NEAR(at.widthMm, 40 + 0.25 + 10, 1e-9);
    EXPECT_NEAR(at.heightMm, 20 + 0.25 + 10, 1e-9);
    // The height of 30.25 mm is 302.5 pixels, and the picture has whole rows, so it is rounded up
    // to 303.
    const int h = static_cast<int>(std::ceil(at.heightMm * 10));
    // With the left edge at -5.125, x = 20 lies 25.125 mm into the paper, which is pixel 251.
    auto px = [&](double x) { return static_cast<int>(std::lround((x - at.left) * 10)); };
    // Drawing y grows upwards and picture rows grow downwards, so the distance from the bottom is
    // taken from the height. For y = 0 that is 303 - 51 = 252.
    auto py = [&](double y) { return h - static_cast<int>(std::lround((y - at.bottom) * 10)); };
    struct Probe
    {
        const char* what;
        // Pixels already converted by px and py, except the paper corner, which is given directly.
        // The points beside the ink are about 5 pixels from its middle, clear of a pen 2.5 pixels
        // wide.
        int x, y;
        bool ink;
    } probes[] = {
        {"line", px(20), py(0), true},          {"above the line", px(20), py(0.5), false},
        {"point", px(20), py(20), true},        {"beside the point", px(20.6), py(20), false},
        {"solid fill", px(35), py(15), true},   {"text stem", px(2.4), py(12.5), true},
        {"above the text", px(2.4), py(16), false}, {"paper corner", 2, 2, false},
    };
    for (const Probe& p : probes) {
        int g = Grey(png, p.x, p.y);
        // Stops on a pixel that could not be read: its -1 is below 128 and would otherwise count
        // as ink.
        ASSERT_GE(g, 0) << png;
        EXPECT_EQ(g < 128, p.ink) << p.what << " at (" << p.x << ", " << p.y << ") grey " << g;
    }
}

// An elliptic arc whose start equals its end is an arc of no length, as the file says to CAD programs and
// ezdxf; from 0 to 360 it is the whole ellipse.
TEST(Render, EllipticArcOfEqualEndsDrawsNoEllipse)
{
    // The ellipse fits the box from (0, 0) to (40, 20), so its centre is (20, 10) and its lowest
    // point is (20, 0), the place looked at. An arc from 90 starts at the top, opposite that
    // point.
    struct Case
    {
        double start, end;
        bool ink;  // at the far side of the ellipse from where the arc starts
    } cases[] = {{90, 90, false}, {0, 0, false}, {0, 360, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end));
        const std::string png = TempPath("equal_ends.png");
        DXFRenderOptions o;
        o.paper = DXFPaper::Drawing;
        o.dpi = 254;
        {
            CDXFDrawing d(TempPath("equal_ends.dxf").c_str(), "0", 7, 1);
            d.Arc(0, 20, 40, 0, c.start, c.end);
            ASSERT_TRUE(DXFRenderDrawing(d, png.c_str(), o));
        }
        // The drawing's own size, 10 pixels per unit, a margin of 50: the point (20, 0) of the ellipse is pixel (250, 250).
        int darkest = 255;
        // The window of 7 by 7 pixels allows for the pen's half width and for rounding, which move
        // the point a pixel or two from (250, 250).
        for (int x = 247; x <= 253; ++x)
            for (int y = 247; y <= 253; ++y) {
                int g = Grey(png, x, y);
                ASSERT_GE(g, 0) << png;
                // The darkest pixel decides: one dark pixel in the window is enough to say that
                // the curve passes there.
                darkest = std::min(darkest, g);
            }
        EXPECT_EQ(darkest < 128, c.ink) << "darkest grey " << darkest;
    }
}

// Each case asks for something that cannot be drawn and expects a false result, one message that
// gives the reason and names the target, and no new file. Targets that already exist must come
// through unchanged.
TEST(Render, RefusesWhatMakesNoSenseAndLeavesNoFile)
{
    // A folder of its own lets the count of hidden files at the end speak for this test alone. The
    // result of mkdir is not looked at, so a folder left by an earlier run does no harm.
    const std::string folder = std::string(DXF_TEST_OUT_DIR) + "/refusals";
    ::mkdir(folder.c_str(), 0777);
    // The target of several refused renders; its text is compared at the end, so a render that
    // opened it before checking its options would be noticed.
    const std::string existing = folder + "/kept.png";
    {
        std::FILE* f = std::fopen(existing.c_str(), "wb");
        std::fputs("old picture", f);
        std::fclose(f);
    }
    // A folder whose name ends in .png passes the check of the extension, so the refusal has to
    // come from the folder being in the way.
    const std::string directoryTarget = folder + "/folder.png";
    ::mkdir(directoryTarget.c_str(), 0777);
    DXFRenderOptions fit, negative, noNumber, hugeDpi, bigMargin, tooFine, tooBig, noUnit, tooLarge;
    fit.paper = DXFPaper::Drawing;
    // A scale of 0 asks for the drawing to be fitted to the sheet, and paper of the drawing's own
    // size leaves no sheet to fit it to.
    fit.unitsPerMm = 0;
    negative.unitsPerMm = -1;
    noNumber.unitsPerMm = std::nan("");
    hugeDpi.dpi = 1e6;
    bigMargin.paper = DXFPaper::A4;
    // 200 mm from two opposite sides is 400 mm, more than the 297 mm of the long side of A4.
    bigMargin.marginMm = 200;
    tooFine.paper = DXFPaper::Drawing;
    // The line's 100 units at 1e-9 units per mm would need 1e11 mm of paper, which is 100,000 km.
    tooFine.unitsPerMm = 1e-9;
    tooBig.paper = DXFPaper::Drawing;
    tooBig.dpi = 2400;
    // 100 units at 0.05 units per mm is 2000 mm; at 2400 dpi, about 94.5 pixels per mm, that is
    // some 189,000 pixels across before margins.
    tooBig.unitsPerMm = 0.05;
    noUnit.mmPerUnit = 0;
    tooLarge.paper = DXFPaper::A4;
    // The 100 by 50 units become 1000 by 500 mm. A4 across leaves 297 - 20 - 10 = 267 by 210 - 10
    // - 10 = 190 mm, the figures in the expected message.
    tooLarge.unitsPerMm = 0.1;
    struct Case
    {
        const char* what;
        std::string target;
        DXFRenderOptions options;
        // A part of the message to look for, not the whole of it.
        const char* said;
    } cases[] = {
        {"unknown extension", folder + "/x.jpg", DXFRenderOptions(), ".pdf, .svg or .png"},
        {"no extension", folder + "/x", DXFRenderOptions(), ".pdf, .svg or .png"},
        {"missing folder", folder + "/none/x.png", DXFRenderOptions(), "No such file or directory"},
        {"a folder in the way", directoryTarget, DXFRenderOptions(), "Is a directory"},
        {"fit without a sheet", folder + "/x.pdf", fit, "needs a sheet"},
        {"negative scale", folder + "/x.pdf", negative, "scale"},
        {"scale not a number", folder + "/x.pdf", noNumber, "scale"},
        {"resolution", existing, hugeDpi, "resolution"},
        {"margin eats the sheet", existing, bigMargin, "leaves nothing"},
        {"paper of kilometres", folder + "/x.svg", tooFine, "paper would be"},
        {"picture too large", existing, tooBig, "pixels"},
        {"no drawing unit", folder + "/x.pdf", noUnit, "drawing unit"},
        {"larger than the sheet at the scale", folder + "/x.pdf", tooLarge,
         "the drawing is 1000 by 500 mm at 10:1, larger than A4 across inside its margins (267 by 190 mm); "
         "choose a smaller scale or a larger sheet"},
    };
    const std::string dxf = TempPath("refused.dxf");
    CDXFDrawing d(dxf.c_str(), "0", 7, 1);
    // The sizes in the expected messages follow from this line's 100 by 50 units; changing it
    // means working them out again.
    d.Line(0, 0, 100, 50);
    for (const Case& c : cases)
        if (c.target != existing && c.target != directoryTarget)
            std::remove(c.target.c_str());  // left by an earlier run
    for (const Case& c : cases) {
        // A new collector for each case, so the count of one message below is not mixed with those
        // of the case before.
        Messages m;
        EXPECT_FALSE(DXFRenderDrawing(d, c.target.c_str(), c.options)) << c.what;
        // Asserted and not just expected, because the lines after it read the first message.
        ASSERT_EQ(m.said.size(), 1u) << c.what;
        EXPECT_NE(m.said[0].find(c.said), std::string::npos) << c.what << ": " << m.said[0];
        EXPECT_NE(m.said[0].find(c.target), std::string::npos) << c.what << ": " << m.said[0];
        if (c.target != existing && c.target != directoryTarget) {
            EXPECT_FALSE(Exists(c.target)) << c.what;
        }
    }
    EXPECT_EQ(ReadFile(existing), "old picture");
    // A render that writes under a hidden name first must have removed that file when it was
    // refused.
    EXPECT_EQ(HiddenFiles(folder), 0);
    {
        Messages m;
        // Here the input is what is missing; the target's name is a good one, yet no file may
        // appear for it.
        EXPECT_FALSE(DXFRenderFile((folder + "/absent.dxf").c_str(), (folder + "/y.png").c_str()));
        ASSERT_EQ(m.said.size(), 1u);
        EXPECT_NE(m.said[0].find("cannot read"), std::string::npos) << m.said[0];
        EXPECT_FALSE(Exists(folder + "/y.png"));
    }
}

// A hatch too dense to draw line by line is not a refusal: the render succeeds, says so in one
// message and puts a pale tone in place of the lines.
TEST(Render, DrawsAnAbsurdlyDenseHatchAsALightFillWithANote)
{
    const std::string png = TempPath("dense.png");
    CDXFDrawing d(TempPath("dense.dxf").c_str(), "0", 7, 1);
    d.SetCurrentHatch(31, 0.001);
    d.Rectangle(0, 0, 1000, 1000);
    DXFRenderOptions o;
    o.paper = DXFPaper::Drawing;
    // 1000 units become 100 mm, about 197 pixels at 50 dpi, so the pixel (100, 100) read below
    // lies well inside the square even with the margin added.
    o.unitsPerMm = 10;
    o.dpi = 50;
    Messages m;
    ASSERT_TRUE(DXFRenderDrawing(d, png.c_str(), o));
    ASSERT_EQ(m.said.size(), 1u);
    EXPECT_NE(m.said[0].find("light fill"), std::string::npos) << m.said[0];
    int g = Grey(png, 100, 100);
    // The two bounds shut out both failures: a solid dark fill would be below 150, and bare paper
    // would be 255.
    EXPECT_GT(g, 150);
    EXPECT_LT(g, 250);
}

TEST(Render, WritesPdfWithEmbeddedFontsAndTheScheduleAsText)
{
    const std::string pdf = TempPath("schedule.pdf");
    CDXFDrawing d(TempPath("schedule.dxf").c_str(), "0", 7, 1);
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 634, 2, "RB500W");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 156, 31, "St0S");
    d.RysujWykazStaliZbrojeniowej(0, 0, "C30/37", 1.0, 1, 6);
    // In this style the brace stands for the bar diameter sign, which the extracted text must hold
    // as the UTF-8 bytes C3 98.
    d.SetCurrentStyle("Symbol");
    d.Text(0, 2, "{", 0, 0, 0);
    DXFRenderOptions o;
    o.paper = DXFPaper::A3;
    o.unitsPerMm = 0;
    ASSERT_TRUE(DXFRenderDrawing(d, pdf.c_str(), o));

    const std::string info = Output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    // 420 by 297 mm at 72 points to 25.4 mm.
    EXPECT_NE(info.find("1190.55 x 841.89 pts"), std::string::npos) << info;  // A3 across
    const std::string fonts = Output("pdffonts '" + pdf + "'");
    std::vector<std::string> rows;
    // Cuts the output at each newline and drops a last piece that has none.
    for (size_t at = 0, nl; (nl = fonts.find('\n', at)) != std::string::npos; at = nl + 1)
        rows.push_back(fonts.substr(at, nl - at));
    // pdffonts prints two heading lines first, so more than two rows means that at least one font
    // is listed.
    ASSERT_GT(rows.size(), 2u) << fonts;
    for (size_t i = 2; i < rows.size(); ++i) {
        if (rows[i].empty())
            continue;
        // The three columns are embedded, subset and has a Unicode map. The last is what lets a
        // reader search and copy the text.
        EXPECT_NE(rows[i].find(" yes yes yes "), std::string::npos) << "not embedded: " << rows[i];
    }
    // The dash sends the text to standard output, where Output picks it up.
    const std::string text = Output("pdftotext -raw '" + pdf + "' -");
    // 2 x 6.34 m of 12 mm bars at 0.888 kg/m: 12.68 m and 11.26 kg; 31 x 1.56 m of 8 mm: 48.36 m.
    for (const char* expected : {"WYKAZ STALI ZBROJENIOWEJ", "D\xC5\x82ugo\xC5\x9B\xC4\x87", "C30/37", "634", "12.68",
                                 "48.36", "RB500W", "\xC3\x98"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " not in:\n" << text;
    }
}

// A drawing of several sheets: a PDF of a page for each; a PNG or an SVG, which shows one, a file for each
// when the host names them, each with its own sheet's texts alone; refused as one picture otherwise.
TEST(Render, SheetsAreThePagesOfAPdfAndTheFilesOfAPngOrSvg)
{
    CDXFDrawing d(TempPath("sheets.dxf").c_str(), "0", 7, 1);
    for (int k = 0; k < 3; ++k) {
        // Sheet k covers x from 100k to 100k + 50, leaving a gap of 50 units to the next one. The
        // windows below reach 2 units beyond each rectangle, so they do not overlap and no text
        // belongs to two sheets.
        d.Rectangle(100 * k, 0, 100 * k + 50, 40);
        d.Text(100 * k + 5, 20, ("ARKUSZ " + std::to_string(k + 1)).c_str(), 5, 0, 0);
    }
    DXFRenderOptions o;
    o.paper = DXFPaper::A4;
    // A window of 54 by 44 units becomes 108 by 88 mm, which fits A4 inside its margins.
    o.unitsPerMm = 0.5;
    for (int k = 0; k < 3; ++k)
        o.sheets.push_back({100.0 * k - 2, -2, 100.0 * k + 52, 42});
    const std::string pdf = TempPath("sheets.pdf");
    ASSERT_TRUE(DXFRenderDrawing(d, pdf.c_str(), o));
    EXPECT_NE(Output("pdfinfo '" + pdf + "'").find("Pages:           3\n"), std::string::npos);
    for (int k = 1; k <= 3; ++k) {
        // The same number as first and last page extracts that page alone.
        const std::string page = Output("pdftotext -f " + std::to_string(k) + " -l " + std::to_string(k) + " '" + pdf + "' -");
        for (int other = 1; other <= 3; ++other)
            EXPECT_EQ(page.find("ARKUSZ " + std::to_string(other)) != std::string::npos, other == k) << k << ": " << page;
    }

    std::vector<DXFRenderMessage> said;
    o.sink = [&said](const DXFRenderMessage& m) { said.push_back(m); };
    // Refused because there are three sheets, one target, and no sheetFile yet to name the others.
    EXPECT_FALSE(DXFRenderDrawing(d, TempPath("sheets.png").c_str(), o));
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().why, "a picture of several pages is a PDF");
    const std::string svg[] = {TempPath("sheets-1.svg"), TempPath("sheets-2.svg"), TempPath("sheets-3.svg")};
    // Called with the sheet's index from 0. It refers to the array of names, which therefore has
    // to outlive the render.
    o.sheetFile = [&svg](std::size_t k) { return svg[k]; };
    ASSERT_TRUE(DXFRenderDrawing(d, svg[0].c_str(), o));
    for (int k = 0; k < 3; ++k) {
        const std::string picture = ReadFile(svg[k]);
        EXPECT_NE(picture.find("width=\"297mm\" height=\"210mm\""), std::string::npos) << k;
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(picture.find("ARKUSZ " + std::to_string(other + 1)) != std::string::npos, other == k) << k;
    }
    const std::string png[] = {TempPath("sheets-1.png"), TempPath("sheets-2.png"), TempPath("sheets-3.png")};
    o.sheetFile = [&png](std::size_t k) { return png[k]; };
    ASSERT_TRUE(DXFRenderDrawing(d, png[0].c_str(), o));
    // The first four bytes of the PNG signature show that each sheet's file was written as a
    // picture.
    for (const std::string& file : png)
        EXPECT_EQ(ReadFile(file).compare(0, 4, "\x89PNG"), 0) << file;
}

// Calls MakeLayout directly with an extent, so the choice of paper and scale is tested without
// drawing or writing a file.
TEST(RenderPaper, TheSmallestSheetAtTheLargestStandardScaleThatHoldsTheDrawing)
{
    // A drawing of w by h units from the origin, with pens of 0.25 mm, in units of mm mm.
    struct Case
    {
        const char* what;
        // The size is in drawing units and mm is the length of one unit. For the building, 5000 by
        // 3000 units of 10 mm are 50 by 30 m; at 1:50 that is 1000 by 600 mm, which A0 holds,
        // while 1:25 would need 2000 mm.
        double w, h, mm;
        DXFPaper paper;
        std::optional<bool> landscape;
        std::optional<double> unitsPerMm;
        const char* expected;  // paper, orientation, scale, own sheet; or the start of the refusal
    } cases[] = {
        {"small and wide", 150, 100, 1, DXFPaper::Auto, {}, {}, "A4 across 1:1"},
        {"small and tall", 170, 250, 1, DXFPaper::Auto, {}, {}, "A4 upright 1:1"},
        {"a little wider than A4 holds", 268, 150, 1, DXFPaper::Auto, {}, {}, "A3 across 1:1"},
        {"wide enough for 1:2 on A0", 2000, 1000, 1, DXFPaper::Auto, {}, {}, "A0 across 1:2"},
        {"a building in cm", 5000, 3000, 10, DXFPaper::Auto, {}, {}, "A0 across 1:50"},
        {"1:25 is a standard scale", 2400, 1600, 10, DXFPaper::Auto, {}, {}, "A0 across 1:25"},
        {"upright asked for", 250, 170, 1, DXFPaper::Auto, false, {}, "A3 upright 1:1"},
        {"on A4 asked for", 300, 200, 1, DXFPaper::A4, {}, {}, "A4 across 1:2"},
        {"a scale asked for", 300, 200, 1, DXFPaper::Auto, {}, 5.0, "A4 across 1:5"},
        {"an A2 sheet drawn in cm", 59.4, 42, 10, DXFPaper::Auto, {}, {}, "A2 across 1:1 own"},
        // A4 at 1:10 is also A2 at 1:5: the larger scale wins.
        {"an A4 sheet drawn in mm at 1:10", 2100, 2970, 1, DXFPaper::Auto, {}, {}, "A2 upright 1:5 own"},
        {"the same on A4 asked for", 2100, 2970, 1, DXFPaper::A4, {}, {}, "A4 upright 1:10 own"},
        {"an A3 sheet in mm at 10:1", 42, 29.7, 1, DXFPaper::Auto, {}, {}, "A3 across 10:1 own"},
        {"an A2 sheet, but A1 asked for", 594, 420, 1, DXFPaper::A1, {}, {}, "A1 across 1:1"},
        {"too large for A0 at 1:1", 1200, 800, 1, DXFPaper::Auto, {}, 1.0,
         "the drawing is 1200 by 800 mm at 1:1, larger than A0 across inside its margins (1159 by 821 mm)"},
        {"too large for A3 at 1:1", 400, 100, 1, DXFPaper::A3, {}, 1.0,
         "the drawing is 400 by 100 mm at 1:1, larger than A3 across inside its margins (390 by 277 mm)"},
    };
    for (const Case& c : cases) {
        DXFRenderOptions o;
        o.paper = c.paper;
        o.landscape = c.landscape;
        o.unitsPerMm = c.unitsPerMm;
        o.mmPerUnit = c.mm;
        dxfrender::Extent e;
        e.box.Add(0, 0);
        e.box.Add(c.w, c.h);
        // The pen counts towards the size: 268 units at 1:1 need 268.25 mm, past the 267 mm that
        // A4 across leaves.
        e.penMm = 0.25;
        dxfrender::Layout layout;
        DXFRenderCause cause;
        std::string got;
        const bool laid = dxfrender::MakeLayout(o, e, &layout, &cause);
        // Empty when a layout was found; the check of the margins below relies on that.
        const std::string why = cause.Text(DXFRenderLanguage::English);
        if (laid)
            got = std::string(DXFPaperName(layout.paper)) + (layout.landscape ? " across " : " upright ") +
                  DXFScaleText(layout.unitsPerMm, c.mm) + (layout.ownSheet ? " own" : "");
        else
            got = why.substr(0, std::strlen(c.expected));
        // A refusal is cut to the length of the expected text, so advice that follows it in the
        // message is not compared.
        EXPECT_EQ(got, c.expected) << c.what;
        // A drawing that is itself a sheet fills the paper to its edge, so the margins are not
        // asked of it.
        if (!got.empty() && !layout.ownSheet && why.empty()) {
            // The drawing sits inside the margins: 20 mm on the left, 10 on the other sides.
            double x0 = (0 - layout.left) / layout.unitsPerMm, x1 = (c.w - layout.left) / layout.unitsPerMm;
            // The layout's left and bottom are in drawing units; dividing the difference by units
            // per mm gives the distance in mm from the paper's edge.
            double y0 = (0 - layout.bottom) / layout.unitsPerMm, y1 = (c.h - layout.bottom) / layout.unitsPerMm;
            EXPECT_GE(x0, 20) << c.what;
            EXPECT_LE(x1, layout.widthMm - 10) << c.what;
            EXPECT_GE(y0, 10) << c.what;
            EXPECT_LE(y1, layout.heightMm - 10) << c.what;
        }
    }
}

// The title comes from the title block when the drawing has one, and otherwise from the target's
// name without folder and extension. The second name holds a space, which is why the paths in the
// commands are quoted.
TEST(Render, APdfHasTheTitleBlocksDrawingTitleElseItsFileName)
{
    const std::string titled = TempPath("titled.pdf"), plain = std::string(DXF_TEST_OUT_DIR) + "/Plan parteru.pdf";
    {
        CDXFDrawing d(TempPath("titled.dxf").c_str(), "0", 7, 1);
        // The byte BF is a letter in code page 1250 and must reach the PDF as the UTF-8 pair C5
        // BC. The literal is split because the e and b that follow are hex digits and would be
        // read as part of the escape.
        d.WprowadzDaneDoTabeliGlownej("", "", "", "", "", "Stopa fundamentowa S-1 \xBF" "elbet", "", "", "", "", "",
                                      "", "", "", "", "", "", "");
        d.RysujTabeleGlowna(0, 0, 1);
        ASSERT_TRUE(DXFRenderDrawing(d, titled.c_str()));
        d.DXFWillBeDrawn(0);
    }
    {
        CDXFDrawing d(TempPath("plain.dxf").c_str(), "0", 7, 1);
        d.Line(0, 0, 100, 100);
        ASSERT_TRUE(DXFRenderDrawing(d, plain.c_str()));
        d.DXFWillBeDrawn(0);
    }
    const std::string info = Output("pdfinfo '" + titled + "'");
    EXPECT_NE(info.find("Title:           Stopa fundamentowa S-1 \xC5\xBC" "elbet\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         dxfdrawing renderer\n"), std::string::npos) << info;
    // No options were given, so this is also the check that a small drawing lands on A4 across by
    // default: 297 mm is 841.89 points.
    EXPECT_NE(info.find("Page size:       841.89 x 595.276 pts (A4)"), std::string::npos) << info;
    const std::string other = Output("pdfinfo '" + plain + "'");
    EXPECT_NE(other.find("Title:           Plan parteru\n"), std::string::npos) << other;
}

TEST(RenderText, DecodesCodePageControlCodesAndTheSmoothBarSign)
{
    using dxfrender::DecodeText;
    using dxfrender::ToUtf8;
    struct Case
    {
        const char* in;
        // Whether the text is in the symbol font: the same brace is the diameter sign with it and
        // a plain brace without.
        bool symbol;
        const char* out;
    } cases[] = {
        {"%%c12", false, "\xC3\x98" "12"},
        {"45%%d", false, "45\xC2\xB0"},
        {"%%p0.5", false, "\xC2\xB1" "0.5"},
        {"100%%%", false, "100%"},
        {"%%uunder%%u", false, "under"},
        {"%%065", false, "A"},
        {"\xA3\xF3" "d\x9F \xB9\xEA", false, "\xC5\x81\xC3\xB3" "d\xC5\xBA \xC4\x85\xC4\x99"},
        {"{", true, "\xC3\x98"},
        {"{", false, "{"},
        {"%%", false, "%%"},
        {"\\U+00D812 \\U+03C6 \\u+2264", false, "\xC3\x98" "12 \xCF\x86 \xE2\x89\xA4"},
        {"\\U+D83D\\U+DE00", false, "\xF0\x9F\x98\x80"},  // a surrogate pair: one character
        {"\\U+D83D \\U+12 \\U+", false, "\\U+D83D \\U+12 \\U+"},  // no whole escape: as written
    };
    // An escape takes exactly four hex digits, so in \U+00D812 the character is 00D8 and the 12
    // stays as text. Likewise %%065 is the decimal code 65, an A.
    for (const Case& c : cases)
        EXPECT_EQ(ToUtf8(DecodeText(c.in, c.symbol)), c.out) << c.in;
    // The braces and the font switch leave no trace, \P starts a new line, \~ becomes a space and
    // the stacked 1^2 is written 1/2.
    std::vector<std::u32string> lines = dxfrender::DecodeMText("{\\fArial;a}\\Pb\\~c\\S1^2;", false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ToUtf8(lines[0]), "a");
    EXPECT_EQ(ToUtf8(lines[1]), "b c1/2");
    // The character escape directly after \P must still be decoded, on the second line.
    lines = dxfrender::DecodeMText("\\U+00D8\\P\\U+03C6", false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(ToUtf8(lines[0]) + ToUtf8(lines[1]), "\xC3\x98\xCF\x86");
}

TEST(RenderText, GlyphTableIsWhatFreeTypeMeasuresInTheInstalledFonts)
{
    // The table is read from the fonts by fontTools; cairo's canvas draws them through FreeType. Where a
    // font is installed the two must agree, or letters would stand apart from where they were measured.
    using dxfrender::Face;
    for (Face face : {Face::Lettering, Face::Fallback}) {
        const dxfrender::FontMetrics& f = dxfrender::MetricsOf(face);
        // A font that is not installed is skipped with a printed note, so the test passes on such
        // a machine without having compared that face.
        if (dxfrender::CairoFonts::Get().FileOf(face).empty()) {
            std::printf("skipped: %s is not installed\n", f.family);
            continue;
        }
        cairo_matrix_t size, identity;
        // At this size cairo's measurements come out in font units and can be compared with the
        // table without conversion.
        cairo_matrix_init_scale(&size, f.unitsPerEm, f.unitsPerEm);  // one font unit a unit
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* options = cairo_font_options_create();
        // Hinted metrics would be rounded to whole pixels, and hinted outlines moved, so both are
        // turned off to measure the font's own shapes.
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_scaled_font_t* font =
            cairo_scaled_font_create(dxfrender::CairoFonts::Get().FaceOf(face), &size, &identity, options);
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(font, &fe);
        EXPECT_NEAR(fe.ascent, f.ascent, 1) << f.family;
        EXPECT_NEAR(fe.descent, f.descent, 1) << f.family;
        for (const char* text : {"H", "A", "g", "\xC5\x81", "\xC3\x98", "%", " "}) {
            cairo_text_extents_t te;
            cairo_scaled_font_text_extents(font, text, &te);
            char32_t one = 0;
            // The table is looked up by character, so the UTF-8 text is decoded to its one code
            // point first.
            DXFDecodeUtf8(text, std::strlen(text), &one);
            const dxfrender::GlyphMetrics& g = dxfrender::GlyphOf(face, one);
            EXPECT_NEAR(te.x_advance, g.advance, 0.5) << f.family << " " << text;
            // A space has an advance but no ink, so its bearings say nothing and are left out.
            if (te.width > 0) {
                EXPECT_NEAR(te.x_bearing, g.x0, 1) << f.family << " " << text;
                // Cairo's y grows downwards from the baseline, so the top of a letter is negative
                // there and its sign is turned before the comparison.
                EXPECT_NEAR(-te.y_bearing, g.y1, 1) << f.family << " " << text;
            }
        }
        cairo_scaled_font_destroy(font);
        cairo_font_options_destroy(options);
    }
}
