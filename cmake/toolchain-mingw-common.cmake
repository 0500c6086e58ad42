# What the 64-bit and 32-bit MinGW-w64 cross builds share; each toolchain file sets DXF_MINGW_PREFIX first.
# The posix thread model, for std::thread and std::mutex.
set(CMAKE_C_COMPILER ${DXF_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DXF_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DXF_MINGW_PREFIX}-windres)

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
