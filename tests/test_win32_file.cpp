// The Windows file layer under a Windows program: Win32 errors and their messages, a file another
// process holds, a file name in code page 1250 or in UTF-8, and the default message handler's output.
#include "TestSupport.h"

#include "platform/DXFFile.h"
#include "writer/CDXFMessages.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The literals are split where a letter after an escape is itself a hex digit: "\xB3a" would be
// read as one escape, B3A, and not as the byte B3 followed by an "a".
const char kPolishMessage[] = "Z\xB3""a \x9C""cie\xBFka: Przekr\xF3j \xA5\xB9";  // cp1250
// The same text as above in UTF-8, where each Polish letter takes two bytes: B3 becomes C5 82.
const char kPolishMessageUtf8[] = "Z\xC5\x82""a \xC5\x9B""cie\xC5\xBC""ka: Przekr\xC3\xB3j \xC4\x84\xC4\x85";

std::wstring Environment(const wchar_t* name)
{
    wchar_t value[1024];
    DWORD n = GetEnvironmentVariableW(name, value, 1024);
    // The call returns the length without the terminator, 0 when the variable is not set, and the
    // size it needs when the buffer is too small. A value of 1024 characters or more therefore
    // counts as unset, and so does an empty one.
    return n > 0 && n < 1024 ? std::wstring(value, n) : std::wstring();
}

// The same program started again with one of these variables set plays the other process and ends
// before any test runs: DXF_HOLD_FILE holds that file open without sharing until a file of the name
// plus ".release" appears (it tells it holds it by creating the name plus ".ready"); DXF_SHOW_MESSAGE
// shows a message through the default handler.
struct OtherProcess
{
    OtherProcess()
    {
        // The global object below runs this constructor before main, so a process started in one
        // of the two roles exits before the test framework begins. In an ordinary run both
        // variables are unset and nothing happens.
        std::wstring held = Environment(L"DXF_HOLD_FILE");
        if (!held.empty()) {
            // Share mode 0 refuses every other open of the file, for reading too, until the handle
            // is closed. OPEN_ALWAYS makes the file when it is not there yet.
            HANDLE h =
                CreateFileW(held.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (h == INVALID_HANDLE_VALUE)
                ExitProcess(2);
            DWORD written = 0;
            // The content is written before ".ready" appears, so the test can later tell an
            // untouched file from an emptied one.
            WriteFile(h, "held\r\n", 6, &written, nullptr);
            CloseHandle(CreateFileW((held + L".ready").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
            // At most 600 waits of 50 ms, about 30 seconds, so this process ends even when the
            // test that started it never creates ".release".
            for (int i = 0; i < 600 && GetFileAttributesW((held + L".release").c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
                Sleep(50);
            CloseHandle(h);
            ExitProcess(0);
        }
        if (!Environment(L"DXF_SHOW_MESSAGE").empty()) {
            AfxMessageBox(kPolishMessage);
            ExitProcess(0);
        }
    }
} g_otherProcess;

// Starts this program again with a variable set, standard output and error going to a handle.
PROCESS_INFORMATION StartAgain(const wchar_t* variable, const std::wstring& value, HANDLE output)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // Quoted because the program's path may hold blanks. It is kept in a string of its own because
    // CreateProcessW may write into the command line it is given.
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\"";
    STARTUPINFOW start{};
    start.cb = sizeof start;
    // Without a handle the child inherits none and keeps the default streams; with one, the handle
    // itself must also be inheritable, which is up to the caller.
    if (output) {
        start.dwFlags = STARTF_USESTDHANDLES;
        start.hStdOutput = output;
        start.hStdError = output;
    }
    PROCESS_INFORMATION process{};
    // The child gets a copy of this process's environment, so the variable is set here just for
    // the start and removed right after. Left in place, it would give the next child started for
    // the other role this role as well.
    SetEnvironmentVariableW(variable, value.c_str());
    if (!CreateProcessW(self, &commandLine[0], nullptr, nullptr, output ? TRUE : FALSE, 0, nullptr, nullptr, &start,
                        &process))
        process.hProcess = nullptr;
    SetEnvironmentVariableW(variable, nullptr);
    return process;
}

DWORD Finish(PROCESS_INFORMATION& process)
{
    // 99 remains when the process has not ended within 30 seconds, so a caller that expects 0
    // fails instead of hanging. Both handles are closed either way, and the structure must not be
    // used again.
    DWORD code = 99;
    if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

// A list of one text: comparing it with the captured messages also checks that the message was
// shown exactly once.
std::vector<std::string> Message(int number) { return {DXFMessageText(DXFMessageIdOf(number))}; }

std::vector<std::string> OpenMessages(const std::string& path)
{
    // The capture is made before the drawing and read after the drawing is destroyed, so it covers
    // messages from opening, drawing and closing alike. An empty result means that all three went
    // without a message.
    dxftest::MessageCapture messages;
    {
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, 1);
        drawing.Line(0, 0, 1, 1);
    }
    return messages.Messages();
}

TEST(WindowsFile, Win32ErrorsMapToTheCauses)
{
    const unsigned long byError[][2] = {
        {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
        {ERROR_LOCK_VIOLATION, CFileException::sharingViolation},
        {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_INVALID_NAME, CFileException::badPath},
        {ERROR_FILENAME_EXCED_RANGE, CFileException::badPath},
        {ERROR_DIRECTORY, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},
        {ERROR_WRITE_PROTECT, CFileException::accessDenied},
        {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
        {ERROR_DISK_FULL, CFileException::diskFull},
        {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
        {ERROR_NOT_SUPPORTED, CFileException::genericException},
    };
    // Each row is a Win32 error and the cause it must give; the row with ERROR_NOT_SUPPORTED
    // stands for errors that have no cause of their own.
    for (const auto& c : byError)
        EXPECT_EQ(static_cast<int>(c[1]), CFileException::OsErrorToCause(static_cast<int>(c[0]))) << "error " << c[0];
}

TEST(WindowsFile, OpenFailuresShowTheMessageOfTheCause)
{
    std::string dir = dxftest::TempPath("dir");
    fs::create_directories(dir);
    std::string plain = dxftest::TempPath("plain.txt");
    std::fclose(std::fopen(plain.c_str(), "w"));
    // Message 3 is for a path that cannot exist and 5 for a name that is there but may not be
    // written, such as a folder or a device. Where both apply, as with CON.dxf in a missing
    // folder, the path decides.
    const struct
    {
        std::string path;
        int message;
        const char* what;
    } cases[] = {
        {dxftest::TempPath("missing") + "/drawing.dxf", 3, "missing folder"},
        {plain + "/drawing.dxf", 3, "a file used as a folder"},
        {dir + "/" + std::string(300, 'n') + ".dxf", 3, "name too long"},
        {dir + "/a<b>.dxf", 3, "a character Windows names do not take"},
        {"", 3, "empty name"},
        {dir, 5, "a folder"},
        // Bytes code page 1250 leaves undefined: each would be U+FFFD, so "a\x81" and "a\x83" would meet.
        {dir + "/a\x81.dxf", 3, "byte 0x81"},
        {dir + "/a\x83.dxf", 3, "byte 0x83"},
        {dir + "/\x88\x90\x98.dxf", 3, "bytes 0x88, 0x90, 0x98"},
        {dxftest::TempPath("missing\x98") + "/a.dxf", 3, "an undefined byte in a folder's name"},
        // Device names, in any case, with any extension, in a folder or alone.
        {dir + "/CON", 5, "CON"},
        {dir + "/nul", 5, "nul"},
        {dir + "/AUX.dxf", 5, "AUX.dxf"},
        {dir + "/COM1.dxf", 5, "COM1.dxf"},
        {dir + "/lpt9.plan.dxf", 5, "lpt9.plan.dxf"},
        {dir + "/CON .dxf", 5, "CON .dxf"},
        {dir + "/AUX:", 5, "AUX:"},
        {"CON.dxf", 5, "CON.dxf in the current folder"},
        {"PRN", 5, "PRN in the current folder"},
        {dxftest::TempPath("missing") + "/CON.dxf", 3, "a device's name in a missing folder"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Message(c.message), OpenMessages(c.path)) << c.what;
    // Looking into the folder catches a name that was refused with the right message but only
    // after a file had been made.
    EXPECT_TRUE(fs::is_empty(dir)) << "no file is made for a refused name";
}

TEST(WindowsFile, NamesThatOnlyLookLikeDevicesAreFiles)
{
    const std::string dir = dxftest::TempPath("devices");
    fs::create_directories(dir);
    // Each name misses a device's name by a little: COM10 has a digit too many, LPT has none, and
    // the others carry extra characters before the dot.
    const std::vector<std::string> names = {"CONSOLE.dxf", "COM10.dxf", "xNUL.dxf", "LPT.dxf", "AUX_1.dxf", "con-1.dxf"};
    for (const std::string& name : names)
        EXPECT_TRUE(OpenMessages(dir + "/" + name).empty()) << name;
    // The missing message is not enough, since output sent to a device could also go without one;
    // the files must be in the folder under their full names.
    std::vector<std::string> made;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        made.push_back(e.path().filename().string());
    // The order of a directory listing is not fixed, so the names are sorted. The sort goes by
    // character code, which puts capitals before small letters: LPT.dxf comes before con-1.dxf.
    std::sort(made.begin(), made.end());
    EXPECT_EQ((std::vector<std::string>{"AUX_1.dxf", "COM10.dxf", "CONSOLE.dxf", "LPT.dxf", "con-1.dxf", "xNUL.dxf"}), made);
}

// The size of a file named by its whole path, past 260 characters too; -1 when it is not there.
long long LongFileSize(const std::wstring& absolute)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW((L"\\\\?\\" + absolute).c_str(), GetFileExInfoStandard, &data))
        return -1;
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32 places.
    return static_cast<long long>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

// Past 260 characters a path works, relative or absolute, with either separator and with "." and "..".
TEST(WindowsFile, LongPathsAreWritten)
{
    const std::wstring base = fs::absolute(dxftest::TempPath("long")).wstring();
    fs::create_directories(base);
    std::string relative = std::string(40, 'f');
    // Each pass adds 41 characters. With a base of 60 the sum goes 100, 141, 182, 223, 264, 305
    // and the loop stops; the separator between the two parts then makes the absolute path 306
    // long.
    while (base.size() + relative.size() < 300)
        relative += "\\" + std::string(40, 'f');
    fs::create_directories(base + L"\\" + fs::path(relative).wstring());
    const std::string absolute = fs::path(base).string() + "\\" + relative;
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    // The current folder is the short base, so the relative names below are short of the limit by
    // themselves and pass it only once they are joined to the base.
    SetCurrentDirectoryW(base.c_str());
    // The folder "x" is never made, so the last case works only when "x/.." is dropped from the
    // text of the path.
    const struct
    {
        std::string path;
        std::wstring made;
    } cases[] = {
        {absolute + "\\absolute.dxf", L"absolute.dxf"},
        {absolute + "/slashes.dxf", L"slashes.dxf"},
        {relative + "\\relative.dxf", L"relative.dxf"},
        {relative + "/./x/../dots.dxf", L"dots.dxf"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(OpenMessages(c.path).empty()) << c.path;
        // A size above 1000 shows that the drawing's content arrived at the long path, not just an
        // empty file.
        EXPECT_GT(LongFileSize(fs::path(absolute).wstring() + L"\\" + c.made), 1000) << c.path;
    }
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    SetCurrentDirectoryW(current);
    EXPECT_GT(absolute.size(), 300u);
}

TEST(WindowsFile, FileHeldByAnotherProcessShowsMessage1AndStaysUntouched)
{
    std::string path = dxftest::TempPath("held.dxf");
    const std::wstring wide = fs::path(path).wstring();
    PROCESS_INFORMATION holder = StartAgain(L"DXF_HOLD_FILE", wide, nullptr);
    ASSERT_NE(nullptr, holder.hProcess) << "cannot start the holding process";
    // Opening before ".ready" exists would race with the other process, which might not hold the
    // file yet.
    for (int i = 0; i < 600 && !fs::exists(path + ".ready"); ++i)
        Sleep(50);
    ASSERT_TRUE(fs::exists(path + ".ready")) << "the other process did not take the file";

    EXPECT_EQ(Message(1), OpenMessages(path)) << "shown once, during construction";

    // The order matters: the holder exits only after ".release" appears, and its share mode keeps
    // the file from being read until it has closed it.
    std::fclose(std::fopen((path + ".release").c_str(), "w"));
    EXPECT_EQ(0u, Finish(holder));
    EXPECT_EQ("held\r\n", dxftest::ReadFile(path));
}

TEST(WindowsFile, Cp1250NameCreatesTheFileOfThatName)
{
    std::string folder = dxftest::TempPath("polish");
    fs::create_directories(folder);
    // Byte F3 is U+00F3 in code page 1250. The folder is listed with wide names, so the check sees
    // the name Windows stored and not one converted back.
    EXPECT_TRUE(OpenMessages(folder + "/Przekr\xF3j.dxf").empty());
    std::vector<std::wstring> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().wstring());
    EXPECT_EQ(std::vector<std::wstring>{L"Przekr\u00F3j.dxf"}, names);
    EXPECT_GT(fs::file_size(fs::path(folder) / L"Przekr\u00F3j.dxf"), 1000u);
}

// The C interface's paths are UTF-8: any name, letters outside code page 1250 and the astral plane too.
TEST(WindowsFile, Utf8NameCreatesTheFileOfThatName)
{
    std::string folder = dxftest::TempPath("utf8");
    fs::create_directories(folder);
    CStdioFile file;
    CFileException error;
    // The last argument makes the name UTF-8. It mixes three-byte, two-byte and four-byte
    // sequences; the last of these, F0 9F 98 80, is U+1F600 and needs two UTF-16 units in the
    // Windows name.
    ASSERT_TRUE(file.Open((folder + "/\xE6\x97\xA5\xE6\x9C\xAC \xC5\x82 \xF0\x9F\x98\x80.dxf").c_str(), &error, true));
    EXPECT_EQ(0, file.Write("x", 1));
    EXPECT_EQ(0, file.Close());
    std::vector<std::wstring> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().wstring());
    EXPECT_EQ(std::vector<std::wstring>{L"\u65E5\u672C \u0142 \U0001F600.dxf"}, names);

    // C5 opens a two-byte sequence, but a dot follows it. Such a name must fail as a bad path and
    // not be opened under a replacement character.
    EXPECT_FALSE(file.Open((folder + "/bad\xC5.dxf").c_str(), &error, true)) << "a cut UTF-8 sequence";
    EXPECT_EQ(CFileException::badPath, error.m_cause);
}

TEST(WindowsFile, DefaultHandlerWritesUtf8ToARedirectedStandardError)
{
    std::string path = dxftest::TempPath("stderr.txt");
    // TRUE makes the handle inheritable; without it the child could not write to the file.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE output = CreateFileW(fs::path(path).wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, output);
    PROCESS_INFORMATION shower = StartAgain(L"DXF_SHOW_MESSAGE", L"1", output);
    // The child has its own copy by now. Closing this one ahead of the assertion keeps it from
    // staying open when the start has failed.
    CloseHandle(output);
    ASSERT_NE(nullptr, shower.hProcess);
    // Waiting for the exit comes before reading, so the whole message is in the file.
    EXPECT_EQ(0u, Finish(shower));
    EXPECT_EQ(std::string(kPolishMessageUtf8) + "\r\n", dxftest::ReadFile(path));
}

}  // namespace
