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
    dxftest::ReaderResult office = dxftest::LibreOfficePdf(paths, folder);
    EXPECT_TRUE(office.ok) << office.output;
}

}  // namespace
