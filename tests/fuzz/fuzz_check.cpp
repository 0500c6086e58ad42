/*
 * Judges the text of a finished DXF file and stops the process at the first rule it breaks. The
 * bytes are first cut into CR LF lines, then read as pairs of a group code and its value, while
 * the open section and the current record decide which rules a pair must meet. Handles, names and
 * the references to them are gathered on the way and matched only after the last pair, because a
 * reference may come before the record it names. Everything gathered as a view points into the
 * caller's bytes, which must stay unchanged during the check.
 */
#include "fuzz_check.h"

#include "platform/DXFCaseFold.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace dxffuzz {

void Finding(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    // abort() need not flush open streams, so the message is pushed out before it.
    std::fflush(stderr);
    std::abort();
}

namespace {

using View = std::string_view;

// Strips leading spaces only: a trailing space or a tab stays and makes the digit checks that
// follow fail. A value of nothing but spaces becomes an empty view.
View Trim(View s)
{
    std::size_t a = s.find_first_not_of(' ');
    return a == View::npos ? View() : s.substr(a);
}

// False for an empty view, so callers need no separate test for a missing value.
bool AllOf(View s, const char* set) { return !s.empty() && s.find_first_not_of(set) == View::npos; }

bool IsRealCode(int c)
{
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
           (c >= 1010 && c <= 1059);
}

bool IsIntCode(int c)
{
    return (c >= 60 && c <= 99) || (c >= 170 && c <= 179) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389) ||
           (c >= 400 && c <= 409) || (c >= 1060 && c <= 1071);
}

bool IsReferenceCode(int c) { return c == 330 || c == 340 || c == 350 || c == 360 || c == 390; }

// Whatever is neither real nor integer counts as a string here, which includes names, handles and
// references.
bool IsStringValue(int c) { return !IsRealCode(c) && !IsIntCode(c); }

// The same five bytes are refused by the table in ValidName, so the two lists must change
// together.
constexpr char kUndefinedBytes[] = "\x81\x83\x88\x90\x98";

// A real as the file writes it: digits, a point and the decimals (a few fixed values have fewer than six).
bool IsFiniteRealText(View v)
{
    View t = Trim(v);
    if (!t.empty() && t[0] == '-')
        t.remove_prefix(1);
    std::size_t dot = t.find('.');
    if (dot == View::npos)
        return AllOf(t, "0123456789");
    // Both sides of the point need a digit: "-12.50" is split into "12" and "50" and passes, while
    // ".5" and "3." fail on an empty half. An exponent, "nan", "inf" or a second point fails as a
    // character that is no digit.
    return AllOf(t.substr(0, dot), "0123456789") && AllOf(t.substr(dot + 1), "0123456789");
}

// Expects text already checked to be hexadecimal, since strtoull would stop silently at the first
// other character. The copy into a string supplies the terminating null that a view lacks.
unsigned long long Hex(View h)
{
    // A handle of more than 16 digits would not fit a reader's 64-bit handle.
    if (h.size() > 16)
        Finding("handle of more than 16 hexadecimal digits: " + std::string(h));
    return std::strtoull(std::string(h).c_str(), nullptr, 16);
}

// A table name a CAD program takes: not empty, no control byte, no byte code page 1250 leaves undefined
// and none of < > / \ " : ; ? * | , = `
// (a block's generated name may start with '*').
bool ValidName(View v, bool starFirst)
{
    // Only one star is dropped: "*" alone is then refused as empty, and "**A" for its second star.
    if (starFirst && !v.empty() && v[0] == '*')
        v.remove_prefix(1);
    if (v.empty())
        return false;
    // A table of the refused bytes: the names the fuzzer makes run to 64 KiB on every entity.
    static const auto kRefused = [] {
        std::array<bool, 256> t{};
        for (int u = 0; u < 0x20; ++u)
            t[static_cast<std::size_t>(u)] = true;
        t[0x7F] = true;
        for (int u : {0x81, 0x83, 0x88, 0x90, 0x98})  // undefined in code page 1250
            t[static_cast<std::size_t>(u)] = true;
        for (char c : View("<>/\\\":;?*|,=`"))
            t[static_cast<unsigned char>(c)] = true;
        return t;
    }();
    // char may be signed, so without the cast a byte such as 0x81 would become a negative index.
    for (char c : v)
        if (kRefused[static_cast<unsigned char>(c)])
            return false;
    return true;
}

// Does no checking of its own: the caller has made sure that only digits follow the leading
// spaces, so "  10" gives 10.
int Code(View line)
{
    int v = 0;
    for (char c : Trim(line))
        v = v * 10 + (c - '0');
    return v;
}

}  // namespace

void CheckFile(const std::string& bytes, const std::string& name)
{
    // Finding does not return, so the code after each failed test may rely on the condition having
    // been met, as the indexing below does.
    auto fail = [&](const std::string& what) { Finding(name + ": " + what); };
    if (bytes.empty())
        fail("empty file from a drawing that was to be written");

    std::vector<View> lines;
    lines.reserve(bytes.size() / 8);
    View all(bytes);
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t lf = all.find('\n', start);
        if (lf == View::npos)
            fail("last line without CR LF");
        // The first test also keeps lf - 1 from going below zero when the file begins with a line
        // feed. For "0\r\n" lf is 2 and the line kept is "0"; a bare CR LF gives an empty line,
        // which is a legal value.
        if (lf == start || all[lf - 1] != '\r')
            fail("line feed without carriage return at byte " + std::to_string(lf));
        View line = all.substr(start, lf - 1 - start);
        if (line.find('\r') != View::npos)
            fail("carriage return inside a line at byte " + std::to_string(start));
        lines.push_back(line);
        start = lf + 1;
    }
    // An even count is what keeps lines[i + 1] in range in the loop below.
    if (lines.size() % 2)
        fail("odd number of lines: a code without its value");

    static const char* const kOrder[] = {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};
    // Indexes kOrder, so 0 is HEADER, 2 is TABLES and 4 is ENTITIES in the tests below.
    int section = -1;  // index of the open section, -1 between sections
    // Also the index of the section that must open next: after three ENDSEC only BLOCKS is
    // accepted.
    int closed = 0;    // sections closed so far
    bool eof = false;
    View record;       // type of the current record
    std::unordered_set<View> handles;
    std::vector<View> references;
    View seed, version;
    std::unordered_set<View> styles, blocks;  // names the file defines
    std::unordered_set<std::string> folded[4];  // the names of LAYER, STYLE, BLOCK_RECORD and BLOCK, folded
    std::vector<View> styleUses, blockUses;   // names texts and insertions refer to
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        View codeLine = lines[i];
        View value = lines[i + 1];
        // Gives the one-based line of the group code; the value stands on the line after it.
        auto at = [&] { return " at line " + std::to_string(i + 1); };
        if (eof)
            fail("groups after EOF" + at());
        // A code takes at least three characters, so "  0" passes and a bare "0" does not.
        if (codeLine.size() < 3 || !AllOf(Trim(codeLine), "0123456789"))
            fail("not a group code: [" + std::string(codeLine) + "]" + at());
        int code = Code(codeLine);
        if (code == 0) {
            // Stays set until the next group 0, so the groups that follow are judged by the record
            // they belong to.
            record = value;
            if (value == "SECTION") {
                if (section != -1)
                    fail("SECTION inside a section" + at());
                if (i + 3 >= lines.size() || Trim(lines[i + 2]) != "2")
                    fail("SECTION without its name" + at());
                // The count is tested first, because a seventh section would index past the end of
                // kOrder.
                if (closed >= 6 || lines[i + 3] != kOrder[closed])
                    fail("section " + std::string(lines[i + 3]) + " out of order" + at());
                section = closed;
            } else if (value == "ENDSEC") {
                if (section == -1)
                    fail("ENDSEC outside a section" + at());
                section = -1;
                ++closed;
            } else if (value == "EOF") {
                if (section != -1 || closed != 6)
                    fail("EOF before the six sections are closed" + at());
                eof = true;
            } else if (section == -1) {
                fail("record " + std::string(value) + " outside a section" + at());
            }
            continue;
        }
        if (section == -1)
            fail("group outside a section" + at());
        if (IsRealCode(code) && !IsFiniteRealText(value))
            fail("real group " + std::to_string(code) + " holds [" + std::string(value) + "]" + at());
        if (IsIntCode(code) && !AllOf(Trim(value), "-0123456789"))
            fail("integer group " + std::to_string(code) + " holds [" + std::string(value) + "]" + at());
        // A header variable's name is the value of the group before, hence lines[i - 1]. The
        // section's groups stop here, so the group 5 of $HANDSEED is not taken for the handle of a
        // record.
        if (section == 0) {
            if (code == 5 && lines[i - 1] == "$HANDSEED")
                seed = value;
            if (code == 1 && lines[i - 1] == "$ACADVER")
                version = value;
            continue;
        }
        // In a dimension style group 5 names an arrow block; its handle is in group 105.
        bool handle = (code == 5 && record != "DIMSTYLE") || (code == 105 && record == "DIMSTYLE");
        if (handle) {
            if (!AllOf(value, "0123456789ABCDEF"))
                fail("handle [" + std::string(value) + "] is not hexadecimal" + at());
            if (!handles.insert(value).second)
                fail("handle " + std::string(value) + " written twice" + at());
        }
        if (IsReferenceCode(code))
            references.push_back(Trim(value));
        // Names a reader refuses, and references to names the file does not define.
        bool named = (code == 2 && (record == "LAYER" || record == "STYLE" || record == "BLOCK_RECORD" ||
                                    record == "BLOCK" || record == "INSERT")) ||
                     (code == 3 && record == "BLOCK") || (code == 8 && section >= 2 && section <= 4) ||
                     (code == 7 && (record == "TEXT" || record == "MTEXT"));
        if (named && !ValidName(value, record == "BLOCK_RECORD" || record == "BLOCK" || record == "INSERT"))
            fail("name [" + std::string(value) + "] in group " + std::to_string(code) + " of " + std::string(record) +
                 at());
        if (IsStringValue(code) && value.find_first_of(kUndefinedBytes) != View::npos)
            fail("group " + std::to_string(code) + " holds a byte code page 1250 leaves undefined" + at());
        // Readers take names equal by case for one record.
        static const View kTables[] = {"LAYER", "STYLE", "BLOCK_RECORD", "BLOCK"};
        // Each table has its own set, so a BLOCK may share its name with its BLOCK_RECORD, while
        // LAYER "Walls" after LAYER "WALLS" fails.
        for (int t = 0; t < 4; ++t)
            if (code == 2 && record == kTables[t] && !folded[t].insert(dxf::FoldCase(CString(value.data(), static_cast<int>(value.size())))).second)
                fail(std::string(record) + " [" + std::string(value) + "] meets a name before it by case" + at());
        if (code == 2 && record == "STYLE")
            styles.insert(value);
        if (code == 2 && record == "BLOCK")
            blocks.insert(value);
        if (code == 7 && (record == "TEXT" || record == "MTEXT"))
            styleUses.push_back(value);
        if (code == 2 && record == "INSERT")
            blockUses.push_back(value);
        if (code == 40 && record == "ELLIPSE") {
            double ratio = std::strtod(std::string(value).c_str(), nullptr);
            // Written as a negation so that a NaN would fail too. "1.000000" passes; "0.000000"
            // and "1.000001" do not.
            if (!(ratio > 0 && ratio <= 1))
                fail("ELLIPSE ratio [" + std::string(value) + "]" + at());
        }
    }
    if (!eof)
        fail("no 0/EOF at the end");
    // Uses are matched by exact bytes, unlike the duplicate test above: a text in style "Opis"
    // does not find a STYLE named "OPIS".
    for (View s : styleUses)
        if (!styles.count(s))
            fail("text in style [" + std::string(s) + "], which the STYLE table lacks");
    for (View b : blockUses)
        if (!blocks.count(b))
            fail("INSERT of block [" + std::string(b) + "], which no BLOCK defines");
    // A release 14 file still names the two layouts of a release 2000 file, which it does not hold.
    bool r14 = version == "AC1014";
    // "0" is the null handle and refers to nothing. The others must be spelled just as the
    // record's own handle is.
    for (View r : references)
        if (r != "0" && !handles.count(r) && !(r14 && (r == "29" || r == "2A")))
            fail("reference to handle " + std::string(r) + ", which no record has");
    View s = Trim(seed);
    // A file without $HANDSEED leaves the seed empty, which AllOf refuses, so a missing seed ends
    // here as well.
    if (!AllOf(s, "0123456789ABCDEF"))
        fail("$HANDSEED [" + std::string(seed) + "] is not hexadecimal");
    unsigned long long seedValue = Hex(s);
    // Compared as numbers, since as text "FF" would sort above "100". With "2A" as the highest
    // handle, a seed of "2B" passes and "2A" fails.
    for (View h : handles)
        if (Hex(h) >= seedValue)
            fail("$HANDSEED " + std::string(s) + " is not above handle " + std::string(h));
}

// std::hash may differ between standard libraries, so digests are comparable only within the same
// build. A raw result of 0 is returned as 1.
std::uint64_t Digest(const std::string& bytes)
{
    std::uint64_t h = std::hash<std::string_view>()(std::string_view(bytes)) ^ (bytes.size() * 0x9E3779B97F4A7C15ull);
    return h ? h : 1;
}

}  // namespace dxffuzz
