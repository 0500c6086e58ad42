// The workbook and CSV readers of dxfsheet under libFuzzer: the first byte says what the rest is (a whole
// file as dxfsheet would be given it, the content.xml of an .ods, the sheet of an .xlsx, or the parts of
// an .xlsx, all packed here), and every row the reader gives is walked. A message (InputError) is a right answer; a signal, a
// sanitizer report, a leak or memory past the limit is a finding.
#include "Table.h"
#include "test_dxfsheet_workbook.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

void Read(const std::string& name, std::string bytes)
{
    try {
        dxfsheet::TableOptions options;
        dxfsheet::InputTable table = dxfsheet::TableOfBytes(name, std::move(bytes), options);
        // A list is taken on any sheet whose first rows hold three cells or more.
        table.ChooseSheet(
            [](const std::vector<dxfsheet::TableRow>& head) {
                for (const auto& row : head)
                    if (row.cells.size() >= 3)
                        return true;
                return false;
            },
            "three columns");
        dxfsheet::TableRow row;
        for (int n = 0; table.Next(row); ++n)
            if (n == 20)
                table.LimitWidth(8);
    } catch (const dxfsheet::InputError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        Read("list", rest);
        break;
    case 1:
        Read("list.ods", dxfsheettest::ZipOf({{"content.xml", rest}}));
        break;
    default: {
        // The sheet as given, beside a workbook of one sheet and a few shared strings.
        Read("list.xlsx", dxfsheettest::ZipOf({
                              {"xl/workbook.xml",
                               "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>"},
                              {"xl/_rels/workbook.xml.rels",
                               "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                              {"xl/sharedStrings.xml", "<sst><si><t>diameter</t></si><si><r><t>length</t></r></si></sst>"},
                              {"xl/worksheets/sheet1.xml", rest},
                          }));
        break;
    }
    case 3: {
        // The shared strings, the sheet, the workbook and its relations, each as given up to the next
        // separator; those not given are of a workbook of one sheet.
        std::vector<std::pair<std::string, std::string>> parts = {
            {"xl/sharedStrings.xml", "<sst><si><t>diameter</t></si></sst>"},
            {"xl/worksheets/sheet1.xml", "<worksheet><sheetData/></worksheet>"},
            {"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        };
        const std::string separator = "\n====\n";
        size_t at = 0;
        for (auto& part : parts) {
            const size_t end = rest.find(separator, at);
            part.second = rest.substr(at, end == std::string::npos ? std::string::npos : end - at);
            if (end == std::string::npos)
                break;
            at = end + separator.size();
        }
        Read("list.xlsx", dxfsheettest::ZipOf(parts));
        break;
    }
    }
    return 0;
}
