// The floating-point environment at the C boundary: hosts such as Delphi, Free Pascal and VB6 run with
// floating-point exceptions unmasked, where the library counts on overflow giving infinity.
#pragma once

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define DXF_FP_X86_ASM 1
#elif defined(_MSC_VER)
#include <float.h>
#else
#include <cfenv>
#endif

namespace dxfc {

/// Holds the caller's floating-point environment for the life of a call, runs the library's work with
/// every exception masked and rounding to nearest, and gives the caller back its own, its exception flags
/// included, on the way out. On x86 both units: the x87 (control, status) and the SSE unit (MXCSR),
/// which neither glibc's nor MinGW's default environment covers alike on every system.
class FloatingPointScope
{
public:
#if defined(DXF_FP_X86_ASM)
    FloatingPointScope() noexcept
    {
        __asm__ __volatile__("fnstenv %0" : "=m"(m_x87));
        __asm__ __volatile__("stmxcsr %0" : "=m"(m_sse));
        // Every exception masked, to nearest; the x87 at its full precision, as a program starts with it;
        // no flushing of small numbers to zero.
        const unsigned short control = 0x037F;
        const unsigned int sse = 0x1F80;
        __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(control));
        __asm__ __volatile__("ldmxcsr %0" : : "m"(sse));
    }
    ~FloatingPointScope()
    {
        __asm__ __volatile__("fldenv %0" : : "m"(m_x87));
        __asm__ __volatile__("ldmxcsr %0" : : "m"(m_sse));
    }
#elif defined(_MSC_VER)
    // The run time's word: the x87's and the SSE unit's on 32-bit Windows, the SSE unit's on 64-bit.
    FloatingPointScope() noexcept
    {
        _controlfp_s(&m_caller, 0, 0);
        unsigned int word = 0;
        _clearfp();
        _controlfp_s(&word, _MCW_EM | _RC_NEAR | _DN_SAVE, _MCW_EM | _MCW_RC | _MCW_DN);
    }
    ~FloatingPointScope()
    {
        unsigned int word = 0;
        _clearfp();
        _controlfp_s(&word, m_caller, _MCW_EM | _MCW_RC | _MCW_DN);
    }
#else
    FloatingPointScope() noexcept
    {
        std::fegetenv(&m_caller);
        std::fesetenv(FE_DFL_ENV);
    }
    ~FloatingPointScope() { std::fesetenv(&m_caller); }
#endif
    FloatingPointScope(const FloatingPointScope&) = delete;
    FloatingPointScope& operator=(const FloatingPointScope&) = delete;

private:
#if defined(DXF_FP_X86_ASM)
    unsigned char m_x87[28];  // the x87 environment as fnstenv stores it in 32-bit form
    unsigned int m_sse;
#elif defined(_MSC_VER)
    unsigned int m_caller;
#else
    std::fenv_t m_caller;
#endif
};

}  // namespace dxfc
