/*
 * Words a message in English or Polish. MakeMessage only stores the parts; the wording waits until
 * Text is called with a language, which puts the place from Describe before the body that Fill
 * makes from the template of the message's id. Names of controls come from the Surface handed down
 * through these calls, and CommandLine supplies the one that writes them as options.
 */
#include "Message.h"

#include "Input.h"

#include "platform/DXFLocale.h"


namespace dxfsheet {

namespace {

std::string CommandLineControl(const std::string& key, ControlForm form, Language language)
{
    const std::string option = key == "output" ? "-o" : "--" + key;
    if (form == ControlForm::Name)
        return option;
    if (form == ControlForm::Example && key == "concrete")
        return option + " C30/37";
    if (form == ControlForm::Example && key == "encoding")
        return option + " utf-8";
    return (language == Language::Polish ? "opcja " : "option ") + option;
}

// Fills {1} to {9} of a template with the arguments.
std::string Fill(const char* pattern, const std::vector<Argument>& arguments, Language language, const Surface& surface)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // The tests stop at the first mismatch, so a brace at the very end never reads past the
        // terminating NUL.
        if (p[0] == '{' && p[1] >= '1' && p[1] <= '9' && p[2] == '}') {
            const size_t n = static_cast<size_t>(p[1] - '1');
            // A placeholder without an argument vanishes from the text. Inserted text is not
            // scanned again, so braces inside an argument stay as written.
            if (n < arguments.size()) {
                const Argument& a = arguments[n];
                out += a.control ? surface.control(a.text, a.form, language) : a.In(language);
            }
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

const Surface& CommandLine()
{
    static const Surface surface{CommandLineControl};
    return surface;
}

std::string Location::Cell() const
{
    // Needs sheet, row and column together; the empty result sends Describe on to the row or
    // column alone.
    return !sheet.empty() && line > 0 && column > 0 ? ColumnLetters(column) + std::to_string(line) : "";
}

std::string Describe(const Location& where, Language language, const Surface& surface)
{
    const bool pl = language == Language::Polish;
    // A control, when set, is named in place of the file.
    std::string text = where.control.empty() ? where.file : surface.control(where.control, ControlForm::Subject, language);
    if (!where.sheet.empty()) {
        text += (pl ? ", arkusz " : ", sheet ") + Printable(where.sheet);
        if (!where.Cell().empty())
            text += (pl ? ", kom\xC3\xB3rka " : ", cell ") + where.Cell();
        else if (where.line > 0)
            text += (pl ? ", wiersz " : ", row ") + std::to_string(where.line);
        else if (where.column > 0)
            text += (pl ? ", kolumna " : ", column ") + ColumnLetters(where.column);
    } else {
        // Without a sheet the column is a position in a line, so it is given as a number, not
        // letters.
        if (where.line > 0)
            text += (pl ? ", wiersz " : ", line ") + std::to_string(where.line);
        if (where.column > 0)
            text += (pl ? ", kolumna " : ", column ") + std::to_string(where.column);
    }
    if (!where.what.empty())
        text += (text.empty() ? "" : " ") + ("(" + Printable(where.what) + ")");
    return text;
}

const char* Message::Identifier() const { return EntryOf(id).identifier; }

std::string Message::Body(Language language, const Surface& surface) const
{
    const MessageEntry& entry = EntryOf(id);
    std::string body = Fill(language == Language::Polish ? entry.polish : entry.english, arguments, language, surface);
    // The finished body becomes {1} of the StrictError template, so it must be filled first.
    if (strict) {
        const MessageEntry& s = EntryOf(MessageId::StrictError);
        body = Fill(language == Language::Polish ? s.polish : s.english,
                    {Argument(body), Argument::Control("strict", ControlForm::Name)}, language, surface);
    }
    return body;
}

std::string Message::Text(Language language, const Surface& surface) const
{
    const std::string where = Describe(place, language, surface);
    return where.empty() ? Body(language, surface) : where + ": " + Body(language, surface);
}

Message MakeMessage(MessageId id, Severity severity, const Location& place, std::vector<Argument> arguments)
{
    Message m;
    m.id = id;
    m.severity = severity;
    m.place = place;
    m.arguments = std::move(arguments);
    return m;
}

Language LanguageOfLocale() { return dxf::LocaleIsPolish() ? Language::Polish : Language::English; }

// Matches the exact lower-case names only; on false, language keeps the value it had.
bool LanguageOf(const std::string& name, Language& language)
{
    if (name == "pl")
        language = Language::Polish;
    else if (name == "en")
        language = Language::English;
    else
        return false;
    return true;
}

std::string CountedWarnings(size_t n, Language language)
{
    if (language == Language::English)
        return n == 0 ? "no warnings" : std::to_string(n) + (n == 1 ? " warning" : " warnings");
    if (n == 0)
        return "brak ostrze\xC5\xBC\x65\xC5\x84";
    return PolishCounted(n, "ostrze\xC5\xBC\x65nie", "ostrze\xC5\xBC\x65nia", "ostrze\xC5\xBC\x65\xC5\x84");
}

std::string PolishCounted(size_t n, const char* one, const char* few, const char* many)
{
    const size_t units = n % 10, tens = n % 100;
    // The few form goes with a last digit of 2 to 4, except for 12 to 14: 22 takes few, while 12,
    // 21 and 0 take many. Only 1 itself takes one.
    const char* form = n == 1 ? one : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few : many;
    return std::to_string(n) + " " + form;
}

}  // namespace dxfsheet
