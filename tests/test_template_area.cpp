// A sheet template's drawing area: the rectangle its layer OBSZAR marks, else the largest free one inside
// its outer closed polyline, beside the title block whatever way it is drawn; and the files that have
// none.
#include "TestSupport.h"

#include "CDXFDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Section(const char* name, const std::string& body)
{
    return std::string("0\nSECTION\n2\n") + name + "\n" + body + "0\nENDSEC\n";
}

std::string Rectangle(double x0, double y0, double x1, double y1, const char* layer = "RAMKA")
{
    auto n = [](double v) { return std::to_string(v); };
    return std::string("0\nLWPOLYLINE\n8\n") + layer + "\n90\n4\n70\n1\n10\n" + n(x0) + "\n20\n" + n(y0) + "\n10\n" +
           n(x1) + "\n20\n" + n(y0) + "\n10\n" + n(x1) + "\n20\n" + n(y1) + "\n10\n" + n(x0) + "\n20\n" + n(y1) + "\n";
}

std::string Line(double x0, double y0, double x1, double y1)
{
    auto n = [](double v) { return std::to_string(v); };
    return "0\nLINE\n8\n0\n10\n" + n(x0) + "\n20\n" + n(y0) + "\n11\n" + n(x1) + "\n21\n" + n(y1) + "\n";
}

// A title block of 180 by 50 mm as a block of lines with its base at its bottom left corner, drawn at
// scale: its lines, and its fields' texts.
std::string TitleBlock(double scale)
{
    const double w = 180 / scale, h = 50 / scale;
    std::string b = "0\nBLOCK\n8\n0\n2\nTABLICZKA\n70\n0\n10\n0\n20\n0\n";
    b += Line(0, 0, 0, h) + Line(0, h, w, h) + Line(w / 3, 0, w / 3, h);
    for (int i = 1; i < 5; ++i)
        b += Line(0, h * i / 5, w, h * i / 5);
    b += "0\nTEXT\n8\n0\n10\n1\n20\n1\n40\n" + std::to_string(2.5 / scale) + "\n1\nSkala\n";
    return b + "0\nENDBLK\n8\n0\n";
}

std::string Insert(double x, double y, double scale, double rotation = 0)
{
    return "0\nINSERT\n8\n0\n2\nTABLICZKA\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n41\n" +
           std::to_string(scale) + "\n42\n" + std::to_string(scale) + "\n50\n" + std::to_string(rotation) + "\n";
}

// The office's A3 sheet: its edge and its frame (20 mm at the binding edge, 5 mm elsewhere) as closed
// polylines, the title block in the frame's bottom right corner; more entities where given.
std::string A3(const std::string& more = "", double titleScale = 1, const std::string& header = "")
{
    return Section("HEADER", header) + Section("BLOCKS", TitleBlock(titleScale)) +
           Section("ENTITIES", Rectangle(0, 0, 420, 297) + Rectangle(20, 5, 415, 292) + Insert(235, 5, titleScale) +
                                   more) +
           "0\nEOF\n";
}

std::string Write(const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(DXF_TEST_OUT_DIR);
    const std::string path = std::string(DXF_TEST_OUT_DIR) + "/template_" + name + ".dxf";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct Expected
{
    double minX, minY, maxX, maxY;
};

}  // namespace

TEST(TemplateArea, IsTheLargestFreeRectangleOfTheFrameHoweverItsTitleBlockIsDrawn)
{
    // The area above the title block (395 by 237 mm) beats the one left of it (215 by 287 mm). A cell of
    // the search is 420/1024 mm, so the area found may fall short of the true one by that much a side.
    const Expected aboveTitle{20, 55, 415, 292};
    const struct
    {
        const char* name;
        std::string file;
        Expected area;
        bool framed;
    } cases[] = {
        {"plain", A3(), aboveTitle, true},
        {"title block drawn at half size and inserted at 2", A3("", 2), aboveTitle, true},
        {"a text above the title block", A3("0\nTEXT\n8\n0\n10\n237\n20\n57\n40\n3\n1\nBiuro\n"), {20, 60, 415, 292}, true},
        {"a circle in the way", A3("0\nCIRCLE\n8\n0\n10\n100\n20\n200\n40\n5\n"), {105, 55, 415, 292}, true},
        // Found by fuzzing: the turns of such an angle were counted one by one.
        {"an arc ending at 1e20 degrees, a whole circle", A3("0\nARC\n8\n0\n10\n100\n20\n200\n40\n5\n50\n0\n51\n1e20\n"),
         {105, 55, 415, 292}, true},
        {"release 12's polylines",
         Section("BLOCKS", TitleBlock(1)) +
             Section("ENTITIES",
                     "0\nPOLYLINE\n8\n0\n66\n1\n70\n1\n0\nVERTEX\n8\n0\n10\n0\n20\n0\n0\nVERTEX\n8\n0\n10\n420\n20\n0\n"
                     "0\nVERTEX\n8\n0\n10\n420\n20\n297\n0\nVERTEX\n8\n0\n10\n0\n20\n297\n0\nSEQEND\n8\n0\n" +
                         Insert(235, 5, 1) + Line(20, 5, 415, 5) + Line(20, 5, 20, 292) + Line(20, 292, 415, 292) +
                         Line(415, 5, 415, 292)) +
             "0\nEOF\n",
         aboveTitle, true},
        {"no closed polyline: the box of all it draws",
         Section("BLOCKS", TitleBlock(1)) +
             Section("ENTITIES", Line(0, 0, 420, 0) + Line(420, 0, 420, 297) + Line(420, 297, 0, 297) +
                                     Line(0, 297, 0, 0) + Insert(240, 0, 1)) +
             "0\nEOF\n",
         {0, 50, 420, 297}, false},
    };
    for (const auto& c : cases) {
        CDXFTemplateArea area;
        CString why;
        ASSERT_TRUE(CDXFDrawing::FindTemplateArea(CDXFUtf8Path{Write("area", c.file).c_str()}, &area, &why))
            << c.name << ": " << why.GetString();
        EXPECT_EQ(area.framed, c.framed) << c.name;
        EXPECT_FALSE(area.marked) << c.name;
        EXPECT_EQ(area.frameMaxX - area.frameMinX, 420) << c.name;
        const double cell = 420.0 / 1024 + 1e-9;
        EXPECT_GE(area.minX, c.area.minX - 1e-9) << c.name;
        EXPECT_LE(area.minX, c.area.minX + cell) << c.name;
        EXPECT_GE(area.minY, c.area.minY - 1e-9) << c.name;
        EXPECT_LE(area.minY, c.area.minY + 1.5 * cell) << c.name;  // a text's box is an estimate of its letters
        EXPECT_LE(area.maxX, c.area.maxX + 1e-9) << c.name;
        EXPECT_GE(area.maxX, c.area.maxX - cell) << c.name;
        EXPECT_LE(area.maxY, c.area.maxY + 1e-9) << c.name;
        EXPECT_GE(area.maxY, c.area.maxY - cell) << c.name;
    }
}

TEST(TemplateArea, IsWhatTheLayerObszarMarksWhenTheTemplateMarksOne)
{
    CDXFTemplateArea area;
    CString why;
    const std::string marked = A3(Rectangle(40, 120, 300, 280, "obszar"), 1, "9\n$INSUNITS\n70\n5\n9\n$INSBASE\n10\n7\n20\n8\n30\n0\n");
    ASSERT_TRUE(CDXFDrawing::FindTemplateArea(CDXFUtf8Path{Write("marked", marked).c_str()}, &area, &why)) << why.GetString();
    EXPECT_TRUE(area.marked);
    EXPECT_EQ(area.minX, 40);
    EXPECT_EQ(area.minY, 120);
    EXPECT_EQ(area.maxX, 300);
    EXPECT_EQ(area.maxY, 280);
    // The frame is still the outer polyline; the units and the base point are the header's.
    EXPECT_EQ(area.frameMinX, 0);
    EXPECT_EQ(area.frameMaxY, 297);
    EXPECT_EQ(area.mmPerUnit, 10);
    EXPECT_EQ(area.baseX, 7);
    EXPECT_EQ(area.baseY, 8);
}

TEST(TemplateArea, IsRefusedWithTheReasonForAFileWithoutOne)
{
    const struct
    {
        const char* name;
        std::string file;
        const char* why;
    } cases[] = {
        {"not DXF", "0\nLINE\n8\n0\n0\nEOF\n", "it is not a DXF file: it begins with \"LINE\", not a SECTION (line 1)"},
        {"nothing drawn", Section("ENTITIES", "") + "0\nEOF\n", "its model space draws no frame"},
        {"a frame full of lines",
         Section("ENTITIES", Rectangle(0, 0, 10, 10) + [] {
             std::string lines;
             for (int i = 0; i <= 10; ++i)
                 lines += Line(0, i, 10, i) + Line(i, 0, i, 10);
             return lines;
         }()) + "0\nEOF\n",
         nullptr},
        {"empty", "", "it is empty"},
        // Found by fuzzing: a frame wider than a double holds, and a grid cell's number past an int.
        {"a line across all the doubles", Section("ENTITIES", Line(1e308, 0, -1e308, 1)) + "0\nEOF\n",
         "its frame holds no free area"},
        {"arrays of arrays of blocks, nested 16 deep", [] {
             std::string blocks;
             for (int i = 0; i < 16; ++i) {
                 blocks += "0\nBLOCK\n8\n0\n2\nB" + std::to_string(i) + "\n70\n0\n10\n0\n20\n0\n";
                 blocks += i < 15 ? "0\nINSERT\n8\n0\n2\nB" + std::to_string(i + 1) +
                                        "\n10\n0\n20\n0\n70\n1000\n71\n1000\n44\n1\n45\n1\n"
                                  : Line(0, 0, 1, 1);
                 blocks += "0\nENDBLK\n8\n0\n";
             }
             return Section("BLOCKS", blocks) + Section("ENTITIES", "0\nINSERT\n8\n0\n2\nB0\n10\n0\n20\n0\n") + "0\nEOF\n";
         }(),
         "it draws more than 1000000 lines and texts, far more than a sheet's frame"},
    };
    for (const auto& c : cases) {
        CDXFTemplateArea area;
        CString why;
        const bool found = CDXFDrawing::FindTemplateArea(CDXFUtf8Path{Write("refused", c.file).c_str()}, &area, &why);
        if (!c.why) {
            // A grid of 1 mm leaves cells of 1 mm free, no more.
            ASSERT_TRUE(found) << c.name;
            EXPECT_LE(area.maxX - area.minX, 1.0 + 1e-9) << c.name;
            EXPECT_LE(area.maxY - area.minY, 1.0 + 1e-9) << c.name;
            continue;
        }
        EXPECT_FALSE(found) << c.name;
        EXPECT_STREQ(why.GetString(), c.why) << c.name;
    }
    CString why;
    EXPECT_FALSE(CDXFDrawing::FindTemplateArea(CDXFUtf8Path{"/no/such/office.dxf"}, nullptr, &why));
    // The system's own words follow, which differ from system to system.
    EXPECT_EQ(std::string(why.GetString()).rfind("it cannot be opened: ", 0), 0u) << why.GetString();
}
