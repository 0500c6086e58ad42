# The programs' manual pages, dxfsheet(1) and dxfrender(1), made by help2man from their own --help at
# build time (so the page never says other than the program), gzipped as Debian keeps them, and installed
# with the programs (component tools -> the dxfsheet package). Without help2man, or in a cross build whose
# programs cannot run here, there are none.
if(CMAKE_CROSSCOMPILING OR WIN32)
  return()
endif()
find_program(DXF_HELP2MAN help2man)
find_program(DXF_GZIP gzip)
if(NOT DXF_HELP2MAN OR NOT DXF_GZIP)
  message(STATUS "help2man or gzip not found: no manual pages for the programs (Debian: help2man)")
  return()
endif()
set(dxf_man_pages "")
foreach(entry "dxfsheet|write the sheet tables of a structural drawing as a DXF file"
              "dxfrender|render a DXF drawing into PDF, SVG or PNG pictures")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 program)
  list(GET entry 1 summary)
  if(NOT TARGET ${program})
    continue()
  endif()
  set(page ${PROJECT_BINARY_DIR}/man/${program}.1)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${DXF_HELP2MAN} --no-info --no-discard-stderr --version-string=${PROJECT_VERSION}
            --name=${summary} --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${DXF_GZIP} -9nf ${page}
    DEPENDS ${program}
    COMMENT "Manual page ${program}(1) from ${program} --help"
    VERBATIM)
  list(APPEND dxf_man_pages ${page}.gz)
endforeach()
if(dxf_man_pages)
  add_custom_target(dxf_man_pages ALL DEPENDS ${dxf_man_pages})
  install(FILES ${dxf_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
endif()
