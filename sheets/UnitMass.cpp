// The mass of a reinforcing bar per metre by its diameter.
#include "CDXFUtils.h"

#include <cmath>

namespace {

struct UnitMass
{
    double diameter;  // mm
    double mass;      // kg per metre of bar
};

const UnitMass kUnitMasses[] = {
    {3, 0.055},   {3.5, 0.075}, {4, 0.098},   {4.5, 0.126}, {5, 0.154},   {5.5, 0.187}, {6, 0.222},
    {7, 0.302},   {8, 0.395},   {10, 0.617},  {12, 0.888},  {14, 1.208},  {15, 1.387},  {16, 1.578},
    {18, 1.998},  {20, 2.466},  {22, 2.984},  {24, 3.551},  {25, 3.853},  {26, 4.168},  {28, 4.834},
    {30, 5.549},  {32, 6.313},  {35, 7.55},   {36, 7.99},   {40, 9.87},   {45, 12.5},   {50, 15.4},
};

// A diameter entered as 12.0004 is still the 12 mm bar.
constexpr double kDiameterTolerance = 0.001;

}  // namespace

double CDXFUtils::MasaJednostkowa(double diameter)
{
    for (const UnitMass& entry : kUnitMasses)
        if (std::fabs(diameter - entry.diameter) < kDiameterTolerance)
            return entry.mass;
    return 0;
}
