// A sheet with all three tables, filled as for a reinforced-concrete beam with a steel bracket, loads
// in ezdxf without audit errors and renders in LibreCAD.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

namespace {

// The local drawing d is declared after path, so it is destroyed before the caller gets the path.
// The readers therefore open the file once the drawing object is gone.
std::string DrawBeamSheet(const char* name, int version)
{
    std::string path = dxftest::TempPath(name);
    CDXFDrawing d(path.c_str(), "TABELE", 7, version);
    // Literals are split where a hex digit follows an escape: "\xAF""elbet" in one piece would
    // read the e as part of the escape.
    d.WprowadzDaneDoTabeliGlownej(
        "Pracownia Konstrukcyjna", "\xAF""elbet i Stal s.c.", "Przebudowa budynku szko\xB3y",
        "Szko\xB3""a Podstawowa nr 3", "ul. \xA3\xB9""kowa 12, 90-001 \xA3\xF3""d\x9F",
        "Belka B-1: zbrojenie, wspornik stalowy", "mgr in\xBF.", "Pawe\xB3", "\x8C""wi\xEAtochowski",
        "dr in\xBF.", "Ma\xB3gorzata", "Kami\xF1ska", "41/2024", "PW", "2024-05-10", "1", "K-07", "1:20");
    d.RysujTabeleGlowna(22, 0, 1);

    d.DodajWierszDoTabeliStaliProfilowej(2, "HEB 200", 2400, 61.3, "S235JR", "s\xB3up wspornika");
    d.DodajWierszDoTabeliStaliProfilowej(4, "L 80x8", 650, 9.63, "S235JR", "st\xEA\xBF""enie");
    d.DodajWierszDoTabeliStaliProfilowej(1, "Bl. 20x200", 400, 31.4, "S355J2", "blacha czo\xB3owa");
    d.RysujWykazStaliProfilowej(0, 0, "II", 1);

    // B500SP has four diameters, 20, 16, 12 and 8, which is as many as a group holds in a schedule
    // of two grades.
    d.DodajWierszDoTabeliStaliZbrojeniowej(20, 620, 3, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(16, 655, 2, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 620, 2, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 142, 31, "St0S");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 620, 2, "B500SP");
    d.RysujWykazStaliZbrojeniowej(0, -15, "C25/30", 1, 1, 4);
    return path;
}

TEST(SheetReaders, BeamSheetPassesTheEzdxfAuditInBothReleases)
{
    // Both rounds write the same file name, so the failure text carries the version. EXPECT lets
    // version 0 run after version 1 has failed.
    for (int version : {1, 0}) {
        std::string path = DrawBeamSheet("beam_sheet.dxf", version);
        dxftest::ReaderResult result = dxftest::EzdxfAudit(path);
        EXPECT_TRUE(result.ok) << "version " << version << ": " << result.output;
    }
}

TEST(SheetReaders, BeamSheetRendersInLibreCad)
{
    // The file name differs from the audit test's, so neither test overwrites the other's sheet.
    std::string path = DrawBeamSheet("beam_sheet_render.dxf", 1);
    DXF_NEED_READER(dxftest::kLibreCad);
    dxftest::ReaderResult result = dxftest::LibreCadRender(path);
    EXPECT_TRUE(result.ok) << result.output;
}

}  // namespace
