// Dimensions in every fit state, placement and direction, loaded by other readers in both file versions.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Draws one row of dimensions per placement, each row with a long, a middling and a short one, and a
// few turned ones; with heights 0.25 and arrows 0.3 a three-digit text gives states 1, 2 and 3.
void DrawEveryCase(CDXFDrawing& d)
{
    d.AddLayer("Dims", 1);
    d.SetCurrentLayer("Dims");
    for (int placement = 0; placement <= 6; ++placement) {
        double y = -4.0 * placement;
        d.DimensionLine("100", 0, y, 10, y, 0, 1, 0.25, 0.2, 0.3, 5, placement);
        d.DimensionLine("100", 14, y, 15, y, 0, 1, 0.25, 0.2, 0.3, 5, placement);
        d.DimensionLine("100", 20, y, 20.5, y, 1, 1, 0.25, 0.2, 0.3, 5, placement);
    }
    for (double angle : {30.0, 90.0, 135.0, 200.0, 300.0}) {
        double a = angle * 3.141592653589793 / 180;
        d.DimensionLine("8.5", 40, 0, 40 + 8 * std::cos(a), 8 * std::sin(a), 0, 1, 0.25, 0.2, 0.3, 3, 0);
    }
    // Inside an open definition the dimension still goes to the ENTITIES section.
    d.BeginBlock("B");
    d.Line(0, 0, 1, 1);
    d.DimensionLine("12", 0, 10, 6, 10, 1, 1.5, 0.3, 0.2, 0.3, 2, 0);
    d.EndBlock();
    d.InsertBlock("B", 60, 0);
}

class DimensionReaders : public ::testing::TestWithParam<int>
{
};

TEST_P(DimensionReaders, EveryFitStateAndPlacementLoadsInEzdxfAndLibreCad)
{
    std::string path = dxftest::TempPath("dimension_readers_" + std::to_string(GetParam()) + ".dxf");
    {
        CDXFDrawing d(path.c_str(), "0L", 7, GetParam());
        DrawEveryCase(d);
    }
    dxftest::ReaderResult ezdxf = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(ezdxf.ok) << ezdxf.output;
    DXF_NEED_READER(dxftest::kLibreCad);
    dxftest::ReaderResult librecad = dxftest::LibreCadRender(path);
    EXPECT_TRUE(librecad.ok) << librecad.output;
}

INSTANTIATE_TEST_SUITE_P(BothVersions, DimensionReaders, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "R2000" : "R14"; });

}  // namespace
