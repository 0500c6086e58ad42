// A whole sheet described in JSON: the title block's texts by name, both schedules with their rows
// inline or in CSV files, where each table goes and at what scale, and the file's version.
#pragma once

#include "Schedules.h"

#include <string>

namespace dxfsheet {

/// Reads a sheet description; the paths of the bar and profile lists in it (CSV or spreadsheets, read
/// with options) are taken relative to the JSON file's folder. Throws an InputError naming the file, line
/// and column of anything it cannot use; what may be a mistake goes to warnings.
Sheet ReadSheetJson(const std::string& path, const TableOptions& options, Warnings& warnings);

}  // namespace dxfsheet
