# Debian packages through CPack, one per install component:
#   runtime     -> libdxfdrawing             the shared library (only when BUILD_SHARED_LIBS is on)
#   development -> libdxfdrawing-dev         headers, the .so link or the static library, CMake package, .pc
#   tools       -> dxfsheet                  command-line programs; a program joins it with
#                  install(TARGETS dxfsheet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
#   python      -> python3-dxfdrawing        the Python package (cmake/DxfPythonInstall.cmake); it loads
#                  the shared library of libdxfdrawing, which a static build installs for it alone
# Included last, because CPack packs the components whose install rules exist at that point.
get_target_property(DXF_LIBRARY_TYPE dxfdrawing TYPE)
get_target_property(DXF_SOVERSION dxfdrawing SOVERSION)
get_cmake_property(DXF_COMPONENTS COMPONENTS)

set(DXF_PACKAGE_MAINTAINER "dxfdrawing developers <dxfdrawing@example.org>"
  CACHE STRING "Maintainer field of the Debian packages")

set(CPACK_PACKAGE_NAME dxfdrawing)
set(CPACK_PACKAGE_VENDOR "dxfdrawing developers")
set(CPACK_PACKAGE_CONTACT "${DXF_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# DEB packs under /usr, so the packages come from a tree configured with that prefix (see docs/install.md).
# A Windows build packs its install tree (DLL, both import libraries, headers, Python package) as one ZIP.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_COMPONENTS_ALL ${DXF_COMPONENTS})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libdxfdrawing)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The first line of each description is the package's summary.
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "C++ library that writes CAD drawings as DXF files
A C++ library that builds a CAD drawing in memory (layers, line types, text
styles, lines, arcs, texts, hatches, dimensions, blocks and sheet tables) and
writes it in one pass as a DXF file. This package holds the shared library.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libdxfdrawing-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "C++ library that writes CAD drawings as DXF files - development files
A C++ library that builds a CAD drawing in memory and writes it in one pass as
a DXF file. This package holds the headers, the library to link against, the
CMake package (find_package(dxfdrawing CONFIG)) and the pkg-config file.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME dxfsheet)
# The previews are drawn by the renderer linked into dxfsheet, on cairo (found by dpkg-shlibdeps), in the
# lettering fonts it looks for by name, which no library dependency brings.
if(TARGET dxfdrawing_render)
  set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "fonts-osifont, fonts-dejavu-core")
endif()
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION graphics)
set(CPACK_COMPONENT_TOOLS_DESCRIPTION "command-line programs that write DXF drawings
Programs that write DXF drawings with the dxfdrawing library.")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-dxfdrawing)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
# Pure Python: the same package on every architecture, beside the architecture's libdxfdrawing.
set(CPACK_DEBIAN_PYTHON_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3")
set(CPACK_COMPONENT_PYTHON_DEPENDS runtime)
set(CPACK_COMPONENT_PYTHON_DESCRIPTION "Python package that writes CAD drawings as DXF files
The Python package dxfdrawing over the C interface of the dxfdrawing library
(ctypes, no compiler needed): layers, line types, styles, lines, arcs, texts,
hatches, dimensions, blocks and the sheet tables, written as one DXF file.")

# Against a shared library the other packages need the one that holds it, at this very version; so does
# the development package of a static build, whose libdxfdrawing.so link points into it.
if(DXF_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY" OR TARGET dxfdrawing_shared)
  set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
endif()
if(DXF_LIBRARY_TYPE STREQUAL "SHARED_LIBRARY")
  set(CPACK_COMPONENT_TOOLS_DEPENDS runtime)
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
  # A host built against 1.x runs with any later 1.y: the SONAME changes when that stops being true.
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
endif()

# dpkg-shlibdeps fills Depends with the C and C++ runtimes; it and `file` come with dpkg-dev.
find_program(DXF_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DXF_FILE_PROGRAM file)
if(DXF_DPKG_SHLIBDEPS AND DXF_FILE_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The programs link the library of the sibling package, which dpkg-shlibdeps finds in the build tree.
  get_target_property(DXF_LIBRARY_DIR dxfdrawing LIBRARY_OUTPUT_DIRECTORY)
  if(NOT DXF_LIBRARY_DIR)
    get_target_property(DXF_LIBRARY_DIR dxfdrawing BINARY_DIR)
  endif()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${DXF_LIBRARY_DIR}")
else()
  message(STATUS "dpkg-shlibdeps or file not found: Debian packages get no generated Depends")
  set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
endif()

# Every Debian package carries its copyright file, /usr/share/doc/<package>/copyright.
if(NOT WIN32)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
  foreach(component IN LISTS DXF_COMPONENTS)
    string(TOUPPER "${component}" upper)
    if(CPACK_DEBIAN_${upper}_PACKAGE_NAME)
      install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${upper}_PACKAGE_NAME} COMPONENT ${component})
    endif()
  endforeach()
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME "dxfdrawing-${PROJECT_VERSION}")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/" "__pycache__")

include(CPack)
