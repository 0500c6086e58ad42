// The command line as UTF-8 on every system: on Windows it is read as UTF-16, because the narrow argv
// of main is in the ANSI code page and has lost every character outside it.
#pragma once

#include <string>
#include <vector>

namespace dxfsheet {

/// The arguments, the program's name first; on POSIX systems argv as it is.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

}  // namespace dxfsheet
