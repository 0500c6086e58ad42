// The bars given to a schedule one by one, and what its plan cannot show whole refused once all are read.
#pragma once

#include "CellValues.h"
#include "CrossChecks.h"
#include "Grades.h"
#include "RowReading.h"
#include "ScheduleColumns.h"
#include "Schedules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace dxfsheet {
namespace reading {

// Gives the bars to the schedule's own rows one by one and, once all are read, refuses what its plan
// cannot show whole: a fourth steel grade, more diameters in a grade than it has columns for; two grades
// that differ only in letter case are warned. The places of the rows a refusal may name are kept: the first row of
// each grade and diameter.
class BarCheck
{
public:
    BarCheck(RebarSchedule& schedule, Warnings& warnings) : m_schedule(schedule), m_warnings(warnings) {}

    // The bars taken so far, of every schedule.
    size_t Rows() const { return m_rows; }

    // elementCell: the row's element column, when the list has one; elementsCell: its number of identical
    // elements.
    void Add(const ReadBarRow& bar, const Cell& gradeCell, const Cell& diameterCell, const Cell& markCell,
             const Cell& elementCell, const Cell& elementsCell)
    {
        Part& part = PartOf(bar, elementCell, elementsCell, gradeCell);
        CDXFReinforcementRows& bars = *part.bars;
        const int grades = bars.Rows().empty() ? 0 : bars.GradeCount();
        RefuseBeyondLimit(m_rows++, gradeCell, Argument("bars", "pr\xC4\x99t\xC3\xB3w"));
        if (bars.Add(bar.diameter, bar.length, bar.count, bar.grade, bar.mark) == CDXFRowFate::FourthGrade)
            Fail(gradeCell.Where(), MessageId::FourthGrade,
                 {Quoted(bar.gradeText), part.Of(), Text(bars.GradeName(1)), Text(bars.GradeName(2)),
                  Text(bars.GradeName(3))});
        part.origins->push_back(RowOrigin(diameterCell));
        const int row = static_cast<int>(bars.Rows().size());
        if (part.seen.insert({std::string(bar.grade.GetString()), bar.diameter}).second)
            part.places[row] = Place{gradeCell.Where(), diameterCell.Where(), bar.gradeText};
        WarnSpelling(bar, gradeCell);
        // What the bars since the last row of totals come to, as the schedule computes and prints them and
        // as the printed tables' unit masses give them.
        using Plan = CDXFReinforcementPlan;
        const double metres = Plan::MetresOf(bars.Rows().back());
        const std::vector<double> tables = Plan::TableUnitMasses(bar.diameter);
        m_since.bars += 1;
        m_since.metres += metres;
        m_since.printedMetres += Printed(Plan::MetresText(metres));
        m_since.mass += metres * Plan::UnitMass(bar.diameter);
        m_since.printedMass += Printed(Plan::MassText(metres * Plan::UnitMass(bar.diameter)));
        m_since.tablesMass += metres * (tables.empty() ? 0 : tables.back());
        // Where each mark stands, for the message that names two alike; a list without marks keeps none.
        if (markCell.column || markCell.json || !part.marks.empty()) {
            part.marks.push_back(markCell.Where());
            part.markTexts.push_back(bar.markText);
        }
        if (bars.GradeCount() > grades) {
            std::optional<Message> warning = GradeWarning(bar.gradeText);
            if (warning && m_advised.insert(bar.gradeText).second) {
                warning->place = gradeCell.Where();
                m_warnings.Add(std::move(*warning));
            }
        }
    }

    // Checks a row of totals of the list against the bars since the one before: its mass and its total
    // length, each warned by its cell with both values.
    void Totals(const Row& row)
    {
        using Plan = CDXFReinforcementPlan;
        const Sums& sums = m_since;
        // The Polish is in the genitive: it follows "dla".
        const std::string n = std::to_string(sums.bars);
        const Argument bars(n + (sums.bars == 1 ? " bar" : " bars"), n + (sums.bars == 1 ? " pr\xC4\x99ta" : " pr\xC4\x99t\xC3\xB3w"));
        // A sum whose result the file does not hold is left as it is: the bars' own cells say so already.
        auto checkable = [](const Cell& cell) {
            return cell.Given() && !(cell.table && (cell.table->noResult || cell.table->error));
        };
        double given;
        if (checkable(row[kBarMass]) && CheckedNumber(row[kBarMass], {"total mass", "masa ca\xC5\x82kowita"}, m_warnings, given) &&
            !Agrees(row[kBarMass], given, {sums.mass, sums.printedMass, sums.tablesMass}, 2))
            m_warnings.Add(row[kBarMass].Where(), MessageId::TotalMassDiffersAbove,
                           {row[kBarMass].Written(), Plan::MassText(sums.mass).GetString(), bars});
        if (checkable(row[kBarTotalLength]) && CheckedNumber(row[kBarTotalLength], {"total length", "d\xC5\x82ugo\xC5\x9B\xC4\x87 ca\xC5\x82kowita"}, m_warnings, given) &&
            !Agrees(row[kBarTotalLength], given, {sums.metres, sums.printedMetres}, 2))
            m_warnings.Add(row[kBarTotalLength].Where(), MessageId::TotalLengthDiffersAbove,
                           {row[kBarTotalLength].Written(), Plan::MetresText(sums.metres).GetString(), bars});
        m_since = Sums();
    }

    // Refuses the first row, in the order they came, that a schedule cannot show whole; notes each grade
    // that is wider than the standard layout, once.
    void Finish() const
    {
        std::set<std::string> told;
        for (const std::unique_ptr<Part>& part : m_parts)
            Finish(*part, told);
    }

private:
    struct Place
    {
        Location grade, diameter;
        std::string gradeText;
    };

    // The bars of one schedule: the whole list's, or one element's.
    struct Part
    {
        CDXFReinforcementRows* bars = nullptr;
        std::vector<Location>* origins = nullptr;  // the row each bar was read from
        RebarElement* element = nullptr;  // null for the whole list
        Location firstElements;           // where its number of identical elements was given
        std::set<std::pair<std::string, double>> seen;
        std::map<int, Place> places;     // the first row of each grade and diameter
        std::vector<Location> marks;     // each row's mark cell, when the list has marks
        std::vector<std::string> markTexts;

        // " of the element B-1", for messages
        Argument Of() const
        {
            return element ? Argument(" of the element " + element->nameText, " elementu " + element->nameText)
                           : Argument("", "");
        }
    };

    Part& PartOf(const ReadBarRow& bar, const Cell& elementCell, const Cell& elementsCell, const Cell& gradeCell)
    {
        const bool named = elementCell.column || elementCell.json;
        if (!named && m_parts.empty()) {
            m_parts.push_back(std::make_unique<Part>());
            m_parts.back()->bars = &m_schedule.bars;
            m_parts.back()->origins = &m_schedule.origins;
        }
        if (!named && !m_parts.back()->element)
            return *m_parts.back();
        // A list that names elements: a row without one belongs to the element named after the sheet.
        std::string name = bar.elementText;
        CString converted = bar.element;
        if (name.empty()) {
            name = m_schedule.defaultElement;
            converted = ToCp1250(name, elementCell.Here());
            if (!m_toldUnnamed) {
                m_toldUnnamed = true;
                m_warnings.Add(named ? elementCell.Where() : gradeCell.Where(), MessageId::NoElementNamed, {Quoted(name)});
            }
        }
        auto found = m_partOf.find(name);
        if (found == m_partOf.end()) {
            m_schedule.parts.emplace_back();
            RebarElement& element = m_schedule.parts.back();
            element.name = converted;
            element.nameText = name;
            m_parts.push_back(std::make_unique<Part>());
            m_parts.back()->bars = &element.bars;
            m_parts.back()->origins = &element.origins;
            m_parts.back()->element = &element;
            found = m_partOf.emplace(name, m_parts.back().get()).first;
        }
        Part& part = *found->second;
        if (bar.elements > 0) {
            if (part.element->elements == 1 && part.firstElements.file.empty()) {
                part.element->elements = bar.elements;
                part.firstElements = elementsCell.Where();
            } else if (bar.elements != part.element->elements) {
                m_warnings.Add(elementsCell.Where(), MessageId::ElementCountDiffers,
                               {Quoted(name), std::to_string(part.element->elements), Where(part.firstElements),
                                std::to_string(bar.elements)});
            }
        }
        return part;
    }

    void Finish(const Part& part, std::set<std::string>& told) const
    {
        CDXFReinforcementOptions options = m_schedule.options;
        if (part.element)
            options.element = part.element->name;
        const CDXFReinforcementPlan plan(*part.bars, 0, 1, options);
        for (int g = 1; g <= plan.Grades(); ++g)
            if (plan.Wide(g) && told.insert(Text(plan.Grade(g))).second)
                m_schedule.notes.push_back(MakeMessage(
                    part.element ? MessageId::WideGradeOfElement : MessageId::WideGrade, Severity::Warning, Location(),
                    {Text(plan.Grade(g)), std::to_string(plan.ColumnsOf(g)), std::to_string(plan.Columns()),
                     part.element ? part.element->nameText : ""}));
        for (const CDXFBarNote& note : plan.Notes()) {
            // A grade's or a diameter's first row has its place kept.
            auto place = [&] { return part.places.at(note.row); };
            switch (note.fault) {
            case CDXFBarFault::GradeCaseOnly: {
                // As a grade spelt with other blanks: warned, and refused under --strict.
                const Place at = place();
                const Place& first = part.places.at(note.other);
                m_warnings.Add(at.grade, MessageId::GradeCaseOnlyGroup,
                               {Quoted(at.gradeText), Quoted(first.gradeText), Where(first.grade), part.Of()});
                break;
            }
            case CDXFBarFault::TooManyDiameters: {
                const Place at = place();
                const int columns = plan.Columns();
                Fail(at.diameter,
                     plan.Grades() == CDXFReinforcementRows::kMaxGrades ? MessageId::TooManyDiametersOfThree
                                                                        : MessageId::TooManyDiameters,
                     {Ordinal(static_cast<size_t>(columns) + 1), Millimetres(plan.Row(note.row).m_diameter),
                      at.gradeText, std::to_string(columns)});
            }
            case CDXFBarFault::DuplicateMark: {
                const size_t row = static_cast<size_t>(note.row - 1);
                if (row >= part.marks.size())
                    break;
                if (note.other == 0)
                    m_warnings.Add(part.marks[row], MessageId::NoMarkWhileOthers, {part.Of()});
                else
                    m_warnings.Add(part.marks[row], MessageId::MarkRepeated,
                                   {Quoted(part.markTexts[row]), Where(part.marks[static_cast<size_t>(note.other - 1)]),
                                    part.Of()});
                break;
            }
            case CDXFBarFault::NoUnitMass:
                break;  // refused as each row is read
            }
        }
    }


    static bool SameButCase(const std::string& a, const std::string& b)
    {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
                   return upper(x) == upper(y);
               });
    }

    // A grade spelt with other blanks or punctuation than one before it ("B500 SP", "B500-SP" beside
    // "B500SP") makes a group of its own: said once, at its first row. Letter case alone is the plan's
    // note, warned in Finish.
    void WarnSpelling(const ReadBarRow& bar, const Cell& gradeCell)
    {
        if (!m_spellings.insert(bar.gradeText).second)
            return;
        const std::string key = GradeKey(bar.gradeText);
        for (const auto& earlier : m_firstOfGrade)
            if (GradeKey(earlier.first) == key && !SameButCase(earlier.first, bar.gradeText)) {
                m_warnings.Add(gradeCell.Where(), MessageId::GradeSpeltOtherwise,
                               {Quoted(bar.gradeText), Quoted(earlier.first), Where(earlier.second)});
                break;
            }
        m_firstOfGrade.emplace_back(bar.gradeText, gradeCell.Where());
    }

    static std::string Text(const CString& grade) { return DXFCp1250ToUtf8(grade.GetString()); }

    RebarSchedule& m_schedule;
    Warnings& m_warnings;
    std::vector<std::unique_ptr<Part>> m_parts;  // in the order their first rows come
    std::map<std::string, Part*> m_partOf;      // by element name
    bool m_toldUnnamed = false;
    size_t m_rows = 0;
    std::set<std::string> m_advised;  // grades a warning was given of
    struct Sums
    {
        int bars = 0;
        double metres = 0, printedMetres = 0, mass = 0, printedMass = 0, tablesMass = 0;
    };
    Sums m_since;  // the bars since the last row of totals
    std::set<std::string> m_spellings;                               // each grade as written
    std::vector<std::pair<std::string, Location>> m_firstOfGrade;  // and where it first stands
};

}  // namespace reading
}  // namespace dxfsheet
