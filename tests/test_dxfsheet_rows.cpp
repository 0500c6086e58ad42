// The rows of a sheet as drawn: every schedule row comes with the row of the list it was read from and
// the box its plan gives it, and in the written file that box holds the row's own number and no other's,
// for a schedule drawn whole, one continued over sheets, and the profile schedule.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#if defined(DXF_TEST_LISTDRAWING)
#include "Continuation.h"
#include "Options.h"
#include "Output.h"
#include "Preview.h"

namespace {

using namespace dxfsheet;

// The texts of a written file whose alignment point lies inside a box.
std::vector<std::string> TextsIn(const std::vector<std::string>& entities, const CDXFTableBox& box)
{
    std::vector<std::string> in;
    for (const std::string& e : sheettest::Only(entities, "TEXT ")) {
        double x = 0, y = 0;
        const size_t at = e.find(' ', 5);  // after the colour
        if (std::sscanf(e.c_str() + at + 1, "%lf,%lf", &x, &y) == 2 && x > box.x0 && x < box.x1 && y > box.y0 &&
            y < box.y1)
            in.push_back(e.substr(e.find(" [") + 2, e.size() - e.find(" [") - 3));
    }
    return in;
}

std::vector<DrawnRow> Drawn(const std::string& list, const char* kind, const char* paper, Sheet* sheet,
                            SheetLayout* layout)
{
    CommandRequest request;
    request.input = list;
    request.kind = kind;
    request.concrete = "C30/37";
    request.structureClass = "EXC2";
    Warnings warnings;
    *sheet = BuildSheet(request, warnings);
    PictureOptions pictures;
    pictures.paper = paper;
    *layout = ContinueSchedule(*sheet, pictures);
    std::vector<DrawnRow> rows;
    WriteSheet(*sheet, list + ".dxf", *layout, &rows);
    return rows;
}

}  // namespace

TEST(DxfsheetDrawnRows, EachBarRowsBoxHoldsItsNumberWholeAndContinuedOverSheets)
{
    const std::string list = dxftest::TempPath("drawn_rows.csv");
    {
        std::ofstream out(list);
        out << "Nr;\xC5\x9A" "rednica [mm];D\xC5\x82ugo\xC5\x9B\xC4\x87 [cm];Ilo\xC5\x9B\xC4\x87 [szt];Stal\n";
        for (int i = 1; i <= 300; ++i)
            out << i << ";" << (i % 2 ? 12 : 16) << ";" << 100 + i << ";" << 2 << ";B500SP\n";
    }
    for (const char* paper : {"auto", "A4"}) {
        Sheet sheet;
        SheetLayout layout;
        const std::vector<DrawnRow> rows = Drawn(list, "rebar", paper, &sheet, &layout);
        ASSERT_TRUE(sheet.rebar);
        // On A4 the 300 rows go on in many parts, over several sheets.
        std::vector<CDXFSchedulePart> parts;
        for (const PlacedTable& table : layout.tables)
            if (table.kind == PlacedTable::kSchedule)
                parts.push_back(table.part);
        EXPECT_EQ(parts.empty(), std::string(paper) == "auto") << paper;
        if (!parts.empty()) {
            EXPECT_GT(parts.size(), 4u);
        }
        ASSERT_EQ(rows.size(), 300u) << paper;
        const std::vector<std::string> entities = sheettest::Entities(list + ".dxf");
        // A schedule drawn whole is its one part.
        if (parts.empty()) {
            parts.emplace_back();
            parts.back().last = 300;
        }
        for (const CDXFSchedulePart& part : parts) {
            for (int i : {part.first, (part.first + part.last) / 2, part.last}) {
                if (i < part.first || i > part.last)
                    continue;
                const DrawnRow& row = rows[static_cast<size_t>(i - 1)];
                EXPECT_EQ(row.place.file, list);
                EXPECT_EQ(row.place.line, i + 1) << "the list's header is its first line";
                const std::vector<std::string> texts = TextsIn(entities, row.box);
                // Its number, diameter, length, count and total length: the number once, alone of the numbers.
                ASSERT_EQ(texts.size(), 5u) << paper << " row " << i;
                EXPECT_EQ(texts[0], std::to_string(i)) << paper << " row " << i;
                EXPECT_EQ(texts[2], std::to_string(100 + i)) << paper << " row " << i;
            }
        }
    }
}

TEST(DxfsheetDrawnRows, EachProfileRowsBoxHoldsItsTextsWholeAndContinuedOverSheets)
{
    const std::string list = dxftest::TempPath("drawn_profiles.csv");
    const char* const profiles[] = {"HEB 200", "IPE 300", "IPE 160"};
    {
        std::ofstream out(list);
        out << "Profil;Ilo\xC5\x9B\xC4\x87;D\xC5\x82ugo\xC5\x9B\xC4\x87 [mm];Ci\xC4\x99\xC5\xBC" "ar [kg/mb];Materia\xC5\x82\n";
        for (int i = 1; i <= 60; ++i)
            out << profiles[(i - 1) % 3] << ";" << i << ";" << 1000 + i << ";61.3;S235JR\n";
    }
    for (const char* paper : {"auto", "A4"}) {
        Sheet sheet;
        SheetLayout layout;
        const std::vector<DrawnRow> rows = Drawn(list, "profiles", paper, &sheet, &layout);
        // On A4 the 60 rows go on in parts, a sheet each.
        size_t parts = 0;
        for (const PlacedTable& table : layout.tables)
            parts += table.kind == PlacedTable::kProfiles;
        EXPECT_EQ(parts == 0, std::string(paper) == "auto") << paper;
        if (parts) {
            EXPECT_GT(parts, 4u);
        }
        ASSERT_EQ(rows.size(), 60u) << paper;
        const std::vector<std::string> entities = sheettest::Entities(list + ".dxf");
        for (int i = 1; i <= 60; ++i) {
            EXPECT_EQ(rows[static_cast<size_t>(i - 1)].place.line, i + 1);
            const std::vector<std::string> texts = TextsIn(entities, rows[static_cast<size_t>(i - 1)].box);
            ASSERT_GE(texts.size(), 4u) << paper << " row " << i;
            EXPECT_EQ(texts[0], std::to_string(i)) << paper << " row " << i;
            EXPECT_EQ(texts[1], std::to_string(i)) << paper << " row " << i;
            EXPECT_EQ(texts[2], profiles[(i - 1) % 3]) << paper << " row " << i;
            EXPECT_EQ(texts[3], std::to_string(1000 + i) + ".00") << paper << " row " << i;
        }
    }
}
#else
TEST(DxfsheetDrawnRows, EachBarRowsBoxHoldsItsNumberWholeAndContinuedOverSheets)
{
    GTEST_SKIP() << "the sheet made of the lists is not built (DXF_BUILD_APPS is OFF)";
}
#endif
