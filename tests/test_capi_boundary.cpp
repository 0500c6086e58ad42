// The C interface's boundary: message numbers as the callback gets them, and no exception out of a
// dxf_ function even when a C++ message handler throws.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"

#include <dxfdrawing_c.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Seen
{
    std::vector<int> numbers;
    std::vector<std::string> texts;
};

void Record(int number, const char* utf8, void* user)
{
    Seen* seen = static_cast<Seen*>(user);
    seen->numbers.push_back(number);
    seen->texts.emplace_back(utf8);
}

TEST(CInterfaceBoundary, TheCallbackGetsEachMessagesNumberAndItsUtf8Text)
{
    std::vector<const char*> messages(dxf::kFileMessages, dxf::kFileMessages + 7);
    for (const char* m : {dxf::kMessageNonFinite, dxf::kMessageTooManyDiameters, dxf::kMessageFourthGrade,
                          dxf::kMessageNameChanged, dxf::kMessageNoBlock, dxf::kMessageNoStyle, dxf::kMessageBadColor,
                          dxf::kMessageOutOfMemory})
        messages.push_back(m);
    Seen seen;
    dxftest::MessageCapture restore;  // puts the test runner's handler back afterwards
    ASSERT_EQ(0, dxf_set_message_handler(Record, &seen));
    for (const char* m : messages)
        AfxMessageBox(m);
    AfxMessageBox("a host's own text");
    ASSERT_EQ(messages.size() + 1, seen.numbers.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i) + 1, seen.numbers[i]);
        EXPECT_EQ(DXFCp1250ToUtf8(messages[i]), seen.texts[i]);
    }
    EXPECT_EQ(0, seen.numbers.back());
    EXPECT_EQ(0, dxf_set_message_handler(nullptr, nullptr));
}

TEST(CInterfaceBoundary, NoExceptionOfAThrowingHandlerLeavesAFunction)
{
    dxftest::MessageCapture restore;
    DXFSetMessageBoxHandler([](const char*) { throw std::runtime_error("the host's handler"); });

    // Thrown out of the constructor (message 3): no drawing, and nothing gets out.
    EXPECT_EQ(nullptr, dxf_drawing_new((dxftest::TempPath("missing") + "/x.dxf").c_str(), "0", 7, 1));

    // Thrown at message 16: that call draws nothing; at message 12, while the file is written: the file
    // is left empty and the close says so.
    const std::string path = dxftest::TempPath("throwing-handler.dxf");
    dxf_drawing* d = dxf_drawing_new(path.c_str(), "0", 7, 1);
    ASSERT_NE(nullptr, d);
    dxf_text(d, 0, 0, "\xFF", 0, 4, 0);
    dxf_insert_block(d, "NEVER_DEFINED", 0, 0);
    EXPECT_EQ(6, dxf_drawing_close(d));
    EXPECT_EQ("", dxftest::ReadFile(path));
}

// A character code page 1250 lacks is written as \U+XXXX in texts and names of both releases: ezdxf reads
// the very string back, LibreCAD opens the file, and the getter gives the name back as it was given.
TEST(CInterfaceBoundary, CharactersOutsideTheCodePageReadBackInTheReaders)
{
    DXF_SKIP_WITHOUT_READERS();
    const char* const text = "Przekr\xC3\xB3j \xC3\x98" "12 \xE2\x80\x93 \xC2\xB1" "2 mm, \xCF\x86, \xE2\x89\xA4";
    const char* const layer = "\xC3\x98" "12 \xCE\xA6";
    for (int version : {1, 0}) {
        SCOPED_TRACE(version);
        Seen seen;
        dxftest::MessageCapture restore;
        ASSERT_EQ(0, dxf_set_message_handler(Record, &seen));
        const std::string path = dxftest::TempPath("unicode.dxf");
        dxf_drawing* d = dxf_drawing_new(path.c_str(), "0", 7, version);
        dxf_add_layer(d, layer, 1);
        dxf_set_current_layer(d, layer);
        char back[32];
        EXPECT_EQ(std::strlen(layer), dxf_get_current_layer(d, back, sizeof back));
        EXPECT_STREQ(layer, back);
        dxf_text(d, 0, 0, text, 0, 4, 0);
        EXPECT_EQ(0, dxf_drawing_close(d));
        EXPECT_TRUE(seen.numbers.empty());
        const std::string bytes = dxftest::ReadFile(path);
        EXPECT_NE(std::string::npos, bytes.find("\r\nPrzekr\xF3j \\U+00D8" "12 \x96 \xB1" "2 mm, \\U+03C6, \\U+2264\r\n"));
        EXPECT_NE(std::string::npos, bytes.find("\r\n\\U+00D8" "12 \\U+03A6\r\n"));
        const dxftest::ReaderResult read = dxftest::EzdxfTexts(path);
        ASSERT_TRUE(read.ok) << read.output;
        EXPECT_EQ(std::string(layer) + "\t" + text + "\n", read.output);
        DXF_NEED_READER(dxftest::kLibreCad);
        const dxftest::ReaderResult opened = dxftest::LibreCadRender(path);
        EXPECT_TRUE(opened.ok) << opened.output;
    }
}

}  // namespace
