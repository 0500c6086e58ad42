#include "Continuation.h"

#include "platform/DXFSheetSizes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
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

std::string ScaleText(double paperPerTrue)
{
    return paperPerTrue >= 1 ? std::to_string(static_cast<long>(std::lround(paperPerTrue))) + ":1"
                             : "1:" + std::to_string(static_cast<long>(std::lround(1 / paperPerTrue)));
}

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

double LegiblePaperPerTrue(double s)
{
    const double textMmAtOne = CDXFReinforcementPlan::BodyTextHeight() * s * kMmPerUnit;
    // Enlargements 10:1, 5:1, 2:1, then 1:1, 1:2, 1:5, 1:10 ...: the smallest that keeps the texts legible.
    static const double kScales[] = {10, 5, 2, 1, 0.5, 0.2, 0.1, 0.05, 0.04, 0.02, 0.01};
    double chosen = kScales[0];
    for (double p : kScales)
        if (textMmAtOne * p >= CDXFReinforcementPlan::kLegibleTextMm - 1e-9)
            chosen = p;
    return chosen;
}

void ContinueSchedule(Sheet& sheet, PictureOptions& pictures)
{
    // Elements' schedules, and pictures at a scale of their own, are laid out as they are.
    if (!sheet.rebar || !sheet.rebar->parts.empty() || !pictures.scale.empty())
        return;
    const Paper* paper = NamedPaper(pictures.paper);
    if (!paper)
        return;
    RebarSchedule& rebar = *sheet.rebar;
    const double s = rebar.at.scale;
    const double p = LegiblePaperPerTrue(s);
    const int perElement = rebar.elements > 1 ? 1 : 0;
    const CDXFReinforcementPlan plan(rebar.bars, perElement, rebar.elements, rebar.options);
    struct Choice
    {
        std::vector<CDXFSchedulePart> parts;
        double width = 0, height = 0;
        bool landscape = true;
        int sheets = 0;
    } best;
    for (bool landscape : {true, false}) {
        const double across = landscape ? paper->longMm : paper->shortMm;
        const double down = landscape ? paper->shortMm : paper->longMm;
        Choice choice;
        choice.width = (across - kMarginsAcrossMm) / (p * kMmPerUnit) * kSlack;
        choice.height = (down - kMarginsDownMm) / (p * kMmPerUnit) * kSlack;
        choice.landscape = landscape;
        choice.parts = plan.Parts(s, choice.width, choice.height);
        if (choice.parts.empty())
            continue;
        choice.sheets = choice.parts.back().sheet + 1;
        if (best.parts.empty() || choice.sheets < best.sheets ||
            (choice.sheets == best.sheets && choice.parts.size() < best.parts.size()))
            best = choice;
    }
    const Argument where(std::string(paper->name) + " at " + ScaleText(p), std::string(paper->name) + " w skali " + ScaleText(p));
    const Argument larger = Argument::Control("paper", ControlForm::Name);
    if (best.parts.empty())
        Fail(Location(), MessageId::NoPaperFits, {where, larger});
    // A schedule that fits its sheet is drawn as it always is.
    if (best.parts.size() == 1)
        return;
    if (best.sheets > kMaxSheets)
        Fail(Location(), MessageId::TooManyContinuationSheets,
             {std::to_string(plan.Rows()), std::to_string(best.sheets), where, std::to_string(kMaxSheets), larger});
    rebar.continued = best.parts;
    rebar.sheetWidth = best.width;
    rebar.sheetHeight = best.height;
    pictures.scale = ScaleText(p);
    pictures.landscape = best.landscape;
    const double x = rebar.at.given ? rebar.at.x : 0, top = (rebar.at.given ? rebar.at.y : 0) + kTitleRoom * s;
    pictures.pages.clear();
    for (int k = 0; k < best.sheets; ++k) {
        const double x0 = x + k * (best.width + kSheetGap * s);
        pictures.pages.push_back({x0, top - best.height, x0 + best.width, top});
    }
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

double SheetStep(const RebarSchedule& rebar) { return rebar.sheetWidth + kSheetGap * rebar.at.scale; }

}  // namespace dxfsheet
