// The bar rows of the reinforcing-steel schedule and the bookkeeping of their steel grades.
#include "CDXFSchedulePlan.h"
#include "CDXFUtils.h"

#include "CDXFDrawing.h"
#include "sheets/SheetSort.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The heaviest bar of the unit-mass table weighs less than this per metre; masses are sums of metres times it.
constexpr double kMassBound = 16;

// The fewest rows room is made for at once.
constexpr size_t kFirstRoom = 16;

}  // namespace

bool CDXFReinforcementRows::TakeGrade(const CString& grade)
{
    auto seen = [&] { return std::find(m_taken.begin(), m_taken.end(), grade) != m_taken.end(); };
    // Each test looks again, so at most one of them takes the grade.
    if (!seen() && m_rows.empty()) {
        m_taken.push_back(grade);
        m_gradeNames[0] = grade;
    }
    if (!seen() && m_gradeCount == kMaxGrades)
        m_gradeCount = kMaxGrades + 1;
    if (!seen() && m_gradeCount == 2) {
        m_taken.push_back(grade);
        m_gradeNames[2] = grade;
        m_gradeCount = 3;
    }
    if (!seen() && m_gradeCount == 1) {
        m_taken.push_back(grade);
        m_gradeNames[1] = grade;
        m_gradeCount = 2;
    }
    if (m_gradeCount <= kMaxGrades)
        return true;
    m_gradeCount = kMaxGrades;
    return false;
}

CDXFRowFate CDXFReinforcementRows::Add(double diameter, double length, int count, const CString& grade)
{
    return Add(diameter, length, count, grade, CString());
}

CDXFRowFate CDXFReinforcementRows::Add(double diameter, double length, int count, const CString& grade,
                                       const CString& mark)
{
    // The row's metres as the schedule computes them; they enter the column, mass and grade totals, whose
    // sum of magnitudes bounds every total printed.
    const double metres = count * length / 100;
    const double sum = m_metreSum + std::fabs(metres);
    if (!std::isfinite(diameter) || !std::isfinite(length) || !std::isfinite(metres) || !std::isfinite(sum * kMassBound))
        return CDXFRowFate::NotFinite;
    // The room comes first, so that a grade is never taken for a row that cannot be kept; it grows by
    // half again each time, so that adding rows stays linear.
    if (m_rows.size() == m_rows.capacity()) {
        try {
            m_rows.reserve(std::max(kFirstRoom, m_rows.size() + m_rows.size() / 2));
        } catch (const std::bad_alloc&) {
            m_rows.reserve(m_rows.size() + 1);  // what is left may still hold one more
        }
    }
    m_taken.reserve(kMaxGrades);
    if (!TakeGrade(grade)) {
        ++m_droppedRows;
        return CDXFRowFate::FourthGrade;
    }
    m_rows.emplace_back(diameter, length, count, grade, mark);
    m_metreSum = sum;
    return CDXFRowFate::Added;
}

void CDXFReinforcementRows::Clear()
{
    m_rows.clear();
    m_taken.clear();
    m_gradeCount = 1;
    m_droppedRows = 0;
    m_metreSum = 0;
}

void CDXFReinforcementRows::Reorder(const CString* names)
{
    for (int g = 0; g < m_gradeCount; ++g)
        m_gradeNames[g] = names[g];
}

void CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, CString grade)
{
    CDXFDrawing::Transaction(m_drawing, [&] {
        if (m_bars.Add(diameter, length, count, grade) == CDXFRowFate::NotFinite)
            ReportNotFinite();
        // Rows of a fourth grade are reported when the schedule is drawn.
    });
}

void CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, CString grade,
                                                     CString mark)
{
    CDXFDrawing::Transaction(m_drawing, [&] {
        if (m_bars.Add(diameter, length, count, grade, mark) == CDXFRowFate::NotFinite)
            ReportNotFinite();
    });
}

void CDXFUtils::UsunWierszeZTabeliStaliZbrojeniowej()
{
    m_bars.Clear();
}

void CDXFUtils::BubbleSort(double* values, int count)
{
    DXFSheetSort(values, count);
}
