// Drawing a sheet through the library and putting the file in place only when all of it was written.
#pragma once

#include "Input.h"
#include "Schedules.h"

#include <stdexcept>
#include <string>

namespace dxfsheet {

/// The output could not be written; the file that was there is left as it was.
class OutputError : public std::runtime_error
{
public:
    explicit OutputError(Message message);
    const Message& Said() const { return m_message; }

private:
    Message m_message;
};

/// The name of the layer the tables are drawn on, the drawing's first layer.
extern const char* const kTableLayer;

/// Tables without a given place stand this far apart (in table units, times the scale of the left one).
constexpr double kTableGap = 1.0;

/// Draws the tables of a sheet with the library's own calls: the reinforcement schedule, the profile
/// schedule, then the title block. A table without a place is put on y = 0 to the right of the one drawn
/// before it (the first at x = 0).
void DrawSheet(CDXFDrawing& drawing, const Sheet& sheet);

/// Writes the sheet to a temporary file beside path and renames it over path only when the library
/// reported nothing; the file keeps the mode of the one it replaces. Throws OutputError otherwise.
void WriteSheet(const Sheet& sheet, const std::string& path);

}  // namespace dxfsheet
