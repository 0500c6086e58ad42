// The C interface's boundary: message numbers as the callback gets them, and no exception out of a
// dxf_ function even when a C++ message handler throws.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"

#include <dxfdrawing_c.h>

#include <gtest/gtest.h>

#include <cmath>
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
    Seen seen;
    dxftest::MessageCapture restore;  // puts the test runner's handler back afterwards
    ASSERT_EQ(0, dxf_set_message_handler(Record, &seen));
    for (int n = 1; n <= kDXFLastMessageNumber; ++n)
        DXFShowMessage(DXFMessageOf(DXFMessageIdOf(n)));
    AfxMessageBox("a host's own text");
    ASSERT_EQ(static_cast<std::size_t>(kDXFLastMessageNumber) + 1, seen.numbers.size());
    for (int n = 1; n <= kDXFLastMessageNumber; ++n) {
        EXPECT_EQ(n, seen.numbers[n - 1]);
        EXPECT_EQ(DXFCp1250ToUtf8(DXFMessageText(DXFMessageIdOf(n))), seen.texts[n - 1]);
    }
    EXPECT_EQ(0, seen.numbers.back());
    EXPECT_EQ(0, dxf_set_message_handler(nullptr, nullptr));
}

TEST(CInterfaceBoundary, NoExceptionOfAThrowingHandlerLeavesAFunction)
{
    dxftest::MessageCapture restore;
    DXFSetMessageBoxHandler([](const char*) { throw std::runtime_error("the host's handler"); });

    // Thrown at message 3, after the drawing was made: it is the host's, and nothing gets out.
    dxf_drawing* missing = dxf_drawing_new((dxftest::TempPath("missing") + "/x.dxf").c_str(), "0", 7, 1);
    ASSERT_NE(nullptr, missing);
    EXPECT_EQ(3, dxf_last_message(missing));
    EXPECT_EQ(3, dxf_drawing_close(missing));

    // Thrown at message 16, after the call: the text is drawn; at message 12, after the file was written
    // whole and unlocked: the close says it was written, and the path opens again at once.
    const std::string path = dxftest::TempPath("throwing-handler.dxf");
    dxf_drawing* d = dxf_drawing_new(path.c_str(), "0", 7, 1);
    ASSERT_NE(nullptr, d);
    dxf_text(d, 0, 0, "\xFF", 0, 4, 0);
    dxf_insert_block(d, "NEVER_DEFINED", 0, 0);
    EXPECT_EQ(0, dxf_drawing_close(d));
    const std::string file = dxftest::ReadFile(path);
    EXPECT_EQ(1u, dxftest::EntityRecords(path, "TEXT").size());
    EXPECT_EQ("EOF\r\n", file.substr(file.size() - 5));
    d = dxf_drawing_new(path.c_str(), "0", 7, 1);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(0, dxf_last_message(d));
    EXPECT_EQ(0, dxf_drawing_close(d));
}

TEST(CInterfaceBoundary, ADrawingsHandlerThrowingAtEveryMessageLeavesAWholeFileAndNoLock)
{
    // A C++ exception out of a C callback, as a host compiled as C++ would throw: each is dropped after
    // the call has finished, and with it the rest of that call's messages.
    std::vector<int> numbers;
    const dxf_drawing_message_handler thrower = [](dxf_drawing*, int number, const char*, void* user) {
        static_cast<std::vector<int>*>(user)->push_back(number);
        throw std::runtime_error("the host's handler");
    };
    const std::string path = dxftest::TempPath("throwing-drawing-handler.dxf");
    dxf_drawing* d = dxf_drawing_new_with_handler(path.c_str(), "\xFF", 7, 1, thrower, &numbers);
    ASSERT_NE(nullptr, d);
    dxf_line(d, NAN, 0, 1, 1);
    dxf_line(d, 0, 0, 1, 1);
    dxf_insert_block(d, "NEVER_DEFINED", 0, 0);
    dxf_set_current_style(d, "NEVER_ADDED");
    dxf_text(d, 0, 0, "tekst", 0, 4, 0);
    EXPECT_EQ(0, dxf_drawing_close(d));
    // The layer name, a byte that is not UTF-8, gives 11 (its "?" is no name's) and then 16, which the
    // throw at 11 drops.
    EXPECT_EQ((std::vector<int>{DXF_MSG_NAME_CHANGED, DXF_MSG_NON_FINITE, DXF_MSG_NO_BLOCK}), numbers);
    const std::string file = dxftest::ReadFile(path);
    EXPECT_EQ("EOF\r\n", file.substr(file.size() - 5));
    EXPECT_EQ(1u, dxftest::EntityRecords(path, "LINE").size());
    numbers.clear();
    d = dxf_drawing_new_with_handler(path.c_str(), "0", 7, 1, thrower, &numbers);
    ASSERT_NE(nullptr, d);
    EXPECT_EQ(0, dxf_drawing_close(d));
    EXPECT_TRUE(numbers.empty());  // no message 1: the lock went with the file
}

TEST(CInterfaceBoundary, AProcessHandlerClosingTheDrawingOfMessage8ClosesItAfterTheCall)
{
    // The host keeps its drawing in the user pointer and closes it from the process's handler: the
    // call that showed the message has finished by then, so the close is an ordinary one.
    struct Host
    {
        dxf_drawing* drawing;
        int closed;
    } host{nullptr, -1};
    dxftest::MessageCapture restore;
    ASSERT_EQ(0, dxf_set_message_handler(
                     [](int number, const char*, void* user) {
                         Host* h = static_cast<Host*>(user);
                         if (number == DXF_MSG_NON_FINITE && h->drawing) {
                             h->closed = dxf_drawing_close(h->drawing);
                             h->drawing = nullptr;
                         }
                     },
                     &host));
    const std::string path = dxftest::TempPath("closed-by-process-handler.dxf");
    host.drawing = dxf_drawing_new(path.c_str(), "0", 7, 1);
    ASSERT_NE(nullptr, host.drawing);
    dxf_line(host.drawing, 0, 0, 1, 1);
    dxf_line(host.drawing, NAN, 0, 1, 1);
    EXPECT_EQ(0, host.closed);
    EXPECT_EQ(nullptr, host.drawing);
    EXPECT_EQ(1u, dxftest::EntityRecords(path, "LINE").size());
    EXPECT_EQ(0, dxf_set_message_handler(nullptr, nullptr));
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
