// The floating-point environment at the C boundary: hosts such as Delphi, Free Pascal and VB6 run with
// floating-point exceptions unmasked, where the library counts on overflow giving infinity.
#pragma once

#include <cfenv>

namespace dxfc {

/// Holds the caller's floating-point environment (x87 and SSE control and status on x86) for the life
/// of a call, runs the library's work in the default one (every exception masked, rounding to nearest)
/// and gives the caller back its own, its exception flags included, on the way out.
class FloatingPointScope
{
public:
    FloatingPointScope() noexcept
    {
        std::fegetenv(&m_caller);
        std::fesetenv(FE_DFL_ENV);
    }
    ~FloatingPointScope() { std::fesetenv(&m_caller); }
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
    std::fenv_t m_caller;
};

}  // namespace dxfc
