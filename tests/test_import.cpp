// The import of DXF files into a drawing: the kinds it reads and what each becomes, the title block's
// fields, the names that meet the drawing's own, the code pages, binary files, and the files it refuses
// with the drawing left as it was.
#include "ExtentsCases.h"
#include "TestSupport.h"

#include "CDXFDrawing.h"
#include "DXFMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;
using dxftest::GroupValue;

// The stream is binary so that no platform turns a line feed into two bytes: Binary's output holds
// 0x0A bytes that are parts of numbers. The file is closed when the function returns, so a drawing
// can open it straight away.
void Write(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A file with one ENTITIES section (and a BLOCKS section before it when given), as release 12 writes it.
std::string Entities(const std::string& entities, const std::string& blocks = "", const std::string& header = "")
{
    std::string s;
    // Without a header the file names neither a release nor a code page, which is how most of the
    // tests here run.
    if (!header.empty())
        s += "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n";
    if (!blocks.empty())
        s += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    // The text ends with the six bytes of "0\nEOF\n". The xref_after case cuts exactly those six
    // to append one more section, so a change of this ending must be carried over there.
    return s + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

// The entities go in unchecked: each must begin with its 0 group and end with a line feed, or the
// ENDBLK that follows would be read as part of a value. The base point is the origin, so the
// block's coordinates need no shift.
std::string BlockOf(const std::string& name, const std::string& entities)
{
    return "0\nBLOCK\n8\n0\n2\n" + name + "\n70\n0\n10\n0\n20\n0\n30\n0\n" + entities + "0\nENDBLK\n8\n0\n";
}

// The same groups in binary form, release 2000 (two bytes a code), the value's kind by its code.
std::string Binary(const std::string& ascii)
{
    // The literal has 21 characters; the length 22 takes in its closing zero byte as well, which
    // is the last byte of the binary signature. A plain construction from the literal would stop
    // before it.
    std::string out("AutoCAD Binary DXF\r\n\x1a", 22);
    std::vector<std::string> lines;
    // A last line without a line feed is dropped, so the text given must end with one.
    for (std::size_t at = 0, nl; (nl = ascii.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(ascii.substr(at, nl - at));
    // Lines go in pairs, the group code and then its value.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        int code = std::stoi(lines[i]);
        const std::string& v = lines[i + 1];
        // Low byte first: code 62 becomes 3E 00, code 100 becomes 64 00.
        out += static_cast<char>(code & 0xFF);
        out += static_cast<char>(code >> 8);
        // Appends the lowest bytes of the value, least significant first, whatever the byte order
        // of the machine that runs the test.
        auto put = [&](std::uint64_t bits, int bytes) {
            for (int b = 0; b < bytes; ++b)
                out += static_cast<char>((bits >> (8 * b)) & 0xFF);
        };
        // These codes carry coordinates, sizes, angles and the like, stored as eight-byte doubles.
        // A wrong width here would shift all groups after it, as the stream has no separators.
        if ((code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239)) {
            double d = std::stod(v);
            std::uint64_t bits;
            // Copies the bit pattern; a cast to an integer would round 1.25 to 1 instead.
            std::memcpy(&bits, &d, sizeof d);
            put(bits, 8);
        } else if ((code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289)) {
            // A negative number wraps to its two's complement on the cast, so its low bytes are
            // right: -1 gives FF FF.
            put(static_cast<std::uint64_t>(std::stol(v)), 2);
        } else if (code >= 90 && code <= 99) {
            put(static_cast<std::uint64_t>(std::stol(v)), 4);
        } else {
            // What is left is taken as text and ended by a zero byte, among them the record types
            // (0), names (2), layers (8) and subclass markers (100).
            out += v;
            out += '\0';
        }
    }
    return out;
}

// What one run of Import leaves to check. The lines are read back from the finished file, so the
// tests judge what was written and not the drawing's state in memory.
struct Imported
{
    bool ok = false;
    std::vector<std::string> messages;
    std::string note;                // what the import said beside its message
    std::vector<std::string> lines;  // of the drawing written
};

// Runs one import in a fresh drawing: writes the bytes to a file, inserts it as block "T" at (100,
// 50) with scale 2 and rotation 30, closes the drawing and reads its file back. The two callbacks
// draw ahead of the import and after it. The expected inserts and extents in the tests rest on
// these fixed numbers.
Imported Import(const std::string& name, const std::string& bytes, const dxf::CMapStringToString* fields = nullptr,
                int version = 1, const std::function<void(CDXFDrawing&)>& before = {},
                const std::function<void(CDXFDrawing&)>& after = {})
{
    // The source has its own ending because the drawing writes to the same name with .dxf; notes
    // therefore name the file as "<name>.in.dxf".
    const std::string source = dxftest::TempPath(name + ".in.dxf");
    const std::string target = dxftest::TempPath(name + ".dxf");
    Write(source, bytes);
    Imported result;
    {
        // Declared ahead of the drawing, so it is destroyed after it and is still in place while
        // the drawing closes.
        dxftest::MessageCapture capture;
        CDXFDrawing d(target.c_str(), "0", 7, version);
        if (before)
            before(d);
        // A null map takes the overload without fields, so both forms of the call are exercised.
        result.ok = fields ? d.InsertFile(source.c_str(), "T", 100, 50, 2, 30, *fields)
                           : d.InsertFile(source.c_str(), "T", 100, 50, 2, 30);
        // Copied before the second callback runs, since a further import there would replace it.
        result.note = d.GetImportNote().GetString();
        if (after)
            after(d);
        // Closed by hand ahead of the next line, so that a message raised on closing is among
        // those collected.
        d.DXFClose();
        result.messages = capture.Messages();
    }
    // Read outside the inner block, when the drawing is gone and its file complete.
    result.lines = dxftest::FileLines(target);
    return result;
}

// The records of a block definition, BLOCK and ENDBLK left out.
Records BlockRecords(const std::vector<std::string>& lines, const std::string& name)
{
    // A record is a flat list of code, value, code, value, so r[1] is its type. The name must
    // match to the letter, case included. A block that is missing gives the same empty list as a
    // block without entities, which is why the tests check sizes or types first.
    Records out;
    bool in = false;
    for (auto& r : dxftest::AllRecords(dxftest::SectionBody(lines, "BLOCKS"))) {
        if (r[1] == "BLOCK")
            in = GroupValue(r, "  2") == name;
        else if (r[1] == "ENDBLK")
            in = false;
        else if (in)
            out.push_back(r);
    }
    return out;
}

std::vector<std::string> Types(const Records& records)
{
    std::vector<std::string> types;
    for (const auto& r : records)
        types.push_back(r[1]);
    return types;
}

// Collects the values of a repeated code in file order, such as the x of each vertex. It steps by
// pairs, so a value that looks like the code is not taken for one. Codes are compared as the
// drawing writes them, padded to three characters: " 42", "  2".
std::vector<std::string> Values(const std::vector<std::string>& record, const std::string& code)
{
    std::vector<std::string> values;
    for (std::size_t i = 0; i + 1 < record.size(); i += 2)
        if (record[i] == code)
            values.push_back(record[i + 1]);
    return values;
}

// The two 3DFACE records differ in height: the first has all four corners at z = 2 and is flat;
// the second has its second corner at z = 1 and the others at 0, so no plane holds all four. IMAGE
// stands before and after XLINE to show that a kind is counted as a whole and not by runs.
const char* const kR12Kinds =
    "0\nPOLYLINE\n8\nP\n66\n1\n70\n1\n10\n0\n20\n0\n30\n0\n"
    "0\nVERTEX\n8\nP\n10\n0\n20\n0\n42\n0.5\n0\nVERTEX\n8\nP\n10\n10\n20\n0\n0\nVERTEX\n8\nP\n10\n10\n20\n10\n"
    "0\nSEQEND\n8\nP\n"
    "0\nTRACE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n12\n0\n22\n1\n13\n1\n23\n1\n"
    "0\n3DFACE\n8\n0\n62\n3\n10\n0\n20\n0\n30\n2\n11\n4\n21\n0\n31\n2\n12\n4\n22\n4\n32\n2\n13\n0\n23\n4\n33\n2\n"
    "0\n3DFACE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n4\n21\n0\n31\n1\n12\n4\n22\n4\n32\n0\n13\n0\n23\n4\n33\n0\n"
    "0\nINSERT\n8\n0\n66\n1\n2\nOUTER\n10\n5\n20\n6\n41\n2\n42\n3\n50\n45\n"
    "0\nATTRIB\n8\n0\n10\n1\n20\n2\n40\n2.5\n1\nold\n2\nDATA\n70\n0\n0\nSEQEND\n8\n0\n"
    "0\nIMAGE\n8\n0\n0\nXLINE\n8\n0\n0\nIMAGE\n8\n0\n"
    "0\nLINE\n8\n0\n67\n1\n10\n0\n20\n0\n11\n1\n21\n1\n";  // paper space: not read

TEST(Import, EachKindOfReleaseTwelveBecomesOneTheDrawingWrites)
{
    // INNER is inserted by OUTER and not by the model space, so it reaches the drawing through the
    // nesting alone.
    const std::string blocks = BlockOf("INNER", "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1\n") +
                               BlockOf("OUTER", "0\nINSERT\n8\n0\n2\nINNER\n10\n1\n20\n1\n"
                                                "0\nATTDEF\n8\n0\n10\n0\n20\n0\n40\n1\n1\n\n2\nDATA\n70\n0\n");
    Imported im = Import("r12_kinds", Entities(kR12Kinds, blocks));
    ASSERT_TRUE(im.ok);
    Records model = BlockRecords(im.lines, "T");
    // Nine entities are in the model space and five records come out: the uneven face, both
    // IMAGEs, the XLINE and the paper space line leave none, while the insert's attribute adds one
    // of its own.
    EXPECT_EQ(Types(model), (std::vector<std::string>{"LWPOLYLINE", "SOLID", "LWPOLYLINE", "INSERT", "TEXT"}));
    // Stops the test here when a record is missing, as the checks below index up to model[4].
    ASSERT_EQ(model.size(), 5u);
    // The polyline's bulge on its first vertex, closed.
    EXPECT_EQ(Values(model[0], " 42"), (std::vector<std::string>{"0.5"}));
    EXPECT_EQ(GroupValue(model[0], " 70"), "1");
    EXPECT_EQ(GroupValue(model[0], " 90"), "3");
    // The flat face as its closed outline at its height, its colour kept.
    EXPECT_EQ(GroupValue(model[2], " 38"), "2");
    // The drawing pads whole numbers of this code to six characters, hence the blanks.
    EXPECT_EQ(GroupValue(model[2], " 62"), "     3");
    EXPECT_EQ(Values(model[2], " 10").size(), 4u);
    // The insert keeps its scale and rotation and names the block under its new name; its attribute is a
    // text where it stands.
    EXPECT_EQ(GroupValue(model[3], "  2"), "T_OUTER");
    EXPECT_EQ(GroupValue(model[3], " 41"), "2");
    EXPECT_EQ(GroupValue(model[3], " 50"), "45");
    EXPECT_EQ(GroupValue(model[4], "  1"), "old");
    // The nested blocks, the inner defined first; the attribute definition shows in inserts only.
    EXPECT_EQ(Types(BlockRecords(im.lines, "T_INNER")), (std::vector<std::string>{"CIRCLE"}));
    // OUTER's ATTDEF leaves no record in the nested block. In the file's own model space it would
    // become a text, as the title block test shows.
    EXPECT_EQ(Types(BlockRecords(im.lines, "T_OUTER")), (std::vector<std::string>{"INSERT"}));
    // The model space's insert, with the call's scale and rotation.
    Records inserts = dxftest::Records(dxftest::SectionBody(im.lines, "ENTITIES"), "INSERT");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(GroupValue(inserts[0], "  2"), "T");
    EXPECT_EQ(GroupValue(inserts[0], " 10"), "100");
    // Code 43 is the scale along z: the single factor of the call is written for that axis too.
    EXPECT_EQ(GroupValue(inserts[0], " 43"), "2");
    EXPECT_EQ(GroupValue(inserts[0], " 50"), "30");
    // What it cannot carry, counted and named in one message.
    ASSERT_EQ(im.messages.size(), 1u);
    // The message carries a general number and text; the kinds and their counts are in the note.
    EXPECT_NE(im.messages[0].find("nr 20(Wektorys)"), std::string::npos) << im.messages[0];
    EXPECT_NE(im.note.find("r12_kinds.in.dxf: 1 3DFACE (not flat), 2 IMAGE, 1 XLINE"), std::string::npos) << im.note;
}

// A solid by layer or by a line type's name, as other programs draw one, keeps its line type; the
// drawing's own solid leaves it to the block. Each spans its four corners where its block is drawn.
TEST(Import, ASolidKeepsItsLineTypeAndItsCorners)
{
    // The corners of a SOLID run in zigzag, not around the outline: (0,0), (10,0), (0,4), (10,4)
    // is a rectangle of 10 by 4. Swapping the last two would give a bow tie.
    const std::string corners = "10\n0\n20\n0\n11\n10\n21\n0\n12\n0\n22\n4\n13\n10\n23\n4\n";
    const std::string tables = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n"
                               "0\nLTYPE\n2\nKRESKI\n70\n0\n3\n__ __\n72\n65\n73\n2\n40\n3\n49\n2\n49\n-1\n"
                               "0\nENDTAB\n0\nENDSEC\n";
    struct Case
    {
        const char* kind;
        const char* lineType;  // its group, if any
        const char* written;
    };
    // The two spellings of by layer and the missing group all come out as BYLAYER, while ByBlock
    // keeps the file's spelling. KRESKI must be in the tables above for the TRACE to name it.
    const Case cases[] = {{"SOLID", "", "BYLAYER"},
                          {"SOLID", "6\nByLayer\n", "BYLAYER"},
                          {"TRACE", "6\nKRESKI\n", "KRESKI"},
                          {"SOLID", "6\nByBlock\n", "ByBlock"}};
    for (const Case& c : cases) {
        // The block drawn once more by the drawing's own insert where the import's stands: extents without
        // area, which the drawn ones replace.
        Imported im = Import("solid_line_type", tables + Entities(std::string("0\n") + c.kind + "\n8\n0\n" + c.lineType + corners),
                             nullptr, 1, {}, [](CDXFDrawing& d) { d.InsertBlock("T", 100, 50); });
        ASSERT_TRUE(im.ok) << c.written;
        Records model = BlockRecords(im.lines, "T");
        ASSERT_EQ(Types(model), (std::vector<std::string>{"SOLID"})) << c.written;
        EXPECT_EQ(GroupValue(model[0], "  6"), c.written);
        // The fourth corner's x, in the block's own units: the scale of the import is on the
        // insert and does not touch the block's coordinates.
        EXPECT_EQ(std::atof(GroupValue(model[0], " 13").c_str()), 10) << dxftest::Show(model[0]);
        // The second insert has no scale or rotation, so the far corner is (100 + 10, 50 + 4). The
        // import's own insert, scaled by 2 and turned by 30 degrees, would reach x = 117.3
        // instead.
        EXPECT_EQ(dxftest::HeaderPoint(im.lines, "$EXTMAX"), (std::vector<double>{110, 54})) << c.written;
        EXPECT_TRUE(im.messages.empty()) << c.written;
    }
}

TEST(Import, TheTitleBlockIsFilledByTagAndByPlaceholder)
{
    // Tags and placeholders are in one language and the field keys below in the other: the tag
    // Drawing Number is filled by numer_rysunku, {{date}} by data, and the Polish title tag by
    // drawing_title. PIECZATKA and nieznane have no field at all.
    const std::string entities =
        "0\nATTDEF\n8\n0\n10\n0\n20\n0\n40\n2\n1\n\n2\nTytu\xB3_rysunku\n70\n0\n"
        "0\nATTDEF\n8\n0\n10\n0\n20\n5\n40\n2\n1\n\n2\nDrawing Number\n70\n0\n"
        "0\nATTDEF\n8\n0\n10\n0\n20\n10\n40\n2\n1\n1:1\n2\nSKALA\n70\n0\n"
        "0\nATTDEF\n8\n0\n10\n0\n20\n15\n40\n2\n1\n\n2\nPIECZATKA\n70\n0\n"
        "0\nTEXT\n8\n0\n10\n0\n20\n20\n40\n2\n1\nz dnia {{date}} {{nieznane}}\n"
        "0\nMTEXT\n8\n0\n100\nAcDbEntity\n100\nAcDbMText\n10\n0\n20\n25\n40\n2\n1\n{{drawing_title}}\\Pdalej\n";
    dxf::CMapStringToString fields;
    // The literal is split after \xB3 because a hex escape takes in as many hex digits as follow,
    // and the "a" of the next letters is one.
    fields.SetAt("drawing_title", "Strop nad \xB3""azienk\xB9");
    fields.SetAt("numer_rysunku", "K-07");
    fields.SetAt("data", "2027-01-03");
    fields.SetAt("scale", "");  // no value: the template's stays
    Imported im = Import("fields", Entities(entities), &fields);
    ASSERT_TRUE(im.ok);
    Records model = BlockRecords(im.lines, "T");
    // All four definitions become records here along with the two texts, in file order, so the
    // indices below follow the entities above.
    ASSERT_EQ(model.size(), 6u);
    EXPECT_EQ(GroupValue(model[0], "  1"), "Strop nad \xB3""azienk\xB9");
    EXPECT_EQ(GroupValue(model[1], "  1"), "K-07");
    EXPECT_EQ(GroupValue(model[2], "  1"), "1:1");
    EXPECT_EQ(GroupValue(model[3], "  1"), "PIECZATKA");  // an empty definition shows its tag
    // Replacement works inside a longer text, and a placeholder without a field stays as written,
    // braces included.
    EXPECT_EQ(GroupValue(model[4], "  1"), "z dnia 2027-01-03 {{nieznane}}");
    // The paragraph code \P after the placeholder passes through untouched.
    EXPECT_EQ(GroupValue(model[5], "  1"), "Strop nad \xB3""azienk\xB9\\Pdalej");
    ASSERT_EQ(im.messages.size(), 1u);
    EXPECT_NE(im.messages[0].find("nr 20(Wektorys)"), std::string::npos) << im.messages[0];
    // SKALA is not listed: its field was given, though empty, so it does not count as a label
    // without one.
    EXPECT_NE(im.note.find("fields.in.dxf: etykiety bez pola: PIECZATKA, nieznane"), std::string::npos) << im.note;
}

TEST(Import, NamesTheDrawingHasKeepTheDrawingsDefinition)
{
    // SCIANY and OPIS meet names the drawing adds before the import; NOWA, WLASNY and KRESKI are
    // new to it. NOWA has flag 1, frozen, and colour 4.
    const std::string tables =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n"
        "0\nLTYPE\n2\nKRESKI\n70\n0\n3\n__ __\n72\n65\n73\n2\n40\n3\n49\n2\n49\n-1\n0\nENDTAB\n"
        "0\nTABLE\n2\nLAYER\n"
        "0\nLAYER\n2\nSCIANY\n70\n0\n62\n5\n6\nCONTINUOUS\n"
        "0\nLAYER\n2\nNOWA\n70\n1\n62\n4\n6\nKRESKI\n0\nENDTAB\n"
        "0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nOPIS\n70\n0\n40\n0\n41\n1\n3\narial.ttf\n0\nSTYLE\n2\nWLASNY\n70\n0\n3\nisocp.shx\n"
        "0\nENDTAB\n0\nENDSEC\n";
    // The entities spell the layer "sciany" and the style "wlasny", unlike the tables, so the test
    // also covers names that differ in case.
    const std::string file = tables + Entities(
        "0\nLINE\n8\nsciany\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nLINE\n8\nNOWA\n6\nKRESKI\n62\n1\n10\n0\n20\n0\n11\n1\n21\n1\n"
        "0\nTEXT\n8\n0\n7\nOPIS\n10\n0\n20\n0\n40\n1\n1\na\n0\nTEXT\n8\n0\n7\nwlasny\n10\n0\n20\n0\n40\n1\n1\nb\n").substr(0);
    // The callback runs ahead of the import, so these two definitions are the drawing's when the
    // file's arrive.
    Imported im = Import("names", file, nullptr, 1, [](CDXFDrawing& d) {
        d.AddLayer("Sciany", 2);
        d.AddStyle("OPIS", 6);
    });
    ASSERT_TRUE(im.ok);
    Records layers = dxftest::Records(dxftest::SectionBody(im.lines, "TABLES"), "LAYER");
    std::vector<std::string> names;
    // The padded values explain the blanks expected below: "0", a space and "     7" make "0
    // 7". A negative colour marks a layer as off, so NOWA's 4 becomes -4.
    for (const auto& l : layers)
        names.push_back(GroupValue(l, "  2") + " " + GroupValue(l, " 62") + " " + GroupValue(l, "  6"));
    // The drawing's layer keeps its colour; the file's frozen layer comes off, with its line type.
    EXPECT_EQ(names, (std::vector<std::string>{"0      7 CONTINUOUS", "Sciany      2 CONTINUOUS", "NOWA     -4 KRESKI"}));
    Records lineTypes = dxftest::Records(dxftest::SectionBody(im.lines, "TABLES"), "LTYPE");
    // The drawing writes three line types of its own first, so the imported one is at index 3.
    ASSERT_EQ(lineTypes.size(), 4u);
    EXPECT_EQ(GroupValue(lineTypes[3], "  2"), "KRESKI");
    // Both dash lengths, 2 and -1, came over with the name.
    EXPECT_EQ(Values(lineTypes[3], " 49").size(), 2u);
    Records styles = dxftest::Records(dxftest::SectionBody(im.lines, "TABLES"), "STYLE");
    std::vector<std::string> fonts;
    for (const auto& s : styles)
        fonts.push_back(GroupValue(s, "  2") + " " + GroupValue(s, "  3"));
    ASSERT_GE(fonts.size(), 3u);
    // The font on both sides is from the same record, so this line checks the name and its place
    // as last but one; the next line checks the font.
    EXPECT_EQ(fonts[fonts.size() - 2], "OPIS " + GroupValue(styles[fonts.size() - 2], "  3")) << dxftest::Show(fonts);
    EXPECT_NE(GroupValue(styles[fonts.size() - 2], "  3"), "arial.ttf");  // the drawing's own font
    // The name is spelled as the text spells it, the font comes from the table's WLASNY.
    EXPECT_EQ(fonts.back(), "wlasny isocp.shx");
    Records model = BlockRecords(im.lines, "T");
    ASSERT_EQ(model.size(), 4u);
    EXPECT_EQ(GroupValue(model[1], "  6"), "KRESKI");
    EXPECT_EQ(GroupValue(model[1], " 62"), "     1");
    // The first line has no colour group, which means by layer, and that is written out as 256.
    EXPECT_EQ(GroupValue(model[0], " 62"), "   256");
    EXPECT_TRUE(im.messages.empty());
}

// A file in code page 1252 (as LibreCAD writes releases 2000 and 2004) spells a Polish letter of a name
// \U+XXXX: the name is that letter here, meets the drawing's own and holds no backslash; a letter code
// page 1250 lacks stays an escape.
TEST(Import, ANameSpelledWithEscapesIsItsLetters)
{
    const std::string header = "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n";
    // The second name mixes two escapes with a plain \xF3, a letter with the same byte in code
    // pages 1252 and 1250. U+0416 is Cyrillic and has no byte in 1250.
    const std::string tables = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n"
                               "0\nLAYER\n2\n\\U+015ACIANY\n70\n0\n62\n5\n6\nCONTINUOUS\n"
                               "0\nLAYER\n2\nWARSTWA_\\U+017C\xF3\\U+0142ta\n70\n0\n62\n4\n6\nCONTINUOUS\n"
                               "0\nLAYER\n2\n\\U+0416\n70\n0\n62\n3\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n";
    // The sections are joined by hand because Entities has no place for TABLES; it adds the BLOCKS
    // and ENTITIES that follow them.
    const std::string file =
        "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n" + tables +
        Entities("0\nLINE\n8\n\\U+015ACIANY\n10\n0\n20\n0\n11\n1\n21\n1\n"
                 "0\nLINE\n8\nWARSTWA_\\U+017C\xF3\\U+0142ta\n10\n0\n20\n0\n11\n1\n21\n1\n"
                 "0\nLINE\n8\n\\U+0416\n10\n0\n20\n0\n11\n1\n21\n1\n"
                 "0\nINSERT\n8\n0\n2\nZNAK_\\U+0141UK\n10\n0\n20\n0\n",
                 BlockOf("ZNAK_\\U+0141UK", "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n1\n"));
    // \x8C is the byte of U+015A in code page 1250, so this layer and the file's \U+015ACIANY
    // differ in case alone. The literal is split because "c" is a hex digit.
    Imported im = Import("escaped_names", file, nullptr, 1, [](CDXFDrawing& d) { d.AddLayer("\x8C" "ciany", 2); });
    ASSERT_TRUE(im.ok);
    std::vector<std::string> layers;
    for (const auto& l : dxftest::Records(dxftest::SectionBody(im.lines, "TABLES"), "LAYER"))
        layers.push_back(GroupValue(l, "  2") + " " + GroupValue(l, " 62"));
    // Three layers beside "0" and not four: the file's first one merged into the drawing's and
    // kept colour 2. In the next name U+017C became \xBF and U+0142 became \xB3.
    EXPECT_EQ(layers, (std::vector<std::string>{"0      7", "\x8C" "ciany      2", "WARSTWA_\xBF\xF3\xB3ta      4",
                                                "\\U+0416      3"}));
    Records model = BlockRecords(im.lines, "T");
    ASSERT_EQ(Types(model), (std::vector<std::string>{"LINE", "LINE", "LINE", "INSERT"}));
    EXPECT_EQ(GroupValue(model[0], "  8"), "\x8C" "CIANY");  // the drawing's layer, equal by case
    // The block's name is decoded before the prefix "T_" is put on: U+0141 is \xA3 in code page
    // 1250. The insert and the definition must agree on it, or the insert would point at nothing.
    EXPECT_EQ(GroupValue(model[3], "  2"), "T_ZNAK_\xA3UK");
    EXPECT_EQ(Types(BlockRecords(im.lines, "T_ZNAK_\xA3UK")), (std::vector<std::string>{"CIRCLE"}));
    EXPECT_TRUE(im.messages.empty());
}

TEST(Import, TextsAreDecodedByTheFilesCodePageAndKeptAsFound)
{
    struct Case
    {
        const char* name;
        std::string header;
        std::string text;
        std::string written;
    };
    // In the first case \xC9 and \x8A mean the same letters in both code pages. \xC3 and \xA5 mean
    // others in 1250, so copying those bytes would change the text, and they are written as U+00C3
    // and U+00A5. In the UTF-8 case C5 BB is U+017B, byte \xAF in 1250, and D0 96 is U+0416, which
    // has none.
    const Case cases[] = {
        // Code page 1252: the letters code page 1250 has stay letters, the others are \U+ codes.
        {"cp1252", "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "\xC9 \x8A \xC3 \xA5", "\xC9 \x8A \\U+00C3 \\U+00A5"},
        {"cp1250", "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1250\n", "\xAF\xF3\xB3w", "\xAF\xF3\xB3w"},
        // From release 2007 on, UTF-8 whatever the code page says.
        {"utf8", "9\n$ACADVER\n1\nAC1032\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "\xC5\xBB\xC3\xB3\xC5\x82w \xD0\x96",
         "\xAF\xF3\xB3w \\U+0416"},
        // The codes a reader turns into signs stay as they were found.
        {"codes", "9\n$ACADVER\n1\nAC1032\n", "%%c12 %%d %%p \\U+2205", "%%c12 %%d %%p \\U+2205"},
    };
    for (const Case& c : cases) {
        Imported im = Import(std::string("page_") + c.name,
                             Entities("0\nTEXT\n8\n0\n10\n0\n20\n0\n40\n1\n1\n" + c.text + "\n", "", c.header));
        ASSERT_TRUE(im.ok) << c.name;
        Records model = BlockRecords(im.lines, "T");
        ASSERT_EQ(model.size(), 1u) << c.name;
        EXPECT_EQ(GroupValue(model[0], "  1"), c.written) << c.name;
        EXPECT_TRUE(im.messages.empty()) << c.name;
    }
}

TEST(Import, ABinaryFileGivesWhatItsAsciiFormGives)
{
    // The groups cover each width Binary writes: doubles, among them a negative, an exponent and
    // 0.1; two-byte numbers (62, 70, 72); a four-byte one (90); and text.
    const std::string ascii = Entities("0\nLINE\n8\nA\n62\n3\n10\n1.25\n20\n-2.5\n11\n1e3\n21\n0.1\n"
                                       "0\nLWPOLYLINE\n8\nA\n100\nAcDbEntity\n100\nAcDbPolyline\n90\n2\n70\n0\n10\n0\n20\n0\n"
                                       "42\n-0.25\n10\n5\n20\n5\n"
                                       "0\nTEXT\n8\nA\n10\n0\n20\n0\n40\n2.5\n1\nTekst\n72\n1\n11\n3\n21\n4\n");
    Imported text = Import("ascii_form", ascii);
    Imported binary = Import("binary_form", Binary(ascii));
    ASSERT_TRUE(text.ok);
    // The message is picked with a test for an empty list, since indexing an empty vector is
    // undefined.
    ASSERT_TRUE(binary.ok) << (binary.messages.empty() ? "" : binary.messages[0]);
    Records a = BlockRecords(text.lines, "T"), b = BlockRecords(binary.lines, "T");
    // Without this check two empty lists, from two imports that lost everything, would compare as
    // equal.
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(GroupValue(a[0], " 11"), "1000.000000");
    EXPECT_EQ(GroupValue(b[1], " 42"), "-0.25");
}

TEST(Import, ASplineIsAPolylineWithinItsChordTolerance)
{
    struct Case
    {
        const char* name;
        std::string groups;  // degree, knots and control points
        // The exact curve for t from 0 to 1, worked out from the control points. For the arch, x =
        // 2t(1-t)*50 + t^2*100 = 100t and y = 2t(1-t)*100 = 200t(1-t), with its top at (50, 50).
        std::function<std::pair<double, double>(double)> curve;
        double diagonal;  // of the control points' box
    };
    const Case cases[] = {
        // A quadratic B-spline of one span, B(t) = (1-t)^2 P0 + 2t(1-t) P1 + t^2 P2.
        {"arch",
         "71\n2\n72\n6\n73\n3\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n"
         "10\n0\n20\n0\n30\n0\n10\n50\n20\n100\n30\n0\n10\n100\n20\n0\n30\n0\n",
         [](double t) { return std::make_pair(100 * t, 200 * t * (1 - t)); }, std::hypot(100.0, 100.0)},
        // A cubic S of one span, as LibreCAD writes a frame drawn through four points: its middle lies on
        // the chord of its ends, the curve does not.
        {"s_curve",
         "71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
         "10\n30\n20\n120\n30\n0\n10\n60\n20\n160\n30\n0\n10\n90\n20\n110\n30\n0\n10\n120\n20\n150\n30\n0\n",
         [](double t) {
             // The cubic Bernstein weights. At t = 0.5 they give (75, 135), the middle of the
             // chord from (30, 120) to (120, 150), so a subdivision that tested the midpoint alone
             // would stop at one straight segment. At t = 0.25 the curve is at (52.5, 135.9),
             // where the chord is at 127.5.
             double u = 1 - t, b0 = u * u * u, b1 = 3 * t * u * u, b2 = 3 * t * t * u, b3 = t * t * t;
             return std::make_pair(30 * b0 + 60 * b1 + 90 * b2 + 120 * b3, 120 * b0 + 160 * b1 + 110 * b2 + 150 * b3);
         },
         std::hypot(90.0, 50.0)},
    };
    for (const Case& c : cases) {
        Imported im = Import(std::string("spline_") + c.name,
                             Entities("0\nSPLINE\n8\n0\n100\nAcDbEntity\n100\nAcDbSpline\n70\n8\n" + c.groups));
        ASSERT_TRUE(im.ok) << c.name;
        Records model = BlockRecords(im.lines, "T");
        ASSERT_EQ(Types(model), (std::vector<std::string>{"LWPOLYLINE"})) << c.name;
        // The vertices are in the file's own units, as the import's scale and rotation are on the
        // insert, so they compare directly with the curve.
        std::vector<std::string> xs = Values(model[0], " 10"), ys = Values(model[0], " 20");
        // The bounds catch both a curve left too coarse and one cut into needlessly many pieces.
        ASSERT_GT(xs.size(), 8u) << c.name;
        ASSERT_LT(xs.size(), 200u) << c.name;
        // Every point of the curve lies within the tolerance (1/1000 of the control box's diagonal) of a chord.
        const double tolerance = 1e-3 * c.diagonal;
        // Takes 1001 points of the exact curve and finds for each the distance to the nearest
        // chord. For the arch the tolerance is about 0.141, for the S about 0.103.
        for (int k = 0; k <= 1000; ++k) {
            auto p = c.curve(k / 1000.0);
            double best = 1e300;
            for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
                double ax = std::stod(xs[i]), ay = std::stod(ys[i]), bx = std::stod(xs[i + 1]), by = std::stod(ys[i + 1]);
                double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
                // The foot of the perpendicular as a fraction of the chord, held to 0..1 so that
                // distance is measured to the segment and not to its endless line. Two vertices in
                // one place have length 0 and would otherwise divide by it.
                double u = len2 == 0 ? 0 : std::max(0.0, std::min(1.0, ((p.first - ax) * dx + (p.second - ay) * dy) / len2));
                best = std::min(best, std::hypot(p.first - ax - u * dx, p.second - ay - u * dy));
            }
            // One percent is left over for the rounding of the coordinates as decimals in the
            // file.
            EXPECT_LE(best, tolerance * 1.01) << c.name << " at t = " << k / 1000.0;
        }
    }
}

TEST(Import, AFileThatCannotBeReadLeavesTheDrawingAsItWas)
{
    std::string binary = Binary(Entities("0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n"));
    std::string deep;
    // B0 inserts B1 and so on to B17, which inserts B18, a chain of 19 blocks that holds no loop.
    // It is thus refused for its depth and not as a block inserting itself.
    for (int i = 0; i < 18; ++i)
        deep += BlockOf("B" + std::to_string(i), "0\nINSERT\n8\n0\n2\nB" + std::to_string(i + 1) + "\n10\n0\n20\n0\n");
    deep += BlockOf("B18", "0\nPOINT\n8\n0\n10\n0\n20\n0\n");
    // A holds 1000 lines, B inserts A 101 times and C inserts B 101 times: 101 * 101 * 1000 =
    // 10,201,000 lines from a small file, just above the limit. With 100 inserts each it would be
    // 10,000,000, which is not more than the limit.
    std::string many = BlockOf("A", [] {
        std::string lines;
        for (int i = 0; i < 1000; ++i)
            lines += "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
        return lines;
    }());
    for (const char* outer : {"B", "C"}) {
        std::string inserts;
        for (int i = 0; i < 101; ++i)
            inserts += std::string("0\nINSERT\n8\n0\n2\n") + (outer[0] == 'B' ? "A" : "B") + "\n10\n0\n20\n0\n";
        many += BlockOf(outer, inserts);
    }
    struct Case
    {
        const char* name;
        std::string bytes;
        // A piece of the reason expected in the note; the message is the same for all cases.
        const char* why;
    };
    // In cut_binary the nine bytes taken off are the six of the EOF record and the last three of
    // ENDSEC, so the stream ends inside a text that has no zero byte. In long_line the value is
    // 1048577 bytes, one above the limit.
    const Case cases[] = {
        {"not_dxf", "Hello, this is a letter.\n", "\"Hello, this is a letter.\" is not a group code"},
        {"empty", "", "it is not a DXF file: it holds no record"},
        {"other_record", "0\nLINE\n8\n0\n", "it is not a DXF file: it begins with \"LINE\", not a SECTION (line 1)"},
        {"cut_binary", binary.substr(0, binary.size() - 9), "the binary group stream is broken at byte"},
        {"self_insert",
         Entities("0\nINSERT\n8\n0\n2\nRAMA\n10\n0\n20\n0\n",
                  BlockOf("RAMA", "0\nINSERT\n8\n0\n2\nTABLICZKA\n10\n0\n20\n0\n") +
                      BlockOf("TABLICZKA", "0\nINSERT\n8\n0\n2\nRAMA\n10\n0\n20\n0\n")),
         "inserts itself through"},
        // A block inserted, then defined again as an external reference in a later BLOCKS section.
        {"xref_after",
         Entities("0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n", BlockOf("A", "0\nPOINT\n8\n0\n10\n0\n20\n0\n")).substr(0,
             Entities("0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n", BlockOf("A", "0\nPOINT\n8\n0\n10\n0\n20\n0\n")).size() - 6) +
             "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nA\n70\n4\n10\n0\n20\n0\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n",
         "a block it inserts is defined again as a layout or an external reference"},
        // Names a table may not hold, made fit: two become one.
        {"same_names",
         Entities("0\nINSERT\n8\n0\n2\nA<\n10\n0\n20\n0\n0\nINSERT\n8\n0\n2\nA>\n10\n0\n20\n0\n",
                  BlockOf("A<", "0\nPOINT\n8\n0\n10\n0\n20\n0\n") + BlockOf("A>", "0\nPOINT\n8\n0\n10\n1\n20\n0\n")),
         "two of its blocks are named"},
        {"too_deep", Entities("0\nINSERT\n8\n0\n2\nB0\n10\n0\n20\n0\n", deep), "nested deeper than 16"},
        {"too_much", Entities("0\nINSERT\n8\n0\n2\nC\n10\n0\n20\n0\n", many), "it would draw more than 10000000"},
        {"long_line", "0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\n" + std::string((1u << 20) + 1, 'x') + "\n",
         "is longer than 1048576 bytes"},
    };
    // The yardstick: a drawing with the same settings and the same single line but no import. Its
    // inner block ends before the file is read, so the file is complete.
    const std::string plain = dxftest::TempPath("refused_none.dxf");
    {
        CDXFDrawing d(plain.c_str(), "0", 7, 1);
        d.Line(0, 0, 1, 1);
    }
    const std::vector<std::string> without = dxftest::FileLines(plain);
    for (const Case& c : cases) {
        // The line drawn first must match the one in the yardstick, as the two files are compared
        // whole below.
        Imported im = Import(std::string("refused_") + c.name, c.bytes, nullptr, 1, [](CDXFDrawing& d) { d.Line(0, 0, 1, 1); });
        EXPECT_FALSE(im.ok) << c.name;
        ASSERT_EQ(im.messages.size(), 1u) << c.name;
        EXPECT_EQ(im.messages[0], "B\xB3""ad nr 19(Wektorys): Nie wczytano pliku DXF! Rysunek pozostawiono bez niego.");
        EXPECT_NE(im.note.find(std::string("refused_") + c.name + ".in.dxf: "), std::string::npos) << im.note;
        EXPECT_NE(im.note.find(c.why), std::string::npos) << c.name << ": " << im.note;
        // A layer, block or style left behind by a refused file would show here as a difference.
        EXPECT_TRUE(dxftest::SameLines(im.lines, without)) << c.name;
    }
    // No file, and a block name the drawing has.
    dxftest::MessageCapture capture;
    CDXFDrawing d(dxftest::TempPath("refused_names.dxf").c_str(), "0", 7, 1);
    // Each note is copied right after its call, because the next import replaces it; the messages
    // add up in one capture instead.
    std::vector<std::string> notes;
    EXPECT_FALSE(d.InsertFile(dxftest::TempPath("no-such-file.dxf").c_str(), "T", 0, 0, 1, 0));
    notes.push_back(d.GetImportNote().GetString());
    // The failed call above used the name T, and it is still free for the drawing to define.
    d.BeginBlock("T");
    d.Line(0, 0, 1, 1);
    d.EndBlock();
    const std::string template_ = dxftest::TempPath("refused_names.in.dxf");
    Write(template_, Entities("0\nPOINT\n8\n0\n10\n0\n20\n0\n"));
    // The small "t" meets the block "T": names are compared without regard to case.
    EXPECT_FALSE(d.InsertFile(template_.c_str(), "t", 0, 0, 1, 0));
    notes.push_back(d.GetImportNote().GetString());
    // The scale, the argument before the last, is 0 here.
    EXPECT_FALSE(d.InsertFile(template_.c_str(), "U", 0, 0, 0, 0));
    notes.push_back(d.GetImportNote().GetString());
    // A folder (and a device or a pipe) is not read: it has no end, or keeps the reader waiting.
    EXPECT_FALSE(d.InsertFile(DXF_TEST_OUT_DIR, "U", 0, 0, 1, 0));
    notes.push_back(d.GetImportNote().GetString());
    // One message for each of the four refusals, and none from the block drawn between them.
    EXPECT_EQ(capture.Messages().size(), 4u);
    EXPECT_NE(notes[0].find("it cannot be opened"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("the drawing has a block named \"t\" already"), std::string::npos) << notes[1];
    EXPECT_NE(notes[2].find("not above 0"), std::string::npos) << notes[2];
    EXPECT_NE(notes[3].find("it is not a regular file"), std::string::npos) << notes[3];
    // U was the name in two refused calls and can still be used. The same source file now goes in,
    // so the refusals above were due to the arguments, not to its contents.
    EXPECT_TRUE(d.InsertFile(template_.c_str(), "U", 0, 0, 1, 0)) << d.GetImportNote().GetString();
    // A clean import empties the note left by the refusal before it.
    EXPECT_TRUE(d.GetImportNote().IsEmpty());
}

TEST(Import, AStyleOfAFileRefusedIsTheDrawingsToAddAgain)
{
    // The file both defines the style WLASNY, used by its text, and holds a block A that inserts
    // itself. The second makes the import fail, so the style must not remain known to the drawing.
    const std::string file =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n0\nSTYLE\n2\nWLASNY\n70\n0\n3\nisocp.shx\n0\nENDTAB\n0\nENDSEC\n" +
        Entities("0\nTEXT\n8\n0\n7\nWLASNY\n10\n0\n20\n0\n40\n1\n1\na\n0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n",
                 BlockOf("A", "0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n"));
    Imported im = Import("style_refused", file, nullptr, 1, [](CDXFDrawing& d) { d.Line(0, 0, 1, 1); });
    ASSERT_FALSE(im.ok);
    const std::string path = dxftest::TempPath("style_again.dxf"), source = dxftest::TempPath("style_again.in.dxf");
    Write(source, file);
    std::vector<std::string> messages;
    {
        dxftest::MessageCapture capture;
        CDXFDrawing d(path.c_str(), "0", 7, 1);
        EXPECT_FALSE(d.InsertFile(source.c_str(), "T", 0, 0, 1, 0));
        // Added after the refusal: were the name still taken as present, this call would add
        // nothing and the style would be absent from the file written.
        d.AddStyle("WLASNY", 6);
        d.SetCurrentStyle("WLASNY");
        d.Text(0, 0, "b", 0, 0, 0);
        messages = capture.Messages();
    }
    ASSERT_EQ(messages.size(), 1u);  // the refusal, and no style missing
    // The style must be in the file's table as well; the absence of a message alone would not show
    // that.
    Records styles = dxftest::Records(dxftest::SectionBody(dxftest::FileLines(path), "TABLES"), "STYLE");
    std::vector<std::string> names;
    for (const auto& s : styles)
        names.push_back(GroupValue(s, "  2"));
    EXPECT_NE(std::find(names.begin(), names.end(), "WLASNY"), names.end()) << dxftest::Show(names);
}

}  // namespace
