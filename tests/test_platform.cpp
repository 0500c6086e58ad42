// Platform layer: CString, CArray, code page conversion and the message box.
#include "TestSupport.h"

#include "platform/DXFFormat.h"
#include "DXFMessage.h"

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

TEST(CString, CopiesShareOneBufferUntilOneChanges)
{
    CString a("RYSUNEK");
    CString b = a;
    // Comparing the addresses, not the texts, is what shows that the buffer is shared.
    EXPECT_EQ(a.GetString(), b.GetString()) << "a copy costs a pointer";
    // From here b must have a buffer of its own; a change written to the shared one would show in
    // a.
    b += "_2";
    b.SetAt(0, 'r');
    EXPECT_EQ(CString("RYSUNEK"), a);
    EXPECT_EQ(CString("rYSUNEK_2"), b);
    CString c = a;
    c.SetAt(1, 'y');
    EXPECT_STREQ("RYSUNEK", a);
    EXPECT_STREQ("RySUNEK", c);
    CString d = a;
    d.MakeLower();
    EXPECT_STREQ("RYSUNEK", a);
    // d reads "rysunek" by now. Asking for 20 bytes must keep that text, so overwriting the first
    // byte gives "Xysunek".
    char* buf = d.GetBuffer(20);
    buf[0] = 'X';
    d.ReleaseBuffer();
    EXPECT_STREQ("Xysunek", d);
    EXPECT_STREQ("RYSUNEK", a);
}

TEST(CString, CopiesLiveOnSeveralThreads)
{
    CString shared("WARSTWA");
    // Both threads copy and drop the same string, so the bookkeeping of the shared buffer is
    // changed from two sides at once. A buffer freed too early would spoil the text checked at the
    // end; the append makes one copy leave the shared buffer in each round.
    auto work = [&shared] {
        for (int i = 0; i < 20000; ++i) {
            CString copy = shared;
            CString other(copy);
            other += 'x';
        }
    };
    std::thread t1(work), t2(work);
    // Both joins must come before the check and before shared goes out of scope, as the threads
    // hold a reference to it.
    t1.join();
    t2.join();
    EXPECT_STREQ("WARSTWA", shared);
}

TEST(CString, BuildsAndCompares)
{
    CString s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ("", static_cast<const char*>(s));
    s = "ab";
    // Source and target are one buffer here, so growing it must not lose the text still to be
    // copied.
    s += s;  // appending itself
    EXPECT_STREQ("abab", s);
    EXPECT_EQ(4, s.GetLength());
    EXPECT_STREQ("xabab!", "x" + s + '!');
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("Z") < CString("a")) << "byte-wise, not by letter";
    // As a signed char, 0xB3 would be negative and sort first; as an unsigned byte it is 179,
    // after 'z' at 122.
    EXPECT_TRUE(CString("z") < CString("\xB3")) << "bytes above 127 sort after ASCII";
    EXPECT_TRUE(CString("WALLS") != CString("Walls"));
    EXPECT_TRUE(CString("ab") == "ab");

    const struct
    {
        const char* a;
        const char* b;
        int sign;
    } noCase[] = {{"Walls", "WALLS", 0}, {"abc", "ABD", -1}, {"b", "A", 1}, {"", "", 0}, {"a", "", 1}};
    for (const auto& c : noCase) {
        int r = CString(c.a).CompareNoCase(c.b);
        // Only the sign of the result is fixed, so it is reduced to -1, 0 or 1 before the
        // comparison.
        EXPECT_EQ(c.sign, (r > 0) - (r < 0)) << c.a << " / " << c.b;
    }
}

TEST(CString, FormatsLikePrintf)
{
    CString s;
    s.Format("%s=%d;%.2f;%5s|", "fi", 12, 3.14159, "ab");
    EXPECT_STREQ("fi=12;3.14;   ab|", s);
    CString big;
    big.Format("%0400d", 7);  // longer than any small buffer
    EXPECT_EQ(400, big.GetLength());
    EXPECT_EQ('7', big[399]);
    big.Format("%s", "");
    EXPECT_TRUE(big.IsEmpty());
    // The argument points into the string being replaced, so the new text has to be complete
    // before the old buffer is given up or overwritten.
    s.Format("%s and %s", static_cast<const char*>(s), "more");  // from its own text
    EXPECT_STREQ("fi=12;3.14;   ab| and more", s);
}

// A result past INT_MAX bytes, here through a width alone (printf refuses it before writing any byte), is
// refused as any text past the limit: an empty string and message 15, once per process (no other case of
// this program reaches the limit).
TEST(CString, FormatPastTheLimitIsEmptyAndToldOnce)
{
#if defined(_WIN32)
    GTEST_SKIP() << "MinGW-w64's printf reads a width of 2^31 as none (\"%2147483648d\" prints \"1\"), and a real "
                    "result past 2^31 bytes would take seconds to count";
#endif
    dxftest::MessageCapture messages;
    // 2147483648 is INT_MAX + 1. It is tried as a width, as a precision, and as a width that
    // follows a conversion with an ordinary result.
    const char* const tooWide[] = {"%2147483648d", "%.2147483648d", "%s%2147483648d"};
    for (const char* format : tooWide) {
        SCOPED_TRACE(format);
        CString s("before");
        // The third format takes a string before the number; arguments that don't match their
        // conversions would be undefined behaviour.
        if (std::strncmp(format, "%s", 2) == 0)
            s.Format(format, "x", 1);
        else
            s.Format(format, 1);
        EXPECT_TRUE(s.IsEmpty());
    }
    // Three refusals give one message. As it is shown once per process, a second run of this test
    // in the same process would find none.
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{DXFMessageText(DXFMessageId::OutOfMemory)});
    CString after;
    // A refusal must leave nothing behind that hinders the next, ordinary call.
    after.Format("%d", 42);
    EXPECT_STREQ("42", after);
}

// The numbers of the sheet tables are formatted without the C library's locale; they must still be
// printf's text, exact ties and the edges of the doubles included.
TEST(FormatC, AgreesWithPrintfInTheCLocale)
{
    // Exact ties go to the even digit: 0.5 and 2.5 become 0 and 2 with %.0f, and 0.125 becomes
    // 0.12 with %.2f. 2.675 is no tie, as its double lies just below, so it gives 2.67.
    std::vector<double> values = {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.375, 1.005, 2.675, 1e-7, -1e-7,
                                  0.0049999999, 99.995, 123456.785, 1e15 + 0.5, 1e22, DBL_MAX, -DBL_MAX, DBL_MIN,
                                  DBL_TRUE_MIN, 4503599627370496.5, 9007199254740993.0};
    // Adds 4001 values from -252 to 252 in steps of 0.126, for a spread of fractions on both sides
    // of zero.
    for (int k = -2000; k <= 2000; ++k)
        values.push_back(k / 8.0 + k * 1e-3);
    const char* const realFormats[] = {"%.2f", "%.0f", "%.f", "%.3f", "%f", "%10.3f", "%-9.1f|", "%+.2f",
                                       "% .1f", "%08.2f", "%#.0f", "%.2e", "%E", "%g", "%.3G", "%.20f"};
    int mismatches = 0;
    for (const char* format : realFormats)
        for (double v : values) {
            // The longest text is -DBL_MAX with %.20f: a sign, 309 digits, a point and 20
            // decimals, 331 characters.
            char expected[512];
            // snprintf follows the process locale, so the comparison holds only while that is "C",
            // as it is at program start. A test that changes the locale has to put it back.
            std::snprintf(expected, sizeof expected, format, v);
            CString got = DXFFormatC(format, v);
            // The counter goes up only when the texts differ. After ten reports further mismatches
            // are counted silently, so a broad failure doesn't flood the log.
            if (std::strcmp(expected, got) != 0 && ++mismatches <= 10)
                ADD_FAILURE() << format << " of " << v << ": printf [" << expected << "], got [" << got << "]";
        }
    EXPECT_EQ(0, mismatches);

    EXPECT_STREQ("MASA RAZEM DLA 3 szt. [kg]", DXFFormatC("MASA RAZEM DLA %d szt. [kg]", 3));
    EXPECT_STREQ("  -42|42   |0042|ff|9000000000|x|ab   |100%", DXFFormatC("%5d|%-5u|%04ld|%x|%lld|%c|%-5s|%d%%", -42,
                                                                          42u, 42l, 255u, 9000000000ll, 'x', "ab", 100));
    // Each star takes an int from the arguments before its value: width 6 and precision 2 for 1.5,
    // then width 6 for the text.
    EXPECT_STREQ("  1.50|   abc", DXFFormatC("%*.*f|%*s", 6, 2, 1.5, 6, "abc"));
}

TEST(CString, CutsAndTrims)
{
    CString s("fi 12 mm");
    // Counts and positions outside the text are clamped, not refused. The text has 8 bytes, so
    // Mid(8) and Mid(99) are empty, Left(99) is the whole, and Mid(-2, 2) starts at 0.
    const struct
    {
        CString got;
        const char* want;
    } cuts[] = {
        {s.Left(2), "fi"},    {s.Left(0), ""},       {s.Left(-1), ""},      {s.Left(99), "fi 12 mm"},
        {s.Right(2), "mm"},   {s.Right(0), ""},      {s.Right(99), "fi 12 mm"}, {s.Mid(3), "12 mm"},
        {s.Mid(3, 2), "12"},  {s.Mid(3, 99), "12 mm"}, {s.Mid(99), ""},     {s.Mid(-2, 2), "fi"},
        {s.Mid(8), ""},       {s.Mid(0), "fi 12 mm"},
    };
    for (const auto& c : cuts)
        EXPECT_STREQ(c.want, c.got);

    // The second string is a set of bytes, not a suffix: with "0.", "12.000" loses its zeros and
    // then the point. A text made only of such bytes ends up empty.
    const struct
    {
        const char* text;
        const char* set;
        const char* want;
    } trims[] = {{"12.500", "0", "12.5"}, {"12.000", "0.", "12"}, {"000", "0", ""}, {"abc", "xyz", "abc"}, {"", "0", ""}};
    for (const auto& c : trims) {
        CString t(c.text);
        EXPECT_STREQ(c.want, t.TrimRight(c.set)) << c.text;
    }
    CString w("  name \t\r\n");
    // Without an argument white space is cut, and only at the right; the two leading spaces stay.
    EXPECT_STREQ("  name", w.TrimRight());
    CString keep("1.50");
    CString copy = keep;
    copy.TrimRight('0');
    EXPECT_STREQ("1.50", keep);
    EXPECT_STREQ("1.5", copy);
}

TEST(CArray, GrowsShrinksAndKeepsOrder)
{
    CArray<double, double> a;
    EXPECT_EQ(0, a.GetSize());
    // Add returns the index of the new element, so the first call gives 0.
    EXPECT_EQ(0, a.Add(1.5));
    EXPECT_EQ(1, a.Add(-2.0));
    a.SetSize(4);
    EXPECT_EQ(4, a.GetSize());
    EXPECT_EQ(0.0, a.GetAt(3)) << "new elements are zero";
    a.SetAt(2, 7.0);
    a.ElementAt(3) = 8.0;
    a[0] += 1.0;
    const CArray<double, double>& ca = a;
    // The first value is 1.5 + 1.0; growing to four elements has left the first two in place.
    EXPECT_EQ((std::vector<double>{2.5, -2.0, 7.0, 8.0}), (std::vector<double>{ca[0], ca[1], ca[2], ca[3]}));
    a.SetSize(1);
    EXPECT_EQ(1, a.GetSize());
    EXPECT_EQ(2.5, a.GetAt(0));
    a.RemoveAll();
    EXPECT_EQ(0, a.GetSize());
}

TEST(CodePage, TurnsPolishLettersToUtf8AndBack)
{
    const char* cp1250 = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \x80";
    const char* utf8 = "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B\xC5\xBA\xC5\xBC"
                       "\xC4\x84\xC4\x86\xC4\x98\xC5\x81\xC5\x83\xC3\x93\xC5\x9A\xC5\xB9\xC5\xBB \xE2\x82\xAC";
    EXPECT_EQ(utf8, DXFCp1250ToUtf8(cp1250));
    // Starts as false, so the true checked below can only come from the call.
    bool ok = false;
    EXPECT_STREQ(cp1250, DXFUtf8ToCp1250(utf8, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ("a\xEF\xBF\xBD""b", DXFCp1250ToUtf8("a\x98""b")) << "a byte the code page leaves undefined";

    // Every defined byte survives the round trip.
    for (int b = 1; b < 256; ++b) {
        char one[2] = {static_cast<char>(b), 0};
        std::string there = DXFCp1250ToUtf8(one);
        // Bytes the code page leaves undefined all turn into the same replacement character, so
        // there is no way back to the single byte.
        if (there == "\xEF\xBF\xBD")
            continue;
        EXPECT_STREQ(one, DXFUtf8ToCp1250(there.c_str())) << "byte " << b;
    }
}

TEST(CodePage, RefusesWhatIsNoUtf8Text)
{
    const struct
    {
        const char* name;
        const char* utf8;
        const char* want;
        size_t offset;
    } cases[] = {
        {"no code page 1250 letter", "ab\xE4\xB8\xAD", "ab?", 2},
        {"overlong zero", "a\xC0\x80z", "a??z", 1},
        {"overlong line feed", "\xE0\x80\x8Az", "???z", 0},
        {"surrogate", "x\xED\xA0\x80", "x???", 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "????", 0},
        {"cut sequence", "ok\xC5", "ok?", 2},
        {"stray continuation", "\x85", "?", 0},
    };
    for (const auto& c : cases) {
        bool ok = true;
        size_t offset = 99;
        CString got = DXFUtf8ToCp1250(c.utf8, &ok, &offset);
        EXPECT_STREQ(c.want, got) << c.name;
        // EXPECT_STREQ stops at a zero byte, so the length is checked too: an overlong zero must
        // not put one into the text.
        EXPECT_EQ(static_cast<int>(std::strlen(c.want)), got.GetLength()) << c.name;
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(c.offset, offset) << c.name;
    }
}

// A DXF text carries a character the code page lacks as \U+XXXX, one past U+FFFF as its surrogate pair;
// only bytes that are not UTF-8 are lost, and the escapes read back as the characters.
TEST(CodePage, CharactersOutsideTheCodePageBecomeEscapesAndReadBack)
{
    // For U+1F600, subtracting 0x10000 leaves 0xF600; its upper ten bits are 0x3D and its lower
    // ten 0x200, which gives the pair D83D and DE00.
    struct Case
    {
        const char* utf8;
        const char* dxf;
        bool ok;
    } cases[] = {
        {"Przekr\xC3\xB3j \xC3\x98" "12 \xE2\x80\x93 \xC2\xB1" "2 mm, \xCF\x86, \xE2\x89\xA4",
         "Przekr\xF3j \\U+00D8" "12 \x96 \xB1" "2 mm, \\U+03C6, \\U+2264", true},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\\U+65E5\\U+672C", true},
        {"\xF0\x9F\x98\x80!", "\\U+D83D\\U+DE00!", true},
        {"\xEF\xBF\xBF", "\\U+FFFF", true},
        {"a\xFF" "b\xC3\x98", "a?b\\U+00D8", false},
        {"x\xED\xA0\x80", "x???", false},
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        const CString got = DXFUtf8ToDxfText(c.utf8, &ok);
        EXPECT_STREQ(c.dxf, got) << c.utf8;
        EXPECT_EQ(c.ok, ok) << c.utf8;
        // Text with lost bytes can't be compared both ways, as a '?' doesn't tell which byte it
        // stands for.
        if (c.ok) {
            EXPECT_EQ(c.utf8, DXFDxfTextToUtf8(got)) << c.utf8;
        }
    }
    // What is not a whole escape reads as it stands.
    for (const char* plain : {"\\U+D83D", "\\U+DE00", "\\U+12", "\\U+00G1", "\\X+0041", "\\"})
        EXPECT_EQ(plain, DXFDxfTextToUtf8(plain)) << plain;
}

// The one decoder that both the converter and dxfsheet read characters with.
TEST(CodePage, DecodesAndEncodesEachLengthOfCharacter)
{
    // The characters take 1, 2, 3, 4 and 4 bytes in UTF-8; the last is the highest code point
    // there is.
    for (char32_t c : {U'A', U'\u0142', U'\u20AC', U'\U0001F600', U'\U0010FFFF'}) {
        std::string bytes;
        DXFAppendUtf8(bytes, c);
        char32_t got = 0;
        EXPECT_EQ(bytes.size(), DXFDecodeUtf8(bytes.data(), bytes.size(), &got));
        EXPECT_EQ(c, got);
        // For 'A' this passes a length of zero, so empty input must give 0 as well.
        EXPECT_EQ(0u, DXFDecodeUtf8(bytes.data(), bytes.size() - 1, &got)) << "a character cut short";
    }
}

TEST(MessageBox, DefaultHandlerPrintsUtf8OnStandardError)
{
    // A null handler selects the default one; the handler returned is put back at the end so that
    // later tests keep it.
    DXFMessageBoxHandler previous = DXFSetMessageBoxHandler(nullptr);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(1, AfxMessageBox("B\xB3""ad nr 3(Wektorys): Z\xB3""a \x9C""cie\xBF""ka pliku!"));
    EXPECT_EQ("B\xC5\x82""ad nr 3(Wektorys): Z\xC5\x82""a \xC5\x9B""cie\xC5\xBC""ka pliku!\n",
              ::testing::internal::GetCapturedStderr());
    DXFSetMessageBoxHandler(previous);
}

TEST(MessageBox, HandlerGetsTheBytesAndCanBeReplaced)
{
    std::vector<std::string> first, second;
    // The handlers refer to vectors local to this test, so they must be uninstalled before it
    // returns.
    DXFMessageBoxHandler original = DXFSetMessageBoxHandler([&](const char* t) { first.emplace_back(t); });
    AfxMessageBox("\xB3");
    DXFMessageBoxHandler mine = DXFSetMessageBoxHandler([&](const char* t) { second.emplace_back(t); });
    AfxMessageBox("two");
    // Calling the returned handler adds to first without changing which one is installed.
    mine("direct");  // the returned handler is the one installed before
    DXFSetMessageBoxHandler(original);
    EXPECT_EQ((std::vector<std::string>{"\xB3", "direct"}), first);
    EXPECT_EQ((std::vector<std::string>{"two"}), second);
}

}  // namespace
