# Install rules of the Python package (python/dxfdrawing, component python -> python3-dxfdrawing) and,
# in a static build, of the shared library it loads (component runtime; its link name, which hosts in
# other languages link, component development).
#   /usr:          /usr/lib/python3/dist-packages, where Debian's python3 looks
#   other prefixes: PREFIX/lib/python3.X/site-packages, the prefix's own site-packages
#   Windows:       PREFIX/python (the folder to put on PYTHONPATH)
if(WIN32)
  set(DXF_PYTHONDIR_DEFAULT python)
elseif(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(DXF_PYTHONDIR_DEFAULT lib/python3/dist-packages)
else()
  find_package(Python3 COMPONENTS Interpreter QUIET)
  if(Python3_FOUND)
    set(DXF_PYTHONDIR_DEFAULT lib/python${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR}/site-packages)
  else()
    set(DXF_PYTHONDIR_DEFAULT lib/python3/site-packages)
  endif()
endif()
set(DXF_INSTALL_PYTHONDIR "${DXF_PYTHONDIR_DEFAULT}"
  CACHE STRING "Where the Python package dxfdrawing is installed, relative to the prefix")

if(TARGET dxfdrawing_shared)
  install(TARGETS dxfdrawing_shared
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT development
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
endif()

install(DIRECTORY "${PROJECT_SOURCE_DIR}/python/dxfdrawing" DESTINATION ${DXF_INSTALL_PYTHONDIR}
  COMPONENT python FILES_MATCHING PATTERN "*.py" PATTERN "py.typed" PATTERN "__pycache__" EXCLUDE)

# The package finds the library through the path from its own folder to the library's, so the
# installed tree may be moved as a whole (cmake --install --prefix, DESTDIR, an unpacked .deb).
if(WIN32)
  set(DXF_PYTHON_LIBRARY_DIR "${CMAKE_INSTALL_BINDIR}")
else()
  set(DXF_PYTHON_LIBRARY_DIR "${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${DXF_INSTALL_PYTHONDIR}" OR IS_ABSOLUTE "${DXF_PYTHON_LIBRARY_DIR}")
  message(FATAL_ERROR "DXF_INSTALL_PYTHONDIR and the library folder must be relative to the prefix")
endif()
file(RELATIVE_PATH DXF_PYTHON_TO_LIBRARY "/prefix/${DXF_INSTALL_PYTHONDIR}/dxfdrawing" "/prefix/${DXF_PYTHON_LIBRARY_DIR}")
file(WRITE "${PROJECT_BINARY_DIR}/python/_install.py"
  "# Written by the install: the folder of the shared library, relative to this package's folder.\n"
  "LIBRARY_DIRS = (\"${DXF_PYTHON_TO_LIBRARY}\",)\n")
install(FILES "${PROJECT_BINARY_DIR}/python/_install.py" DESTINATION ${DXF_INSTALL_PYTHONDIR}/dxfdrawing
  COMPONENT python)
