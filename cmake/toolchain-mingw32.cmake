# Cross build for 32-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-i686-posix, mingw-w64-tools), the
# build 32-bit Office and 32-bit hosts load; the programs run under 32-bit Wine (wine32:i386).
#   cmake -S . -B build/windows32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DXF_MINGW_PREFIX i686-w64-mingw32)

# The posix thread model, for std::thread and std::mutex.
set(CMAKE_C_COMPILER ${DXF_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DXF_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DXF_MINGW_PREFIX}-windres)
# Doubles in SSE2 registers as on 64-bit, not in the x87's wider ones: the same arithmetic, so the same
# bytes in the file, whatever precision the host's x87 runs at.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

set(CMAKE_FIND_ROOT_PATH /usr/${DXF_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config of the target: the build machine's own would offer its Linux libraries (cairo, libzip).
set(PKG_CONFIG_EXECUTABLE ${DXF_MINGW_PREFIX}-pkg-config CACHE FILEPATH "pkg-config of the target" FORCE)

# The compiler's own run-time libraries go into every program and into the DLL, so that nothing but
# the system's DLLs (and dxfdrawing.dll) has to lie beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
