// The one value of pi every angle conversion of the entities uses, so that printed radians agree.
#pragma once

namespace dxf {
constexpr double kPi = 3.141592653589793;
inline double Radians(double degrees) { return degrees * kPi / 180.0; }
}
