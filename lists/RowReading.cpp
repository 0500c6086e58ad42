/*
 * Reads one row of a bar list or a profile list into the values its schedule row is made from, and
 * checks the list's own totals against the plan's arithmetic. The cells that make up the row come
 * first and are refused when they do not fit. The given totals and masses are compared after that,
 * and a difference is only a warning: the row stays as read. TakeProfile then stores a profile row
 * together with its place in the input. The small functions near the end word ordinals and places
 * in both languages.
 */
#include "RowReading.h"
#include "CrossChecks.h"
#include "ScheduleColumns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dxfsheet {
namespace reading {

namespace {

const NumberRule kBarDiameterRule{{"a bar diameter in mm", "\xC5\x9Brednica pr\xC4\x99ta w mm"}};
const NumberRule kBarLengthRule{{"a bar length in cm greater than 0", "d\xC5\x82ugo\xC5\x9B\xC4\x87 pr\xC4\x99ta w cm wi\xC4\x99ksza od 0"}};
// The closing true is the rule's whole; zeroAllowed stays false, so 0 is refused as well as 2.5.
// In the Polish text a hex escape takes in every hex digit after it, so the "ce" that follows \x99
// has to be written \x63\x65, while the j can stand plain.
const NumberRule kBarCountRule{{"a whole number of bars, 1 or more", "ca\xC5\x82kowita liczba pr\xC4\x99t\xC3\xB3w, 1 lub wi\xC4\x99\x63\x65j"}, true};
const NumberRule kProfileCountRule{{"a whole number of pieces, 1 or more", "ca\xC5\x82kowita liczba sztuk, 1 lub wi\xC4\x99\x63\x65j"}, true};
const NumberRule kProfileLengthRule{{"a length in mm greater than 0", "d\xC5\x82ugo\xC5\x9B\xC4\x87 w mm wi\xC4\x99ksza od 0"}};
const Phrase kTotalLength{"total length", "d\xC5\x82ugo\xC5\x9B\xC4\x87 ca\xC5\x82kowita"};
const NumberRule kProfileUnitWeightRule{{"a weight in kg/m greater than 0", "ci\xC4\x99\xC5\xBC\x61r w kg/m wi\xC4\x99kszy od 0"}};

}  // namespace

// Cells are read in a fixed order, diameter first, so a row with several bad cells is refused for
// the earliest of them.
ReadBarRow ReadBar(const Row& row, size_t number, Warnings& warnings)
{
    using Plan = CDXFReinforcementPlan;
    ReadBarRow bar;
    bar.diameter = NumberOf(row[kBarDiameter], kBarDiameterRule);
    const std::vector<double>& known = Plan::Diameters();
    // The match is exact: a diameter slightly off a known one is refused, not rounded, and the
    // message lists the known ones.
    if (std::find(known.begin(), known.end(), bar.diameter) == known.end()) {
        std::string list;
        for (double d : known)
            list += (list.empty() ? "" : ", ") + Millimetres(d);
        Fail(row[kBarDiameter].Where(), MessageId::UnknownDiameter, {Millimetres(bar.diameter), list});
    }
    bar.length = NumberOf(row[kBarLength], kBarLengthRule);
    bar.count = static_cast<int>(NumberOf(row[kBarCount], kBarCountRule));
    bar.gradeText = TextOf(row[kBarGrade], true, {"a steel grade, such as B500SP", "gatunek stali, np. B500SP"}, bar.grade);

    if (row[kBarPosition].Given())
        bar.markText = MarkOf(row[kBarPosition], bar.mark);
    if (row[kBarElement].Given())
        bar.elementText = TextOf(row[kBarElement], false, {"the name of an element, such as B-1", "nazwa elementu, np. B-1"},
                                 bar.element);
    static const NumberRule kElementsRule{{"a whole number of identical elements, 1 or more", "ca\xC5\x82kowita liczba jednakowych element\xC3\xB3w, 1 lub wi\xC4\x99\x63\x65j"}, true};
    if (row[kBarElementCount].Given())
        bar.elements = static_cast<int>(NumberOf(row[kBarElementCount], kElementsRule));
    // The Polish is in the genitive: it follows "dla".
    auto theBar = [&] {
        const std::string n = std::to_string(number), d = Millimetres(bar.diameter), l = Millimetres(bar.length),
                          c = std::to_string(bar.count);
        return Argument("bar " + n + " (" + d + " mm, " + l + " cm, count " + c + ")",
                        "pr\xC4\x99ta " + n + " (" + d + " mm, " + l + " cm, liczba " + c + ")");
    };
    const CDXFReinforcingSteelRow asTaken(bar.diameter, bar.length, bar.count, bar.grade);
    // The length is turned into its printed text and read back. When that changes the number, the
    // warning shows both, while bar.length and asTaken keep the length as given.
    const CString printedLength = Plan::LengthText(bar.length);
    if (Printed(printedLength) != bar.length)
        warnings.Add(row[kBarLength].Where(), MessageId::LengthNotWholeCentimetre,
                     {row[kBarLength].Written(), printedLength.GetString(), Millimetres(bar.length)});
    const double totalLength = Plan::MetresOf(asTaken);
    const double printedTotal = Printed(Plan::MetresText(totalLength));
    const double unitMass = Plan::UnitMass(bar.diameter);
    std::vector<double> unitMasses = Plan::TableUnitMasses(bar.diameter);
    // A list may have been worked out from the computed unit mass or a tabulated one, and from the
    // full total length or the printed one. Every pairing counts as agreement: one tabulated mass
    // makes two unit masses, and with two lengths four accepted masses.
    unitMasses.insert(unitMasses.begin(), unitMass);
    std::vector<double> masses;
    for (double u : unitMasses)
        for (double metres : {totalLength, printedTotal})
            masses.push_back(metres * u);
    // Shared by the three checks below; && makes sure Agrees reads it only after CheckedNumber has
    // succeeded.
    double given;
    if (row[kBarTotalLength].Given() && CheckedNumber(row[kBarTotalLength], kTotalLength, warnings, given) &&
        !Agrees(row[kBarTotalLength], given, {totalLength, printedTotal}, 2))
        warnings.Add(row[kBarTotalLength].Where(), MessageId::TotalLengthDiffers,
                     {row[kBarTotalLength].Written(), Plan::MetresText(totalLength).GetString(), theBar()});
    // The warning quotes a single mass, from the unrounded total length and the computed unit
    // mass, though others are accepted.
    if (row[kBarMass].Given() && CheckedNumber(row[kBarMass], {"mass", "masa"}, warnings, given) &&
        !Agrees(row[kBarMass], given, masses, 2))
        warnings.Add(row[kBarMass].Where(), MessageId::MassDiffers,
                     {row[kBarMass].Written(), Plan::MassText(totalLength * unitMass).GetString(), theBar(),
                      Plan::UnitMassText(unitMass).GetString()});
    if (row[kBarUnitMass].Given() && CheckedNumber(row[kBarUnitMass], {"unit mass", "masa jednostkowa"}, warnings, given) &&
        !Agrees(row[kBarUnitMass], given, unitMasses, 3))
        warnings.Add(row[kBarUnitMass].Where(), MessageId::UnitMassDiffers,
                     {row[kBarUnitMass].Written(), Plan::UnitMassText(unitMass).GetString(), theBar()});
    return bar;
}

CDXFProfileSteelRow ReadProfile(const Row& row, size_t number, PositionCheck& positions, Warnings& warnings)
{
    CString profile, material;
    const int count = static_cast<int>(NumberOf(row[kProfileCount], kProfileCountRule));
    // TextOf gives the text for messages as its result and fills profile for the drawing, so this
    // must come before taken is built.
    const std::string name = TextOf(row[kProfileName], true, {"a profile, such as HEB 200", "profil, np. HEB 200"}, profile);
    const double length = NumberOf(row[kProfileLength], kProfileLengthRule);
    const double unitWeight = NumberOf(row[kProfileUnitWeight], kProfileUnitWeightRule);
    material = TextOf(row[kProfileMaterial], true, {"a steel grade, such as S235JR", "gatunek stali, np. S235JR"});
    const CDXFProfileSteelRow taken(count, profile, length, unitWeight, material,
                                    TextOf(row[kProfileRemarks], false, {"a remark", "uwaga"}));

    // The caller's PositionCheck has to be the same object for all rows of a list, since it
    // remembers that it has already warned.
    positions.Check(row[kProfilePosition], number, warnings);
    // The Polish is in the genitive: it follows "dla".
    auto theRow = [&] {
        const std::string rest = " (" + std::to_string(count) + " x " + name + ", " + Millimetres(length) + " mm)";
        return Argument("row " + std::to_string(number) + rest, "wiersza " + std::to_string(number) + rest);
    };
    const double metres = CDXFProfilePlan::MetresOf(taken);
    const double weight = CDXFProfilePlan::WeightOf(taken);
    double given;
    if (row[kProfileTotalLength].Given() && CheckedNumber(row[kProfileTotalLength], kTotalLength, warnings, given) &&
        !Agrees(row[kProfileTotalLength], given, {metres}, 2))
        warnings.Add(row[kProfileTotalLength].Where(), MessageId::TotalLengthDiffers,
                     {row[kProfileTotalLength].Written(), CDXFProfilePlan::NumberText(metres).GetString(), theRow()});
    if (row[kProfileTotalWeight].Given() && CheckedNumber(row[kProfileTotalWeight], {"weight", "ci\xC4\x99\xC5\xBC\x61r"}, warnings, given) &&
        !Agrees(row[kProfileTotalWeight], given, {weight}, 2))
        warnings.Add(row[kProfileTotalWeight].Where(), MessageId::WeightDiffers,
                     {row[kProfileTotalWeight].Written(), CDXFProfilePlan::NumberText(weight).GetString(), theRow()});
    return taken;
}

// The Polish ordinals are feminine: they go with "średnica".
Argument Ordinal(size_t n)
{
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    static const char* const kPolish[] = {"pierwsza", "druga", "trzecia", "czwarta", "pi\xC4\x85ta",
                                          "sz\xC3\xB3sta", "si\xC3\xB3\x64ma", "\xC3\xB3sma", "dziewi\xC4\x85ta", "dziesi\xC4\x85ta"};
    // Beyond the words come digits: 6 gives "6th" and "szósta", 11 gives "11th" and "11.". The
    // test for n >= 1 also keeps n - 1 from wrapping round at 0.
    return Argument(n >= 1 && n <= 5 ? kOrdinals[n - 1] : std::to_string(n) + "th",
                    n >= 1 && n <= 10 ? kPolish[n - 1] : std::to_string(n) + ".");
}

// Takes the most exact place known: column 3 of row 7 on a sheet is "cell C7", a text file gives
// its line, and without a line the text in what is used alike in both languages.
Argument Where(const Location& where)
{
    if (!where.sheet.empty() && where.line > 0) {
        const std::string cell = ColumnLetters(where.column) + std::to_string(where.line);
        return Argument("cell " + cell, "kom\xC3\xB3rka " + cell);
    }
    if (where.line > 0)
        return Argument("line " + std::to_string(where.line), "wiersz " + std::to_string(where.line));
    return where.what;
}

// Refuses a row beyond the most a list may have, naming its row.
void RefuseBeyondLimit(size_t rowsBefore, const Cell& cell, const Argument& rows)
{
    // The count excludes the new row, so a list may hold exactly kMaxListRows rows and the next
    // one is refused.
    if (rowsBefore < kMaxListRows)
        return;
    Location at = cell.Where();
    // The fault lies with the whole row, so a cell's column and its name are dropped from the
    // place.
    if (cell.column) {
        at.column = 0;
        at.what.clear();
    }
    Fail(at, MessageId::TooManyListRows, {std::to_string(kMaxListRows), rows});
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
    // The limit is checked before anything is stored. Rows and origins then grow together, so that
    // the same index in both means the same row; adding to one alone would make later messages
    // point at the wrong row.
    RefuseBeyondLimit(schedule.rows.Rows().size(), cell, Argument("profile rows", "wierszy profili"));
    schedule.rows.Add(row);  // every number is checked, so every total is finite
    schedule.origins.push_back(RowOrigin(cell));
}

}  // namespace reading

}  // namespace dxfsheet
