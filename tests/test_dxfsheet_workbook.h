// Workbooks made in a test: a zip archive of the given members, deflated with zlib as spreadsheet
// programs pack them, so that a small file can claim what a hostile one claims.
#pragma once

#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

namespace dxfsheettest {

inline void PutLittle(std::string& out, unsigned long value, int size)
{
    for (int k = 0; k < size; ++k)
        out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

/// Returns the bytes of a zip archive holding each (name, content), deflated.
inline std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::string out, directory;
    for (const auto& [name, content] : members) {
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        std::string packed(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        stream.avail_in = static_cast<uInt>(content.size());
        stream.next_out = reinterpret_cast<Bytef*>(packed.data());
        stream.avail_out = static_cast<uInt>(packed.size());
        deflate(&stream, Z_FINISH);
        packed.resize(stream.total_out);
        deflateEnd(&stream);
        const unsigned long crc = crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
        const unsigned long offset = static_cast<unsigned long>(out.size());
        std::string common;
        PutLittle(common, 20, 2);  // version needed
        PutLittle(common, 0, 2);   // flags
        PutLittle(common, 8, 2);   // deflated
        PutLittle(common, 0, 4);   // time and date
        PutLittle(common, crc, 4);
        PutLittle(common, static_cast<unsigned long>(packed.size()), 4);
        PutLittle(common, static_cast<unsigned long>(content.size()), 4);
        PutLittle(common, static_cast<unsigned long>(name.size()), 2);
        PutLittle(common, 0, 2);  // extra
        out += "PK\x03\x04" + common + name + packed;
        directory += "PK\x01\x02";
        PutLittle(directory, 20, 2);  // made by
        directory += common;
        directory.append(10, '\0');  // comment, disk, internal and external attributes
        PutLittle(directory, offset, 4);
        directory += name;
    }
    const unsigned long at = static_cast<unsigned long>(out.size());
    out += directory + "PK\x05\x06";
    PutLittle(out, 0, 4);
    PutLittle(out, static_cast<unsigned long>(members.size()), 2);
    PutLittle(out, static_cast<unsigned long>(members.size()), 2);
    PutLittle(out, static_cast<unsigned long>(directory.size()), 4);
    PutLittle(out, at, 4);
    PutLittle(out, 0, 2);
    return out;
}

/// An .ods file whose content.xml holds these tables (table:table elements) and automatic styles.
inline std::string Ods(const std::string& tables, const std::string& styles = "")
{
    return ZipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:automatic-styles>" +
                       styles + "</office:automatic-styles><office:body><office:spreadsheet>" + tables +
                       "</office:spreadsheet></office:body></office:document-content>"}});
}

/// A .xlsx file of one sheet named S whose sheetData holds these rows, with these shared strings (and
/// what follows the sheetData, such as its merges).
inline std::string Xlsx(const std::string& rows, const std::string& strings = "", const std::string& after = "")
{
    const std::string main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    return ZipOf({{"xl/workbook.xml", "<workbook " + main +
                                          " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                                          "relationships\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
                                          "</sheets></workbook>"},
                  {"xl/_rels/workbook.xml.rels",
                   "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                  {"xl/sharedStrings.xml", "<sst " + main + ">" + strings + "</sst>"},
                  {"xl/worksheets/sheet1.xml", "<worksheet " + main + "><sheetData>" + rows + "</sheetData>" + after + "</worksheet>"}});
}

}  // namespace dxfsheettest
