#include "Title.h"

#include "TextDecode.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>

namespace dxfrender {

using namespace dxf::group;

namespace {
constexpr const char* kLabel = "TYTU\xA3 RYSUNKU:";  // code page 1250, as the title block writes it
constexpr double kValueOffset = 15;                   // label to title, in text heights
}  // namespace

void TitleFinder::See(const Record& r)
{
    if (!m_title.empty() || !r.Is("TEXT"))
        return;
    // Both stand by their alignment point, left and middle.
    double x = r.Real(kPoint2, r.Real(kPoint)), y = r.Real(Y(kPoint2), r.Real(Y(kPoint))), h = r.Real(kTextHeight);
    if (r.Str(kText) == kLabel) {
        m_haveLabel = true;
        m_x = x, m_y = y, m_height = h;
        return;
    }
    double tolerance = m_height * 1e-3;
    if (m_haveLabel && std::fabs(y - m_y) <= tolerance && std::fabs(x - m_x - kValueOffset * m_height) <= tolerance &&
        std::fabs(h - m_height) <= tolerance)
        m_title = ToUtf8(DecodeText(r.Str(kText), false));
}

}  // namespace dxfrender
