// The C interface: the title block and both schedules of the drawing's sheet tables.
#include "capi/CApiDrawing.h"

#include "CDXFDoublePoint.h"

#include <cmath>
#include <initializer_list>

using dxfc::Cp1250;
using dxfc::Guard;

namespace {
// A table's size into the caller's out-parameters, either of which may be null; 0 by 0 when none was drawn.
void GiveSize(const CDXFDoublePoint& size, double* width, double* height)
{
    if (width)
        *width = size.x;
    if (height)
        *height = size.y;
}

// Refuses NaN as well as both infinities. A NaN compares false with everything, so a plain range
// test could let it through.
bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The part of a continued table of rows that begins at first and fits the room; false when first is not one of
// the table's rows (1 to rows + 1), or not even the heading and one row fit.
template <class Table>
bool FitPart(const Table& table, int rows, int first, double s, double room, CDXFSchedulePart& part)
{
    // One past the last row is allowed because the totals may be left for a part of their own:
    // with 10 rows, 11 is accepted, while 0 and 12 are refused. An empty table accepts 1. On a
    // refusal here the caller's part is left untouched.
    if (first < 1 || first > rows + 1 || !Finite({s, room}))
        return false;
    part = table.NextPart(first, s, room);
    // A part without rows has last below first and counts only if it carries the totals. With 10
    // rows and first 11, a part with last 10 and the totals is good; without the totals nothing
    // fitted.
    return part.totals || part.last >= part.first;
}

// The first row of the part after this one; 0 after the last part.
int NextRow(const CDXFSchedulePart& part)
{
    // A part of rows 4 to 9 without totals gives 10. If all 10 rows are placed but the totals are
    // not, the answer is 11, which FitPart accepts as the start of the part with the totals alone.
    return part.totals ? 0 : part.last + 1;
}

// A part as a step of the drawing gives it: not drawn when the step failed.
struct DrawnPart
{
    // False by default, so only a result made after the drawing has returned its size reads as
    // drawn.
    bool drawn = false;
    CDXFDoublePoint size;
};

// Draws the part of a continued table that begins at first and fits the room, as one step of the drawing,
// and gives its size; false when no part fits or the step failed.
template <class Table, class Draw>
bool DrawFittingPart(dxf_drawing& d, const Table& table, int first, double s, double room, double* width,
                     double* height, CDXFSchedulePart& part, Draw draw)
{
    // The part is chosen before the step begins, so a request that does not fit starts no step at
    // all.
    if (!FitPart(table, table.Rows(), first, s, room, part))
        return false;
    // The flag travels with the size because the size alone could not tell a failed step from a
    // part measuring 0 by 0.
    const DrawnPart done = d.Step([&] { return DrawnPart{true, draw(part)}; });
    // After a failed step the caller's width and height keep the zeros that the exported functions
    // put there first.
    if (done.drawn)
        GiveSize(done.size, width, height);
    return done.drawn;
}

// The first row of the part after the one that begins at first and fits the room, with its size; -1 when
// none fits.
template <class Table>
int MeasurePart(const Table& table, int first, double s, double room, double* width, double* height)
{
    CDXFSchedulePart part;
    // The same FitPart as for drawing, so equal first, s and room give the same part and the same
    // next row, as long as the schedule is unchanged. A host can therefore plan its sheets before
    // drawing any.
    if (!FitPart(table, table.Rows(), first, s, room, part))
        return -1;
    GiveSize(table.PartSize(s, part), width, height);
    return NextRow(part);
}
}  // namespace

void DXF_CALL dxf_rysuj_tabele_glowna(dxf_drawing* drawing, double x, double y, double s, double* width, double* height)
{
    // Zeros go out before Guard, so the host never reads its own uninitialised values when the
    // guarded work does not run to its end. The other functions that give a size start the same
    // way.
    GiveSize(CDXFDoublePoint(), width, height);
    Guard(drawing, [&](dxf_drawing& d) { GiveSize(d.drawing.RysujTabeleGlowna(x, y, s), width, height); });
}

void DXF_CALL dxf_wprowadz_dane_do_tabeli_glownej(dxf_drawing* drawing, const char* t1, const char* t2, const char* t3,
                                                  const char* t4, const char* t5, const char* t6, const char* t7,
                                                  const char* t8, const char* t9, const char* t10, const char* t11,
                                                  const char* t12, const char* t13, const char* t14, const char* t15,
                                                  const char* t16, const char* t17, const char* t18)
{
    Guard(drawing, [&](dxf_drawing& d) {
        // C++ does not fix the order in which these arguments are converted, so nothing may depend
        // on one text being converted before another.
        d.drawing.WprowadzDaneDoTabeliGlownej(Cp1250(d, t1), Cp1250(d, t2), Cp1250(d, t3), Cp1250(d, t4),
                                              Cp1250(d, t5), Cp1250(d, t6), Cp1250(d, t7), Cp1250(d, t8),
                                              Cp1250(d, t9), Cp1250(d, t10), Cp1250(d, t11), Cp1250(d, t12),
                                              Cp1250(d, t13), Cp1250(d, t14), Cp1250(d, t15), Cp1250(d, t16),
                                              Cp1250(d, t17), Cp1250(d, t18));
    });
}

void DXF_CALL dxf_dodaj_wiersz_do_tabeli_stali_profilowej(dxf_drawing* drawing, int count, const char* profile,
                                                          double length, double unit_weight, const char* material,
                                                          const char* remarks)
{
    Guard(drawing, [&](dxf_drawing& d) {
        d.drawing.DodajWierszDoTabeliStaliProfilowej(count, Cp1250(d, profile), length, unit_weight,
                                                     Cp1250(d, material), Cp1250(d, remarks));
    });
}

void DXF_CALL dxf_usun_wiersze_z_tabeli_stali_profilowej(dxf_drawing* drawing)
{
    Guard(drawing, [](dxf_drawing& d) { d.drawing.UsunWierszeZTabeliStaliProfilowej(); });
}

void DXF_CALL dxf_rysuj_wykaz_stali_profilowej(dxf_drawing* drawing, double x, double y, const char* structure_class,
                                               double s, double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    Guard(drawing, [&](dxf_drawing& d) {
        GiveSize(d.drawing.RysujWykazStaliProfilowej(x, y, Cp1250(d, structure_class), s), width, height);
    });
}

void DXF_CALL dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej(dxf_drawing* drawing, double diameter, double length,
                                                            int count, const char* grade)
{
    Guard(drawing, [&](dxf_drawing& d) {
        d.drawing.DodajWierszDoTabeliStaliZbrojeniowej(diameter, length, count, Cp1250(d, grade));
    });
}

void DXF_CALL dxf_dodaj_wiersz_do_tabeli_stali_zbrojeniowej_z_numerem(dxf_drawing* drawing, double diameter,
                                                                      double length, int count, const char* grade,
                                                                      const char* mark)
{
    Guard(drawing, [&](dxf_drawing& d) {
        // The extra argument picks the overload that takes a mark; the function above calls the
        // one without it.
        d.drawing.DodajWierszDoTabeliStaliZbrojeniowej(diameter, length, count, Cp1250(d, grade), Cp1250(d, mark));
    });
}

void DXF_CALL dxf_usun_wiersze_z_tabeli_stali_zbrojeniowej(dxf_drawing* drawing)
{
    Guard(drawing, [](dxf_drawing& d) { d.drawing.UsunWierszeZTabeliStaliZbrojeniowej(); });
}

void DXF_CALL dxf_rysuj_wykaz_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y, const char* concrete,
                                                 double s, int a, int b, double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    Guard(drawing, [&](dxf_drawing& d) {
        GiveSize(d.drawing.RysujWykazStaliZbrojeniowej(x, y, Cp1250(d, concrete), s, a, b), width, height);
    });
}

void DXF_CALL dxf_wprowadz_opcje_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, unsigned int flags)
{
    Guard(drawing, [&](dxf_drawing& d) {
        // A reference to the options kept with the drawing, not a copy: the element name set by
        // the function below survives a change of flags, and the flags survive a change of name,
        // in either order of calls.
        CDXFReinforcementOptions& options = d.rebarOptions;
        // Each call sets all three options, so a bit left out turns its option off: passing
        // DXF_REBAR_GRAND_TOTAL alone clears wideGroups and twoDecimalUnitMasses. Flags to be kept
        // must be passed again.
        options.wideGroups = (flags & DXF_REBAR_WIDE_GROUPS) != 0;
        options.grandTotal = (flags & DXF_REBAR_GRAND_TOTAL) != 0;
        options.twoDecimalUnitMasses = (flags & DXF_REBAR_TWO_DECIMAL_UNIT_MASSES) != 0;
        d.drawing.WprowadzOpcjeWykazuStaliZbrojeniowej(options);
    });
}

void DXF_CALL dxf_wprowadz_element_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, const char* element)
{
    Guard(drawing, [&](dxf_drawing& d) {
        d.rebarOptions.element = Cp1250(d, element);
        // The whole set is handed over again, flags included, since the drawing takes its options
        // as one object.
        d.drawing.WprowadzOpcjeWykazuStaliZbrojeniowej(d.rebarOptions);
    });
}

void DXF_CALL dxf_dodaj_do_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing, int a, int b)
{
    // The summary is given the plan of the rows as they stand now, so call this once a schedule's
    // rows are complete and before they are removed for the next one. A second call hands the plan
    // over again.
    Guard(drawing, [&](dxf_drawing& d) { d.summary.Add(d.drawing.PlanWykazuStaliZbrojeniowej(a, b)); });
}

void DXF_CALL dxf_rysuj_zestawienie_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y, double s,
                                                       double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    // The summary is kept beside the drawing in the handle, not inside it, so it has to be told
    // which drawing to draw into.
    Guard(drawing, [&](dxf_drawing& d) { GiveSize(d.summary.Draw(d.drawing, x, y, s), width, height); });
}

// Returns the first row of the next part, 0 after the part with the totals, or -1 when nothing was
// drawn. A host starts with first 1 and passes each result back: with 25 rows, parts of 1 to 10,
// 11 to 20 and 21 to 25 with the totals return 11, 21 and 0. A -1 has to end the loop too.
int DXF_CALL dxf_rysuj_czesc_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y, const char* concrete,
                                                       double s, int a, int b, int first, double room, double* width,
                                                       double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    // Stays -1 on each path that leaves before a part is drawn.
    int next = -1;
    Guard(drawing, [&](dxf_drawing& d) {
        // FitPart would turn down a bad s or room without a message and never sees x and y, so all
        // four are tested here, where the host can be told.
        if (!Finite({x, y, s, room})) {
            d.Raise(DXFMessageId::NonFinite);
            return;
        }
        const CString text = Cp1250(d, concrete);
        // Built afresh for each part, so the rows, a and b must stay the same from the first part
        // to the last; otherwise first would point into a different schedule.
        const CDXFReinforcementPlan plan = d.drawing.PlanWykazuStaliZbrojeniowej(a, b);
        CDXFSchedulePart part;
        if (!DrawFittingPart(d, plan, first, s, room, width, height, part, [&](const CDXFSchedulePart& p) {
                return plan.DrawPart(d.drawing, x, y, text, s, p);
            }))
            return;
        // Set before the messages below are raised: they report on the totals, and the part is
        // already drawn, so they do not alter the answer.
        next = NextRow(part);
        // The totals are those of the whole schedule: the last part says what they lack, as the whole one does.
        if (part.totals && plan.Overflow())
            d.Raise(DXFMessageId::TooManyDiameters);
        // The dropped rows are counted by the table of entered rows, so they are asked of the
        // table and not of the plan.
        if (part.totals && d.drawing.WierszeStaliZbrojeniowej().DroppedRows() > 0)
            d.Raise(DXFMessageId::FourthGrade);
    });
    return next;
}

int DXF_CALL dxf_czesc_wykazu_stali_zbrojeniowej(dxf_drawing* drawing, double s, int a, int b, int first, double room,
                                                 double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    // Draws nothing and raises no NonFinite message of its own: a non-finite s or room simply
    // gives -1, the same as a part that does not fit.
    return Guard(drawing, -1, [&](dxf_drawing& d) {
        return MeasurePart(d.drawing.PlanWykazuStaliZbrojeniowej(a, b), first, s, room, width, height);
    });
}

int DXF_CALL dxf_rysuj_czesc_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing, double x, double y, double s,
                                                            int first, double room, double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    int next = -1;
    Guard(drawing, [&](dxf_drawing& d) {
        if (!Finite({x, y, s, room})) {
            d.Raise(DXFMessageId::NonFinite);
            return;
        }
        CDXFSchedulePart part;
        // The summary serves as the table directly, with no plan built, so adding to it between
        // two parts changes what the later row numbers refer to.
        if (DrawFittingPart(d, d.summary, first, s, room, width, height, part, [&](const CDXFSchedulePart& p) {
                return d.summary.DrawPart(d.drawing, x, y, s, p);
            }))
            next = NextRow(part);
    });
    return next;
}

int DXF_CALL dxf_czesc_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing, double s, int first, double room,
                                                      double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    return Guard(drawing, -1, [&](dxf_drawing& d) {
        // Works on the gathered summary, so it takes no a or b; those were used when each plan was
        // added.
        return MeasurePart(d.summary, first, s, room, width, height);
    });
}

int DXF_CALL dxf_rysuj_czesc_wykazu_stali_profilowej(dxf_drawing* drawing, double x, double y,
                                                     const char* structure_class, double s, int first, double room,
                                                     double* width, double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    int next = -1;
    Guard(drawing, [&](dxf_drawing& d) {
        if (!Finite({x, y, s, room})) {
            d.Raise(DXFMessageId::NonFinite);
            return;
        }
        const CString text = Cp1250(d, structure_class);
        // The plan is made once and serves both the fitting and the drawing, so the part chosen
        // and the part drawn come from the same rows.
        const CDXFProfilePlan plan = d.drawing.PlanWykazuStaliProfilowej();
        CDXFSchedulePart part;
        if (DrawFittingPart(d, plan, first, s, room, width, height, part, [&](const CDXFSchedulePart& p) {
                return plan.DrawPart(d.drawing, x, y, text, s, p);
            }))
            next = NextRow(part);
    });
    return next;
}

int DXF_CALL dxf_czesc_wykazu_stali_profilowej(dxf_drawing* drawing, double s, int first, double room, double* width,
                                               double* height)
{
    GiveSize(CDXFDoublePoint(), width, height);
    return Guard(drawing, -1, [&](dxf_drawing& d) {
        // Measures with a plan made for this call alone, under the same rules as the drawing
        // function above: 0 after the part with the totals, -1 when none fits.
        return MeasurePart(d.drawing.PlanWykazuStaliProfilowej(), first, s, room, width, height);
    });
}

int DXF_CALL dxf_wiersze_zestawienia_stali_zbrojeniowej(dxf_drawing* drawing)
{
    // With this count n, the parts of the summary can begin at 1 to n + 1.
    return Guard(drawing, 0, [](dxf_drawing& d) { return d.summary.Rows(); });
}
