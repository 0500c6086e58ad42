// A whole sheet described in JSON: the title block's texts by name, both schedules with their rows
// inline or in CSV files, where each table goes and at what scale, and the file's version.
#pragma once

#include "Schedules.h"

#include <string>

namespace dxfsheet {

/// Reads a sheet description; CSV paths in it are taken relative to the JSON file's folder.
/// Throws an InputError naming the file, line and column of anything it cannot use.
Sheet ReadSheetJson(const std::string& path);

}  // namespace dxfsheet
