// The two schedules as models: their rows, and everything a drawing of them prints, worked out before
// anything is drawn. CDXFUtils draws these plans; a tool that checks a list asks the same ones.
#pragma once

#include "DXFExport.h"

#include "DXFString.h"

#include <vector>

/// One bar row of the reinforcing-steel schedule, as the host entered it.
class CDXFReinforcingSteelRow
{
public:
    /// Keeps a row's values as they are.
    /// \param diameter the bar diameter in mm
    /// \param length the length of one bar in cm
    /// \param count the number of bars
    /// \param grade the steel grade
    /// \param mark the bar's own mark, as the drawing names it ("12", "12a"); empty for none
    CDXFReinforcingSteelRow(double diameter, double length, int count, const dxf::CString& grade,
                            const dxf::CString& mark = dxf::CString())
        : m_diameter(diameter), m_length(length), m_count(count), m_grade(grade), m_mark(mark)
    {
    }

    double m_diameter;     ///< bar diameter, mm
    double m_length;       ///< length of one bar, cm
    int m_count;           ///< number of bars
    dxf::CString m_grade;  ///< steel grade, compared byte for byte
    dxf::CString m_mark;   ///< the bar's own mark, empty for none
};

/// One item of the steel-profile schedule, as the host entered it.
class CDXFProfileSteelRow
{
public:
    /// Keeps a row's values as they are.
    /// \param count the number of pieces
    /// \param profile the profile, such as "IPE 160"
    /// \param length the length of a piece in mm
    /// \param unitWeight the weight in kg/m
    /// \param material the material, such as "S235JR"
    /// \param remarks the remarks column
    CDXFProfileSteelRow(int count, const dxf::CString& profile, double length, double unitWeight,
                        const dxf::CString& material, const dxf::CString& remarks)
        : m_count(count), m_profile(profile), m_length(length), m_unitWeight(unitWeight), m_material(material),
          m_remarks(remarks)
    {
    }

    int m_count;              ///< number of pieces
    dxf::CString m_profile;   ///< profile designation
    double m_length;          ///< length of one piece, mm
    double m_unitWeight;      ///< weight per running metre, kg/m
    dxf::CString m_material;  ///< steel grade
    dxf::CString m_remarks;   ///< free text
};

/// What became of a row offered to a schedule.
enum class CDXFRowFate
{
    Added,        ///< the row is in the schedule
    NotFinite,    ///< a number of the row, or a total it enters, is not finite: the row is not added
    FourthGrade,  ///< the schedule holds three steel grades already: the row is dropped
};

/// The bar rows of a reinforcing-steel schedule and the bookkeeping of their steel grades: the first
/// three distinct grades (compared byte for byte) are taken, in the order they come; rows of a further
/// grade are dropped.
class DXFDRAWING_API CDXFReinforcementRows
{
public:
    /// The schedule has room for this many steel grades.
    static constexpr int kMaxGrades = 3;

    /// Offers a row to the schedule; on a failed allocation it throws and nothing has changed.
    /// \param diameter the bar diameter in mm
    /// \param length the length of a bar in cm
    /// \param count the number of bars
    /// \param grade the steel grade
    /// \return whether the row was added, and why not
    CDXFRowFate Add(double diameter, double length, int count, const dxf::CString& grade);
    /// Offers a row with its own mark, which the schedule prints in its NR column when every row has a mark
    /// of its own (see CDXFReinforcementPlan::MarkText).
    /// \param diameter the bar diameter in mm
    /// \param length the length of a bar in cm
    /// \param count the number of bars
    /// \param grade the steel grade
    /// \param mark the bar's mark, such as "12" or "12a"; empty for none
    /// \return whether the row was added, and why not
    CDXFRowFate Add(double diameter, double length, int count, const dxf::CString& grade, const dxf::CString& mark);
    /// Removes every row and forgets the grades (the names themselves stay until overwritten).
    void Clear();

    /// Returns the rows.
    /// \return the rows in the order they were added
    const std::vector<CDXFReinforcingSteelRow>& Rows() const { return m_rows; }
    /// Returns how many grades were taken.
    /// \return 1 to 3; 1 while there are none
    int GradeCount() const { return m_gradeCount; }
    /// Returns a grade name in the bookkeeping's order.
    /// \param g 1 to GradeCount()
    /// \return the grade, as its first row spelt it
    const dxf::CString& GradeName(int g) const { return m_gradeNames[g - 1]; }
    /// Returns how many rows of a fourth grade were dropped since the rows were last removed.
    /// \return the number of rows dropped
    int DroppedRows() const { return m_droppedRows; }
    /// Puts the grade names in a new order, as a drawing leaves them (smooth grades first).
    /// \param names GradeCount() names, a reordering of the present ones
    void Reorder(const dxf::CString* names);
    /// Sets grade name 1 to the empty string, as a drawing of no rows leaves it.
    void ForgetFirstGrade() { m_gradeNames[0].Empty(); }

private:
    /// Enters a grade unless it is there; returns false when it would be a fourth.
    bool TakeGrade(const dxf::CString& grade);

    std::vector<CDXFReinforcingSteelRow> m_rows;
    std::vector<dxf::CString> m_taken;  // the grades taken, each once
    int m_gradeCount = 1;
    dxf::CString m_gradeNames[kMaxGrades];
    int m_droppedRows = 0;
    double m_metreSum = 0;  // magnitudes of the rows' total lengths, m
};

/// A reason a reinforcement schedule cannot show a bar row whole.
enum class CDXFBarFault
{
    NoUnitMass,        ///< its diameter has no unit mass in the table: the schedule prints 0.000 kg/m
    TooManyDiameters,  ///< its diameter is one more than its grade has columns for; the bars of the grade's
                       ///< largest diameters are listed, but left out of the totals
    GradeCaseOnly,     ///< its grade differs from another only in letter case, so its diameters head both groups
    DuplicateMark,     ///< its mark is that of an earlier row (or it has none where others have), so the rows are
                       ///< numbered 1, 2, 3 ... instead of their marks
};

/// A bar row the schedule cannot show whole, and why.
struct CDXFBarNote
{
    CDXFBarFault fault;  ///< why
    int row;             ///< the first row of the fault, 1 for the first one added
    int other;           ///< GradeCaseOnly: the first row of the other spelling; TooManyDiameters: the group;
                         ///< DuplicateMark: the first row of the mark (0 for a row without one); else 0
};

/// What a host may ask of a reinforcing-steel schedule beyond its standard layout; the defaults draw it as
/// it has always been drawn.
struct CDXFReinforcementOptions
{
    /// A grade with more distinct diameters than the standard columns gets one column for each, its group
    /// and everything right of it moved right; off, the bars of the further diameters are left out of the
    /// totals and reported (message 9).
    bool wideGroups = false;
    /// A row under the table gives the mass of every grade together ("MASA CAŁKOWITA [kg]"), for all the
    /// identical elements when their masses are printed.
    bool grandTotal = false;
    /// The unit masses are the two-decimal values of the printed tables engineers check by hand (1.58, 2.00,
    /// 2.47 ... kg/m), printed with two decimals, and a grade's mass is the sum of its column masses as
    /// printed, so that the printed figures add up; off, the schedule's own three-decimal masses.
    bool twoDecimalUnitMasses = false;
    /// The element the schedule is of, after its title ("WYKAZ STALI ZBROJENIOWEJ – B-1"); empty, the title
    /// stands alone.
    dxf::CString element;
};

class CDXFDrawing;
struct CDXFDoublePoint;

/// Where something of a table is drawn: a box in drawing units, its sides along the axes.
struct CDXFTableBox
{
    double x0 = 1;  ///< the left side; x0 > x1 for no box
    double y0 = 1;  ///< the bottom
    double x1 = 0;  ///< the right side
    double y1 = 0;  ///< the top

    /// Tells whether there is no box.
    /// \return true for the box of nothing
    bool Empty() const { return x0 > x1; }
};

/// One part of a reinforcing-steel schedule continued over several tables: a run of its bar rows under the
/// schedule's whole heading; the last part alone has the empty rows, the totals and the lines under the table.
struct CDXFSchedulePart
{
    int first = 1;        ///< its first bar row, 1 for the schedule's first
    int last = 0;         ///< its last bar row; last < first for a part of no rows
    int sheet = 0;        ///< the sheet it stands on, 0 for the first
    int place = 0;        ///< its place on that sheet, 0 for the leftmost
    bool totals = true;   ///< the schedule's last part: it ends with the totals
};

/// Everything a drawing of the reinforcing-steel schedule prints, worked out from its rows: the grades
/// in the order they are drawn, the diameter columns of each grade with their totals, each row's place
/// and texts, and the rows it cannot show whole. Texts are what the drawing prints, rounded alike.
class DXFDRAWING_API CDXFReinforcementPlan
{
public:
    /// Where a grade's diameters stand in the diameter column.
    enum Position
    {
        kCentre,  ///< the column is not split
        kLeft,    ///< the smooth half of a split column
        kRight,   ///< the ribbed half
    };

    /// Works out the schedule of the rows as it is drawn now; the plan reads the rows, which must outlive it
    /// unchanged.
    /// \param rows the rows and their grades
    /// \param a non-zero adds a row of the masses for b identical elements (not when b is 1)
    /// \param b the number of identical elements
    /// \param options what the host asks beyond the standard layout
    CDXFReinforcementPlan(const CDXFReinforcementRows& rows, int a = 0, int b = 1,
                          const CDXFReinforcementOptions& options = CDXFReinforcementOptions());

    // --- The rules of every schedule ---------------------------------------------------------------
    /// Returns the mass of a bar per metre as the schedule takes it.
    /// \param diameter the bar diameter in mm (within 0.001 of a table diameter)
    /// \return the mass in kg/m, 0 for a diameter not in the table
    static double UnitMass(double diameter);
    /// Returns the unit mass of a diameter to two decimals, as the printed tables give it (0.40 for 8 mm).
    /// \param diameter the bar diameter in mm
    /// \return the mass in kg/m, 0 for a diameter not in the table
    static double TwoDecimalUnitMass(double diameter);
    /// Returns the unit masses of a diameter that the printed tables engineers use give: the three-decimal
    /// value and the two-decimal one, besides the schedule's own (which usually is the first).
    /// \param diameter the bar diameter in mm
    /// \return the masses in kg/m, none for a diameter not in the table
    static std::vector<double> TableUnitMasses(double diameter);
    /// Returns the diameters the schedule knows a unit mass for.
    /// \return the diameters in mm, ascending
    static const std::vector<double>& Diameters();
    /// Tells a smooth steel grade from a ribbed one (letter case ignored).
    /// \param grade the steel grade
    /// \return true for a smooth grade
    static bool Smooth(const dxf::CString& grade);
    /// Returns the smooth grades; every other grade is ribbed.
    /// \return the grades as the schedule spells them
    static const std::vector<dxf::CString>& SmoothGrades();
    /// Returns how many diameter columns each grade has in a schedule of so many grades.
    /// \param grades the number of grades, 1 to 3
    /// \return 4, or 3 with three grades
    static int ColumnsPerGrade(int grades) { return grades == CDXFReinforcementRows::kMaxGrades ? 3 : 4; }
    /// Returns the total length of a row: count times length.
    /// \param row the row
    /// \return the length in metres, unrounded
    static double MetresOf(const CDXFReinforcingSteelRow& row) { return row.m_count * row.m_length / 100; }
    /// Returns the schedule's text of a bar length: whole centimetres.
    /// \param length the length in cm
    /// \return the text printed in the length column
    static dxf::CString LengthText(double length);
    /// Returns the schedule's text of a total length: two decimals.
    /// \param metres the length in m
    /// \return the text printed
    static dxf::CString MetresText(double metres);
    /// Returns the schedule's text of a mass: two decimals.
    /// \param mass the mass in kg
    /// \return the text printed
    static dxf::CString MassText(double mass);
    /// Returns the schedule's text of a unit mass: three decimals.
    /// \param unitMass the mass in kg/m
    /// \return the text printed
    static dxf::CString UnitMassText(double unitMass);

    /// Returns the width of the drawn table at scale 1, as its drawing returns it.
    /// \return the right edge W
    double Width() const;
    /// Returns the title over the table.
    /// \return "WYKAZ STALI ZBROJENIOWEJ", with " – " and the element after it when the options name one
    dxf::CString Title() const;

    // --- Continued tables ----------------------------------------------------------------------------
    /// The smallest height of a text on paper that a schedule counts as legible, in mm (ISO 3098's least
    /// height for the notes of a drawing).
    static constexpr double kLegibleTextMm = 1.8;
    /// Returns the height of the texts the continuation rule measures: the bar rows, their totals and the
    /// totals' labels (the heading's smaller texts and the title are not measured).
    /// \return the height in table units at scale 1
    static double BodyTextHeight();
    /// Returns the height of a part of the schedule at scale 1, from the top of its title to the room under
    /// it, as the tables of a sheet stack.
    /// \param rows the bar rows of the part
    /// \param totals whether it is the last part, with the empty rows, totals and lines under the table
    /// \return the height in table units
    double PartHeight(int rows, bool totals) const;
    /// Splits the schedule into parts that each fit a sheet: as many rows in a part as the sheet's height
    /// holds, parts side by side while the sheet's width holds them, then on the next sheet. A schedule that
    /// fits the sheet whole is one part.
    /// \param s the scale the schedule is drawn at
    /// \param sheetWidth, sheetHeight the room on a sheet, in drawing units
    /// \return the parts in the order of their rows; none when not even the heading and one row, or the
    ///         last part, fits the sheet
    std::vector<CDXFSchedulePart> Parts(double s, double sheetWidth, double sheetHeight) const;
    /// Returns the part that begins at a row and fits a height: the rows left with the totals when they fit,
    /// else as many rows as fit (the totals then follow in a later part). For a host that lays parts out in
    /// rooms of its own; its sheet and place are 0.
    /// \param first the part's first bar row, 1 to Rows() + 1 (Rows() + 1: the totals alone)
    /// \param s the scale the schedule is drawn at
    /// \param height the room's height, in drawing units
    /// \return the part; one of no rows and without the totals when not even the heading and one row fit
    CDXFSchedulePart NextPart(int first, double s, double height) const;
    /// Draws one part of the schedule: its rows under the whole heading (the title followed by " (cd.)" on
    /// every part after the first), and on the last part the totals and the lines under the table. It reports
    /// nothing: a host asks Overflow() and Notes() of the plan.
    /// \param drawing the drawing
    /// \param x, y the top-left corner of the part's table
    /// \param concrete the concrete class written under the last part
    /// \param s the scale of every length and text height
    /// \param part the part, as Parts gives it
    /// \return the width and height of the part, multiplied by s once more, as RysujWykazStaliZbrojeniowej does
    CDXFDoublePoint DrawPart(CDXFDrawing& drawing, double x, double y, const dxf::CString& concrete, double s,
                             const CDXFSchedulePart& part) const;
    /// Returns the size DrawPart gives a part, without drawing it.
    /// \param s the scale of every length and text height
    /// \param part the part, as Parts or NextPart gives it
    /// \return the width and height of the part, multiplied by s once more
    CDXFDoublePoint PartSize(double s, const CDXFSchedulePart& part) const;
    /// Returns where a bar row is drawn in the schedule drawn whole (RysujWykazStaliZbrojeniowej): its cells
    /// from the table's left edge to its right one, between the rules over and under it.
    /// \param i 1 to Rows()
    /// \param x, y the top-left corner of the table, as it was drawn
    /// \param s the scale it was drawn at
    /// \return the box in drawing units; an empty one for a row the schedule does not hold
    CDXFTableBox RowBox(int i, double x, double y, double s) const;
    /// Returns where a bar row is drawn in a part of the schedule (DrawPart).
    /// \param i 1 to Rows()
    /// \param x, y the top-left corner of the part's table, as it was drawn
    /// \param s the scale it was drawn at
    /// \param part the part, as Parts gives it
    /// \return the box in drawing units; an empty one when the part does not hold the row
    CDXFTableBox RowBox(int i, double x, double y, double s, const CDXFSchedulePart& part) const;

    // --- Grades -------------------------------------------------------------------------------------
    /// Returns how many grade groups are drawn.
    /// \return 1 to 3; 1 for no rows
    int Grades() const { return m_grades; }
    /// Returns how many diameter columns each group has in the standard layout.
    /// \return 4, or 3 with three grades
    int Columns() const { return m_columns; }
    /// Returns how many diameter columns a group has: the standard number, or with wide groups as many as
    /// its diameters when they are more.
    /// \param g 1 to Grades()
    /// \return Columns() or more
    int ColumnsOf(int g) const { return m_width[g - 1]; }
    /// Tells whether a group is wider than the standard layout.
    /// \param g 1 to Grades()
    /// \return true when it has more columns than Columns()
    bool Wide(int g) const { return ColumnsOf(g) > Columns(); }
    /// Returns how many diameter columns the groups have together.
    /// \return the sum of ColumnsOf(g)
    int AllColumns() const;
    /// Returns the options the plan was worked out with.
    /// \return the options
    const CDXFReinforcementOptions& Options() const { return m_options; }
    /// Returns a grade name in drawing order (smooth grades first).
    /// \param g 1 to Grades()
    /// \return the grade, as the schedule prints it over its group
    const dxf::CString& Grade(int g) const { return m_names[g - 1]; }
    /// Tells whether a group's grade is smooth steel.
    /// \param g 1 to Grades()
    /// \return true when it gets the smooth sign
    bool IsSmooth(int g) const { return m_smooth[g - 1]; }
    /// Returns where a group's diameters stand in the diameter column.
    /// \param g 1 to Grades()
    /// \return the position of its rows' diameters
    Position PositionOf(int g) const { return m_position[g - 1]; }
    /// Tells whether the diameter column is split into a smooth and a ribbed half.
    /// \return true when the schedule holds both
    bool Split() const;
    /// Returns the grades as the line under the table lists them.
    /// \return the grades in the order before smooth first, ", " between them
    const dxf::CString& SteelList() const { return m_steelList; }
    /// Tells whether the masses for several identical elements are printed.
    /// \return true when a was non-zero and b is not 1
    bool PerElement() const { return m_perElement; }
    /// Returns the number of identical elements.
    /// \return b as given
    int Elements() const { return m_elements; }

    // --- Diameter columns ---------------------------------------------------------------------------
    /// Returns how many columns a group fills.
    /// \param g 1 to Grades()
    /// \return 0 to ColumnsOf(g)
    int DiametersOf(int g) const { return static_cast<int>(m_diameters[g - 1].size()); }
    /// Returns the diameter of a column.
    /// \param g 1 to Grades()
    /// \param j 1 to DiametersOf(g)
    /// \return the diameter in mm (ascending with j)
    double Diameter(int g, int j) const { return m_diameters[g - 1][static_cast<size_t>(j - 1)]; }
    /// Returns the columns of a group in the order their texts are drawn.
    /// \param g 1 to Grades()
    /// \return the columns j
    const std::vector<int>& DrawingOrder(int g) const { return m_order[g - 1]; }
    /// Returns the total bar length of a column.
    /// \param g 1 to Grades()
    /// \param j 1 to DiametersOf(g)
    /// \return the length in m, unrounded
    double Metres(int g, int j) const { return m_metres[g - 1][static_cast<size_t>(j - 1)]; }
    /// Returns the unit mass of a column.
    /// \param g 1 to Grades()
    /// \param j 1 to DiametersOf(g)
    /// \return the mass in kg/m
    double UnitMassOf(int g, int j) const { return m_unitMass[g - 1][static_cast<size_t>(j - 1)]; }
    /// Returns the mass of a column.
    /// \param g 1 to Grades()
    /// \param j 1 to DiametersOf(g)
    /// \return the mass in kg, unrounded
    double Mass(int g, int j) const { return Metres(g, j) * UnitMassOf(g, j); }
    /// Returns the mass of a group for one element.
    /// \param g 1 to Grades()
    /// \return the mass in kg, unrounded
    double GradeMass(int g) const { return m_gradeMass[g - 1]; }
    /// Returns the mass of a group for all the elements.
    /// \param g 1 to Grades()
    /// \return the mass in kg, unrounded
    double ElementsMass(int g) const { return m_gradeMass[g - 1] * m_elements; }
    /// Returns the mass of every grade together: for all the elements when their masses are printed, else
    /// for one.
    /// \return the mass in kg, unrounded, summed in drawing order
    double TotalMass() const;
    /// Returns the mass of the smooth or of the ribbed grades for one element.
    /// \param smooth true for the smooth grades
    /// \return the mass in kg, unrounded
    double SteelMass(bool smooth) const;

    // --- Rows ----------------------------------------------------------------------------------------
    /// Tells whether the NR column prints the rows' own marks: every row has one and no two are alike.
    /// \return false for rows numbered 1, 2, 3 ...
    bool OwnMarks() const { return m_ownMarks; }
    /// Returns what the NR column prints for a row: its own mark, or its number.
    /// \param i 1 to Rows()
    /// \return the mark, or i formatted "%d"
    dxf::CString MarkText(int i) const;
    /// Returns how many rows are listed.
    /// \return the number of rows
    int Rows() const { return static_cast<int>(m_groupOf.size()); }
    /// Returns the group of a row.
    /// \param i 1 to Rows()
    /// \return 1 to Grades()
    int GroupOf(int i) const { return m_groupOf[static_cast<size_t>(i - 1)]; }
    /// Returns the column of a row in its group.
    /// \param i 1 to Rows()
    /// \return 1 to ColumnsOf(GroupOf(i)), 0 when its diameter has none (it is left out of the totals)
    int ColumnOf(int i) const { return m_columnOf[static_cast<size_t>(i - 1)]; }
    /// Returns the total length of a row as its totals take it.
    /// \param i 1 to Rows()
    /// \return the length in m, unrounded
    double RowMetres(int i) const { return MetresOf(Row(i)); }
    /// Returns the mass of a row at the schedule's unit mass.
    /// \param i 1 to Rows()
    /// \return the mass in kg, unrounded
    double RowMass(int i) const { return RowMetres(i) * UnitMassFor(Row(i).m_diameter); }
    /// Returns the unit mass the plan takes for a diameter: the schedule's, or the two-decimal one.
    /// \param diameter the bar diameter in mm
    /// \return the mass in kg/m
    double UnitMassFor(double diameter) const
    {
        return m_options.twoDecimalUnitMasses ? TwoDecimalUnitMass(diameter) : UnitMass(diameter);
    }
    /// Returns the text of a column's unit mass: three decimals, or two with the two-decimal masses.
    /// \param g 1 to Grades()
    /// \param j 1 to DiametersOf(g)
    /// \return the text printed
    dxf::CString UnitMassTextOf(int g, int j) const;
    /// Returns a row as entered.
    /// \param i 1 to Rows()
    /// \return the row
    const CDXFReinforcingSteelRow& Row(int i) const { return (*m_rows)[static_cast<size_t>(i - 1)]; }
    /// Returns the rows the schedule cannot show whole; rows of a fourth grade, which were dropped, are
    /// counted by CDXFReinforcementRows::DroppedRows.
    /// \return the notes, by their first row
    const std::vector<CDXFBarNote>& Notes() const { return m_notes; }
    /// Tells whether a row was left out of the totals for want of a column.
    /// \return true when some row has no column
    bool Overflow() const { return m_overflow; }

private:
    const std::vector<CDXFReinforcingSteelRow>* m_rows;
    int m_grades = 1;
    int m_columns = 4;
    int m_width[CDXFReinforcementRows::kMaxGrades] = {4, 4, 4};
    CDXFReinforcementOptions m_options;
    bool m_perElement = false;
    int m_elements = 1;
    dxf::CString m_names[CDXFReinforcementRows::kMaxGrades];
    bool m_smooth[CDXFReinforcementRows::kMaxGrades] = {};
    Position m_position[CDXFReinforcementRows::kMaxGrades] = {};
    dxf::CString m_steelList;
    std::vector<double> m_diameters[CDXFReinforcementRows::kMaxGrades];
    std::vector<int> m_order[CDXFReinforcementRows::kMaxGrades];
    std::vector<double> m_unitMass[CDXFReinforcementRows::kMaxGrades];
    std::vector<double> m_metres[CDXFReinforcementRows::kMaxGrades];
    double m_gradeMass[CDXFReinforcementRows::kMaxGrades] = {};
    std::vector<unsigned char> m_groupOf;
    std::vector<int> m_columnOf;
    std::vector<CDXFBarNote> m_notes;
    bool m_overflow = false;
    bool m_ownMarks = false;
};

/// The steel of several reinforcement schedules together, one for each element of a structure: per grade
/// and diameter the total length and mass over all of them (each for all its identical elements), each
/// grade's mass and the mass of all. A summary table under the schedules prints it.
class DXFDRAWING_API CDXFReinforcementSummary
{
public:
    /// One line of the summary: a diameter of a grade.
    struct Line
    {
        dxf::CString grade;  ///< the steel grade, as the schedules print it
        bool smooth;         ///< a smooth grade (not ribbed)
        double diameter;  ///< mm
        double metres;    ///< total length, m
        double unitMass;  ///< kg/m, as the schedules take it
        double mass;      ///< kg, unrounded
    };

    /// Adds the columns of a schedule's plan, for all its identical elements when their masses are printed.
    /// \param plan the schedule of one element
    void Add(const CDXFReinforcementPlan& plan);
    /// Returns the lines: smooth grades first, then ribbed, each group of grades in the order they came,
    /// the diameters of a grade ascending.
    /// \return the lines
    std::vector<Line> Lines() const;
    /// Returns the mass of a grade over every schedule added.
    /// \param grade the grade, compared byte for byte
    /// \return the mass in kg, unrounded
    double GradeMass(const dxf::CString& grade) const;
    /// Returns the mass of every grade together.
    /// \return the mass in kg, unrounded
    double Total() const;
    /// Returns the width of the summary table at scale 1.
    /// \return the width
    static double Width();
    /// Returns how many lines the table has over the mass of all: a line for each grade and diameter and one
    /// after each grade for its mass.
    /// \return the number of lines, as a part counts its rows
    int Rows() const;
    /// Returns the height of a part of the table at scale 1, from the top of its title to the room under it.
    /// \param rows the lines of the part
    /// \param totals whether it is the last part, which ends with the mass of all
    /// \return the height in table units
    static double PartHeight(int rows, bool totals);
    /// Returns the part of the table that begins at a line and fits a height, by the rule of
    /// CDXFReinforcementPlan::NextPart.
    /// \param first the part's first line, 1 to Rows() + 1
    /// \param s the scale of the table
    /// \param height the room's height, in drawing units
    /// \return the part; one of no lines and without the totals when not even the heading and one line fit
    CDXFSchedulePart NextPart(int first, double s, double height) const;
    /// Draws the summary table ("ZESTAWIENIE STALI ZBROJENIOWEJ"): a line per grade and diameter, a line of each
    /// grade's mass after its diameters, and the mass of all ("MASA CAŁKOWITA [kg]") at the foot.
    /// \param drawing the drawing
    /// \param x, y the top-left corner
    /// \param s the scale of every length and text height
    /// \return the width and height of the table, multiplied by s once more
    CDXFDoublePoint Draw(CDXFDrawing& drawing, double x, double y, double s) const;
    /// Draws a part of the table: its lines under the whole heading (the title followed by " (cd.)" on every
    /// part after the first), and on the last part the mass of all.
    /// \param drawing the drawing
    /// \param x, y the top-left corner of the part's table
    /// \param s the scale of every length and text height
    /// \param part the part, as NextPart gives it
    /// \return the width and height of the part, multiplied by s once more
    CDXFDoublePoint DrawPart(CDXFDrawing& drawing, double x, double y, double s, const CDXFSchedulePart& part) const;
    /// Returns the size DrawPart gives a part, without drawing it.
    /// \param s the scale of every length and text height
    /// \param part the part, as NextPart gives it
    /// \return the width and height of the part, multiplied by s once more
    CDXFDoublePoint PartSize(double s, const CDXFSchedulePart& part) const;

private:
    struct Grade
    {
        dxf::CString name;
        bool smooth;
        std::vector<Line> lines;  // ascending
    };
    std::vector<Grade> m_grades;
};

/// The rows of a steel-profile schedule.
class DXFDRAWING_API CDXFProfileRows
{
public:
    /// Offers a row to the schedule; on a failed allocation it throws and nothing has changed.
    /// \param row the row
    /// \return Added, or NotFinite when a number of it or a total it enters is not finite
    CDXFRowFate Add(const CDXFProfileSteelRow& row);
    /// Removes every row.
    void Clear();
    /// Returns the rows.
    /// \return the rows in the order they were added
    const std::vector<CDXFProfileSteelRow>& Rows() const { return m_rows; }

private:
    std::vector<CDXFProfileSteelRow> m_rows;
    double m_weightSum = 0;  // magnitudes of the rows' weights, kg
};

/// Everything a drawing of the steel-profile schedule prints that is computed: each row's running
/// metres and weight, the total, the weld allowance and the grand total, and the list of materials.
class DXFDRAWING_API CDXFProfilePlan
{
public:
    /// The weld allowance the schedule adds to the total weight: 1.8 %.
    static constexpr double kWeldAllowance = 0.018;
    /// The total weight with the allowance, as a factor.
    static constexpr double kWithAllowance = 1.018;

    /// Works out the schedule of the rows, which must outlive the plan unchanged.
    /// \param rows the rows
    /// \param number the schedule's number, printed after its title (may be empty)
    explicit CDXFProfilePlan(const CDXFProfileRows& rows, const dxf::CString& number = dxf::CString());

    /// Returns the running metres of a row: count times length.
    /// \param row the row
    /// \return the length in m, unrounded
    static double MetresOf(const CDXFProfileSteelRow& row) { return row.m_count * row.m_length / 1000; }
    /// Returns the weight of a row: count times unit weight times length.
    /// \param row the row
    /// \return the weight in kg, unrounded
    static double WeightOf(const CDXFProfileSteelRow& row)
    {
        return row.m_count * row.m_unitWeight * row.m_length / 1000;
    }
    /// Returns the schedule's text of a length in mm, a running length in m, a weight in kg/m or in kg.
    /// \param value the number
    /// \return the text printed: two decimals
    static dxf::CString NumberText(double value);

    /// Returns how many rows are listed.
    /// \return the number of rows
    int Rows() const { return static_cast<int>(m_rows->size()); }
    /// Returns a row as entered.
    /// \param i 1 to Rows()
    /// \return the row
    const CDXFProfileSteelRow& Row(int i) const { return (*m_rows)[static_cast<size_t>(i - 1)]; }
    /// Returns the running metres of a row.
    /// \param i 1 to Rows()
    /// \return the length in m, unrounded
    double RowMetres(int i) const { return MetresOf(Row(i)); }
    /// Returns the weight of a row.
    /// \param i 1 to Rows()
    /// \return the weight in kg, unrounded
    double RowWeight(int i) const { return WeightOf(Row(i)); }
    /// Returns the total weight.
    /// \return the weight in kg, unrounded
    double Total() const { return m_total; }
    /// Returns the weld allowance.
    /// \return the total weight times 0.018, in kg
    double Allowance() const { return m_total * kWeldAllowance; }
    /// Returns the total weight with the allowance.
    /// \return the total weight times 1.018, in kg
    double WithAllowance() const { return m_total * kWithAllowance; }
    /// Returns the materials as the line under the table lists them.
    /// \return each material once, ", " between them
    const dxf::CString& MaterialList() const { return m_materials; }
    /// Returns the width of the drawn table at scale 1, as its drawing returns it.
    /// \return the right edge W
    double Width() const;
    /// Returns the height of the drawn table at scale 1, as its drawing returns it: from its top to the room
    /// under the lines below the frame.
    /// \return the height
    double Height() const;
    /// Returns the title over the table.
    /// \return "WYKAZ STALI PROFILOWEJ NR", with the number after it when one is given
    const dxf::CString& Title() const { return m_title; }
    /// Returns where a row is drawn in the schedule (RysujWykazStaliProfilowej): its cells from the table's
    /// left edge to its right one, between the rules over and under it.
    /// \param i 1 to Rows()
    /// \param x, y the top-left corner of the table, as it was drawn
    /// \param s the scale it was drawn at
    /// \return the box in drawing units; an empty one for a row the schedule does not hold
    CDXFTableBox RowBox(int i, double x, double y, double s) const;
    /// Returns where a row is drawn in a part of the schedule (DrawPart).
    /// \param i 1 to Rows()
    /// \param x, y the top-left corner of the part's table, as it was drawn
    /// \param s the scale it was drawn at
    /// \param part the part, as NextPart gives it
    /// \return the box in drawing units; an empty one when the part does not hold the row
    CDXFTableBox RowBox(int i, double x, double y, double s, const CDXFSchedulePart& part) const;

    // --- Continued tables ----------------------------------------------------------------------------
    /// Returns the height of the schedule's smallest texts (the column headings and signature labels), which
    /// a continued schedule keeps legible.
    /// \return the height in table units at scale 1
    static double SmallestTextHeight();
    /// Returns the height a layout keeps for a part of the schedule at scale 1, from its top (the title stands
    /// inside the frame) to the foot of the lines under the last part's frame, or a row's room under the body
    /// of a part before it; less than the drawn size gives the last part, whose room under the lines is the
    /// gap a table stacked under it keeps anyway.
    /// \param rows the rows of the part
    /// \param totals whether it is the last part, with the empty rows, totals, signatures and lines under it
    /// \return the height in table units
    static double PartHeight(int rows, bool totals);
    /// Returns the part that begins at a row and fits a height: the rows left with the totals when they fit,
    /// else as many rows as fit (the totals then follow in a later part), by the rule the reinforcement
    /// schedule follows (CDXFReinforcementPlan::NextPart).
    /// \param first the part's first row, 1 to Rows() + 1 (Rows() + 1: the totals alone)
    /// \param s the scale the schedule is drawn at
    /// \param height the room's height, in drawing units
    /// \return the part; one of no rows and without the totals when not even the heading and one row fit
    CDXFSchedulePart NextPart(int first, double s, double height) const;
    /// Draws one part of the schedule: its rows under the whole heading (the title followed by " (cd.)" on
    /// every part after the first), and on the last part the empty rows, the totals, the signature band and
    /// the lines under the frame. The whole schedule as one part is what RysujWykazStaliProfilowej draws.
    /// \param drawing the drawing
    /// \param x, y the top-left corner of the part's table
    /// \param structureClass the structure class written under the last part
    /// \param s the scale of every length and text height
    /// \param part the part, as NextPart gives it
    /// \return the width and height of the part, multiplied by s once more, as RysujWykazStaliProfilowej does
    CDXFDoublePoint DrawPart(CDXFDrawing& drawing, double x, double y, const dxf::CString& structureClass, double s,
                             const CDXFSchedulePart& part) const;
    /// Returns the size DrawPart gives a part, without drawing it.
    /// \param s the scale of every length and text height
    /// \param part the part, as NextPart gives it
    /// \return the width and height of the part, multiplied by s once more
    CDXFDoublePoint PartSize(double s, const CDXFSchedulePart& part) const;

private:
    const std::vector<CDXFProfileSteelRow>* m_rows;
    double m_total = 0;
    dxf::CString m_materials;
    dxf::CString m_title;
};
