/*
 * Builds the renderer's messages from a table of English and Polish templates and delivers them.
 * Show collects the identifier, the target, the cause and the count in one message, derives its
 * English text and passes it to the caller's sink, or to the message box when there is none. The
 * placeholders are filled by DXFRenderCause::Fill, so the rules for missing arguments and stray
 * braces are the same as for causes.
 */
#include "RenderMessage.h"

#include "DXFMessageBox.h"
#include "Limits.h"

namespace {

// One row of the table. The numbers and not the positions tie a placeholder to its argument, so a
// translation may reorder them: the Polish too_deep names {3} before {2}.
struct Entry
{
    DXFRenderMessageId id;
    const char* name;
    // {1} the picture, {2} the cause or the count, {3} the depth of nesting drawn.
    const char* english;
    const char* polish;
};

// The first row is also what EntryOf returns for an unknown identifier, so moving another row to
// the top changes that fallback.
const Entry kTable[] = {
    {DXFRenderMessageId::CannotRender, "cannot_render", "Cannot render {1}: {2}",
     "Nie mo\xC5\xBCna narysowa\xC4\x87 {1}: {2}"},
    {DXFRenderMessageId::LightFill, "light_fill",
     "{1}: {2} hatch(es) would need too many lines at their scale and are drawn as a light fill",
     "{1}: kreskowania, kt\xC3\xB3re w swojej skali wymaga\xC5\x82\x79\x62\x79 zbyt wielu linii, narysowano jako jasne "
     "wype\xC5\x82nienie: {2}"},
    {DXFRenderMessageId::SelfInsert, "self_insert", "{1}: {2} insert(s) of a block inside itself are left out",
     "{1}: pomini\xC4\x99to wstawienia bloku w nim samym: {2}"},
    {DXFRenderMessageId::TooDeep, "too_deep", "{1}: {2} insert(s) of blocks nested more than {3} deep are left out",
     "{1}: pomini\xC4\x99to wstawienia blok\xC3\xB3w zagnie\xC5\xBC\x64\xC5\xBConych g\xC5\x82\xC4\x99\x62iej ni\xC5\xBC {3}: {2}"},
    {DXFRenderMessageId::Degenerate, "degenerate",
     "{1}: {2} entity(ies) whose height, scale or size cannot be drawn (0, or astronomic) are left out",
     "{1}: pomini\xC4\x99to obiekty, kt\xC3\xB3rych wysoko\xC5\x9B\x63i, skali albo rozmiaru nie da si\xC4\x99 "
     "narysowa\xC4\x87 (0 albo astronomiczne): {2}"},
    {DXFRenderMessageId::UnknownOption, "unknown_option", "unknown option {1}", "nieznana opcja {1}"},
    {DXFRenderMessageId::OptionTakes, "option_takes", "{1} takes {2}", "{1} wymaga warto\xC5\x9B\x63i {2}"},
    {DXFRenderMessageId::TakesNumber, "takes_number", "{1} takes a number", "{1} wymaga liczby"},
    {DXFRenderMessageId::UnknownPaper, "unknown_paper", "unknown paper {1}", "nieznany format papieru {1}"},
    {DXFRenderMessageId::UnitsTakes, "units_takes", "--units takes mm, cm or m, not {1}",
     "--units przyjmuje mm, cm albo m, a nie {1}"},
    {DXFRenderMessageId::ScaleTakes, "scale_takes", "--scale takes 1:N, N:1, a number above 0 or fit, not {1}",
     "--scale przyjmuje 1:N, N:1, liczb\xC4\x99 wi\xC4\x99ksz\xC4\x85 od 0 albo fit, a nie {1}"},
    {DXFRenderMessageId::LangTakes, "lang_takes", "--lang takes pl or en, not {1}", "--lang przyjmuje pl albo en, a nie {1}"},
    {DXFRenderMessageId::NeedsFiles, "needs_files", "give a drawing and at least one picture",
     "podaj rysunek i co najmniej jeden obraz"},
    {DXFRenderMessageId::Placed, "placed", "{1}: {2}, {3}", "{1}: {2}, {3}"},
    {DXFRenderMessageId::Across, "across", "{1} across", "{1} poziomo"},
    {DXFRenderMessageId::Upright, "upright", "{1} upright", "{1} pionowo"},
    {DXFRenderMessageId::OwnSize, "own_size", "drawing", "w\xC5\x82\x61sny rozmiar rysunku"},
    {DXFRenderMessageId::OwnSheet, "own_sheet", ", the drawing's own sheet", ", w\xC5\x82\x61sny arkusz rysunku"},
    {DXFRenderMessageId::UnitAssumed, "unit_assumed", ", its units taken for millimetres (the drawing names none)",
     ", jego jednostki przyj\xC4\x99to za milimetry (rysunek ich nie podaje)"},
};

// Returns a reference and so must always have a row to give; compare DXFRenderMessageTemplate,
// which can answer with an empty string.
const Entry& EntryOf(DXFRenderMessageId id)
{
    for (const Entry& e : kTable)
        if (e.id == id)
            return e;
    return kTable[0];
}

}  // namespace

const char* DXFRenderMessageName(DXFRenderMessageId id) { return EntryOf(id).name; }

// Searches the table itself instead of calling EntryOf, whose fallback would hide an unknown
// identifier behind the text of the first row.
const char* DXFRenderMessageTemplate(DXFRenderMessageId id, DXFRenderLanguage language)
{
    for (const Entry& e : kTable)
        if (e.id == id)
            return language == DXFRenderLanguage::Polish ? e.polish : e.english;
    return "";
}

std::vector<DXFRenderMessageId> DXFRenderMessageIds()
{
    std::vector<DXFRenderMessageId> ids;
    for (const Entry& e : kTable)
        ids.push_back(e.id);
    return ids;
}

// The cause made here is only a carrier for the arguments: Fill reads them and the given template,
// never the identifier Said.
std::string DXFRenderMessageText(DXFRenderMessageId id, const std::vector<DXFRenderWords>& arguments,
                                 DXFRenderLanguage language)
{
    // A cause fills {1} to {9} the same way.
    return dxfrender::Cause(DXFRenderCauseId::Said, arguments).Fill(DXFRenderMessageTemplate(id, language), language);
}

// What {2} means depends on the identifier: the cause for CannotRender, the count for the rest.
// The depth limit is always passed as {3} and has no effect on templates that do not name it.
// SelfInsert with the target plan.pdf and a count of 2 gives "plan.pdf: 2 insert(s) of a block
// inside itself are left out".
std::string DXFRenderMessage::Text(DXFRenderLanguage language) const
{
    const bool refusal = id == DXFRenderMessageId::CannotRender;
    return DXFRenderMessageText(
        id, {target, refusal ? dxfrender::WordsOf(cause) : DXFRenderWords(std::to_string(count)), std::to_string(dxfrender::kMaxDepth)},
        language);
}

namespace dxfrender {

void Show(const DXFRenderSink& sink, DXFRenderMessageId id, const std::string& target, const DXFRenderCause& why,
          long count)
{
    DXFRenderMessage m;
    m.id = id;
    m.number = static_cast<int>(id);
    m.target = target;
    m.cause = why;
    // Filled only for a refusal; for other messages it stays empty, even though the cause is still
    // stored.
    m.why = id == DXFRenderMessageId::CannotRender ? why.Text(DXFRenderLanguage::English) : std::string();
    m.count = count;
    // Has to follow the assignments of id, target, cause and count, because Text reads them all.
    m.text = m.Text(DXFRenderLanguage::English);
    // A sink replaces the message box entirely; the return keeps the message from being shown
    // twice.
    if (sink) {
        sink(m);
        return;
    }
    DXFMessage shown;
    shown.number = m.number;
    // The characters belong to m.text, so m must stay alive and unchanged until DXFShowMessage
    // returns.
    shown.text = m.text.c_str();
    shown.english = m.text.c_str();
    DXFShowMessage(shown);
}

}  // namespace dxfrender
