#include "CrossChecks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dxfsheet {
namespace reading {

std::string Millimetres(double d)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", d);
    return buffer;
}

namespace {

// The number of decimals a figure is written with, never more than the schedule prints.
int DecimalsOf(const Cell& cell, int printed)
{
    if (cell.table && cell.table->isNumber)
        return printed;
    const std::string text = cell.Written();
    const size_t mark = text.find_first_of(".,");
    const int written = mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
    return std::min(written, printed);
}

}  // namespace

// An engineer's figure agrees when, at the precision it is written with (never finer than the schedule
// prints), it is one of the values it may fairly be: what the schedule computes or prints, or what the
// unit masses of the printed tables give.
bool Agrees(const Cell& cell, double given, const std::vector<double>& fair, int printed)
{
    const double tolerance = 0.5 * std::pow(10.0, -DecimalsOf(cell, printed));
    for (double value : fair)
        if (std::fabs(given - value) <= tolerance * (1 + 1e-9) + 1e-9 * std::fabs(value))
            return true;
    return false;
}

// The schedule's printed figures are read back as numbers.
double Printed(const CString& text) { return std::atof(text.GetString()); }

}  // namespace reading

}  // namespace dxfsheet
