// Spreadsheet files read by their stored values: Office Open XML workbooks (.xlsx) and OpenDocument
// spreadsheets (.ods), both zip archives of XML, read with zlib and pugixml.
#pragma once

#include "Table.h"

#include <string>

namespace dxfsheet {

/// True when the bytes begin as a zip archive does.
bool IsZipArchive(const std::string& bytes);

/// Reads the sheets (only the one named, when sheet is not "") of a .xlsx or .ods file given as its
/// bytes: numbers as numbers, shared and inline strings, a formula's stored result or error value;
/// merged cells as copies of their first, hidden columns and rows without a value left out, hidden sheets
/// marked. Memory goes with the cells that hold a value, never with what the file claims to repeat.
/// Throws an InputError naming the file (and the sheet or cell) when it cannot, or past the limits.
InputTable ReadSpreadsheet(const std::string& path, const std::string& bytes, const std::string& sheet);

}  // namespace dxfsheet
