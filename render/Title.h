// Title: the drawing title a sheet's title block holds, for the title of a PDF. The title block writes
// its label "TYTUŁ RYSUNKU:" and, later, the title on the same line, 15 text heights to its right.
#pragma once

#include "Reading.h"

#include <string>

namespace dxfrender {

class TitleFinder
{
public:
    /// Takes in an entity of the ENTITIES section.
    void See(const Record& r);
    /// The drawing title in UTF-8, or empty when the drawing has none.
    const std::string& Title() const { return m_title; }

private:
    bool m_haveLabel = false;
    double m_x = 0, m_y = 0, m_height = 0;
    std::string m_title;
};

}  // namespace dxfrender
