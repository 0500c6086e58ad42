// The drawing's life: construction, current attributes, writing at destruction, and drawings side by side.
#include "TestSupport.h"

#include <filesystem>
#include <sys/stat.h>
#include <thread>

using dxftest::FileLines;
using dxftest::ReadFile;
using dxftest::TempPath;

namespace {

// True for a folder as well as a file, and for a file of zero bytes, which reading the content
// alone could not tell apart from one that is absent.
bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Returns true when every even line is a group code: right-aligned digits, at least three characters.
bool GroupsArePaired(const std::vector<std::string>& lines)
{
    // An odd count means that some code has no value, or that a line break has split a value in
    // two.
    if (lines.size() % 2)
        return false;
    for (size_t i = 0; i < lines.size(); i += 2) {
        const std::string& code = lines[i];
        size_t digits = code.find_first_not_of(' ');
        // "  0" and " 62" pass; a blank line, "0" or "  9a" fails. One stray line shifts all later
        // pairs, so texts such as "SECTION" land in a code's place and are caught here.
        if (code.size() < 3 || digits == std::string::npos || code.find_first_not_of("0123456789", digits) != std::string::npos)
            return false;
    }
    return true;
}

struct VersionCase
{
    int version;
    const char* acadver;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << "version " << c.version; }

class EmptyDrawing : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(EmptyDrawing, WritesAllSixSectionsAndEof)
{
    std::vector<std::string> lines = dxftest::EmptyDrawingLines(GetParam().version);
    std::vector<std::string> sections;
    // A section opens with the four lines "  0", "SECTION", "  2" and its name, so the name is
    // three lines after the start. The loop bound keeps that read inside the list.
    for (size_t i = 0; i + 3 < lines.size(); i += 2)
        if (lines[i] == "  0" && lines[i + 1] == "SECTION")
            sections.push_back(lines[i + 3]);
    EXPECT_EQ((std::vector<std::string>{"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}), sections);
    EXPECT_TRUE(GroupsArePaired(lines));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ((std::vector<std::string>{"  9", "$ACADVER", "  1", GetParam().acadver}),
              std::vector<std::string>(lines.begin() + 4, lines.begin() + 8));
    EXPECT_EQ((std::vector<std::string>{"  0", "EOF"}), std::vector<std::string>(lines.end() - 2, lines.end()));
}

INSTANTIATE_TEST_SUITE_P(Versions, EmptyDrawing,
                         ::testing::Values(VersionCase{1, "AC1015"}, VersionCase{0, "AC1014"}, VersionCase{2, "AC1014"},
                                           VersionCase{-1, "AC1014"}));

class EmptyDrawingInReader : public ::testing::TestWithParam<int>
{
};

TEST_P(EmptyDrawingInReader, LoadsWithoutAuditErrors)
{
    std::string path = TempPath("reader.dxf");
    {
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, GetParam());
    }
    // The skip comes after the drawing has been written, so construction and destruction run even
    // where the readers are not installed.
    DXF_SKIP_WITHOUT_READERS();
    dxftest::ReaderResult r = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(r.ok) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Versions, EmptyDrawingInReader, ::testing::Values(1, 0));

TEST(Lifecycle, FileIsEmptiedAtConstructionAndWrittenAtDestruction)
{
    std::string path = TempPath("timing.dxf");
    {
        FILE* f = std::fopen(path.c_str(), "w");
        std::fputs("an older drawing", f);
        std::fclose(f);
    }
    {
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, 1);
        // Read while the drawing is still alive: the old text has gone and nothing new is there
        // yet. The older content is what makes the emptying visible.
        EXPECT_EQ("", ReadFile(path));
    }
    EXPECT_FALSE(ReadFile(path).empty());
}

TEST(Lifecycle, WritingCanBeSwitchedOffAndOnAgain)
{
    std::string off = TempPath("off.dxf"), on = TempPath("on.dxf");
    {
        CDXFDrawing drawing(off.c_str(), "RYSUNEK", 7, 1);
        // Stops the writing at destruction, but the constructor has already created the file, so
        // an empty one stays behind.
        drawing.DXFWillBeDrawn(0);
    }
    EXPECT_TRUE(Exists(off));
    EXPECT_EQ("", ReadFile(off)) << "a file of zero bytes";
    {
        CDXFDrawing drawing(on.c_str(), "RYSUNEK", 7, 1);
        drawing.DXFWillBeDrawn(0);
        // The last call before destruction decides.
        drawing.DXFWillBeDrawn(1);
    }
    std::vector<std::string> lines = FileLines(on);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"  0", "EOF"}), std::vector<std::string>(lines.end() - 2, lines.end()));
}

TEST(Lifecycle, DefaultDrawingDoesNothing)
{
    // Declared outside the inner scope so that it outlives the drawing and also catches a message
    // from its destructor.
    dxftest::MessageCapture messages;
    {
        CDXFDrawing drawing;
        // The empty drawing has no style, whereas one built with a file name starts with
        // "STANDARD".
        EXPECT_STREQ("", drawing.GetCurrentStyle());
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(Lifecycle, AttributesStartAtTheirDefaultsAndKeepWhatIsSet)
{
    // The colour argument is 5 so that the checks below can tell it from the current colour, which
    // starts at 7 whatever was passed here.
    CDXFDrawing drawing(TempPath("attributes.dxf").c_str(), "RYSUNEK", 5, 1);
    EXPECT_STREQ("RYSUNEK", drawing.GetCurrentLayer());
    EXPECT_STREQ("STANDARD", drawing.GetCurrentStyle());
    EXPECT_EQ(0.18, drawing.GetTextHeight());
    EXPECT_EQ(7, drawing.GetCurrentColor());
    EXPECT_EQ(7, drawing.GetCurrentHatchColor());
    EXPECT_EQ(0, drawing.GetCurrentLineType());
    EXPECT_EQ(0, drawing.GetCurrentHatch());

    // These setters keep what they get without checking it: names that were never added, a
    // negative height and colour 256 all come back unchanged.
    drawing.SetCurrentLayer("NOT_ADDED");
    drawing.SetCurrentStyle("NO_SUCH_STYLE");
    drawing.SetTextHeight(-2.5);
    drawing.SetCurrentColor(256);
    drawing.SetCurrentHatchColor(3);
    drawing.SetCurrentHatch(98, 0.5);
    EXPECT_STREQ("NOT_ADDED", drawing.GetCurrentLayer());
    EXPECT_STREQ("NO_SUCH_STYLE", drawing.GetCurrentStyle());
    EXPECT_EQ(-2.5, drawing.GetTextHeight());
    EXPECT_EQ(256, drawing.GetCurrentColor());
    EXPECT_EQ(3, drawing.GetCurrentHatchColor());
    EXPECT_EQ(98, drawing.GetCurrentHatch());

    // A line type becomes current only once it was added; 2, 1 and 0 come with every drawing.
    drawing.SetCurrentLineType(5);
    // A refused line type leaves the former one in force.
    EXPECT_EQ(0, drawing.GetCurrentLineType());
    drawing.SetCurrentLineType(2);
    EXPECT_EQ(2, drawing.GetCurrentLineType());
    drawing.AddLineType(5, 1.0);
    drawing.SetCurrentLineType(5);
    EXPECT_EQ(5, drawing.GetCurrentLineType());
}

TEST(Lifecycle, FailedOpenShowsOneMessageAndTheDrawingGoesOn)
{
    // The folder is never created, so opening a file in it fails.
    std::string dir = TempPath("missing");
    dxftest::MessageCapture messages;
    {
        CDXFDrawing drawing((dir + "/drawing.dxf").c_str(), "RYSUNEK", 7, 1);
        // The message comes during construction, before anything is drawn.
        ASSERT_EQ(1u, messages.Messages().size());
        // The literals are split because a hex escape takes in every hex digit that follows:
        // without the break, the "a" after \xB3 would become part of the escape.
        EXPECT_EQ("B\xB3""ad nr 3(Wektorys): Z\xB3""a \x9C""cie\xBF""ka pliku!", messages.Messages()[0]);
        drawing.AddLayer("WALLS", 1);
        drawing.AddStyle("OPIS", 6);
        drawing.SetCurrentLayer("WALLS");
        EXPECT_STREQ("WALLS", drawing.GetCurrentLayer());
    }
    // Still one: the later calls and the destructor add no second message.
    EXPECT_EQ(1u, messages.Messages().size());
    EXPECT_FALSE(Exists(dir));
}

// DXFClose writes what the destructor writes and tells why a file was not written.
TEST(Lifecycle, CloseWritesNowAndReturnsTheMessageThatStoppedTheFile)
{
    // Both files get the same calls, so only the way they are finished can make them differ.
    std::string byDestructor = TempPath("by-destructor.dxf"), byClose = TempPath("by-close.dxf");
    {
        CDXFDrawing drawing(byDestructor.c_str(), "RYSUNEK", 7, 1);
        drawing.Line(0, 0, 10, 10);
    }
    {
        dxftest::MessageCapture messages;
        CDXFDrawing drawing(byClose.c_str(), "RYSUNEK", 7, 1);
        drawing.Line(0, 0, 10, 10);
        EXPECT_EQ(0, drawing.DXFClose());
        // Compared while the drawing is alive, which proves that DXFClose itself did the writing.
        EXPECT_EQ(ReadFile(byDestructor), ReadFile(byClose));
        drawing.Line(5, 5, 6, 6);  // an empty drawing now: nothing is drawn, nothing written again
        EXPECT_EQ(0, drawing.DXFClose());
        EXPECT_TRUE(messages.Messages().empty());
    }
    // Compared again after destruction: neither the line drawn after closing nor the destructor
    // changed the file.
    EXPECT_EQ(ReadFile(byDestructor), ReadFile(byClose));

    // Each path fails in its own way, and DXFClose must return the number of the message shown: 3
    // for a file in an absent folder, 5 for a path that is itself a folder.
    const struct
    {
        std::string path;
        int message;
    } failures[] = {{TempPath("missing") + "/drawing.dxf", 3}, {TempPath("folder"), 5}};
    // Makes the second path a folder, so the name exists but cannot be opened as a file.
    std::filesystem::create_directories(failures[1].path);
    for (const auto& f : failures) {
        dxftest::MessageCapture messages;
        CDXFDrawing drawing(f.path.c_str(), "RYSUNEK", 7, 1);
        EXPECT_EQ(f.message, drawing.DXFClose()) << f.path;
        // The count is taken after DXFClose, so returning the number must not show the message a
        // second time.
        EXPECT_EQ(1u, messages.Messages().size()) << f.path;
    }

    std::string off = TempPath("close-off.dxf");
    CDXFDrawing switchedOff(off.c_str(), "RYSUNEK", 7, 1);
    switchedOff.DXFWillBeDrawn(0);
    // Switching off is a choice, not a failure, so the result is 0, as it is for the empty drawing
    // below.
    EXPECT_EQ(0, switchedOff.DXFClose());
    EXPECT_TRUE(Exists(off));
    EXPECT_EQ("", ReadFile(off));
    CDXFDrawing empty;
    EXPECT_EQ(0, empty.DXFClose());
}

TEST(Lifecycle, Utf8NameNamesTheFile)
{
    std::string folder = TempPath("utf8-names");
    std::filesystem::create_directories(folder);
    // Holds a two-byte and a three-byte UTF-8 character.
    const std::string name = folder + "/Przekr\xC3\xB3j \xE6\x97\xA5.dxf";
    {
        CDXFDrawing drawing(CDXFUtf8Path{name.c_str()}, "RYSUNEK", 7, 1);
        drawing.Line(0, 0, 1, 1);
    }
    // u8path reads the same bytes as UTF-8. file_size throws when no such file exists, which
    // GoogleTest reports as a failure, and the limit rules out a file that was only created and
    // left empty.
    EXPECT_GT(std::filesystem::file_size(std::filesystem::u8path(name)), 1000u);
}

// Line breaks and NUL bytes cannot split a value into two lines: in a name they become '_', in a text blanks.
TEST(Lifecycle, LineBreaksInNamesCannotBreakTheFile)
{
    std::string path = TempPath("breaks.dxf");
    {
        // Written as it stands, this name would put a "  0" / "EOF" pair into the file and end it
        // early. Each CR and LF becomes its own '_', hence the double underscores expected below.
        CDXFDrawing drawing(path.c_str(), "FIRST\r\n  0\r\nEOF", 7, 1);
        drawing.AddLayer("A\nB", 1);
        drawing.AddStyle("S\rT", 6);
        // The length 6 is needed: x, CR, LF, y, NUL, z. Without it the text would end at the NUL
        // and the z would be lost.
        drawing.Text(0, 0, CString("x\r\ny\0z", 6), 0, 4, 0);
    }
    std::vector<std::string> lines = FileLines(path);
    EXPECT_TRUE(GroupsArePaired(lines));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "FIRST__  0__EOF"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "A_B"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "S_T"));
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "x  y z"));
    // Only the true end of the file may be a line of its own reading EOF.
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "EOF"));
}

// Two kinds of drawing that take handles while they are built and differ in version.
void BuildFirst(CDXFDrawing& d, int step)
{
    // The work is cut into steps so that the tests can interleave two drawings: styles in step 0,
    // layers in step 1.
    if (step == 0)
        d.AddStyle("OPIS", 6);
    else
        d.AddLayer("OSIE", 1);
}

void BuildSecond(CDXFDrawing& d, int step)
{
    // Adds two styles where BuildFirst adds one, so handles drawn from a shared counter would
    // differ from those of a drawing made alone.
    if (step == 0) {
        d.AddStyle("TYTUL", 8);
        d.AddStyle("TYTUL2", 9);
    } else {
        d.AddLayer("WYMIARY", 3);
        d.SetCurrentLayer("WYMIARY");
    }
}

// Makes the reference bytes for one kind with no other drawing alive. Kind 0 is written as version
// 1, any other kind as version 0.
std::string Alone(int kind, const std::string& name)
{
    std::string path = TempPath(name);
    {
        CDXFDrawing d(path.c_str(), "RYSUNEK", 7, kind == 0 ? 1 : 0);
        for (int step = 0; step < 2; ++step)
            kind == 0 ? BuildFirst(d, step) : BuildSecond(d, step);
    }
    return ReadFile(path);
}

// Equal bytes show that nothing, such as a handle counter, carries over from one drawing to the
// next, and that the file does not contain its own name.
TEST(SideBySide, DrawingsMadeOneAfterTheOtherAreEqual)
{
    std::string a = Alone(0, "again1.dxf");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Alone(0, "again2.dxf"));
}

TEST(SideBySide, TwoLiveDrawingsEachWriteTheirOwnFile)
{
    std::string first = Alone(0, "first_alone.dxf"), second = Alone(1, "second_alone.dxf");
    std::string p1 = TempPath("first_together.dxf"), p2 = TempPath("second_together.dxf");
    {
        // Held by pointer so that the test sets the order of destruction: d1 goes first, whereas
        // two locals would be destroyed in reverse.
        CDXFDrawing* d1 = new CDXFDrawing(p1.c_str(), "RYSUNEK", 7, 1);
        CDXFDrawing* d2 = new CDXFDrawing(p2.c_str(), "RYSUNEK", 7, 0);
        for (int step = 0; step < 2; ++step) {
            // The second drawing goes first in each step, the opposite of the order of creation.
            BuildSecond(*d2, step);
            BuildFirst(*d1, step);
        }
        delete d1;
        delete d2;
    }
    EXPECT_EQ(first, ReadFile(p1));
    EXPECT_EQ(second, ReadFile(p2));
}

TEST(SideBySide, DrawingsOnTwoThreadsEachWriteTheirOwnFile)
{
    // Made before the threads start, so the references cannot be disturbed by them.
    const std::string expected[2] = {Alone(0, "thread_ref0.dxf"), Alone(1, "thread_ref1.dxf")};
    const int rounds = 20;
    std::vector<std::string> paths[2];
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 0; i < rounds; ++i)
            paths[kind].push_back(TempPath("thread" + std::to_string(kind) + ".dxf"));
    auto work = [&](int kind) {
        for (const std::string& path : paths[kind]) {
            // Lives for one pass of the loop, so each pass builds and writes a whole drawing on
            // this thread while the other thread does the same.
            CDXFDrawing d(path.c_str(), "RYSUNEK", 7, kind == 0 ? 1 : 0);
            for (int step = 0; step < 2; ++step)
                kind == 0 ? BuildFirst(d, step) : BuildSecond(d, step);
        }
    };
    std::thread t0(work, 0), t1(work, 1);
    // Both joins must come before the files are read; destroying a thread that was not joined
    // would also end the process.
    t0.join();
    t1.join();
    for (int kind = 0; kind < 2; ++kind)
        for (const std::string& path : paths[kind])
            EXPECT_EQ(expected[kind], ReadFile(path)) << path;
}

}  // namespace
