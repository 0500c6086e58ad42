// Helpers shared by the symbol table tests: a drawing written to a temporary file, one table cut out
// of it, listings written as "code|value" lines, and the checked-in expected sections.
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tablestest {

using Lines = std::vector<std::string>;

/// Builds a drawing with the given calls, destroys it (which writes it) and returns the file's lines.
inline Lines WriteDrawing(int version, const std::function<void(CDXFDrawing&)>& calls = {},
                          const char* layer = "Walls", long color = 3)
{
    std::string path = dxftest::TempPath("tables.dxf");
    {
        CDXFDrawing drawing(path.c_str(), layer, color, version);
        if (calls)
            calls(drawing);
    }
    return dxftest::FileLines(path);
}

/// Returns one table of the TABLES section, from its "TABLE" pair to its "ENDTAB" pair.
inline Lines Table(const Lines& file, const std::string& name)
{
    Lines tables = dxftest::Section(file, "TABLES");
    for (size_t i = 0; i + 3 < tables.size(); i += 2) {
        if (tables[i] == "  0" && tables[i + 1] == "TABLE" && tables[i + 2] == "  2" && tables[i + 3] == name) {
            for (size_t j = i; j + 1 < tables.size(); j += 2)
                if (tables[j] == "  0" && tables[j + 1] == "ENDTAB")
                    return Lines(tables.begin() + static_cast<long>(i), tables.begin() + static_cast<long>(j + 2));
        }
    }
    return {};
}

/// Returns the records of a table (its head and ENDTAB left out).
inline std::vector<Lines> TableRecords(const Lines& file, const std::string& name)
{
    return dxftest::Records(Table(file, name), name);
}

/// Turns a listing of "code|value" lines into file lines; blank lines are skipped.
inline Lines Listing(const std::string& text)
{
    Lines out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        size_t bar = line.find('|');
        out.push_back(line.substr(0, bar));
        out.push_back(bar == std::string::npos ? std::string() : line.substr(bar + 1));
    }
    return out;
}

/// Returns the lines of an expected file in tests/data (one line per LF).
inline Lines Fixture(const std::string& name)
{
    std::istringstream in(dxftest::ReadFile(std::string(DXF_SOURCE_DIR) + "/tests/data/" + name));
    Lines out;
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

/// Formats an integer value line ("%6d").
inline std::string Int6(long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%6ld", value);
    return text;
}

/// Returns the value lines of every group of a code, in order.
inline Lines Values(const Lines& lines, const std::string& code)
{
    Lines out;
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == code)
            out.push_back(lines[i + 1]);
    return out;
}

}  // namespace tablestest
