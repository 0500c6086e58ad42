// Spreadsheet files read by their stored values: Office Open XML workbooks (.xlsx) and OpenDocument
// spreadsheets (.ods), both zip archives of XML, read with libzip and pugixml.
#pragma once

#include "Table.h"

#include <string>

namespace dxfsheet {

/// True when the bytes begin as a zip archive does.
bool IsZipArchive(const std::string& bytes);

/// Reads one sheet (the first when sheet is "") of a .xlsx or .ods file given as its bytes: numbers as
/// numbers, shared and inline strings, a formula's stored result; rows without a value left out.
/// Throws an InputError naming the file (and the sheet or cell) when it cannot.
InputTable ReadSpreadsheet(const std::string& path, const std::string& bytes, const std::string& sheet);

}  // namespace dxfsheet
