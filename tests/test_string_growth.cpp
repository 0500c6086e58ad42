// Appending to a string: the buffer grows geometrically, and a string never grows past what it can
// hold: such an append is refused, the string stays as it was, and the user is told once.
#include "TestSupport.h"

#include "DXFMessage.h"

#include <climits>
#if !defined(_WIN32)
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Counts how often the bytes move while a string is built by appends of one kind.
template <class Append>
int MovesWhileAppending(int appends, Append append, CString& s)
{
    int moves = 0;
    const char* at = s.GetString();
    for (int i = 0; i < appends; ++i) {
        append(s, i);
        if (s.GetString() != at) {
            ++moves;
            at = s.GetString();
        }
    }
    return moves;
}

TEST(StringGrowth, AppendsMoveTheBytesALogarithmicNumberOfTimes)
{
    const int n = 200000;
    CString bytes;
    EXPECT_LE(MovesWhileAppending(n, [](CString& s, int i) { s += static_cast<char>('a' + i % 26); }, bytes), 40);
    ASSERT_EQ(n, bytes.GetLength());
    for (int i = 0; i < n; i += 9973)
        EXPECT_EQ('a' + i % 26, bytes[i]);

    CString words("start");
    const CString word("0123456789");
    EXPECT_LE(MovesWhileAppending(n, [&](CString& s, int) { s += word; }, words), 50);
    EXPECT_EQ(5 + 10 * n, words.GetLength());
    EXPECT_EQ(CString("start0123456789"), words.Left(15));
    EXPECT_EQ(word, words.Right(10));

    // A shared buffer is copied, never changed under the other string.
    CString shared = words;
    shared += "!";
    EXPECT_EQ(5 + 10 * n, words.GetLength());
    EXPECT_EQ('!', shared[5 + 10 * n]);
}

// Near the limit the string is given a buffer it never touches, so the test costs no real memory.
// Returns the number of failed checks.
int AppendsPastTheLimit()
{
    int failures = 0;
    auto expect = [&failures](bool ok) { failures += ok ? 0 : 1; };
    dxftest::MessageCapture messages;
    const int full = static_cast<int>(CString::MaxLength) - 2;
    CString s;
    s.GetBuffer(full);
    s.ReleaseBuffer(full);
    expect(s.GetLength() == full);
    s += "abcd";
    expect(s.GetLength() == full);
    s += CString("xyz");
    CString sum = s + "xyz";
    expect(s.GetLength() == full && sum.GetLength() == full);
    CString copy = s;
    copy += copy;  // twice the limit, in a type where that overflows nothing
    expect(copy.GetLength() == full);
    expect(messages.Messages() == std::vector<std::string>{DXFMessageText(DXFMessageId::OutOfMemory)});
    return failures;
}

// The message is shown once per process: on POSIX systems the cases run in a child of their own; a
// Windows test program runs them itself, being the only case of this program that reaches the limit.
TEST(StringGrowth, AnAppendPastTheLimitIsRefusedAndToldOnce)
{
    if (sizeof(void*) < 8)
        GTEST_SKIP() << "a 32-bit process has no room for a buffer near the limit";
#if defined(_WIN32)
    EXPECT_EQ(0, AppendsPastTheLimit()) << "failed checks";
#else
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0)
        _exit(AppendsPastTheLimit());
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
    EXPECT_EQ(0, WEXITSTATUS(status)) << "failed checks";
#endif
}

}  // namespace
