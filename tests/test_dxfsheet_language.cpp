// dxfsheet speaks the language of the user's locale, or the one --lang names.
#include "test_dxfsheet_support.h"
#if defined(DXFSHEET_SPREADSHEETS)
#include "test_dxfsheet_workbook.h"
#endif

#if defined(DXFSHEET_CATALOGUE)
#include "Message.h"
#endif

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

// Runs dxfsheet on small input files written for each case and compares its exit code and its text
// with the Polish or English wording expected. Apart from the catalogue check, the tests follow
// one path: a table or list of inputs, a file written into a folder, a command line completed with
// shared options, one run, then checks on standard error or standard output. Expected texts are
// literal, so rewording a message in the program means changing it here too. The catalogue check
// runs no command: it walks the message table itself and compares the two languages entry by
// entry.
struct LanguageCase
{
    // Names the case in SCOPED_TRACE, so a failure inside the loop tells which row of the table it
    // belongs to.
    const char* what;
    // NAME=value strings handed to the run as its environment; left empty where the language comes
    // from --lang alone.
    std::vector<std::string> environment;
    // Added after the fixed part of the command line, so a case can override the locale or break
    // an option.
    std::vector<std::string> options;
    // 1 where the list itself is refused, 2 where the command line is.
    int code;
    std::string message;  // the first line on standard error
};

const std::string kTooLarge = "diameter,length,count,grade\n12,2000000000,2,B500SP\n";
// UTF-8 bytes written as escapes. A \x escape takes in all the hex digits that follow it, so a
// letter from a to f straight after one must be escaped as well: in \xBC\x65j the \x65 is a plain
// "e", which would otherwise be read as part of the escape before it. Keep to this when editing
// any Polish text here.
const std::string kPolish =
    "dxfsheet: bars.csv, wiersz 2, kolumna 2 (length): warto\xC5\x9B\xC4\x87 2000000000 jest za du\xC5\xBC\x61; "
    "najwy\xC5\xBC\x65j 1000000000";
// The same refusal as kPolish, with the same line, column, header name and figures, so a case that
// gets the wrong language fails on the comparison.
const std::string kEnglish = "dxfsheet: bars.csv, line 2, column 2 (length): the value 2000000000 is too large; at most 1000000000";

}  // namespace

// Messages of the other readers in Polish: a JSON sheet, a CSV file asked for a sheet, a read failure
// said at the member that names the file.
TEST(DxfsheetLanguage, TheReadersSpeakPolish)
{
    DXFSHEET_OR_SKIP();
    struct PolishCase
    {
        const char* what;
        std::vector<std::string> args;
        // The name under which the content is written into the case's folder; args must name the
        // same file for the program to find it.
        const char* input;
        std::string content;
        // The first line of standard error only, without its newline.
        std::string message;
        // Rows that leave this out expect 1, a refused input. The warning case sets 0, since a
        // warning does not stop the drawing, and the two mistyped command lines set 2.
        int code = 1;
    };
    // JSON positions count from 1 along the line. In the case of a key given twice, column 20 is
    // the opening quote of the second "version"; in the case of the missing CSV file, column 19 is
    // the start of the value "brak.csv", not of its key. No case here writes brak.csv, which is
    // what makes that read fail. The list said to be UTF-8 opens with byte 8C, which cannot begin
    // a UTF-8 character, hence the complaint about character 1.
    const PolishCase cases[] = {
        {"a warning naming the option", {"rebar", "bars.csv"}, "bars.csv", "diameter,length [cm],count,grade\n12,100,2,B500SP\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv: nie podano klasy betonu (ustawia j\xC4\x85 --concrete C30/37); wiersz "
         "\xE2\x80\x9E\x42\x45TON KONSTRUKCYJNY\xE2\x80\x9D pod wykazem zostaje bez zmian",
         0},
        {"code page 1250 read as UTF-8", {"rebar", "bars.csv", "--encoding", "utf-8"}, "bars.csv",
         "\x8Crednica;d\xB3ugo\x9C\xE6;ilo\x9C\xE6;gatunek\n",
         "dxfsheet: bars.csv, wiersz 1: tekst nie jest w UTF-8 (znak 1 wiersza), a --encoding utf-8 m\xC3\xB3wi, \xC5\xBC\x65 "
         "jest; pomi\xC5\x84 t\xC4\x99 opcj\xC4\x99, by odczyta\xC4\x87 plik w stronie kodowej 1250"},
        {"a mistyped command", {"rebr", "bars.csv"}, "bars.csv", "",
         "dxfsheet: nieznane polecenie \"rebr\"; czy chodzi\xC5\x82o o rebar? (polecenia to rebar, profiles i sheet)", 2},
        {"a mistyped option", {"rebar", "bars.csv", "--concret", "C30/37"}, "bars.csv", "",
         "dxfsheet: nieznana opcja --concret polecenia rebar; czy chodzi\xC5\x82o o --concrete?", 2},
        {"nothing to draw", {"sheet", "sheet.json"}, "sheet.json", "{}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 1: nic do narysowania; podaj \xE2\x80\x9Erebar\xE2\x80\x9D, "
         "\xE2\x80\x9Eprofiles\xE2\x80\x9D albo \xE2\x80\x9Etitle_block\xE2\x80\x9D"},
        {"a key twice", {"sheet", "sheet.json"}, "sheet.json", "{\"version\": \"R14\", \"version\": \"R14\"}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 20: klucz \"version\" podano dwa razy"},
        {"a sheet of a CSV file", {"rebar", "bars.csv", "--sheet", "Pr\xC4\x99ty"}, "bars.csv", "diameter,length,count,grade\n",
         "dxfsheet: bars.csv: wskazano arkusz \"Pr\xC4\x99ty\", ale to plik tekstowy (CSV), kt\xC3\xB3ry nie ma arkuszy"},
        {"a missing CSV file", {"sheet", "sheet.json"}, "sheet.json", "{\"rebar\": {\"csv\": \"brak.csv\"}}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 19 (rebar.csv): nie mo\xC5\xBCna odczyta\xC4\x87 brak.csv: nie ma takiego pliku ani katalogu"},
    };
    for (const PolishCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Folder("polish");
        WriteFile(folder + "/" + c.input, c.content);
        // The table is const, so each case extends a copy. The language option comes last, after
        // the mistyped command or option, and the refusal must still be in Polish.
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "out.dxf", "--lang", "pl"});
        const RunResult run = RunDxfsheet(args, folder);
        EXPECT_EQ(run.code, c.code);
        // Without a newline find gives npos and substr keeps the whole text, so an empty standard
        // error fails the comparison rather than throwing.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        // A refused command line has exactly one more line, the pointer to --help. The rest after
        // the first newline is compared whole, so any further output fails too.
        if (c.code == 2) {
            EXPECT_EQ(run.err.substr(run.err.find('\n') + 1), "Polecenia i ich opcje: dxfsheet --help.\n");
        }
    }
}

// A preview the renderer cannot write is said wholly in Polish: the renderer's cause comes in both languages,
// the system's error in our own words.
TEST(DxfsheetLanguage, APreviewNotWrittenIsSaidInPolish)
{
    DXFSHEET_PREVIEWS_OR_SKIP();
    const std::string folder = Folder("preview_pl");
    // A list with nothing to warn about once --concrete is given below. That matters because this
    // test compares all of standard error, not just its first line.
    WriteFile(folder + "/bars.csv", "diameter,length [cm],count,grade\n12,100,2,B500SP\n");
    // A folder where the picture is to be: the renamed temporary cannot take its place.
    std::filesystem::create_directories(folder + "/out.svg");
    const struct
    {
        const char* lang;
        std::string line;
    } cases[] = {
        {"pl", "dxfsheet: zapisano out.dxf, ale nie jego podgl\xC4\x85\x64 out.svg: to jest katalog"},
        {"en", "dxfsheet: out.dxf was written, but not its preview out.svg: Is a directory"},
    };
    // Both languages run in the same folder, so the directory out.svg has to outlast the first run
    // for the second to fail in the same way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const RunResult run =
            RunDxfsheet({"rebar", "bars.csv", "-o", "out.dxf", "--concrete", "C30/37", "--svg", "--lang", c.lang}, folder);
        // A code of its own, apart from the 1 and 2 of the other tests: the drawing was written
        // and only its preview is missing.
        EXPECT_EQ(run.code, 3);
        EXPECT_EQ(run.err, c.line + "\n");
    }
}

// The order the cases fix is --lang first, then LC_ALL, then LC_MESSAGES, then LANG, with English
// for a locale that is not Polish.
TEST(DxfsheetLanguage, TheLocaleOrLangChoosesTheLanguage)
{
    DXFSHEET_OR_SKIP();
    // Each precedence case sets the two sources to different languages, so taking the wrong one
    // changes the message. A German locale quietly falls back to English, while --lang de is
    // refused with code 2, and that refusal is in English. Both spellings, "--lang en" and
    // "--lang=pl", are covered.
    const LanguageCase cases[] = {
        {"Polish locale", {"LANG=pl_PL.UTF-8"}, {}, 1, kPolish},
        {"LC_MESSAGES before LANG", {"LANG=en_GB.UTF-8", "LC_MESSAGES=pl_PL.UTF-8"}, {}, 1, kPolish},
        {"LC_ALL before the rest", {"LANG=pl_PL.UTF-8", "LC_ALL=en_US.UTF-8"}, {}, 1, kEnglish},
        {"another locale", {"LANG=de_DE.UTF-8"}, {}, 1, kEnglish},
        {"--lang en under a Polish locale", {"LANG=pl_PL.UTF-8"}, {"--lang", "en"}, 1, kEnglish},
        {"--lang=pl under the C locale", {}, {"--lang=pl"}, 1, kPolish},
        {"an option in Polish", {}, {"--lang", "pl", "--encoding", "latin2"}, 2,
         "dxfsheet: opcja --encoding: oczekiwano utf-8 albo cp1250; podano \"latin2\""},
        {"an unknown language", {}, {"--lang", "de"}, 2, "dxfsheet: option --lang: expected pl or en, got \"de\""},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Folder("language");
        // The list is the faulty one in every case. For the two bad options the expected message
        // is still about the option, so the command line must be judged before the list is
        // reported.
        WriteFile(folder + "/bars.csv", kTooLarge);
        std::vector<std::string> args = {"rebar", "bars.csv", "-o", "out.dxf"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunOptions options;
        options.environment = c.environment;
        const RunResult run = RunDxfsheet(args, folder, options);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        // A refused run leaves standard output empty; the message belongs to standard error alone.
        EXPECT_EQ(run.out, "");
    }
}

// The schedule reading's messages in Polish, whole, among the lines dxfsheet writes to standard error.
TEST(DxfsheetLanguage, TheScheduleReadingSpeaksPolish)
{
    DXFSHEET_OR_SKIP();
    struct PolishCase
    {
        const char* what;
        // Either "rebar" with a CSV file or workbook, or "sheet" with a JSON file; it also decides
        // whether --concrete is added below.
        const char* command;
        const char* input;
        // A std::string rather than a literal pointer, because many rows build their content by
        // joining text to head.
        std::string content;
        // One complete line without its newline. It may stand anywhere in standard error, since
        // other warnings can come before or after it.
        std::string line;
    };
    // Has no newline at its end, so a case can append a column such as ";mass" or put one in front
    // such as "nr;". Semicolons separate the fields, which leaves the comma free as a decimal
    // sign: "100,5" is one length of 100.5 cm.
    const std::string head = "diameter;length [cm];count;grade";
    const PolishCase cases[] = {
        {"a wrong number", "rebar", "bars.csv", head + "\n12;abc;2;B500SP\n",
         "dxfsheet: bars.csv, wiersz 2, kolumna 2 (length [cm]): oczekiwano: d\xC5\x82ugo\xC5\x9B\xC4\x87 pr\xC4\x99ta w cm wi\xC4\x99ksza od 0; podano \"abc\""},
        {"no value", "rebar", "bars.csv", head + "\n12;;2;B500SP\n",
         "dxfsheet: bars.csv, wiersz 2, kolumna 2 (length [cm]): brak warto\xC5\x9B\x63i; oczekiwano: d\xC5\x82ugo\xC5\x9B\xC4\x87 pr\xC4\x99ta w cm wi\xC4\x99ksza od 0"},
        {"an unknown diameter", "rebar", "bars.csv", head + "\n13;100;2;B500SP\n",
         "dxfsheet: bars.csv, wiersz 2, kolumna 1 (diameter): masa jednostkowa pr\xC4\x99ta o \xC5\x9Brednicy 13 mm jest nieznana; "
         "oczekiwano jednej ze \xC5\x9Brednic: 3, 3.5, 4, 4.5, 5, 5.5, 6, 7, 8, 10, 12, 14, 15, 16, 18, 20, 22, 24, 25, 26, 28, "
         "30, 32, 35, 36, 40, 45, 50"},
        {"a repeated mark", "rebar", "bars.csv", "nr;" + head + "\n1;12;100;2;B500SP\n1;10;100;2;B500SP\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 3, kolumna 1 (nr): numer \"1\" wyst\xC4\x99puje ju\xC5\xBC wcze\xC5\x9Bniej (wiersz 2); "
         "wykaz numeruje wiersze 1, 2, 3 ... w kolejno\xC5\x9B\x63i, w jakiej wyst\xC4\x99puj\xC4\x85"},
        {"a totals mismatch", "rebar", "bars.csv", head + ";mass\n12;100;2;B500SP;1,78\n;;;razem;9,99\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 3, kolumna 5 (mass): masa ca\xC5\x82kowita 9,99 kg r\xC3\xB3\xC5\xBCni si\xC4\x99 od warto\xC5\x9B\x63i "
         "1.78 kg, kt\xC3\xB3r\xC4\x85 wykaz oblicza dla 1 pr\xC4\x99ta powy\xC5\xBC\x65j"},
        {"a row's mass", "rebar", "bars.csv", head + ";mass\n12;100;2;B500SP;5\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 2, kolumna 5 (mass): masa 5 kg r\xC3\xB3\xC5\xBCni si\xC4\x99 od warto\xC5\x9B\x63i 1.78 kg, kt\xC3\xB3r\xC4\x85 "
         "wykaz oblicza dla pr\xC4\x99ta 1 (12 mm, 100 cm, liczba 2) przy 0.888 kg/m"},
        {"a checked figure that is no number", "rebar", "bars.csv", head + ";mass\n12;100;2;B500SP;abc\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 2, kolumna 5 (mass): masa \"abc\" nie jest liczb\xC4\x85, wi\xC4\x99\x63 tej warto\xC5\x9B\x63i "
         "nie sprawdzono"},
        {"a length of part of a centimetre", "rebar", "bars.csv", head + "\n12;100,5;2;B500SP\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 2, kolumna 2 (length [cm]): d\xC5\x82ugo\xC5\x9B\xC4\x87 100,5 cm nie jest pe\xC5\x82nym "
         "centymetrem; wykaz drukuje j\xC4\x85 jako 100, a sumy przyjmuj\xC4\x85 100.5"},
        {"a number in another unit", "rebar", "bars.csv", head + "\n12;594 mm;2;B500SP\n",
         "dxfsheet: bars.csv, wiersz 2, kolumna 2 (length [cm]): oczekiwano: d\xC5\x82ugo\xC5\x9B\xC4\x87 pr\xC4\x99ta w cm wi\xC4\x99ksza od 0; podano "
         "\"594 mm\" w mm, a kolumna jest w cm"},
        {"an unknown grade", "rebar", "bars.csv", head + "\n12;100;2;XYZ\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 2, kolumna 4 (grade): gatunek \"XYZ\" nie jest ani gatunkiem stali "
         "g\xC5\x82\x61\x64kiej (St0S, St3S, St3SX, St3SY), ani znanym gatunkiem stali \xC5\xBC\x65\x62rowanej; jest rysowany jako stal \xC5\xBC\x65\x62rowana"},
        {"a fourth grade", "rebar", "bars.csv",
         head + "\n12;100;2;B500SP\n12;100;2;B500A\n12;100;2;B500B\n12;100;2;B500C\n",
         "dxfsheet: bars.csv, wiersz 5, kolumna 4 (grade): czwarty gatunek stali, \"B500C\"; wykaz mie\xC5\x9B\x63i trzy: B500SP, "
         "B500A i B500B"},
        {"a grade in other letter case", "rebar", "bars.csv", head + "\n12;100;2;B500SP\n10;100;2;b500sp\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 3, kolumna 4 (grade): gatunek \"b500sp\" r\xC3\xB3\xC5\xBCni si\xC4\x99 od \"B500SP\" "
         "(wiersz 2) tylko wielko\xC5\x9B\x63i\xC4\x85 liter, wi\xC4\x99\x63 wykaz tworzy dla niego osobn\xC4\x85 grup\xC4\x99 z nag\xC5\x82\xC3\xB3wkiem ze \xC5\x9Brednicami obu; "
         "zapisz oba jednakowo"},
        {"a missing column", "rebar", "bars.csv", "diameter;length [cm];grade\n12;100;B500SP\n",
         "dxfsheet: bars.csv, wiersz 1: brak kolumny count (ilo\xC5\x9B\xC4\x87, szt)"},
        {"a column of no list", "rebar", "bars.csv", head + ";foo\n12;100;2;B500SP;3\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 1, kolumna 5 (foo): nie odczytano: \xC5\xBC\x61\x64na kolumna wykazu pr\xC4\x99t\xC3\xB3w nie ma "
         "takiej nazwy"},
        {"more fields than columns", "rebar", "bars.csv", "diameter,length [cm],count,grade\n12,100,2,B500SP,5\n",
         "dxfsheet: bars.csv, wiersz 2, kolumna 5: liczba p\xC3\xB3l: 5, a kolumn w nag\xC5\x82\xC3\xB3wku: 4; przecinek dziesi\xC4\x99tny dzieli "
         "liczb\xC4\x99 w pliku rozdzielanym przecinkami: rozdziel kolumny znakiem ;"},
        {"no rows", "rebar", "bars.csv", head + "\n",
         "dxfsheet: bars.csv: nie znaleziono pr\xC4\x99t\xC3\xB3w; wiersze pod nag\xC5\x82\xC3\xB3wkiem (wiersz 1) s\xC4\x85 puste"},
        {"a differing number of elements", "rebar", "bars.csv",
         "element;elements;" + head + "\nB-1;2;12;100;2;B500SP\nB-1;3;10;100;2;B500SP\n",
         "dxfsheet: ostrze\xC5\xBC\x65nie: bars.csv, wiersz 3, kolumna 2 (elements): element \"B-1\": liczba jednakowych "
         "element\xC3\xB3w wynosi 2 (wiersz 2); liczb\xC4\x99 3 z tego wiersza pomini\xC4\x99to"},
        {"a row that is no object", "sheet", "sheet.json", "{\"rebar\": {\"rows\": [[1]]}}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 21 (rebar.rows[0]): oczekiwano: obiekt wiersza; podano tablic\xC4\x99"},
        {"a diameter given as a string", "sheet", "sheet.json",
         "{\"rebar\": {\"rows\": [{\"diameter\": \"12\", \"length\": 100, \"count\": 2, \"grade\": \"B500SP\"}]}}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 34 (rebar.rows[0].diameter): oczekiwano: \xC5\x9Brednica pr\xC4\x99ta w mm; podano "
         "tekst"},
        {"a number for a switch", "sheet", "sheet.json", "{\"rebar\": {\"total\": 1, \"rows\": []}}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 21 (rebar.total): oczekiwano: true albo false; podano liczb\xC4\x99 1"},
        {"an unknown key", "sheet", "sheet.json", "{\"rebar\": {\"foo\": 1}}",
         "dxfsheet: sheet.json, wiersz 1, kolumna 12 (rebar.foo): nieznany klucz; oczekiwano: \xE2\x80\x9E\x61t\xE2\x80\x9D, \xE2\x80\x9Escale\xE2\x80\x9D, "
         "\xE2\x80\x9E\x63oncrete\xE2\x80\x9D, \xE2\x80\x9E\x65lements\xE2\x80\x9D, \xE2\x80\x9Etotal\xE2\x80\x9D, \xE2\x80\x9Etable_unit_masses\xE2\x80\x9D, \xE2\x80\x9Erows\xE2\x80\x9D, \xE2\x80\x9E\x63sv\xE2\x80\x9D albo \xE2\x80\x9Esheet\xE2\x80\x9D"},
#if defined(DXFSHEET_SPREADSHEETS)
        {"a zip archive of no spreadsheet", "rebar", "bars.xlsx", ZipOf({{"notes.txt", "x"}}),
         "dxfsheet: bars.xlsx: archiwum zip, ale nie arkusz .xlsx ani .ods; zapisz list\xC4\x99 w jednym z tych format\xC3\xB3w albo "
         "jako CSV"},
        {"a workbook's rows out of order", "rebar", "bars.xlsx",
         Xlsx("<row r=\"2\"><c r=\"A2\"><v>1</v></c></row><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"),
         "dxfsheet: bars.xlsx: wiersze arkusza \"S\" s\xC4\x85 w z\xC5\x82\x65j kolejno\xC5\x9B\x63i; plik jest uszkodzony"},
#endif
    };
    for (const PolishCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = Folder("polish-reading");
        WriteFile(folder + "/" + c.input, c.content);
        std::vector<std::string> args = {c.command, c.input, "-o", "out.dxf", "--lang", "pl"};
        // Without the concrete class a rebar run adds a warning of its own. The conversion to
        // std::string makes this compare the text, not two pointers.
        if (std::string(c.command) == "rebar")
            args.insert(args.end(), {"--concrete", "C30/37"});
        const RunResult run = RunDxfsheet(args, folder);
        // The newline put in front lets the very first line match like any other, and the one
        // behind it demands the full line, so a message with extra words at either end is not
        // found. The exit code is not looked at here, as the table mixes warnings with refusals.
        EXPECT_NE(("\n" + run.err).find("\n" + c.line + "\n"), std::string::npos) << run.err;
    }
}

#if defined(DXFSHEET_CATALOGUE)
// Every row of the catalogue says its message in both languages, with the same arguments; a Polish text
// that is the English one is a text left untranslated, unless its words are the same in both.
TEST(DxfsheetLanguage, EveryMessageHasItsPolishText)
{
    using namespace dxfsheet;
    // Identifiers whose two texts may be equal. Add one here only when the words really are the
    // same in both languages; otherwise the check below would stop catching an untranslated text.
    const std::set<std::string> sameInBoth = {"renderer_said", "renderer_note", "note_of_file"};
    // Collects the markers {1} to {9} of a text. For "{2} of {1}, {2}" it gives {1} and {2}.
    // "{10}" is passed over because its third character is not a closing brace, and the length
    // test keeps a "{" near the end from reading past the text.
    auto placeholders = [](const std::string& text) {
        std::multiset<std::string> found;
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
            if (at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
                found.insert(text.substr(at, 3));
        // Order and repeats are dropped, so a translation may move an argument or use it twice but
        // may not leave one out or add one.
        return std::set<std::string>(found.begin(), found.end());
    };
    std::set<std::string> identifiers;
    for (const MessageEntry& entry : Catalogue()) {
        SCOPED_TRACE(entry.identifier);
        // insert reports false when the identifier is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(identifiers.insert(entry.identifier).second) << "an identifier twice";
        // Looks the entry up by its id and expects to get itself back. If two entries shared an
        // id, the lookup could return only one of them, and the other would fail here.
        EXPECT_EQ(EntryOf(entry.id).identifier, std::string(entry.identifier)) << "an id twice";
        // ASSERT, not EXPECT, because the checks below read both texts as strings and must not
        // meet a null pointer. A failure ends the whole test, so later entries go unchecked until
        // it is mended.
        ASSERT_NE(entry.english, nullptr);
        ASSERT_NE(entry.polish, nullptr);
        EXPECT_STRNE(entry.english, "");
        EXPECT_STRNE(entry.polish, "");
        EXPECT_EQ(placeholders(entry.english), placeholders(entry.polish));
        if (!sameInBoth.count(entry.identifier)) {
            EXPECT_STRNE(entry.english, entry.polish) << "the Polish text is the English one";
        }
    }
}
#endif

// The line that says what was written, in Polish, with the Polish forms of its counts.
TEST(DxfsheetLanguage, TheSummaryLineSpeaksPolish)
{
    DXFSHEET_OR_SKIP();
    struct SummaryCase
    {
        // Without --concrete a run gains one warning, which the summary then has to count.
        std::vector<std::string> options;
        std::string list;
        // The whole of standard output, newline included, so nothing may be printed besides the
        // summary. It also names the case in the trace.
        std::string out;
    };
    // Ends in a newline, unlike the head of the schedule test, so rows can follow it directly.
    const std::string head = "diameter;length [cm];count;grade\n";
    // Five rows of 100 to 104 cm, all 12 mm: enough for the plural used with five, but only one
    // diameter, so the remark about extra diameter columns does not appear.
    std::string five = head;
    for (int i = 0; i < 5; ++i)
        five += "12;" + std::to_string(100 + i) + ";2;B500SP\n";
    // Polish needs a different noun form for 1, 2 and 5, and the cases cover all three. The number
    // is that of rows, not pieces: a single row with count 2 is still reported as 1. The last list
    // has five diameters of one grade, one more than the standard 4 columns, which adds the remark
    // in brackets.
    const SummaryCase cases[] = {
        {{"--concrete", "C30/37"}, "element;" + head + "B-1;12;100;2;B500SP\nB-2;12;100;2;B500SP\n",
         "dxfsheet: zapisano out.dxf: 2 pr\xC4\x99ty w 2 elementach z bars.csv; brak ostrze\xC5\xBC\x65\xC5\x84\n"},
        {{}, five, "dxfsheet: zapisano out.dxf: 5 pr\xC4\x99t\xC3\xB3w z bars.csv; 1 ostrze\xC5\xBC\x65nie\n"},
        {{"--concrete", "C30/37"}, head + "12;100;2;B500SP\n", "dxfsheet: zapisano out.dxf: 1 pr\xC4\x99t z bars.csv; brak ostrze\xC5\xBC\x65\xC5\x84\n"},
        {{"--concrete", "C30/37"}, head + "12;100;2;B500SP\n10;100;2;B500SP\n16;100;2;B500SP\n20;100;2;B500SP\n25;100;2;B500SP\n",
         "dxfsheet: zapisano out.dxf: 5 pr\xC4\x99t\xC3\xB3w z bars.csv (B500SP: kolumn \xC5\x9Brednic 5, wi\xC4\x99\x63\x65j ni\xC5\xBC standardowe 4); brak "
         "ostrze\xC5\xBC\x65\xC5\x84\n"},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.out);
        const std::string folder = Folder("polish-summary");
        WriteFile(folder + "/bars.csv", c.list);
        std::vector<std::string> args = {"rebar", "bars.csv", "-o", "out.dxf", "--lang", "pl"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const RunResult run = RunDxfsheet(args, folder);
        // Zero is expected even for the case with a warning. Standard error is printed on failure,
        // as it holds the reason.
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
    // A close call of the encoding, said with the option to give.
    const std::string folder = Folder("polish-note");
    // The bytes D3 A3 can be read two ways: as two letters in code page 1250, or as one valid
    // two-byte UTF-8 character. Validity alone cannot settle the encoding, so the program picks
    // 1250 and must say so, showing the UTF-8 reading and the option that forces it.
    WriteFile(folder + "/profiles.csv", "count;profile;length [mm];unit_weight;material\n2;P\xD3\xA3KA;1000;2,5;S235JR\n");
    const RunResult run = RunDxfsheet({"profiles", "profiles.csv", "-o", "out.dxf", "--lang", "pl"}, folder);
    EXPECT_EQ(run.out, "dxfsheet: zapisano out.dxf: 1 wiersz profili z profiles.csv (odczytano w stronie kodowej 1250: "
                       "jako UTF-8 zawiera\xC5\x82\x62y \"\xD3\xA3\", czego nie ma \xC5\xBC\x61\x64na polska lista; je\xC5\x9Bli to UTF-8, podaj "
                       "--encoding utf-8); brak ostrze\xC5\xBC\x65\xC5\x84\n");
}

// The parser's refusals in both languages, with the option and the values of the command line; the
// English as the parser has always said it.
TEST(DxfsheetLanguage, TheParsersRefusalsSpeakBothLanguages)
{
    DXFSHEET_OR_SKIP();
    struct ParserCase
    {
        std::vector<std::string> args;
        // Both texts leave out the "dxfsheet: " prefix, which is added at the comparison.
        const char* english;
        const char* polish;
    };
    // One stray argument takes the singular and two take the plural, listed as "b a", the reverse
    // of the order given. Options are named in their long form, so -o is reported as --output.
    const ParserCase cases[] = {
        {{"rebar", "bars.csv", "-o", "out.dxf", "extra"}, "The following argument was not expected: extra",
         "nieoczekiwany argument: extra"},
        {{"rebar", "bars.csv", "a", "b", "-o", "out.dxf"}, "The following arguments were not expected: b a",
         "nieoczekiwane argumenty: b a"},
        {{"rebar", "bars.csv", "-o"}, "--output: 1 required FILE missing", "--output: brak wymaganej warto\xC5\x9B\x63i FILE"},
        {{"rebar", "bars.csv", "-o", "out.dxf", "--concrete"}, "--concrete: 1 required CLASS missing",
         "--concrete: brak wymaganej warto\xC5\x9B\x63i CLASS"},
        {{"rebar", "bars.csv", "-o", "a.dxf", "-o", "b.dxf"}, "--output: At Most 1 required but received 2",
         "--output: podano 2 razy, a mo\xC5\xBCna raz"},
        {{"profiles", "-o", "out.dxf"}, "profiles needs the input file and -o FILE, e.g. dxfsheet profiles profiles.csv -o profile.dxf",
         "profiles wymaga pliku wej\xC5\x9B\x63iowego i -o PLIK, np. dxfsheet profiles profiles.csv -o profile.dxf"},
    };
    // One folder serves all the cases, as each run is refused for its arguments. The list itself
    // is sound, so the refusal cannot come from its content.
    const std::string folder = Folder("parser");
    WriteFile(folder + "/bars.csv", "diameter,length [cm],count,grade\n12,100,2,B500SP\n");
    for (const ParserCase& c : cases) {
        SCOPED_TRACE(c.english);
        for (const char* lang : {"en", "pl"}) {
            std::vector<std::string> args = c.args;
            // In the cases ending in "-o" or "--concrete", --lang lands right where the missing
            // value should be. The expected message requires that it still be taken as an option
            // and not swallowed as a file name or class.
            args.insert(args.end(), {"--lang", lang});
            const RunResult run = RunDxfsheet(args, folder);
            EXPECT_EQ(run.code, 2);
            // lang is a character pointer, so it is turned into a std::string to compare the
            // letters rather than the addresses.
            const std::string said = std::string(lang) == "en" ? c.english : c.polish;
            EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "dxfsheet: " + said);
        }
    }
}
