// Numbers that are not finite, or finite but huge: setters keep what they had, no value any call can
// produce reaches the writer as "nan" or "inf", and the writer's own guard writes such a value as 0.
#include "TestSupport.h"

#include "writer/CDXFContext.h"
#include "writer/CDXFWriter.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

using Lines = std::vector<std::string>;

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

bool IsRealCode(int c)
{
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 1010 && c <= 1059);
}

// Returns the real groups of a file whose value is not a plain decimal number.
Lines BadReals(const Lines& lines)
{
    Lines bad;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (!IsRealCode(std::atoi(lines[i].c_str())))
            continue;
        const std::string& v = lines[i + 1];
        if (v.find_first_not_of(" -0123456789.") != std::string::npos || v.find_first_of("0123456789") == std::string::npos)
            bad.push_back(lines[i] + " [" + v + "]");
    }
    return bad;
}

// Draws into a fresh file and returns its lines.
Lines Draw(const std::function<void(CDXFDrawing&)>& draw, int version = 1)
{
    std::string path = dxftest::TempPath("nonfinite.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, version);
        draw(d);
    }
    return dxftest::FileLines(path);
}

CArray<double, double> Array(std::initializer_list<double> values)
{
    CArray<double, double> a;
    for (double v : values)
        a.Add(v);
    return a;
}

// The value of the first group with this code in a record of this type, "" when there is none.
std::string FirstValue(const Lines& file, const std::string& type, const std::string& code)
{
    for (const auto& r : dxftest::Records(dxftest::SectionBody(file, "ENTITIES"), type))
        for (size_t i = 0; i + 1 < r.size(); i += 2)
            if (r[i] == code)
                return r[i + 1];
    return "";
}

TEST(NonFiniteSetters, KeepThePreviousValue)
{
    const double values[] = {kNan, -kNan, kInf, -kInf};
    for (double v : values) {
        SCOPED_TRACE(v);
        dxftest::MessageCapture messages;
        Lines file = Draw([v](CDXFDrawing& d) {
            d.SetTextHeight(2.5);
            d.SetTextHeight(v);
            EXPECT_EQ(2.5, d.GetTextHeight());
            d.Text(0, 0, "a", 0, 4, 0);

            d.SetCurrentHatch(1, 0.5);
            d.SetCurrentHatch(5, v);
            EXPECT_EQ(1, d.GetCurrentHatch());
            d.Rectangle(0, 0, 1, 1);

            d.AddLineType(5, v);
            d.SetCurrentLineType(5);
            EXPECT_EQ(0, d.GetCurrentLineType()) << "a line type of a non-finite scale is not added";
        });
        EXPECT_EQ("  2.500000", FirstValue(file, "TEXT", " 40"));
        EXPECT_EQ("ANSI31", FirstValue(file, "HATCH", "  2"));
        EXPECT_EQ("  0.500000", FirstValue(file, "HATCH", " 41"));
        EXPECT_TRUE(messages.Messages().empty()) << "a setter shows nothing";
        EXPECT_TRUE(BadReals(file).empty());
    }
}

// A finite scale can still overflow a pattern length; it is refused like a non-finite one. Whether it
// does depends on the pattern: ANSI31's lengths are all below 1, GLASS has one near 5, and a solid
// fill writes no lengths at all.
TEST(NonFiniteSetters, ScalesThatOverflowAPatternAreRefused)
{
    Lines file = Draw([](CDXFDrawing& d) {
        d.SetCurrentHatch(37, 1e308);
        EXPECT_EQ(0, d.GetCurrentHatch());
        d.SetCurrentHatch(1, 1e308);
        EXPECT_EQ(1, d.GetCurrentHatch());
        d.SetCurrentHatch(37, 1e308);
        EXPECT_EQ(1, d.GetCurrentHatch()) << "nor is it kept for another pattern";
        d.SetCurrentHatch(98, DBL_MAX);
        EXPECT_EQ(98, d.GetCurrentHatch());
        d.Rectangle(0, 0, 1, 1);
        d.AddLineType(5, 1e308);
        d.SetCurrentLineType(5);
        EXPECT_EQ(0, d.GetCurrentLineType());
        d.AddLineType(5, 2.0);  // a sound scale later still adds it
        d.SetCurrentLineType(5);
        EXPECT_EQ(5, d.GetCurrentLineType());
    });
    EXPECT_EQ("SOLID", FirstValue(file, "HATCH", "  2"));
    EXPECT_TRUE(BadReals(file).empty());
}

TEST(NonFiniteWriter, WritesZeroForAValueThatIsNotFiniteAndCountsIt)
{
    unsigned long before = CDXFWriter::NonFiniteReals();
    Lines lines = dxftest::WriterLines(1, [](CDXFWriter& w) {
        for (double v : {kNan, -kNan, kInf, -kInf, 1.5})
            w.WriteReal(v);
    });
    EXPECT_EQ((Lines{"  0.000000", "  0.000000", "  0.000000", "  0.000000", "  1.500000"}), lines);
    EXPECT_EQ(before + 4, CDXFWriter::NonFiniteReals());
}

// Every number argument of every call, one at a time, set to a value that is not finite or is near the
// limits of a double: the writer's guard is never needed, and every real in the file is a number.
struct SweepCall
{
    const char* name;
    std::vector<double> base;  // the ordinary arguments
    std::function<void(CDXFDrawing&, const std::vector<double>&)> call;
};

const std::vector<SweepCall>& SweepCalls()
{
    using A = const std::vector<double>&;
    static const std::vector<SweepCall> calls = {
        {"Line", {0, 0, 1, 1}, [](CDXFDrawing& d, A a) { d.Line(a[0], a[1], a[2], a[3]); }},
        {"Point", {0, 0}, [](CDXFDrawing& d, A a) { d.Point(a[0], a[1]); }},
        {"Solid", {0, 0, 1, 0, 0, 1, 1, 1},
         [](CDXFDrawing& d, A a) { d.Solid(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]); }},
        {"Circle", {0, 0, 1}, [](CDXFDrawing& d, A a) { d.Circle(a[0], a[1], a[2]); }},
        {"circular Arc", {0, 10, 10, 0, 0, 90}, [](CDXFDrawing& d, A a) { d.Arc(a[0], a[1], a[2], a[3], a[4], a[5]); }},
        {"elliptic Arc", {0, 4, 10, 0, 30, 300}, [](CDXFDrawing& d, A a) { d.Arc(a[0], a[1], a[2], a[3], a[4], a[5]); }},
        {"Ellipse", {0, 4, 10, 0}, [](CDXFDrawing& d, A a) { d.Ellipse(a[0], a[1], a[2], a[3]); }},
        {"Polyline", {0, 0, 1, 0, 1, 1},
         [](CDXFDrawing& d, A a) {
             CArray<double, double> p = Array({a[0], a[1], a[2], a[3], a[4], a[5]});
             d.Polyline(p, 0);
         }},
        {"Polygon", {0, 0, 1, 0, 1, 1},
         [](CDXFDrawing& d, A a) {
             CArray<double, double> p = Array({a[0], a[1], a[2], a[3], a[4], a[5]});
             d.Polygon(p);
         }},
        {"Rectangle", {0, 0, 1, 1}, [](CDXFDrawing& d, A a) { d.Rectangle(a[0], a[1], a[2], a[3]); }},
        {"Text", {0, 0, 30}, [](CDXFDrawing& d, A a) { d.Text(a[0], a[1], "abcd", 2, 1, a[2]); }},
        {"Text with height", {0, 0, 2, 30}, [](CDXFDrawing& d, A a) { d.Text(a[0], a[1], a[2], "abcd", 1, 3, a[3]); }},
        {"SetTextHeight", {2}, [](CDXFDrawing& d, A a) { d.SetTextHeight(a[0]); d.Text(0, 0, "abcd", 2, 3, 0); }},
        {"block and insert", {0, 0, 5, 5, 3, 4},
         [](CDXFDrawing& d, A a) {
             d.BeginBlock("B");
             d.Line(a[0], a[1], a[2], a[3]);
             d.EndBlock();
             d.InsertBlock("B", a[4], a[5]);
         }},
        {"HatchPolyline", {0, 0, 1, 0, 1, 1},
         [](CDXFDrawing& d, A a) {
             CArray<double, double> p = Array({a[0], a[1], a[2], a[3], a[4], a[5]});
             d.HatchPolyline(p);
         }},
        {"SetCurrentHatch", {2}, [](CDXFDrawing& d, A a) { d.SetCurrentHatch(37, a[0]); d.Rectangle(0, 0, 1, 1); }},
        {"AddLineType", {2},
         [](CDXFDrawing& d, A a) {
             d.AddLineType(9, a[0]);
             d.SetCurrentLineType(9);
             d.Line(0, 0, 1, 1);
         }},
        {"DimensionLine", {0, 0, 10, 0, 1, 0.25, 0.2, 0.3},
         [](CDXFDrawing& d, A a) { d.DimensionLine("1000", a[0], a[1], a[2], a[3], 0, a[4], a[5], a[6], a[7], 5, 0); }},
        {"title block", {0, 0, 1}, [](CDXFDrawing& d, A a) { d.RysujTabeleGlowna(a[0], a[1], a[2]); }},
        {"steel-profile schedule", {1000, 10, 0, 0, 1},
         [](CDXFDrawing& d, A a) {
             d.DodajWierszDoTabeliStaliProfilowej(2, "HEB 200", a[0], a[1], "St3S", "");
             d.RysujWykazStaliProfilowej(a[2], a[3], "Klasa 2", a[4]);
             d.UsunWierszeZTabeliStaliProfilowej();
         }},
        {"reinforcement schedule", {12, 100, 0, 0, 1},
         [](CDXFDrawing& d, A a) {
             d.DodajWierszDoTabeliStaliZbrojeniowej(a[0], a[1], 3, "A-IIIN");
             d.DodajWierszDoTabeliStaliZbrojeniowej(8, 50, 4, "St0S");
             d.RysujWykazStaliZbrojeniowej(a[2], a[3], "C20/25", a[4], 1, 2);
             d.UsunWierszeZTabeliStaliZbrojeniowej();
         }},
    };
    return calls;
}

TEST(NonFiniteSweep, NoCallLetsANonFiniteRealReachTheWriter)
{
    const double values[] = {kNan, kInf, -kInf, DBL_MAX, -DBL_MAX, 1e308, -1e308, 1e154, 1e-310, -4.9e-324};
    dxftest::MessageCapture quiet;
    for (const SweepCall& c : SweepCalls()) {
        for (double v : values) {
            SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(v));
            unsigned long before = CDXFWriter::NonFiniteReals();
            Lines file = Draw([&](CDXFDrawing& d) {
                d.SetCurrentHatch(31, 1.0);  // closed shapes are followed by their hatch
                for (size_t i = 0; i < c.base.size(); ++i) {
                    std::vector<double> args = c.base;
                    args[i] = v;
                    c.call(d, args);
                }
            });
            EXPECT_EQ(before, CDXFWriter::NonFiniteReals()) << "the writer had to replace a value";
            EXPECT_EQ(Lines(), BadReals(file));
            ASSERT_GE(file.size(), 2u);
            EXPECT_EQ("EOF", file.back());
        }
    }
}

// One drawing with every call at the edge of the doubles still loads in a reader.
TEST(NonFiniteSweep, ExtremeDrawingPassesTheEzdxfAudit)
{
    std::string path = dxftest::TempPath("extreme.dxf");
    {
        dxftest::MessageCapture quiet;
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, 1);
        d.SetCurrentHatch(31, 1.0);
        for (const SweepCall& c : SweepCalls())
            for (size_t i = 0; i < c.base.size(); ++i)
                for (double v : {1e308, -DBL_MAX, kNan}) {
                    std::vector<double> args = c.base;
                    args[i] = v;
                    c.call(d, args);
                }
    }
    DXF_SKIP_WITHOUT_READERS();
    dxftest::ReaderResult r = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(r.ok) << r.output;
}

}  // namespace
