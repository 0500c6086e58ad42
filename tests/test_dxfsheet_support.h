// Running dxfsheet as a user would (in a folder of its own, without a shell) and writing the same drawing
// through the library, so that the two files can be compared byte for byte.
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
};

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
        for (char* e : envp)
            putenv(e);
        if (options.fileSizeLimit >= 0) {
            // A write past the limit then fails with EFBIG, as on a full disk, instead of killing the program.
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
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

/// Runs dxfsheet with the arguments inside a folder and returns its exit code and output.
inline RunResult RunDxfsheet(const std::vector<std::string>& args, const std::string& folder, const RunOptions& options = {})
{
    return RunProgram(kDxfsheet, args, folder, options);
}

/// Returns a new empty folder in the test output folder.
inline std::string Folder(const std::string& name)
{
    std::string folder = dxftest::TempPath(name);
    mkdir(folder.c_str(), 0777);
    return folder;
}

/// Returns the path of a file of tests/data/dxfsheet.
inline std::string Fixture(const std::string& name)
{
    return std::string(DXF_SOURCE_DIR) + "/tests/data/dxfsheet/" + name;
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Returns the names in a folder, sorted, without "." and "..".
inline std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.push_back(entry->d_name);
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// Writes a drawing through the library, as a host would, and returns the file's bytes.
inline std::string LibraryDrawing(int version, const std::function<void(CDXFDrawing&)>& draw)
{
    const std::string path = dxftest::TempPath("library.dxf");
    {
        CDXFDrawing drawing(path.c_str(), kLayer, 7, version);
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
