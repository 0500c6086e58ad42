// The files a list is read from.
#pragma once

#include <string>

namespace dxfsheet {

/// Reads a whole file; throws an InputError naming the file when it cannot be read.
std::string ReadWholeFile(const std::string& path);

}  // namespace dxfsheet
