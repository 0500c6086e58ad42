// The reinforcing-steel schedule: bar rows on the left, the total bar lengths in one group of diameter
// columns per steel grade on the right, the masses under them, the concrete and steel under the table.
#include "CDXFUtils.h"

#include "sheets/CDXFSheetPen.h"
#include "sheets/SchedulePartRule.h"
#include "tables/DXFLettering.h"
#include "platform/DXFFormat.h"
#include "CDXFDrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kRow = 0.7;                 // height of a row
constexpr double kColumn = 1.7 * kRow;       // width of a diameter column
constexpr double kGroupsLeft = 4.06;         // where the grade groups begin
constexpr double kHeading = -1.4;            // bottom of the heading
constexpr double kGradeBand = -1.4 / 3;      // bottom of the band over all grade groups
constexpr double kDiameterBand = -2.8 / 3;   // bottom of the grade names
constexpr double kDiameterLabelY = -3.5 / 3;
constexpr int kEmptyRows = 5;
constexpr double kTextHeight = 0.15;

// Bar signs: the smooth one is a glyph of the "Symbol" style, a little larger.
const char* const kSymbolStyle = dxf::kSymbolStyle;
const char* const kStandardStyle = "STANDARD";
const char kSmoothSign[] = {dxf::kSmoothBarSign, '\0'};
const char* const kRibbedSign = "#";
constexpr double kSmoothSignHeight = 0.195;
constexpr double kSignY = -1.0;

// The x of a row's diameter in the diameter column (centred, in the smooth half, in the ribbed half), and
// of the signs over it.
constexpr double kCentreX = 1.4, kLeftX = 1.05, kRightX = 1.75;
constexpr double kSignCentreX = 1.45, kSignLeftX = 1.1, kSignRightX = 1.8;

// Fixed headings of the four left columns.
const DXFSheetLabel kHeadings[] = {
    {0.35, -0.7, 0.15, "NR", 1, 1},
    {1.45, -0.7 / 3, 0.12, "\x8C""rednica", 1, 1},
    {1.45, -1.4 / 3, 0.12, "[mm]", 1, 3},
    {2.64, -0.7, 0.12, "D\xB3""ugo\x9C\xE6", 1, 4},
    {2.64, -1.05, 0.12, "[cm]", 1, 4},
    {3.62, -0.7, 0.12, "Ilo\x9C\xE6", 1, 4},
    {3.62, -1.05, 0.12, "[szt.]", 1, 4},
};

// Summary labels, centred at this x, at these distances under the bottom of the bar rows; each group's
// metres, unit masses and masses per column stand in the same three rows.
constexpr double kSummaryLabelX = 2.08;
struct SummaryLabel
{
    double underB;
    const char* text;
};
const SummaryLabel kSummaryLabels[] = {
    {0.35, "D\xA3""UGO\x8C\xC6"" OG\xD3\xA3""EM [m]"},
    {1.05, "MASA JEDNOSTKOWA [kg/m]"},
    {1.75, "MASA OG\xD3\xA3""EM [kg]"},
};
// The rows of the mass per grade: for the drawing's elements together, or for one and for all of them.
constexpr double kGradeMassUnderB = 2.45;
constexpr double kElementsMassUnderB = 3.15;

// The title over the table, the concrete and steel lines under it, and the room the table takes below Z.
constexpr double kTitleY = 0.5;
constexpr double kConcreteUnderZ = 0.5;
constexpr double kSteelUnderZ = 1.0;
constexpr double kSizeUnderZ = 2;

// The texts of a bar row: its number, length and count columns, the first row's depth, and how far
// right of the column centre the row's metres and a column's totals stand.
constexpr double kRowTextY = -1.05;
constexpr double kNumberX = 0.35, kLengthX = 2.67, kCountX = 3.57;
constexpr double kRowMetresShift = 0.12;
constexpr double kTotalsShift = 0.08;

// The band over all grade groups and its label.
constexpr double kGroupsLabelShift = 0.05;  // right of the middle of the groups
constexpr double kGroupsLabelY = -0.7 / 3;
constexpr double kGradeNameY = -0.7;

// A rule across from x1 to the right edge W of the table (or to x2 when it does not reach the edge).
struct AcrossRule
{
    double x1, x2, y;
    bool toRight;
    bool heavy;
};

// The top, the splits of the heading and its bottom.
const AcrossRule kHeadingRules[] = {
    {0, 0, 0, true, true},
    {0.7, 2.1, -0.7, false, false},
    {kGroupsLeft, 0, kGradeBand, true, false},
    {kGroupsLeft, 0, kDiameterBand, true, false},
    {0, 0, kHeading, true, true},
};

// A rule down from the top to the bottom of the bar rows B, or of the table Z.
struct DownRule
{
    double x;
    bool toBottom;
    bool heavy;
};

// The left edge and the number column; after the grade groups' own rules, the columns of the bar rows.
const DownRule kLeftRules[] = {{0, true, true}, {0.7, false, false}};
const DownRule kBarColumnRules[] = {{2.1, false, false}, {3.08, false, false}, {kGroupsLeft, true, false}};

// The geometry of one drawing of the schedule, in table units. A group's left edge is counted in whole
// columns before it is scaled, so that groups of the standard width stand exactly where they always have.
struct Layout
{
    explicit Layout(const CDXFReinforcementPlan& plan) : Layout(plan, WholeOf(plan)) {}
    Layout(const CDXFReinforcementPlan& plan, const CDXFSchedulePart& part)
        : grades(plan.Grades()), columns(plan.Columns()), first(part.first),
          rows(part.last >= part.first ? part.last - part.first + 1 : 0), perElement(plan.PerElement() ? 1 : 0),
          grandTotal(plan.Options().grandTotal), totals(part.totals)
    {
        for (int g = 1; g <= grades; ++g) {
            width[g - 1] = plan.ColumnsOf(g);
            before[g] = before[g - 1] + width[g - 1];
        }
    }

    int grades;   // G
    int columns;  // k: diameter columns per grade in the standard layout
    int first;    // the part's first bar row
    int rows;     // n: the part's bar rows
    int perElement;
    bool grandTotal;
    bool totals;  // the last part: the empty rows, the totals and what stands under the table
    int width[CDXFReinforcementRows::kMaxGrades] = {};       // the columns of each group
    int before[CDXFReinforcementRows::kMaxGrades + 1] = {};  // the columns left of each group

    double GroupLeft(int g) const { return kGroupsLeft + before[g - 1] * kColumn; }
    double ColumnCentre(int g, int j) const { return GroupLeft(g) + (j - 0.5) * kColumn; }
    double GroupCentre(int g) const { return GroupLeft(g) + width[g - 1] * kColumn / 2; }
    double Right() const { return kGroupsLeft + before[grades] * kColumn; }
    // The rules between a group's columns: three in the standard layout (the last on the group's right
    // edge when it has three columns), one more for each further column.
    int ColumnRules(int g) const { return width[g - 1] - columns + 3; }
    double Rule(int j) const { return kHeading - kRow * j; }
    // A part before the last ends under its last bar row.
    double BarsBottom() const { return totals ? Rule(rows + kEmptyRows) : Rule(rows); }
    double ColumnsBottom() const { return totals ? Rule(rows + 8) : Rule(rows); }
    double Bottom() const { return totals ? Rule(rows + 9 + perElement) : Rule(rows); }
    // The bottom of the whole table: one row lower when the mass of all grades stands under the frame.
    double Foot() const { return totals && grandTotal ? Bottom() - kRow : Bottom(); }

    static CDXFSchedulePart WholeOf(const CDXFReinforcementPlan& plan)
    {
        CDXFSchedulePart whole;
        whole.last = plan.Rows();
        return whole;
    }
};

// The row of the mass of all grades under the frame: its own frame, its label and its value, centred
// under the grade groups.
void DrawGrandTotal(CDXFDrawing& drawing, CDXFSheetPen& pen, const CDXFReinforcementPlan& plan, const Layout& layout)
{
    const double W = layout.Right(), Z = layout.Bottom(), foot = layout.Foot();
    drawing.SetCurrentColor(kSheetByLayer);
    pen.HeavyLine(0, foot, W, foot);
    pen.HeavyLine(0, Z, 0, foot);
    pen.Line(kGroupsLeft, Z, kGroupsLeft, foot);
    pen.HeavyLine(W, Z, W, foot);
    pen.Text(kSummaryLabelX, Z - kRow / 2, kTextHeight, "MASA CA\xA3""KOWITA [kg]", 1, 1);
    pen.Text((kGroupsLeft + W) / 2 + kTotalsShift, Z - kRow / 2, kTextHeight,
             CDXFReinforcementPlan::MassText(plan.TotalMass()), 1, 1);
}

void DrawRulings(CDXFDrawing& drawing, CDXFSheetPen& pen, const Layout& layout)
{
    const int n = layout.rows, G = layout.grades;
    const double W = layout.Right(), B = layout.BarsBottom(), Z = layout.Bottom();
    auto across = [&](const AcrossRule& r) {
        if (r.heavy)
            pen.HeavyLine(r.x1, r.y, r.toRight ? W : r.x2, r.y);
        else
            pen.Line(r.x1, r.y, r.toRight ? W : r.x2, r.y);
    };
    auto down = [&](const DownRule& r) {
        if (r.heavy)
            pen.HeavyLine(r.x, 0, r.x, r.toBottom ? Z : B);
        else
            pen.Line(r.x, 0, r.x, r.toBottom ? Z : B);
    };
    drawing.SetCurrentColor(kSheetByLayer);
    for (const AcrossRule& r : kHeadingRules)
        across(r);
    for (int j = 1; j <= (layout.totals ? n + 8 : n - 1); ++j) {
        // The bottom of the bars and the top of the grade masses are heavy.
        if (j == n + kEmptyRows || j == n + 8)
            pen.HeavyLine(0, layout.Rule(j), W, layout.Rule(j));
        else
            pen.Line(0, layout.Rule(j), W, layout.Rule(j));
    }
    if (layout.perElement && layout.totals)
        pen.HeavyLine(0, layout.Rule(n + 9), W, layout.Rule(n + 9));
    pen.HeavyLine(0, Z, W, Z);
    for (const DownRule& r : kLeftRules)
        down(r);
    if (G == 1)
        pen.HeavyLine(W, 0, W, Z);
    else
        pen.Line(layout.GroupLeft(2), kGradeBand, layout.GroupLeft(2), Z);
    for (const DownRule& r : kBarColumnRules)
        down(r);
    // Three rules in every group of the standard width, also where the third falls on the next group's rule
    // or the edge.
    auto columnRules = [&](int g) {
        for (int j = 1; j <= layout.ColumnRules(g); ++j) {
            double dx = layout.GroupLeft(g) + j * kColumn;
            pen.Line(dx, kDiameterBand, dx, layout.ColumnsBottom());
        }
    };
    columnRules(1);
    if (G >= 2) {
        columnRules(2);
        if (G == 2)
            pen.HeavyLine(W, 0, W, Z);
    }
    if (G == 3) {
        pen.Line(layout.GroupLeft(3), kGradeBand, layout.GroupLeft(3), Z);
        columnRules(3);
        pen.HeavyLine(W, 0, W, Z);
    }
}

// The grade names over their groups and the diameters over their columns.
void DrawColumnHeads(CDXFSheetPen& pen, const CDXFReinforcementPlan& plan, const Layout& layout)
{
    for (int g = 1; g <= layout.grades; ++g)
        pen.Text(layout.GroupCentre(g), kGradeNameY, kTextHeight, plan.Grade(g), 1, 1);
    for (int g = 1; g <= layout.grades; ++g)
        for (int j : plan.DrawingOrder(g))
            pen.Text(layout.ColumnCentre(g, j), kDiameterLabelY, kTextHeight, DXFFormatC("%.f", plan.Diameter(g, j)), 0, 1);
}

void DrawLettering(CDXFDrawing& drawing, CDXFSheetPen& pen, const CDXFReinforcementPlan& plan, const Layout& layout)
{
    const double W = layout.Right(), B = layout.BarsBottom();
    pen.Text(0, kTitleY, drawing.GetTextHeight(), layout.first > 1 ? plan.Title() + " (cd.)" : plan.Title(), 0, 1);
    for (const DXFSheetLabel& label : kHeadings)
        pen.Text(label);
    pen.Text((kGroupsLeft + W) / 2 + kGroupsLabelShift, kGroupsLabelY, kTextHeight,
             "D\xA3""UGO\x8C\xC6"" CA\xA3""KOWITA [m]", 1, 1);
    if (!layout.totals) {
        DrawColumnHeads(pen, plan, layout);
        return;
    }
    for (const SummaryLabel& label : kSummaryLabels)
        pen.Text(kSummaryLabelX, B - label.underB, kTextHeight, label.text, 1, 1);
    if (!layout.perElement) {
        pen.Text(kSummaryLabelX, B - kGradeMassUnderB, kTextHeight, "MASA RAZEM [kg]", 1, 1);
    } else {
        pen.Text(kSummaryLabelX, B - kGradeMassUnderB, kTextHeight, "MASA RAZEM DLA 1 szt. [kg]", 1, 1);
        pen.Text(kSummaryLabelX, B - kElementsMassUnderB, kTextHeight,
                 DXFFormatC("MASA RAZEM DLA %d szt. [kg]", plan.Elements()), 1, 1);
    }
    DrawColumnHeads(pen, plan, layout);
}

// Draws the bar signs over the diameter column and over each diameter column of the groups.
void DrawBarSigns(CDXFDrawing& drawing, CDXFSheetPen& pen, const CDXFReinforcementPlan& plan, const Layout& layout)
{
    const int G = layout.grades;
    const CString callerStyle = drawing.GetCurrentStyle();
    drawing.SetCurrentStyle(kSymbolStyle);
    auto sign = [&](bool smooth, double dx, double dy, long horizontal, int times) {
        if (smooth) {
            pen.Text(dx, dy, kSmoothSignHeight, kSmoothSign, horizontal, 1);
            return;
        }
        drawing.SetCurrentStyle(kStandardStyle);
        for (int t = 0; t < times; ++t)
            pen.Text(dx, dy, kTextHeight, kRibbedSign, horizontal, 1);
        drawing.SetCurrentStyle(kSymbolStyle);
    };
    if (plan.Split()) {
        sign(true, kSignLeftX, kSignY, 1, 1);
        sign(false, kSignRightX, kSignY, 1, 1);
        pen.Line(1.4, -0.7, 1.4, layout.BarsBottom());
    } else {
        // Two ribbed grades have always drawn their sign twice, one over the other.
        sign(plan.IsSmooth(1), kSignCentreX, kSignY, 1, G == 2 ? 2 : 1);
    }
    for (int g = 1; g <= G; ++g)
        for (int j = 1; j <= plan.DiametersOf(g); ++j)
            sign(plan.IsSmooth(g), layout.ColumnCentre(g, j), kDiameterLabelY + 0.05, 2, 1);
    drawing.SetCurrentStyle(callerStyle);
}

void DrawBarRows(CDXFSheetPen& pen, const CDXFReinforcementPlan& plan, const Layout& layout)
{
    static const double kDiameterX[] = {kCentreX, kLeftX, kRightX};  // by CDXFReinforcementPlan::Position
    for (int i = layout.first; i < layout.first + layout.rows; ++i) {
        const CDXFReinforcingSteelRow& row = plan.Row(i);
        const double dy = kRowTextY - kRow * (i - layout.first + 1);
        const int g = plan.GroupOf(i);
        pen.Text(kNumberX, dy, kTextHeight, plan.MarkText(i), 1, 1);
        pen.Text(kDiameterX[plan.PositionOf(g)], dy, kTextHeight, DXFFormatC("%.f", row.m_diameter), 1, 1);
        pen.Text(kLengthX, dy, kTextHeight, CDXFReinforcementPlan::LengthText(row.m_length), 1, 1);
        pen.Text(kCountX, dy, kTextHeight, DXFFormatC("%d", row.m_count), 1, 1);
        if (int j = plan.ColumnOf(i))
            pen.Text(layout.ColumnCentre(g, j) + kRowMetresShift, dy, kTextHeight,
                     CDXFReinforcementPlan::MetresText(plan.RowMetres(i)), 1, 1);
    }
}

// Metres per column, then unit mass and mass per column, then mass per grade (per element and for all).
void DrawTotals(CDXFSheetPen& pen, const CDXFReinforcementPlan& plan, const Layout& layout)
{
    const double B = layout.BarsBottom();
    for (int g = 1; g <= layout.grades; ++g) {
        for (int j : plan.DrawingOrder(g)) {
            const double dx = layout.ColumnCentre(g, j) + kTotalsShift;
            pen.Text(dx, B - kSummaryLabels[0].underB, kTextHeight, CDXFReinforcementPlan::MetresText(plan.Metres(g, j)), 1, 1);
            pen.Text(dx, B - kSummaryLabels[1].underB, kTextHeight,
                     plan.UnitMassTextOf(g, j), 1, 1);
            pen.Text(dx, B - kSummaryLabels[2].underB, kTextHeight, CDXFReinforcementPlan::MassText(plan.Mass(g, j)), 1, 1);
        }
    }
    for (int g = 1; g <= layout.grades; ++g) {
        pen.Text(layout.GroupCentre(g) + kTotalsShift, B - kGradeMassUnderB, kTextHeight,
                 CDXFReinforcementPlan::MassText(plan.GradeMass(g)), 1, 1);
        if (layout.perElement)
            pen.Text(layout.GroupCentre(g) + kTotalsShift, B - kElementsMassUnderB, kTextHeight,
                     CDXFReinforcementPlan::MassText(plan.ElementsMass(g)), 1, 1);
    }
}

// The table of a layout, whole or a part of it, with what stands under the last part.
void DrawSchedule(CDXFDrawing& drawing, const CDXFReinforcementPlan& plan, const Layout& layout, double x, double y,
                  const CString& concrete, double s)
{
    CDXFSheetPen pen(drawing, x, y, s);
    DrawRulings(drawing, pen, layout);
    DrawLettering(drawing, pen, plan, layout);
    DrawBarSigns(drawing, pen, plan, layout);
    DrawBarRows(pen, plan, layout);
    if (!layout.totals)
        return;
    DrawTotals(pen, plan, layout);
    if (layout.grandTotal)
        DrawGrandTotal(drawing, pen, plan, layout);

    const double Z = layout.Foot();
    pen.Text(0, Z - kConcreteUnderZ, drawing.GetTextHeight(), "BETON KONSTRUKCYJNY " + concrete, 0, 1);
    pen.Text(0, Z - kSteelUnderZ, drawing.GetTextHeight(), "STAL ZBROJENIOWA " + plan.SteelList(), 0, 1);
}

// Room over the top of a table for its title, in table units.
constexpr double kTitleRoom = 1.0;

}  // namespace

double CDXFReinforcementPlan::BodyTextHeight()
{
    return kTextHeight;
}

double CDXFReinforcementPlan::PartHeight(int rows, bool totals) const
{
    CDXFSchedulePart part;
    part.last = rows;
    part.totals = totals;
    return kTitleRoom - Layout(*this, part).Foot() + kSizeUnderZ;
}

std::vector<CDXFSchedulePart> CDXFReinforcementPlan::Parts(double s, double sheetWidth, double sheetHeight) const
{
    std::vector<CDXFSchedulePart> parts;
    const int n = Rows();
    const double width = Width() * s, gap = s;
    if (!(s > 0) || width > sheetWidth || PartHeight(std::min(n, 1), true) * s > sheetHeight)
        return parts;
    const int perSheet = std::max(1, static_cast<int>(std::floor((sheetWidth + gap) / (width + gap) + 1e-9)));
    // Rows that fill their parts to the end leave the totals a part of their own.
    for (int first = 1, index = 0; parts.empty() || !parts.back().totals; ++index) {
        CDXFSchedulePart part = NextPart(first, s, sheetHeight);
        if (!part.totals && part.last < part.first)
            return {};
        part.sheet = index / perSheet;
        part.place = index % perSheet;
        parts.push_back(part);
        first = part.last + 1;
    }
    return parts;
}

CDXFSchedulePart CDXFReinforcementPlan::NextPart(int first, double s, double height) const
{
    return DXFNextPart(Rows(), first, s, height, [this](int rows, bool totals) { return PartHeight(rows, totals); });
}

CDXFDoublePoint CDXFReinforcementPlan::DrawPart(CDXFDrawing& drawing, double x, double y, const CString& concrete,
                                                double s, const CDXFSchedulePart& part) const
{
    const Layout layout(*this, part);
    DrawSchedule(drawing, *this, layout, x, y, concrete, s);
    return CDXFDoublePoint(layout.Right() * s * s, (-layout.Foot() + kSizeUnderZ) * s * s);
}

CDXFDoublePoint CDXFReinforcementPlan::PartSize(double s, const CDXFSchedulePart& part) const
{
    const Layout layout(*this, part);
    return CDXFDoublePoint(layout.Right() * s * s, (-layout.Foot() + kSizeUnderZ) * s * s);
}

CDXFTableBox CDXFReinforcementPlan::RowBox(int i, double x, double y, double s) const
{
    return RowBox(i, x, y, s, Layout::WholeOf(*this));
}

CDXFTableBox CDXFReinforcementPlan::RowBox(int i, double x, double y, double s, const CDXFSchedulePart& part) const
{
    CDXFTableBox box;
    if (i < 1 || i > Rows() || i < part.first || i > part.last)
        return box;
    const Layout layout(*this, part);
    // The k-th row of the part lies between the rules k - 1 and k under the heading.
    const int k = i - part.first + 1;
    const double top = layout.Rule(k - 1), bottom = layout.Rule(k), right = layout.Right();
    box.x0 = x + std::min(0.0, right * s);
    box.x1 = x + std::max(0.0, right * s);
    box.y0 = y + std::min(top * s, bottom * s);
    box.y1 = y + std::max(top * s, bottom * s);
    return box;
}

double CDXFReinforcementPlan::Width() const
{
    return Layout(*this).Right();
}

CDXFReinforcementPlan CDXFUtils::PlanWykazuStaliZbrojeniowej(int a, int b) const
{
    return CDXFReinforcementPlan(m_bars, a, b, m_barOptions);
}

CDXFDoublePoint CDXFUtils::RysujWykazStaliZbrojeniowej(double x, double y, CString concrete, double s, int a, int b)
{
    return CDXFDrawing::Transaction(m_drawing, [&] {
        if (!m_drawing)
            return CDXFDoublePoint();
        CDXFDrawing& drawing = *m_drawing;
        const CDXFReinforcementPlan plan(m_bars, a, b, m_barOptions);
        const Layout layout(plan);
        DrawSchedule(drawing, plan, layout, x, y, concrete, s);
        const double Z = layout.Foot();

        // A schedule must not pass for complete when it is not.
        if (plan.Overflow())
            drawing.Raise(DXFMessageId::TooManyDiameters);
        if (m_bars.DroppedRows() > 0)
            drawing.Raise(DXFMessageId::FourthGrade);

        // The grade names keep the drawing's order (smooth grades first), as a second drawing lists them; the
        // grades themselves are kept, so that a row added after this drawing finds its grade again.
        CString names[CDXFReinforcementRows::kMaxGrades];
        for (int g = 1; g <= plan.Grades(); ++g)
            names[g - 1] = plan.Grade(g);
        m_bars.Reorder(names);
        return CDXFDoublePoint(layout.Right() * s * s, (-Z + kSizeUnderZ) * s * s);
    });
}
