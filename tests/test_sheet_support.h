// Reading sheet tables back: every entity of the ENTITIES section as one line of its drawn values,
// taken byte for byte from the value lines of the file (leading blanks of the number fields cut).
#pragma once

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace sheettest {

inline std::string Trimmed(const std::string& value)
{
    size_t first = value.find_first_not_of(' ');
    return first == std::string::npos ? "" : value.substr(first);
}

/// Returns the first value of a group in a record, "" when the record lacks it.
inline std::string Group(const std::vector<std::string>& record, const char* code, int occurrence = 0)
{
    for (size_t i = 0; i + 1 < record.size(); i += 2)
        if (record[i] == code && occurrence-- == 0)
            return Trimmed(record[i + 1]);
    return "";
}

/// One line per entity:
///   LINE <colour> <x1>,<y1> <x2>,<y2>
///   LWPOLYLINE <colour> <x>,<y> ... (closed polylines only)
///   TEXT <colour> <x>,<y> <height> <style> <72>/<73> [<text>]   (x, y: the alignment point, group 11)
inline std::string Summary(const std::vector<std::string>& r)
{
    const std::string type = r.size() > 1 ? r[1] : "";
    const std::string color = Group(r, " 62");
    if (type == "LINE")
        return "LINE " + color + " " + Group(r, " 10") + "," + Group(r, " 20") + " " + Group(r, " 11") + "," +
               Group(r, " 21");
    if (type == "LWPOLYLINE") {
        std::string s = "LWPOLYLINE " + color;
        for (int v = 0; !Group(r, " 10", v).empty(); ++v)
            s += " " + Group(r, " 10", v) + "," + Group(r, " 20", v);
        return s;
    }
    if (type == "TEXT")
        return "TEXT " + color + " " + Group(r, " 11") + "," + Group(r, " 21") + " " + Group(r, " 40") + " " +
               Group(r, "  7") + " " + Group(r, " 72") + "/" + Group(r, " 73") + " [" + Group(r, "  1") + "]";
    return type;
}

/// Returns the summaries of every entity of a written file, in file order.
inline std::vector<std::string> Entities(const std::string& path)
{
    std::vector<std::string> out;
    for (const auto& record : dxftest::AllRecords(dxftest::SectionBody(dxftest::FileLines(path), "ENTITIES")))
        out.push_back(Summary(record));
    return out;
}

/// Returns the entities whose summary begins with a prefix ("TEXT", "LINE 3" ...).
inline std::vector<std::string> Only(const std::vector<std::string>& entities, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const std::string& e : entities)
        if (e.compare(0, prefix.size(), prefix) == 0)
            out.push_back(e);
    return out;
}

/// Returns the entities whose summary contains a piece of text.
inline std::vector<std::string> Containing(const std::vector<std::string>& entities, const std::string& piece)
{
    std::vector<std::string> out;
    for (const std::string& e : entities)
        if (e.find(piece) != std::string::npos)
            out.push_back(e);
    return out;
}

inline std::string Format(const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

/// The expected summary of a line, numbers as the file writes them.
inline std::string L(long color, double x1, double y1, double x2, double y2)
{
    return Format("LINE %ld %f,%f %f,%f", color, x1, y1, x2, y2);
}

/// The expected summary of a text; vertical is the code given to Text (1 middle, 3 top, 4 baseline).
inline std::string T(double x, double y, double height, const std::string& text, long horizontal, long vertical,
                     const char* style = "STANDARD", long color = 256)
{
    long group73 = vertical == 1 ? 2 : vertical == 3 ? 3 : 0;
    return Format("TEXT %ld %f,%f %f %s %ld/%ld [", color, x, y, height, style, horizontal, group73) + text + "]";
}

/// Compares two lists and shows both on a difference.
inline ::testing::AssertionResult Same(const std::vector<std::string>& actual, const std::vector<std::string>& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure();
    size_t n = actual.size() > expected.size() ? actual.size() : expected.size();
    for (size_t i = 0; i < n; ++i) {
        const std::string a = i < actual.size() ? actual[i] : "<none>";
        const std::string e = i < expected.size() ? expected[i] : "<none>";
        if (a != e)
            result << "#" << i << "\n  actual:   " << a << "\n  expected: " << e << "\n";
    }
    return result << "(" << actual.size() << " actual, " << expected.size() << " expected)";
}

}  // namespace sheettest
