// Tutorial 6: the three sheet tables from arrays of rows. Writes out/sheet_tables.dxf.
//
// The title block, the steel-profile schedule and the reinforcement schedule are drawn by the drawing
// itself from what the host enters: the eighteen texts of the title block, and the rows of each schedule,
// one call per row. Each table is drawn with its top-left corner at (x, y); every length and text height
// is multiplied by the scale s. The schedules total the lengths and masses themselves.
#include "dxfdrawing.h"

#include <cstdio>
#include <filesystem>

namespace {

// A host's own records, as it might read them from its database or a spreadsheet.
struct Bar
{
    double diameter;  // mm
    double length;    // cm, of one bar
    int count;
    const char* grade;
};

struct Profile
{
    int count;
    const char* profile;
    double length;      // mm, of one piece
    double unitWeight;  // kg/m
    const char* material;
    const char* remarks;
};

// The bars of a column S-1 in two steel grades: ribbed bars of B500SP and smooth stirrups of St0S.
// A schedule holds at most three grades, and four diameters per grade (three with three grades).
const Bar kBars[] = {
    {16, 395, 4, "B500SP"},
    {20, 395, 4, "B500SP"},
    {12, 150, 8, "B500SP"},
    {8, 140, 24, "St0S"},
    {6, 60, 24, "St0S"},
};

// The steel of a column head.
const Profile kProfiles[] = {
    {2, "HEB 200", 3200, 61.3, "S355J2", "s\xB3up"},
    {2, "Bl. 20x300", 300, 47.1, "S355J2", "podstawa"},
    {8, "Bl. 10x90", 180, 7.07, "S235JR", "\xBF""ebro"},
};

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/sheet_tables.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    CDXFDrawing drawing(path, "TABELE", 7, 1);
    // The tables are drawn in centimetres, as the schedules are: readers print the drawing at its size.
    drawing.SetUnits(5);

    // The title block: eighteen texts, in this order. Any of them may be empty.
    drawing.WprowadzDaneDoTabeliGlownej(
        "Biuro Projektowe", "ul. Polna 3, 00-950 Warszawa",    // design unit, two lines
        "Projekt budowlany",                                   // subject
        "Hala magazynowa",                                     // object
        "ul. Przemys\xB3owa 10, Pozna\xF1",                    // address
        "S\xB3up S-1: zbrojenie i g\xB3owica stalowa",         // drawing title
        "mgr in\xBF"".", "Piotr", "Zieli\xF1ski",              // designer: title, first name, surname
        "in\xBF"".", "Maria", "Lewandowska",                   // checker: title, first name, surname
        "7/2024", "PB", "02.04.2024", "A",                     // order number, phase, date, issue
        "K-01", "1:10");                                       // drawing number, scale
    // Each table returns its size (multiplied by s once more; at s = 1 it is the size itself).
    CDXFDoublePoint title = drawing.RysujTabeleGlowna(0, 0, 1.0);

    // The reinforcement schedule, one call per row; the last two arguments add the masses for 6 columns.
    for (const Bar& bar : kBars)
        drawing.DodajWierszDoTabeliStaliZbrojeniowej(bar.diameter, bar.length, bar.count, bar.grade);
    CDXFDoublePoint bars = drawing.RysujWykazStaliZbrojeniowej(0, 15, "C25/30", 1.0, 1, 6);

    // The steel-profile schedule, to the right of it, for the steel-structure class EXC2.
    for (const Profile& p : kProfiles)
        drawing.DodajWierszDoTabeliStaliProfilowej(p.count, p.profile, p.length, p.unitWeight, p.material,
                                                   p.remarks);
    drawing.RysujWykazStaliProfilowej(bars.x + 1.0, 15, "EXC2", 1.0);

    // The rows stay until they are removed, so a schedule can be drawn again elsewhere, or cleared and
    // filled for the next element.
    drawing.UsunWierszeZTabeliStaliZbrojeniowej();
    drawing.UsunWierszeZTabeliStaliProfilowej();

    std::printf("%s (title block %.2f x %.2f)\n", path, title.x, title.y);
    return 0;
}
