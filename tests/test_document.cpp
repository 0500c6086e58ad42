// The write pass: view of the active viewport for extents at the limits of a double.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cfenv>

using namespace dxftest;

namespace {
std::vector<std::string> ViewportRecord(const std::string& path)
{
    // Looks in the TABLES section alone, and takes the last VPORT record when there are several.
    auto records = Records(Section(FileLines(path), "TABLES"), "VPORT");
    // An empty vector stands for no VPORT record at all, so that a test can assert on it; back()
    // on an empty list would be undefined.
    return records.empty() ? std::vector<std::string>() : records.back();
}
}  // namespace

TEST(WritePass, ExtentsAcrossTheWholeRangeKeepTheViewFinite)
{
    std::string path = TempPath("document_huge_extents.dxf");
    {
        CDXFDrawing drawing(path.c_str(), "0", 7, 1);
        // Each side is 2e308 long, past the largest double of about 1.797e308, so a plain
        // subtraction of the corners would give infinity.
        drawing.Line(-1e308, -1e308, 1e308, 1e308);
    }
    std::vector<std::string> vport = ViewportRecord(path);
    ASSERT_FALSE(vport.empty());
    EXPECT_EQ(GroupValue(vport, " 12"), "  0.000000");
    EXPECT_EQ(GroupValue(vport, " 22"), "  0.000000");
    std::string height = GroupValue(vport, " 40");
    EXPECT_EQ(height.find("inf"), std::string::npos) << height;
    EXPECT_EQ(height.substr(0, 6), "179769");  // the largest double, written out in full
    DXF_SKIP_WITHOUT_READERS();
    ReaderResult r = EzdxfAudit(path);
    EXPECT_TRUE(r.ok) << r.output;
}

// A host may write with overflow trapping (the C++ interface keeps the caller's floating-point state): the
// view of extents across the whole range is found without an overflow, and is the same file.
TEST(WritePass, ExtentsAcrossTheWholeRangeTrapNoOverflow)
{
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
    std::string quiet = TempPath("document_quiet.dxf"), trapping = TempPath("document_trapping.dxf");
    for (const std::string* path : {&quiet, &trapping}) {
        CDXFDrawing drawing(path->c_str(), "0", 7, 1);
        drawing.Line(-1.7e308, 0, 1.7e308, 0);
        drawing.Line(0, -1.7e308, 0, 1.7e308);
        std::fenv_t held;
        std::fegetenv(&held);
        if (path == &trapping)
            feenableexcept(FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO);
        EXPECT_EQ(0, drawing.DXFClose());  // a trap would end the test program here
        std::fesetenv(&held);
    }
    EXPECT_TRUE(ReadFile(quiet) == ReadFile(trapping));
#else
    GTEST_SKIP() << "trapping is switched on with glibc's feenableexcept";
#endif
}

TEST(WritePass, OrdinaryExtentsGiveTheCentreAndTheLargerSide)
{
    std::string path = TempPath("document_view.dxf");
    {
        CDXFDrawing drawing(path.c_str(), "0", 7, 1);
        drawing.Line(2, 1, 12, 5);
    }
    std::vector<std::string> vport = ViewportRecord(path);
    // The centre is ((2 + 12) / 2, (1 + 5) / 2) = (7, 3); the sides are 10 and 4, and the larger
    // one is expected.
    EXPECT_EQ(GroupValue(vport, " 12"), "  7.000000");
    EXPECT_EQ(GroupValue(vport, " 22"), "  3.000000");
    EXPECT_EQ(GroupValue(vport, " 40"), " 10.000000");
}
