// The office's sheet: a list with the title block's fields made into the sheet description dxfsheet
// would be given, and the files a sheet description names that the page was not given.
#pragma once

#include "Json.h"
#include "Options.h"

#include <string>
#include <vector>

namespace dxfweb {

/// True when the bytes of the input are a sheet description (JSON), not a list.
bool IsSheetDescription(const unsigned char* bytes, size_t length);

/// The files the sheet description at path names for its lists that are not in folder.
std::vector<std::string> MissingFiles(const std::string& path, const std::string& folder);

/// Writes the sheet description of the command's list (its schedule with the options given) and the title
/// block's fields beside the list; returns its path.
std::string WholeSheet(const dxfsheet::CommandRequest& command, const dxfsheet::JsonNode& fields);

}  // namespace dxfweb
