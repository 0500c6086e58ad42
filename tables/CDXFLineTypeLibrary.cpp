/*
 * Holds the library's line types in a constant table indexed by line type number and gives them
 * out in two forms. The name and description functions return shared strings built on first use,
 * while a CDXFLineTypePattern is a copy of one row with its elements scaled. Both go through the
 * same range check, so a number outside the table gives empty strings and an empty pattern. The
 * second constructor fills a pattern from the caller's values without consulting the table.
 */
#include "tables/CDXFLineTypeLibrary.h"

namespace {

// Plain pointers and numbers, so that the table can be constexpr; the CString copies are made
// later in LineTypeStrings.
struct LineTypeEntry
{
    const char* name;
    const char* description;
    // Cannot be told from the elements themselves, since 0.0 is both a dot and the filler of
    // unused places.
    int count;
    double elements[CDXFLineTypePattern::kMaxElements];
};

// One row per line type number 0 to 31: name, description (trailing blanks are part of it),
// element count, and the elements at scale 1.0 (dash > 0, gap < 0, dot 0.0).
constexpr LineTypeEntry kLineTypes[] = {
    {"CONTINUOUS", "Solid line", 0, {}},
    {"BYLAYER", "", 0, {}},
    {"BYBLOCK", "", 0, {}},
    {"BORDER", "__ __ . __ __ . __ __ . __ __ . __ __ . __ __ . __ __ . __ __ .", 6, {0.5, -0.25, 0.5, -0.25, 0.0, -0.25}},
    {"BORDER2", "__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__", 6, {0.25, -0.125, 0.25, -0.125, 0.0, -0.125}},
    {"BORDERX2", "____  ____  .  ____  ____  .  ____  ____  .  ____  ____  .", 6, {1.0, -0.5, 1.0, -0.5, 0.0, -0.5}},
    {"CENTER", "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ _", 4, {1.25, -0.25, 0.25, -0.25}},
    {"CENTER2", "___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ _", 4, {0.75, -0.125, 0.125, -0.125}},
    {"CENTERX2", "________  __  ________  __  ________  __  ________  __  ____", 4, {2.5, -0.5, 0.5, -0.5}},
    {"DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __ . __ . __ . _", 4, {0.5, -0.25, 0.0, -0.25}},
    {"DASHDOT2", "_._._._._._._._._._._._._._._._._._._._._._._._._._._._._._.", 4, {0.25, -0.125, 0.0, -0.125}},
    {"DASHDOTX2", "____  .  ____  .  ____  .  ____  .  ____  .  ____  .  ____", 4, {1.0, -0.5, 0.0, -0.5}},
    {"DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", 2, {0.5, -0.25}},
    {"DASHED2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", 2, {0.25, -0.125}},
    {"DASHEDX2", "____  ____  ____  ____  ____  ____  ____  ____  ____  ____", 2, {1.0, -0.5}},
    {"DIVIDE", "____ . . ____ . . ____ . . ____ . . ____ . . ____ . . ____ . .", 6, {0.5, -0.25, 0.0, -0.25, 0.0, -0.25}},
    {"DIVIDE2", "__..__..__..__..__..__..__..__..__..__..__..__..__..__..__..__..", 6, {0.25, -0.125, 0.0, -0.125, 0.0, -0.125}},
    {"DIVIDEX2", "________  .  .  ________  .  .  ________  .  .  ________  .  .", 6, {1.0, -0.5, 0.0, -0.5, 0.0, -0.5}},
    {"DOT", ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", 2, {0.0, -0.25}},
    {"DOT2", "................................................................", 2, {0.0, -0.125}},
    {"DOTX2", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  ", 2, {0.0, -0.5}},
    {"HIDDEN", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", 2, {0.25, -0.125}},
    {"HIDDEN2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", 2, {0.125, -0.0625}},
    {"HIDDENX2", "____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ", 2, {0.5, -0.25}},
    {"PHANTOM", "______  __  __  ______  __  __  ______  __  __  ______  __  __", 6, {1.25, -0.25, 0.25, -0.25, 0.25, -0.25}},
    {"PHANTOM2", "______  __  __  ______  __  __  ______  __  __  ______  __  __", 6, {0.625, -0.125, 0.125, -0.125, 0.125, -0.125}},
    {"PHANTOMX2", "____________    ____    ____    ____________    ____    ____   ", 6, {2.5, -0.5, 0.5, -0.5, 0.5, -0.5}},
    {"BORDER4", "__.__.__.__.__.__._ (1/2 of Border2) _.__.__.__.__.__.__.__.__  ", 6, {0.125, -0.0625, 0.125, -0.0625, 0.0, -0.0625}},
    {"CONTOUR", "______  ______  ______  ______  ______  ______  ______  ______", 2, {0.375, -0.09375}},
    {"CONTOUR2", "____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ", 2, {0.25, -0.0625}},
    {"BOUNDARY", "___________  __  __  ___________  __  __  ______ ", 6, {1.75, -0.125, 0.125, -0.125, 0.125, -0.125}},
    {"BOUNDARY2", "______ _ _ ______ _ _ ______ _ _ ______ _ _ ______", 6, {1.0, -0.0625, 0.0625, -0.0625, 0.0625, -0.0625}},
};

constexpr long kLineTypeCount = static_cast<long>(sizeof kLineTypes / sizeof kLineTypes[0]);
// A row's position is its line type number, so inserting or reordering rows changes what later
// numbers mean. This check catches only a changed row count.
static_assert(kLineTypeCount == 32, "the library holds the line types 0 to 31");

// Returns the row of a number, or null outside the table: -1 and 32 both give null, 31 gives
// BOUNDARY2. The other functions rely on this test before they index by number.
const LineTypeEntry* Find(long number)
{
    return number >= 0 && number < kLineTypeCount ? &kLineTypes[number] : nullptr;
}

// The names and descriptions as strings, made once, so that stamping an entity copies a shared buffer.
struct LineTypeStrings
{
    CString names[kLineTypeCount];
    CString descriptions[kLineTypeCount];
    // Returned by reference for a number outside the table, so it has to live as long as the names
    // do.
    CString empty;

    LineTypeStrings()
    {
        for (long i = 0; i < kLineTypeCount; ++i) {
            names[i] = kLineTypes[i].name;
            descriptions[i] = kLineTypes[i].description;
        }
    }
};

const LineTypeStrings& Strings()
{
    // Built at the first call and kept until the program ends, which keeps the references handed
    // out below valid. The language makes concurrent first calls wait for the one construction.
    static const LineTypeStrings strings;
    return strings;
}

}  // namespace

CDXFLineTypePattern::CDXFLineTypePattern(long number, double scale)
{
    // For an unknown number the members keep their defaults: empty strings, count 0 and elements
    // of 0.0. CONTINUOUS also has count 0, so only the name tells the two apart.
    const LineTypeEntry* entry = Find(number);
    if (!entry)
        return;
    m_name = DXFLineTypeName(number);
    m_description = DXFLineTypeDescription(number);
    m_count = entry->count;
    // DASHDOT (number 9) at scale 2 becomes 1.0, -0.5, 0.0, -0.5: a positive scale keeps dashes
    // and gaps apart by sign, and a dot stays 0.0.
    for (int i = 0; i < m_count; ++i)
        m_elements[i] = entry->elements[i] * scale;
}

// Clamps the count to 0 to kMaxElements: -1 becomes 0, and 8 becomes 6 with the last two elements
// dropped. The elements are taken as they are, with no scale applied.
CDXFLineTypePattern::CDXFLineTypePattern(const CString& name, const CString& description, const double* elements,
                                         int count)
    : m_name(name), m_description(description), m_count(count < 0 ? 0 : count > kMaxElements ? kMaxElements : count)
{
    // Runs to the clamped m_count, not to count, which keeps the writes inside m_elements. The
    // caller's array must hold at least that many values; with a count of 0 or less it is not
    // read.
    for (int i = 0; i < m_count; ++i)
        m_elements[i] = elements[i];
}

const CString& DXFLineTypeName(long number)
{
    // Fetched before the number is checked, because the empty string for an unknown number lives
    // there too.
    const LineTypeStrings& s = Strings();
    return Find(number) ? s.names[number] : s.empty;
}

const CString& DXFLineTypeDescription(long number)
{
    const LineTypeStrings& s = Strings();
    return Find(number) ? s.descriptions[number] : s.empty;
}
