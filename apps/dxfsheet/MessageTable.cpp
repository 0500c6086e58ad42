// The catalogue of dxfsheet's messages: the identifier, the English text and the Polish text, with {1},
// {2}, ... where the raise site's arguments go. Every text of a message is written here and nowhere else.
#include "Message.h"

namespace dxfsheet {

namespace {

// Escapes spell the Polish letters as UTF-8 bytes. A hex escape swallows every hex digit after it,
// so a following letter a to f, A to F or a digit must be escaped too: "\x85\x64 przy" ends its
// word in d, while "\x85d" would be read as one longer escape. The two texts of a row need not use
// the same argument numbers: library_refused takes {2} in English and {3} in Polish, and
// text_after_quote {1} and {2}. A raise site must therefore supply the arguments of both languages
// in the positions used here. The first row doubles as the fallback of EntryOf.
const std::vector<MessageEntry> kCatalogue = {
    {MessageId::Text, "text", "{1}", "{1}"},
    {MessageId::StrictError, "strict_error", "{1} (an error with {2})", "{1} (b\xC5\x82\xC4\x85\x64 przy {2})"},
    {MessageId::CannotRead, "cannot_read", "cannot read {1}: {2}", "nie mo\xC5\xBCna odczyta\xC4\x87 {1}: {2}"},
    {MessageId::FileTooLarge, "file_too_large", "cannot read {1}: larger than 64 MB, too large for a schedule",
     "nie mo\xC5\xBCna odczyta\xC4\x87 {1}: plik jest wi\xC4\x99kszy ni\xC5\xBC 64 MB, za du\xC5\xBCy na wykaz"},
    {MessageId::ControlCharacter, "control_character", "a control character ({1}) cannot be drawn in a one-line text",
     "znaku steruj\xC4\x85\x63\x65go ({1}) nie mo\xC5\xBCna narysowa\xC4\x87 w tek\xC5\x9B\x63ie jednowierszowym"},
    {MessageId::NotUtf8Value, "not_utf8_value", "not UTF-8 text (byte {1} of the value)",
     "tekst nie jest zapisany w UTF-8 (bajt {1} warto\xC5\x9B\x63i)"},
    {MessageId::NotInCodePageRespell, "not_in_code_page_respell",
     "the character \"{1}\" ({2}, {3}) cannot be written in code page 1250; write {4}",
     "znaku \xE2\x80\x9E{1}\xE2\x80\x9D ({2}, {3}) nie mo\xC5\xBCna zapisa\xC4\x87 w stronie kodowej 1250; napisz {4}"},
    {MessageId::NotInCodePage, "not_in_code_page", "the character \"{1}\" ({2}) cannot be written in code page 1250",
     "znaku \xE2\x80\x9E{1}\xE2\x80\x9D ({2}) nie mo\xC5\xBCna zapisa\xC4\x87 w stronie kodowej 1250"},
    {MessageId::Expected, "expected", "expected {1}", "oczekiwano: {1}"},
    {MessageId::ExpectedGot, "expected_got", "expected {1}, got {2}", "oczekiwano: {1}; podano {2}"},
    {MessageId::NoValue, "no_value", "no value; expected {1}", "brak warto\xC5\x9B\x63i; oczekiwano: {1}"},
    {MessageId::ValueTooLarge, "value_too_large", "the value {1} is too large; at most {2}",
     "warto\xC5\x9B\xC4\x87 {1} jest za du\xC5\xBC\x61; najwy\xC5\xBC\x65j {2}"},
    {MessageId::AmbiguousComma, "ambiguous_comma",
     "expected {1}, got {2}, which reads as {3} (the \"{4}\" a thousands separator) or as {5} (a decimal comma); "
     "write {3} or {6}, whichever is meant",
     "oczekiwano: {1}; podano {2}, co mo\xC5\xBCna odczyta\xC4\x87 jako {3} (\xE2\x80\x9E{4}\xE2\x80\x9D jako separator "
     "tysi\xC4\x99\x63y) albo jako {5} (przecinek dziesi\xC4\x99tny); napisz {3} albo {6}, zale\xC5\xBCnie od tego, "
     "co ma by\xC4\x87"},
    {MessageId::AmbiguousPoint, "ambiguous_point",
     "expected {1}, got {2}, which reads as {3} (the \"{4}\" a thousands separator) or as {5} (a decimal point); "
     "write {3} or {6}, whichever is meant",
     "oczekiwano: {1}; podano {2}, co mo\xC5\xBCna odczyta\xC4\x87 jako {3} (\xE2\x80\x9E{4}\xE2\x80\x9D jako separator "
     "tysi\xC4\x99\x63y) albo jako {5} (kropka dziesi\xC4\x99tna); napisz {3} albo {6}, zale\xC5\xBCnie od tego, "
     "co ma by\xC4\x87"},
    {MessageId::DecimalCommaInCommaFile, "decimal_comma_in_comma_file",
     "a decimal comma in a file separated by commas is ambiguous, got {1}; write a decimal point, or separate the "
     "columns with ;",
     "przecinek dziesi\xC4\x99tny w pliku rozdzielanym przecinkami jest niejednoznaczny, podano {1}; napisz kropk\xC4\x99 "
     "dziesi\xC4\x99tn\xC4\x85 albo rozdziel kolumny znakiem ;"},
    {MessageId::ExponentNotAllowed, "exponent_not_allowed", "expected {1}, got {2}; write it without an exponent",
     "oczekiwano: {1}; podano {2}; napisz liczb\xC4\x99 bez wyk\xC5\x82\x61\x64nika"},
    {MessageId::ThousandsNotAllowed, "thousands_not_allowed", "expected {1}, got {2}; write it without a thousands separator",
     "oczekiwano: {1}; podano {2}; napisz liczb\xC4\x99 bez separatora tysi\xC4\x99\x63y"},
    {MessageId::OutputIsInput, "output_is_input", "the output {1} is the input file {2}; give another name with -o",
     "plik wyj\xC5\x9B\x63iowy {1} jest plikiem wej\xC5\x9B\x63iowym {2}; podaj inn\xC4\x85 nazw\xC4\x99 w -o"},
    {MessageId::EncodingExpected, "encoding_expected", "{1}: expected utf-8 or cp1250, got {2}",
     "{1}: oczekiwano utf-8 albo cp1250; podano {2}"},
    {MessageId::PlacementExpected, "placement_expected", "expected X,Y with decimal points, such as 10,-5.5, got {1}",
     "oczekiwano X,Y z kropkami dziesi\xC4\x99tnymi, np. 10,-5.5; podano {1}"},
    {MessageId::PaperExpected, "paper_expected", "{1}: expected auto, drawing or A4 to A0, got \"{2}\"",
     "{1}: oczekiwano auto, drawing albo A4 do A0; podano \xE2\x80\x9E{2}\xE2\x80\x9D"},
    {MessageId::PictureScaleExpected, "picture_scale_expected",
     "{1}: expected a scale such as 1:1, 1:5 or 2:1, got \"{2}\"",
     "{1}: oczekiwano skali, np. 1:1, 1:5 albo 2:1; podano \xE2\x80\x9E{2}\xE2\x80\x9D"},
    {MessageId::NoRenderer, "no_renderer", "this build of dxfsheet has no renderer (it was built without cairo)",
     "ta kompilacja dxfsheet nie ma renderera (zbudowano j\xC4\x85 bez cairo)"},
    {MessageId::EveryHidden, "every_sheet_hidden", "every sheet is hidden ({1}); name the sheet to read with {2}",
     "wszystkie arkusze s\xC4\x85 ukryte ({1}); wska\xC5\xBC arkusz do odczytania: {2}"},
    {MessageId::NoHeaderSheet, "no_header_sheet", "no sheet has a header naming {1}; the sheets are {2}; name the sheet of the list with {3}",
     "\xC5\xBC\x61\x64\x65n arkusz nie ma nag\xC5\x82\xC3\xB3wka z kolumnami {1}; arkusze to {2}; wska\xC5\xBC arkusz z list\xC4\x85: {3}"},
    {MessageId::OldXls, "old_xls", "a spreadsheet of the old binary kind (.xls), which is not read; save it as .xlsx or .ods, or as CSV",
     "arkusz w starym formacie binarnym (.xls), kt\xC3\xB3rego dxfsheet nie czyta; zapisz go jako .xlsx lub .ods albo jako CSV"},
    {MessageId::SheetOfCsv, "sheet_of_csv", "the sheet {1} is asked for, but this is a text (CSV) file without sheets",
     "wskazano arkusz {1}, ale to plik tekstowy (CSV), kt\xC3\xB3ry nie ma arkuszy"},
    {MessageId::NotReadableSpreadsheet, "not_readable_spreadsheet", "not a readable spreadsheet ({1}); save it again as .xlsx or .ods, or as CSV",
     "nie da si\xC4\x99 odczyta\xC4\x87 arkusza ({1}); zapisz go ponownie jako .xlsx lub .ods albo jako CSV"},
    {MessageId::PartMissing, "part_missing", "the spreadsheet has no {1}; save it again as .xlsx or .ods",
     "w arkuszu brakuje cz\xC4\x99\xC5\x9B\x63i {1}; zapisz go ponownie jako .xlsx lub .ods"},
    {MessageId::PartDamaged, "part_damaged", "{1} cannot be unpacked; the file is damaged",
     "nie mo\xC5\xBCna rozpakowa\xC4\x87 cz\xC4\x99\xC5\x9B\x63i {1}; plik jest uszkodzony"},
    {MessageId::PartTooLarge, "part_too_large", "{1} is larger than 64 MB, too large for a schedule",
     "cz\xC4\x99\xC5\x9B\xC4\x87 {1} ma ponad 64 MB, za du\xC5\xBCo na wykaz"},
    {MessageId::PartEncrypted, "part_encrypted", "{1} is encrypted; save the workbook again without a password",
     "cz\xC4\x99\xC5\x9B\xC4\x87 {1} jest zaszyfrowana; zapisz skoroszyt ponownie bez has\xC5\x82\x61"},
    {MessageId::PartMethod, "part_method", "{1} is packed in a way that is not read (method {2}); save the workbook again",
     "cz\xC4\x99\xC5\x9B\xC4\x87 {1} jest spakowana metod\xC4\x85, kt\xC3\xB3rej dxfsheet nie czyta (metoda {2}); zapisz skoroszyt ponownie"},
    {MessageId::NoSheetInWorkbook, "no_sheet_in_workbook", "the spreadsheet has no sheet",
     "skoroszyt nie ma \xC5\xBC\x61\x64nego arkusza"},
    {MessageId::NoSuchSheet, "no_such_sheet", "no sheet {1}; the sheets are {2}",
     "nie ma arkusza {1}; arkusze to {2}"},
    {MessageId::StoredNotNumber, "stored_not_number", "the number is stored as {1}, which is not a number; the file is damaged",
     "liczba jest zapisana jako {1}, co nie jest liczb\xC4\x85; plik jest uszkodzony"},
    {MessageId::NoSpreadsheets, "no_spreadsheets", "this build of dxfsheet reads no .xlsx or .ods files (it was built without zlib and pugixml); save the sheet as CSV",
     "ta kompilacja dxfsheet nie czyta plik\xC3\xB3w .xlsx ani .ods (zbudowano j\xC4\x85 bez zlib i pugixml); zapisz arkusz jako CSV"},
    {MessageId::JsonKeyTwice, "json_key_twice", "the key {1} is given twice",
     "klucz {1} podano dwa razy"},
    {MessageId::JsonInvalid, "json_invalid", "not valid JSON: {1}",
     "niepoprawny JSON: {1}"},
    {MessageId::JsonTooDeep, "json_too_deep", "nested more than {1} levels deep",
     "zbyt g\xC5\x82\xC4\x99\x62okie zagnie\xC5\xBC\x64\xC5\xBC\x65nie (najwy\xC5\xBC\x65j {1} poziom\xC3\xB3w)"},
    {MessageId::JsonNul, "json_nul", "a NUL character; this is not a JSON text",
     "znak NUL; to nie jest tekst JSON"},
    {MessageId::VersionExpected, "version_expected", "expected \"R2000\" or \"R14\", got {1}",
     "oczekiwano \xE2\x80\x9ER2000\xE2\x80\x9D albo \xE2\x80\x9ER14\xE2\x80\x9D; podano {1}"},
    {MessageId::NothingToDraw, "nothing_to_draw", "nothing to draw; give \"rebar\", \"profiles\" or \"title_block\"",
     "nic do narysowania; podaj \xE2\x80\x9Erebar\xE2\x80\x9D, \xE2\x80\x9Eprofiles\xE2\x80\x9D albo \xE2\x80\x9Etitle_block\xE2\x80\x9D"},
    {MessageId::ExpectedObject, "expected_object", "expected {1} as an object, got {2}",
     "oczekiwano: {1} jako obiekt; podano {2}"},
    {MessageId::UnknownKey, "unknown_key", "unknown key; expected {1}",
     "nieznany klucz; oczekiwano: {1}"},
    {MessageId::CornerExpected, "corner_expected", "expected the top-left corner as [x, y], got {1}",
     "oczekiwano lewego g\xC3\xB3rnego naro\xC5\xBCnika jako [x, y]; podano {1}"},
    {MessageId::RowsTwice, "rows_twice", "give the rows either inline (\"rows\") or in a CSV file (\"csv\"), not both",
     "podaj wiersze albo bezpo\xC5\x9Brednio (\xE2\x80\x9Erows\xE2\x80\x9D), albo w pliku CSV (\xE2\x80\x9E\x63sv\xE2\x80\x9D), nie na oba sposoby"},
    {MessageId::NoRows, "no_rows", "no rows; give \"rows\" (an array of rows) or \"csv\" (a CSV file)",
     "brak wierszy; podaj \xE2\x80\x9Erows\xE2\x80\x9D (tablic\xC4\x99 wierszy) albo \xE2\x80\x9E\x63sv\xE2\x80\x9D (plik CSV)"},
    {MessageId::EmptyCsvPath, "empty_csv_path", "expected the path of a CSV file, got an empty string",
     "oczekiwano \xC5\x9B\x63ie\xC5\xBCki pliku CSV; podano pusty tekst"},
    {MessageId::UnknownText, "unknown_text", "unknown text; expected {1}",
     "nieznany tekst; oczekiwano: {1}"},
    {MessageId::NoConcrete, "no_concrete",
     "no concrete class given ({1} gives one); the line \"BETON KONSTRUKCYJNY\" under the schedule is left as it stands",
     "nie podano klasy betonu (ustawia j\xC4\x85 {1}); wiersz \xE2\x80\x9E\x42\x45TON KONSTRUKCYJNY\xE2\x80\x9D pod "
     "wykazem zostaje bez zmian"},
    {MessageId::FileNul, "file_nul", "a NUL character (character {1} of the line); this is not a text table: save it as CSV, .xlsx or .ods",
     "znak NUL (znak {1} wiersza); to nie jest tabela tekstowa: zapisz j\xC4\x85 jako CSV, .xlsx lub .ods"},
    {MessageId::HalfUtf16, "half_utf16", "the file ends in half a UTF-16 character",
     "plik ko\xC5\x84\x63zy si\xC4\x99 po\xC5\x82ow\xC4\x85 znaku UTF-16"},
    {MessageId::HalfSurrogate, "half_surrogate", "half of a UTF-16 surrogate pair; the file is not whole UTF-16 text",
     "po\xC5\x82owa pary zast\xC4\x99pczej UTF-16; plik nie jest ca\xC5\x82ym tekstem UTF-16"},
    {MessageId::NotUtf8Bom, "not_utf8_bom", "not UTF-8 text at character {1} of the line, though the file begins with the UTF-8 byte order mark",
     "tekst nie jest w UTF-8 (znak {1} wiersza), cho\xC4\x87 plik zaczyna si\xC4\x99 znacznikiem kolejno\xC5\x9B\x63i bajt\xC3\xB3w UTF-8"},
    {MessageId::NotUtf8AsAsked, "not_utf8_as_asked", "not UTF-8 text at character {1} of the line, as {2} says; leave the option out to read the file as code page 1250",
     "tekst nie jest w UTF-8 (znak {1} wiersza), a {2} m\xC3\xB3wi, \xC5\xBC\x65 jest; pomi\xC5\x84 t\xC4\x99 opcj\xC4\x99, by odczyta\xC4\x87 plik w stronie kodowej 1250"},
    {MessageId::NotUtf8Mixed, "not_utf8_mixed", "not UTF-8 text at character {1} of the line, though line {2} is UTF-8 ({3}); save the whole file again in one encoding, such as CSV UTF-8",
     "tekst nie jest w UTF-8 (znak {1} wiersza), cho\xC4\x87 wiersz {2} jest w UTF-8 ({3}); zapisz ca\xC5\x82y plik ponownie w jednym kodowaniu, np. CSV UTF-8"},
    {MessageId::TooManyFields, "too_many_fields", "more than {1} fields on one line, more columns than a spreadsheet has",
     "ponad {1} p\xC3\xB3l w jednym wierszu, wi\xC4\x99\x63\x65j kolumn, ni\xC5\xBC ma arkusz kalkulacyjny"},
    {MessageId::QuoteInside, "quote_inside", "a quote inside a field that does not begin with one; quote the whole field and double the quote inside",
     "cudzys\xC5\x82\xC3\xB3w wewn\xC4\x85trz pola, kt\xC3\xB3re nie zaczyna si\xC4\x99 od cudzys\xC5\x82owu; ujmij ca\xC5\x82\x65 pole w cudzys\xC5\x82\xC3\xB3w, a cudzys\xC5\x82\xC3\xB3w wewn\xC4\x85trz podw\xC3\xB3j"},
    {MessageId::QuoteNotClosed, "quote_not_closed", "the quote that opens this field is never closed",
     "cudzys\xC5\x82\xC3\xB3w otwieraj\xC4\x85\x63y to pole nie jest nigdzie zamkni\xC4\x99ty"},
    {MessageId::TextAfterQuote, "text_after_quote", "text after the closing quote; expected {1} or the end of the line",
     "tekst po zamykaj\xC4\x85\x63ym cudzys\xC5\x82owie; oczekiwano {2} albo ko\xC5\x84\x63\x61 wiersza"},
    // The renderer says its causes in English alone.
    {MessageId::RendererSaid, "renderer_said", "{1}", "{1}"},
    {MessageId::LibraryRefused, "library_refused", "cannot write {1}: {2}", "nie mo\xC5\xBCna zapisa\xC4\x87 {1}: {3}"},
    {MessageId::PreviewFailed, "preview_failed", "{1} was written, but not its preview {2}: {3}",
     "zapisano {1}, ale nie jego podgl\xC4\x85\x64 {2}: {4}"},
};

}  // namespace

// Gives the whole table by reference, with no copy, for code that has to go through every message.
// Rows come in the order written above, the fallback row first, and a caller cannot change them.
// The table is a vector filled while the program starts, so the initialiser of a static object in
// another source file must not rely on it: the order between source files is not fixed, and the
// vector may not be built yet. The same holds for EntryOf. Once main runs, the reference stays
// good until static objects are destroyed at exit.
const std::vector<MessageEntry>& Catalogue() { return kCatalogue; }

// Finds the row of one message, and always returns a row, never a null or an exception. The result
// refers into the table itself, so it may be kept while the program runs, and asking twice for an
// identifier gives the same row. An identifier added to the enumeration without a row here still
// compiles and gets the fallback, so a new message needs its row in the same change.
const MessageEntry& EntryOf(MessageId id)
{
    // Compares identifiers one by one instead of using them as an index, so rows may stand in any
    // order and a new one can go in anywhere after the first. FileTooLarge, for example, is found
    // at the fourth comparison. If an identifier stood in two rows, the earlier would win and the
    // later would be seen only through Catalogue. The cost grows with the table, which matters
    // little for a lookup made once per message.
    for (const MessageEntry& entry : kCatalogue)
        if (entry.id == id)
            return entry;
    // Reached when no row has the identifier. The first row is Text, whose pattern is {1} in both
    // languages, so what remains of such a message is its first argument without any wording
    // around it. This depends on the order of the table: with another row in first place, an
    // unlisted identifier would borrow that row's sentence and say something untrue. The table
    // must also keep at least one row, because front on an empty vector is undefined.
    return kCatalogue.front();
}

}  // namespace dxfsheet
