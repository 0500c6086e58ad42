// The title block: frame, rulings and the 39 texts in their order, at any origin and scale.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

#include <ostream>

using sheettest::L;
using sheettest::T;

namespace {

// The letterings of the block in drawing order: position, height, fixed text or the number of the
// host's text (1 to 18), horizontal and vertical code.
struct Lettering
{
    // Offsets from the top left corner at scale 1. dy is negative because the block hangs below
    // its origin.
    double dx, dy, height;
    // Null for a host text. ExpectedBlock then picks the content through value.
    const char* text;
    // 0 where text is set, and not read in that case.
    int value;
    // horizontal is compared with group 72 as it stands. vertical is the code given to Text, which
    // T turns into group 73: 1 becomes 2, and 3 stays 3.
    long horizontal, vertical;
};

// The order of rows matters, since Same compares entity by entity; value 18 really comes before
// 17. The 21 fixed texts and 18 host texts make 39. Centred texts stand at 10.1, midway between
// the ruling at 9 and the right edge at 11.2. A literal is split after \xA5 because the C that
// follows would otherwise be read as another hex digit.
const Lettering kLetterings[] = {
    {0.05, -0.2, 0.1, "JEDNOSTKA", 0, 0, 1},
    {0.05, -0.4, 0.1, "PROJEKTOWA:", 0, 0, 1},
    {0.05, -0.81, 0.1, "TEMAT:", 0, 0, 1},
    {0.05, -1.23, 0.1, "OBIEKT:", 0, 0, 1},
    {0.05, -1.65, 0.1, "ADRES:", 0, 0, 1},
    {0.05, -2.07, 0.1, "TYTU\xA3 RYSUNKU:", 0, 0, 1},
    {0.05, -3.03, 0.1, "PROJEKTANT:", 0, 0, 1},
    {0.05, -4.53, 0.1, "SPRAWDZAJ\xA5""CY:", 0, 0, 1},
    {10.1, -4.155, 0.1, "SKALA:", 0, 1, 1},
    {10.1, -2.655, 0.1, "NR RYS.", 0, 1, 1},
    {10.1, -0.3, 0.1, "LOGO:", 0, 1, 1},
    {9.05, -0.65, 0.08, "Nr zlec.", 0, 0, 3},
    {9.05, -1.07, 0.08, "Faza:", 0, 0, 3},
    {9.05, -1.49, 0.08, "Data:", 0, 0, 3},
    {9.05, -1.91, 0.08, "Wydanie:", 0, 0, 3},
    {1.55, -2.33, 0.08, "Tytu\xB3:", 0, 0, 3},
    {1.55, -2.83, 0.08, "Imi\xEA:", 0, 0, 3},
    {1.55, -3.33, 0.08, "Nazwisko:", 0, 0, 3},
    {1.55, -3.83, 0.08, "Tytu\xB3:", 0, 0, 3},
    {1.55, -4.33, 0.08, "Imi\xEA:", 0, 0, 3},
    {1.55, -4.83, 0.08, "Nazwisko:", 0, 0, 3},
    {1.55, -0.2, 0.1, nullptr, 1, 0, 1},
    {1.55, -0.4, 0.1, nullptr, 2, 0, 1},
    {1.55, -0.81, 0.1, nullptr, 3, 0, 1},
    {1.55, -1.23, 0.1, nullptr, 4, 0, 1},
    {1.55, -1.65, 0.1, nullptr, 5, 0, 1},
    {1.55, -2.07, 0.1, nullptr, 6, 0, 1},
    {1.55, -2.56, 0.1, nullptr, 7, 0, 3},
    {1.55, -3.06, 0.1, nullptr, 8, 0, 3},
    {1.55, -3.56, 0.1, nullptr, 9, 0, 3},
    {1.55, -4.06, 0.1, nullptr, 10, 0, 3},
    {1.55, -4.56, 0.1, nullptr, 11, 0, 3},
    {1.55, -5.06, 0.1, nullptr, 12, 0, 3},
    {10.1, -0.82, 0.1, nullptr, 13, 1, 3},
    {10.1, -1.24, 0.1, nullptr, 14, 1, 3},
    {10.1, -1.66, 0.1, nullptr, 15, 1, 3},
    {10.1, -2.08, 0.1, nullptr, 16, 1, 3},
    {10.1, -4.53, 0.1, nullptr, 18, 1, 1},
    {10.1, -3.03, 0.1, nullptr, 17, 1, 1},
};

// Frame rulings: colour and ends.
struct Rule
{
    long color;
    double dx1, dy1, dx2, dy2;
};

// Listed in drawing order, offsets at scale 1. The 13 rulings follow the frame and precede the
// texts, so one block is 1 + 13 + 39 = 53 entities.
const Rule kRules[] = {
    {3, 1.5, 0, 1.5, -5.28},       {3, 9, 0, 9, -5.28},
    {256, 0, -0.6, 11.2, -0.6},    {256, 0, -1.02, 11.2, -1.02},   {256, 0, -1.44, 11.2, -1.44},
    {256, 0, -1.86, 11.2, -1.86},  {256, 1.5, -2.78, 5.25, -2.78}, {256, 1.5, -3.28, 5.25, -3.28},
    {256, 1.5, -4.28, 5.25, -4.28}, {256, 1.5, -4.78, 5.25, -4.78},
    {3, 0, -2.28, 11.2, -2.28},    {3, 0, -3.78, 11.2, -3.78},     {3, 5.25, -2.28, 5.25, -5.28},
};

// The host's texts, each naming its own number.
CString Value(int number) { return CString("tekst ") + CString(std::to_string(number).c_str()); }

// Each text carries its own argument position, so two swapped arguments would show up as a wrong
// number in the drawn block.
void EnterValues(CDXFDrawing& d)
{
    d.WprowadzDaneDoTabeliGlownej(Value(1), Value(2), Value(3), Value(4), Value(5), Value(6), Value(7), Value(8),
                                  Value(9), Value(10), Value(11), Value(12), Value(13), Value(14), Value(15),
                                  Value(16), Value(17), Value(18));
}

// Builds the summaries a correct block gives, in file order. Without values the 18 host texts are
// still expected, with empty content.
std::vector<std::string> ExpectedBlock(double x, double y, double s, bool withValues)
{
    std::vector<std::string> out;
    // The corners run bottom left, bottom right, top right, top left, with (x, y) as the top left
    // one. For origin (100, 50) and scale 2 the bottom is 50 - 5.28 * 2 = 39.44 and the right edge
    // 100 + 11.2 * 2 = 122.4.
    out.push_back(sheettest::Format("LWPOLYLINE 3 %f,%f %f,%f %f,%f %f,%f", x, y - 5.28 * s, x + 11.2 * s,
                                    y - 5.28 * s, x + 11.2 * s, y, x, y));
    for (const Rule& r : kRules)
        out.push_back(L(r.color, x + r.dx1 * s, y + r.dy1 * s, x + r.dx2 * s, y + r.dy2 * s));
    for (const Lettering& t : kLetterings) {
        // A fixed text wins over value; Value is called only for rows whose text is null.
        std::string text = t.text ? t.text : withValues ? std::string(Value(t.value)) : std::string();
        out.push_back(T(x + t.dx * s, y + t.dy * s, t.height * s, text, t.horizontal, t.vertical));
    }
    return out;
}

struct Placement
{
    const char* name;
    double x, y, s;
    // The returned point carries the scale twice: at scale 2 it is 11.2 * 2 * 2 = 44.8 by 5.28 * 2
    // * 2 = 21.12, while the drawn frame is 22.4 wide.
    double width, height;  // the returned point
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Placement. Failures then show the name instead of raw bytes.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class TitleBlockPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(TitleBlockPlacement, DrawsFrameRulingsAndTextsInOrderAndReturnsScaledSize)
{
    const Placement p = GetParam();
    std::string path = dxftest::TempPath("title.dxf");
    // Declared outside the inner block so that it outlives the drawing, whose scope ends before
    // the file is read back.
    CDXFDoublePoint size;
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        EnterValues(d);
        // No entity of the expected block has colour 5, so a colour leaking in from the caller
        // would fail the comparison. Afterwards the current colour is 256, not the 5 set here.
        d.SetCurrentColor(5);
        size = d.RysujTabeleGlowna(p.x, p.y, p.s);
        EXPECT_EQ(256, d.GetCurrentColor());
    }
    EXPECT_TRUE(sheettest::Same(sheettest::Entities(path), ExpectedBlock(p.x, p.y, p.s, true)));
    EXPECT_DOUBLE_EQ(p.width, size.x);
    EXPECT_DOUBLE_EQ(p.height, size.y);
}

// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Origins, TitleBlockPlacement,
                         ::testing::Values(Placement{"At0x0Scale1", 0, 0, 1, 11.2, 5.28},
                                           Placement{"At100x50Scale2", 100, 50, 2, 44.8, 21.12}),
                         [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });

TEST(TitleBlock, FirstTextAndFrameAreWholeRecordsAtOrigin100And50Scale2)
{
    std::string path = dxftest::TempPath("title_records.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        d.RysujTabeleGlowna(100, 50, 2);
    }
    auto frame = dxftest::EntityRecords(path, "LWPOLYLINE");
    auto texts = dxftest::EntityRecords(path, "TEXT");
    // Both size checks are ASSERTs because the first elements are indexed right after them.
    ASSERT_EQ(1u, frame.size());
    ASSERT_EQ(39u, texts.size());
    // Handles follow the write order of the whole file; they are checked elsewhere.
    frame[0][3] = texts[0][3] = "<handle>";
    // Checks what the summaries leave out: layer, line type, the closed flag in group 70 and the
    // leading blanks that pad numbers to ten characters.
    EXPECT_EQ((std::vector<std::string>{"  0", "LWPOLYLINE", "  5", "<handle>", "100", "AcDbEntity", "  8", "RYS",
                                        "  6", "CONTINUOUS", " 62", "     3", "100", "AcDbPolyline", " 90", "     4",
                                        " 70", "     1", " 10", "100.000000", " 20", " 39.440000", " 10",
                                        "122.400000", " 20", " 39.440000", " 10", "122.400000", " 20",
                                        " 50.000000", " 10", "100.000000", " 20", " 50.000000"}),
              frame[0]);
    // The alignment point is 50 - 0.2 * 2 = 49.6 in group 21. Group 20 lies half the text height
    // of 0.2 lower, at 49.5.
    EXPECT_EQ((std::vector<std::string>{"  0", "TEXT", "  5", "<handle>", "100", "AcDbEntity", "  8", "RYS", " 62",
                                        "   256", "100", "AcDbText", " 10", "100.100000", " 20", " 49.500000",
                                        " 30", "  0.000000", " 40", "  0.200000", "  1", "JEDNOSTKA", " 50",
                                        "  0.000000", "  7", "STANDARD", " 72", "     0", " 11", "100.100000",
                                        " 21", " 49.600000", " 31", "  0.000000", "100", "AcDbText", " 73",
                                        "     2"}),
              texts[0]);
}

TEST(TitleBlock, WithoutEnteredTextsDrawsAllThirtyNineWithEmptyValues)
{
    std::string path = dxftest::TempPath("title_empty.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        d.RysujTabeleGlowna(0, 0, 1);
    }
    // An empty host text must still produce its TEXT entity; leaving it out would shift or shorten
    // the list.
    EXPECT_TRUE(sheettest::Same(sheettest::Entities(path), ExpectedBlock(0, 0, 1, false)));
}

TEST(TitleBlock, SecondEntryReplacesAllTextsAndDrawingTwiceDrawsTheSameBlock)
{
    std::string path = dxftest::TempPath("title_twice.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        // Single letters that the second entry has to replace completely; one left over would
        // differ from the "tekst" values.
        d.WprowadzDaneDoTabeliGlownej("a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p",
                                      "q", "r");
        EnterValues(d);
        d.RysujTabeleGlowna(0, 0, 1);
        d.RysujTabeleGlowna(0, 0, 1);
    }
    // twice starts as a copy of once, so the insertion below reads from a separate vector and its
    // iterators stay valid.
    std::vector<std::string> once = ExpectedBlock(0, 0, 1, true), twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_TRUE(sheettest::Same(sheettest::Entities(path), twice));
}

TEST(TitleBlock, HostMadeSheetTablesDrawTheSameAsTheDrawingsOwn)
{
    std::string path = dxftest::TempPath("title_host.dxf");
    CDXFDoublePoint size;
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        // Declared after the drawing it points to, so it is destroyed first.
        CDXFUtils utils(&d);
        size = utils.RysujTabeleGlowna(100, 50, 2);
    }
    // No texts were entered through either object, hence the block with empty values.
    EXPECT_TRUE(sheettest::Same(sheettest::Entities(path), ExpectedBlock(100, 50, 2, false)));
    EXPECT_DOUBLE_EQ(44.8, size.x);
}

}  // namespace
