// CDXFWriter: line formats, bytes on disk, opening the file and its failures, write failures.
#include "TestSupport.h"

#include "writer/CDXFContext.h"
#include "writer/CDXFMessages.h"
#include "writer/CDXFWriter.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using dxftest::MessageCapture;

namespace {

// The seven messages in code page 1250, byte for byte as the user is to see them.
const char* const kExpectedMessages[7] = {
    "B\xB3""ad nr 1(Wektorys): Brak dost\xEApu do pliku! Plik jest u\xBFywany przez inn\xB9 aplikacj\xEA.",
    "B\xB3""ad nr 2(Wektorys): Plik nie zosta\xB3 znaleziony!",
    "B\xB3""ad nr 3(Wektorys): Z\xB3""a \x9C""cie\xBFka pliku!",
    "B\xB3""ad nr 4(Wektorys): Za du\xBFo otwartych plik\xF3w!",
    "B\xB3""ad nr 5(Wektorys): Dost\xEAp do pliku zabroniony!",
    "B\xB3""ad nr 6(Wektorys): B\xB3""ad sprz\xEAtowy wej\x9C""cia-wyj\x9C""cia!",
    "B\xB3""ad nr 7(Wektorys): Za ma\xB3o miejsca na dysku!",
};

// Messages are numbered from 1 and the array from 0. Its callers are all in the POSIX part below,
// so on Windows the function is unused and would otherwise draw a warning.
[[maybe_unused]] std::vector<std::string> Message(int number) { return {kExpectedMessages[number - 1]}; }

// Writes through a fresh writer and returns the bytes that reached the file.
std::string Bytes(const std::function<void(CDXFWriter&)>& write)
{
    std::string path = dxftest::TempPath("bytes.dxf");
    {
        // The context is declared first and so outlives the writer that refers to it. The block
        // ends before the file is read, which gives the writer's destructor the chance to write
        // out what it still holds.
        CDXFContext context(1);
        CDXFWriter w(context);
        EXPECT_EQ(1, w.Open(path.c_str()));
        write(w);
    }
    return dxftest::ReadFile(path);
}

std::string Printf(const char* format, double value)
{
    // The longest finite double needs a sign, 309 digits, a point, six decimals and the line end,
    // 319 characters in all, so 400 is enough.
    char buf[400];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// One call on the writer and the line it must give; the name only labels a failure.
struct LineCase
{
    const char* name;
    std::function<void(CDXFWriter&)> write;
    std::string line;  // without CR LF
};

TEST(WriterLine, FormatsEachValueAsItsCFormat)
{
    // Codes are padded to three places, integers to six and reals to ten with six decimals; a
    // longer value widens its field. The tie is 0.0078125, exactly 1/128 in binary, halfway
    // between 0.007812 and 0.007813, so the even last digit wins.
    const LineCase cases[] = {
        {"code 0", [](CDXFWriter& w) { w.WriteCode(0); }, "  0"},
        {"code 10", [](CDXFWriter& w) { w.WriteCode(10); }, " 10"},
        {"code 100", [](CDXFWriter& w) { w.WriteCode(100); }, "100"},
        {"code 1001 is never cut", [](CDXFWriter& w) { w.WriteCode(1001); }, "1001"},
        {"int 7", [](CDXFWriter& w) { w.WriteInt(7); }, "     7"},
        {"int -1", [](CDXFWriter& w) { w.WriteInt(-1); }, "    -1"},
        {"int 123456 fills the field", [](CDXFWriter& w) { w.WriteInt(123456); }, "123456"},
        {"int of seven digits is never cut", [](CDXFWriter& w) { w.WriteInt(-1234567); }, "-1234567"},
        {"int minimum", [](CDXFWriter& w) { w.WriteInt(INT_MIN); }, "-2147483648"},
        {"long writes as int", [](CDXFWriter& w) { w.WriteInt(256L); }, "   256"},
        {"real 0", [](CDXFWriter& w) { w.WriteReal(0.0); }, "  0.000000"},
        {"real -1.5", [](CDXFWriter& w) { w.WriteReal(-1.5); }, " -1.500000"},
        {"negative zero keeps its sign", [](CDXFWriter& w) { w.WriteReal(-0.0); }, " -0.000000"},
        {"tiny negative keeps its sign", [](CDXFWriter& w) { w.WriteReal(-0.0000001); }, " -0.000000"},
        {"rounding at the sixth decimal", [](CDXFWriter& w) { w.WriteReal(2452413.374305556); }, "2452413.374306"},
        {"exact tie rounds to even", [](CDXFWriter& w) { w.WriteReal(0.0078125); }, "  0.007812"},
        {"string", [](CDXFWriter& w) { w.WriteString("SECTION"); }, "SECTION"},
        {"empty string", [](CDXFWriter& w) { w.WriteString(""); }, ""},
        {"code page 1250 bytes unchanged", [](CDXFWriter& w) { w.WriteString(CString("\xB3\xB9\xEA\x9C\xBF\x85")); },
         "\xB3\xB9\xEA\x9C\xBF\x85"},
        {"CR LF inside a value become blanks", [](CDXFWriter& w) { w.WriteString("A\r\nB\nC\rD"); }, "A  B C D"},
        {"line break at the end", [](CDXFWriter& w) { w.WriteString(CString("NAME\n")); }, "NAME "},
    };
    // Each case has a fresh file that is compared whole, so a stray byte before or after the line
    // fails as well.
    for (const LineCase& c : cases)
        EXPECT_EQ(c.line + "\r\n", Bytes(c.write)) << c.name;
}

TEST(WriterLine, WritesRealsInFullAsPrintfDoes)
{
    // The extremes of the type, both zeros and values whose seventh decimal is near a half, where
    // a shortcut in the rounding would show first.
    const double values[] = {1.7e308,  -1.7e308,  DBL_MAX, -DBL_MAX, 1.7e300, 1e22,  123456.789, -99999.9999995,
                             0.5e-6,   1.5e-6,    DBL_MIN, 4.9e-324, 1e15,    0.1,   2.675,      1e-7,
                             -2.5e-7,  -0.0000001, -0.0,   2.5e-7,
                             // just below and above a half in the sixth decimal
                             std::nextafter(0.0000005, 0.0), std::nextafter(0.0000005, 1.0),
                             std::nextafter(1.0000005, 0.0), std::nextafter(1.0000005, 2.0),
                             std::nextafter(-0.0000025, 0.0), std::nextafter(-0.0000025, -1.0)};
    for (double v : values) {
        std::string line = Bytes([&](CDXFWriter& w) { w.WriteReal(v); });
        EXPECT_EQ(Printf("%10lf\r\n", v), line) << v;
        // No exponent may appear even for the largest values: they are written with all their
        // digits.
        EXPECT_EQ(std::string::npos, line.find('e')) << v;
    }
    // 1.7e308 has a 309-digit integer part.
    EXPECT_EQ(309u + 7u + 2u, Bytes([](CDXFWriter& w) { w.WriteReal(1.7e308); }).size());
}

// The fast path for ordinary reals must round exactly as printf: every exact tie (odd multiples of
// 1/128), values next to a sixth-decimal boundary, and some three million random values of every magnitude.
TEST(WriterLine, RealsAgreeWithPrintfOverTheWholeRange)
{
    std::vector<double> values;
    for (int j = 0; j < 20000; j += 7) {
        // An odd multiple of 1/128 has exactly seven decimals and ends in 5: j = 7 gives 15/128 =
        // 0.1171875, halfway between two results of six decimals.
        double tie = (2.0 * j + 1) / 128;
        // The added amounts keep the tie exact. The last one is 2 to the power 45, where
        // neighbouring doubles lie 1/128 apart, so the fraction still just fits.
        values.insert(values.end(), {tie, -tie, tie + 1e9, 4503599627370496.0 / 128 + tie});
    }
    // A fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 600000; ++i) {
        // A number below two million with at most six decimals, joined by the doubles on either
        // side of it.
        double decimal = static_cast<double>(random() % 2000000000000ull) / 1e6;
        values.insert(values.end(), {decimal, std::nextafter(decimal, 0.0), std::nextafter(decimal, 1e300)});
        // Random bits taken as a double reach every exponent, the subnormal numbers included.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        if (std::isfinite(any))  // a non-finite value is written as 0, unlike printf
            values.push_back(any);
        // The shift leaves 53 bits, which a double holds exactly. The exponent runs from -140 to
        // 19, so these values lie between tiny fractions and about 2 to the power 72.
        values.push_back(std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 160) - 140));
    }
    std::string expected;
    for (double v : values)
        expected += Printf("%10lf\r\n", v);
    // All values go through one writer, so lines also fall across the ends of its buffer. The
    // comparison is made with == inside EXPECT_TRUE, so a mismatch does not print two texts of
    // many megabytes.
    EXPECT_TRUE(Bytes([&](CDXFWriter& w) {
                    for (double v : values)
                        w.WriteReal(v);
                }) == expected);
}

TEST(WriterLine, HandlesAreNewCounterValues)
{
    // The lines come in pairs of code and handle. The first call uses code 5 and gets 101; in the
    // second, 105 is the code passed in and 102 the next handle.
    std::vector<std::string> lines = dxftest::WriterLines(0, [](CDXFWriter& w) {
        w.WriteNewHandle();
        w.WriteNewHandle(105);
    });
    EXPECT_EQ((std::vector<std::string>{"  5", "101", "105", "102"}), lines);
}

TEST(WriterLine, ValuesLongerThanTheBufferArriveWhole)
{
    // The value is longer than three buffers, and the line breaks, a third of a buffer apart, fall
    // into each of them. Every break becomes one blank, so the length stays the same.
    std::string big(3 * CDXFWriter::kBufferSize + 17, 'x');
    for (size_t i = 1; i < big.size(); i += CDXFWriter::kBufferSize / 3)
        big[i] = '\n';
    std::string expected = big;
    for (char& c : expected)
        if (c == '\n')
            c = ' ';
    // The code line ahead of the value shifts it by five bytes, so its pieces do not start at the
    // beginning of a buffer.
    EXPECT_EQ("  0\r\n" + expected + "\r\n", Bytes([&](CDXFWriter& w) {
                  w.WriteCode(0);
                  w.WriteString(CString(big.c_str(), static_cast<int>(big.size())));
              }));
}

TEST(WriterFile, NothingReachesTheDiskWhileClosed)
{
    std::string path = dxftest::TempPath("never.dxf");
    MessageCapture messages;
    {
        CDXFContext context(1);
        CDXFWriter w(context);
        // Writing and closing without an open file are allowed: the line is dropped, a second
        // Close does nothing more, and no message is shown.
        w.WriteString("lost");
        w.Close();
        w.Close();
        EXPECT_EQ(0, w.IsOpen());
    }
    struct stat st;
    EXPECT_NE(0, stat(path.c_str(), &st));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(WriterFile, OpenTruncatesAndReopenClosesTheFirstFile)
{
    std::string first = dxftest::TempPath("first.dxf"), second = dxftest::TempPath("second.dxf");
    {
        // The file must have content beforehand, or the check that opening empties it would prove
        // nothing.
        FILE* f = std::fopen(first.c_str(), "w");
        std::fputs("old content that must go\n", f);
        std::fclose(f);
    }
    CDXFContext context(1);
    CDXFWriter w(context);
    ASSERT_EQ(1, w.Open(first.c_str()));
    EXPECT_EQ("", dxftest::ReadFile(first));  // emptied at once
    w.WriteString("one");
    // No Close comes before this. Opening the second file must itself finish the first, so the
    // line "one" has to be on disk right afterwards.
    ASSERT_EQ(1, w.Open(second.c_str()));
    EXPECT_EQ("one\r\n", dxftest::ReadFile(first));
    w.WriteString("two");
    w.Close();
    EXPECT_EQ(0, w.IsOpen());
    // A line written after Close is dropped; it must neither reach the closed file nor open it
    // again.
    w.WriteString("after close");
    EXPECT_EQ("two\r\n", dxftest::ReadFile(second));
}

TEST(WriterFile, MessagesAreTheSevenTextsByteForByte)
{
    for (int i = 0; i < 7; ++i)
        EXPECT_STREQ(kExpectedMessages[i], DXFMessageText(DXFMessageIdOf(i + 1))) << "message " << i + 1;
    // The message number is the message's own, not the cause's; unknown causes give message 1.
    const int byCause[][2] = {{1, 1},  {2, 2},  {3, 3}, {4, 4}, {5, 5}, {10, 6}, {13, 7}, {0, 1},  {6, 1},
                              {7, 1},  {8, 1},  {9, 1}, {11, 1}, {12, 1}, {14, 1}, {-1, 1}, {99, 1}};
    // The two numberings differ: cause 10 gives message 6 and cause 13 gives message 7.
    for (const auto& c : byCause)
        EXPECT_EQ(c[1], static_cast<int>(dxf::FileMessageForCause(c[0]))) << "cause " << c[0];
}

// The POSIX causes and the open and write failures that need POSIX conditions (resource limits,
// flock, /dev/full, a FIFO); tests/test_win32_file.cpp has the Windows ones.
#if !defined(_WIN32)
TEST(WriterFile, OperatingSystemErrorsMapToCauses)
{
    // EBUSY stands for the errors without a cause of their own, which end as the generic one.
    const int byError[][2] = {
        {ENOENT, CFileException::badPath},       {ENOTDIR, CFileException::badPath},
        {ENAMETOOLONG, CFileException::badPath}, {EACCES, CFileException::accessDenied},
        {EPERM, CFileException::accessDenied},   {EROFS, CFileException::accessDenied},
        {EISDIR, CFileException::accessDenied},  {EMFILE, CFileException::tooManyOpenFiles},
        {ENFILE, CFileException::tooManyOpenFiles}, {EIO, CFileException::hardIO},
        {ENOSPC, CFileException::diskFull},      {EDQUOT, CFileException::diskFull},
        {EWOULDBLOCK, CFileException::sharingViolation}, {EBUSY, CFileException::genericException},
    };
    for (const auto& c : byError)
        EXPECT_EQ(c[1], CFileException::OsErrorToCause(c[0])) << "errno " << c[0];
}

// Opens a path with a writer and returns the messages shown.
std::vector<std::string> OpenFails(const std::string& path)
{
    // The capture is made before the writer so that it takes the messages shown while opening.
    // They are returned as a list, which lets the callers check that there was exactly one.
    MessageCapture messages;
    CDXFContext context(1);
    CDXFWriter w(context);
    EXPECT_EQ(0, w.Open(path.c_str())) << path;
    EXPECT_EQ(0, w.IsOpen());
    return messages.Messages();
}

TEST(WriterOpen, ShowsTheMessageOfTheCause)
{
    std::string dir = dxftest::TempPath("dir");
    mkdir(dir.c_str(), 0777);
    std::string plain = dxftest::TempPath("plain.txt");
    std::fclose(std::fopen(plain.c_str(), "w"));

    EXPECT_EQ(Message(3), OpenFails(dxftest::TempPath("missing") + "/drawing.dxf")) << "missing directory";
    EXPECT_EQ(Message(3), OpenFails(plain + "/drawing.dxf")) << "a file used as a directory";
    EXPECT_EQ(Message(3), OpenFails(dir + "/" + std::string(300, 'n') + ".dxf")) << "name too long";
    EXPECT_EQ(Message(3), OpenFails("")) << "empty name";
    EXPECT_EQ(Message(5), OpenFails(dir)) << "a directory";
    // Root may write to a file whatever its permission bits say, so the read-only case would open
    // without an error there.
    if (geteuid() != 0) {
        std::string locked = dir + "/readonly.dxf";
        std::fclose(std::fopen(locked.c_str(), "w"));
        chmod(locked.c_str(), 0444);
        EXPECT_EQ(Message(5), OpenFails(locked)) << "read-only file";
    }
}

TEST(WriterOpen, TooManyOpenFilesShowsMessage4)
{
    std::string path = dxftest::TempPath("nofile.dxf");
    rlimit saved;
    ASSERT_EQ(0, getrlimit(RLIMIT_NOFILE, &saved));
    rlimit none = saved;
    // Only the soft limit drops to 0, after which no new descriptor can be had. The hard limit
    // stays, so the old value can be set again without special rights.
    none.rlim_cur = 0;
    ASSERT_EQ(0, setrlimit(RLIMIT_NOFILE, &none));
    MessageCapture messages;
    CDXFContext context(1);
    CDXFWriter w(context);
    // The result is kept and the limit restored before anything is checked, since until then
    // nothing in this process could open a file.
    int opened = w.Open(path.c_str());
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(0, opened);
    EXPECT_EQ(Message(4), messages.Messages());
}

TEST(WriterOpen, FileHeldByAnotherWriterIsNotEmptied)
{
    std::string path = dxftest::TempPath("held.dxf");
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(5, ::write(fd, "held\n", 5));
    // A flock lock belongs to the open file and not to the process, so the drawing's own open of
    // the same path conflicts with it even here.
    ASSERT_EQ(0, ::flock(fd, LOCK_EX | LOCK_NB));

    MessageCapture messages;
    {
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, 1);
        // Drawing goes on after the failed open. It must be accepted without a second message,
        // which the count after the block confirms.
        drawing.AddLayer("WALLS", 1);
        EXPECT_EQ(Message(1), messages.Messages()) << "shown once, during construction";
    }
    EXPECT_EQ(1u, messages.Messages().size());
    // The old bytes remain only if the writer gets its lock before it empties the file; truncating
    // as part of the open would have lost them.
    EXPECT_EQ("held\n", dxftest::ReadFile(path));
    ::close(fd);
}

// Write failures show one message and stop the file.
TEST(WriterFailure, FullDiskShowsMessage7Once)
{
    MessageCapture messages;
    {
        // /dev/full opens like any file but fails each write with "no space left". No message may
        // come from the constructor, as the data of so small a drawing first goes out when it is
        // closed.
        CDXFDrawing drawing("/dev/full", "RYSUNEK", 7, 1);
        EXPECT_TRUE(messages.Messages().empty());
    }
    EXPECT_EQ(Message(7), messages.Messages());

    MessageCapture more;
    {
        CDXFContext context(0);
        CDXFWriter w(context);
        ASSERT_EQ(1, w.Open("/dev/full"));
        std::string line(1000, 'x');
        // 5000 lines of 1002 bytes make about 5 MB, so the failure comes in the middle of writing
        // and not just at the end; the lines after it must add no message.
        for (int i = 0; i < 5000; ++i)  // several buffers' worth
            w.WriteString(line.c_str());
    }
    EXPECT_EQ(Message(7), more.Messages());
}

TEST(WriterFailure, FileOverItsSizeLimitIsLeftEmpty)
{
    std::string path = dxftest::TempPath("limit.dxf");
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that the writer can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    MessageCapture messages;
    {
        CDXFContext context(0);
        CDXFWriter w(context);
        ASSERT_EQ(1, w.Open(path.c_str()));
        rlimit small = saved;
        // The limit is set once the file is open and lies far below the 3,006,000 bytes written
        // below, so part of the file is on disk when the failure comes.
        small.rlim_cur = 100000;
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
        std::string line(1000, 'x');
        for (int i = 0; i < 3000; ++i)
            w.WriteString(line.c_str());
        // Closed by hand while the small limit still holds, so that the last write also meets it;
        // only then is the old limit restored.
        w.Close();
        setrlimit(RLIMIT_FSIZE, &saved);
    }
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(Message(7), messages.Messages());
    EXPECT_EQ("", dxftest::ReadFile(path)) << "a cut file is not left for a reader to take as whole";
}

TEST(WriterFailure, OtherWriteErrorsShowMessage6Once)
{
    std::string path = dxftest::TempPath("pipe.dxf");
    ASSERT_EQ(0, mkfifo(path.c_str(), 0666));
    // The reading end is opened first, without blocking, because opening a FIFO for writing waits
    // or fails as long as it has no reader.
    int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Writing to a pipe without a reader raises this signal, which would end the process; ignored,
    // it leaves the write to fail with EPIPE.
    void (*previous)(int) = std::signal(SIGPIPE, SIG_IGN);
    MessageCapture messages;
    {
        CDXFContext context(0);
        CDXFWriter w(context);
        ASSERT_EQ(1, w.Open(path.c_str()));
        ::close(reader);  // nobody reads any more: every write fails
        std::string line(1000, 'x');
        // About 3 MB, so that the writer has to write out long before it is destroyed and meets
        // the error more than once if it does not stop at the first.
        for (int i = 0; i < 3000; ++i)
            w.WriteString(line.c_str());
    }
    std::signal(SIGPIPE, previous);
    // EPIPE is not a matter of space, so the message is the one for a hardware error and not
    // number 7.
    EXPECT_EQ(Message(6), messages.Messages());
}

#endif  // !_WIN32

}  // namespace
