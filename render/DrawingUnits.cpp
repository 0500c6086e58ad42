/*
 * Indexes one constant table by unit code, so the order of the rows carries the meaning: a row put
 * in the middle would shift the codes after it.
 */
#include "DrawingUnits.h"

#include <cstddef>

namespace dxfrender {

namespace {
struct Unit
{
    const char* name;
    double mm;
};
// By code, from 0: the format's units, imperial and metric, down to the astronomical ones.
constexpr Unit kUnits[] = {
    {"", 0},          {"in", 25.4},    {"ft", 304.8},      {"mi", 1609344},   {"mm", 1},
    {"cm", 10},       {"m", 1000},     {"km", 1e6},        {"\xC2\xB5in", 25.4e-6}, {"mil", 0.0254},
    {"yd", 914.4},    {"\xC3\x85", 1e-7}, {"nm", 1e-6},    {"\xC2\xB5m", 1e-3}, {"dm", 100},
    {"dam", 1e4},     {"hm", 1e5},     {"Gm", 1e12},       {"au", 1.495978707e14},
    {"ly", 9.4607304725808e18}, {"pc", 3.0856775814913673e19},
};
constexpr long kCount = static_cast<long>(sizeof kUnits / sizeof kUnits[0]);
}  // namespace

// Codes 0 to 20 have a row; 21 or -1 gives 0, the same as unitless, so a caller has one value to
// test before dividing.
double MmOfUnits(long code) { return code >= 0 && code < kCount ? kUnits[code].mm : 0; }

const char* UnitsName(long code) { return code >= 0 && code < kCount ? kUnits[code].name : ""; }

}  // namespace dxfrender
