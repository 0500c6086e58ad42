// Bad input given to dxfsheet: one line per fault, each with its exact message (the file, line and
// column or the cell, and what was expected), its exit code (1 for the input, 2 for the command line),
// and nothing written: the output file that was there keeps its bytes and no other file appears beside it.
#include "test_dxfsheet_support.h"
#if defined(DXFSHEET_SPREADSHEETS)
#include "test_dxfsheet_workbook.h"
#endif

#include "writer/CDXFMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

// Stands in out.dxf before a run and is compared byte for byte afterwards. It is no drawing at
// all, so a program that opened the output and wrote even a little into it would change these
// bytes.
const std::string kOld = "the drawing that was here\r\n";
const char* const kBarsHeader = "diameter,length,count,grade\n";
// Columns 1 to 6, in another order than a bar list: the count comes first and the length third.
// This is a plain character pointer, so a case that appends a literal wraps it in std::string
// first; adding two pointers would not compile.
const char* const kProfilesHeader = "count,profile,length,unit_weight,material,remarks\n";

// One faulty run and what it must say. The cases fill it by position, so the order of the members
// matters: the first five are given in each case, and the last three have defaults. A case that
// needs code 2 or another input name must therefore spell out the members before it, such as ""
// for other.
struct BadInput
{
    // Only a label: it goes into the trace of a failed expectation, so it tells which of the many
    // cases in a table failed.
    const char* fault;
    const char* command;              // rebar, profiles or sheet
    // May hold NUL bytes and text that is not UTF-8. A case with a NUL gives std::string an
    // explicit length, since the constructor from a literal alone would stop at the first NUL and
    // silently test a shorter file.
    std::string input;                // the bytes of bars.csv, profiles.csv or sheet.json
    std::vector<std::string> options;  // after the input and "-o out.dxf"
    // Without the line break at its end, and without the help hint that follows a code of 2; the
    // check adds both. The comparison is of the whole error output, so a further warning would
    // fail the case too.
    std::string message;              // what follows "dxfsheet: " on standard error
    std::string other = "";           // the bytes of a bars.csv beside a sheet.json, when not empty
    // The code also decides the expected error output: with 2 the help hint must follow the
    // message, with 1 it must not.
    int code = 1;
    // Needed for workbooks, whose messages begin with bars.xlsx or bars.ods where a bar list would
    // otherwise be called bars.csv.
    std::string name = "";  // the input's name, when not the command's usual one
};

// Gives the name under which the input is written, passed to the program and then expected at the
// start of its messages. A name set in the case wins; otherwise the command decides, and a command
// that is neither rebar nor profiles counts as sheet.
std::string InputName(const BadInput& c)
{
    // The name is tested first, so a workbook given to rebar is not stored as bars.csv.
    if (!c.name.empty())
        return c.name;
    // The command is a character pointer, so it is made a std::string before comparing; == on the
    // pointers would compare addresses and not the text.
    return std::string(c.command) == "rebar" ? "bars.csv" : std::string(c.command) == "profiles" ? "profiles.csv" : "sheet.json";
}

// The second line of the error output for a bad command line. It has its own line break, since it
// is appended after the one that ends the message.
const char* const kHelpHint = "Run dxfsheet --help for the commands and their options.\n";

// A spreadsheet fixture's bytes as the input of a case.
std::string Workbook(const char* name) { return dxftest::ReadFile(Fixture(name)); }

std::string Bars(const std::string& rows) { return kBarsHeader + rows; }

// A row of a profile list in JSON, and the last one, without the comma after it.
const char* const kProfileRow =
    "{\"count\": 1, \"profile\": \"IPE 100\", \"length\": 1000, \"unit_weight\": 8.1, \"material\": \"S235JR\"},";
// A JSON array allows no comma after its last element, so a list of n rows is n - 1 times the row
// above and then this one: 39 repetitions and this make the 40 rows of the profile schedule in the
// cases below.
const char* const kProfileLast =
    "{\"count\": 1, \"profile\": \"IPE 100\", \"length\": 1000, \"unit_weight\": 8.1, \"material\": \"S235JR\"}";

std::string Repeated(const std::string& row, int times)
{
    std::string rows;
    for (int i = 0; i < times; ++i)
        rows += row;
    return rows;
}

// A sheet.json holding one bar row, whose members are given.
std::string JsonBar(const std::string& members) { return "{\"rebar\": {\"rows\": [{" + members + "}]}}"; }

// Runs one case in the folder "bad" and checks the exit code, both output streams, the old drawing
// and the list of files. The checks are EXPECT, not ASSERT: a failed one is recorded and the
// others still run, as do the cases after it.
void ExpectNothingWritten(const BadInput& c)
{
    // Holds until the function returns, so the failures below are reported with the name of the
    // fault.
    SCOPED_TRACE(c.fault);
    const std::string folder = Folder("bad");
    const std::string input = InputName(c);
    // Written before the second file. A case that sets other uses sheet.json as its input; were
    // the input bars.csv itself, the next write would replace it.
    WriteFile(folder + "/" + input, c.input);
    // An empty text means that there is no second file, so a case cannot use this member to ask
    // for an empty bars.csv.
    if (!c.other.empty())
        WriteFile(folder + "/bars.csv", c.other);
    // The old drawing must be in place before the folder is listed; otherwise out.dxf would be
    // taken for a new file in the comparison at the end.
    WriteFile(folder + "/out.dxf", kOld);
    // Taken when the files of the case are all in place and before the program runs. It holds
    // names and no contents, which is why out.dxf is compared separately.
    const std::vector<std::string> before = Entries(folder);

    std::vector<std::string> args = {c.command, input, "-o", "out.dxf"};
    // The options come after the output name. Options that take no value, such as --pdf, therefore
    // cannot swallow the input or the name of the drawing.
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult run = RunDxfsheet(args, folder);
    EXPECT_EQ(run.code, c.code);
    // Compared as a whole and not searched for a phrase: the prefix, one message and one line
    // break, then the hint when the command line is at fault. Two messages for one fault would
    // fail here.
    EXPECT_EQ(run.err, "dxfsheet: " + c.message + "\n" + (c.code == 2 ? kHelpHint : ""));
    // Errors belong on standard error alone, so a script that reads standard output gets nothing
    // from a failed run.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(dxftest::ReadFile(folder + "/out.dxf"), kOld);
    // The same names as before: no temporary file was left, and no preview was written beside the
    // drawing in the cases that ask for one.
    EXPECT_EQ(Entries(folder), before);
}

}  // namespace

// The faults run from the bytes (encoding, NUL, quotes) through the header and the single cells to
// limits that only the whole list can pass. Faults of a line give the line, faults of a cell also
// the column and its heading as the file spells it, such as "l [cm]" or "stal".
TEST(DxfsheetErrors, BarListsNameTheCellAndWriteNothing)
{
    // Stands before the table, so that a skipped test does not first build its large inputs, among
    // them lists of 100001 rows.
    DXFSHEET_OR_SKIP();
    // Positions count from 1. In "12,100,2,B500\xA3" thirteen characters come before the byte
    // \xA3, so the message says character 14. The NUL case gives its length, 17, and splits the
    // literal after \0, since "\0" followed by "00" would be read as one octal escape. The length
    // with 400 zeros after the point is 1e-401, below the smallest double, so it is refused like a
    // 0 though its text is not "0". The UTF-16 cases begin with FF FE: 7 bytes leave half a
    // character, and D83D followed by "x" is half a pair.
    const BadInput cases[] = {
        {"missing column", "rebar", "diameter,length,count\n12,100,2\n", {},
         "bars.csv, line 1: the column grade (gatunek, stal) is missing"},
        {"one column twice", "rebar", "fi,length,count,grade,\xC5\x9Arednica\n", {},
         "bars.csv, line 1, column 5 (\xC5\x9Arednica): a second diameter column; the first is column 1"},
        {"wrong unit", "rebar", "diameter,length [mm],count,grade\n", {},
         "bars.csv, line 1, column 2 (length [mm]): the length is given in cm, not in mm"},
        {"column without a name", "rebar", "diameter,,count,grade\n", {},
         "bars.csv, line 1: the column length (d\xC5\x82ugo\xC5\x9B\xC4\x87) is missing"},
        {"header without rows", "rebar", "\x8Crednica;d\xB3ugo\x9C\xE6;ilo\x9C\xE6;gatunek;\r\n;;;;\r\n", {},
         "bars.csv: no bars found; the rows under the header (line 1) are empty"},
        {"code page 1250 read as UTF-8", "rebar", "\x8Crednica;d\xB3ugo\x9C\xE6;ilo\x9C\xE6;gatunek\n", {"--encoding", "utf8"},
         "bars.csv, line 1: not UTF-8 text at character 1 of the line, as --encoding utf-8 says; leave the option out "
         "to read the file as code page 1250"},
        {"byte order mark of UTF-8 on other text", "rebar", "\xEF\xBB\xBF" + Bars("12,100,2,B500\xA3\n"), {},
         "bars.csv, line 2: not UTF-8 text at character 14 of the line, though the file begins with the UTF-8 byte "
         "order mark"},
        {"NUL character", "rebar", Bars(std::string("12,100,2,B5\0" "00SP\n", 17)), {},
         "bars.csv, line 2: a NUL character (character 12 of the line); this is not a text table: save it as CSV, "
         ".xlsx or .ods"},
        {"half a UTF-16 character", "rebar", std::string("\xFF\xFE" "d\0" "i\0" "a", 7), {}, "bars.csv, line 1: the file ends in half a UTF-16 character"},
        {"half a UTF-16 surrogate pair", "rebar", std::string("\xFF\xFE" "d\0" "\n\0" "\x3D\xD8" "x\0", 10), {},
         "bars.csv, line 2: half of a UTF-16 surrogate pair; the file is not whole UTF-16 text"},
        {"old binary spreadsheet", "rebar", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", {},
         "bars.csv: a spreadsheet of the old binary kind (.xls), which is not read; save it as .xlsx or .ods, or as CSV"},
        {"a sheet of a CSV file", "rebar", Bars("12,100,2,B500SP\n"), {"--sheet", "Pr\xC4\x99ty"},
         "bars.csv: the sheet \"Pr\xC4\x99ty\" is asked for, but this is a text (CSV) file without sheets"},
        {"not a number", "rebar", Bars("12,abc,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"abc\""},
        {"missing value", "rebar", Bars("12,100,2,B500SP\n12,,2,B500SP\n"), {},
         "bars.csv, line 3, column 2 (length): no value; expected a bar length in cm greater than 0"},
        {"missing grade", "rebar", Bars("12,100,2, \n"), {},
         "bars.csv, line 2, column 4 (grade): no value; expected a steel grade, such as B500SP"},
        {"negative count", "rebar", Bars("12,100,-3,B500SP\n"), {},
         "bars.csv, line 2, column 3 (count): expected a whole number of bars, 1 or more, got \"-3\""},
        {"count with a fraction", "rebar", Bars("12,100,2.5,B500SP\n"), {},
         "bars.csv, line 2, column 3 (count): expected a whole number of bars, 1 or more, got \"2.5\""},
        {"zero length", "rebar", Bars("12,0,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"0\""},
        {"diameter without a unit mass", "rebar", Bars("9,100,2,B500SP\n"), {},
         "bars.csv, line 2, column 1 (diameter): no unit mass is known for a bar of 9 mm; expected one of 3, 3.5, 4, "
         "4.5, 5, 5.5, 6, 7, 8, 10, 12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, 30, 32, 35, 36, 40, 45, 50"},
        {"number too close to 0", "rebar", Bars("12,0." + std::string(400, '0') + "1,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got "
         "\"0.00000000000000000000000000000000000000...\""},
        {"number too large", "rebar", Bars("12,10000000000,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): the value 10000000000 is too large; at most 1000000000"},
        {"exponent", "rebar", Bars("12,1e3,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"1e3\"; write it "
         "without an exponent"},
        {"quoted decimal comma in a file separated by commas", "rebar", Bars("12,\"12,5\",2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): a decimal comma in a file separated by commas is ambiguous, got "
         "\"12,5\"; write a decimal point, or separate the columns with ;"},
        {"decimal comma splitting a row", "rebar", Bars("12,12,5,2,B500SP\n"), {},
         "bars.csv, line 2, column 5: 5 fields, but the header has 4 columns; a decimal comma splits a number in a "
         "file separated by commas: separate the columns with ; instead"},
        {"thousands separator out of its groups", "rebar", "diameter;length;count;grade\n12;12.34,5;2;B500SP\n", {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"12.34,5\"; write it "
         "without a thousands separator"},
        {"a line of 20,000 commas", "rebar", std::string(20000, ',') + "\n", {},
         "bars.csv, line 1, column 16385: more than 16384 fields on one line, more columns than a spreadsheet has"},
        {"thousands or decimals, quoted in a file separated by commas", "rebar", Bars("12,\"1,250\",2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"1,250\", which reads as "
         "1250 (the \",\" a thousands separator) or as 1.250 (a decimal comma); write 1250 or 1.250, whichever is meant"},
        {"thousands or decimals in a file of decimal commas", "rebar", "diameter;length;count;grade\n12;1.250;2;B500SP\n", {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"1.250\", which reads as "
         "1250 (the \".\" a thousands separator) or as 1.250 (a decimal point); write 1250 or 1,250, whichever is meant"},
        {"thousands or decimals, where the file shows both marks", "rebar",
         "fi,l [cm],n,stal,masa [kg]\n12,\"1,250\",2,B500SP,22.20\n16,250,2,B500SP,\"7,89\"\n", {},
         "bars.csv, line 2, column 2 (l [cm]): expected a bar length in cm greater than 0, got \"1,250\", which reads "
         "as 1250 (the \",\" a thousands separator) or as 1.250 (a decimal comma); write 1250 or 1.250, whichever is "
         "meant"},
        {"an element's name outside code page 1250", "rebar", "fi,l [cm],n,stal,element\n12,100,2,B500SP,B\xD0\xB6\n", {},
         "bars.csv, line 2, column 5 (element): the character \"\xD0\xB6\" (U+0436) cannot be written in code page 1250"},
        {"a mark outside code page 1250", "rebar", "Nr,fi,l [cm],n,stal\n1\xD0\xB6,12,100,2,B500SP\n", {},
         "bars.csv, line 2, column 1 (Nr): the character \"\xD0\xB6\" (U+0436) cannot be written in code page 1250"},
        {"a fourth grade in an element", "rebar",
         "fi,l [cm],n,stal,element\n12,100,2,A,B-1\n12,100,2,B,B-1\n12,100,2,C,B-2\n12,100,2,C,B-1\n12,100,2,D,B-1\n", {},
         "bars.csv, line 6, column 4 (stal): a fourth steel grade, \"D\"; a schedule holds three of the element B-1: A, B "
         "and C"},
        {"a length in another unit", "rebar", Bars("12,120 mm,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"120 mm\", which is in "
         "mm, while the column is in cm"},
        {"a count in another unit", "rebar", "fi;l [cm];n;stal\n12;120;2 kg;B500SP\n", {},
         "bars.csv, line 2, column 3 (n): expected a whole number of bars, 1 or more, got \"2 kg\", which is in kg, "
         "while the column is in szt"},
        {"a word after a number that is no unit", "rebar", Bars("12,120 abc,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"120 abc\""},
        {"a blank out of the groups of three", "rebar", Bars("12,12 50,2,B500SP\n"), {},
         "bars.csv, line 2, column 2 (length): expected a bar length in cm greater than 0, got \"12 50\"; write it without "
         "a thousands separator"},
        {"a UTF-8 header over a code page 1250 body", "rebar",
         "\xC5\x9Arednica;d\xC5\x82ugo\xC5\x9B\xC4\x87;ilo\xC5\x9B\xC4\x87;gatunek\n12;100;2;B500\xA3\n", {},
         "bars.csv, line 2: not UTF-8 text at character 14 of the line, though line 1 is UTF-8 (\"\xC5\x9A\"); save the "
         "whole file again in one encoding, such as CSV UTF-8"},
        {"too few fields", "rebar", Bars("12,100,2,B500SP\n12,100\n"), {},
         "bars.csv, line 3, column 3 (count): no value; expected a whole number of bars, 1 or more"},
        {"character outside code page 1250", "rebar", Bars("12,100,2,B500\xD0\xB6\n"), {},
         "bars.csv, line 2, column 4 (grade): the character \"\xD0\xB6\" (U+0436) cannot be written in code page 1250"},
        {"control character", "rebar", Bars("12,100,2,B5\t00\n"), {},
         "bars.csv, line 2, column 4 (grade): a control character (U+0009) cannot be drawn in a one-line text"},
        {"quote never closed", "rebar", Bars("12,100,2,\"B500SP\n8,100,2,St0S\n"), {},
         "bars.csv, line 2, column 4: the quote that opens this field is never closed"},
        {"text after the closing quote", "rebar", Bars("12,100,2,\"B500\"SP\n"), {},
         "bars.csv, line 2, column 4: text after the closing quote; expected ',' or the end of the line"},
        {"text after the closing quote in pasted cells", "rebar", "diameter\tlength\tcount\tgrade\n12\t100\t2\t\"B500\"SP\n", {},
         "bars.csv, line 2, column 4: text after the closing quote; expected a tab or the end of the line"},
        {"an empty pasted cell before a quoted one", "rebar", "diameter\tlength\tcount\tgrade\n12\t\t\"2\"\tB500SP\n", {},
         "bars.csv, line 2, column 2 (length): no value; expected a bar length in cm greater than 0"},
        {"quote inside a field", "rebar", Bars("12,100,2,B5\"00\n"), {},
         "bars.csv, line 2, column 4: a quote inside a field that does not begin with one; quote the whole field "
         "and double the quote inside"},
        {"quoted line break", "rebar", Bars("12,100,2,\"B500\nSP\"\n"), {},
         "bars.csv, line 2, column 4 (grade): a control character (U+000A) cannot be drawn in a one-line text"},
        {"fourth steel grade", "rebar", Bars("12,100,2,A\n12,100,2,B\n12,100,2,A\n12,100,2,C\n12,100,2,D\n"), {},
         "bars.csv, line 6, column 4 (grade): a fourth steel grade, \"D\"; a schedule holds three: A, B and C"},
        {"more bars than a list may have", "rebar", Bars(Repeated("12,100,2,B500SP\n", 100001)), {},
         "bars.csv, line 100002: more than 100000 bars; split the list into schedules of at most that many rows"},
        {"more sheets than a schedule is continued over", "rebar", Bars(Repeated("12,100,2,B500SP\n", 1200)),
         {"--paper", "A4"},
         "the reinforcement schedule of 1200 rows needs 93 sheets of A4 at 2:1, more than the 50 it is continued "
         "over; choose a larger --paper"},
        {"more sheets than the schedules of elements are continued over", "rebar",
         "element,diameter,length,count,grade\n" + Repeated("A,12,100,2,B500SP\n", 600) + Repeated("B,12,100,2,B500SP\n", 600),
         {"--paper", "A4"},
         "the reinforcement schedules of 1200 rows in 2 elements need 95 sheets of A4 at 2:1, more than the 50 they "
         "are continued over; choose a larger --paper"},
        {"a continued schedule whose totals fit no sheet beside the title block", "sheet",
         "{\"rebar\": {\"csv\": \"bars.csv\"}, \"title_block\": {\"fields\": {\"scale\": \"1:50\"}}}",
         {"--paper", "A3"},
         "the reinforcement schedule with its heading and one row fits no A3 at 2:1 beside the title block, which "
         "stands in the lower right corner of every sheet; choose a larger --paper",
         Bars(Repeated("8,100,2,B500SP\n10,100,2,B500SP\n12,100,2,B500SP\n16,100,2,B500SP\n20,100,2,B500SP\n"
                       "8,100,2,St0S\n10,100,2,St0S\n12,100,2,St0S\n16,100,2,St0S\n20,100,2,St0S\n", 30))},
        {"a profile schedule whose heading and one row fit no sheet of a continued schedule", "sheet",
         "{\"rebar\": {\"csv\": \"bars.csv\"}, \"profiles\": {\"scale\": 3, \"rows\": [" + Repeated(kProfileRow, 39) +
             kProfileLast + "]}}",
         {"--paper", "A2"},
         "the steel-profile schedule of 40 rows with its heading and one row fits no A2 at 2:1, the scale at which "
         "the reinforcement schedule's texts are 1.8 mm high; choose a larger --paper",
         Bars(Repeated("12,100,2,B500SP\n", 300))},
        {"more sheets than a profile schedule is continued over", "profiles",
         "count,profile,length [mm],unit_weight [kg/m],material\n" + Repeated("1,IPE 100,1000,8.1,S235JR\n", 600),
         {"--paper", "A4"},
         "the steel-profile schedule of 600 rows needs 61 sheets of A4 at 2:1, more than the 50 it is continued over; "
         "choose a larger --paper"},
        {"a title block larger than the sheets of a continued schedule", "sheet",
         "{\"rebar\": {\"csv\": \"bars.csv\", \"scale\": 0.5}, \"title_block\": {\"scale\": 3}}", {"--paper", "A2"},
         "the title block fits no A2 at 5:1, the scale at which the reinforcement schedule's texts are 1.8 mm high; "
         "choose a larger --paper",
         Bars(Repeated("12,100,2,B500SP\n", 300))},
    };
    // The same folder name is used for each case, and the list of files is taken anew each time,
    // so a case is compared only with what it wrote itself.
    for (const BadInput& c : cases)
        ExpectNothingWritten(c);
}

// Workbooks: the sheet and cell are named, and nothing is written.
TEST(DxfsheetErrors, WorkbooksNameTheCellAndWriteNothing)
{
    // Must come before the table: the cases read the workbook fixtures while the array is being
    // built, and their messages are those of a program that can read workbooks.
    DXFSHEET_SPREADSHEETS_OR_SKIP();
    // The messages name a sheet and a cell such as D7 in place of a line and a column. The damaged
    // file has the first four bytes of a zip archive and nothing usable after them, so it is taken
    // for a workbook and fails as one. In the last case a workbook lies under the name bars.csv,
    // named by sheet.json: it is read as a workbook all the same, and the message keeps the name
    // the file has.
    const BadInput cases[] = {
        {"a profile list as bars", "rebar", Workbook("bars_pl.xlsx"), {"--sheet", "Profile"},
         "bars.xlsx, sheet Profile, cell D1 (D\xC5\x82ugo\xC5\x9B\xC4\x87 [mm]): the length is given in cm, not in mm",
         "", 1, "bars.xlsx"},
        {"damaged spreadsheet", "rebar", "PK\x03\x04 the rest is lost", {},
         "bars.xlsx: not a readable spreadsheet (Not a zip archive); save it again as .xlsx or .ods, or as CSV", "", 1,
         "bars.xlsx"},
        {"no such sheet", "rebar", Workbook("bars_pl.ods"), {"--sheet", "Arkusz1"},
         "bars.ods: no sheet \"Arkusz1\"; the sheets are Pr\xC4\x99ty and Profile", "", 1, "bars.ods"},
        {"formula without its result", "rebar", Workbook("bars_formula_count.xlsx"), {},
         "bars.xlsx, sheet Pr\xC4\x99ty, cell D7 (Ilo\xC5\x9B\xC4\x87 [szt]): a formula whose result the file does "
         "not hold; open the file in a spreadsheet program and save it, so that the results are stored",
         "", 1, "bars.xlsx"},
        {"a sheet of a workbook that has none of that name", "sheet",
         "{\"profiles\": {\"csv\": \"bars.csv\", \"sheet\": \"Profil\"}}", {},
         "bars.csv: no sheet \"Profil\"; the sheets are Pr\xC4\x99ty and Profile", Workbook("bars_pl.xlsx")},
    };
    for (const BadInput& c : cases)
        ExpectNothingWritten(c);
}

#if defined(DXFSHEET_SPREADSHEETS)
// A workbook whose directory entry of xl/workbook.xml has its byte at offset from the entry's start
// changed: 8 the flags (encrypted), 10 the method, 16 the CRC.
std::string Damaged(std::string zip, size_t offset)
{
    // Walks the entries of the zip's central directory, each of which begins with PK, 1, 2. The
    // search goes on 4 bytes after a hit, past the signature just found. The fixed part of an
    // entry is 46 bytes long and the name follows it, so the 15 characters of "xl/workbook.xml"
    // are compared from there.
    for (size_t at = zip.find("PK\x01\x02"); at != std::string::npos; at = zip.find("PK\x01\x02", at + 4))
        if (zip.compare(at + 46, 15, "xl/workbook.xml") == 0) {
            // Bit 0 of the flags marks an encrypted entry, so 1 sets it. 0x14 is 20, the method
            // the expected message names. The CRC byte is combined with 0x55 by exclusive or:
            // since 0x55 is not 0, the result differs from the old byte whatever that was, where a
            // fixed value might by chance be the right one.
            zip[at + offset] = offset == 8 ? '\x01' : offset == 10 ? '\x14' : static_cast<char>(zip[at + offset] ^ 0x55);
            // One entry is enough. The archive's length stays the same, so the offsets stored in
            // it still hold.
            break;
        }
    // The argument was taken by value, so the caller's bytes are unchanged. An archive without
    // that entry comes back as it was; its run would then not give the expected message, and the
    // case would fail.
    return zip;
}
#endif

// Workbooks made to take the machine (a count past int, nesting, repetition, expansion, indexes and
// references out of range, hidden sheets): each ends within the limits with a message, never a signal.
TEST(DxfsheetErrors, HostileWorkbooksEndWithAMessage)
{
    // The rest of the body is compiled only where workbooks are read, as it uses helpers from the
    // header that is included under the same condition; elsewhere the test is this line alone.
    DXFSHEET_SPREADSHEETS_OR_SKIP();
#if defined(DXFSHEET_SPREADSHEETS)
    // Kept in one place because two messages use it: one names the whole list, the other only the
    // part before ", length", which is "diameter" with its other names in brackets.
    const std::string columns = "diameter (\xC5\x9Brednica, fi), length (d\xC5\x82ugo\xC5\x9B\xC4\x87), count "
                                "(ilo\xC5\x9B\xC4\x87, szt) and grade (gatunek, stal)";
    // A text cell of an .ods sheet. The text goes in without escaping, so a caller may pass markup
    // but must not pass a bare < or &.
    auto cell = [](const std::string& text) { return "<table:table-cell><text:p>" + text + "</text:p></table:table-cell>"; };
    // A whole sheet from rows that are already XML. Without a style the attribute is left out
    // altogether; with one, the sheet takes the properties of that style, which is how a sheet is
    // hidden here.
    auto table = [](const std::string& name, const std::string& rows, const std::string& style = "") {
        return "<table:table table:name=\"" + name + "\"" + (style.empty() ? "" : " table:style-name=\"" + style + "\"") +
               ">" + rows + "</table:table>";
    };
    // The four columns a bar list needs and nothing else. Under it a sheet has a header but no
    // bars, so a run that gets through the whole document ends with "no bars found".
    const std::string header = "<table:table-row>" + cell("diameter") + cell("length") + cell("count") + cell("grade") +
                               "</table:table-row>";
    // Opens 300,000 elements around the inner text and closes them again, so the XML is well
    // formed and the depth is its only fault. A reader that calls itself once a level would run
    // out of stack. The expected message is that of an ordinary empty list: the header inside was
    // found at the bottom.
    auto nested = [](const char* open, const char* close, const std::string& inner) {
        std::string text;
        for (int i = 0; i < 300000; ++i)
            text += open;
        text += inner;
        for (int i = 0; i < 300000; ++i)
            text += close;
        return text;
    };
    // The style "ta2" switches off the display of a table. Sheets that name it are hidden; when
    // that holds for both sheets of the case, none is left to choose and the user must name one.
    const std::string hides = "<style:style style:name=\"ta2\" style:family=\"table\"><style:table-properties "
                              "table:display=\"false\"/></style:style>";
    // A grid that stored each row up to its last value would need 20,000 x 16,384 = 327,680,000
    // cells for 20,000 texts. The text is "x", which names no column, so the run must end at the
    // header in row 1.
    std::string farRight;  // 20,000 rows, each with one text at column XFD
    for (int r = 1; r <= 20000; ++r)
        farRight += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) + "\" t=\"s\"><v>0</v></c></row>";
    // One more than the 4,000,000 the message names, so these elements pass the limit by
    // themselves, whatever else the document holds. They mean nothing to a sheet and are counted
    // all the same.
    std::string emptyNodes;
    for (int i = 0; i < 4000001; ++i)
        emptyNodes += "<a/>";
    // The first case repeats 2147483647 twice and then 4 times, 4294967298 columns in all. That is
    // 2 more than 2^32, so a 32-bit sum would wrap to 2 and put the value in column C as if all
    // were well. The reference A4294967298 would wrap to row 2 in the same way. A full row
    // repeated to the last one is 1048576 x 16384 cells, over 17 thousand million. The list of
    // shared texts has one entry, so 0 is its only index and both -1 and 0.5 point outside it.
    const BadInput cases[] = {
        {"repeated columns summing past int", "rebar",
         Ods(table("S", "<table:table-row><table:table-cell table:number-columns-repeated=\"2147483647\"/>"
                        "<table:table-cell table:number-columns-repeated=\"2147483647\"/>"
                        "<table:table-cell table:number-columns-repeated=\"4\"/>"
                        "<table:table-cell office:value-type=\"float\" office:value=\"16\"/></table:table-row>")),
         {}, "bars.ods, sheet S, cell XFD1: a value right of column XFD, the last a spreadsheet has; the file is damaged",
         "", 1, "bars.ods"},
        {"row groups nested 300,000 deep", "rebar",
         Ods(table("S", nested("<table:table-row-group>", "</table:table-row-group>", header))), {},
         "bars.ods, sheet S: no bars found; the rows under the header (row 1) are empty", "", 1, "bars.ods"},
        {"spans nested 300,000 deep", "rebar",
         Ods(table("S", "<table:table-row><table:table-cell><text:p>" +
                            nested("<text:span>", "</text:span>", "diameter") + "</text:p></table:table-cell>" +
                            cell("length") + cell("count") + cell("grade") + "</table:table-row>")),
         {}, "bars.ods, sheet S: no bars found; the rows under the header (row 1) are empty", "", 1, "bars.ods"},
        {"spaces counted by the billion", "rebar",
         Ods(table("S", "<table:table-row><table:table-cell><text:p><text:s text:c=\"2147483647\"/><text:s "
                        "text:c=\"2147483647\"/><text:s text:c=\"2147483647\"/><text:s text:c=\"2147483647\"/>"
                        "</text:p></table:table-cell></table:table-row>")),
         {}, "bars.ods, sheet S, cell A1: a text longer than 32767 characters, more than a spreadsheet cell holds; the "
             "file is damaged", "", 1, "bars.ods"},
        {"a full row repeated to the last row", "rebar",
         Ods(table("S", "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
                        "table:number-columns-repeated=\"16384\" office:value-type=\"float\" office:value=\"1\"/>"
                        "</table:table-row>")),
         {}, "bars.ods: sheet \"S\" holds more than 4000000 cells with a value, far more than any schedule", "", 1,
         "bars.ods"},
        {"20,000 rows with a text at column XFD", "rebar", Xlsx(farRight, "<si><t>x</t></si>"), {},
         "bars.xlsx, sheet S, row 1: the column " + columns.substr(0, columns.find(", length")) + " is missing", "", 1,
         "bars.xlsx"},
        {"four million empty elements", "rebar", Ods(table("S", emptyNodes)), {},
         "bars.ods: content.xml holds more than 4000000 elements and attributes, too many for a schedule", "", 1,
         "bars.ods"},
        {"a part that unpacks past 64 MB", "rebar", Ods(table("S", std::string(65 * 1024 * 1024, ' '))), {},
         "bars.ods: content.xml is larger than 64 MB, too large for a schedule", "", 1, "bars.ods"},
        {"a shared string -1", "rebar", Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>", "<si><t>d</t></si>"),
         {}, "bars.xlsx, sheet S, cell A1: the cell points to a text the file does not hold; the file is damaged", "", 1,
         "bars.xlsx"},
        {"a shared string 0.5", "rebar", Xlsx("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0.5</v></c></row>", "<si><t>d</t></si>"),
         {}, "bars.xlsx, sheet S, cell A1: the cell points to a text the file does not hold; the file is damaged", "", 1,
         "bars.xlsx"},
        {"a reference past the last row", "rebar", Xlsx("<row r=\"1\"><c r=\"A4294967298\"><v>1</v></c></row>"), {},
         "bars.xlsx: sheet \"S\" has a cell \"A4294967298\" out of its place; the file is damaged", "", 1, "bars.xlsx"},
        {"every sheet hidden", "rebar", Ods(table("A", header, "ta2") + table("B", header, "ta2"), hides), {},
         "bars.ods: every sheet is hidden (A and B); name the sheet to read with --sheet", "", 1, "bars.ods"},
        {"no sheet naming the columns", "rebar",
         Ods(table("A", "<table:table-row>" + cell("x") + "</table:table-row>") + table("B", "")), {},
         "bars.ods: no sheet has a header naming the columns " + columns +
             "; the sheets are A and B; name the sheet of the list with --sheet",
         "", 1, "bars.ods"},
        {"a part whose bytes are not what its CRC says", "rebar", Damaged(Workbook("bars_merged.xlsx"), 16), {},
         "bars.xlsx: xl/workbook.xml cannot be unpacked; the file is damaged", "", 1, "bars.xlsx"},
        {"a part packed in another way", "rebar", Damaged(Workbook("bars_merged.xlsx"), 10), {},
         "bars.xlsx: xl/workbook.xml is packed in a way that is not read (method 20); save the workbook again", "", 1,
         "bars.xlsx"},
        {"an encrypted part", "rebar", Damaged(Workbook("bars_merged.xlsx"), 8), {},
         "bars.xlsx: xl/workbook.xml is encrypted; save the workbook again without a password", "", 1, "bars.xlsx"},
        {"an error value in a needed column", "rebar", Workbook("bars_error_count.xlsx"), {},
         "bars.xlsx, sheet Pr\xC4\x99ty, cell C2 (Ilo\xC5\x9B\xC4\x87 [szt]): the formula's result is the error value "
         "#VALUE!; mend the formula in the spreadsheet and save the file again",
         "", 1, "bars.xlsx"},
    };
    // An exit code of 1 together with the exact message tells a controlled end from a crash, which
    // would give neither.
    for (const BadInput& c : cases)
        ExpectNothingWritten(c);
#endif
}

// Small workbooks that multiply what they hold: a long text shared by many cells or merged down a column,
// merges of one cell by the million, parts of millions of elements each. Each ends with a message, run
// under a limit of 500 MB of address space (the memory it may take, measured by the limit itself), and
// writes nothing. The first of each kind is as a probe sent it; those after it stay under the limit of
// elements, to reach the limit they are about.
TEST(DxfsheetErrors, WorkbooksThatMultiplyTheirTextEndWithinTheirMemory)
{
    DXFSHEET_SPREADSHEETS_OR_SKIP();
    // Asked before the workbooks are built, as they take many megabytes of text and would be of no
    // use where the limit cannot be set.
    DXFSHEET_POSIX_ONLY("limits of a program's memory");
#if defined(DXFSHEET_SPREADSHEETS)
    // About eight times the 64 MB of cell text a sheet may hold. The program has to stop while it
    // counts: one that first copied the text into the cells would hit this limit before it could
    // say what is wrong.
    const long long kMemory = 500LL * 1024 * 1024;
    // Only a notice, not a skip: the messages, the exit code and the files are still checked, and
    // just the measure of the memory is lost.
    if (!kMemoryLimitsWork)
        std::printf("the sanitizers reserve more address space than the limit: these cases run without it\n");
    // Like Repeated, but the room is reserved first. These texts reach tens of megabytes:
    // 2,600,000 merges of 24 characters are over 62 million, and growing step by step would copy
    // them again and again.
    auto repeated = [](const std::string& part, int times) {
        std::string text;
        text.reserve(part.size() * static_cast<size_t>(times));
        for (int i = 0; i < times; ++i)
            text += part;
        return text;
    };
    // 32,000 characters stay under the 32,767 a cell may hold, so the text itself is accepted and
    // only its multiplication can be refused. In 25,000 cells it comes to 800,000,000 characters,
    // far above 64 MB, while the file stores it once.
    const std::string longText = "<si><t>" + std::string(32000, 'x') + "</t></si>";
    // The cells pointing to the long text, 16,384 a row.
    auto sharedBy = [&](int cells) {
        // The cells carry no reference of their own, so they take their places in order from
        // column A; 16,384 of them fill a row exactly to XFD and one more would be out of the
        // sheet.
        std::string rows;
        // The count goes down by a full row each time and may end below 0, which stops the loop.
        // For 25,000 cells there are two rows: 16,384 cells and then the remaining 8,616.
        for (int r = 1; cells > 0; ++r, cells -= 16384)
            rows += "<row r=\"" + std::to_string(r) + "\">" + repeated("<c t=\"s\"><v>0</v></c>", std::min(cells, 16384)) + "</row>";
        return rows;
    };
    // The long text in A2, merged to the last row over rows of a value of their own.
    auto mergedDown = [&](int rows) {
        // The text stands in row 2, and the rows after it have no number, so they follow as 3, 4
        // and so on, inside the merged range. Were the merged value copied to each of them,
        // 600,000 rows would mean 19,200,000,000 characters from a single stored text.
        return Xlsx("<row r=\"2\"><c t=\"s\"><v>0</v></c></row>" + repeated("<row><c><v>1</v></c></row>", rows), longText,
                    "<mergeCells><mergeCell ref=\"A2:A1048576\"/></mergeCells>");
    };
    // A row of 16,384 cells (a header, then numbers) and merges of it.
    auto merging = [&](const std::string& merge, int times) {
        // Four header cells and 16,380 numbers fill row 2 up to XFD. A merge is one element with
        // one attribute, so 1,900,000 of them count as 3,800,000 and stay under the limit of
        // 4,000,000, while 2,600,000 count as 5,200,000 and pass it. A range of one cell joins
        // nothing and is not held against the limit of 100,000 merges; E2:F2 joins two and is.
        return Xlsx("<row r=\"2\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c><c t=\"s\"><v>3</v></c>" +
                        repeated("<c><v>1</v></c>", 16380) + "</row>",
                    "<si><t>diameter</t></si><si><t>length</t></si><si><t>count</t></si><si><t>grade</t></si>",
                    "<mergeCells>" + repeated(merge, times) + "</mergeCells>");
    };
    // The workbook, its relations and its sheet, each with this many empty elements more.
    auto everyPart = [&](int elements) {
        // Built once and put into the three parts. With 1,350,000 elements the first two parts
        // hold 2,700,000 together, still allowed, and the third brings the sum to 4,050,000. No
        // part is too large by itself, so the case passes only if the count is carried from part
        // to part. With 5,900,000 the first part is refused already.
        const std::string empty = repeated("<a/>", elements);
        return ZipOf({{"xl/workbook.xml", "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets>" + empty +
                                              "</workbook>"},
                      {"xl/_rels/workbook.xml.rels",
                       "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>" + empty + "</Relationships>"},
                      {"xl/worksheets/sheet1.xml", "<worksheet><sheetData><row><c><v>1</v></c></row></sheetData>" + empty +
                                                       "</worksheet>"}});
    };
    // Rows as long as a header that reaches column XFD, each with a bar and a value in that column.
    const std::string wide = Ods(
        "<table:table table:name=\"S\"><table:table-row><table:table-cell><text:p>diameter</text:p></table:table-cell>"
        "<table:table-cell><text:p>length</text:p></table:table-cell><table:table-cell><text:p>count</text:p>"
        "</table:table-cell><table:table-cell><text:p>grade</text:p></table:table-cell><table:table-cell "
        "table:number-columns-repeated=\"16379\"/><table:table-cell><text:p>x</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"700000\"><table:table-cell office:value-type=\"float\" "
        "office:value=\"12\"/><table:table-cell office:value-type=\"float\" office:value=\"100\"/><table:table-cell "
        "office:value-type=\"float\" office:value=\"2\"/><table:table-cell><text:p>B500SP</text:p></table:table-cell>"
        "<table:table-cell table:number-columns-repeated=\"16379\"/><table:table-cell office:value-type=\"float\" "
        "office:value=\"1\"/></table:table-row></table:table>");
    // Shared texts are found by their place in this list, counted from 0, so the header cells
    // below point to 0, 1, 2 and 3. Another order here would rename the columns.
    const std::string headerNames = "<si><t>diameter</t></si><si><t>length</t></si><si><t>count</t></si><si><t>grade</t></si>";
    // Four header cells and one value in XFD1, with nothing between them. That one value makes the
    // header 16,384 columns wide.
    std::string wideRows = "<row r=\"1\"><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"s\"><v>2</v></c><c "
                           "t=\"s\"><v>3</v></c><c r=\"XFD1\"><v>1</v></c></row>";
    // With the header this makes 20,000 rows. The rows have no number and are placed by their
    // order, so the number in the XFD reference has to be that of the row: r starts at 2 because
    // the header is row 1, and another start would put the last cell out of its place. Counted up
    // to the last value the rows have 327,680,000 cells, above the 50,000,000 allowed, though only
    // five in each hold anything.
    for (int r = 2; r <= 20000; ++r)
        wideRows += "<row><c><v>12</v></c><c><v>100</v></c><c><v>2</v></c><c t=\"inlineStr\"><is><t>B500SP</t></is></c><c r=\"XFD" +
                    std::to_string(r) + "\"><v>1</v></c></row>";
    // Serves both the .ods and the .xlsx case, because both are stored as bars.xlsx and the
    // message gives the name of the file.
    const std::string tooWide = "bars.xlsx: sheet \"S\" holds rows of more than 50000000 cells in all, each counted up "
                                "to its last value, far more than any schedule";
    // The limit on the markup of a part. It is reached before the cells are counted, so cases
    // meant for another limit must stay below it.
    const std::string tooManyNodes = "bars.xlsx: xl/worksheets/sheet1.xml holds more than 4000000 elements and attributes, "
                                     "too many for a schedule";
    // The limit on the text once each cell has its own copy. It counts what the sheet would hold,
    // not what the file stores, which is why a single text of 32,000 characters can pass it.
    const std::string tooMuchText = "bars.xlsx: sheet \"S\" holds more than 64 MB of text in its cells, each repeated or "
                                    "merged one counted, far more than any schedule";
    // A smaller record than BadInput: these runs share the command, the options, the exit code and
    // the input's name, and only the workbook and the message differ. The text cases come in pairs
    // of sizes, the larger stopped by the count of elements and the smaller by the count of text.
    const struct
    {
        const char* fault;
        std::string workbook;
        std::string message;
    } cases[] = {
        {"a 32,000-character text in 25,000 cells", Xlsx(sharedBy(25000), longText), tooMuchText},
        {"a 32,000-character text in 50,000 cells", Xlsx(sharedBy(50000), longText), tooMuchText},
        {"a 32,000-character text in 1,100,000 cells", Xlsx(sharedBy(1100000), longText), tooManyNodes},
        {"a 32,000-character text merged over 950,000 rows", mergedDown(950000), tooManyNodes},
        {"a 32,000-character text merged over 600,000 rows", mergedDown(600000), tooMuchText},
        {"2,600,000 merges of one cell", merging("<mergeCell ref=\"A2:A2\"/>", 2600000), tooManyNodes},
        {"1,900,000 merges of one cell", merging("<mergeCell ref=\"A2:A2\"/>", 1900000),
         "bars.xlsx, sheet S: no bars found; the rows under the header (row 2) are empty"},
        {"100,001 merges of two cells", merging("<mergeCell ref=\"E2:F2\"/>", 100001),
         "bars.xlsx: sheet \"S\" merges more than 100000 ranges of cells, far more than any schedule"},
        {"5,900,000 elements in each part", everyPart(5900000),
         "bars.xlsx: xl/workbook.xml holds more than 4000000 elements and attributes, too many for a schedule"},
        {"a header to column XFD over 700,000 rows repeated with a value there", wide, tooWide},
        {"a header to column XFD over 20,000 bar rows with a value there", Xlsx(wideRows, headerNames), tooWide},
        {"1,350,000 elements in each part", everyPart(1350000),
         "bars.xlsx: xl/worksheets/sheet1.xml and the parts read before it hold more than 4000000 elements and "
         "attributes, too many for a schedule"},
    };
    for (const auto& c : cases) {
        // Several cases expect the same message, so the label is what tells them apart in a
        // failure.
        SCOPED_TRACE(c.fault);
        const std::string folder = Folder("multiplied");
        WriteFile(folder + "/bars.xlsx", c.workbook);  // an .ods too: a workbook is known by its content
        WriteFile(folder + "/out.dxf", kOld);
        RunOptions options;
        // -1 stands for no limit. The limit goes with the options of the run, so it applies to
        // dxfsheet and not to the building of the workbooks in this test.
        options.memoryLimit = kMemoryLimitsWork ? kMemory : -1;
        // Run here and not through ExpectNothingWritten, which has no way to pass a memory limit.
        const RunResult run = RunDxfsheet({"rebar", "bars.xlsx", "-o", "out.dxf"}, folder, options);
        EXPECT_EQ(run.code, 1);
        // A program that ran out of memory would not get as far as this exact text, so the message
        // is also the proof that the run stayed within its limit.
        EXPECT_EQ(run.err, "dxfsheet: " + c.message + "\n");
        EXPECT_EQ(dxftest::ReadFile(folder + "/out.dxf"), kOld);
        // The list is written out because each case has the same two files. Anything unpacked or
        // begun beside them would show up as a third name.
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{"bars.xlsx", "out.dxf"}));
    }
#endif
}

// A build that reads no workbooks says so and writes nothing.
TEST(DxfsheetErrors, ABuildWithoutSpreadsheetsSaysSoAndWritesNothing)
{
    // The counterpart of the workbook tests: this one runs where they are skipped, so that either
    // kind of build is checked.
    DXFSHEET_OR_SKIP();
    // Decided at run time, so the code below is compiled in both kinds of build.
    if (kReadsSpreadsheets)
        GTEST_SKIP() << "this dxfsheet reads .xlsx and .ods";
    // The fixture is only copied as bytes, which needs no library for spreadsheets. The program
    // has to recognise the workbook and say so; reading it as a text table would give a message
    // about NUL characters or encoding that helps nobody.
    ExpectNothingWritten({"a workbook", "rebar", Workbook("bars_pl.xlsx"), {},
                          "bars.xlsx: this build of dxfsheet reads no .xlsx or .ods files (it was built without zlib "
                          "and pugixml); save the sheet as CSV",
                          "", 1, "bars.xlsx"});
}

// A bad option value is a bad command line: exit code 2, and the input is not read.
TEST(DxfsheetErrors, BadOptionValuesExitWithTwo)
{
    // Code 2 is the seventh member of a case, so the cases below write an empty text for the
    // second file in front of it.
    DXFSHEET_OR_SKIP();
    // A good list with a single bar, so the option is the only thing that can be wrong in the
    // cases that use it.
    const std::string bars = Bars("12,100,2,B500SP\n");
    // An empty profile list and a sheet of {} hold nothing to draw and would be refused as input
    // with code 1; that the option is named, with code 2, shows that options are checked first.
    // The scale 1e300 is understood as a number and refused for its size, while a cell may not
    // have an exponent at all. A near miss such as --elemnts gets one suggestion; --colour is like
    // no option, so the options of the command are listed.
    const BadInput cases[] = {
        {"scale zero", "rebar", bars, {"--scale", "0"}, "option --scale: expected a scale greater than 0, got \"0\"", "", 2},
        {"scale past the largest", "rebar", bars, {"--scale", "1e300"},
         "option --scale: the value 1e300 is too large; at most 1000000000", "", 2},
        {"corner without y", "rebar", bars, {"--at", "1"},
         "option --at: expected X,Y with decimal points, such as 10,-5.5, got \"1\"", "", 2},
        {"corner not a number", "rebar", bars, {"--at", "1,y"},
         "option --at: expected a coordinate in drawing units, got \"y\"", "", 2},
        {"no elements", "rebar", bars, {"--elements", "0"},
         "option --elements: expected a whole number of identical elements, 1 or more, got \"0\"", "", 2},
        {"concrete outside code page 1250", "rebar", bars, {"--concrete", "C30/37 \xE2\x9C\x93"},
         "option --concrete: the character \"\xE2\x9C\x93\" (U+2713) cannot be written in code page 1250", "", 2},
        {"class outside code page 1250", "profiles", "", {"--class", "\xCE\xA9"},
         "option --class: the character \"\xCE\xA9\" (U+03A9) cannot be written in code page 1250", "", 2},
        {"unknown encoding", "rebar", bars, {"--encoding", "latin2"},
         "option --encoding: expected utf-8 or cp1250, got \"latin2\"", "", 2},
        {"mistyped option", "rebar", bars, {"--elemnts", "3"}, "unknown option --elemnts for rebar; did you mean --elements?",
         "", 2},
        {"option of another command", "sheet", "{}", {"--sheet", "Pr\xC4\x99ty"},
         "unknown option --sheet for sheet; its options are -o, --output, --png, --pdf, --svg, --paper, --picture-scale, --strict, --encoding, --template and --help", "",
         2},
        {"unknown option", "profiles", "", {"--colour", "3"},
         "unknown option --colour for profiles; its options are -o, --output, --png, --pdf, --svg, --paper, --picture-scale, --strict, --encoding, --sheet, "
         "--at, --scale, --r14, --class, --number, --template, --field and --help",
         "", 2},
    };
    for (const BadInput& c : cases)
        ExpectNothingWritten(c);
#if defined(DXFSHEET_PREVIEWS)
    // These options are tried only in builds that draw previews. Each case also asks for a
    // picture, so the comparison of the folder shows in addition that no .pdf or .svg was begun
    // before the value was refused.
    const BadInput pictureCases[] = {
        {"unknown paper", "rebar", bars, {"--pdf", "--paper", "A7"},
         "option --paper: expected auto, drawing or A4 to A0, got \"A7\"", "", 2},
        {"picture scale of nothing", "sheet", "{}", {"--svg", "--picture-scale", "1:0"},
         "option --picture-scale: expected a scale such as 1:1, 1:5 or 2:1, got \"1:0\"", "", 2},
    };
    for (const BadInput& c : pictureCases)
        ExpectNothingWritten(c);
#endif
}

// The same checks for the other kind of list, whose rules differ in places: here lengths are in
// mm, so a heading in cm is the wrong unit, and the other way round in a bar list.
TEST(DxfsheetErrors, ProfileListsNameTheCellAndWriteNothing)
{
    DXFSHEET_OR_SKIP();
    // The rows end in a comma, which leaves the sixth field, the remarks, empty; no case complains
    // of that, while an empty profile is refused. The hollow-section sign gets a proposal, "RK
    // 100x100x5", because a usual way to write it exists; the arrow in a remark gets none. In the
    // name of the weight column the literal is split after \xBC, since the "a" that follows is a
    // hexadecimal digit and would be taken into the escape.
    const BadInput cases[] = {
        {"no rows", "profiles", kProfilesHeader, {}, "profiles.csv: no profiles found; the rows under the header (line 1) "
         "are empty"},
        {"more profile rows than a list may have", "profiles",
         kProfilesHeader + Repeated("4,HEB 200,3500,61.3,S235JR,\n", 100001), {},
         "profiles.csv, line 100002: more than 100000 profile rows; split the list into schedules of at most that many rows"},
        {"missing column", "profiles", "count,profile,length,material\n", {},
         "profiles.csv, line 1: the column unit_weight (ci\xC4\x99\xC5\xBC""ar, masa) is missing"},
        {"wrong unit", "profiles", "count,profile,length [cm],unit_weight,material\n", {},
         "profiles.csv, line 1, column 3 (length [cm]): the length is given in mm, not in cm"},
        {"unit on a text column", "profiles", "count,profile [mm],length,unit_weight,material\n", {},
         "profiles.csv, line 1, column 2 (profile [mm]): the profile takes no unit"},
        {"missing profile", "profiles", std::string(kProfilesHeader) + "4,,3500,61.3,S235JR,\n", {},
         "profiles.csv, line 2, column 2 (profile): no value; expected a profile, such as HEB 200"},
        {"negative unit weight", "profiles", std::string(kProfilesHeader) + "4,HEB 200,3500,-61.3,S235JR,\n", {},
         "profiles.csv, line 2, column 4 (unit_weight): expected a weight in kg/m greater than 0, got \"-61.3\""},
        {"negative count", "profiles", std::string(kProfilesHeader) + "-4,HEB 200,3500,61.3,S235JR,\n", {},
         "profiles.csv, line 2, column 1 (count): expected a whole number of pieces, 1 or more, got \"-4\""},
        {"a section sign outside code page 1250", "profiles",
         std::string(kProfilesHeader) + "4,\xE2\x96\xA1 100x100x5,3500,14.1,S235JR,\n", {},
         "profiles.csv, line 2, column 2 (profile): the character \"\xE2\x96\xA1\" (U+25A1, white square) cannot be "
         "written in code page 1250; write \"RK 100x100x5\""},
        {"remark outside code page 1250", "profiles",
         std::string(kProfilesHeader) + "4,HEB 200,3500,61.3,S235JR,\xE2\x86\x92 s\xC5\x82upy\n", {},
         "profiles.csv, line 2, column 6 (remarks): the character \"\xE2\x86\x92\" (U+2192) cannot be written in code "
         "page 1250"},
    };
    for (const BadInput& c : cases)
        ExpectNothingWritten(c);
}

// Messages about a description give the line, the column and the path of the value, such as
// rebar.rows[0].count. An unknown key is placed at the key, a bad value at the value itself, and
// an absent one at the object that should have held it.
TEST(DxfsheetErrors, SheetDescriptionsNameLineAndColumnAndWriteNothing)
{
    DXFSHEET_OR_SKIP();
    // A complete and valid row, so that a key added after it is the only fault. It is 60
    // characters long. In JsonBar the members begin in column 22, so they end in column 81, the
    // comma and the blank take 82 and 83, and the added key is found in column 84. A change of
    // length here moves the columns in the messages.
    const std::string bar = "\"diameter\": 12, \"length\": 100, \"count\": 2, \"grade\": \"B500SP\"";
    const BadInput cases[] = {
        {"syntax error", "sheet", "{\n  \"rebar\": {\"rows\": [],}\n}\n", {},
         "sheet.json, line 2, column 24: not valid JSON: syntax error while parsing object key - unexpected '}'; "
         "expected string literal"},
        {"empty file", "sheet", "", {},
         "sheet.json, line 1, column 1: not valid JSON: syntax error while parsing value - unexpected end of input; "
         "expected '[', '{', or a literal"},
        {"key given twice", "sheet", "{\"title_block\": {}, \"title_block\": {}}", {},
         "sheet.json, line 1, column 21: the key \"title_block\" is given twice"},
        {"nested too deep", "sheet", "{\"rebar\": " + std::string(70, '[') + std::string(70, ']') + "}", {},
         "sheet.json, line 1, column 74: nested more than 64 levels deep"},
        {"not an object", "sheet", "[]", {}, "sheet.json, line 1, column 1: expected the sheet as an object, got an array"},
        {"NUL character", "sheet", std::string("{\"rebar\":\0}", 11), {},
         "sheet.json, line 1, column 10: a NUL character; this is not a JSON text"},
        {"nothing to draw", "sheet", "{\"version\": \"R14\"}", {},
         "sheet.json, line 1, column 1: nothing to draw; give \"rebar\", \"profiles\" or \"title_block\""},
        {"unknown key", "sheet", "{\"titleblock\": {}}", {},
         "sheet.json, line 1, column 2 (titleblock): unknown key; expected \"version\", \"title_block\", \"rebar\", "
         "\"profiles\" or \"template\""},
        {"unknown version", "sheet", "{\"version\": \"R13\", \"title_block\": {}}", {},
         "sheet.json, line 1, column 13 (version): expected \"R2000\" or \"R14\", got \"R13\""},
        {"unknown title text", "sheet", "{\"title_block\": {\"fields\": {\"subjekt\": \"x\"}}}", {},
         "sheet.json, line 1, column 29 (title_block.fields.subjekt): unknown text; expected design_unit_1, "
         "design_unit_2, subject, object, address, drawing_title, designer_title, designer_first_name, "
         "designer_surname, checker_title, checker_first_name, checker_surname, order_number, phase, date, issue, "
         "drawing_number or scale"},
        {"title text not a string", "sheet", "{\"title_block\": {\"fields\": {\"issue\": 1}}}", {},
         "sheet.json, line 1, column 38 (title_block.fields.issue): expected a text, got the number 1"},
        {"title text with a line break", "sheet",
         "{\"title_block\": {\"fields\": {\"subject\": \"Hala\\nmagazynowa\"}}}", {},
         "sheet.json, line 1, column 40 (title_block.fields.subject): a control character (U+000A) cannot be drawn "
         "in a one-line text"},
        {"title text outside code page 1250", "sheet",
         "{\n  \"title_block\": {\n    \"fields\": {\"address\": \"\xC5\x81\xC3\xB3""d\xC5\xBA \xE2\x82\xBD\"}\n  }\n}", {},
         "sheet.json, line 3, column 27 (title_block.fields.address): the character \"\xE2\x82\xBD\" (U+20BD) cannot "
         "be written in code page 1250"},
        {"corner of one number", "sheet", "{\"title_block\": {\"at\": [1]}}", {},
         "sheet.json, line 1, column 24 (title_block.at): expected the top-left corner as [x, y], got an array of 1"},
        {"scale below zero", "sheet", "{\"profiles\": {\"rows\": [], \"scale\": -1}}", {},
         "sheet.json, line 1, column 36 (profiles.scale): expected a scale greater than 0, got -1"},
        {"elements with a fraction", "sheet", "{\"rebar\": {\"rows\": [], \"elements\": 2.5}}", {},
         "sheet.json, line 1, column 36 (rebar.elements): expected a whole number of identical elements, 1 or more, "
         "got 2.5"},
        {"no rows", "sheet", "{\"rebar\": {\"concrete\": \"C30/37\"}}", {},
         "sheet.json, line 1, column 11 (rebar): no rows; give \"rows\" (an array of rows) or \"csv\" (a CSV file)"},
        {"rows twice", "sheet", "{\"rebar\": {\"rows\": [], \"csv\": \"bars.csv\"}}", {},
         "sheet.json, line 1, column 31 (rebar.csv): give the rows either inline (\"rows\") or in a CSV file "
         "(\"csv\"), not both"},
        {"CSV file missing", "sheet", "{\"rebar\": {\"csv\": \"prety.csv\"}}", {},
         "sheet.json, line 1, column 19 (rebar.csv): cannot read prety.csv: No such file or directory"},
        {"bad cell in the CSV file", "sheet", "{\"rebar\": {\"csv\": \"bars.csv\"}}", {},
         "bars.csv, line 3, column 1 (diameter): expected a bar diameter in mm, got \"fi 12\"",
         Bars("12,100,2,B500SP\nfi 12,100,2,B500SP\n")},
        {"no rows in the array", "sheet", "{\"rebar\": {\"rows\": []}}", {},
         "sheet.json, line 1, column 20 (rebar.rows): no bars found; give at least one row"},
        {"row not an object", "sheet", "{\"rebar\": {\"rows\": [12]}}", {},
         "sheet.json, line 1, column 21 (rebar.rows[0]): expected a row object, got the number 12"},
        {"unknown key in a row", "sheet", JsonBar(bar + ", \"kolor\": 1"), {},
         "sheet.json, line 1, column 84 (rebar.rows[0].kolor): unknown key; expected diameter (\xC5\x9Brednica, fi), "
         "length (d\xC5\x82ugo\xC5\x9B\xC4\x87), count (ilo\xC5\x9B\xC4\x87, szt) or grade (gatunek, stal)"},
        {"one value twice in a row", "sheet", JsonBar(bar + ", \"Fi\": 16"), {},
         "sheet.json, line 1, column 84 (rebar.rows[0].Fi): a second diameter; the first is \"diameter\""},
        {"value missing from a row", "sheet", JsonBar("\"diameter\": 12, \"length\": 100, \"count\": 2"), {},
         "sheet.json, line 1, column 21 (rebar.rows[0]): the grade (gatunek, stal) is missing"},
        {"number given as a string", "sheet", JsonBar("\"diameter\": \"12\", \"length\": 100, \"count\": 2, \"grade\": \"A\""), {},
         "sheet.json, line 1, column 34 (rebar.rows[0].diameter): expected a bar diameter in mm, got a string"},
        {"negative count in a row", "sheet", JsonBar("\"diameter\": 12, \"length\": 100, \"count\": -3, \"grade\": \"A\""), {},
         "sheet.json, line 1, column 62 (rebar.rows[0].count): expected a whole number of bars, 1 or more, got -3"},
        {"fourth grade in rows", "sheet",
         "{\"rebar\": {\"rows\": [\n" + std::string("{\"fi\": 12, \"length\": 1, \"count\": 1, \"grade\": \"A\"},\n") +
             "{\"fi\": 12, \"length\": 1, \"count\": 1, \"grade\": \"B\"},\n" +
             "{\"fi\": 12, \"length\": 1, \"count\": 1, \"grade\": \"C\"},\n" +
             "{\"fi\": 12, \"length\": 1, \"count\": 1, \"grade\": \"D\"}]}}",
         {},
         "sheet.json, line 5, column 46 (rebar.rows[3].grade): a fourth steel grade, \"D\"; a schedule holds three: "
         "A, B and C"},
    };
    for (const BadInput& c : cases)
        ExpectNothingWritten(c);
}

// The list itself is good here, and the output is at fault. A run must refuse a name it cannot or
// must not write, and a failure halfway must not cost the drawing that was there.
TEST(DxfsheetErrors, AFileThatCannotBeWrittenLeavesTheOldOneAndNoTemporaryFile)
{
    DXFSHEET_OR_SKIP();
    // These cases choose the output name and the limit of the file size, which BadInput fixes or
    // lacks, so they carry the whole command line.
    struct Case
    {
        const char* fault;
        std::vector<std::string> args;
        // In bytes, the largest file the program may write; -1 sets no limit.
        long fileSizeLimit;
        std::string message;
    };
    // Bar lists are stored as bars.dxf and bars.png so that an input can have the name of an
    // output. "./bars.dxf" is spelled differently from the "bars.dxf" in the sheet but is the same
    // file, so comparing the texts of the names would not be enough. With --png the drawing
    // bars.dxf also gives bars.png, which is the input in that case. A limit of 4096 bytes lets
    // the writing begin and then fail.
    const Case cases[] = {
        {"folder missing", {"rebar", "bars.csv", "-o", "missing/out.dxf"}, -1,
         "cannot write missing/out.dxf: No such file or directory"},
        {"output is a folder", {"rebar", "bars.csv", "-o", "folder.dxf"}, -1, "cannot write folder.dxf: Is a directory"},
        {"output over the input", {"rebar", "bars.dxf", "-o", "bars.dxf"}, -1,
         "the output bars.dxf is the input file bars.dxf; give another name with -o"},
        {"output over a list of the sheet", {"sheet", "sheet.json", "-o", "./bars.dxf"}, -1,
         "the output ./bars.dxf is the input file bars.dxf; give another name with -o"},
        {"preview over the input", {"rebar", "bars.png", "-o", "bars.dxf", "--png"}, -1,
         "the output bars.png is the input file bars.png; give another name with -o"},
        // The library says why the write failed; dxfsheet passes it on and keeps the old file.
        {"disk full mid-way", {"rebar", "bars.csv", "-o", "out.dxf"}, 4096,
         "cannot write out.dxf: " + DXFCp1250ToUtf8(DXFMessageText(DXFMessageId::DiskFull, DXFLanguage::English))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
#if defined(_WIN32)
        if (c.fileSizeLimit >= 0)
            continue;  // a limit of the file size exists on POSIX systems only; the rest runs
#endif
        const std::string folder = Folder("unwritable");
        const std::string bars = "diameter,length [cm],count,grade\n12,100,2,B500SP\n";
        // The same list under three names; the files are made for each case, whichever of them it
        // uses, so the comparison of the folder is the same for all.
        WriteFile(folder + "/bars.csv", bars);
        WriteFile(folder + "/bars.dxf", bars);
        WriteFile(folder + "/bars.png", bars);
        WriteFile(folder + "/sheet.json", "{\"rebar\": {\"csv\": \"bars.dxf\"}}");
        WriteFile(folder + "/out.dxf", kOld);
        // A folder under the name of an output: it can be neither opened as a file nor replaced by
        // one, and it must still be there, and empty, afterwards.
        std::filesystem::create_directory(folder + "/folder.dxf");
        // The listing includes the folder just made, so it would also show if that had been
        // removed or replaced by another name.
        const std::vector<std::string> before = Entries(folder);
        RunOptions options;
        options.fileSizeLimit = c.fileSizeLimit;
        RunResult run = RunDxfsheet(c.args, folder, options);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, "dxfsheet: " + c.message + "\n");
        // Checked in each case, also where another output was named: out.dxf is then a bystander
        // and must not change either.
        EXPECT_EQ(dxftest::ReadFile(folder + "/out.dxf"), kOld);
        // The input has to outlive the run as well.
        EXPECT_EQ(dxftest::ReadFile(folder + "/bars.csv"), bars);
        EXPECT_EQ(Entries(folder), before);
        // The listing above compares the names in the outer folder; this looks inside folder.dxf,
        // where a temporary file might have been moved instead of over it.
        EXPECT_EQ(Entries(folder + "/folder.dxf"), std::vector<std::string>{});
    }
}

// Names that fill a folder's entry: the temporary beside them is cut to fit.
TEST(DxfsheetErrors, TheLongestNamesAreWritten)
{
    // The temporary file's name is longer than the output's, since it begins with a dot and has
    // more after the name. An output of 255 characters, the longest name common file systems take,
    // leaves no room for that, and a temporary name that was not shortened could not be created.
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("longest");
    WriteFile(folder + "/bars.csv", "diameter,length [cm],count,grade\n12,100,2,B500SP\n");
    for (std::size_t length : {254u, 255u}) {
        // The ending takes 4 of the characters, so the name has exactly the length asked for.
        const std::string name = std::string(length - 4, 'a') + ".dxf";
        RunResult run = RunDxfsheet({"rebar", "bars.csv", "-o", name}, folder);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << length;
        // Removed before the next length is tried, so that the listing at the end shows bars.csv
        // and whatever temporary file a run left behind.
        std::filesystem::remove(folder + "/" + name);
    }
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"bars.csv"});
}

// Faults in the words of the command line, where the other test is about the values of options.
// The hint about --help follows the message here too.
TEST(DxfsheetErrors, ABadCommandLineExitsWithTwoAndSaysWhatWasMeant)
{
    DXFSHEET_OR_SKIP();
    // No input is described: these command lines are refused before a file would be opened.
    struct Case
    {
        std::vector<std::string> args;
        std::string message;
    };
    // The first case has no arguments at all. "profile" is close enough to a command to be
    // suggested, "plan" is not and gets the list alone. An option in the place of the command is
    // compared with the options, and the message adds that a command comes first.
    const Case cases[] = {
        {{}, "no command; the commands are rebar, profiles and sheet, e.g. dxfsheet rebar bars.csv -o wykaz.dxf"},
        {{"rebar"}, "rebar needs the input file and -o FILE, e.g. dxfsheet rebar bars.csv -o wykaz.dxf"},
        {{"sheet", "sheet.json"}, "sheet needs the input file and -o FILE, e.g. dxfsheet sheet sheet.json -o sheet.dxf"},
        {{"plan", "bars.csv"}, "unknown command \"plan\"; the commands are rebar, profiles and sheet"},
        {{"profile", "profiles.csv"},
         "unknown command \"profile\"; did you mean profiles? (the commands are rebar, profiles and sheet)"},
        {{"--hepl"}, "unknown option --hepl; did you mean --help? A command comes first: the commands are rebar, "
                     "profiles and sheet"},
        {{"rebar", "bars.csv", "-o", "out.dxf", "-x"},
         "unknown option -x for rebar; its options are -o, --output, --png, --pdf, --svg, --paper, --picture-scale, --strict, --encoding, --sheet, --at, "
         "--scale, --r14, --concrete, --elements, --total, --table-unit-masses, --template, --field and --help"},
    };
    // One folder for all cases, left empty on purpose. Some of them name bars.csv or sheet.json,
    // which do not exist, and still the message is about the command line and not about a file
    // that cannot be read.
    const std::string folder = Folder("usage");
    for (const Case& c : cases) {
        RunResult run = RunDxfsheet(c.args, folder);
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_EQ(run.err, "dxfsheet: " + c.message + "\n" + kHelpHint);
    }
    // Checked once after the loop: the folder began empty, so a file from any of the runs would
    // still be there.
    EXPECT_EQ(Entries(folder), std::vector<std::string>{});
}

// SIGINT or SIGTERM while the drawing is being written: the program ends by that signal, the old output
// keeps its bytes and the temporary file is gone.
TEST(DxfsheetErrors, AnInterruptedWriteLeavesNoTemporaryFile)
{
    DXFSHEET_OR_SKIP();
    DXFSHEET_POSIX_ONLY("signals");
#if !defined(_WIN32)
    // A long list, yet below the 100000 bars allowed, so that writing takes long enough to be
    // interrupted. The lengths go from 100 to 149 and begin again.
    std::string bars = "diameter,length [cm],count,grade\n";
    for (int i = 0; i < 60000; ++i)
        bars += "12," + std::to_string(100 + i % 50) + ",2,B500SP\n";
    // Both signals get a whole run of their own, with fresh files and a child of its own.
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const std::string folder = Folder("interrupted");
        WriteFile(folder + "/bars.csv", bars);
        WriteFile(folder + "/out.dxf", kOld);
        // Listed before the child starts, so the temporary file cannot be among the names expected
        // at the end.
        const std::vector<std::string> before = Entries(folder);
        // The program is started by hand, since the test must go on while it runs and needs its
        // process number to send the signal.
        pid_t child = fork();
        if (child == 0) {
            // The child's output goes nowhere: how the program ends is checked here, not what it
            // prints.
            int null = open("/dev/null", O_WRONLY);
            // The steps run from left to right and stop at the first that fails. The folder is
            // entered before the program is started, so its path in kDxfsheet must hold from there
            // too. _exit leaves at once, without running the exit handlers or writing out the
            // buffers that the child has copied from the test program.
            if (null < 0 || dup2(null, 1) < 0 || dup2(null, 2) < 0 || chdir(folder.c_str()) != 0)
                _exit(126);
            // The argument list ends with a null pointer, and it needs the cast because a function
            // with variable arguments does not convert a plain null constant to a pointer. execl
            // returns only when it fails, so the next line is reached only then; codes 126 and 127
            // are normal exits and fail the check of the signal below.
            execl(kDxfsheet, kDxfsheet, "rebar", "bars.csv", "-o", "out.dxf", static_cast<char*>(nullptr));
            _exit(127);
        }
        // Wait for the temporary file, then interrupt.
        bool writing = false;
        // Looks up to 20,000 times with a pause of a millisecond, so it gives up after some 20
        // seconds and does not wait for ever on a program that never starts writing.
        for (int tries = 0; tries < 20000 && !writing; ++tries) {
            // The temporary file is known by the beginning of its name, a dot, the output's name
            // and another dot; rfind with position 0 tests just that beginning. Once found, the
            // flag stays set through the remaining names.
            for (const std::string& name : Entries(folder))
                writing = writing || name.rfind(".out.dxf.", 0) == 0;
            // No pause after the file was seen: the signal has to arrive while the drawing is
            // still being written.
            if (!writing)
                usleep(1000);
        }
        // An expectation and not an assertion, because leaving the test here would leave the child
        // running and never waited for.
        EXPECT_TRUE(writing) << "no temporary file appeared";
        // Sent also when no temporary file appeared, so that the child ends. A child that has
        // already ended stays known until it is waited for, so its number cannot belong to another
        // process yet.
        kill(child, signal);
        int status = 0;
        // The wait can itself be broken off by a signal, so it is repeated until it gives the
        // child's status.
        while (waitpid(child, &status, 0) < 0) {
        }
        // The program must be ended by the signal, not exit with a code of its own: a shell or a
        // build tool sees only in this way that the run was interrupted. A handler that tidies up
        // therefore has to let the signal take effect afterwards.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // The temporary file seen in the loop above has to be gone again, although the program
        // never reached the end of its writing.
        EXPECT_EQ(Entries(folder), before);
        EXPECT_EQ(dxftest::ReadFile(folder + "/out.dxf"), kOld);
    }
#endif
}
