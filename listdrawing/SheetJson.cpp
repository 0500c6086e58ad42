/*
 * Turns a JSON description of a sheet into a Sheet. ReadSheetJson builds a SheetReader, which
 * parses the file on construction, and its Read walks the root members, handing each schedule and
 * the title block to a method of its own. Those methods check an object's kind and keys before
 * reading its values, and pass each value's dotted path along so that a refusal can say where it
 * stands. Rows come from the JSON itself or from a list file; RowsOf chooses, and collects the
 * files read and the notes on them in members that Read copies into the Sheet once the schedules
 * are done. The first value that cannot be used ends the reading.
 */
#include "SheetJson.h"

#include "Paths.h"
#include "Template.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace dxfsheet {

namespace {

// The phrase of a rule, in English and Polish, is what Number says it expected when the JSON value
// is not a number at all; CheckNumber gets the whole rule for the rest.
const NumberRule kCoordinate{{"a coordinate in drawing units", "wsp\xC3\xB3\xC5\x82rz\xC4\x99\x64na w jednostkach rysunku"}, false, true, true};
const NumberRule kScale{{"a scale greater than 0", "skala wi\xC4\x99ksza od 0"}};
const NumberRule kElements{{"a whole number of identical elements, 1 or more", "ca\xC5\x82kowita liczba jednakowych element\xC3\xB3w, 1 lub wi\xC4\x99\x63\x65j"}, true};

// Reads one description and is then done with: the lists of files and notes only grow, so a second
// Read on the same object would add them again.
class SheetReader
{
public:
    // The JSON is read and parsed here, in the initializer, so a file that cannot be read fails
    // before Read is called. The warnings are held by reference and must outlive the reader.
    SheetReader(const std::string& path, const TableOptions& options, Warnings& warnings)
        : m_document(ReadJson(path)), m_options(options), m_warnings(warnings)
    {
    }

    Sheet Read()
    {
        const JsonNode& root = m_document.root;
        Object(root, "", {"the sheet", "arkusz"});
        Sheet sheet;
        // The order of sources is the description, then the lists in the order they were read,
        // then the template: sheet.json, bars.csv, profiles.csv, office.dxf.
        sheet.sources.push_back(m_document.path);
        Keys(root, "", {"version", "title_block", "rebar", "profiles", "template"});
        if (const JsonNode* version = root.Find("version")) {
            const std::string text = String(*version, "version", {"\"R2000\" or \"R14\"", "\xE2\x80\x9ER2000\xE2\x80\x9D albo \xE2\x80\x9ER14\xE2\x80\x9D"});
            if (text != "R2000" && text != "R14")
                Fail(At(*version, "version"), MessageId::VersionExpected, {Quoted(text)});
            // The version is kept as a number, 1 for R2000 and 0 for R14; without the member the
            // Sheet's own default stays.
            sheet.version = text == "R2000" ? 1 : 0;
        }
        // The schedules are read in this fixed order, whatever the order in the JSON, so with
        // mistakes in both it is the one in "rebar" that is reported.
        if (const JsonNode* node = root.Find("rebar"))
            sheet.rebar = Rebar(*node);
        if (const JsonNode* node = root.Find("profiles"))
            sheet.profiles = Profiles(*node);
        if (const JsonNode* node = root.Find("title_block"))
            sheet.title = Title(*node);
        // This has to follow both schedules, since RowsOf fills m_csvFiles while they are read.
        sheet.sources.insert(sheet.sources.end(), m_csvFiles.begin(), m_csvFiles.end());
        if (const JsonNode* node = root.Find("template")) {
            // The office's sheet, a DXF file relative to the description, as its lists are.
            static const Phrase kDxfPath{"the path of a DXF file", "\xC5\x9B\x63ie\xC5\xBCka pliku DXF"};
            const std::string name = String(*node, "template", kDxfPath);
            // An empty name is refused before the join below, which would otherwise turn it into
            // the folder of the description.
            if (name.empty())
                Fail(At(*node, "template"), MessageId::Expected, {Argument(kDxfPath)});
            std::filesystem::path file = PathOf(name);
            if (file.is_relative())
                file = PathOf(m_document.path).parent_path() / file;
            // The place of the "template" member goes along, so that a DXF that cannot be used is
            // reported at the line of the JSON that names it.
            sheet.sheetTemplate = ReadTemplate(Utf8Of(file), At(*node, "template"));
            sheet.sources.push_back(Utf8Of(file));
        }
        sheet.notes = m_notes;
        // A version alone draws nothing and is refused here, while an empty "title_block" object
        // is enough to pass, because Title returns a block even without texts.
        if (!sheet.rebar && !sheet.profiles && !sheet.title && !sheet.sheetTemplate)
            Fail(At(root, ""), MessageId::NothingToDraw);
        return sheet;
    }

private:
    // Turns a node's offset in the text into a place in the file, labelled with the dotted path of
    // the member.
    Location At(const JsonNode& node, const std::string& path) const { return m_document.At(node.offset, path); }

    void Object(const JsonNode& node, const std::string& path, const Phrase& expected) const
    {
        if (node.kind != JsonNode::Kind::Object)
            Fail(At(node, path), MessageId::ExpectedObject, {expected, node.KindSaid()});
    }

    // Refuses a key the object cannot have, so that a misspelt one is not silently left out.
    void Keys(const JsonNode& object, const std::string& path, std::initializer_list<const char*> allowed) const
    {
        // The members are checked in the order of the file, so the first unknown key is the one
        // reported.
        const std::vector<std::string> names(allowed.begin(), allowed.end());
        for (size_t m = 0; m < object.members.size(); ++m) {
            const std::string& key = object.members[m].first;
            if (std::find(names.begin(), names.end(), key) != names.end())
                continue;
            std::string list, polish;
            for (size_t i = 0; i < names.size(); ++i) {
                // Joins the allowed keys as a sentence would: for three of them the separators are
                // nothing, a comma and "or", giving "at", "scale" or "fields".
                list += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + ("\"" + names[i] + "\"");
                polish += (i == 0 ? "" : i + 1 == names.size() ? " albo " : ", ") + ("\xE2\x80\x9E" + names[i] + "\xE2\x80\x9D");
            }
            // The place is that of the key, not of its value; keyOffsets runs parallel to members,
            // so the same index serves both.
            Fail(m_document.At(object.keyOffsets[m], Join(path, key)), MessageId::UnknownKey, {Argument(list, polish)});
        }
    }

    static std::string Join(const std::string& path, const std::string& key)
    {
        // Members of the root have no prefix, so "rebar" stays "rebar", while "scale" inside it
        // becomes "rebar.scale".
        return path.empty() ? key : path + "." + key;
    }

    std::string String(const JsonNode& node, const std::string& path, const Phrase& expected) const
    {
        if (node.kind != JsonNode::Kind::String)
            Fail(At(node, path), MessageId::ExpectedGot, {expected, node.KindSaid()});
        return node.text;
    }

    bool Boolean(const JsonNode& node, const std::string& path, const Phrase& expected) const
    {
        if (node.kind != JsonNode::Kind::Boolean)
            Fail(At(node, path), MessageId::ExpectedGot, {expected, node.KindSaid()});
        return node.boolean;
    }

    double Number(const JsonNode& node, const std::string& path, const NumberRule& rule) const
    {
        if (node.kind != JsonNode::Kind::Number)
            Fail(At(node, path), MessageId::ExpectedGot, {rule.expected, node.KindSaid()});
        return CheckNumber(node.number, node.integral, node.text, rule, At(node, path));
    }

    Placement Place(const JsonNode& table, const std::string& path) const
    {
        // Without "at" the placement keeps given at its default, which is how later code can tell
        // a chosen corner from none; the scale is independent of it.
        Placement placement;
        if (const JsonNode* at = table.Find("at")) {
            const std::string atPath = path + ".at";
            // The kind is tested before the size, and both before items[0] and items[1] are
            // touched. An array of the wrong length is described by its length, such as "an array
            // of 3", anything else by its kind.
            if (at->kind != JsonNode::Kind::Array || at->items.size() != 2)
                Fail(At(*at, atPath), MessageId::CornerExpected,
                     {at->kind == JsonNode::Kind::Array
                          ? Argument("an array of " + std::to_string(at->items.size()),
                                     "tablic\xC4\x99 o d\xC5\x82ugo\xC5\x9B\x63i " + std::to_string(at->items.size()))
                          : at->KindSaid()});
            placement.x = Number(at->items[0], atPath + "[0]", kCoordinate);
            placement.y = Number(at->items[1], atPath + "[1]", kCoordinate);
            placement.given = true;
        }
        if (const JsonNode* scale = table.Find("scale"))
            placement.scale = Number(*scale, path + ".scale", kScale);
        return placement;
    }

    CString Text(const JsonNode& node, const std::string& path, const Phrase& expected) const
    {
        return ToCp1250(String(node, path, expected), At(node, path));
    }

    // Rows given inline or in a list file beside the JSON; exactly one of the two. fromJson gets the
    // array, fromTable the opened list.
    template <typename FromJson, typename FromTable>
    void RowsOf(const JsonNode& table, const std::string& path, FromJson fromJson, FromTable fromTable) const
    {
        // Both members are looked up first so that giving both, or neither, is refused before a
        // file is opened. Past the checks csv is not null, which relies on Fail not returning.
        const JsonNode* rows = table.Find("rows");
        const JsonNode* csv = table.Find("csv");
        if (rows && csv)
            Fail(At(*csv, path + ".csv"), MessageId::RowsTwice);
        if (rows)
            return fromJson(*rows, path + ".rows");
        if (!csv)
            Fail(At(table, path), MessageId::NoRows);
        const std::string name = String(*csv, path + ".csv", {"the path of a CSV file", "\xC5\x9B\x63ie\xC5\xBCka pliku CSV"});
        if (name.empty())
            Fail(At(*csv, path + ".csv"), MessageId::EmptyCsvPath);
        std::filesystem::path file = PathOf(name);
        // A relative path is taken from the folder of the description, not the working directory:
        // "bars.csv" named in office/sheet.json is office/bars.csv. An absolute path is left
        // alone.
        if (file.is_relative())
            file = PathOf(m_document.path).parent_path() / file;
        std::string text;
        try {
            text = ReadWholeFile(Utf8Of(file));
        } catch (const InputError& e) {
            // The file's own message, said at the member that names it.
            Message said = e.Said();
            said.place = At(*csv, path + ".csv");
            throw InputError(said);
        }
        // Recorded only after the read succeeded, under the resolved path rather than the one
        // written in the JSON.
        m_csvFiles.push_back(Utf8Of(file));
        // A copy, so that a "sheet" named for this table does not carry over to the other
        // schedule, which starts again from the options of the caller.
        TableOptions options = m_options;
        if (const JsonNode* sheet = table.Find("sheet"))
            options.sheet = String(*sheet, path + ".sheet", {"the name of a sheet of the workbook", "nazwa arkusza skoroszytu"});
        // The text is moved into the table here and must not be used afterwards.
        InputTable list = TableOfBytes(Utf8Of(file), std::move(text), options);
        fromTable(list);
        // The note is worded in both languages, since the language of the output is not settled
        // here. No place is given; the file's name stands in the message instead.
        if (list.note)
            m_notes.push_back(MakeMessage(MessageId::NoteOfFile, Severity::Warning, Location(),
                                          {file.string(), Argument(list.note->Body(Language::English),
                                                                   list.note->Body(Language::Polish))}));
    }

    RebarSchedule Rebar(const JsonNode& node) const
    {
        Object(node, "rebar", {"the reinforcement schedule", "wykaz stali zbrojeniowej"});
        Keys(node, "rebar", {"at", "scale", "concrete", "elements", "total", "table_unit_masses", "rows", "csv", "sheet"});
        RebarSchedule schedule;
        schedule.at = Place(node, "rebar");
        if (const JsonNode* concrete = node.Find("concrete"))
            schedule.concrete = Text(*concrete, "rebar.concrete", {"a concrete class, such as C30/37", "klasa betonu, np. C30/37"});
        // The cast has no fraction to drop, as kElements asks for a whole number.
        if (const JsonNode* elements = node.Find("elements"))
            schedule.elements = static_cast<int>(Number(*elements, "rebar.elements", kElements));
        if (const JsonNode* total = node.Find("total"))
            schedule.options.grandTotal = Boolean(*total, "rebar.total", {"true or false", "true albo false"});
        if (const JsonNode* masses = node.Find("table_unit_masses"))
            schedule.options.twoDecimalUnitMasses = Boolean(*masses, "rebar.table_unit_masses", {"true or false", "true albo false"});
        // The rows come after the options on purpose: BarCheck builds its plan from the options of
        // the schedule when it finishes, so an option set later would not count in its checks.
        RowsOf(
            node, "rebar",
            [&](const JsonNode& rows, const std::string& path) {
                BarsFromJson(m_document, rows, path, m_warnings, schedule);
            },
            [&](InputTable& list) { BarsFromTable(list, m_warnings, schedule); });
        CheckConcrete(schedule, m_document.At(node.offset, "rebar"), "\"concrete\": \"C30/37\"", m_warnings);
        // Notes left on the schedule, such as those BarCheck adds for a wide grade, are copied to
        // the reader's list, from which Read passes them on with the sheet.
        m_notes.insert(m_notes.end(), schedule.notes.begin(), schedule.notes.end());
        return schedule;
    }

    ProfileSchedule Profiles(const JsonNode& node) const
    {
        Object(node, "profiles", {"the steel-profile schedule", "wykaz stali profilowej"});
        Keys(node, "profiles", {"at", "scale", "class", "number", "rows", "csv", "sheet"});
        ProfileSchedule schedule;
        schedule.at = Place(node, "profiles");
        if (const JsonNode* structureClass = node.Find("class"))
            schedule.structureClass = Text(*structureClass, "profiles.class", {"a structure class, such as EXC2", "klasa wykonania, np. EXC2"});
        if (const JsonNode* number = node.Find("number"))
            schedule.number = Text(*number, "profiles.number", {"the schedule's number, such as 3", "numer wykazu, np. 3"});
        RowsOf(
            node, "profiles",
            [&](const JsonNode& rows, const std::string& path) {
                ProfilesFromJson(m_document, rows, path, m_warnings, schedule);
            },
            [&](InputTable& list) { ProfilesFromTable(list, m_warnings, schedule); });
        return schedule;
    }

    TitleBlock Title(const JsonNode& node) const
    {
        Object(node, "title_block", {"the title block", "tabela g\xC5\x82\xC3\xB3wna"});
        Keys(node, "title_block", {"at", "scale", "fields"});
        TitleBlock title;
        title.at = Place(node, "title_block");
        const JsonNode* fields = node.Find("fields");
        // A title block may be given for its place and scale alone; its texts then all stay empty.
        if (!fields)
            return title;
        Object(*fields, "title_block.fields", {"the title block's texts", "teksty tabeli g\xC5\x82\xC3\xB3wnej"});
        for (size_t m = 0; m < fields->members.size(); ++m) {
            const std::string& key = fields->members[m].first;
            const std::string path = "title_block.fields." + key;
            // Stays -1 when no field has this key, which is the sign for the refusal below.
            int index = -1;
            const DXFTitleField* names = DXFTitleFields();
            for (int i = 0; i < kDXFTitleFieldCount; ++i)
                if (key == names[i].key)
                    index = i;
            if (index < 0) {
                std::string list;
                for (int i = 0; i < kDXFTitleFieldCount; ++i)
                    list += std::string(i == 0 ? "" : i + 1 == kDXFTitleFieldCount ? " or " : ", ") + names[i].key;
                Fail(m_document.At(fields->keyOffsets[m], path), MessageId::UnknownText, {list});
            }
            // The index is the field's position in DXFTitleFields, and PlaceTemplate pairs texts
            // and keys by the same position. An empty text counts there as not given: with "scale"
            // set to "", the template's title block gets the scale chosen for the sheet.
            title.texts[index] = Text(fields->members[m].second, path, {"a text", "tekst"});
        }
        return title;
    }

    JsonDocument m_document;
    TableOptions m_options;
    Warnings& m_warnings;
    // Mutable because RowsOf and the schedule methods are const and still have to record what they
    // read.
    mutable std::vector<std::string> m_csvFiles;  // read while the tables are
    mutable std::vector<Message> m_notes;
};

}  // namespace

Sheet ReadSheetJson(const std::string& path, const TableOptions& options, Warnings& warnings)
{
    return SheetReader(path, options, warnings).Read();
}

}  // namespace dxfsheet
