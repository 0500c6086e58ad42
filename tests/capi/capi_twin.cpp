// The drawing of capi_host.c made through the C++ interface, its texts in code page 1250 as the C++
// interface takes them: the C host's file must be this one byte for byte. Beside it, FILE.plan holds
// members of the schedules' plans as the C++ interface computes them, each a line "p" (the profile plan)
// or "r" (the reinforcement plan) and the JSON text the C interface's plan must hold.
// Usage: capi_twin FILE
#include <dxfdrawing.h>

#include <cstdio>
#include <string>

namespace {

// Seventeen significant digits identify a double exactly, so two equal texts mean two equal values
// and a difference in the last bit shows. 2.5 under the key "mass" gives "mass":2.5. The buffer
// leaves about 36 characters for the key, and a longer one would be cut short by snprintf.
std::string Number(const char* key, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "\"%s\":%.17g", key, value);
    return text;
}

// The value is turned from code page 1250 into UTF-8 but not escaped for JSON, so it must hold no
// quote, backslash or control character.
std::string Text(const char* key, const CString& cp1250)
{
    return std::string("\"") + key + "\":\"" + DXFCp1250ToUtf8(cp1250.GetString()) + "\"";
}

std::string Boolean(const char* key, bool value)
{
    return std::string("\"") + key + "\":" + (value ? "true" : "false");
}

}  // namespace

// Exits with 2 on a wrong argument count, 1 when a file cannot be opened, the template is not
// inserted or a closing check fails, and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // Vertices lie flat as x, y pairs: the eight numbers here are four corners, the ten of zigzag
    // five points.
    CArray<double, double> square, zigzag;
    for (double v : {0, 0, 40, 0, 40, 40, 0, 40})
        square.Add(v);
    for (double v : {0, 100, 20, 120, 40, 100, 60, 120, 80, 100})
        zigzag.Add(v);

    CDXFDrawing d(argv[1], "KONTUR", 7, 1);
    d.AddLayer("OSIE", 1);
    // The literal is split because a hex escape takes in every hex digit after it: the c of
    // "ciany" would otherwise join \x8C. The same holds for the A of "AWA" and the e of "enia"
    // below.
    d.AddLayer("\x8C""ciany", 2);
    d.SetCurrentLayer("\x8C""ciany");
    d.AddLineType(5, 2.0);
    d.SetCurrentLineType(5);
    d.AddStyle("OPIS", 6);
    d.SetCurrentStyle("OPIS");
    d.SetCurrentColor(1);
    d.SetCurrentHatchColor(5);
    d.SetCurrentHatch(31, 2.0);
    d.SetTextHeight(2.5);
    d.SetUnits(5);
    d.SetUnits(21);

    d.Line(0, 0, 100, 0);
    d.Point(5, 5);
    d.Solid(0, 0, 10, 0, 0, 10, 10, 10);
    d.Circle(50, 50, 10);
    d.Arc(0, 20, 20, 0, 0, 90);
    d.Ellipse(0, 30, 40, 10);
    d.Polygon(square);
    // The current hatch stays in d until it is set again. The polygon above was drawn under 31 and
    // the polylines below are drawn under 0, so moving this line changes the file.
    d.SetCurrentHatch(0, 1.0);
    d.Polyline(zigzag, 0);
    d.Polyline(square, 1);
    d.Rectangle(0, 0, 300, 500);
    d.SetCurrentLayer("OSIE");
    d.SetCurrentLineType(0);
    d.Text(150, 560, "Przekr\xF3j A-A", 1, 4, 0);
    d.Text(150, 600, 5.0, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", 0, 1, 15);
    // Code page 1250 has no byte for these two characters, so the text spells them as \U+ and four
    // hex digits. The doubled backslash puts a real backslash into the string.
    d.Text(0, 700, "\\U+65E5\\U+672C ok", 0, 4, 0);
    d.Text(0, 720, "\x80 \xB5 \\U+2603 ?", 0, 4, 0);
    d.Text(0, 740, "?", 0, 4, 0);

    d.BeginBlock("\xA3""AWA");
    d.Line(0, 0, 30, 0);
    d.Circle(15, 5, 5);
    d.EndBlock();
    d.InsertBlock("\xA3""AWA", 200, 200);
    d.InsertBlock("\xA3""AWA", 260, 200);
    {
        std::string file = argv[1];
        // Keeps everything up to and including the last slash: "out/twin.dxf" gives "out/", and a
        // bare file name gives an empty folder, hence the current directory.
        std::string folder = file.substr(0, file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/') + 1);
        std::string path = folder + "szablon-twin.dxf";
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            return 1;
        // DXF is read as pairs of lines, a group code and then its value. The empty line after
        // code 1 is the attribute's empty default text; without it every later pair would be out
        // of step.
        std::fputs("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\nRAMKA\n 62\n5\n 10\n0\n 20\n0\n 11\n100\n 21\n0\n  0\nATTDEF\n  8\n0\n 10\n5\n 20\n5\n 40\n2.5\n  1\n\n  2\nTYTUL_RYSUNKU\n 70\n0\n  0\nENDSEC\n  0\nEOF\n", f);
        // Must come before InsertFile, since the text may still sit in the stream's buffer until
        // the file is closed.
        std::fclose(f);
        CMapStringToString fields;
        fields.SetAt("drawing_title", "Strop nad \xB3""azienk\xB9");
        if (!d.InsertFile(path.c_str(), "SZABLON", 500, 0, 2.0, 90.0, fields))
            return 1;
    }
    d.SetCurrentHatch(98, 1.0);
    d.HatchPolyline(square);
    d.SetCurrentHatch(0, 1.0);
    d.SetCurrentColor(256);
    d.DimensionLine("300", 0, 0, 300, 0, 1, 50, 25, 10, 15, 3, 0);
    d.DimensionLine("20", 0, 0, 20, 0, 0, 30, 25, 10, 15, 3, 5);

    d.WprowadzDaneDoTabeliGlownej("Biuro Projektowe", "Konstrukcje", "Projekt wykonawczy", "Hala magazynowa",
                                  "ul. D\xB3uga 5, Krak\xF3w", "Belka B-1: zbrojenie", "mgr in\xBF.", "Jan", "Kowalski",
                                  "dr in\xBF.", "Anna", "Nowak", "12/2026", "PW", "2026-12-26", "1", "K-01", "1:20");
    d.RysujTabeleGlowna(1000, 0, 1.0);
    d.DodajWierszDoTabeliStaliProfilowej(9, "HEB 300", 1000, 117, "S355", "usuni\xEAty");
    d.UsunWierszeZTabeliStaliProfilowej();
    d.DodajWierszDoTabeliStaliProfilowej(2, "IPE 160", 3500, 15.8, "S235JR", "s\xB3upy");
    d.DodajWierszDoTabeliStaliProfilowej(4, "L 50x5", 1200, 3.77, "S235JR", "st\xEA\xBF""enia");
    d.WprowadzNumerWykazuStaliProfilowej("3/\xA3");
    d.RysujWykazStaliProfilowej(1000, -100, "EXC2", 1.0);
    d.DodajWierszDoTabeliStaliZbrojeniowej(32, 100, 1, "B500SP", "12a");
    // The diameter 32 row must be gone after this: three rows follow, and the exit status depends
    // on there being exactly three.
    d.UsunWierszeZTabeliStaliZbrojeniowej();
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 350, 8, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 120.5, 20, "St0S");
    d.DodajWierszDoTabeliStaliZbrojeniowej(20, 600, 4, "B500SP");
    CDXFReinforcementOptions wide;
    wide.wideGroups = true;
    wide.element = "B-1";
    d.WprowadzOpcjeWykazuStaliZbrojeniowej(wide);
    d.RysujWykazStaliZbrojeniowej(1000, -300, "C30/37", 1.0, 1, 2);
    CDXFReinforcementSummary summary;
    summary.Add(d.PlanWykazuStaliZbrojeniowej(1, 2));
    summary.Draw(d, 1000, -600, 1.0);
    // All three continued over rooms too low for them whole, each part right of the one before.
    const CDXFReinforcementPlan continued = d.PlanWykazuStaliZbrojeniowej(1, 2);
    double x = 1100;
    // Each turn starts at row first: a part that ends at row 2 without the totals makes the next
    // begin at 3, and the part with the totals sets first to 0 and ends the loop. The limit of ten
    // stops it should no part ever bring the totals.
    for (int first = 1, parts = 0; first > 0 && parts < 10; ++parts) {
        const CDXFSchedulePart part = continued.NextPart(first, 1.0, 12.0);
        x += continued.DrawPart(d, x, -300, "C30/37", 1.0, part).x + 1;
        first = part.totals ? 0 : part.last + 1;
    }
    // x has moved right with the parts just drawn, so it goes back to 1100 for each schedule.
    x = 1100;
    for (int first = 1, parts = 0; first > 0 && parts < 10; ++parts) {
        const CDXFSchedulePart part = summary.NextPart(first, 1.0, 5.0);
        x += summary.DrawPart(d, x, -600, 1.0, part).x + 1;
        first = part.totals ? 0 : part.last + 1;
    }
    const CDXFProfilePlan profileParts = d.PlanWykazuStaliProfilowej();
    x = 1100;
    for (int first = 1, parts = 0; first > 0 && parts < 10; ++parts) {
        const CDXFSchedulePart part = profileParts.NextPart(first, 1.0, 10.0);
        x += profileParts.DrawPart(d, x, -100, "EXC2", 1.0, part).x + 1;
        first = part.totals ? 0 : part.last + 1;
    }

    const CDXFProfilePlan profiles = d.PlanWykazuStaliProfilowej();
    const CDXFReinforcementPlan bars = d.PlanWykazuStaliZbrojeniowej(1, 2);
    // Each entry is a run of members without the enclosing braces, not a whole JSON object. Rows
    // count from 1, so RowMetres(3) is the last of the three reinforcement rows.
    const std::string members[] = {
        "p " + Number("metres", profiles.RowMetres(1)) + "," + Number("weight", profiles.RowWeight(1)),
        "p " + Number("total", profiles.Total()) + "," + Number("allowance", profiles.Allowance()) + "," +
            Number("with_allowance", profiles.WithAllowance()),
        "p " + Text("materials", profiles.MaterialList()) + "," + Text("title", profiles.Title()),
        "r " + Text("name", bars.Grade(1)) + "," + Boolean("smooth", bars.IsSmooth(1)),
        "r " + Number("mass", bars.GradeMass(2)) + "," + Number("elements_mass", bars.ElementsMass(2)),
        "r " + Number("diameter", bars.Diameter(2, 1)) + "," + Number("metres", bars.Metres(2, 1)) + "," +
            Number("unit_mass", bars.UnitMassOf(2, 1)) + "," + Number("mass", bars.Mass(2, 1)),
        "r " + Number("smooth_mass", bars.SteelMass(true)) + "," + Number("ribbed_mass", bars.SteelMass(false)),
        "r " + Boolean("split", bars.Split()) + "," + Text("steel_list", bars.SteelList()),
        "r " + Number("metres", bars.RowMetres(3)) + "," + Number("mass", bars.RowMass(3)),
        "r " + Boolean("overflow", bars.Overflow()),
    };
    // Binary mode keeps each line end a single \n on Windows too.
    std::FILE* plan = std::fopen((std::string(argv[1]) + ".plan").c_str(), "wb");
    if (!plan)
        return 1;
    for (const std::string& m : members)
        std::fprintf(plan, "%s\n", m.c_str());
    // fclose is checked because buffered text may fail to reach the disk only here.
    return std::fclose(plan) == 0 && d.WierszeStaliZbrojeniowej().Rows().size() == 3 ? 0 : 1;
}
