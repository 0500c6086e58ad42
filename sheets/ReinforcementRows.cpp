// The bar rows of the reinforcing-steel schedule and the bookkeeping of their steel grades.
#include "CDXFUtils.h"

#include "CDXFDrawing.h"
#include "sheets/CDXFReinforcingSteelRow.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Smooth (plain round) reinforcing steels; every other grade is ribbed.
const char* const kSmoothGrades[] = {"St0S", "St3S", "St3SX", "St3SY"};

// The schedule has room for this many grades.
constexpr int kMaxGrades = 3;

// The heaviest bar of the unit-mass table weighs less than this per metre; masses are sums of metres times it.
constexpr double kMassBound = 16;

}  // namespace

bool CDXFUtils::TakeGrade(const CString& grade)
{
    CString seen;
    // Each test looks again, so at most one of them takes the grade.
    if (!m_grades.Lookup(grade, seen) && m_reinforcementRows.empty()) {
        m_grades.SetAt(grade, "1");
        m_gradeNames[0] = grade;
    }
    if (!m_grades.Lookup(grade, seen) && m_gradeCount == kMaxGrades)
        m_gradeCount = kMaxGrades + 1;
    if (!m_grades.Lookup(grade, seen) && m_gradeCount == 2) {
        m_grades.SetAt(grade, "1");
        m_gradeNames[2] = grade;
        m_gradeCount = 3;
    }
    if (!m_grades.Lookup(grade, seen) && m_gradeCount == 1) {
        m_grades.SetAt(grade, "1");
        m_gradeNames[1] = grade;
        m_gradeCount = 2;
    }
    if (m_gradeCount <= kMaxGrades)
        return true;
    m_gradeCount = kMaxGrades;
    return false;
}

void CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, CString grade)
try {
    CDXFDrawing::Step step(m_drawing);
    // The row's metres as the schedule computes them; they enter the column, mass and grade totals.
    const double metres = count * length / 100;
    if (!FiniteRow({diameter, length, metres}, m_barMetreSum, metres, kMassBound))
        return;
    // The room comes first, so that a grade is never taken for a row that cannot be kept.
    m_reinforcementRows.reserve(m_reinforcementRows.size() + 1);
    if (TakeGrade(grade))
        m_reinforcementRows.emplace_back(diameter, length, count, grade);
    else
        ++m_droppedRows;  // reported when the schedule is drawn
} catch (...) {
    CDXFDrawing::Recover(m_drawing);
}

void CDXFUtils::UsunWierszeZTabeliStaliZbrojeniowej()
{
    m_reinforcementRows.clear();
    m_grades.RemoveAll();
    m_gradeCount = 1;
    m_droppedRows = 0;
    m_barMetreSum = 0;
}

int CDXFUtils::StalGladka(CString grade)
{
    for (const char* smooth : kSmoothGrades)
        if (grade.CompareNoCase(smooth) == 0)
            return 1;
    return 0;
}

void CDXFUtils::BubbleSort(double* values, int count)
{
    // The order a bubble sort leaves, in n log n: stable, and a NaN, which compares false with everything,
    // stays where it is with no value passing it, so each stretch between NaNs is sorted on its own.
    double* end = values + (count > 0 ? count : 0);
    for (double* first = values; first < end;) {
        double* last = std::find_if(first, end, [](double v) { return std::isnan(v); });
        std::stable_sort(first, last);
        first = last < end ? last + 1 : end;
    }
}

void CDXFUtils::SmoothGradesFirst()
{
    CString* names = m_gradeNames;
    // Only a ribbed first grade gives way; smooth, ribbed, smooth stays as it is.
    if (m_gradeCount < 2 || StalGladka(names[0]))
        return;
    if (StalGladka(names[1]))
        std::swap(names[0], names[1]);
    if (m_gradeCount == 3) {
        if (StalGladka(names[2]) && StalGladka(names[0]))
            std::swap(names[1], names[2]);
        else if (StalGladka(names[2]))
            std::swap(names[0], names[2]);
    }
}
