#include "RowReading.h"
#include "CrossChecks.h"
#include "ScheduleColumns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dxfsheet {
namespace reading {

namespace {

const NumberRule kBarDiameterRule{"a bar diameter in mm"};
const NumberRule kBarLengthRule{"a bar length in cm greater than 0"};
const NumberRule kBarCountRule{"a whole number of bars, 1 or more", true};
const NumberRule kProfileCountRule{"a whole number of pieces, 1 or more", true};
const NumberRule kProfileLengthRule{"a length in mm greater than 0"};
const NumberRule kProfileUnitWeightRule{"a weight in kg/m greater than 0"};

}  // namespace

ReadBarRow ReadBar(const Row& row, size_t number, Warnings& warnings)
{
    using Plan = CDXFReinforcementPlan;
    ReadBarRow bar;
    bar.diameter = NumberOf(row[kBarDiameter], kBarDiameterRule);
    const std::vector<double>& known = Plan::Diameters();
    if (std::find(known.begin(), known.end(), bar.diameter) == known.end()) {
        std::string list;
        for (double d : known)
            list += (list.empty() ? "" : ", ") + Millimetres(d);
        Fail(row[kBarDiameter].Where(), "no unit mass is known for a bar of " + Millimetres(bar.diameter) +
                                            " mm; expected one of " + list);
    }
    bar.length = NumberOf(row[kBarLength], kBarLengthRule);
    bar.count = static_cast<int>(NumberOf(row[kBarCount], kBarCountRule));
    bar.gradeText = TextOf(row[kBarGrade], true, "a steel grade, such as B500SP", bar.grade);

    if (row[kBarPosition].Given())
        bar.markText = MarkOf(row[kBarPosition], bar.mark);
    if (row[kBarElement].Given())
        bar.elementText = TextOf(row[kBarElement], false, "the name of an element, such as B-1", bar.element);
    static const NumberRule kElementsRule{"a whole number of identical elements, 1 or more", true};
    if (row[kBarElementCount].Given())
        bar.elements = static_cast<int>(NumberOf(row[kBarElementCount], kElementsRule));
    auto theBar = [&] {
        return "bar " + std::to_string(number) + " (" + Millimetres(bar.diameter) + " mm, " + Millimetres(bar.length) +
               " cm, count " + std::to_string(bar.count) + ")";
    };
    const CDXFReinforcingSteelRow asTaken(bar.diameter, bar.length, bar.count, bar.grade);
    const CString printedLength = Plan::LengthText(bar.length);
    if (Printed(printedLength) != bar.length)
        warnings.Add(row[kBarLength].Where(), "the length " + row[kBarLength].Written() +
                                                  " cm is not a whole centimetre; the schedule prints it as " +
                                                  printedLength.GetString() + ", while the totals take " +
                                                  Millimetres(bar.length));
    const double totalLength = Plan::MetresOf(asTaken);
    const double printedTotal = Printed(Plan::MetresText(totalLength));
    const double unitMass = Plan::UnitMass(bar.diameter);
    std::vector<double> unitMasses = Plan::TableUnitMasses(bar.diameter);
    unitMasses.insert(unitMasses.begin(), unitMass);
    std::vector<double> masses;
    for (double u : unitMasses)
        for (double metres : {totalLength, printedTotal})
            masses.push_back(metres * u);
    double given;
    if (row[kBarTotalLength].Given() && CheckedNumber(row[kBarTotalLength], "total length", warnings, given) &&
        !Agrees(row[kBarTotalLength], given, {totalLength, printedTotal}, 2))
        warnings.Add(row[kBarTotalLength].Where(), "the total length " + row[kBarTotalLength].Written() +
                                                       " m differs from " + Plan::MetresText(totalLength).GetString() +
                                                       " m, which the schedule computes for " + theBar());
    if (row[kBarMass].Given() && CheckedNumber(row[kBarMass], "mass", warnings, given) &&
        !Agrees(row[kBarMass], given, masses, 2))
        warnings.Add(row[kBarMass].Where(), "the mass " + row[kBarMass].Written() + " kg differs from " +
                                                Plan::MassText(totalLength * unitMass).GetString() +
                                                " kg, which the schedule computes for " + theBar() + " at " +
                                                Plan::UnitMassText(unitMass).GetString() + " kg/m");
    if (row[kBarUnitMass].Given() && CheckedNumber(row[kBarUnitMass], "unit mass", warnings, given) &&
        !Agrees(row[kBarUnitMass], given, unitMasses, 3))
        warnings.Add(row[kBarUnitMass].Where(), "the unit mass " + row[kBarUnitMass].Written() +
                                                    " kg/m differs from " + Plan::UnitMassText(unitMass).GetString() +
                                                    " kg/m, which the schedule takes for " + theBar());
    return bar;
}

CDXFProfileSteelRow ReadProfile(const Row& row, size_t number, PositionCheck& positions, Warnings& warnings)
{
    CString profile, material;
    const int count = static_cast<int>(NumberOf(row[kProfileCount], kProfileCountRule));
    const std::string name = TextOf(row[kProfileName], true, "a profile, such as HEB 200", profile);
    const double length = NumberOf(row[kProfileLength], kProfileLengthRule);
    const double unitWeight = NumberOf(row[kProfileUnitWeight], kProfileUnitWeightRule);
    material = TextOf(row[kProfileMaterial], true, "a steel grade, such as S235JR");
    const CDXFProfileSteelRow taken(count, profile, length, unitWeight, material,
                                    TextOf(row[kProfileRemarks], false, "a remark"));

    positions.Check(row[kProfilePosition], number, warnings);
    auto theRow = [&] {
        return "row " + std::to_string(number) + " (" + std::to_string(count) + " x " + name + ", " +
               Millimetres(length) + " mm)";
    };
    const double metres = CDXFProfilePlan::MetresOf(taken);
    const double weight = CDXFProfilePlan::WeightOf(taken);
    double given;
    if (row[kProfileTotalLength].Given() && CheckedNumber(row[kProfileTotalLength], "total length", warnings, given) &&
        !Agrees(row[kProfileTotalLength], given, {metres}, 2))
        warnings.Add(row[kProfileTotalLength].Where(), "the total length " + row[kProfileTotalLength].Written() +
                                                         " m differs from " + CDXFProfilePlan::NumberText(metres).GetString() +
                                                         " m, which the schedule computes for " + theRow());
    if (row[kProfileTotalWeight].Given() && CheckedNumber(row[kProfileTotalWeight], "weight", warnings, given) &&
        !Agrees(row[kProfileTotalWeight], given, {weight}, 2))
        warnings.Add(row[kProfileTotalWeight].Where(), "the weight " + row[kProfileTotalWeight].Written() +
                                                         " kg differs from " + CDXFProfilePlan::NumberText(weight).GetString() +
                                                         " kg, which the schedule computes for " + theRow());
    return taken;
}

std::string Ordinal(size_t n)
{
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    return n >= 1 && n <= 5 ? kOrdinals[n - 1] : std::to_string(n) + "th";
}

std::string Where(const Location& where)
{
    if (!where.sheet.empty() && where.line > 0)
        return "cell " + ColumnLetters(where.column) + std::to_string(where.line);
    return where.line > 0 ? "line " + std::to_string(where.line) : where.what;
}

// Refuses a row beyond the most a list may have, naming its row.
void RefuseBeyondLimit(size_t rowsBefore, const Cell& cell, const char* rowsName)
{
    if (rowsBefore < kMaxListRows)
        return;
    Location at = cell.Where();
    if (cell.column) {
        at.column = 0;
        at.what.clear();
    }
    Fail(at, "more than " + std::to_string(kMaxListRows) + " " + rowsName +
                 "; split the list into schedules of at most that many rows");
}

Location RowOrigin(const Cell& cell)
{
    Location at = cell.Where();
    at.column = 0;
    at.what.clear();
    return at;
}

void TakeProfile(ProfileSchedule& schedule, const CDXFProfileSteelRow& row, const Cell& cell)
{
    RefuseBeyondLimit(schedule.rows.Rows().size(), cell, "profile rows");
    schedule.rows.Add(row);  // every number is checked, so every total is finite
    schedule.origins.push_back(RowOrigin(cell));
}

}  // namespace reading

}  // namespace dxfsheet
