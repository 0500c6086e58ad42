// The LAYER table and the layer list behind AddLayer: duplicates, case, the constructor's layer and "0".
#include "test_tables_support.h"

using namespace tablestest;

namespace {

// Writes drawings with various first layers and AddLayer calls, then checks the LAYER table's
// count, the order of its records and every line of each record. A case holds the constructor's
// layer, the calls to make and the layers expected; LayerRecord turns each expected layer into the
// lines of its record. Handles are worked out from the one found in the table head. The last test
// covers the current layer, which is kept apart from the list: setting it to an unknown name
// succeeds and adds no record.
struct Layer
{
    std::string name;
    // Six is a minimum width: 3 is written as "     3", but 12345678 keeps all eight digits.
    std::string color;  // as written, in six characters
};

// A LAYER record as listed, for a handle; release 14 ends after group 6.
Lines LayerRecord(const std::string& handle, const Layer& layer, int version)
{
    Lines r = Listing("  0|LAYER\n  5|" + handle + "\n100|AcDbSymbolTableRecord\n100|AcDbLayerTableRecord\n  2|" + layer.name +
                      "\n 70|    64\n 62|" + layer.color + "\n  6|CONTINUOUS\n");
    if (version == 1) {
        Lines tail = Listing("290|     1\n370|    -3\n390|    28\n");
        r.insert(r.end(), tail.begin(), tail.end());
    }
    return r;
}

TEST(LayerTable, RecordsFollowTheConstructorThenZeroThenFirstAdds)
{
    struct Case
    {
        const char* what;
        int version;
        const char* firstLayer;
        long firstColor;
        std::function<void(CDXFDrawing&)> calls;
        std::vector<Layer> expected;
    };
    const std::vector<Case> cases = {
        {"new drawing", 1, "Walls", 3, {}, {{"Walls", "     3"}, {"0", "     7"}}},
        {"release 14 ends after group 6", 0, "Walls", 3, {}, {{"Walls", "     3"}, {"0", "     7"}}},
        {"constructor layer 0 is layer 0, with its colour", 1, "0", 5, {}, {{"0", "     5"}}},
        {"a name already there keeps its colour", 1, "Walls", 3,
         [](CDXFDrawing& d) {
             // The second "Osie" must not turn colour 1 into 3, nor may the last call change the
             // constructor's "Walls" from 3 to 4.
             d.AddLayer("Osie", 1);
             d.AddLayer("Osie", 3);
             d.AddLayer("Walls", 4);
         },
         {{"Walls", "     3"}, {"0", "     7"}, {"Osie", "     1"}}},
        {"names equal by case are one layer, the first", 1, "Walls", 3,
         [](CDXFDrawing& d) {
             d.AddLayer("walls", 5);
             d.AddLayer("Osie", 1);
             d.AddLayer("OSIE", 2);
             // Case folding has to cover bytes above 127; folding ASCII alone would give a fifth
             // record here. Each hex escape ends at the K or k, as a letter from A to F would be
             // read as part of it.
             d.AddLayer("\xA3\xA5KA", 1);  // capitals and small letters of the code page
             d.AddLayer("\xB3\xB9ka", 2);
         },
         {{"Walls", "     3"}, {"0", "     7"}, {"Osie", "     1"}, {"\xA3\xA5KA", "     1"}}},
        {"0 is always there", 1, "Walls", 3, [](CDXFDrawing& d) { d.AddLayer("0", 1); },
         {{"Walls", "     3"}, {"0", "     7"}}},
        {"negative and wide colours as given", 0, "Walls", 3,
         [](CDXFDrawing& d) {
             d.AddLayer("Off", -1);
             d.AddLayer("Wide", 12345678);
             d.AddLayer(" spaced ", 256);
         },
         {{"Walls", "     3"}, {"0", "     7"}, {"Off", "    -1"}, {"Wide", "12345678"}, {" spaced ", "   256"}}},
    };
    for (const Case& c : cases) {
        Lines file = WriteDrawing(c.version, c.calls, c.firstLayer, c.firstColor);
        Lines table = Table(file, "LAYER");
        ASSERT_GE(table.size(), 10u) << c.what;
        EXPECT_EQ(table[9], Int6(static_cast<long>(c.expected.size()))) << c.what;
        std::vector<Lines> records = TableRecords(file, "LAYER");
        ASSERT_EQ(records.size(), c.expected.size()) << c.what;
        // Records take the numbers right after the table's own: with the table at h, the first
        // layer has h + 1 and the second h + 2.
        int handle = std::stoi(table[5]);
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i], LayerRecord(std::to_string(handle + 1 + static_cast<int>(i)), c.expected[i], c.version))
                << c.what << ", record " << i << "\n" << dxftest::Show(records[i]);
    }
}

TEST(LayerTable, CurrentLayerAcceptsAnyNameAndAddsNone)
{
    // The checks run inside the callback because the current layer can only be asked of the live
    // drawing.
    Lines file = WriteDrawing(1, [](CDXFDrawing& d) {
        EXPECT_EQ(std::string(d.GetCurrentLayer()), "Walls");
        d.SetCurrentLayer("Nowhere");
        EXPECT_EQ(std::string(d.GetCurrentLayer()), "Nowhere");
    });
    // The first value is the table's own name, which also stands in a group 2; the layers follow
    // it.
    EXPECT_EQ(Values(Table(file, "LAYER"), "  2"), (Lines{"LAYER", "Walls", "0"}));
}

}  // namespace
