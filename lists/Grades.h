// The spellings of steel grades.
#pragma once

#include <string>

namespace dxfsheet {
namespace reading {

// Grades are compared without letter case, blanks, hyphens and dots.
std::string GradeKey(const std::string& grade);

}  // namespace reading
}  // namespace dxfsheet
