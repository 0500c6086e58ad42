// CMapStringToString: lookups, replacement, removal and a walk in the order the keys were entered.
#include "dxfdrawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GetNextAssoc hands out one pair and moves the position on, setting it to null after the last. An
// empty map starts at null, so the loop does not run and the list is empty.
std::vector<std::string> Walk(const CMapStringToString& map)
{
    std::vector<std::string> out;
    POSITION position = map.GetStartPosition();
    while (position) {
        CString key, value;
        map.GetNextAssoc(position, key, value);
        out.push_back(std::string(key) + "=" + std::string(value));
    }
    return out;
}

TEST(StringMap, LooksUpEnteredKeysByExactBytes)
{
    CMapStringToString map(10);
    map.SetAt("S235", "1");
    map.SetAt("s235", "2");
    // The empty string is a key like any other.
    map.SetAt("", "empty");
    map.SetAt("\xA3\xF3""d\x9F", "3");
    CString value;
    EXPECT_TRUE(map.Lookup("S235", value));
    EXPECT_EQ(std::string("1"), std::string(value));
    EXPECT_TRUE(map.Lookup("s235", value));
    EXPECT_EQ(std::string("2"), std::string(value));
    EXPECT_TRUE(map.Lookup("", value));
    EXPECT_EQ(std::string("empty"), std::string(value));
    EXPECT_TRUE(map.Lookup("\xA3\xF3""d\x9F", value));
    // A failed lookup must leave the caller's value alone, so a marker is put in first.
    value = "untouched";
    EXPECT_FALSE(map.Lookup("S23", value));
    EXPECT_FALSE(map.Lookup("S235 ", value));
    EXPECT_EQ(std::string("untouched"), std::string(value));
    // Keys that differ only in case count separately.
    EXPECT_EQ(4, map.GetCount());
}

TEST(StringMap, WalksInEntryOrderAndAReplacedValueKeepsItsPlace)
{
    CMapStringToString map;
    EXPECT_EQ(nullptr, map.GetStartPosition());
    map.SetAt("S355", "1");
    map.SetAt("S235", "1");
    map.SetAt("18G2A", "1");
    // Replaces the value in place: S355 stays first and the count stays at three.
    map.SetAt("S355", "2");
    EXPECT_EQ((std::vector<std::string>{"S355=2", "S235=1", "18G2A=1"}), Walk(map));
    EXPECT_EQ(3, map.GetCount());
}

TEST(StringMap, RemovesOneKeyOrAll)
{
    CMapStringToString map;
    for (const char* key : {"A", "B", "C", "D"})
        map.SetAt(key, key);
    EXPECT_TRUE(map.RemoveKey("B"));
    // The second removal finds nothing and says so.
    EXPECT_FALSE(map.RemoveKey("B"));
    CString value;
    // D was entered after the removed key and must still be found.
    EXPECT_TRUE(map.Lookup("D", value));
    EXPECT_EQ(std::string("D"), std::string(value));
    EXPECT_EQ((std::vector<std::string>{"A=A", "C=C", "D=D"}), Walk(map));
    map.RemoveAll();
    EXPECT_EQ(0, map.GetCount());
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());
    EXPECT_FALSE(map.Lookup("A", value));
    // The map can be used again after it has been emptied.
    map.SetAt("E", "e");
    EXPECT_EQ((std::vector<std::string>{"E=e"}), Walk(map));
}

// Removal takes its entry out of the order alone: a walk goes on past it, and a key entered after a
// removal comes last even when it takes the removed entry's room.
TEST(StringMap, RemovalDuringAWalkAndLaterKeysKeepTheEntryOrder)
{
    CMapStringToString map;
    for (const char* key : {"A", "B", "C", "D", "E"})
        map.SetAt(key, key);
    std::vector<std::string> seen;
    POSITION position = map.GetStartPosition();
    while (position) {
        CString key, value;
        map.GetNextAssoc(position, key, value);
        seen.push_back(std::string(key));
        // By now the position already points to the next entry, so removing the returned one does
        // not break the walk. B and C are neighbours, so the walk also has to go on after two
        // removals in a row.
        if (key == "B" || key == "C")
            map.RemoveKey(key);  // the one just returned
    }
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C", "D", "E"}), seen);
    EXPECT_TRUE(map.RemoveKey("E"));
    // The walk left A, D and E. With E removed, F and then B go to the end, which gives A, D, F,
    // B; B does not return to its old place.
    map.SetAt("F", "f");
    map.SetAt("B", "b");
    EXPECT_EQ((std::vector<std::string>{"A=A", "D=D", "F=f", "B=b"}), Walk(map));
    EXPECT_EQ(4, map.GetCount());
    // Empties the map key by key, unlike RemoveAll, after which a new key must again start the
    // order.
    for (const char* key : {"A", "D", "F", "B"})
        EXPECT_TRUE(map.RemoveKey(key));
    EXPECT_EQ(nullptr, map.GetStartPosition());
    map.SetAt("G", "g");
    EXPECT_EQ((std::vector<std::string>{"G=g"}), Walk(map));
}

TEST(StringMap, IndexOperatorEntersAnAbsentKeyEmpty)
{
    CMapStringToString map;
    // The operator returns a reference to the stored value, so += changes the entry itself.
    map["A"] += "x";
    map["A"] += "y";
    // Merely naming an absent key enters it with an empty value.
    map["B"];
    EXPECT_EQ((std::vector<std::string>{"A=xy", "B="}), Walk(map));
}

TEST(StringMap, AWalkThatEndedStaysEnded)
{
    CMapStringToString map;
    map.SetAt("A", "1");
    POSITION position = map.GetStartPosition();
    CString key, value;
    map.GetNextAssoc(position, key, value);
    ASSERT_EQ(nullptr, position);
    // With a null position the call changes nothing, so the key still holds "A" from the call
    // before.
    map.GetNextAssoc(position, key, value);
    EXPECT_EQ(nullptr, position);
    EXPECT_EQ(std::string("A"), std::string(key));
}

}  // namespace
