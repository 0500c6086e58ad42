// What may be a mistake in an engineer's list but still gives a schedule: each case with its exact
// warnings and the count on the line that says what was written; with --strict the first warning is the
// error, the exit code is 1 and nothing is written.
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

// Stands in out.dxf before a run, so comparing the file with it afterwards tells whether the
// program replaced the drawing or left it alone.
const std::string kOld = "the drawing that was here\r\n";

// One case of the tables below, filled by position: a new field must keep its place in the order,
// and the trailing fields with defaults may be left out. A case that needs its own options must
// therefore also give the name, as "" when the default name will do.
struct Warned
{
    // Only labels the case in a failure message; it has no effect on the run.
    const char* what;
    // The subcommand, "rebar" or "profiles" in these tests. It also decides the default input name
    // and whether the options are passed.
    const char* command;
    // The whole content of the input file as bytes: the text of a CSV list or a complete workbook.
    std::string input;
    std::vector<std::string> warnings;  // what follows "dxfsheet: warning: ", in order
    std::string name = "";              // the input's name: bars.csv or profiles.csv when empty
    std::vector<std::string> options = {"--concrete", "C25/30"};  // for rebar; a case without a class says so
};

// Loads a workbook as bytes so that ExpectWarnings can write it under the name the case gives. The
// warnings quote that name, bars.xlsx for instance, and not the name of the fixture.
std::string Workbook(const char* name) { return dxftest::ReadFile(Fixture(name)); }

// Runs a case twice over an existing drawing. The plain run must succeed, print exactly the listed
// warnings and replace the drawing. The run with --strict must fail with the first warning and
// leave the folder as it was, or succeed too when the case lists no warnings.
void ExpectWarnings(const Warned& c)
{
    // Adds the case's label to each failure below, since all the cases of a table fail on the same
    // lines of this function.
    SCOPED_TRACE(c.what);
    // The extension matters when a case names its own file: a workbook has to arrive as .xlsx or
    // .ods, while the two defaults are CSV. The expected warnings begin with this same name.
    const std::string input = !c.name.empty() ? c.name : std::string(c.command) == "rebar" ? "bars.csv" : "profiles.csv";
    // The cases share one folder name, so they have to run one after another.
    const std::string folder = Folder("warned");
    WriteFile(folder + "/" + input, c.input);
    WriteFile(folder + "/out.dxf", kOld);

    std::vector<std::string> args = {c.command, input, "-o", "out.dxf"};
    // Only bar lists take the concrete class. The default C25/30 keeps the warning about a missing
    // class out of cases that are about something else; a case with empty options brings that
    // warning up.
    if (std::string(c.command) == "rebar")
        args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult run = RunDxfsheet(args, folder);
    // A failed assertion leaves this function only, so the loop in the calling test still goes on
    // to the next case.
    ASSERT_EQ(run.code, 0) << run.err;
    std::string said;
    for (const std::string& warning : c.warnings)
        said += "dxfsheet: warning: " + warning + "\n";
    // The whole error output is compared, so a missing, additional, reordered or reworded warning
    // fails the case. With no warnings listed, the output must be empty.
    EXPECT_EQ(run.err, said);
    const size_t n = c.warnings.size();
    // The wording has three forms: 0 gives "no warnings", 1 gives "1 warning" and 2 gives "2
    // warnings".
    const std::string counted = n == 0 ? "no warnings" : std::to_string(n) + (n == 1 ? " warning" : " warnings");
    // The "; " before and the line end after pin the count down: "1 warning" is not found within
    // "21 warnings" or "1 warnings". The rest of the line is left to other checks.
    EXPECT_NE(run.out.find("; " + counted + "\n"), std::string::npos) << run.out;
    // Shows only that the old content is gone; what the new drawing holds is not looked at here.
    EXPECT_NE(dxftest::ReadFile(folder + "/out.dxf"), kOld);

    // The plain run has just replaced the drawing, so the old content is put back. Without this
    // the comparison after the strict run would fail even when that run wrote nothing.
    WriteFile(folder + "/out.dxf", kOld);
    // Taken after the old drawing is back and before the strict run, so that the two listings
    // differ only by what that run adds or removes.
    const std::vector<std::string> before = Entries(folder);
    args.push_back("--strict");
    RunResult strict = RunDxfsheet(args, folder);
    // With nothing to warn about, --strict changes nothing and the run succeeds. The checks
    // further down expect a refusal, so such a case ends here.
    if (n == 0) {
        EXPECT_EQ(strict.code, 0) << strict.err;
        return;
    }
    EXPECT_EQ(strict.code, 1);
    // Only the first warning is reported, without the word "warning:" and with the option named as
    // the reason. A case with two warnings therefore still expects a single line here.
    EXPECT_EQ(strict.err, "dxfsheet: " + c.warnings.front() + " (an error with --strict)\n");
    EXPECT_EQ(strict.out, "");
    EXPECT_EQ(dxftest::ReadFile(folder + "/out.dxf"), kOld);
    // Catches files left behind by the refused run, such as a partly written output under another
    // name, which the check of out.dxf alone would miss.
    EXPECT_EQ(Entries(folder), before);
}

// The order of the columns is relied on below: the checked figures are column 6 (mass), 7 (total
// length) and 8 (unit mass), the numbers passed to At. The text is UTF-8, written as escapes.
const char* const kHeader = "Nr;\xC5\x9Arednica [mm];D\xC5\x82ugo\xC5\x9B\xC4\x87 [cm];Ilo\xC5\x9B\xC4\x87;Stal;"
                            "Masa [kg];D\xC5\x82ugo\xC5\x9B\xC4\x87 ca\xC5\x82kowita [m];Masa jednostkowa [kg/m]\n";
// Bar 1 is 4 bars of 12 mm, 1500 cm: 60.00 m, 0.888 kg/m, 53.28 kg.
std::string Bar(const std::string& mass, const std::string& total = "60", const std::string& unit = "0,888")
{
    return std::string(kHeader) + "1;12;1500;4;34GS;" + mass + ";" + total + ";" + unit + "\n";
}

// Writes a diameter as an engineer would, 12 as "12"; std::to_string would give "12.000000".
std::string Millimetres(double d)
{
    // Ample for %g, which prints at most six significant digits, a sign, a point and an exponent.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", d);
    return buffer;
}

std::string At(int column) { return "bars.csv, line 2, column " + std::to_string(column); }

}  // namespace

// Sets lists that must pass in silence beside close neighbours that must not, so that both a check
// grown too strict and one grown too lax show up.
TEST(DxfsheetWarnings, BarListsSayWhatMayBeAMistake)
{
    DXFSHEET_OR_SKIP();
    // The mass column's name is quoted as the header writes it, so this has to follow any change
    // in kHeader.
    const std::string mass = At(6) + " (Masa [kg]): ";
    // A written figure is judged at its own precision. Bar 2 of the first case is 80 m at 0.395
    // kg/m, 31.60 kg, and passes as 32; 53,2 fails because 53.28 rounds to 53.3. Unit masses
    // rounded as in the tables count too: 100 m of 20 mm may be 246,60 (2.466) or 247,00 (2.47),
    // but 248,00 is reported. In the 333,3 cm case 3 bars make 9.999 m, printed as 10.00 m, and
    // 10.00 times 1.58 gives the accepted 15,80.
    const Warned cases[] = {
        {"masses as written, to a kilogram or a hundredth", "rebar", Bar("53,28") + "2;8;800;10;St0S;32;80,0;0,395\n", {}},
        {"a mass with a typing error", "rebar", Bar("35,28"),
         {mass + "the mass 35,28 kg differs from 53.28 kg, which the schedule computes for bar 1 (12 mm, 1500 cm, "
                 "count 4) at 0.888 kg/m"}},
        {"a mass off at its own precision", "rebar", Bar("53,2"),
         {mass + "the mass 53,2 kg differs from 53.28 kg, which the schedule computes for bar 1 (12 mm, 1500 cm, "
                 "count 4) at 0.888 kg/m"}},
        {"a mass that is no number", "rebar", Bar("ok. 53"), {mass + "the mass \"ok. 53\" is not a number, so it is not checked"}},
        {"a wrong total length", "rebar", Bar("53,28", "6"),
         {At(7) + " (D\xC5\x82ugo\xC5\x9B\xC4\x87 ca\xC5\x82kowita [m]): the total length 6 m differs from 60.00 m, "
                  "which the schedule computes for bar 1 (12 mm, 1500 cm, count 4)"}},
        {"a wrong unit mass", "rebar", Bar("53,28", "60", "0,98"),
         {At(8) + " (Masa jednostkowa [kg/m]): the unit mass 0,98 kg/m differs from 0.888 kg/m, which the schedule "
                  "takes for bar 1 (12 mm, 1500 cm, count 4)"}},
        {"the engineer's own marks, out of order and with letters", "rebar",
         Bar("53,28") + "3;8;800;10;St0S;;;\n4a;8;100;1;St0S;;;\n", {}},
        {"marks numbered per element, alike", "rebar", Bar("53,28") + "2;8;800;10;St0S;;;\n1;8;100;1;St0S;;;\n",
         {"bars.csv, line 4, column 1 (Nr): the mark \"1\" is also that of line 2; the schedule numbers its rows 1, 2, "
          "3 ... in the order they come"}},
        {"a row without the mark the others have", "rebar", "Poz.,fi,l [cm],n,stal\n1a,12,100,2,B500SP\n,12,120,2,B500SP\n",
         {"bars.csv, line 3, column 1 (Poz.): no mark, while the rows before have one; the schedule numbers its rows 1, "
          "2, 3 ... in the order they come"}},
        {"a length without a unit", "rebar", "fi,d\xC5\x82.,szt.,stal\n12,100,2,B500SP\n",
         {"bars.csv, line 1, column 2 (d\xC5\x82.): no unit given; the lengths are read as cm"}},
        {"a column the schedule has not", "rebar", "fi,l [cm],n,stal,Kolor,\n12,100,2,B500SP,dolne,\n",
         {"bars.csv, line 1, column 5 (Kolor): not read: no column of a bar list has this name"}},
        {"remarks, left out without a word", "rebar",
         "fi,l [cm],n,stal,Uwagi,Opis,notes,Remarks,Komentarz\n12,100,2,B500SP,dolne,a,b,c,d\n", {}},
        {"a value under no name", "rebar", "fi,l [cm],n,,stal\n12,100,2,,B500SP\n8,100,2,x,St0S\n",
         {"bars.csv, line 3, column 4: not read: a value in a column without a name in the header"}},
        {"a title above the header", "rebar", "WYKAZ STALI;;;\n;;;\nfi;l [cm];n;stal\n12;100;2;B500SP\n",
         {"bars.csv, line 1: not read: what stands above the header (line 3)"}},
        {"a total under the bars", "rebar", "fi;l [cm];n;stal;masa\n12;100;2;B500SP;1,78\n;;;Razem;1,78\n",
         {"bars.csv, line 3: not read: a row without diameter, length and count (a total, or a note?)"}},
        // 12 mm, 2 m: 1.78 kg; 16 mm, 10 m: 15.78 kg; 17.56 kg and 12 m together.
        {"a totals row that agrees", "rebar",
         "fi;l [cm];n;stal;masa [kg];dl. calk. [m]\n12;100;2;B500SP;1,78;2\n16;250;4;B500SP;15,78;10\nRazem;;;;17,56;12\n",
         {"bars.csv, line 4: not read: a row of totals (\"Razem\")"}},
        {"a totals row that does not", "rebar",
         "fi;l [cm];n;stal;masa [kg];dl. calk. [m]\n12;100;2;B500SP;1,78;2\n16;250;4;B500SP;15,78;10\nRazem;;;;17,80;12,5\n",
         {"bars.csv, line 4: not read: a row of totals (\"Razem\")",
          "bars.csv, line 4, column 5 (masa [kg]): the total mass 17,80 kg differs from 17.56 kg, which the schedule "
          "computes for the 2 bars above it",
          "bars.csv, line 4, column 6 (dl. calk. [m]): the total length 12,5 m differs from 12.00 m, which the schedule "
          "computes for the 2 bars above it"}},
        {"a subtotal per element, each of the bars since the one before", "rebar",
         "fi;l [cm];n;stal;masa [kg]\n12;100;2;B500SP;1,78\n;;;Suma:;1,78\n16;250;4;B500SP;15,78\n;;;Suma:;15,87\n",
         {"bars.csv, line 3: not read: a row without diameter, length and count (a total, or a note?)",
          "bars.csv, line 5: not read: a row without diameter, length and count (a total, or a note?)",
          "bars.csv, line 5, column 5 (masa [kg]): the total mass 15,87 kg differs from 15.78 kg, which the schedule "
          "computes for the 1 bar above it"}},
        {"an element's count of identical elements given twice", "rebar",
         "fi;l [cm];n;stal;element;liczba element\xC3\xB3w\n12;100;2;B500SP;B-1;2\n12;120;2;B500SP;B-1;3\n",
         {"bars.csv, line 3, column 6 (liczba element\xC3\xB3w): the element \"B-1\" has 2 identical elements (line 2); "
          "this row's 3 is left out"}},
        {"rows without an element", "rebar", "fi;l [cm];n;stal;belka\n12;100;2;B500SP;B-1\n12;120;2;B500SP;\n",
         {"bars.csv, line 3, column 5 (belka): no element named; the rows without one are the element \"bars\", named "
          "after the sheet"}},
        {"marks alike in two elements, each its own", "rebar",
         "Nr;fi;l [cm];n;stal;element\n1;12;100;2;B500SP;B-1\n2;12;120;2;B500SP;B-1\n1;16;100;2;B500SP;B-2\n", {}},
        {"known grades", "rebar", "fi,l [cm],n,stal\n12,100,2,RB500W\n8,100,2,A-IIIN\n10,100,2,st3sx\n", {}},
        {"more known grades", "rebar", "fi,l [cm],n,stal\n12,100,2,BSt500S\n8,100,2,34GS\n10,100,2,18G2-b\n", {}},
        {"grades that look smooth", "rebar", "fi,l [cm],n,stal\n12,100,2,St0S-b\n8,100,2,S235JR\n10,100,2,St3SX-b\n",
         {"bars.csv, line 2, column 4 (stal): the grade \"St0S-b\" is drawn as ribbed steel; write St0S to get the smooth sign",
          "bars.csv, line 3, column 4 (stal): the grade \"S235JR\" is drawn as ribbed steel; write St3S to get the smooth sign",
          "bars.csv, line 4, column 4 (stal): the grade \"St3SX-b\" is drawn as ribbed steel; write St3SX to get the "
          "smooth sign"}},
        {"a grade known as neither", "rebar", "fi,l [cm],n,stal\n12,100,2,XYZ\n",
         {"bars.csv, line 2, column 4 (stal): the grade \"XYZ\" is neither a smooth grade (St0S, St3S, St3SX, St3SY) nor a "
          "known ribbed one; it is drawn as ribbed steel"}},
        // 20 mm: 2.466 kg/m, or 2.47 in the tables; 25 mm: 3.853 or 3.85; 8 mm: 0.395 or 0.40; 100 m each.
        {"masses by the tables' unit masses", "rebar",
         "fi;l [cm];n;stal;masa [kg];masa jednostkowa [kg/m]\n20;1000;10;B500SP;247,00;2,47\n25;1000;10;B500SP;385;3,85\n"
         "8;1000;10;St0S;40,00;0,40\n20;1000;10;B500SP;246,60;2,466\n",
         {}},
        {"a mass by the tables from the printed total length", "rebar",
         "fi;l [cm];n;stal;masa [kg]\n16;333,3;3;B500SP;15,80\n",
         {"bars.csv, line 2, column 2 (l [cm]): the length 333,3 cm is not a whole centimetre; the schedule prints it as "
          "333, while the totals take 333.3"}},
        {"a mass beyond every table", "rebar", "fi;l [cm];n;stal;masa [kg]\n20;1000;10;B500SP;248,00\n",
         {"bars.csv, line 2, column 5 (masa [kg]): the mass 248,00 kg differs from 246.60 kg, which the schedule computes "
          "for bar 1 (20 mm, 1000 cm, count 10) at 2.466 kg/m"}},
        {"a unit mass beyond every table", "rebar", "fi;l [cm];n;stal;masa jednostkowa [kg/m]\n20;1000;10;B500SP;2,48\n",
         {"bars.csv, line 2, column 5 (masa jednostkowa [kg/m]): the unit mass 2,48 kg/m differs from 2.466 kg/m, which "
          "the schedule takes for bar 1 (20 mm, 1000 cm, count 10)"}},
        {"a length the schedule cannot print", "rebar", "fi;l [cm];n;stal\n12;120,5;2;B500SP\n12;121;2;B500SP\n",
         {"bars.csv, line 2, column 2 (l [cm]): the length 120,5 cm is not a whole centimetre; the schedule prints it as "
          "120, while the totals take 120.5"}},
        {"grades that differ in blanks or punctuation", "rebar",
         "fi,l [cm],n,stal\n12,100,2,B500SP\n12,100,2,B500 SP\n10,100,2,B500-SP\n8,100,2,B500 SP\n",
         {"bars.csv, line 3, column 4 (stal): the grade \"B500 SP\" differs from \"B500SP\" (line 2) only in blanks or "
          "punctuation, so the schedule gives it a group of its own; write both alike",
          "bars.csv, line 4, column 4 (stal): the grade \"B500-SP\" differs from \"B500SP\" (line 2) only in blanks or "
          "punctuation, so the schedule gives it a group of its own; write both alike"}},
        {"grades that differ in letter case", "rebar", "fi,l [cm],n,stal\n12,100,2,B500SP\n10,100,2,b500sp\n",
         {"bars.csv, line 3, column 4 (stal): the grade \"b500sp\" differs from \"B500SP\" (line 2) only in letter "
          "case, so the schedule gives it a group of its own, headed by the diameters of both; write both alike"}},
        {"grades that differ in letter case in an element", "rebar",
         "element,fi,l [cm],n,stal\nB-1,12,100,2,B500SP\nB-2,12,100,2,b500sp\nB-2,10,100,2,B500SP\n",
         {"bars.csv, line 4, column 5 (stal): the grade \"B500SP\" differs from \"b500sp\" (line 3) only in letter "
          "case, so the schedule of the element B-2 gives it a group of its own, headed by the diameters of both; "
          "write both alike"}},
        // 12 mm, 25 m: 22.20 kg; 16 mm, 5 m: 7.89 kg. A mass that disagreed would show a misread length.
        {"units in the cells, as a list saved as displayed", "rebar",
         "fi;l [cm];n;stal;masa [kg]\n12 mm;1 250 cm;2 szt.;B500SP;22,20 kg\n16mm;250cm;2szt;B500SP;\"7,89 kg\"\n", {}},
        {"a checked mass in another unit", "rebar", "fi;l [cm];n;stal;masa [kg]\n12;1250;2;B500SP;0,888 kg/m\n",
         {"bars.csv, line 2, column 5 (masa [kg]): the mass \"0,888 kg/m\" is in kg/m, while the column is in kg, so it "
          "is not checked"}},
        {"a thousands comma, by the file's decimal points", "rebar",
         "fi,l [cm],n,stal,masa [kg]\n12,\"1,250\",2,B500SP,22.20\n16,250,2,B500SP,7.89\n", {}},
        {"a thousands point, by the file's decimal commas", "rebar",
         "fi;l [cm];n;stal;masa [kg]\n12;1.250;2;B500SP;22,20\n16;250;2;B500SP;7,89\n", {}},
        {"a thousands comma in a file of ; and decimal points", "rebar",
         "fi;l [cm];n;stal;masa [kg]\n12;1,250;2;B500SP;22.20\n16;250;2;B500SP;7.89\n", {}},
        {"no concrete class", "rebar", "fi,l [cm],n,stal\n12,100,2,B500SP\n",
         {"bars.csv: no concrete class given (--concrete C30/37 gives one); the line \"BETON KONSTRUKCYJNY\" under the "
          "schedule is left as it stands"},
         "", {}},
    };
    for (const Warned& c : cases)
        ExpectWarnings(c);
}

// In a workbook a warning names the sheet and the cell or row, where a CSV list gets line and
// column. These cases fix that wording, and also what is said of formulas without results and of
// error values.
TEST(DxfsheetWarnings, WorkbooksNameTheCell)
{
    DXFSHEET_SPREADSHEETS_OR_SKIP();
    const std::string typo = "bars.xlsx, sheet Pr\xC4\x99ty, ";
    const std::string formulas = "bars.xlsx, sheet Pr\xC4\x99ty, ";
    // Begins with "cell", so it goes straight after a prefix that ends with the sheet's name. The
    // length is bar 2's and is found in both workbooks of the first table.
    const std::string halfCentimetre = "cell C5 (D\xC5\x82ugo\xC5\x9B\xC4\x87 [cm]): the length 120.5 cm is not a whole "
                                       "centimetre; the schedule prints it as 120, while the totals take 120.5";
    // Both workbooks of the first table have a title above the header in row 3. Its warning is put
    // in front of the case's own because the order of the warnings is compared.
    auto around = [](const std::string& at, std::vector<std::string> more) {
        std::vector<std::string> all = {at + "row 1: not read: what stands above the header (row 3)"};
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    // The warnings go down the rows; in row 5 the stray value in I5 comes first, then the length
    // in C5, then the mass in F5. Bar 2 is 20 times 120.5 cm, 24.10 m, which at 0.395 kg/m makes
    // 9.52 kg, so the written 92.5 is reported. A formula without a stored result is reported cell
    // by cell, F4 to F7, and not gathered into one warning.
    const Warned cases[] = {
        {"a mass with a typing error, a note right of the table", "rebar", Workbook("bars_typo.xlsx"),
         around(typo, {typo + "cell I5: not read: a value right of the last column with a name in the header",
                       typo + halfCentimetre,
                       typo + "cell F5 (Masa [kg]): the mass 92.5 kg differs from 9.52 kg, which the schedule computes "
                              "for bar 2 (8 mm, 120.5 cm, count 20) at 0.395 kg/m",
                       typo + "row 9: not read: a row without diameter, length and count (a total, or a note?)"}),
         "bars.xlsx"},
        {"masses as formulas without their results", "rebar", Workbook("bars_formulas.xlsx"),
         around(formulas,
                {formulas + "cell F4 (Masa [kg]): the mass is a formula whose result the file does not hold, so it is "
                            "not checked; open the file in a spreadsheet program and save it",
                 formulas + halfCentimetre,
                 formulas + "cell F5 (Masa [kg]): the mass is a formula whose result the file does not hold, so it is "
                            "not checked; open the file in a spreadsheet program and save it",
                 formulas + "cell F6 (Masa [kg]): the mass is a formula whose result the file does not hold, so it is "
                            "not checked; open the file in a spreadsheet program and save it",
                 formulas + "cell F7 (Masa [kg]): the mass is a formula whose result the file does not hold, so it is "
                            "not checked; open the file in a spreadsheet program and save it",
                 formulas + "row 9: not read: a row without diameter, length and count (a total, or a note?)"}),
         "bars.xlsx"},
    };
    for (const Warned& c : cases)
        ExpectWarnings(c);
    // Error values in a checked column, a row of totals.
    const std::string errors = "bars.xlsx, sheet Pr\xC4\x99ty, cell ", totals = "bars.ods, sheet Pr\xC4\x99ty, ";
    // Without the word "cell", unlike the text for C5 above: the prefix for the error values
    // already ends with it, and the case with totals adds it itself.
    const std::string halfCentimetreC3 = "C3 (D\xC5\x82ugo\xC5\x9B\xC4\x87 [cm]): the length 120.5 cm is not a whole "
                                       "centimetre; the schedule prints it as 120, while the totals take 120.5";
    // Kept apart from the first table because no warning about a title is expected here, so the
    // helper that puts one in front does not fit. The 120.5 cm length accordingly stands in row 3
    // and not in row 5.
    const Warned kept[] = {
        {"error values in a checked column", "rebar", Workbook("bars_errors.xlsx"),
         {errors + halfCentimetreC3,
          errors + "F3 (Masa [kg]): the mass is the error value #DIV/0!, so it is not checked; mend the formula in the "
                   "spreadsheet",
          errors + "F4 (Masa [kg]): the mass is the error value #VALUE!, so it is not checked; mend the formula in the "
                   "spreadsheet"},
         "bars.xlsx"},
        {"a row of totals", "rebar", Workbook("bars_totals.ods"), {totals + "cell " + halfCentimetreC3, totals + "row 6: not read: a row of totals (\"Razem\")"},
         "bars.ods"},
    };
    for (const Warned& c : kept)
        ExpectWarnings(c);
}

// Profile lists read a length without a unit as mm, where bar lists take cm. In the code page 1250
// case the bytes are that encoding's Polish letters, not UTF-8, yet the header is still expected
// to be understood. The "?" in the profile "? 20" is reported, while the one after the material
// S235JR is not.
TEST(DxfsheetWarnings, ProfileListsSayWhatMayBeAMistake)
{
    DXFSHEET_OR_SKIP();
    // The literal is broken off after \xBC because the next letter, a, is a hexadecimal digit and
    // would otherwise be taken into the escape. Suma and the last column, 7 and 8, are the checked
    // figures.
    const char* const header = "Poz.;Ilo\xC5\x9B\xC4\x87;Profil;D\xC5\x82ugo\xC5\x9B\xC4\x87 [mm];Ci\xC4\x99\xC5\xBC"
                               "ar [kg/mb];Materia\xC5\x82;Suma [m];Ci\xC4\x99\xC5\xBC""ar og\xC3\xB3lny [kg]\n";
    // 2 x IPE 300 of 6000 mm at 42.2 kg/m: 12.00 m, 506.40 kg.
    const Warned cases[] = {
        {"figures as the schedule prints them", "profiles", std::string(header) + "1;2;IPE 300;6000;42,2;S355J2;12;506,4\n", {}},
        {"a wrong weight and running length", "profiles", std::string(header) + "1;2;IPE 300;6000;42,2;S355J2;1,2;605,4\n",
         {"profiles.csv, line 2, column 7 (Suma [m]): the total length 1,2 m differs from 12.00 m, which the schedule "
          "computes for row 1 (2 x IPE 300, 6000 mm)",
          "profiles.csv, line 2, column 8 (Ci\xC4\x99\xC5\xBC""ar og\xC3\xB3lny [kg]): the weight 605,4 kg differs from "
          "506.40 kg, which the schedule computes for row 1 (2 x IPE 300, 6000 mm)"}},
        {"a character lost when the list was saved in code page 1250", "profiles",
         "Ilo\x9C\xE6;Profil;D\xB3ugo\x9C\xE6 [mm];Ci\xEA\xBF""ar [kg/m];Materia\xB3\n2;? 20;1000;2,47;S235JR\n"
         "1;HEB 200;1000;61,3;S235JR?\n",
         {"profiles.csv, line 2, column 2 (Profil): the \"?\" in \"? 20\" may stand for a character the spreadsheet could not "
          "save in code page 1250, such as \"\xC3\x98\"; save the list as CSV UTF-8"}},
        {"a length without a unit", "profiles", "count,profile,length,unit_weight,material\n2,IPE 300,6000,42.2,S355J2\n",
         {"profiles.csv, line 1, column 3 (length): no unit given; the lengths are read as mm"}},
    };
    for (const Warned& c : cases)
        ExpectWarnings(c);
}

// The advice on grades and the column limits are the library's: the smooth grades a warning names are
// exactly those the schedule draws with the smooth sign, and the columns are those its plan has.
TEST(DxfsheetWarnings, HintsComeFromTheLibrarysPlan)
{
    DXFSHEET_OR_SKIP();
    // Collects the grades in the library's order, joined as the warning for an unknown grade
    // prints them.
    std::string list;
    // Taking the grades from the library keeps the test in step when a smooth grade is added: its
    // "-b" spelling must then bring the same advice, with no change here.
    for (const CString& smooth : CDXFReinforcementPlan::SmoothGrades()) {
        const std::string grade = smooth.GetString();
        // The separator goes before each grade but the first, so none is left at the end of the
        // list.
        list += (list.empty() ? "" : ", ") + grade;
        ExpectWarnings({"smooth advice", "rebar", "fi,l [cm],n,stal\n12,100,2," + grade + "-b\n",
                        {"bars.csv, line 2, column 4 (stal): the grade \"" + grade + "-b\" is drawn as ribbed steel; "
                         "write " + grade + " to get the smooth sign"}});
    }
    // Has to follow the loop, since the expected text needs the complete list of smooth grades.
    ExpectWarnings({"neither smooth nor ribbed", "rebar", "fi,l [cm],n,stal\n12,100,2,XYZ\n",
                    {"bars.csv, line 2, column 4 (stal): the grade \"XYZ\" is neither a smooth grade (" + list +
                     ") nor a known ribbed one; it is drawn as ribbed steel"}});
    // A grade fills its columns with one diameter each; one more widens its group, and the line that says
    // what was written says so once.
    const int columns = CDXFReinforcementPlan::ColumnsPerGrade(1);
    // The bars take their diameters from the library's own table, so each is one the schedule
    // knows.
    const std::vector<double>& diameters = CDXFReinforcementPlan::Diameters();
    std::string bars;
    // Runs to columns inclusive, which makes one diameter more than the standard group holds. The
    // table must have at least columns + 1 entries for this.
    for (int j = 0; j <= columns; ++j)
        bars += Millimetres(diameters[static_cast<size_t>(j)]) + ",100,2,B500SP\n";
    const std::string folder = Folder("columns");
    // The rows go in twice, so bars and diameters differ in number. If a grade had 6 columns there
    // would be 14 bars but only 7 diameter columns; a notice counted per bar, or given again for
    // the repeated rows, would show.
    WriteFile(folder + "/bars.csv", "fi,l [cm],n,stal\n" + bars + bars);
    // Run directly and not through ExpectWarnings, because the widened group is told on the line
    // about the written file and is not a warning.
    RunResult run = RunDxfsheet({"rebar", "bars.csv", "-o", "out.dxf", "--concrete", "C25/30"}, folder);
    EXPECT_EQ(run.code, 0) << run.err;
    // The full line is compared, so the note on the columns must appear exactly once and the count
    // must still be "no warnings".
    EXPECT_EQ(run.out, "dxfsheet: wrote out.dxf: " + std::to_string(2 * (columns + 1)) + " bars read from bars.csv "
                       "(B500SP: " + std::to_string(columns + 1) + " diameter columns, wider than the standard " +
                       std::to_string(columns) + "); no warnings\n");
}
