# Runs at the end of cmake --install: says where dxfsheet and dxfdrawing.pc went, and when the prefix is
# not on PATH or PKG_CONFIG_PATH, the line that puts it there. Packaging (DESTDIR) is told nothing.
# In: CMAKE_INSTALL_PREFIX, DXFSHEET_BINDIR and DXFSHEET_PCDIR (relative to the prefix, or absolute).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

function(dxfsheet_under_prefix dir out)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  get_filename_component(dir "${dir}" ABSOLUTE)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# True when dir is one of the folders of a search list (':' between them).
function(dxfsheet_on_list dir list out)
  set(found FALSE)
  string(REPLACE ":" ";" entries "${list}")
  foreach(entry IN LISTS entries)
    if(entry)
      get_filename_component(entry "${entry}" ABSOLUTE)
      if(entry STREQUAL dir)
        set(found TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

dxfsheet_under_prefix("${DXFSHEET_BINDIR}" bin)
dxfsheet_under_prefix("${DXFSHEET_PCDIR}" pcdir)

message(STATUS "dxfsheet is ${bin}/dxfsheet")
dxfsheet_on_list("${bin}" "$ENV{PATH}" on_path)
if(NOT on_path)
  message(STATUS "  ${bin} is not on PATH; to run dxfsheet by its name: export PATH=\"${bin}:$PATH\"")
endif()

# pkg-config looks in PKG_CONFIG_PATH and then in its own folders.
set(pc_search "$ENV{PKG_CONFIG_PATH}")
find_program(DXFSHEET_PKG_CONFIG pkg-config)
if(DXFSHEET_PKG_CONFIG)
  execute_process(COMMAND "${DXFSHEET_PKG_CONFIG}" --variable pc_path pkg-config
                  OUTPUT_VARIABLE pc_path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(pc_search "${pc_search}:${pc_path}")
endif()
message(STATUS "dxfdrawing.pc is in ${pcdir}")
dxfsheet_on_list("${pcdir}" "${pc_search}" on_pc_path)
if(NOT on_pc_path)
  message(STATUS "  ${pcdir} is not where pkg-config looks; to find dxfdrawing: "
                 "export PKG_CONFIG_PATH=\"${pcdir}:$PKG_CONFIG_PATH\"")
endif()
