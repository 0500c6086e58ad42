// Names and references a reader would refuse: table names with bytes CAD programs forbid, insertions of
// blocks never defined, texts in styles never added, colour indexes out of range.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

namespace {
using Lines = std::vector<std::string>;
using Record = std::vector<std::string>;
using Draw = std::function<void(CDXFDrawing&)>;

std::string Value(const Record& r, const std::string& code) { return dxftest::GroupValue(r, code); }

// Every group 2 (table record and block names) and 8 (layer of a record) value of a file.
Lines NamesIn(const Lines& file, const std::string& code)
{
    Lines names;
    for (size_t i = 0; i + 1 < file.size(); i += 2)
        if (file[i] == code)
            names.push_back(file[i + 1]);
    return names;
}

size_t Count(const Lines& lines, const std::string& value) { return std::count(lines.begin(), lines.end(), value); }

size_t CountMessages(const dxftest::MessageCapture& m, const std::string& number)
{
    const std::string head = "B\xB3""ad nr " + number + "(Wektorys)";
    return std::count_if(m.Messages().begin(), m.Messages().end(),
                         [&](const std::string& s) { return s.compare(0, head.size(), head) == 0; });
}

TEST(Names, ForbiddenBytesBecomeUnderscoresWhereverTheNameIsUsed)
{
    struct Case
    {
        CString name;
        std::string written;
    } cases[] = {
        {"OSIE/1:2", "OSIE_1_2"},
        {"<a>\\\"b\";?*|,=`", "_a___b________"},
        {CString("A\0B", 3), "A_B"},
        {"tab\there\x7F", "tab_here_"},
        {"", "_"},
        {"Stal \xA3\xB9\xEA", "Stal \xA3\xB9\xEA"},  // letters of the code page stay
        {"\x81\x83-\x88\x90\x98", "__-___"},  // bytes the code page leaves undefined
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        dxftest::MessageCapture messages;
        std::string path = dxftest::TempPath("names.dxf");
        {
            CDXFDrawing d(path.c_str(), c.name, 7, 1);
            d.AddLayer(c.name, 1);  // the same layer, not a second one
            d.SetCurrentLayer("0");
            d.SetCurrentLayer(c.name);
            EXPECT_STREQ(c.written.c_str(), d.GetCurrentLayer());
            d.AddStyle(c.name, 6);
            d.SetCurrentStyle(c.name);
            d.BeginBlock(c.name);
            d.Point(0, 0);
            d.EndBlock();
            d.InsertBlock(c.name, 1, 1);
            d.Text(0, 0, 1.0, "a", 0, 4, 0);
        }
        Lines file = dxftest::FileLines(path);
        std::vector<Record> layers = dxftest::Records(dxftest::Section(file, "TABLES"), "LAYER");
        ASSERT_EQ(layers.size(), 2u);  // the name and "0"
        EXPECT_EQ(Value(layers[0], "  2"), c.written);
        EXPECT_EQ(Count(NamesIn(dxftest::SectionBody(file, "ENTITIES"), "  8"), c.written), 2u);  // insert, text
        EXPECT_EQ(Count(NamesIn(file, "  2"), c.written), 5u);  // layer, style, block record, block, insert
        EXPECT_EQ(Count(NamesIn(file, "  3"), c.written), 1u);  // the block's second name
        std::vector<Record> texts = dxftest::EntityRecords(path, "TEXT");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(Value(texts[0], "  7"), c.written);
        EXPECT_EQ(dxftest::EntityRecords(path, "INSERT").size(), 1u);
        EXPECT_EQ(CountMessages(messages, "11"), c.written == c.name.GetString() ? 0u : 1u);
        EXPECT_TRUE(messages.Messages().size() == CountMessages(messages, "11"));
    }
    // All of them in one drawing: a reader takes every name.
    std::string path = dxftest::TempPath("all_names.dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, 1);
        for (const Case& c : cases) {
            d.AddLayer(c.name, 2);
            d.SetCurrentLayer(c.name);
            d.AddStyle(c.name, 6);
            d.SetCurrentStyle(c.name);
            d.BeginBlock(c.name);
            d.Text(0, 0, 1.0, "a", 0, 4, 0);
            d.EndBlock();
            d.InsertBlock(c.name, 1, 1);
        }
    }
    DXF_SKIP_WITHOUT_READERS();
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
}

// Readers take table names equal by case for one, and names the mapping makes equal are equal: the
// file holds one record of such names, the first; a block defined again under one is dropped (message
// 17), and an insertion of a spelling whose own definition was dropped is left out (message 12).
TEST(Names, NamesThatMeetAreOneRecord)
{
    struct Case
    {
        const char* what;
        Draw draw;
        const char* table;   // the table whose names are counted
        Lines names;         // its added names, in order
        Lines inserts;       // as ezdxf resolves them: name -> block: the block's point
        Lines messages;      // numbers shown
    } cases[] = {
        {"layers by the mapping", [](CDXFDrawing& d) { d.AddLayer("A/B", 1); d.AddLayer("A:B", 2); },
         "LAYER", {"L1", "0", "A_B"}, {}, {"11"}},
        {"layers by case", [](CDXFDrawing& d) { d.AddLayer("Osie", 1); d.AddLayer("OSIE", 2); d.AddLayer("osie", 3); },
         "LAYER", {"L1", "0", "Osie"}, {}, {}},
        {"styles by case; a text in either spelling in the first", [](CDXFDrawing& d) {
             d.AddStyle("Pret", 6);
             d.AddStyle("PRET", 7);
             d.SetCurrentStyle("PRET");
             d.Text(0, 0, 1.0, "a", 0, 4, 0);
         },
         "STYLE", {"STANDARD", "Symbol", "Pret"}, {}, {}},
        {"blocks by the mapping: both insertions are the first", [](CDXFDrawing& d) {
             d.BeginBlock("X/1");
             d.Point(1, 1);
             d.EndBlock();
             d.BeginBlock("X:1");
             d.Point(2, 2);
             d.EndBlock();
             d.InsertBlock("X/1", 0, 0);
             d.InsertBlock("X:1", 5, 0);
         },
         "BLOCK_RECORD", {"*MODEL_SPACE", "*PAPER_SPACE", "X_1"}, {"X_1 -> X_1: 1 1", "X_1 -> X_1: 1 1"}, {"11", "17"}},
        {"blocks by case: the second spelling's insertion is left out", [](CDXFDrawing& d) {
             d.InsertBlock("BLOK", 5, 0);  // before either definition
             d.BeginBlock("Blok");
             d.Point(1, 1);
             d.EndBlock();
             d.BeginBlock("BLOK");
             d.Point(2, 2);
             d.EndBlock();
             d.InsertBlock("Blok", 0, 0);
         },
         "BLOCK_RECORD", {"*MODEL_SPACE", "*PAPER_SPACE", "Blok"}, {"Blok -> Blok: 1 1"}, {"17", "12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dxftest::MessageCapture messages;
        std::string path = dxftest::TempPath("met_names.dxf");
        {
            CDXFDrawing d(path.c_str(), "L1", 7, 1);
            c.draw(d);
        }
        Lines file = dxftest::FileLines(path);
        Lines names;
        for (const Record& r : dxftest::Records(dxftest::Section(file, "TABLES"), c.table))
            names.push_back(Value(r, "  2"));
        EXPECT_EQ(names, c.names);
        for (const Record& r : dxftest::EntityRecords(path, "TEXT"))
            EXPECT_EQ(Value(r, "  7"), "Pret");
        Lines shown;
        for (const std::string& m : messages.Messages())
            shown.push_back(m.substr(8, m.find('(') - 8));  // after "Bład nr "
        EXPECT_EQ(shown, c.messages);
        if (!dxftest::ReadersAvailable())
            continue;
        dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
        EXPECT_TRUE(audit.ok) << audit.output;
        dxftest::ReaderResult inserts = dxftest::EzdxfInserts(path);
        ASSERT_TRUE(inserts.ok) << inserts.output;
        Lines resolved;
        for (std::size_t at = 0, end; (end = inserts.output.find('\n', at)) != std::string::npos; at = end + 1)
            resolved.push_back(inserts.output.substr(at, end - at));
        EXPECT_EQ(resolved, c.inserts);
    }
}

// A byte code page 1250 leaves undefined cannot be decoded by readers: in a text it is written as '?',
// wherever the text is, and the user is told once.
TEST(Texts, BytesTheCodePageLeavesUndefinedBecomeQuestionMarks)
{
    dxftest::MessageCapture messages;
    std::string path = dxftest::TempPath("undefined_bytes.dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, 1);
        d.Text(0, 0, 1.0, "a\x81""b\x83""c\x88\x90\x98\xA3?", 0, 4, 0);
        d.BeginBlock("B");
        d.Text(0, 0, 1.0, "\x98", 0, 4, 0);
        d.EndBlock();
        d.InsertBlock("B", 0, 0);
        d.DimensionLine("120\x90", 0, 0, 120, 0, 0, 10, 2, 1, 1, 5, 0);
    }
    Lines file = dxftest::FileLines(path);
    EXPECT_EQ(NamesIn(dxftest::SectionBody(file, "ENTITIES"), "  1"), (Lines{"a?b?c???\xA3?", "120?"}));  // TEXT, DIMENSION
    Lines blocks = NamesIn(dxftest::SectionBody(file, "BLOCKS"), "  1");
    EXPECT_EQ(Count(blocks, "?"), 1u);
    EXPECT_EQ(Count(blocks, "120?"), 1u);
    EXPECT_EQ(CountMessages(messages, "16"), 1u);
    EXPECT_EQ(messages.Messages().size(), 1u);
    DXF_SKIP_WITHOUT_READERS();
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
}

// A drawing with an insertion of a block that is never defined writes the same bytes as one without it.
TEST(References, InsertOfAnUndefinedBlockIsLeftOutWhole)
{
    auto draw = [](bool withStray) {
        return [withStray](CDXFDrawing& d) {
            d.InsertBlock("Later", 2, 3);  // defined below: stays
            d.Line(0, 0, 1, 1);
            if (withStray) {
                d.InsertBlock("Never", 500, 500);
                d.InsertBlock("Never", -9, 0);
            }
            d.BeginBlock("Later");
            d.Circle(0, 0, 1);
            d.EndBlock();
        };
    };
    dxftest::MessageCapture messages;
    Lines with = dxftest::DrawnLines("stray_insert.dxf", draw(true));
    EXPECT_EQ(CountMessages(messages, "12"), 1u);
    Lines without = dxftest::DrawnLines("no_stray_insert.dxf", draw(false));
    EXPECT_EQ(messages.Messages().size(), 1u);
    EXPECT_TRUE(dxftest::SameLines(with, without));
    std::vector<Record> inserts = dxftest::Records(dxftest::Section(with, "ENTITIES"), "INSERT");
    ASSERT_EQ(inserts.size(), 1u);
    EXPECT_EQ(Value(inserts[0], "  2"), "Later");
}

TEST(References, TextInAStyleNeverAddedIsWrittenInStandard)
{
    dxftest::MessageCapture messages;
    std::string path = dxftest::TempPath("styles.dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, 1);
        d.SetCurrentStyle("Missing");
        d.Text(0, 0, 1.0, "a", 0, 4, 0);
        d.BeginBlock("B");
        d.Text(0, 0, 1.0, "b", 0, 4, 0);
        d.EndBlock();
        d.SetCurrentStyle("Added later");
        d.Text(0, 0, 1.0, "c", 0, 4, 0);
        d.AddStyle("Added later", 6);
        d.SetCurrentStyle("Symbol");
        d.Text(0, 0, 1.0, "d", 0, 4, 0);
    }
    Lines file = dxftest::FileLines(path);
    EXPECT_EQ(NamesIn(dxftest::SectionBody(file, "ENTITIES"), "  7"), (Lines{"STANDARD", "Added later", "Symbol"}));
    EXPECT_EQ(NamesIn(dxftest::SectionBody(file, "BLOCKS"), "  7"), (Lines{"STANDARD"}));
    EXPECT_EQ(CountMessages(messages, "13"), 1u);
    EXPECT_EQ(messages.Messages().size(), 1u);
    DXF_SKIP_WITHOUT_READERS();
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
}

TEST(References, ColourOutsideTheIndexRangeKeepsThePreviousOne)
{
    dxftest::MessageCapture messages;
    long entity = 0, hatch = 0;
    Lines file = dxftest::DrawnLines("colours.dxf", [&](CDXFDrawing& d) {
        d.AddLayer("Off", -5);  // a layer's negative colour means "off" and stays
        for (long c : {5L, -1L, 257L, LONG_MAX, LONG_MIN})
            d.SetCurrentColor(c);
        entity = d.GetCurrentColor();
        d.SetCurrentHatchColor(0);
        d.SetCurrentHatchColor(256);
        d.SetCurrentHatchColor(1000);
        hatch = d.GetCurrentHatchColor();
        d.SetCurrentHatch(98, 1.0);
        d.Circle(0, 0, 1);
    });
    EXPECT_EQ(entity, 5);
    EXPECT_EQ(hatch, 256);
    EXPECT_EQ(NamesIn(dxftest::SectionBody(file, "ENTITIES"), " 62"), (Lines{"     5", "   256"}));
    std::vector<Record> layers = dxftest::Records(dxftest::Section(file, "TABLES"), "LAYER");
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(Value(layers[2], " 62"), "    -5");
    EXPECT_EQ(CountMessages(messages, "14"), 1u);
    EXPECT_EQ(messages.Messages().size(), 1u);
}
}  // namespace
