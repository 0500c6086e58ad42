// The one table of the library's messages. Each row: the identifier, its name in the C and Python
// constants, how often a drawing shows it, the Polish text in code page 1250 byte for byte, and the
// English text. tools/message-tables reads these rows to write the docs' tables and the constants.
#include "DXFMessage.h"

#include "DXFCodePage.h"

#include <string>

namespace {

// One message. The pointers lead to string literals, so what the functions below hand out from a
// row stays valid for the whole run and is not to be freed.
struct Row
{
    DXFMessageId id;
    const char* name;
    // Only stored here and handed out by DXFMessageRuleOf; nothing in this table counts how often
    // a message was shown.
    DXFMessageRule rule;
    // A literal is broken after its hex escapes because an escape takes in every hex digit that
    // follows: without the break, the "a" and "d" after \xB3 would become part of the number.
    const char* polish;
    // Plain ASCII in every row, so the same bytes serve as code page 1250 and as UTF-8.
    const char* english;
};

// "Błąd" is spelled "Bład" in every message, as the file messages always were.
const Row kMessages[] = {
    // messages: begin
    {DXFMessageId::FileInUse, "FILE_IN_USE", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 1(Wektorys): Brak dost\xEA""pu do pliku! Plik jest u\xBF""ywany przez inn\xB9"" aplikacj\xEA"".",
     "Error 1 (Wektorys): No access to the file! The file is used by another application."},
    {DXFMessageId::FileNotFound, "FILE_NOT_FOUND", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 2(Wektorys): Plik nie zosta\xB3"" znaleziony!",
     "Error 2 (Wektorys): The file was not found!"},
    {DXFMessageId::BadPath, "BAD_PATH", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 3(Wektorys): Z\xB3""a \x9C""cie\xBF""ka pliku!",
     "Error 3 (Wektorys): Wrong file path!"},
    {DXFMessageId::TooManyOpenFiles, "TOO_MANY_OPEN_FILES", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 4(Wektorys): Za du\xBF""o otwartych plik\xF3""w!",
     "Error 4 (Wektorys): Too many open files!"},
    {DXFMessageId::AccessDenied, "ACCESS_DENIED", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 5(Wektorys): Dost\xEA""p do pliku zabroniony!",
     "Error 5 (Wektorys): Access to the file denied!"},
    {DXFMessageId::HardwareIO, "HARDWARE_IO", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 6(Wektorys): B\xB3""ad sprz\xEA""towy wej\x9C""cia-wyj\x9C""cia!",
     "Error 6 (Wektorys): Hardware input-output error!"},
    {DXFMessageId::DiskFull, "DISK_FULL", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 7(Wektorys): Za ma\xB3""o miejsca na dysku!",
     "Error 7 (Wektorys): Not enough space on the disk!"},
    {DXFMessageId::NonFinite, "NON_FINITE", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 8(Wektorys): Nieprawid\xB3""owa liczba! Obiekt nie zosta\xB3"" narysowany.",
     "Error 8 (Wektorys): Invalid number! The object was not drawn."},
    {DXFMessageId::TooManyDiameters, "TOO_MANY_DIAMETERS", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 9(Wektorys): Za du\xBF""o \x9C""rednic jednego gatunku w wykazie stali! Cz\xEA\x9C\xE6"" pr\xEA""t\xF3""w pomini\xEA""to w sumach.",
     "Error 9 (Wektorys): Too many diameters of one grade in the steel schedule! Some bars were left out of the totals."},
    {DXFMessageId::FourthGrade, "FOURTH_GRADE", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 10(Wektorys): Za du\xBF""o gatunk\xF3""w stali w wykazie! Pomini\xEA""to pr\xEA""ty czwartego gatunku.",
     "Error 10 (Wektorys): Too many steel grades in the schedule! The bars of the fourth grade were left out."},
    {DXFMessageId::NameChanged, "NAME_CHANGED", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 11(Wektorys): Nieprawid\xB3""owa nazwa warstwy, stylu lub bloku! Zmieniono j\xB9"".",
     "Error 11 (Wektorys): Invalid layer, style or block name! It was changed."},
    {DXFMessageId::NoBlock, "NO_BLOCK", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 12(Wektorys): Brak definicji bloku! Wstawienie pomini\xEA""to.",
     "Error 12 (Wektorys): No definition of the block! The insertion was left out."},
    {DXFMessageId::NoStyle, "NO_STYLE", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 13(Wektorys): Brak stylu tekstu! U\xBF""yto stylu STANDARD.",
     "Error 13 (Wektorys): No such text style! The STANDARD style was used."},
    {DXFMessageId::BadColor, "BAD_COLOR", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 14(Wektorys): Nieprawid\xB3""owy kolor! Pozostawiono poprzedni.",
     "Error 14 (Wektorys): Invalid colour! The previous one was kept."},
    {DXFMessageId::OutOfMemory, "OUT_OF_MEMORY", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 15(Wektorys): Za ma\xB3""o pami\xEA""ci! Operacja nie zosta\xB3""a wykonana.",
     "Error 15 (Wektorys): Not enough memory! The operation was not done."},
    {DXFMessageId::NotInCodePage, "NOT_IN_CODE_PAGE", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 16(Wektorys): Znak spoza strony kodowej 1250! Zast\xB9""piono go znakiem '?'.",
     "Error 16 (Wektorys): A character outside code page 1250! It was replaced by '?'."},
    {DXFMessageId::BlockDefinedAgain, "BLOCK_DEFINED_AGAIN", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 17(Wektorys): Blok o tej nazwie ju\xBF"" istnieje! Definicj\xEA"" pomini\xEA""to.",
     "Error 17 (Wektorys): A block of this name already exists! The definition was left out."},
    {DXFMessageId::CallFromHandler, "CALL_FROM_HANDLER", DXFMessageRule::OncePerDrawing,
     "B\xB3""ad nr 18(Wektorys): Wywo\xB3""anie z obs\xB3""ugi komunikatu! Operacja nie zosta\xB3""a wykonana.",
     "Error 18 (Wektorys): A call from a message handler! The operation was not done."},
    {DXFMessageId::ImportFailed, "IMPORT_FAILED", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 19(Wektorys): Nie wczytano pliku DXF! Rysunek pozostawiono bez niego.",
     "Error 19 (Wektorys): The DXF file was not read! The drawing was left without it."},
    {DXFMessageId::ImportIncomplete, "IMPORT_INCOMPLETE", DXFMessageRule::EveryTime,
     "B\xB3""ad nr 20(Wektorys): Plik DXF wczytano bez cz\xEA\x9C""ci obiekt\xF3""w lub p\xF3""l!",
     "Error 20 (Wektorys): The DXF file was read without some of its objects or fields!"},
    // messages: end
};
constexpr int kCount = static_cast<int>(sizeof kMessages / sizeof kMessages[0]);
// Only the count is checked here. The order of the rows is kept by hand: Find takes the row from
// the number without comparing identifiers, so two swapped rows would still compile and give each
// other's texts. A new message goes at the end, together with a higher kDXFLastMessageNumber.
static_assert(kCount == kDXFLastMessageNumber, "one row a number, from 1 on");

// The row of an identifier, or null when its number has none. The other functions go through this
// check before they touch a row by identifier.
const Row* Find(DXFMessageId id)
{
    // Numbers start at 1 and indexes at 0: with 20 rows, number 7 is kMessages[6], number 20 is
    // kMessages[19], and 0 or 21 gives null.
    const int number = static_cast<int>(id);
    return number >= 1 && number <= kCount ? &kMessages[number - 1] : nullptr;
}

// The UTF-8 forms, made once: a C host's handler gets them without an allocation at the call.
struct Utf8Texts
{
    // The first index is the message number less one, as in kMessages; the second is 0 for Polish
    // and 1 for English.
    std::string text[kCount][2];
    Utf8Texts()
    {
        for (int i = 0; i < kCount; ++i) {
            // Only the Polish text needs converting; the English one is copied as it stands.
            text[i][0] = DXFCp1250ToUtf8(kMessages[i].polish);
            text[i][1] = kMessages[i].english;
        }
    }
};

}  // namespace

// The way back from a plain number, which may come from outside the enumeration: the range is
// checked first, and the identifier is read from the row instead of being cast from the number.
DXFMessageId DXFMessageIdOf(int number)
{
    return number >= 1 && number <= kCount ? kMessages[number - 1].id : DXFMessageId::None;
}

// The Polish text comes in code page 1250. Any language value other than English gives Polish, and
// an unknown identifier gives an empty string, never null.
const char* DXFMessageText(DXFMessageId id, DXFLanguage language)
{
    const Row* row = Find(id);
    if (!row)
        return "";
    return language == DXFLanguage::English ? row->english : row->polish;
}

// Same choice of language as DXFMessageText, but in UTF-8. The pointer leads into a table that
// lives until the program's static objects are destroyed, so callers neither free it nor need to
// copy it for later calls.
const char* DXFMessageTextUtf8(DXFMessageId id, DXFLanguage language)
{
    const Row* row = Find(id);
    if (!row)
        return "";
    // Built by the first call that gets here, for all the messages at once; that call does
    // allocate. The language makes other threads wait until the table is complete, and if building
    // it throws, the next call tries again. An unknown identifier has returned before this and
    // builds nothing.
    static const Utf8Texts texts;
    // Find has already accepted the number, so the index lies between 0 and kCount - 1.
    return texts.text[static_cast<int>(id) - 1][language == DXFLanguage::English ? 1 : 0].c_str();
}

// An identifier without a row counts as EveryTime.
DXFMessageRule DXFMessageRuleOf(DXFMessageId id)
{
    const Row* row = Find(id);
    return row ? row->rule : DXFMessageRule::EveryTime;
}

// The name is the one for the C and Python constants, not a text to show; it is empty for an
// unknown identifier.
const char* DXFMessageName(DXFMessageId id)
{
    const Row* row = Find(id);
    return row ? row->name : "";
}

// Fills a message with both languages, so the receiver can choose. The texts are the table's own
// pointers, with the Polish one in code page 1250; nothing is allocated, which matters for the out
// of memory message.
DXFMessage DXFMessageOf(DXFMessageId id)
{
    // Returned with its default values when the identifier has no row.
    DXFMessage m;
    if (const Row* row = Find(id)) {
        m.id = id;
        m.number = static_cast<int>(id);
        m.text = row->polish;
        m.english = row->english;
    }
    return m;
}
