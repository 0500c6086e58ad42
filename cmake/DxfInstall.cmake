# Install rules: the library, the headers a host includes, a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(DXF_INSTALL_CMAKEDIR "${CMAKE_INSTALL_LIBDIR}/cmake/dxfdrawing"
  CACHE STRING "Where dxfdrawingConfig.cmake is installed, relative to the prefix")
set(DXF_INSTALL_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}/dxfdrawing")

# Programs installed outside the system folders find the library beside them; in /usr they need nothing.
list(FIND CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES "${CMAKE_INSTALL_FULL_LIBDIR}" DXF_LIBDIR_IS_SYSTEM)
if(DXF_LIBDIR_IS_SYSTEM EQUAL -1 AND NOT DEFINED CMAKE_INSTALL_RPATH)
  file(RELATIVE_PATH DXF_BIN_TO_LIB "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(CMAKE_INSTALL_RPATH "$ORIGIN/${DXF_BIN_TO_LIB}")
endif()

# The exported target tells a host which language level the headers are written for.
target_compile_features(dxfdrawing PUBLIC cxx_std_17)

# runtime: what a program needs to run (the shared library); development: what building against it needs.
install(TARGETS dxfdrawing EXPORT dxfdrawingTargets
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development
  INCLUDES DESTINATION ${DXF_INSTALL_INCLUDEDIR})
# include/dxfdrawing holds exactly what a host includes, so it is installed as it stands.
install(DIRECTORY "${PROJECT_SOURCE_DIR}/include/dxfdrawing/" DESTINATION ${DXF_INSTALL_INCLUDEDIR}
  COMPONENT development FILES_MATCHING PATTERN "*.h")

install(EXPORT dxfdrawingTargets
  NAMESPACE dxfdrawing::
  FILE dxfdrawingTargets.cmake
  DESTINATION ${DXF_INSTALL_CMAKEDIR}
  COMPONENT development)
configure_package_config_file(
  "${PROJECT_SOURCE_DIR}/cmake/dxfdrawingConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/dxfdrawingConfig.cmake"
  INSTALL_DESTINATION ${DXF_INSTALL_CMAKEDIR})
# The SONAME changes with the major version, and so may the interface.
write_basic_package_version_file(
  "${PROJECT_BINARY_DIR}/dxfdrawingConfigVersion.cmake"
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
    "${PROJECT_BINARY_DIR}/dxfdrawingConfig.cmake"
    "${PROJECT_BINARY_DIR}/dxfdrawingConfigVersion.cmake"
  DESTINATION ${DXF_INSTALL_CMAKEDIR}
  COMPONENT development)

# The .pc file finds its prefix from its own folder, so it stays right under
# `cmake --install --prefix`, DESTDIR and the package staging tree alike.
set(DXF_PC_INSTALLDIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(DXF_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
  set(DXF_PC_LIBDIR "${CMAKE_INSTALL_FULL_LIBDIR}")
  set(DXF_PC_INCLUDEDIR "${CMAKE_INSTALL_FULL_INCLUDEDIR}/dxfdrawing")
else()
  file(RELATIVE_PATH DXF_PC_UP "/${DXF_PC_INSTALLDIR}" "/")
  string(REGEX REPLACE "/$" "" DXF_PC_UP "${DXF_PC_UP}")
  set(DXF_PC_PREFIX "\${pcfiledir}/${DXF_PC_UP}")
  set(DXF_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(DXF_PC_INCLUDEDIR "\${prefix}/${DXF_INSTALL_INCLUDEDIR}")
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/dxfdrawing.pc.in" "${PROJECT_BINARY_DIR}/dxfdrawing.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/dxfdrawing.pc" DESTINATION ${DXF_PC_INSTALLDIR} COMPONENT development)

# The Python package and the shared library it loads.
if(DXF_BUILD_PYTHON)
  include(${CMAKE_CURRENT_LIST_DIR}/DxfPythonInstall.cmake)
endif()
