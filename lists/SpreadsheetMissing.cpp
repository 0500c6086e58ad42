// Spreadsheets in a build without zlib and pugixml (a Windows cross build without the pugixml source): said plainly.
#include "Spreadsheet.h"

#include "Input.h"

namespace dxfsheet {

bool IsZipArchive(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

InputTable ReadSpreadsheet(const std::string& path, const std::string&, const std::string&)
{
    Fail(Location(path), MessageId::NoSpreadsheets);
}

}  // namespace dxfsheet
