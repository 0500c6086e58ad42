#include "Output.h"

#include "Paths.h"
#include "SystemErrors.h"
#include "Template.h"
#include "platform/DXFPublishFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace dxfsheet {

const char* const kTableLayer = "TABELE";

OutputError::OutputError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
}

namespace {

// Why the temporary could not be made or published, in each language.
Argument WhyNot(const dxf::PublishFile& temporary)
{
    return temporary.Error() ? SystemError(temporary.Error()) : Argument(temporary.Why(), temporary.Why());
}

// Where the next table goes when it has no place of its own.
class Layout
{
public:
    void Place(const Placement& at, double& x, double& y) const
    {
        x = at.given ? at.x : m_nextX;
        y = at.given ? at.y : 0;
    }
    // The tables return their size multiplied by the scale twice; one factor is taken off again.
    void Drawn(double x, const CDXFDoublePoint& size, double scale) { m_nextX = x + size.x / scale + kTableGap * scale; }

private:
    double m_nextX = 0;
};

#if defined(_WIN32)
// The library takes its path in code page 1250. The temporary's own name is ASCII, so only its folder can
// hold a character the code page lacks; such a folder is made the current one while the library opens the
// file by its bare name, and the folder before it is restored.
class LibraryPath
{
public:
    explicit LibraryPath(const std::string& utf8)
    {
        bool ok = false;
        m_path = DXFUtf8ToCp1250(utf8.c_str(), &ok);
        if (ok)
            return;
        const std::filesystem::path path = PathOf(utf8);
        m_previous.resize(GetCurrentDirectoryW(0, nullptr));
        if (m_previous.empty() || !GetCurrentDirectoryW(static_cast<DWORD>(m_previous.size()), &m_previous[0]) ||
            !SetCurrentDirectoryW(path.parent_path().wstring().c_str())) {
            m_previous.clear();
            return;  // the path with '?' for what the code page lacks, which the library refuses with message 3
        }
        m_path = DXFUtf8ToCp1250(Utf8Of(path.filename()).c_str());
    }
    ~LibraryPath()
    {
        if (!m_previous.empty())
            SetCurrentDirectoryW(m_previous.c_str());
    }
    LibraryPath(const LibraryPath&) = delete;
    LibraryPath& operator=(const LibraryPath&) = delete;
    const char* c_str() const { return m_path; }

private:
    CString m_path;
    std::wstring m_previous;
};
#else
// POSIX paths are bytes: the library takes the temporary's path as it is.
class LibraryPath
{
public:
    explicit LibraryPath(const std::string& path) : m_path(path) {}
    const char* c_str() const { return m_path.c_str(); }

private:
    std::string m_path;
};
#endif

// A message of the library, kept beyond the call that gave it.
struct LibraryMessage
{
    int number = 0;
    std::string polish;  // UTF-8
    std::string english;
};

// The rows first to last of a schedule as drawn, each by the row of the list it was read from and the box
// its plan gives it.
template <class BoxOf>
void TakeRows(std::vector<DrawnRow>* rows, const std::vector<Location>& origins, int first, int last, const BoxOf& boxOf)
{
    if (!rows)
        return;
    for (int i = first; i <= last && i <= static_cast<int>(origins.size()); ++i)
        rows->push_back({origins[static_cast<size_t>(i - 1)], boxOf(i)});
}

// One schedule for each element, in the order the list names them, then the summary of all of them; the
// schedules' own masses for their identical elements where the list gives their number, else --elements.
void DrawElements(CDXFDrawing& drawing, const RebarSchedule& rebar, Layout& layout, std::vector<DrawnRow>* rows,
                  TablesBox& box)
{
    double x0, y0;
    layout.Place(rebar.at, x0, y0);
    const double s = rebar.at.scale;
    double x = x0, y = y0, rowHeight = 0, right = x0;
    auto place = [&](const CDXFDoublePoint& size) {
        box.Add(x, y + kTableTitleRoom * s, size.x / s, size.y / s + kTableTitleRoom * s);
        rowHeight = std::max(rowHeight, size.y / s);
        right = std::max(right, x + size.x / s);
        x += size.x / s + kTableGap * s;
    };
    auto room = [&](double width) {
        if (x > x0 && x + width * s > x0 + kElementsRowWidth * s) {
            x = x0;
            y -= rowHeight + kTableGap * s;
            rowHeight = 0;
        }
    };
    CDXFReinforcementSummary summary;
    for (const RebarElement& element : rebar.parts) {
        CDXFReinforcementOptions options = rebar.options;
        options.element = element.name;
        drawing.WprowadzOpcjeWykazuStaliZbrojeniowej(options);
        drawing.UsunWierszeZTabeliStaliZbrojeniowej();
        for (const CDXFReinforcingSteelRow& row : element.bars.Rows())
            drawing.DodajWierszDoTabeliStaliZbrojeniowej(row.m_diameter, row.m_length, row.m_count, row.m_grade,
                                                         row.m_mark);
        const int elements = element.elements > 1 ? element.elements : rebar.elements;
        const int perElement = elements > 1 ? 1 : 0;
        room(CDXFReinforcementPlan(element.bars, perElement, elements, options).Width());
        const CDXFReinforcementPlan plan = drawing.PlanWykazuStaliZbrojeniowej(perElement, elements);
        summary.Add(plan);
        TakeRows(rows, element.origins, 1, plan.Rows(), [&](int i) { return plan.RowBox(i, x, y, s); });
        place(drawing.RysujWykazStaliZbrojeniowej(x, y, rebar.concrete, s, perElement, elements));
    }
    room(CDXFReinforcementSummary::Width());
    place(summary.Draw(drawing, x, y, s));
    // A table after them stands right of the widest row.
    layout.Drawn(right, CDXFDoublePoint(), s);
}

// The tables as a layout over the sheets of the pictures places them: the schedules' parts, the summary's,
// and the profile schedule and title blocks it places.
void DrawPlaced(CDXFDrawing& drawing, const Sheet& sheet, const SheetLayout& layout, std::vector<DrawnRow>* rows)
{
    static const RebarSchedule kNoRebar;
    const RebarSchedule& rebar = sheet.rebar ? *sheet.rebar : kNoRebar;
    const double s = rebar.at.scale;
    // The plans of the schedules, each with its element's options and count; the summary of them all.
    std::vector<CDXFReinforcementPlan> plans;
    std::vector<CDXFReinforcementOptions> options(rebar.parts.empty() ? 1 : rebar.parts.size(), rebar.options);
    CDXFReinforcementSummary summary;
    if (sheet.rebar && rebar.parts.empty()) {
        const int perElement = rebar.elements > 1 ? 1 : 0;
        plans.emplace_back(rebar.bars, perElement, rebar.elements, options[0]);
    }
    for (size_t e = 0; e < rebar.parts.size(); ++e) {
        const RebarElement& element = rebar.parts[e];
        options[e].element = element.name;
        const int elements = element.elements > 1 ? element.elements : rebar.elements;
        plans.emplace_back(element.bars, elements > 1 ? 1 : 0, elements, options[e]);
        summary.Add(plans.back());
    }
    std::optional<CDXFProfilePlan> profilePlan;
    if (sheet.profiles)
        profilePlan.emplace(sheet.profiles->rows, sheet.profiles->number);
    bool titleEntered = false;
    for (const PlacedTable& table : layout.tables) {
        switch (table.kind) {
        case PlacedTable::kSchedule: {
            const CDXFReinforcementPlan& plan = plans[static_cast<size_t>(std::max(table.element, 0))];
            plan.DrawPart(drawing, table.x, table.y, rebar.concrete, s, table.part);
            TakeRows(rows, table.element < 0 ? rebar.origins : rebar.parts[static_cast<size_t>(table.element)].origins,
                     table.part.first, table.part.last,
                     [&](int i) { return plan.RowBox(i, table.x, table.y, s, table.part); });
            break;
        }
        case PlacedTable::kSummary:
            summary.DrawPart(drawing, table.x, table.y, s, table.part);
            break;
        case PlacedTable::kProfiles: {
            const ProfileSchedule& profiles = *sheet.profiles;
            const CDXFProfilePlan& plan = *profilePlan;
            plan.DrawPart(drawing, table.x, table.y, profiles.structureClass, profiles.at.scale, table.part);
            TakeRows(rows, profiles.origins, table.part.first, table.part.last,
                     [&](int i) { return plan.RowBox(i, table.x, table.y, profiles.at.scale, table.part); });
            break;
        }
        case PlacedTable::kTitle: {
            const CString* t = sheet.title->texts;
            if (!titleEntered)
                drawing.WprowadzDaneDoTabeliGlownej(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10],
                                                    t[11], t[12], t[13], t[14], t[15], t[16], t[17]);
            titleEntered = true;
            drawing.RysujTabeleGlowna(table.x, table.y, sheet.title->at.scale);
            break;
        }
        }
    }
}

bool Places(const SheetLayout& layout, PlacedTable::Kind kind)
{
    for (const PlacedTable& table : layout.tables)
        if (table.kind == kind)
            return true;
    return false;
}

}  // namespace

void DrawSheet(CDXFDrawing& drawing, const Sheet& sheet, const SheetLayout& placed, std::vector<DrawnRow>* rows,
               TemplatePlacement* office)
{
    // The schedules are drawn in centimetres; a release 2000 file says so, for readers to scale by.
    constexpr long kCentimetres = 5;
    drawing.SetUnits(kCentimetres);
    Layout layout;
    TablesBox box;  // of the tables drawn, each with the room of its title above it
    double x, y;
    if (!placed.tables.empty()) {
        DrawPlaced(drawing, sheet, placed, rows);
    } else if (sheet.rebar && !sheet.rebar->parts.empty()) {
        DrawElements(drawing, *sheet.rebar, layout, rows, box);
    } else if (sheet.rebar) {
        const RebarSchedule& rebar = *sheet.rebar;
        drawing.WprowadzOpcjeWykazuStaliZbrojeniowej(rebar.options);
        for (const CDXFReinforcingSteelRow& row : rebar.bars.Rows())
            drawing.DodajWierszDoTabeliStaliZbrojeniowej(row.m_diameter, row.m_length, row.m_count, row.m_grade,
                                                         row.m_mark);
        layout.Place(rebar.at, x, y);
        // Masses for all the elements come as a second row, and only for more than one.
        const int perElement = rebar.elements > 1 ? 1 : 0;
        const CDXFReinforcementPlan plan = drawing.PlanWykazuStaliZbrojeniowej(perElement, rebar.elements);
        TakeRows(rows, rebar.origins, 1, plan.Rows(), [&](int i) { return plan.RowBox(i, x, y, rebar.at.scale); });
        const double s = rebar.at.scale;
        const CDXFDoublePoint size = drawing.RysujWykazStaliZbrojeniowej(x, y, rebar.concrete, s, perElement, rebar.elements);
        box.Add(x, y + kTableTitleRoom * s, size.x / s, size.y / s + kTableTitleRoom * s);
        layout.Drawn(x, size, s);
    }
    if (sheet.profiles && !Places(placed, PlacedTable::kProfiles)) {
        const ProfileSchedule& profiles = *sheet.profiles;
        for (const CDXFProfileSteelRow& row : profiles.rows.Rows())
            drawing.DodajWierszDoTabeliStaliProfilowej(row.m_count, row.m_profile, row.m_length, row.m_unitWeight,
                                                       row.m_material, row.m_remarks);
        if (!profiles.number.IsEmpty())
            drawing.WprowadzNumerWykazuStaliProfilowej(profiles.number);
        layout.Place(profiles.at, x, y);
        const CDXFProfilePlan plan = drawing.PlanWykazuStaliProfilowej();
        TakeRows(rows, profiles.origins, 1, plan.Rows(), [&](int i) { return plan.RowBox(i, x, y, profiles.at.scale); });
        const double s = profiles.at.scale;
        const CDXFDoublePoint size = drawing.RysujWykazStaliProfilowej(x, y, profiles.structureClass, s);
        box.Add(x, y + kTableTitleRoom * s, size.x / s, size.y / s + kTableTitleRoom * s);
        layout.Drawn(x, size, s);
    }
    // On the office's sheet its own title block stands in for this one, filled with its texts.
    if (sheet.sheetTemplate) {
        const TemplatePlacement where = PlaceTemplate(drawing, sheet, placed, box);
        if (office)
            *office = where;
        return;
    }
    if (sheet.title && !Places(placed, PlacedTable::kTitle)) {
        const CString* t = sheet.title->texts;
        drawing.WprowadzDaneDoTabeliGlownej(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11],
                                            t[12], t[13], t[14], t[15], t[16], t[17]);
        layout.Place(sheet.title->at, x, y);
        layout.Drawn(x, drawing.RysujTabeleGlowna(x, y, sheet.title->at.scale), sheet.title->at.scale);
    }
}

void WriteSheet(const Sheet& sheet, const std::string& path, const SheetLayout& layout, std::vector<DrawnRow>* rows,
                Warnings* warnings, TemplatePlacement* placed)
{
    // A temporary of this program's, removed on every way out; a replaced file keeps its permissions.
    dxf::RemoveUnpublishedOnSignals();
    dxf::PublishFile temporary(path, true, true);
    if (temporary.Path().empty())
        throw OutputError(MakeMessage(MessageId::CannotWrite, Severity::Error, Location(), {path, WhyNot(temporary)}));

    // The drawing's own sink collects its messages, each of which means the file is not whole; the
    // process's handler is left alone.
    std::vector<LibraryMessage> messages;
    TemplatePlacement placement;
    {
        {
            const LibraryPath libraryPath(temporary.Path());
            CDXFDrawing drawing(libraryPath.c_str(), kTableLayer, 7, sheet.version, [&messages](const DXFMessage& m) {
                messages.push_back({m.number, DXFCp1250ToUtf8(m.text), m.english});
            });
            try {
                DrawSheet(drawing, sheet, layout, rows, &placement);
            } catch (...) {
                // Half a drawing is never written, not even by the destructor on the way out.
                drawing.DXFWillBeDrawn(0);
                throw;
            }
        }  // written here
    }
    // What the template held that the drawing cannot carry is worth a warning, not a refusal.
    const int incomplete = static_cast<int>(DXFMessageId::ImportIncomplete);
    messages.erase(std::remove_if(messages.begin(), messages.end(),
                                  [&](const LibraryMessage& m) { return m.number == incomplete; }),
                   messages.end());
    if (!messages.empty()) {
        const LibraryMessage& m = messages.front();
        // A tool's text has no English of its own: it is said as it is.
        Message said = MakeMessage(MessageId::LibraryRefused, Severity::Error, Location(),
                                   {path, Argument(m.english.empty() ? m.polish : m.english, m.polish)});
        said.library = m.number;
        throw OutputError(said);
    }
    if (!placement.leftOut.empty() && warnings)
        warnings->Add(MakeMessage(MessageId::TemplateIncomplete, Severity::Warning, Location(),
                                  {sheet.sheetTemplate->path, placement.leftOut}));
    if (placed)
        *placed = placement;
    if (!temporary.Publish())
        throw OutputError(MakeMessage(MessageId::CannotWrite, Severity::Error, Location(), {path, WhyNot(temporary)}));
}

}  // namespace dxfsheet
