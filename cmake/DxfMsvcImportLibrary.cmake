# dxfdrawing.lib: an import library in the MS format for the DLL's C interface, made from the .def that
# lists its exports (llvm-dlltool, Debian llvm), so that an MSVC project links the DLL as any other.
# It lies beside the MinGW import library libdxfdrawing.dll.a and is installed with it.
include(GNUInstallDirs)
find_program(DXF_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 llvm-dlltool-15 llvm-dlltool-16)
if(NOT DXF_LLVM_DLLTOOL)
  message(WARNING "llvm-dlltool not found (Debian llvm, installed by scripts/install-deps-windows.sh): "
                  "no dxfdrawing.lib for MSVC hosts")
  return()
endif()
# The machine of the DLL: the names of a 32-bit one take the leading underscore of cdecl.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(DXF_DLLTOOL_MACHINE i386)
else()
  set(DXF_DLLTOOL_MACHINE i386:x86-64)
endif()
set(DXF_DEF_FILE ${PROJECT_SOURCE_DIR}/capi/dxfdrawing.def)
set(DXF_MSVC_IMPORT_LIBRARY $<TARGET_LINKER_FILE_DIR:${DXF_SHARED_TARGET}>/dxfdrawing.lib)
add_custom_command(TARGET ${DXF_SHARED_TARGET} POST_BUILD
  COMMAND ${DXF_LLVM_DLLTOOL} -m ${DXF_DLLTOOL_MACHINE} -d ${DXF_DEF_FILE} -D $<TARGET_FILE_NAME:${DXF_SHARED_TARGET}>
          -l ${DXF_MSVC_IMPORT_LIBRARY}
  COMMENT "Making the MS import library dxfdrawing.lib"
  VERBATIM)
if(DXF_INSTALL)
  install(FILES ${DXF_MSVC_IMPORT_LIBRARY} DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
endif()
