// The renderer counts a drawing's lengths in the unit its header names ($INSUNITS), so that the standard
// scales mean the drawing's true size; a drawing that names none is taken to be in millimetres, and the
// placement says so. A unit the host gives stands above the drawing's.
#include "DXFRender.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

TEST(RenderUnits, TheDrawingsUnitSetsItsTrueSizeOnPaper)
{
    struct Case
    {
        const char* name;
        int version;
        long units;
        std::optional<double> mmPerUnit;    // the host's
        std::optional<double> paperPerTrue;  // a standard scale, in the drawing's unit
        double mm;                           // what the placement took
        bool assumed;
        double unitsPerMm;
    } cases[] = {
        {"unitless: millimetres, said so", 1, 0, {}, {}, 1, true, 1},
        {"centimetres", 1, 5, {}, {}, 10, false, 0.1},
        {"metres at 1:100", 1, 6, {}, 0.01, 1000, false, 0.1},
        {"centimetres at 1:2", 1, 5, {}, 0.5, 10, false, 0.2},
        {"inches", 1, 1, {}, {}, 25.4, false, 1 / 25.4},
        {"the host's millimetres above the drawing's centimetres", 1, 5, 1.0, {}, 1, false, 1},
        {"release 14 has no unit to name", 0, 5, {}, {}, 1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string svg = dxftest::TempPath("render_units.svg");
        std::remove(svg.c_str());
        CDXFDrawing d(dxftest::TempPath("render_units.dxf").c_str(), "0", 7, c.version);
        d.SetUnits(c.units);
        d.Rectangle(0, 0, 20, 10);  // 20 cm by 10 cm fits A4 at 1:1
        DXFRenderOptions o;
        o.mmPerUnit = c.mmPerUnit;
        o.paperPerTrue = c.paperPerTrue;
        DXFRenderPlacement p;
        ASSERT_TRUE(DXFRenderDrawing(d, svg.c_str(), o, &p));
        EXPECT_DOUBLE_EQ(p.mmPerUnit, c.mm);
        EXPECT_EQ(p.unitAssumed, c.assumed);
        EXPECT_NEAR(p.unitsPerMm, c.unitsPerMm, 1e-12);
        d.DXFWillBeDrawn(0);
    }
}

}  // namespace
