// The catalogue of dxfsheet's messages: the identifier, the English text and the Polish text, with {1},
// {2}, ... where the raise site's arguments go. Every text of a message is written here and nowhere else.
#include "Message.h"

namespace dxfsheet {

namespace {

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
    // The renderer says its causes in English alone.
    {MessageId::RendererSaid, "renderer_said", "{1}", "{1}"},
    {MessageId::LibraryRefused, "library_refused", "cannot write {1}: {2}", "nie mo\xC5\xBCna zapisa\xC4\x87 {1}: {3}"},
    {MessageId::PreviewFailed, "preview_failed", "{1} was written, but not its preview {2}: {3}",
     "zapisano {1}, ale nie jego podgl\xC4\x85\x64 {2}: {4}"},
};

}  // namespace

const std::vector<MessageEntry>& Catalogue() { return kCatalogue; }

const MessageEntry& EntryOf(MessageId id)
{
    for (const MessageEntry& entry : kCatalogue)
        if (entry.id == id)
            return entry;
    return kCatalogue.front();
}

}  // namespace dxfsheet
