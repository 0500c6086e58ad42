#include "Continuation.h"

#include "Template.h"
#include "platform/DXFSheetSizes.h"
#include "platform/DXFStandardScales.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace dxfsheet {

namespace {

using Paper = dxf::DXFSheetSize;
constexpr const auto& kPapers = dxf::kSheetSizes;

// The pictures' margins on a sheet, the binding edge's and the others'; a little more is kept free so
// that rounding never pushes a page's contents over its edge.
constexpr double kMarginsAcrossMm = dxf::kSheetBindingMm + dxf::kSheetEdgeMm;
constexpr double kMarginsDownMm = 2 * dxf::kSheetEdgeMm, kSlack = 0.995;
// The sheets are drawn in centimetres.
constexpr double kMmPerUnit = 10;
// Room above a part's table for its title, in table units (as the plan counts a part's height).
constexpr double kTitleRoom = 1.0;
// The sheets stand side by side in the drawing this far apart, in table units times the scale.
constexpr double kSheetGap = 4.0;

const Paper* NamedPaper(const std::string& name)
{
    for (const Paper& paper : kPapers) {
        std::string upper = name;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (upper == paper.name)
            return &paper;
    }
    return nullptr;
}

}  // namespace

std::string ScaleText(double paperPerTrue)
{
    return paperPerTrue >= 1 ? std::to_string(static_cast<long>(std::lround(paperPerTrue))) + ":1"
                             : "1:" + std::to_string(static_cast<long>(std::lround(1 / paperPerTrue)));
}

double LegiblePaperPerTrue(double s)
{
    return LegiblePaperPerTrueOf(CDXFReinforcementPlan::BodyTextHeight() * s);
}

double LegiblePaperPerTrueOf(double textHeight)
{
    const double textMmAtOne = textHeight * kMmPerUnit;
    // Of the standard scales, enlargements first, the smallest that keeps the texts legible.
    const std::vector<double> scales = dxf::DXFStandardScales(true);
    double chosen = 1 / scales.front();
    for (double n : scales)
        if (textMmAtOne / n >= CDXFReinforcementPlan::kLegibleTextMm - 1e-9)
            chosen = 1 / n;
    return chosen;
}

namespace {

// A sheet's room for the tables inside its margins, in drawing units.
struct Room
{
    double width = 0, height = 0;
    bool landscape = true;
};

// A table to lay out: its width and how it breaks into parts (a table that is never split is one part of
// a fixed height), all in drawing units.
struct Table
{
    PlacedTable::Kind kind;
    int element;
    double width;
    double titleRoom;                                           // over its top-left corner, for its title
    std::function<CDXFSchedulePart(int, double)> next;          // the part from a row that fits a height
    std::function<double(const CDXFSchedulePart&)> heightOf;    // a part's height, its title's room included
    Argument name;                                              // for a message
};

// Tables laid out on sheets as a sheet is read: left to right while the sheet's width holds them, then in a
// row under the tallest of those before, then on the next sheet; the lower right corner of every sheet is
// kept for the title block when there is one. Places are kept as a sheet and a place on it from its top-left.
class Packer
{
public:
    Packer(const Room& room, double gap, double cornerWidth, double cornerHeight)
        : m_room(room), m_gap(gap), m_cornerWidth(cornerWidth), m_cornerHeight(cornerHeight)
    {
    }

    // Places a table, split where it must; false when some part of it fits no sheet.
    bool Put(const Table& table)
    {
        CDXFSchedulePart whole = table.next(1, kBig);
        const bool split = !(table.heightOf(whole) <= Height(0, 0, table.width));
        for (int first = 1;;) {
            auto fits = [&](double height) {
                const CDXFSchedulePart part = table.next(first, height);
                return split ? part.totals || part.last >= part.first : part.totals && part.first == 1;
            };
            if (!Seek(table.width, fits))
                return false;
            CDXFSchedulePart part = table.next(first, Height(m_x, m_y, table.width));
            m_placed.push_back({table, part, m_sheet, m_x, m_y});
            m_x += table.width + m_gap;
            m_shelf = std::max(m_shelf, table.heightOf(part));
            if (part.totals)
                return true;
            first = part.last + 1;
        }
    }

    struct Placed
    {
        Table table;
        CDXFSchedulePart part;
        int sheet;
        double x, y;  // from the sheet's top-left corner, right and down
    };
    const std::vector<Placed>& Tables() const { return m_placed; }
    const Room& RoomOf() const { return m_room; }
    int Sheets() const { return m_placed.empty() ? 1 : m_placed.back().sheet + 1; }

private:
    static constexpr double kBig = 1e300;

    // The height free under a place for a table of the width: to the sheet's foot, or to the title block's
    // top where the table would reach over it.
    double Height(double x, double y, double width) const
    {
        const bool overCorner = m_cornerWidth > 0 && x + width > m_room.width - m_cornerWidth - m_gap;
        return (overCorner ? m_room.height - m_cornerHeight - m_gap : m_room.height) - y;
    }
    // Finds the first place from here where the table fits: here, in a new row, or on a new sheet.
    template <class Fits>
    bool Seek(double width, Fits fits)
    {
        if (m_x + width <= m_room.width && fits(Height(m_x, m_y, width)))
            return true;
        if (m_x > 0) {
            m_x = 0;
            m_y += m_shelf + m_gap;
            m_shelf = 0;
            if (width <= m_room.width && fits(Height(m_x, m_y, width)))
                return true;
        }
        if (m_y > 0) {
            ++m_sheet;
            m_x = m_y = m_shelf = 0;
        }
        return width <= m_room.width && fits(Height(0, 0, width));
    }

    Room m_room;
    double m_gap, m_cornerWidth, m_cornerHeight;
    int m_sheet = 0;
    double m_x = 0, m_y = 0, m_shelf = 0;
    std::vector<Placed> m_placed;
};

// The room of a sheet of the paper at the legible scale p, across or upright.
Room RoomOf(const Paper& paper, double p, bool landscape)
{
    const double across = landscape ? paper.longMm : paper.shortMm;
    const double down = landscape ? paper.shortMm : paper.longMm;
    Room room;
    room.width = (across - kMarginsAcrossMm) / (p * kMmPerUnit) * kSlack;
    room.height = (down - kMarginsDownMm) / (p * kMmPerUnit) * kSlack;
    room.landscape = landscape;
    return room;
}

// Whether the schedules of the elements and their summary, in rows as they are drawn uncontinued, fit the room.
bool ElementsFit(const std::vector<CDXFReinforcementPlan>& plans, const CDXFReinforcementSummary& summary, double s,
                 const Room& room)
{
    const double gap = kTableGap * s;
    double x = 0, y = 0, rowHeight = 0, right = 0, bottom = 0;
    auto place = [&](double width, double height) {
        if (x > 0 && x + width > kElementsRowWidth * s) {
            x = 0;
            y -= rowHeight + gap;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, height);
        right = std::max(right, x + width);
        bottom = std::min(bottom, y - height);
        x += width + gap;
    };
    for (const CDXFReinforcementPlan& plan : plans)
        place(plan.Width() * s, (plan.PartHeight(plan.Rows(), true) - kTitleRoom) * s);
    place(CDXFReinforcementSummary::Width() * s,
          (CDXFReinforcementSummary::PartHeight(summary.Rows(), true) - kTitleRoom) * s);
    return right <= room.width && kTitleRoom * s - bottom <= room.height;
}

}  // namespace

SheetLayout ContinueSchedule(const Sheet& sheet, PictureOptions& pictures)
{
    // Pictures at a scale of their own are laid out as the tables stand; a profile schedule alone leads the
    // layout from its own place as a reinforcement schedule does.
    const bool profilesAlone = !sheet.rebar && sheet.profiles;
    if ((!sheet.rebar && !profilesAlone) || !pictures.scale.empty())
        return {};
    const Paper* paper = NamedPaper(pictures.paper);
    // The office's sheet stands in for the paper: its drawing area, as the template lies, is the room.
    const SheetTemplate* office = sheet.sheetTemplate ? &*sheet.sheetTemplate : nullptr;
    if (!paper && !office)
        return {};
    // The first table sets the scale of the pictures: its texts are the ones kept legible.
    static const RebarSchedule kNoRebar;
    const RebarSchedule& rebar = sheet.rebar ? *sheet.rebar : kNoRebar;
    const Placement& lead = sheet.rebar ? rebar.at : sheet.profiles->at;
    const double s = lead.scale;
    const double p = sheet.rebar ? LegiblePaperPerTrue(s) : LegiblePaperPerTrueOf(CDXFProfilePlan::SmallestTextHeight() * s);
    const Argument where =
        office ? Argument("the drawing area of the template " + office->path + " at " + ScaleText(p),
                          "obszar rysunku szablonu " + office->path + " w skali " + ScaleText(p))
               : Argument(std::string(paper->name) + " at " + ScaleText(p), std::string(paper->name) + " w skali " + ScaleText(p));
    const Argument larger = Argument::Control("paper", ControlForm::Name);
    Room area;
    if (office) {
        area.width = AreaAcrossMm(*office) / (p * kMmPerUnit) * kSlack;
        area.height = AreaDownMm(*office) / (p * kMmPerUnit) * kSlack;
    }
    const Room rooms[] = {office ? area : RoomOf(*paper, p, true), office ? area : RoomOf(*paper, p, false)};

    // The schedules, each with its element's options and count, and the summary after the elements'.
    std::deque<CDXFReinforcementOptions> options;
    std::vector<CDXFReinforcementPlan> plans;
    CDXFReinforcementSummary summary;
    const bool elements = !rebar.parts.empty();
    if (sheet.rebar && !elements) {
        options.push_back(rebar.options);
        plans.emplace_back(rebar.bars, rebar.elements > 1 ? 1 : 0, rebar.elements, options.back());
    }
    for (const RebarElement& element : rebar.parts) {
        options.push_back(rebar.options);
        options.back().element = element.name;
        const int count = element.elements > 1 ? element.elements : rebar.elements;
        plans.emplace_back(element.bars, count > 1 ? 1 : 0, count, options.back());
        summary.Add(plans.back());
    }
    int rows = 0;
    for (const CDXFReinforcementPlan& plan : plans)
        rows += plan.Rows();

    // A schedule that fits its sheet whole, and elements that fit it as they are drawn, stay as they always are.
    if (profilesAlone) {
        // A profile schedule that fits its sheet whole stays as it is.
        const CDXFProfilePlan alone(sheet.profiles->rows, sheet.profiles->number);
        for (const Room& room : rooms)
            if (alone.Width() * s <= room.width && alone.Height() * s <= room.height)
                return {};
    } else if (!elements) {
        bool any = false;
        for (const Room& room : rooms) {
            const std::vector<CDXFSchedulePart> parts = plans[0].Parts(s, room.width, room.height);
            if (parts.size() == 1)
                return {};
            any = any || !parts.empty();
        }
        // A heading too wide for the office's sheet at a legible scale: the schedule is drawn whole, smaller.
        if (!any && office)
            return {};
        if (!any)
            Fail(Location(), MessageId::NoPaperFits, {where, larger});
    } else {
        for (const Room& room : rooms)
            if (ElementsFit(plans, summary, s, room))
                return {};
    }

    std::vector<Table> tables;
    for (size_t e = 0; sheet.rebar && e < plans.size(); ++e) {
        const CDXFReinforcementPlan* plan = &plans[e];
        tables.push_back({PlacedTable::kSchedule, elements ? static_cast<int>(e) : -1, plan->Width() * s, kTitleRoom * s,
                          [plan, s](int first, double height) { return plan->NextPart(first, s, height); },
                          [plan, s](const CDXFSchedulePart& part) {
                              return plan->PartHeight(std::max(0, part.last - part.first + 1), part.totals) * s;
                          },
                          elements ? Argument("the reinforcement schedule of the element " + rebar.parts[e].nameText,
                                              "wykaz stali zbrojeniowej elementu " + rebar.parts[e].nameText)
                                   : Argument("the reinforcement schedule", "wykaz stali zbrojeniowej")});
    }
    if (elements)
        tables.push_back({PlacedTable::kSummary, -1, CDXFReinforcementSummary::Width() * s, kTitleRoom * s,
                          [&summary, s](int first, double height) { return summary.NextPart(first, s, height); },
                          [s](const CDXFSchedulePart& part) {
                              return CDXFReinforcementSummary::PartHeight(std::max(0, part.last - part.first + 1),
                                                                          part.totals) * s;
                          },
                          Argument("the summary of the elements' steel", "zestawienie stali element\xC3\xB3w")});
    // The profile schedule after them, where a place of its own does not put it elsewhere: whole where a
    // sheet holds it, else in parts as the schedules are.
    std::optional<CDXFProfilePlan> profilePlan;
    if (sheet.profiles && (profilesAlone || !sheet.profiles->at.given)) {
        profilePlan.emplace(sheet.profiles->rows, sheet.profiles->number);
        const CDXFProfilePlan* plan = &*profilePlan;
        const double ps = sheet.profiles->at.scale;
        tables.push_back({PlacedTable::kProfiles, -1, plan->Width() * ps, 0,
                          [plan, ps](int first, double room) { return plan->NextPart(first, ps, room); },
                          [ps](const CDXFSchedulePart& part) {
                              return CDXFProfilePlan::PartHeight(std::max(0, part.last - part.first + 1), part.totals) *
                                     ps;
                          },
                          Argument("the steel-profile schedule of " + std::to_string(profilePlan->Rows()) + " rows",
                                   "wykaz stali profilowej (wierszy: " + std::to_string(profilePlan->Rows()) + ")")});
    }
    // On the office's sheet its own title block stands in for this one, outside its drawing area.
    const bool title = sheet.title && !sheet.title->at.given && !office;
    const double ts = title ? sheet.title->at.scale : 0;
    const double titleWidth = CDXFUtils::kTitleBlockWidth * ts, titleHeight = CDXFUtils::kTitleBlockHeight * ts;

    // Across or upright, whichever needs fewer sheets (then fewer tables); the first table that fits no sheet
    // either way is named.
    const Argument scheduleTexts = sheet.rebar
                                       ? Argument("the reinforcement schedule's texts", "teksty wykazu stali zbrojeniowej")
                                       : Argument("the steel-profile schedule's texts", "teksty wykazu stali profilowej");
    Argument unfit(""), whose = scheduleTexts;
    auto pack = [&](bool corner) {
        std::optional<Packer> best;
        for (const Room& room : rooms) {
            if (corner && (titleWidth > room.width || titleHeight > room.height))
                continue;
            Packer packer(room, kTableGap * s, corner ? titleWidth : 0, corner ? titleHeight : 0);
            bool whole = true;
            for (const Table& table : tables)
                if (!packer.Put(table)) {
                    const bool split = table.kind != PlacedTable::kTitle;
                    unfit = split ? Argument(table.name.text + " with its heading and one row",
                                             table.name.polish + " z nag\xC5\x82\xC3\xB3wkiem i jednym wierszem")
                                  : table.name;
                    // A profile schedule beside the reinforcement schedules is drawn at the scale their texts set.
                    const bool own = split && (table.kind != PlacedTable::kProfiles || profilesAlone);
                    whose = own ? Argument("its texts", "jego teksty") : scheduleTexts;
                    whole = false;
                    break;
                }
            if (whole && (!best || packer.Sheets() < best->Sheets() ||
                          (packer.Sheets() == best->Sheets() && packer.Tables().size() < best->Tables().size())))
                best = packer;
        }
        return best;
    };
    bool titleFits = false;
    for (const Room& room : rooms)
        titleFits = titleFits || (titleWidth <= room.width && titleHeight <= room.height);
    if (title && !titleFits)
        Fail(Location(), MessageId::TitleFitsNoPaper, {where, whose, larger});
    std::optional<Packer> best = pack(title);
    if (!best && office)
        return {};
    if (!best) {
        // A table that would fit a sheet without the title block in its corner is refused for the title block.
        const Argument refused = unfit;
        if (title && pack(false))
            Fail(Location(), MessageId::TableBesideTitle, {refused, where, larger});
        Fail(Location(), MessageId::TableFitsNoPaper, {refused, where, whose, larger});
    }
    const int sheets = best->Sheets();
    if (sheets > kMaxSheets) {
        if (profilesAlone)
            Fail(Location(), MessageId::TooManyContinuationSheetsOfProfiles,
                 {std::to_string(profilePlan->Rows()), std::to_string(sheets), where, std::to_string(kMaxSheets), larger});
        if (elements)
            Fail(Location(), MessageId::TooManyContinuationSheetsOfElements,
                 {std::to_string(rows), std::to_string(plans.size()), std::to_string(sheets), where,
                  std::to_string(kMaxSheets), larger});
        Fail(Location(), MessageId::TooManyContinuationSheets,
             {std::to_string(rows), std::to_string(sheets), where, std::to_string(kMaxSheets), larger});
    }

    // The sheets stand side by side in the drawing, each the room of a page.
    const Room& room = best->RoomOf();
    const double x0 = lead.given ? lead.x : 0, top = (lead.given ? lead.y : 0) + (sheet.rebar ? kTitleRoom * s : 0);
    const double step = (office ? FrameWidthMm(*office) / (p * kMmPerUnit) : room.width) + kSheetGap * s;
    SheetLayout layout;
    for (const Packer::Placed& placed : best->Tables()) {
        PlacedTable table;
        table.kind = placed.table.kind;
        table.element = placed.table.element;
        table.part = placed.part;
        table.x = x0 + placed.sheet * step + placed.x;
        table.y = top - placed.y - placed.table.titleRoom;
        layout.tables.push_back(table);
    }
    // The title block in the lower right corner of every sheet.
    for (int k = 0; title && k < sheets; ++k) {
        PlacedTable table;
        table.kind = PlacedTable::kTitle;
        table.x = x0 + k * step + room.width - titleWidth;
        table.y = top - room.height + titleHeight;
        layout.tables.push_back(table);
    }
    pictures.scale = ScaleText(p);
    if (office) {
        // Each sheet the office's own, its frames side by side: the pages are the frames.
        layout.paperPerTrue = p;
        layout.sheets = sheets;
        layout.left = x0;
        layout.top = top;
        layout.step = step;
        pictures.pages = TemplateFrames(*office, layout);
        return layout;
    }
    pictures.landscape = room.landscape;
    pictures.pages.clear();
    for (int k = 0; k < sheets; ++k) {
        const double left = x0 + k * step;
        pictures.pages.push_back({left, top - room.height, left + room.width, top});
    }
    return layout;
}

std::optional<Message> SmallTextWarning(const Sheet& sheet, double unitsPerMm)
{
    if (!sheet.rebar || !(unitsPerMm > 0))
        return std::nullopt;
    const double mm = CDXFReinforcementPlan::BodyTextHeight() * sheet.rebar->at.scale / unitsPerMm;
    if (mm >= CDXFReinforcementPlan::kLegibleTextMm - 1e-9)
        return std::nullopt;
    char height[32];
    std::snprintf(height, sizeof height, "%.2g", mm);
    return MakeMessage(MessageId::SmallTexts, Severity::Warning, Location(),
                       {height, ScaleText(1 / (unitsPerMm * kMmPerUnit)), Argument::Control("paper", ControlForm::Name)});
}


}  // namespace dxfsheet
