# Cross build for 32-bit Windows with MinGW-w64 (Debian: g++-mingw-w64-i686-posix, mingw-w64-tools), the
# build 32-bit Office and 32-bit hosts load; the programs run under 32-bit Wine (wine32:i386).
#   cmake -S . -B build/windows32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(DXF_MINGW_PREFIX i686-w64-mingw32)
# Doubles in SSE2 registers as on 64-bit, not in the x87's wider ones: the same arithmetic, so the same
# bytes in the file, whatever precision the host's x87 runs at.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-mingw-common.cmake)
