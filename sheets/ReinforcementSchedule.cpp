// The reinforcing-steel schedule: bar rows on the left, the total bar lengths in one group of diameter
// columns per steel grade on the right, the masses under them, the concrete and steel under the table.
#include "CDXFUtils.h"

#include "sheets/CDXFReinforcingSteelRow.h"
#include "sheets/CDXFSheetPen.h"
#include "tables/DXFLettering.h"
#include "platform/DXFFormat.h"
#include "DXFMessageBox.h"
#include "writer/CDXFMessages.h"
#include "CDXFDrawing.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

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

// Where a grade's diameters stand in the diameter column, and the x of the diameter there.
const char* const kCentre = "0";
const char* const kLeft = "1";
const char* const kRight = "2";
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

// The geometry of one drawing of the schedule, in table units.
struct Layout
{
    int grades;   // G
    int columns;  // k: diameter columns per grade
    int rows;     // n
    int perElement;

    double GroupLeft(int g) const { return kGroupsLeft + (g - 1) * columns * kColumn; }
    double ColumnCentre(int g, int j) const { return GroupLeft(g) + (j - 0.5) * kColumn; }
    double GroupCentre(int g) const { return GroupLeft(g) + columns * kColumn / 2; }
    double Right() const { return kGroupsLeft + grades * columns * kColumn; }
    double Rule(int j) const { return kHeading - kRow * j; }
    double BarsBottom() const { return Rule(rows + kEmptyRows); }
    double Bottom() const { return Rule(rows + 9 + perElement); }
};

// The order the diameter labels and totals of a group are drawn in: by the whole millimetres divided
// by 16 (modulo 17) ascending, and within that by diameter descending. The columns themselves are
// always ascending.
double OrderBucket(double d)
{
    double bucket = std::fmod(std::trunc(std::trunc(d) / 16), 17);
    return std::isnan(bucket) ? 0 : bucket;
}

bool DrawnBefore(double a, double b)
{
    double ba = OrderBucket(a), bb = OrderBucket(b);
    return ba < bb || (ba == bb && a > b);
}

// Returns the ranks (1-based) of the diameters in drawing order.
std::vector<int> DrawingOrder(const std::vector<double>& diameters)
{
    std::vector<int> order;
    for (int j = 1; j <= static_cast<int>(diameters.size()); ++j) {
        auto at = order.begin();
        while (at != order.end() && !DrawnBefore(diameters[j - 1], diameters[*at - 1]))
            ++at;
        order.insert(at, j);
    }
    return order;
}

// Returns the 1-based rank of a diameter in a group's ascending list of distinct values, 0 when it is not there.
int RankOf(const std::vector<double>& diameters, double d)
{
    auto at = std::lower_bound(diameters.begin(), diameters.end(), d);
    return at != diameters.end() && *at == d ? static_cast<int>(at - diameters.begin()) + 1 : 0;
}

// What one drawing of the schedule is drawn from, prepared before anything is drawn.
struct Schedule
{
    Layout layout;
    const std::vector<CDXFReinforcingSteelRow>* rows;
    const CString* names;              // grade names 1 ... G, smooth grades first
    bool smooth[3] = {};               // per group
    std::vector<double> diameters[3];  // per group, ascending, only those with a column
    std::vector<int> order[3];         // per group, the ranks in drawing order
    double unitMass[3][4] = {};        // per group and column
    std::vector<int> groupOf;          // per row
    std::vector<int> columnOf;         // per row, 0 when its diameter has no column

    const CDXFReinforcingSteelRow& Row(int i) const { return (*rows)[static_cast<std::size_t>(i)]; }
};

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
    for (int j = 1; j <= n + 8; ++j) {
        // The bottom of the bars and the top of the grade masses are heavy.
        if (j == n + kEmptyRows || j == n + 8)
            pen.HeavyLine(0, layout.Rule(j), W, layout.Rule(j));
        else
            pen.Line(0, layout.Rule(j), W, layout.Rule(j));
    }
    if (layout.perElement)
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
    // Three rules in every group, also where the third falls on the next group's rule or the edge.
    auto columnRules = [&](int g) {
        for (int j = 1; j <= 3; ++j) {
            double dx = layout.GroupLeft(g) + j * kColumn;
            pen.Line(dx, kDiameterBand, dx, layout.Rule(n + 8));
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

void DrawLettering(CDXFDrawing& drawing, CDXFSheetPen& pen, const Schedule& schedule, int elements)
{
    const Layout& layout = schedule.layout;
    const double W = layout.Right(), B = layout.BarsBottom();
    pen.Text(0, kTitleY, drawing.GetTextHeight(), "WYKAZ STALI ZBROJENIOWEJ", 0, 1);
    for (const DXFSheetLabel& label : kHeadings)
        pen.Text(label);
    pen.Text((kGroupsLeft + W) / 2 + kGroupsLabelShift, kGroupsLabelY, kTextHeight,
             "D\xA3""UGO\x8C\xC6"" CA\xA3""KOWITA [m]", 1, 1);
    for (const SummaryLabel& label : kSummaryLabels)
        pen.Text(kSummaryLabelX, B - label.underB, kTextHeight, label.text, 1, 1);
    if (!layout.perElement) {
        pen.Text(kSummaryLabelX, B - kGradeMassUnderB, kTextHeight, "MASA RAZEM [kg]", 1, 1);
    } else {
        pen.Text(kSummaryLabelX, B - kGradeMassUnderB, kTextHeight, "MASA RAZEM DLA 1 szt. [kg]", 1, 1);
        pen.Text(kSummaryLabelX, B - kElementsMassUnderB, kTextHeight,
                 DXFFormatC("MASA RAZEM DLA %d szt. [kg]", elements), 1, 1);
    }
    for (int g = 1; g <= layout.grades; ++g)
        pen.Text(layout.GroupCentre(g), kGradeNameY, kTextHeight, schedule.names[g - 1], 1, 1);
    for (int g = 1; g <= layout.grades; ++g)
        for (int j : schedule.order[g - 1])
            pen.Text(layout.ColumnCentre(g, j), kDiameterLabelY, kTextHeight,
                     DXFFormatC("%.f", schedule.diameters[g - 1][static_cast<size_t>(j - 1)]), 0, 1);
}

// Draws the bar signs and records where each grade's diameters stand in the diameter column.
void DrawBarSigns(CDXFDrawing& drawing, CDXFSheetPen& pen, const Schedule& schedule, CMapStringToString& positions)
{
    const Layout& layout = schedule.layout;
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
    bool anySmooth = false, anyRibbed = false;
    for (int g = 1; g <= G; ++g) {
        anySmooth = anySmooth || schedule.smooth[g - 1];
        anyRibbed = anyRibbed || !schedule.smooth[g - 1];
    }
    if (anySmooth && anyRibbed) {
        // Mixed steels split the diameter column: smooth on the left, ribbed on the right.
        sign(true, kSignLeftX, kSignY, 1, 1);
        sign(false, kSignRightX, kSignY, 1, 1);
        pen.Line(1.4, -0.7, 1.4, layout.BarsBottom());
        for (int g = 1; g <= G; ++g)
            positions.SetAt(schedule.names[g - 1], schedule.smooth[g - 1] ? kLeft : kRight);
    } else {
        // Two ribbed grades have always drawn their sign twice, one over the other.
        sign(schedule.smooth[0], kSignCentreX, kSignY, 1, G == 2 ? 2 : 1);
        for (int g = 1; g <= G; ++g)
            positions.SetAt(schedule.names[g - 1], kCentre);
    }
    for (int g = 1; g <= G; ++g)
        for (int j = 1; j <= static_cast<int>(schedule.diameters[g - 1].size()); ++j)
            sign(schedule.smooth[g - 1], layout.ColumnCentre(g, j), kDiameterLabelY + 0.05, 2, 1);
    drawing.SetCurrentStyle(callerStyle);
}

void DrawBarRows(CDXFSheetPen& pen, const Schedule& schedule, const CMapStringToString& positions)
{
    for (int i = 1; i <= schedule.layout.rows; ++i) {
        const CDXFReinforcingSteelRow& row = schedule.Row(i - 1);
        const double dy = kRowTextY - kRow * i;
        CString position;
        positions.Lookup(row.m_grade, position);
        const double diameterX = position == kLeft ? kLeftX : position == kRight ? kRightX : kCentreX;
        pen.Text(kNumberX, dy, kTextHeight, DXFFormatC("%d", i), 1, 1);
        pen.Text(diameterX, dy, kTextHeight, DXFFormatC("%.f", row.m_diameter), 1, 1);
        pen.Text(kLengthX, dy, kTextHeight, DXFFormatC("%.0f", row.m_length), 1, 1);
        pen.Text(kCountX, dy, kTextHeight, DXFFormatC("%d", row.m_count), 1, 1);
        if (int j = schedule.columnOf[static_cast<size_t>(i - 1)])
            pen.Text(schedule.layout.ColumnCentre(schedule.groupOf[static_cast<size_t>(i - 1)], j) + kRowMetresShift, dy,
                     kTextHeight, DXFFormatC("%.2f", row.m_count * row.m_length / 100), 1, 1);
    }
}

// Metres per column, then unit mass and mass per column, then mass per grade (per element and for all).
void DrawTotals(CDXFSheetPen& pen, const Schedule& schedule, int elements)
{
    const Layout& layout = schedule.layout;
    const int G = layout.grades;
    const double B = layout.BarsBottom();
    double metres[3][4] = {};
    for (int i = 0; i < layout.rows; ++i) {
        const CDXFReinforcingSteelRow& row = schedule.Row(i);
        int g = schedule.groupOf[static_cast<size_t>(i)], j = schedule.columnOf[static_cast<size_t>(i)];
        if (j == 0 || (G == 3 && g == 3 && row.m_grade != schedule.names[2]))
            continue;
        metres[g - 1][j - 1] += row.m_count * row.m_length / 100;
    }
    double gradeMass[3] = {0, 0, 0};
    for (int g = 1; g <= G; ++g) {
        for (int j : schedule.order[g - 1]) {
            const double dx = layout.ColumnCentre(g, j) + kTotalsShift;
            const double length = metres[g - 1][j - 1];
            const double unitMass = schedule.unitMass[g - 1][j - 1];
            pen.Text(dx, B - kSummaryLabels[0].underB, kTextHeight, DXFFormatC("%.2f", length), 1, 1);
            pen.Text(dx, B - kSummaryLabels[1].underB, kTextHeight, DXFFormatC("%.3f", unitMass), 1, 1);
            pen.Text(dx, B - kSummaryLabels[2].underB, kTextHeight, DXFFormatC("%.2f", length * unitMass), 1, 1);
            gradeMass[g - 1] += length * unitMass;
        }
    }
    for (int g = 1; g <= G; ++g) {
        pen.Text(layout.GroupCentre(g) + kTotalsShift, B - kGradeMassUnderB, kTextHeight,
                 DXFFormatC("%.2f", gradeMass[g - 1]), 1, 1);
        if (layout.perElement)
            pen.Text(layout.GroupCentre(g) + kTotalsShift, B - kElementsMassUnderB, kTextHeight,
                     DXFFormatC("%.2f", gradeMass[g - 1] * elements), 1, 1);
    }
}

}  // namespace

CDXFDoublePoint CDXFUtils::RysujWykazStaliZbrojeniowej(double x, double y, CString concrete, double s, int a, int b)
try {
    CDXFDrawing::Step step(m_drawing);
    if (!m_drawing)
        return CDXFDoublePoint();
    CDXFDrawing& drawing = *m_drawing;
    CDXFSheetPen pen(drawing, x, y, s);
    const int n = static_cast<int>(m_reinforcementRows.size());
    CString* names = m_gradeNames;
    // A drawing that is undone gives the grade names their order back too.
    struct KeptNames
    {
        CString* names;
        CString order[3];
        bool drawn = false;
        ~KeptNames()
        {
            for (int g = 0; !drawn && g < 3; ++g)
                names[g] = order[g];
        }
    } kept{names, {names[0], names[1], names[2]}};

    // A single element needs no second mass row.
    if (b == 1)
        a = 0;
    // The lower line lists the grades in the order they were entered.
    CString steelList;
    if (n > 0) {
        steelList = names[0];
        if (m_gradeCount >= 2)
            steelList += ", " + names[1];
        if (m_gradeCount == 3)
            steelList += ", " + names[2];
    } else {
        names[0].Empty();
    }
    SmoothGradesFirst();

    Schedule schedule;
    Layout& layout = schedule.layout;
    layout.grades = m_gradeCount;
    layout.columns = layout.grades == 3 ? 3 : 4;
    layout.rows = n;
    layout.perElement = a != 0 ? 1 : 0;
    schedule.rows = &m_reinforcementRows;
    schedule.names = names;
    const int G = layout.grades, k = layout.columns;

    // Each group's distinct diameters (its grade matched ignoring case), ascending; of equal ones (0 and -0)
    // the first entered stands for all.
    for (int g = 1; g <= G; ++g) {
        std::vector<double>& diameters = schedule.diameters[g - 1];
        std::set<double> seen;
        for (int i = 0; i < n; ++i) {
            const CDXFReinforcingSteelRow& row = m_reinforcementRows[static_cast<std::size_t>(i)];
            if (row.m_grade.CompareNoCase(names[g - 1]) == 0 && seen.insert(row.m_diameter).second)
                diameters.push_back(row.m_diameter);
        }
        BubbleSort(diameters.data(), static_cast<int>(diameters.size()));
        schedule.smooth[g - 1] = StalGladka(names[g - 1]) != 0;
    }
    // The group (grade matched exactly) and column of each row; only the first k diameters have one.
    bool overflow = false;
    for (int i = 0; i < n; ++i) {
        const CDXFReinforcingSteelRow& row = m_reinforcementRows[static_cast<std::size_t>(i)];
        int g = G == 1 || row.m_grade == names[0] ? 1 : G == 2 || row.m_grade == names[1] ? 2 : 3;
        int rank = RankOf(schedule.diameters[g - 1], row.m_diameter);
        overflow = overflow || rank > k;
        schedule.groupOf.push_back(g);
        schedule.columnOf.push_back(rank <= k ? rank : 0);
    }
    for (int g = 1; g <= G; ++g) {
        std::vector<double>& diameters = schedule.diameters[g - 1];
        if (static_cast<int>(diameters.size()) > k)
            diameters.resize(static_cast<size_t>(k));
        schedule.order[g - 1] = DrawingOrder(diameters);
        for (size_t j = 0; j < diameters.size(); ++j)
            schedule.unitMass[g - 1][j] = MasaJednostkowa(diameters[j]);
    }

    DrawRulings(drawing, pen, layout);
    DrawLettering(drawing, pen, schedule, b);
    CMapStringToString positions(10);
    DrawBarSigns(drawing, pen, schedule, positions);
    DrawBarRows(pen, schedule, positions);
    DrawTotals(pen, schedule, b);

    // The grade map is kept, so that a row added after this drawing finds its grade again.
    const double Z = layout.Bottom();
    pen.Text(0, Z - kConcreteUnderZ, drawing.GetTextHeight(), "BETON KONSTRUKCYJNY " + concrete, 0, 1);
    pen.Text(0, Z - kSteelUnderZ, drawing.GetTextHeight(), "STAL ZBROJENIOWA " + steelList, 0, 1);

    // A schedule must not pass for complete when it is not.
    if (overflow)
        AfxMessageBox(dxf::kMessageTooManyDiameters);
    if (m_droppedRows > 0)
        AfxMessageBox(dxf::kMessageFourthGrade);

    kept.drawn = true;
    return CDXFDoublePoint(layout.Right() * s * s, (-Z + kSizeUnderZ) * s * s);
} catch (...) {
    CDXFDrawing::Recover(m_drawing);
    return CDXFDoublePoint();
}
