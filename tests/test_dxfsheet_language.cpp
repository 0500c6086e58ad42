// dxfsheet speaks the language of the user's locale, or the one --lang names.
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

struct LanguageCase
{
    const char* what;
    std::vector<std::string> environment;
    std::vector<std::string> options;
    int code;
    std::string message;  // the first line on standard error
};

const std::string kTooLarge = "diameter,length,count,grade\n12,2000000000,2,B500SP\n";
const std::string kPolish =
    "dxfsheet: bars.csv, wiersz 2, kolumna 2 (length): warto\xC5\x9B\xC4\x87 2000000000 jest za du\xC5\xBC\x61; "
    "najwy\xC5\xBC\x65j 1000000000";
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
        const char* input;
        std::string content;
        std::string message;
        int code = 1;
    };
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
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "out.dxf", "--lang", "pl"});
        const RunResult run = RunDxfsheet(args, folder);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        if (c.code == 2) {
            EXPECT_EQ(run.err.substr(run.err.find('\n') + 1), "Polecenia i ich opcje: dxfsheet --help.\n");
        }
    }
}

TEST(DxfsheetLanguage, TheLocaleOrLangChoosesTheLanguage)
{
    DXFSHEET_OR_SKIP();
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
        WriteFile(folder + "/bars.csv", kTooLarge);
        std::vector<std::string> args = {"rebar", "bars.csv", "-o", "out.dxf"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunOptions options;
        options.environment = c.environment;
        const RunResult run = RunDxfsheet(args, folder, options);
        EXPECT_EQ(run.code, c.code);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
        EXPECT_EQ(run.out, "");
    }
}
