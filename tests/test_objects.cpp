// OBJECTS section: the fixed object tree, smaller in release 14 files.
#include "TestSupport.h"

namespace {

struct VersionCase
{
    int version;
    const char* data;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << "version " << c.version; }

class ObjectsOfDrawing : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(ObjectsOfDrawing, AreTheWholeTreeByteForByte)
{
    const VersionCase& c = GetParam();
    std::vector<std::string> lines = dxftest::EmptyDrawingLines(c.version);
    EXPECT_TRUE(dxftest::SameLines(dxftest::Section(lines, "OBJECTS"), dxftest::DataLines(c.data)));
    // OBJECTS is the last section: only the end of file follows it.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ("ENDSEC", lines[lines.size() - 3]);
}

INSTANTIATE_TEST_SUITE_P(Versions, ObjectsOfDrawing,
                         ::testing::Values(VersionCase{1, "objects_r2000.txt"}, VersionCase{0, "objects_r14.txt"},
                                           VersionCase{2, "objects_r14.txt"}, VersionCase{-1, "objects_r14.txt"}));

}  // namespace
