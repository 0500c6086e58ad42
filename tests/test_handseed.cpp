// $HANDSEED: where a CAD program starts its own handles. It is 238 + entities + 2 x block members +
// layers as long as that lies above every handle of the file, as in every ordinary drawing; a drawing
// with many styles, line types or empty blocks gets the next free handle instead.
#include "TestSupport.h"

#include <string>

#include <cstdlib>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

struct Handles
{
    std::string seed;                  // the value of $HANDSEED, without its padding
    std::vector<std::string> written;  // every record handle outside the header
};

// Handles are hexadecimal to every reader, although the counter writes decimal digits.
unsigned long long Hex(const std::string& h) { return std::strtoull(h.c_str(), nullptr, 16); }

Handles HandlesOf(const Lines& file)
{
    Handles h;
    Lines header = dxftest::Section(file, "HEADER");
    for (size_t i = 0; i + 3 < header.size(); i += 2)
        if (header[i + 1] == "$HANDSEED")
            h.seed = header[i + 3].substr(header[i + 3].find_first_not_of(' '));
    for (const auto& r : dxftest::AllRecords(file)) {
        // The header's variables, the seed among them, belong to its SECTION record.
        if (r[1] == "SECTION")
            continue;
        // A dimension style names an arrow block in group 5 and has its handle in group 105.
        const char* code = r[1] == "DIMSTYLE" ? "105" : "  5";
        for (size_t i = 2; i + 1 < r.size(); i += 2)
            if (r[i] == code)
                h.written.push_back(r[i + 1]);
    }
    return h;
}

Lines Draw(const std::function<void(CDXFDrawing&)>& draw, int version = 1)
{
    std::string path = dxftest::TempPath("handseed.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, version);
        draw(d);
    }
    return dxftest::FileLines(path);
}

unsigned long long Highest(const Handles& h)
{
    unsigned long long top = 0;
    for (const std::string& w : h.written)
        top = std::max(top, Hex(w));
    return top;
}

// The last value of the handle counter in the file: its handles are decimal digits from 101 on, above
// the fixed ones.
unsigned long long LastCounter(const Handles& h)
{
    unsigned long long last = 0;
    for (const std::string& w : h.written)
        if (w.find_first_not_of("0123456789") == std::string::npos)
            last = std::max(last, std::strtoull(w.c_str(), nullptr, 10));
    return last;
}

void AddStyles(CDXFDrawing& d, int n)
{
    for (int i = 0; i < n; ++i)
        d.AddStyle(CString(std::to_string(i).c_str()), 6 + i % 17);  // names differ: a style each
}

// Ordinary drawings keep the counted seed.
TEST(HandleSeed, OrdinaryDrawingsKeepTheCountedValue)
{
    struct Case
    {
        const char* name;
        std::function<void(CDXFDrawing&)> draw;
        const char* seed;
    } cases[] = {
        {"empty", [](CDXFDrawing&) {}, "240"},
        {"a line and two layers", [](CDXFDrawing& d) {
             d.AddLayer("A", 1);
             d.AddLayer("B", 2);
             d.Line(0, 0, 1, 1);
         }, "243"},
        {"a block of two inserted twice", [](CDXFDrawing& d) {
             d.BeginBlock("B");
             d.Line(0, 0, 1, 1);
             d.Circle(0, 0, 1);
             d.EndBlock();
             d.InsertBlock("B", 0, 0);
             d.InsertBlock("B", 5, 0);
         }, "246"},
        {"a few styles and line types", [](CDXFDrawing& d) {
             AddStyles(d, 5);
             for (long t = 3; t < 10; ++t)
                 d.AddLineType(t, 1.0);
             d.Text(0, 0, "a", 0, 4, 0);
         }, "241"},
        {"a dimension line", [](CDXFDrawing& d) { d.DimensionLine("100", 0, 0, 1, 0, 0, 0.5, 0.18, 0.1, 0.18, 3, 0); },
         "257"},
    };
    for (const Case& c : cases) {
        for (int version : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + ", version " + std::to_string(version));
            Handles h = HandlesOf(Draw(c.draw, version));
            EXPECT_EQ(c.seed, h.seed);
            EXPECT_GT(Hex(h.seed), Highest(h));
        }
    }
}

// Many styles, line types or empty blocks take handles the count leaves out: the seed becomes the
// next free handle, which read as hexadecimal is above every handle of the file.
TEST(HandleSeed, ManyUncountedRecordsGetTheNextFreeHandle)
{
    struct Case
    {
        const char* name;
        std::function<void(CDXFDrawing&)> draw;
    } cases[] = {
        {"300 styles", [](CDXFDrawing& d) { AddStyles(d, 300); }},
        {"300 styles and entities", [](CDXFDrawing& d) {
             AddStyles(d, 300);
             for (int i = 0; i < 50; ++i)
                 d.Line(0, i, 1, i);
         }},
        {"100 empty blocks", [](CDXFDrawing& d) {
             for (int i = 0; i < 100; ++i) {
                 d.BeginBlock(CString(("B" + std::to_string(i)).c_str()));
                 d.EndBlock();
             }
         }},
        {"every line type and 200 styles", [](CDXFDrawing& d) {
             for (long t = 0; t < 32; ++t)
                 d.AddLineType(t, 2.0);
             AddStyles(d, 200);
         }},
    };
    for (const Case& c : cases) {
        for (int version : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + ", version " + std::to_string(version));
            Handles h = HandlesOf(Draw(c.draw, version));
            ASSERT_FALSE(h.written.empty());
            EXPECT_GT(Hex(h.seed), Highest(h));
            EXPECT_EQ(std::to_string(LastCounter(h) + 1), h.seed) << "the counter's next value, in its own digits";
        }
    }
}

// At the border: the counted value is written while it lies above the last handle, the next free
// handle from the drawing whose last handle reaches it.
TEST(HandleSeed, CountedValueUntilTheLastHandleReachesIt)
{
    unsigned long long emptyLast = LastCounter(HandlesOf(Draw([](CDXFDrawing&) {})));
    ASSERT_LT(emptyLast, 240u);
    int reach = static_cast<int>(240 - emptyLast);  // styles after which the last handle is 240
    const struct
    {
        int styles;
        const char* seed;
    } cases[] = {{reach - 1, "240"}, {reach, "241"}, {reach + 1, "242"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styles);
        Handles h = HandlesOf(Draw([&](CDXFDrawing& d) { AddStyles(d, c.styles); }));
        EXPECT_EQ(c.seed, h.seed);
        EXPECT_GT(Hex(h.seed), Highest(h));
    }
}

}  // namespace
