// Running dxfsheet as a user would (in a folder of its own, without a shell) and writing the same drawing
// through the library, so that the two files can be compared byte for byte.
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace dxfsheettest {

#ifdef DXFSHEET_EXE
inline const char* const kDxfsheet = DXFSHEET_EXE;
#else
inline const char* const kDxfsheet = nullptr;
#endif

/// The layer dxfsheet draws on: the first layer of every drawing it writes.
inline const char* const kLayer = "TABELE";

#define DXFSHEET_OR_SKIP()                                                   \
    do {                                                                     \
        if (!dxfsheettest::kDxfsheet)                                        \
            GTEST_SKIP() << "dxfsheet is not built (DXF_BUILD_APPS is OFF)"; \
    } while (0)

// A Windows cross build of dxfsheet without the pugixml source reads no workbooks; its renderer has no cairo: SVG previews alone.
#if defined(DXFSHEET_SPREADSHEETS)
inline const bool kReadsSpreadsheets = true;
#else
inline const bool kReadsSpreadsheets = false;
#endif
#if defined(DXFSHEET_PREVIEWS)
inline const bool kDrawsPreviews = true;
#else
inline const bool kDrawsPreviews = false;
#endif
#if defined(DXFSHEET_RASTER_PREVIEWS)
inline const bool kDrawsPngAndPdf = true;
#else
inline const bool kDrawsPngAndPdf = false;
#endif

#define DXFSHEET_SPREADSHEETS_OR_SKIP()                                                             \
    do {                                                                                            \
        DXFSHEET_OR_SKIP();                                                                         \
        if (!dxfsheettest::kReadsSpreadsheets)                                                      \
            GTEST_SKIP() << "this dxfsheet reads no .xlsx or .ods (built without zlib and pugixml)"; \
    } while (0)

#define DXFSHEET_PREVIEWS_OR_SKIP()                                                          \
    do {                                                                                     \
        DXFSHEET_OR_SKIP();                                                                  \
        if (!dxfsheettest::kDrawsPreviews)                                                   \
            GTEST_SKIP() << "this dxfsheet draws no previews (built without the renderer)"; \
    } while (0)

#define DXFSHEET_PNG_AND_PDF_OR_SKIP()                                                              \
    do {                                                                                            \
        DXFSHEET_PREVIEWS_OR_SKIP();                                                                \
        if (!dxfsheettest::kDrawsPngAndPdf)                                                         \
            GTEST_SKIP() << "this dxfsheet draws SVG previews alone (its renderer has no cairo)"; \
    } while (0)

// A case that needs what only the POSIX systems give (file modes, signals, resource limits).
#if defined(_WIN32)
#define DXFSHEET_POSIX_ONLY(what) GTEST_SKIP() << what << " exist on POSIX systems only"
#else
#define DXFSHEET_POSIX_ONLY(what) (void)0
#endif

struct RunResult
{
    int code = -1;  // the exit code; 128 + n when killed by signal n
    std::string out;
    std::string err;
};

/// Extra conditions of one run.
struct RunOptions
{
    std::vector<std::string> environment;  // NAME=value added to the test's own
    long fileSizeLimit = -1;               // bytes a file may grow to (writes past it fail), -1 none
    long long memoryLimit = -1;            // bytes of address space the program may take, -1 none
};

// AddressSanitizer and ThreadSanitizer reserve terabytes of address space at the start: a program built
// with them cannot run under a limit of its memory.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline const bool kMemoryLimitsWork = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
inline const bool kMemoryLimitsWork = false;
#else
inline const bool kMemoryLimitsWork = true;
#endif
#else
inline const bool kMemoryLimitsWork = true;
#endif

#if defined(_WIN32)
inline std::wstring Wide(const std::string& utf8) { return std::filesystem::u8path(utf8).wstring(); }

/// One argument as the C run time of the started program splits its command line back.
inline std::wstring Quoted(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    size_t slashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++slashes;
            continue;
        }
        quoted.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
        slashes = 0;
        quoted += c;
    }
    quoted.append(2 * slashes, L'\\');
    return quoted + L"\"";
}

/// A Windows program's text output ends its lines in CR LF; the tests compare lines.
inline std::string WithoutCr(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

/// Runs a program (by its path) with the arguments inside a folder and returns its exit code and output.
inline RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                            const RunOptions& options = {})
{
    RunResult result;
    if (options.fileSizeLimit >= 0 || options.memoryLimit >= 0) {
        ADD_FAILURE() << "limits of the file size and of the memory exist on POSIX systems only";
        return result;
    }
    const std::string outPath = dxftest::TempPath("stdout"), errPath = dxftest::TempPath("stderr");
    std::wstring commandLine = Quoted(Wide(program));
    for (const std::string& a : args)
        commandLine += L" " + Quoted(Wide(a));
    // The test's own environment with the extra variables, sorted by name as Windows expects.
    std::vector<std::wstring> variables;
    if (wchar_t* block = GetEnvironmentStringsW()) {
        for (const wchar_t* v = block; *v; v += wcslen(v) + 1)
            variables.emplace_back(v);
        FreeEnvironmentStringsW(block);
    }
    for (const std::string& e : options.environment) {
        const std::wstring w = Wide(e), name = w.substr(0, w.find(L'=') + 1);
        variables.erase(std::remove_if(variables.begin(), variables.end(),
                                       [&](const std::wstring& v) { return _wcsnicmp(v.c_str(), name.c_str(), name.size()) == 0; }),
                        variables.end());
        variables.push_back(w);
    }
    std::sort(variables.begin(), variables.end(),
              [](const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) < 0; });
    std::wstring environment;
    for (const std::wstring& v : variables)
        environment += v + L'\0';
    environment += L'\0';

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto create = [&](const std::string& path) {
        return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE out = create(outPath), err = create(errPath);
    HANDLE in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = in;
    start.hStdOutput = out;
    start.hStdError = err;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                        &environment[0], Wide(folder).c_str(), &start, &process);
    const DWORD startError = started ? 0 : GetLastError();  // before any other call can change it
    if (started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        result.code = static_cast<int>(code);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        // Under Wine 1359 (ERROR_INTERNAL_ERROR) means the new process's Unix side ended before it reached
        // Wine's server: the fork or exec of the loader failed, or it was killed, before any code of the program ran.
        ADD_FAILURE() << "cannot start " << program << ": system error " << startError;
    }
    CloseHandle(in);
    CloseHandle(out);
    CloseHandle(err);
    result.out = WithoutCr(dxftest::ReadFile(outPath));
    result.err = WithoutCr(dxftest::ReadFile(errPath));
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}
#else
/// Runs a program (by its path) with the arguments inside a folder and returns its exit code and output.
inline RunResult RunProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                            const RunOptions& options = {})
{
    RunResult result;
    const std::string outPath = dxftest::TempPath("stdout"), errPath = dxftest::TempPath("stderr");
    std::vector<std::string> argvText = {program};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argvText)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = options.environment;
    std::vector<char*> envp;
    for (std::string& e : envText)
        envp.push_back(e.data());

    pid_t child = fork();
    if (child == 0) {
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 || chdir(folder.c_str()) != 0)
            _exit(126);
        // The texts the tests compare are the English ones; a case that wants Polish says so.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        for (char* e : envp)
            putenv(e);
        if (options.fileSizeLimit >= 0) {
            // A write past the limit then fails with EFBIG, as on a full disk, instead of killing the program.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.memoryLimit >= 0) {
            // An allocation past the limit then fails as on a machine without more memory.
            rlimit limit{static_cast<rlim_t>(options.memoryLimit), static_cast<rlim_t>(options.memoryLimit)};
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(125);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = dxftest::ReadFile(outPath);
    result.err = dxftest::ReadFile(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return result;
}
#endif

/// Runs dxfsheet with the arguments inside a folder and returns its exit code and output.
inline RunResult RunDxfsheet(const std::vector<std::string>& args, const std::string& folder, const RunOptions& options = {})
{
    return RunProgram(kDxfsheet, args, folder, options);
}

/// Returns a new empty folder in the test output folder.
inline std::string Folder(const std::string& name)
{
    std::string folder = dxftest::TempPath(name);
    std::filesystem::create_directory(folder);
#if defined(_WIN32)
    folder = std::filesystem::absolute(folder).u8string();  // with its drive, as Fixture
#endif
    return folder;
}

/// Returns the path of a file of tests/data/dxfsheet.
inline std::string Fixture(const std::string& name)
{
#if defined(_WIN32)
    // With its drive: dxfsheet takes an argument that begins with "/" for an option, as Windows programs do.
    return std::filesystem::absolute(DXF_SOURCE_DIR).u8string() + "/tests/data/dxfsheet/" + name;
#else
    return std::string(DXF_SOURCE_DIR) + "/tests/data/dxfsheet/" + name;
#endif
}

/// Writes a file; the path is UTF-8 (on Windows too, where a narrow path would be the ANSI code page).
inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(std::filesystem::u8path(path), std::ios::binary) << bytes;
}

/// The bytes of a file named in UTF-8 ("" when it cannot be read).
inline std::string ReadUtf8Named(const std::string& path)
{
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Returns the names in a folder, sorted, without "." and "..".
inline std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::u8path(folder), error))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Writes a drawing through the library, as a host drawing in centimetres would, and returns the file's bytes.
inline std::string LibraryDrawing(int version, const std::function<void(CDXFDrawing&)>& draw)
{
    const std::string path = dxftest::TempPath("library.dxf");
    {
        CDXFDrawing drawing(path.c_str(), kLayer, 7, version);
        drawing.SetUnits(5);
        draw(drawing);
    }
    std::string bytes = dxftest::ReadFile(path);
    std::remove(path.c_str());
    return bytes;
}

/// Passes when two files are the same bytes; otherwise names the first line that differs.
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    if (actual.empty())
        return ::testing::AssertionFailure() << "dxfsheet wrote no file";
    return dxftest::SameLines(dxftest::Lines(actual), dxftest::Lines(expected));
}

}  // namespace dxfsheettest
