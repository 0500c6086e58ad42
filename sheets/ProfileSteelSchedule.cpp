// The steel-profile schedule: one row per rolled section, the total weight with the weld allowance,
// signature fields, and the structure class and materials under the table.
#include "CDXFUtils.h"

#include "sheets/CDXFSheetPen.h"
#include "sheets/SchedulePartRule.h"
#include "platform/DXFFormat.h"
#include "CDXFDrawing.h"

#include <algorithm>

namespace {

constexpr double kWidth = 10;
constexpr int kEmptyRows = 5;
constexpr double kRowHeight = 0.6;
constexpr double kBodyTop = -2.4;  // under the title and heading bands

// Column boundaries that are not plain numbers.
constexpr double kProfileRight = 19.0 / 6;  // after position, count and profile
constexpr double kLengthRight = 4;
constexpr double kMetresRight = 29.0 / 6;
constexpr double kUnitWeightRight = 17.0 / 3;
constexpr double kTotalRight = 7;
constexpr double kMaterialRight = 8;

// Where each column's texts stand (centres, the numbers a little to the right).
constexpr double kPositionX = 0.25;
constexpr double kCountX = 0.75;
constexpr double kProfileX = 25.0 / 12;
constexpr double kLengthX = 43.0 / 12 + 0.08;
constexpr double kMetresX = 53.0 / 12 + 0.08;
constexpr double kUnitWeightX = 5.25 + 0.08;
constexpr double kTotalX = 19.0 / 3 + 0.08;
constexpr double kMaterialX = 7.5;
constexpr double kRemarksX = 9;
constexpr double kTotalsLabelX = 17.0 / 6;
constexpr double kTotalsValueX = 19.0 / 3;

constexpr double kRowTextHeight = 0.12;
constexpr double kHeadingHeight = 0.096;

// Depths: under the title band, of the rule that splits the heading, and of the first row's texts.
constexpr double kTitleBottom = -1.2;
constexpr double kHeadingSplit = -1.8;
constexpr double kFirstRowTextY = -2.1;
// Under the bottom of the body B: the top of the signature band and the bottom of the frame; under the
// frame, the two lines of text and the room the table takes in all.
constexpr double kSignatureUnderBody = 1.8;
constexpr double kFrameUnderBody = 3;
constexpr double kClassUnderFrame = 0.8;
constexpr double kMaterialsUnderFrame = 0.4;
constexpr double kSizeUnderFrame = 1.5;

// A rule across the table from dx1 to dx2, at a depth under the top or, when underBody, under B.
struct RowRule
{
    double dx1, dx2, dy;
    bool underBody;

    double Y(double B) const { return underBody ? B - dy : dy; }
};

// Heavy: under the title band, the top and the bottom of the body, the top of the signature band.
const RowRule kHeavyRowRules[] = {
    {0, kWidth, kTitleBottom, false},
    {0, kWidth, kBodyTop, false},
    {0, kWidth, 0, true},
    {0, kWidth, kSignatureUnderBody, true},
};

// Thin, under the body: the rows of the totals and the split of the signature band.
const RowRule kTotalsRules[] = {
    {0, kWidth, 0.6, true},
    {0, kWidth, 1.2, true},
    {0, kProfileRight, 2.4, true},
};

// The totals: their depth under B and their label; the values stand in the same rows.
struct TotalsRow
{
    double underBody;
    const char* label;
};
const TotalsRow kTotalsRows[] = {
    {0.3, "RAZEM [kg]"},
    {0.9, "DODATEK NA SPOINY 1.8% [kg]"},
    {1.5, "OG\xD3\xA3""EM [kg]"},
};

// The signature fields, at their depth under B.
const TotalsRow kSignatureLabels[] = {
    {2.1, "Opracowa\xB3"":"},
    {2.7, "Sprawdzi\xB3"":"},
};
constexpr double kSignatureLabelX = 0.05;

// The title, with the schedule's number when it is given.
const DXFSheetLabel kTitle = {5, -0.6, 0.24, nullptr, 1, 1};

// Column headings, centred in their cells.
const DXFSheetLabel kHeadings[] = {
    {0.3, -1.5, kHeadingHeight, "Poz.", 1, 1},
    {0.8, -1.5, kHeadingHeight, "Ilo\x9C\xE6", 1, 1},
    {25.0 / 12, -1.5, kHeadingHeight, "Wyszczeg\xF3""lnienie", 1, 1},
    {25.0 / 12, -2.1, kHeadingHeight, "Profil", 1, 1},
    {43.0 / 12, -1.5, kHeadingHeight, "D\xB3""ugo\x9C\xE6", 1, 1},
    {43.0 / 12, -2.1, kHeadingHeight, "mm", 1, 1},
    {53.0 / 12, -1.5, kHeadingHeight, "Suma", 1, 1},
    {53.0 / 12, -2.1, kHeadingHeight, "mb [m2]", 1, 1},
    {5.25, -1.5, kHeadingHeight, "Ci\xEA\xBF""ar", 1, 1},
    {5.25, -2.1, kHeadingHeight, "kg/mb", 1, 1},
    {19.0 / 3, -1.4, kHeadingHeight, "Ci\xEA\xBF""ar", 1, 1},
    {19.0 / 3, -1.6, kHeadingHeight, "og\xF3""lny", 1, 1},
    {19.0 / 3, -2.1, kHeadingHeight, "kg", 1, 1},
    {7.5, -1.5, kHeadingHeight, "Materia\xB3", 1, 1},
    {9, -1.5, kHeadingHeight, "Uwagi:", 1, 1},
};

// A vertical rule from the top of the heading (or the signature band) down to a bottom given as an
// offset from the bottom of the body B.
struct ColumnRule
{
    double dx;
    bool fromHeading;     // true: from under the title band; false: from the top of the signature band
    double bottomUnderB;  // how far under B the rule ends
};

// Wide columns stop at the body, the total-weight columns run through the totals, and two rules
// split the signature band.
const ColumnRule kColumnRules[] = {
    {0.5, true, 0},          {1, true, 0},           {kProfileRight, true, 0},
    {kLengthRight, true, 0}, {kMetresRight, true, 0}, {kUnitWeightRight, true, 1.8},
    {1, false, 3},           {kProfileRight, false, 3}, {kTotalRight, true, 1.8},
    {kMaterialRight, true, 0},
};

}  // namespace

void CDXFUtils::DodajWierszDoTabeliStaliProfilowej(int count, CString profile, double length, double unitWeight,
                                                   CString material, CString remarks)
{
    CDXFDrawing::Transaction(m_drawing, [&] {
        if (m_profiles.Add(CDXFProfileSteelRow(count, profile, length, unitWeight, material, remarks)) ==
            CDXFRowFate::NotFinite)
            ReportNotFinite();
    });
}

void CDXFUtils::UsunWierszeZTabeliStaliProfilowej()
{
    m_profiles.Clear();
}

void CDXFUtils::WprowadzNumerWykazuStaliProfilowej(CString number)
{
    m_profileNumber = number;
}

CDXFProfilePlan CDXFUtils::PlanWykazuStaliProfilowej() const
{
    return CDXFProfilePlan(m_profiles, m_profileNumber);
}

CDXFTableBox CDXFProfilePlan::RowBox(int i, double x, double y, double s) const
{
    CDXFSchedulePart whole;
    whole.last = Rows();
    return RowBox(i, x, y, s, whole);
}

CDXFTableBox CDXFProfilePlan::RowBox(int i, double x, double y, double s, const CDXFSchedulePart& part) const
{
    CDXFTableBox box;
    if (i < 1 || i > Rows() || i < part.first || i > part.last)
        return box;
    // The k-th row of the part lies between the rules k - 1 and k under the heading.
    const int k = i - part.first + 1;
    const double top = kBodyTop - kRowHeight * (k - 1), bottom = kBodyTop - kRowHeight * k;
    box.x0 = x + std::min(0.0, kWidth * s);
    box.x1 = x + std::max(0.0, kWidth * s);
    box.y0 = y + std::min(top * s, bottom * s);
    box.y1 = y + std::max(top * s, bottom * s);
    return box;
}

double CDXFProfilePlan::Width() const
{
    return kWidth;
}

double CDXFProfilePlan::Height() const
{
    return -(kBodyTop - kRowHeight * (Rows() + kEmptyRows) - kFrameUnderBody) + kSizeUnderFrame;
}

namespace {

// The rows of a part: from its first to its last, within the schedule's.
int PartRows(const CDXFProfilePlan& plan, const CDXFSchedulePart& part)
{
    return std::max(0, std::min(part.last, plan.Rows()) - std::max(part.first, 1) + 1);
}

// The bottom of the body of a part: its rows, with the empty rows on the last part.
double BodyBottom(int rows, bool totals)
{
    return kBodyTop - kRowHeight * (rows + (totals ? kEmptyRows : 0));
}

// The size a part is drawn at: the last to the room under the lines below its frame, a part before it to
// a row's room under its body.
double PartFoot(int rows, bool totals)
{
    const double B = BodyBottom(rows, totals);
    return totals ? -(B - kFrameUnderBody) + kSizeUnderFrame : -B + kRowHeight;
}

// What a layout keeps under the last part's frame: the two lines of text, not the drawing's wider room.
constexpr double kLinesUnderFrame = 1.0;

// Draws a part of the schedule: its rows under the whole heading; the last part with the empty rows, the
// totals, the signature band and the lines under the frame.
void DrawProfileSchedule(CDXFDrawing& drawing, const CDXFProfilePlan& plan, double x, double y,
                         const CString& structureClass, double s, const CDXFSchedulePart& part)
{
    CDXFSheetPen pen(drawing, x, y, s);
    const int first = std::max(part.first, 1), n = PartRows(plan, part);
    const int bodyRows = n + (part.totals ? kEmptyRows : 0);
    const double B = BodyBottom(n, part.totals);               // bottom of the body
    const double F = part.totals ? B - kFrameUnderBody : B;  // bottom of the frame

    drawing.SetCurrentColor(kSheetByLayer);
    long c1 = drawing.GetCurrentColor();
    drawing.SetCurrentColor(kSheetHeavyColor);
    pen.Rectangle(0, F, kWidth, 0);

    drawing.SetCurrentColor(c1);
    pen.Line(1, kHeadingSplit, kWidth, kHeadingSplit);

    long c2 = drawing.GetCurrentColor();
    drawing.SetCurrentColor(kSheetHeavyColor);
    for (const RowRule& rule : kHeavyRowRules)
        if (part.totals || !rule.underBody)
            pen.Line(rule.dx1, rule.Y(B), rule.dx2, rule.Y(B));

    drawing.SetCurrentColor(c2);
    for (int k = 1; k < bodyRows; ++k)
        pen.Line(0, kBodyTop - kRowHeight * k, kWidth, kBodyTop - kRowHeight * k);
    if (part.totals)
        for (const RowRule& rule : kTotalsRules)
            pen.Line(rule.dx1, rule.Y(B), rule.dx2, rule.Y(B));

    // Before the last part every column stops at the body, the frame's foot.
    for (const ColumnRule& rule : kColumnRules)
        if (part.totals)
            pen.Line(rule.dx, rule.fromHeading ? kTitleBottom : B - kSignatureUnderBody, rule.dx, B - rule.bottomUnderB);
        else if (rule.fromHeading)
            pen.Line(rule.dx, kTitleBottom, rule.dx, B);

    for (int k = 1; k <= n; ++k) {
        const int i = first + k - 1;
        const CDXFProfileSteelRow& row = plan.Row(i);
        const double dy = kFirstRowTextY - kRowHeight * k;
        pen.Text(kPositionX, dy, kRowTextHeight, DXFFormatC("%d", i), 1, 1);
        pen.Text(kCountX, dy, kRowTextHeight, DXFFormatC("%d", row.m_count), 1, 1);
        pen.Text(kProfileX, dy, kRowTextHeight, row.m_profile, 1, 1);
        pen.Text(kLengthX, dy, kRowTextHeight, CDXFProfilePlan::NumberText(row.m_length), 1, 1);
        pen.Text(kMetresX, dy, kRowTextHeight, CDXFProfilePlan::NumberText(plan.RowMetres(i)), 1, 1);
        pen.Text(kUnitWeightX, dy, kRowTextHeight, CDXFProfilePlan::NumberText(row.m_unitWeight), 1, 1);
        pen.Text(kTotalX, dy, kRowTextHeight, CDXFProfilePlan::NumberText(plan.RowWeight(i)), 1, 1);
        pen.Text(kMaterialX, dy, kRowTextHeight, row.m_material, 1, 1);
        pen.Text(kRemarksX, dy, kRowTextHeight, row.m_remarks, 1, 1);
    }

    for (const DXFSheetLabel& label : kHeadings)
        pen.Text(label);
    if (part.totals)
        for (const TotalsRow& label : kSignatureLabels)
            pen.Text(kSignatureLabelX, B - label.underBody, kHeadingHeight, label.label, 0, 4);
    pen.Text(kTitle.dx, kTitle.dy, kTitle.height, first > 1 ? plan.Title() + " (cd.)" : plan.Title(), kTitle.horizontal,
             kTitle.vertical);
    if (!part.totals)
        return;

    // Allowance and grand total come from the unrounded sum, so the printed three may differ in the last digit.
    pen.Text(kTotalsValueX, B - kTotalsRows[0].underBody, kRowTextHeight, CDXFProfilePlan::NumberText(plan.Total()), 1, 1);
    for (const TotalsRow& row : kTotalsRows)
        pen.Text(kTotalsLabelX, B - row.underBody, kRowTextHeight, row.label, 1, 1);
    pen.Text(kTotalsValueX, B - kTotalsRows[1].underBody, kRowTextHeight, CDXFProfilePlan::NumberText(plan.Allowance()),
             1, 1);
    pen.Text(kTotalsValueX, B - kTotalsRows[2].underBody, kRowTextHeight,
             CDXFProfilePlan::NumberText(plan.WithAllowance()), 1, 1);

    pen.Text(0, F - kClassUnderFrame, kRowTextHeight, "KLASA KONSTRUKCJI STALOWEJ " + structureClass, 0, 1);
    pen.Text(0, F - kMaterialsUnderFrame, kRowTextHeight, "STAL PROFILOWA " + plan.MaterialList(), 0, 1);
}

// The whole schedule as one part.
CDXFSchedulePart WholeOf(const CDXFProfilePlan& plan)
{
    CDXFSchedulePart whole;
    whole.last = plan.Rows();
    return whole;
}

}  // namespace

double CDXFProfilePlan::SmallestTextHeight()
{
    return kHeadingHeight;
}

double CDXFProfilePlan::PartHeight(int rows, bool totals)
{
    return totals ? -(BodyBottom(rows, true) - kFrameUnderBody) + kLinesUnderFrame : PartFoot(rows, false);
}

CDXFSchedulePart CDXFProfilePlan::NextPart(int first, double s, double height) const
{
    return DXFNextPart(Rows(), first, s, height, PartHeight);
}

CDXFDoublePoint CDXFProfilePlan::DrawPart(CDXFDrawing& drawing, double x, double y, const CString& structureClass,
                                          double s, const CDXFSchedulePart& part) const
{
    DrawProfileSchedule(drawing, *this, x, y, structureClass, s, part);
    return PartSize(s, part);
}

CDXFDoublePoint CDXFProfilePlan::PartSize(double s, const CDXFSchedulePart& part) const
{
    return CDXFDoublePoint(kWidth * s * s, PartFoot(PartRows(*this, part), part.totals) * s * s);
}

CDXFDoublePoint CDXFUtils::RysujWykazStaliProfilowej(double x, double y, CString structureClass, double s)
{
    return CDXFDrawing::Transaction(m_drawing, [&] {
        if (!m_drawing)
            return CDXFDoublePoint();
        const CDXFProfilePlan plan(m_profiles, m_profileNumber);
        return plan.DrawPart(*m_drawing, x, y, structureClass, s, WholeOf(plan));
    });
}
