// dxfsheet's messages as values: an identifier from one catalogue (MessageTable.cpp), a severity, the
// arguments of its texts and its place. The Polish and English texts are made from the catalogue when a
// surface (the command line, the page) shows them, with that surface's names for its own controls.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace dxfsheet {

enum class Language { Polish, English };

enum class Severity { Warning, Error };

/// Every message of dxfsheet's own.
enum class MessageId
{
    StrictError,
    CannotRead,
    FileTooLarge,
    ControlCharacter,
    NotUtf8Value,
    NotInCodePageRespell,
    NotInCodePage,
    Expected,
    ExpectedGot,
    NoValue,
    ValueTooLarge,
    AmbiguousComma,
    AmbiguousPoint,
    DecimalCommaInCommaFile,
    ExponentNotAllowed,
    ThousandsNotAllowed,
    OutputIsInput,
    EncodingExpected,
    PlacementExpected,
    PaperExpected,
    PictureScaleExpected,
    NoRenderer,
    NoCommand,
    UnknownTopOption,
    UnknownTopOptionMeant,
    UnknownCommand,
    UnknownCommandMeant,
    UnknownOptionFor,
    UnknownOptionForMeant,
    LangExpected,
    SeeHelp,
    TooManyFields,
    QuoteInside,
    QuoteNotClosed,
    TextAfterQuote,
    FileNul,
    HalfUtf16,
    HalfSurrogate,
    NotUtf8Bom,
    NotUtf8AsAsked,
    NotUtf8Mixed,
    NoConcrete,
    EveryHidden,
    NoHeaderSheet,
    OldXls,
    SheetOfCsv,
    NotReadableSpreadsheet,
    PartMissing,
    PartDamaged,
    PartTooLarge,
    PartEncrypted,
    PartMethod,
    NoSheetInWorkbook,
    NoSuchSheet,
    StoredNotNumber,
    NoSpreadsheets,
    JsonKeyTwice,
    JsonInvalid,
    JsonTooDeep,
    JsonNul,
    VersionExpected,
    NothingToDraw,
    ExpectedObject,
    UnknownKey,
    CornerExpected,
    RowsTwice,
    NoRows,
    EmptyCsvPath,
    UnknownText,
    RendererSaid,
    RendererNote,
    LibraryRefused,
    PreviewFailed,
    SheetBeforeHoldsNoList,
    ReadAsCodePage,
    WideGrade,
    WideGradeOfElement,
    NoteOfFile,
    TitleFitsNoPaper,
    TableBesideTitle,
    TableFitsNoPaper,
    TooManyContinuationSheetsOfElements,
    GradeCaseOnlyGroup,
    NeedsInputAndOutput,
    ExtraArgument,
    ExtraArguments,
    OptionNeedsValue,
    OptionGivenTwice,
    ParserRefused,
    PageOutOfMemory,
    Unexpected,
    SmallTexts,
    XmlTooManyNodes,
    XmlTooManyNodesSoFar,
    XmlNotWellFormed,
    RowsOutOfOrder,
    CellOutOfPlace,
    CellBeyondLastColumn,
    SharedTextMissing,
    TextTooLong,
    SheetWithoutPart,
    SheetTooManyRows,
    ZipNotSpreadsheet,
    TooManyMerges,
    ValueBeyondLastColumn,
    SheetTooManyCells,
    SheetsTooManyCells,
    SheetTooMuchText,
    SheetsTooMuchText,
    TooManySheets,
    RowsTooManyCells,
    CannotWrite,
    NoPaperFits,
    TooManyContinuationSheets,
    NoFormulaResult,
    FormulaErrorValue,
    CellUnitWrong,
    CheckedNoResult,
    CheckedErrorValue,
    CheckedUnitWrong,
    CheckedNotNumber,
    PositionRenumbered,
    NoHeaderRow,
    AboveHeaderNotRead,
    ColumnNotKnown,
    SecondColumn,
    ColumnMissing,
    LengthsWithoutUnit,
    FieldsBeyondHeader,
    FieldsBeyondHeaderComma,
    ValueRightOfHeader,
    ValueInUnnamedColumn,
    LostCharacter,
    TotalsRowNotRead,
    RowWithoutNumbers,
    NoRowsUnderHeader,
    NoJsonRows,
    SecondKey,
    KeyMissing,
    TakesNoUnit,
    GivenInOtherUnit,
    UnknownColumn,
    UnknownDiameter,
    LengthNotWholeCentimetre,
    TotalLengthDiffers,
    MassDiffers,
    UnitMassDiffers,
    WeightDiffers,
    TooManyListRows,
    GradeDrawnRibbed,
    GradeNotKnown,
    FourthGrade,
    TotalMassDiffersAbove,
    TotalLengthDiffersAbove,
    NoElementNamed,
    ElementCountDiffers,
    TooManyDiameters,
    TooManyDiametersOfThree,
    NoMarkWhileOthers,
    MarkRepeated,
    GradeSpeltOtherwise,
    TemplateUnreadable,
    TemplateIncomplete,
    TemplateTooSmall,
    FieldExpected,
    UnknownField,
    TooManyContinuationSheetsOfProfiles,
};

/// A surface's words for its own controls: "--concrete" on the command line, "pole Beton" on the page.
/// Control names the control of a key ("concrete", "elements", "at") as the subject of a sentence.
enum class ControlForm { Subject, Name, Example };
struct Surface
{
    /// Subject: "option --concrete", "opcja --concrete", "the Concrete field", "pole Beton"; Name:
    /// "--concrete", "Beton"; Example: the control with a value as the surface shows one,
    /// "--concrete C30/37", or as Subject where the surface has none.
    std::string (*control)(const std::string& key, ControlForm form, Language language);
};

/// The command line's names: "option --concrete" / "opcja --concrete".
const Surface& CommandLine();

/// A place in an input file: the file, a line and a column (0 when not known), and what is there. In a
/// spreadsheet the line is the row and the column the spreadsheet's column, on the named sheet. A place
/// that is a control of the surface (an option) names it by key in control, and no file.
struct Location
{
    Location() = default;
    Location(std::string file_, int line_ = 0, int column_ = 0, std::string what_ = "", std::string sheet_ = "")
        : file(std::move(file_)), line(line_), column(column_), what(std::move(what_)), sheet(std::move(sheet_))
    {
    }
    /// The place of a control of the surface, by its key ("at", "concrete").
    static Location OfControl(std::string key)
    {
        Location at;
        at.control = std::move(key);
        return at;
    }
    /// "C7" in a spreadsheet when the row and column are known, "" otherwise.
    std::string Cell() const;

    std::string file;
    int line = 0;
    int column = 0;
    std::string what;     // a column's name, a JSON member's path, or an option
    std::string sheet;    // the sheet of a spreadsheet, "" for a text file
    std::string control;  // the key of a control of the surface, "" for a place in a file
};

/// Words said in each language, for an argument that is a phrase rather than a value.
struct Phrase
{
    const char* english;
    const char* polish;
};

/// One argument of a message: a text said as it is, words said in each language, or the key of a
/// control the surface names.
struct Argument
{
    Argument(std::string text_) : text(std::move(text_)) {}  // NOLINT: a text is an argument
    Argument(const char* text_) : text(text_) {}             // NOLINT
    Argument(const Phrase& phrase) : text(phrase.english), polish(phrase.polish), bilingual(true) {}  // NOLINT
    Argument(std::string english, std::string polish_)
        : text(std::move(english)), polish(std::move(polish_)), bilingual(true)
    {
    }
    /// The text in the language.
    const std::string& In(Language language) const { return bilingual && language == Language::Polish ? polish : text; }
    static Argument Control(std::string key, ControlForm form = ControlForm::Subject)
    {
        Argument a("");
        a.text = std::move(key);
        a.control = true;
        a.form = form;
        return a;
    }
    std::string text;    // English when bilingual
    std::string polish;  // when bilingual
    bool bilingual = false;
    bool control = false;
    ControlForm form = ControlForm::Subject;
};

/// A message as dxfsheet raises it.
struct Message
{
    MessageId id = MessageId::Unexpected;
    Severity severity = Severity::Error;
    std::vector<Argument> arguments;
    Location place;
    bool strict = false;  // a warning made an error by --strict
    int library = 0;      // the number of the library's or the renderer's message behind it, 0 for none

    /// The identifier as data: "expected_got", "not_in_code_page".
    const char* Identifier() const;
    /// What is said, without the place, in the language and with the surface's names.
    std::string Body(Language language, const Surface& surface = CommandLine()) const;
    /// The place, a colon and the body; the body alone when there is no place.
    std::string Text(Language language, const Surface& surface = CommandLine()) const;
};

/// Makes a message; the arguments fill {1}, {2}, ... of the catalogue's texts.
Message MakeMessage(MessageId id, Severity severity, const Location& place, std::vector<Argument> arguments = {});

/// Returns "file, line L, column C (what)", or "file, sheet S, cell C7 (what)" in a spreadsheet, leaving
/// out what is not known, in the language.
std::string Describe(const Location& where, Language language = Language::English,
                     const Surface& surface = CommandLine());

/// The catalogue's row of an id, for the tests and the generator of the docs.
struct MessageEntry
{
    MessageId id;
    const char* identifier;
    const char* english;
    const char* polish;
};
const MessageEntry& EntryOf(MessageId id);
const std::vector<MessageEntry>& Catalogue();

/// The language of the user's locale: Polish for LC_ALL, LC_MESSAGES or LANG starting with "pl" (the
/// first of them that is set), or on Windows a Polish user interface; English otherwise.
Language LanguageOfLocale();

/// "pl" or "en" as a language; false for anything else.
bool LanguageOf(const std::string& name, Language& language);

/// "1 ostrzeżenie", "2 ostrzeżenia", "5 ostrzeżeń"; "1 warning", "2 warnings"; "no warnings", "brak ostrzeżeń".
std::string CountedWarnings(size_t n, Language language);

/// n and the Polish noun in the form the number takes: one for 1, few for 2-4, 22-24 ... (not 12-14), many
/// for the rest ("2 pręty", "5 prętów", "22 pręty").
std::string PolishCounted(size_t n, const char* one, const char* few, const char* many);

}  // namespace dxfsheet
