// The TABLES section as a whole: the nine tables of a new drawing, their handle order, the block
// records other parts add, and readers loading the result.
#include "test_tables_support.h"

#include "writer/CDXFContext.h"
#include "document/CDXFDocument.h"
#include "writer/CDXFWriter.h"

using namespace tablestest;

namespace {

TEST(TablesSection, NewDrawingWritesTheExpectedSection)
{
    struct Case
    {
        int version;
        const char* fixture;
    };
    for (const Case& c : {Case{1, "tables_r2000.txt"}, Case{0, "tables_r14.txt"}}) {
        Lines expected = Fixture(c.fixture);
        ASSERT_FALSE(expected.empty()) << c.fixture;
        Lines got = dxftest::Section(WriteDrawing(c.version), "TABLES");
        EXPECT_EQ(got, expected) << "version " << c.version << "\n" << dxftest::Show(got);
    }
}

TEST(TablesSection, TablesAndRecordsTakeHandlesInWriteOrderStylesWhenAdded)
{
    Lines file = WriteDrawing(1, [](CDXFDrawing& d) {
        d.AddStyle("Extra", 7);      // 103, before anything is written
        d.AddLayer("Roof", 2);       // the host's calls do not change the table order
        d.AddLineType(12, 1.0);
    });
    Lines tables = dxftest::Section(file, "TABLES");
    Lines handles;
    for (size_t i = 0; i + 1 < tables.size(); i += 2)
        if (tables[i] == "  5" || tables[i] == "105")
            handles.push_back(tables[i + 1]);
    const Lines expected = {
        "104", "105",                              // VPORT, *ACTIVE
        "106", "107", "108", "109", "110",         // LTYPE, BYBLOCK, BYLAYER, CONTINUOUS, DASHED
        "111", "112", "113", "114",                // LAYER, Walls, 0, Roof
        "115", "101", "102", "103",                // STYLE, then the handles taken when added
        "116", "117",                              // VIEW, UCS
        "118", "119",                              // APPID, ACAD
        "120", "121",                              // DIMSTYLE, STANDARD in group 105
        "122", "18", "15",                         // BLOCK_RECORD and the two spaces
    };
    EXPECT_EQ(handles, expected) << dxftest::Show(handles);
    Lines names = Values(tables, "  2");
    const Lines order = {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"};
    Lines tableNames;
    for (size_t i = 0; i + 3 < tables.size(); i += 2)
        if (tables[i + 1] == "TABLE")
            tableNames.push_back(tables[i + 3]);
    EXPECT_EQ(tableNames, order);
}

// Block definitions and dimension blocks reach the table through the document. A document alone
// has no line types and no "Symbol", so the BLOCK_RECORD table takes handle 115.
TEST(TablesSection, BlockRecordsAddedThroughTheDocumentFollowTheSpaces)
{
    std::string path = dxftest::TempPath("block_records.dxf");
    {
        CDXFContext context(1);
        context.ResetHandleCounter();
        CDXFWriter writer(context);
        ASSERT_EQ(writer.Open(path.c_str()), 1);
        CDXFDocument document(context, "L1", 7);  // with layer 0, two layers
        document.AddBlockRecord("DOOR");
        document.AddBlockRecord("*DMBLK103");
        document.AddBlockRecord("DOOR");  // no check for a name already there
        document.Write(writer);
        writer.Close();
    }
    Lines file = dxftest::FileLines(path);
    Lines table = Table(file, "BLOCK_RECORD");
    ASSERT_GE(table.size(), 10u);
    EXPECT_EQ(Lines(table.begin(), table.begin() + 10), Listing("  0|TABLE\n  2|BLOCK_RECORD\n  5|115\n100|AcDbSymbolTable\n 70|     3\n"));
    std::vector<Lines> records = TableRecords(file, "BLOCK_RECORD");
    ASSERT_EQ(records.size(), 5u);
    auto added = [](const char* handle, const char* name) {
        return Listing(std::string("  0|BLOCK_RECORD\n  5|") + handle +
                       "\n100|AcDbSymbolTableRecord\n100|AcDbBlockTableRecord\n  2|" + name + "\n340|0\n");
    };
    EXPECT_EQ(records[0], Listing("  0|BLOCK_RECORD\n  5|18\n100|AcDbSymbolTableRecord\n100|AcDbBlockTableRecord\n"
                                  "  2|*MODEL_SPACE\n340|29\n"));
    EXPECT_EQ(records[1], Listing("  0|BLOCK_RECORD\n  5|15\n100|AcDbSymbolTableRecord\n100|AcDbBlockTableRecord\n"
                                  "  2|*PAPER_SPACE\n340|2A\n"));
    EXPECT_EQ(records[2], added("116", "DOOR"));
    EXPECT_EQ(records[3], added("117", "*DMBLK103"));
    EXPECT_EQ(records[4], added("118", "DOOR"));
}

TEST(TablesSection, NewDrawingLoadsInReaders)
{
    DXF_SKIP_WITHOUT_READERS();
    for (int version : {1, 0}) {
        std::string path = dxftest::TempPath("tables_reader.dxf");
        { CDXFDrawing drawing(path.c_str(), "Walls", 3, version); }
        dxftest::ReaderResult ezdxf = dxftest::EzdxfAudit(path);
        EXPECT_TRUE(ezdxf.ok) << "version " << version << ": " << ezdxf.output;
        DXF_NEED_READER(dxftest::kLibreCad);
        dxftest::ReaderResult librecad = dxftest::LibreCadRender(path);
        EXPECT_TRUE(librecad.ok) << "version " << version << ": " << librecad.output;
    }
}

}  // namespace
