// Block definitions: the BLOCKS section, the BLOCK ... ENDBLK record and its handles, the BLOCK_RECORD
// entries, and where INSERT goes.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Lines = std::vector<std::string>;
using Record = std::vector<std::string>;
using Draw = std::function<void(CDXFDrawing&)>;

// Each call draws to a fresh path, so the shared name "blocks.dxf" does not make tests overwrite
// each other's files.
Lines DrawFile(const Draw& draw, int version = 1) { return dxftest::DrawnLines("blocks.dxf", draw, version); }
std::string Value(const Record& r, const std::string& code) { return dxftest::GroupValue(r, code); }

// The two fixed definitions every file starts its BLOCKS section with.
const Lines kFixedBlocks = {
    "  0", "BLOCK", "  5", "19", "100", "AcDbEntity", "  8", "0", "100", "AcDbBlockBegin", "  2", "*MODEL_SPACE",
    " 70", "     0", " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000", "  3", "*MODEL_SPACE", "  1", "",
    "  0", "ENDBLK", "  5", "1A", "100", "AcDbEntity", "  8", "0", "100", "AcDbBlockEnd",
    "  0", "BLOCK", "  5", "16", "100", "AcDbEntity", " 67", "     1", "  8", "0", "100", "AcDbBlockBegin",
    "  2", "*PAPER_SPACE", " 70", "     0", " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000",
    "  3", "*PAPER_SPACE", "  1", "",
    "  0", "ENDBLK", "  5", "17", "100", "AcDbEntity", " 67", "     1", "  8", "0", "100", "AcDbBlockEnd",
};

// Returns the BLOCKS section body after the fixed definitions.
Lines DefinedBlocks(const Lines& file)
{
    Lines body = dxftest::SectionBody(file, "BLOCKS");
    EXPECT_GE(body.size(), kFixedBlocks.size());
    EXPECT_TRUE(std::equal(kFixedBlocks.begin(), kFixedBlocks.end(), body.begin()))
        << dxftest::Show(Lines(body.begin(), body.begin() + static_cast<long>(std::min(body.size(), kFixedBlocks.size()))));
    // The smaller size keeps the start inside the body when it is shorter than the fixed part; the
    // result is then empty.
    return Lines(body.begin() + static_cast<long>(std::min(body.size(), kFixedBlocks.size())), body.end());
}

// Closing a block that was not opened must leave no trace, in either version.
TEST(Blocks, WithoutDefinitionsOnlyTheFixedOnesAreWritten)
{
    for (int version : {1, 0}) {
        Lines file = DrawFile([](CDXFDrawing& d) { d.EndBlock(); }, version);  // nothing open: nothing happens
        EXPECT_TRUE(DefinedBlocks(file).empty());
        // Counts in the whole section, where the two fixed definitions are still present;
        // DefinedBlocks has already cut them off.
        EXPECT_TRUE(dxftest::Records(dxftest::Section(file, "BLOCKS"), "BLOCK").size() == 2);
    }
}

TEST(Blocks, DefinitionIsWrittenBlockMembersEndblkWithRisingHandles)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("B");
        d.Line(2, 3, 5, 1);
        d.Point(4, 4);
        d.EndBlock();
    });
    std::vector<Record> r = dxftest::AllRecords(DefinedBlocks(file));
    // Stops the test here on a wrong count, because the lines below index up to r[3].
    ASSERT_EQ(r.size(), 4u);
    // The other handles are checked relative to this one, so the test does not depend on where
    // numbering starts.
    long block = std::stol(dxftest::HandleOf(r[0]));
    // The base point is the smallest x and y of the members: the line from (2, 3) to (5, 1) gives
    // 2 and 1, and the point (4, 4) lowers neither.
    Record expectedBlock = {"  0", "BLOCK", "  5", dxftest::HandleOf(r[0]), "100", "AcDbEntity", "  8", "L1",
                            "100", "AcDbBlockBegin", "  2", "B", " 70", "    64",
                            " 10", "  2.000000", " 20", "  1.000000", " 30", "  0.000000", "  3", "B", "  1", ""};
    EXPECT_EQ(r[0], expectedBlock) << dxftest::Show(r[0]);
    EXPECT_EQ(r[1][1], "LINE");
    EXPECT_EQ(r[2][1], "POINT");
    // ENDBLK takes its handle after the members: block, line and point have h, h + 1 and h + 2, so
    // it gets h + 3.
    EXPECT_EQ(r[3], (Record{"  0", "ENDBLK", "  5", std::to_string(block + 3), "100", "AcDbEntity", "  8", "L1",
                            "100", "AcDbBlockEnd"}));
    EXPECT_EQ(dxftest::HandleOf(r[1]), std::to_string(block + 1));
    EXPECT_EQ(dxftest::HandleOf(r[2]), std::to_string(block + 2));
}

// With no member to lower it, the minimum keeps its starting value of 1.7e308, and that goes out
// as the base point.
TEST(Blocks, EmptyDefinitionHasTheUntouchedMinimumAsBasePoint)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("E");
        d.EndBlock();
    });
    std::vector<Record> r = dxftest::AllRecords(DefinedBlocks(file));
    ASSERT_EQ(r.size(), 2u);
    // Printed with "%10f" the number has 309 digits, a point and six decimals, 316 characters in
    // all, far beyond the width of 10.
    char full[512];
    std::snprintf(full, sizeof full, "%10f", 1.7e308);
    EXPECT_EQ(Value(r[0], " 10"), full);
    EXPECT_EQ(Value(r[0], " 20"), full);
    EXPECT_EQ(r[1][1], "ENDBLK");
}

// Returns the names in the BLOCK_RECORD entries of the TABLES section.
Lines BlockRecordNames(const Lines& file)
{
    // Asks for the BLOCK_RECORD type, so the TABLE record that heads the entries is not among the
    // names.
    Lines names;
    for (const Record& r : dxftest::Records(dxftest::Section(file, "TABLES"), "BLOCK_RECORD"))
        names.push_back(Value(r, "  2"));
    return names;
}

// Readers would merge two definitions of a name: the second is dropped (message 17), the first kept.
TEST(Blocks, SameNameTwiceKeepsTheFirstDefinition)
{
    // Has to exist before the drawing, since the message is collected while the block calls and
    // the closing of the file run.
    dxftest::MessageCapture messages;
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("Twice");
        d.Point(1, 1);
        d.EndBlock();
        d.BeginBlock("Twice");
        d.Point(2, 2);
        d.EndBlock();
    });
    std::vector<Record> blocks = dxftest::Records(DefinedBlocks(file), "BLOCK");
    ASSERT_EQ(blocks.size(), 1u);
    // The base point tells the two definitions apart: the first has its point at 1, the second at
    // 2.
    EXPECT_EQ(Value(blocks[0], " 10"), "  1.000000");
    Lines names = BlockRecordNames(file);
    // The dropped definition must not leave a second table entry either.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Twice"), 1);
    // Compares the whole list, so a repeated or additional message fails the test too.
    EXPECT_EQ(messages.Messages(), std::vector<std::string>{DXFMessageText(DXFMessageId::BlockDefinedAgain)});
}

// Opening a block while another is open drops the open one with its members, and a block still
// open when the drawing is destroyed is not written.
TEST(Blocks, DefinitionDroppedOrLeftOpenIsNotWritten)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("Dropped");
        d.Line(0, 0, 1, 1);
        d.BeginBlock("Kept");
        d.Point(3, 3);
        d.EndBlock();
        d.EndBlock();  // nothing open any more
        d.BeginBlock("Open");
        d.Circle(0, 0, 1);
    });
    std::vector<Record> blocks = dxftest::Records(DefinedBlocks(file), "BLOCK");
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(Value(blocks[0], "  2"), "Kept");
    Lines names = BlockRecordNames(file);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Kept"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Dropped"), 0);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Open"), 0);
    // The members of the dropped and the unfinished definition must not turn up as ordinary
    // entities.
    EXPECT_TRUE(dxftest::SectionBody(file, "ENTITIES").empty());
}

// An INSERT skips the open definition, while the point drawn right after it still becomes a
// member.
TEST(Blocks, InsertGoesToEntitiesEvenWhileADefinitionIsOpen)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("B");
        d.SetCurrentLayer("Other");
        d.SetCurrentColor(5);
        d.InsertBlock("B", 4, 6);
        d.Point(1, 1);
        d.EndBlock();
        d.InsertBlock("Never defined", -1, 0);  // left out: no definition by the time the file is written
    });
    std::vector<Record> entities = dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES"));
    // One entity is left of two inserts, as the one naming an undefined block is not written.
    ASSERT_EQ(entities.size(), 1u);
    // The insert carries the layer and colour set while the definition was open. Its handle is
    // copied from the record, because its number is not under test here.
    EXPECT_EQ(entities[0], (Record{"  0", "INSERT", "  5", dxftest::HandleOf(entities[0]), "100", "AcDbEntity", "  8",
                                   "Other", " 62", "     5", "100", "AcDbBlockReference", "  2", "B",
                                   " 10", "  4.000000", " 20", "  6.000000", " 30", "  0.000000"}));
    std::vector<Record> members = dxftest::AllRecords(DefinedBlocks(file));
    // BLOCK, POINT and ENDBLK make three records; an insert stored among the members would make
    // four.
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[1][1], "POINT");
    // The member stays on the first layer "L1", although the current layer was changed to "Other"
    // before it was drawn.
    EXPECT_EQ(Value(members[1], "  8"), "L1");
}
}  // namespace
