/*
 * Writes one constant table of groups as a whole section, from its SECTION group to its ENDSEC.
 * The application names that end in the contact address are left as slots in that table. Write
 * fills them from strings that ContactAppNames joins on its first call and keeps for later ones.
 */
#include "document/CDXFClassesSection.h"

#include "writer/CDXFGroupTable.h"

namespace dxf {
// A const pointer at namespace scope would be local to this file; the extern declaration in the
// header is what lets other files link to it. It points to a literal and is set before any code
// runs, so it is ready whenever the names are joined.
const char* const kExpressToolsContact = "expresstools@example.com";
}

namespace {
using namespace dxf;

// The application names that end in the contact address.
enum AppSlot { kWipeOutApp, kRTextApp, kATextApp, kAppSlotCount };

// One CLASS record per line, in file order: record name (1), class name (2), application name (3),
// proxy flag (90), 280 always 0, entity flag (281). The same section goes into files of both releases.
const Group kClasses[] = {
    Str(0, "SECTION"), Str(2, "CLASSES"),
    Str(0, "CLASS"), Str(1, "LWPOLYLINE"), Str(2, "AcDbPolyline"), Str(3, "\"AutoCAD\""), Int(90, 0), Int(280, 0), Int(281, 1),
    Str(0, "CLASS"), Str(1, "IMAGE"), Str(2, "AcDbRasterImage"), Str(3, "ISM"), Int(90, 127), Int(280, 0), Int(281, 1),
    Str(0, "CLASS"), Str(1, "OLE2FRAME"), Str(2, "AcDbOle2Frame"), Str(3, "\"\""), Int(90, 0), Int(280, 0), Int(281, 1),
    Str(0, "CLASS"), Str(1, "HATCH"), Str(2, "AcDbHatch"), Str(3, "\"ACAD_SEDONA\""), Int(90, 0), Int(280, 0), Int(281, 1),
    Str(0, "CLASS"), Str(1, "DICTIONARYVAR"), Str(2, "AcDbDictionaryVar"), Str(3, "\"AutoCAD\""), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "RASTERVARIABLES"), Str(2, "AcDbRasterVariables"), Str(3, "ISM"), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "IMAGEDEF"), Str(2, "AcDbRasterImageDef"), Str(3, "ISM"), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "IMAGEDEF_REACTOR"), Str(2, "AcDbRasterImageDefReactor"), Str(3, "ISM"), Int(90, 1), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "IDBUFFER"), Str(2, "AcDbIdBuffer"), Str(3, "\"Acad\""), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "SPATIAL_FILTER"), Str(2, "AcDbSpatialFilter"), Str(3, "\"Acad\""), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "XRECORD"), Str(2, "AcDbXrecord"), Str(3, "\"<Built In>\""), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "SORTENTSTABLE"), Str(2, "AcDbSortentsTable"), Str(3, "AutoCAD 2000"), Int(90, 32768), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "LAYER_INDEX"), Str(2, "AcDbLayerIndex"), Str(3, "AutoCAD 2000"), Int(90, 32768), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "SPATIAL_INDEX"), Str(2, "AcDbSpatialIndex"), Str(3, "AutoCAD 2000"), Int(90, 32768), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "OBJECT_PTR"), Str(2, "CAseDLPNTableRecord"), Str(3, "\"ASE-LPNTableRecord\""), Int(90, 32769), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "LAYOUT"), Str(2, "AcDbLayout"), Str(3, "AutoCAD 2000"), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "PLOTSETTINGS"), Str(2, "AcDbPlotSettings"), Str(3, "AutoCAD 2000"), Int(90, 32768), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "ACDBDICTIONARYWDFLT"), Str(2, "AcDbDictionaryWithDefault"), Str(3, "AutoCAD 2000"), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "ACDBPLACEHOLDER"), Str(2, "AcDbPlaceHolder"), Str(3, "AutoCAD 2000"), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "VBA_PROJECT"), Str(2, "AcDbVbaProject"), Str(3, "acadvba"), Int(90, 32768), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "WIPEOUT"), Str(2, "AcDbWipeout"), StrSlot(3, kWipeOutApp), Int(90, 32895), Int(280, 0), Int(281, 1),
    Str(0, "CLASS"), Str(1, "WIPEOUTVARIABLES"), Str(2, "AcDbWipeoutVariables"), StrSlot(3, kWipeOutApp), Int(90, 0), Int(280, 0), Int(281, 0),
    Str(0, "CLASS"), Str(1, "RTEXT"), Str(2, "RText"), StrSlot(3, kRTextApp), Int(90, 32768), Int(280, 0), Int(281, 1),
    Str(0, "CLASS"), Str(1, "ARCALIGNEDTEXT"), Str(2, "AcDbArcAlignedText"), StrSlot(3, kATextApp), Int(90, 32768), Int(280, 0), Int(281, 1),
    Str(0, "ENDSEC"),
};

// Returns the slot texts as an array of kAppSlotCount entries, indexed by AppSlot. The static
// array owns them, so the pointer stays good after the return and must not be freed.
const CString* ContactAppNames()
{
    // The order must match AppSlot: entry 0 is kWipeOutApp, 1 is kRTextApp and 2 is kATextApp. A
    // new slot needs its enum value before kAppSlotCount and its string at the same position, or
    // its records get an empty or wrong name. Three strings serve four records, because WIPEOUT
    // and WIPEOUTVARIABLES share slot 0.
    static const CString names[kAppSlotCount] = {
        CString("WipeOut|AutoCAD Express Tool|") + kExpressToolsContact,
        CString("RText|AutoCAD Express Tool|") + kExpressToolsContact,
        CString("ATEXT|AutoCAD Express Tool|") + kExpressToolsContact,
    };
    return names;
}
}  // namespace

void CDXFClassesSection::Write(CDXFWriter& w)
{
    // The table carries its own ENDSEC, so nothing of this section may be written after it. The
    // RTEXT record, for example, asks for slot 1 and gets the second string.
    WriteGroups(w, kClasses, nullptr, ContactAppNames());
}
