// CLASSES section: the fixed list of 24 classes, the same in every file.
#include "TestSupport.h"

#include "document/CDXFClassesSection.h"

namespace {

// The expected list with the contact address put where the data file marks it.
std::vector<std::string> ExpectedClasses()
{
    std::vector<std::string> lines = dxftest::DataLines("classes.txt");
    const std::string mark = "{contact}";
    // A line without the mark gives npos and stays as read; in the others the first mark is
    // replaced and the rest of the line is kept.
    for (std::string& l : lines) {
        size_t at = l.find(mark);
        if (at != std::string::npos)
            l.replace(at, mark.size(), dxf::kExpressToolsContact);
    }
    return lines;
}

class ClassesOfDrawing : public ::testing::TestWithParam<int>
{
};

TEST_P(ClassesOfDrawing, AreTheWholeListByteForByte)
{
    EXPECT_TRUE(dxftest::SameLines(dxftest::Section(dxftest::EmptyDrawingLines(GetParam()), "CLASSES"), ExpectedClasses()));
}

// The values are the version argument of the drawing. They share one expected list, so no line of
// it may vary with the version.
INSTANTIATE_TEST_SUITE_P(Versions, ClassesOfDrawing, ::testing::Values(1, 0, 2));

TEST(Classes, DoNotDependOnWhatIsDrawn)
{
    std::string path = dxftest::TempPath("classes.dxf");
    {
        // The inner scope ends the drawing before the file is read back. The added layer and style
        // must leave no trace in this section.
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, 1);
        drawing.AddLayer("WALLS", 1);
        drawing.AddStyle("OPIS", 6);
        drawing.SetCurrentLayer("WALLS");
    }
    EXPECT_TRUE(dxftest::SameLines(dxftest::Section(dxftest::FileLines(path), "CLASSES"), ExpectedClasses()));
}

TEST(Classes, ContactAddressIsOneValueLine)
{
    std::string contact = dxf::kExpressToolsContact;
    EXPECT_FALSE(contact.empty());
    // A line break in the value would split it and shift the code and value lines after it.
    EXPECT_EQ(std::string::npos, contact.find_first_of("\r\n"));
}

}  // namespace
