/* The C interface from a host that traps floating-point overflow, division by zero and invalid
   operations, as Delphi, Free Pascal and VB6 programs do: numbers that overflow inside the library give
   their message, the file is written, and the host's control word is what it was after every call.
   Usage: capi_fpu FOLDER; on Windows the traps are set with _controlfp_s (x87 and SSE on 32-bit), on
   Linux with glibc's feenableexcept, elsewhere the calls run untrapped. */
#if defined(__linux__)
#define _GNU_SOURCE
#endif
#include <dxfdrawing_c.h>

#include <stdio.h>
#if defined(_WIN32)
#include <float.h>
#elif defined(__GLIBC__)
#include <fenv.h>
#endif

static int eights = 0, others = 0;

static void DXF_CALL on_message(int number, const char* utf8, void* user)
{
    (void)utf8;
    (void)user;
    if (number == 8)
        ++eights;
    else
        ++others;
}

/* The host's control word: traps on, and read back. */
static unsigned trap(void)
{
#if defined(_WIN32)
    unsigned word = 0;
    _controlfp_s(&word, _MCW_EM & ~(unsigned)(_EM_OVERFLOW | _EM_ZERODIVIDE | _EM_INVALID), _MCW_EM);
    return word;
#elif defined(__GLIBC__)
    feenableexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    return (unsigned)fegetexcept();
#else
    return 0;
#endif
}

static unsigned control_word(void)
{
#if defined(_WIN32)
    unsigned word = 0;
    _controlfp_s(&word, 0, 0);
    return word;
#elif defined(__GLIBC__)
    return (unsigned)fegetexcept();
#else
    return 0;
#endif
}

int main(int argc, char** argv)
{
    char path[1024];
    unsigned word;
    int failures = 0, i;
    dxf_drawing* d;

    if (argc != 2) {
        fprintf(stderr, "usage: capi_fpu FOLDER\n");
        return 2;
    }
    dxf_set_message_handler(on_message, NULL);
    word = trap();
    for (i = 0; i < 3; ++i) {
        snprintf(path, sizeof path, "%s/fpu%d.dxf", argv[1], i);
        d = dxf_drawing_new(path, "0", 7, i == 2 ? 0 : 1);
        if (i == 0)
            dxf_circle(d, 1e308, 0, 1e308);
        else if (i == 1)
            dxf_arc(d, -1e308, 1e308, 1e308, -1e308, 0, 90);
        else
            dxf_line(d, -1.7e308, 0, 1.7e308, 0);
        if (control_word() != word) {
            fprintf(stderr, "case %d: the control word is %#x after the call, %#x before\n", i, control_word(), word);
            ++failures;
        }
        dxf_line(d, 0, 0, 10, 10);
        if (dxf_drawing_close(d) != 0) {
            fprintf(stderr, "case %d: the file was not written\n", i);
            ++failures;
        }
        if (control_word() != word) {
            fprintf(stderr, "case %d: the control word is %#x after the close, %#x before\n", i, control_word(), word);
            ++failures;
        }
    }
    if (eights != 2 || others != 0) {
        fprintf(stderr, "%d of message 8 (2 expected), %d others\n", eights, others);
        ++failures;
    }
    dxf_set_message_handler(NULL, NULL);
    return failures;
}
