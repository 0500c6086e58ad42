/* The entry point of the MSVC-ABI host in place of the MSVC run-time's startup objects, which Wine
 * does not ship: the arguments from ucrtbase, then main. */
#include <stdlib.h>

int _fltused = 0; /* the MSVC ABI's marker that floating point is used, normally from the run-time */

int main(int argc, char** argv);
int __cdecl _configure_narrow_argv(int mode);

void __cdecl host_start(void)
{
    _configure_narrow_argv(1); /* _crt_argv_unexpanded_arguments */
    exit(main(*__p___argc(), *__p___argv()));
}
