/*
 * Builds the argument list: on Windows by splitting the process's own command line and converting
 * each piece, with argv used only when that split fails, elsewhere by copying argv.
 */
#include "Arguments.h"

#if defined(_WIN32)
#include <windows.h>

#include <shellapi.h>
#endif

namespace dxfsheet {

#if defined(_WIN32)
namespace {
std::string Utf8(const wchar_t* wide)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the terminating zero: "abc" gives 4, an empty argument 1, a failed
    // conversion 0.
    if (size <= 1)
        return std::string();
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, &text[0], size, nullptr, nullptr);
    text.pop_back();  // the terminating zero
    return text;
}
}  // namespace

std::vector<std::string> Utf8Arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(Utf8(wide[i]));
    // The pointers and their strings are one block, so this single call, made after the last
    // conversion, frees both.
    LocalFree(wide);
    return arguments;
}
#else
std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }
#endif

}  // namespace dxfsheet
