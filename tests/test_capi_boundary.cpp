// The C interface's boundary: message numbers as the callback gets them, and no exception out of a
// dxf_ function even when a C++ message handler throws.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"

#include <dxfdrawing_c.h>

#include <gtest/gtest.h>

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
    dxf_text(d, 0, 0, "\xE6\x97\xA5", 0, 4, 0);
    dxf_insert_block(d, "NEVER_DEFINED", 0, 0);
    EXPECT_EQ(6, dxf_drawing_close(d));
    EXPECT_EQ("", dxftest::ReadFile(path));
}

}  // namespace
