// The header's extents of a drawing whose entities' boxes enclose no area are the box the renderer
// measures of what it draws; beside them, a drawing whose boxes enclose one keeps the boxes' extents.
#include "ExtentsCases.h"
#include "Renderer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dxftest::HeaderPoint;

TEST(RenderExtents, ExtentsWithoutAreaAreTheBoxTheRendererMeasures)
{
    for (const dxftest::ExtentsCase& c : dxftest::ExtentsCases()) {
        SCOPED_TRACE(c.name);
        std::string path = dxftest::TempPath(std::string("render_extents_") + c.name + ".dxf");
        {
            CDXFDrawing d(path.c_str(), "0L", 7, c.version);
            c.draw(d);
        }
        std::string bytes = dxftest::ReadFile(path);
        std::vector<std::string> header = dxftest::Section(dxftest::Lines(bytes), "HEADER");
        std::vector<double> lo = HeaderPoint(header, "$EXTMIN"), hi = HeaderPoint(header, "$EXTMAX");
        ASSERT_EQ(lo.size(), 2u);
        ASSERT_EQ(hi.size(), 2u);
        EXPECT_EQ(HeaderPoint(header, "$PEXTMIN"), lo);
        EXPECT_EQ(HeaderPoint(header, "$PEXTMAX"), hi);
        EXPECT_GT(hi[0], lo[0]);
        EXPECT_GT(hi[1], lo[1]);

        dxfrender::Renderer measuring;
        ASSERT_TRUE(measuring.Feed(bytes.data(), bytes.size()));
        DXFRenderCause why;
        measuring.Finish(&why);
        ASSERT_NE(measuring.Measured(), nullptr) << why.Text(DXFRenderLanguage::English);
        const dxfrender::Box& drawn = measuring.Measured()->Geometry();
        if (c.degenerate) {
            // The file's six decimals, and a text's corners turned by the rotation written to them.
            EXPECT_NEAR(lo[0], drawn.x0, 2e-6);
            EXPECT_NEAR(lo[1], drawn.y0, 2e-6);
            EXPECT_NEAR(hi[0], drawn.x1, 2e-6);
            EXPECT_NEAR(hi[1], drawn.y1, 2e-6);
        } else {
            EXPECT_EQ(lo, (std::vector<double>{0, 0}));
            EXPECT_EQ(hi, (std::vector<double>{100, 60}));
            EXPECT_LT(drawn.y0, 0);  // the dimension's block, which the boxes leave out
        }

        // The view is fitted to the same box.
        std::vector<std::vector<std::string>> vport = dxftest::Records(dxftest::Section(dxftest::Lines(bytes), "TABLES"), "VPORT");
        ASSERT_EQ(vport.size(), 1u);
        auto value = [&vport](const char* code) {
            for (std::size_t i = 0; i + 1 < vport[0].size(); i += 2)
                if (vport[0][i] == code)
                    return std::atof(vport[0][i + 1].c_str());
            return -1.0;
        };
        EXPECT_NEAR(value(" 12"), (lo[0] + hi[0]) / 2, 1e-6);
        EXPECT_NEAR(value(" 22"), (lo[1] + hi[1]) / 2, 1e-6);
        EXPECT_NEAR(value(" 40"), std::max(hi[0] - lo[0], hi[1] - lo[1]), 1e-6);
    }
}

}  // namespace
