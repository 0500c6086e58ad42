// What the engine answers the page: the messages with the places they name, the rows of the lists as
// they were read, what the drawing holds and which named files were not given, as one JSON text.
#pragma once

#include "Input.h"
#include "Table.h"

#include <string>
#include <vector>

namespace dxfweb {

/// Appends text as a JSON string.
void AppendJsonString(std::string& out, const std::string& text);

/// The rows of the lists as the engine read them, for the page to show: each table (a file, and the
/// sheet of a workbook) with its rows in order, each cell as it was understood. The page shows them to an
/// engineer, so a long list is held to its first rows and a long text to its beginning.
class RowsSeen
{
public:
    static constexpr size_t kMostRows = 20000;
    static constexpr size_t kMostCells = 64;
    static constexpr size_t kLongestShown = 400;

    void Add(const dxfsheet::InputTable& table, const dxfsheet::TableRow& row);
    /// The header the list's columns were found by: its line and the key each column of the file became.
    void Header(const dxfsheet::InputTable& table, int line, const std::vector<std::string>& keys);
    std::string Json() const;

private:
    std::vector<std::string> m_tables;
    std::vector<std::string> m_headers;  // of each table, "" while none was found
    std::string m_path, m_sheet;
    size_t m_rows = 0;
    bool m_more = false;
};

/// A message with the place it names, so that the page finds the row without reading the text.
struct Message
{
    std::string text;
    dxfsheet::Location where;
    bool placed = false;
    dxfsheet::Message value;  // the message as dxfsheet raised it, when valued
    bool valued = false;
    /// Where the preview draws the schedule row the message names: x0, y0, x1, y1 in millimetres from the
    /// sheet's top-left corner, as the SVG's viewBox counts them; when boxed.
    double box[4] = {0, 0, 0, 0};
    bool boxed = false;
    int sheetIndex = 0;  // the sheet of the preview the box is on, from 0
};

/// What the drawing holds, what dxfsheet's line of what was written adds (the sheet taken, the encoding),
/// and the files a sheet description names that were not given.
struct Outcome
{
    bool rebar = false, profiles = false, title = false;
    std::vector<dxfsheet::Message> notes;
    std::vector<std::string> missing;
    double sheetMm[2] = {0, 0};  // the preview's sheet, width and height; 0 when there is none
};

/// {"notes", "warnings", "warningsAt", "warningValues", "errors", "errorsAt", "errorValues", "tables", "drew",
/// "missing"}; a value is {identifier, severity, number, pl, en, place}, its texts with the page's names
/// for its own fields.
std::string AnswerJson(const std::vector<Message>& warnings, const std::vector<Message>& errors, const RowsSeen& rows,
                       const Outcome& outcome);

}  // namespace dxfweb
