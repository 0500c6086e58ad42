// The columns of the two lists: the names a header or a JSON key may give each, and the units it takes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace dxfsheet {
namespace reading {

// One column of an input table. names: the folded names a header may use, '|' between them, the
// first being the column's key and JSON name; units: what a header may give in [] or (), "" for none;
// shown: the names as a message lists them, nullptr for a column that is only checked.
struct InputColumn
{
    const char* names;
    const char* units;
    const char* shown;
    bool optional;
};

// The columns a schedule draws come first; then those only checked against what it computes.
enum BarColumn {
    kBarDiameter, kBarLength, kBarCount, kBarGrade, kBarPosition, kBarMass, kBarUnitMass, kBarTotalLength, kBarElement,
    kBarElementCount
};
extern const InputColumn kBarColumns[kBarElementCount + 1];
// What no row of a bar list goes without; a row that has none of them is a total or a note.
extern const int kBarNumbers[3];

enum ProfileColumn {
    kProfileCount, kProfileName, kProfileLength, kProfileUnitWeight, kProfileMaterial, kProfileRemarks,
    kProfilePosition, kProfileTotalLength, kProfileTotalWeight
};
extern const InputColumn kProfileColumns[kProfileTotalWeight + 1];
extern const int kProfileNumbers[3];

template <size_t N>
std::vector<InputColumn> AsList(const InputColumn (&columns)[N])
{
    return std::vector<InputColumn>(columns, columns + N);
}

std::vector<std::string> Split(const char* list);
std::string KeyOf(const InputColumn& c);
// "diameter (...), length (...) or grade (gatunek, stal)": the columns that are drawn.
std::string Listed(const std::vector<InputColumn>& columns, const char* last = " or ");

}  // namespace reading
}  // namespace dxfsheet
