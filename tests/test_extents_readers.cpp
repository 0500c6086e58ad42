// Drawings whose entities' boxes enclose no area (dimensions and texts alone, a hatch alone) open in
// LibreOffice, which refuses a drawing whose header extents have no area; beside them a drawing whose
// boxes enclose one, with its extents as the boxes give them.
#include "ExtentsCases.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(ExtentsReaders, DrawingsWithoutAreaConvertToPdfInLibreOffice)
{
    const std::string folder = dxftest::TempPath("extents_readers");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::vector<std::string> paths;
    for (const dxftest::ExtentsCase& c : dxftest::ExtentsCases()) {
        paths.push_back(folder + "/" + c.name + ".dxf");
        CDXFDrawing d(paths.back().c_str(), "0L", 7, c.version);
        c.draw(d);
    }
    // What the reader was given: extents with an area, the boxes' own where they have one.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const dxftest::ExtentsCase& c = dxftest::ExtentsCases()[i];
        SCOPED_TRACE(c.name);
        std::vector<std::string> header = dxftest::Section(dxftest::FileLines(paths[i]), "HEADER");
        std::vector<double> lo = dxftest::HeaderPoint(header, "$EXTMIN"), hi = dxftest::HeaderPoint(header, "$EXTMAX");
        ASSERT_EQ(lo.size(), 2u);
        ASSERT_EQ(hi.size(), 2u);
        EXPECT_TRUE(hi[0] > lo[0] && hi[1] > lo[1]);
        if (!c.degenerate) {
            EXPECT_EQ(lo, (std::vector<double>{0, 0}));
            EXPECT_EQ(hi, (std::vector<double>{100, 60}));
        }
    }
    DXF_NEED_READER(dxftest::kLibreOffice);
    dxftest::ReaderResult office = dxftest::LibreOfficePdf(paths, folder);
    EXPECT_TRUE(office.ok) << office.output;
}

}  // namespace
