// A new drawing's whole file, HEADER to EOF, against the expected parts listed in tests/data.
#include "TestSupport.h"

#include "document/CDXFClassesSection.h"

namespace {

std::vector<std::string> ExpectedFile(int version)
{
    // Version 1 takes the r2000 parts and any other value the r14 ones; classes.txt and blocks.txt
    // serve both.
    const bool r2000 = version == 1;
    std::vector<std::string> file;
    for (const char* part : {r2000 ? "header_r2000.txt" : "header_r14.txt", "classes.txt",
                             r2000 ? "tables_r2000.txt" : "tables_r14.txt", "blocks.txt"}) {
        std::vector<std::string> lines = dxftest::DataLines(part);
        EXPECT_FALSE(lines.empty()) << part;
        file.insert(file.end(), lines.begin(), lines.end());
    }
    // A new drawing holds no entities, so this section is only its opening and closing lines and
    // needs no data file.
    for (const char* line : {"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC"})
        file.push_back(line);
    std::vector<std::string> objects = dxftest::DataLines(r2000 ? "objects_r2000.txt" : "objects_r14.txt");
    file.insert(file.end(), objects.begin(), objects.end());
    file.push_back("  0");
    file.push_back("EOF");

    // The data files hold a mark where the library's own constant belongs, so the expected text
    // follows the constant when it changes. Only the first mark in a line is replaced.
    const std::string mark = "{contact}";
    for (std::string& l : file) {
        size_t at = l.find(mark);
        if (at != std::string::npos)
            l.replace(at, mark.size(), dxf::kExpressToolsContact);
    }
    return file;
}

class WholeFile : public ::testing::TestWithParam<int>
{
};

TEST_P(WholeFile, NewDrawingIsTheExpectedFileAndLoadsInReaders)
{
    const int version = GetParam();
    std::string path = dxftest::TempPath("whole_file_v" + std::to_string(version) + ".dxf");
    { CDXFDrawing drawing(path.c_str(), "Walls", 3, version); }
    // The drawing's block has ended by now, so its destructor has run before the file is read.
    // This comparison stands ahead of the reader macros and does not depend on them.
    EXPECT_TRUE(dxftest::SameLines(dxftest::FileLines(path), ExpectedFile(version)));

    DXF_SKIP_WITHOUT_READERS();
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
    DXF_NEED_READER(dxftest::kLibreCad);
    dxftest::ReaderResult render = dxftest::LibreCadRender(path);
    EXPECT_TRUE(render.ok) << render.output;
}

INSTANTIATE_TEST_SUITE_P(Versions, WholeFile, ::testing::Values(1, 0));

}  // namespace
