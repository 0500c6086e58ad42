# Runs at the end of cmake --install: says where the programs, dxfdrawing.pc and the Python package went,
# and when the prefix is not on PATH, where pkg-config looks or where python3 imports from, the line that
# puts it there. Packaging (DESTDIR) is told nothing.
# In: CMAKE_INSTALL_PREFIX, DXF_NOTE_BINDIR and DXF_NOTE_PCDIR (relative to the prefix, or absolute),
# DXF_NOTE_PROGRAMS, the programs installed in DXF_NOTE_BINDIR (none for the library alone), and
# DXF_NOTE_PYTHONDIR, the folder of the Python package's folder (none when it is not installed).
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

function(dxf_note_under_prefix dir out)
  if(NOT IS_ABSOLUTE "${dir}")
    set(dir "${CMAKE_INSTALL_PREFIX}/${dir}")
  endif()
  get_filename_component(dir "${dir}" ABSOLUTE)
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# True when dir is one of the folders of a search list (':' between them).
function(dxf_note_on_list dir list out)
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

dxf_note_under_prefix("${DXF_NOTE_BINDIR}" bin)
dxf_note_under_prefix("${DXF_NOTE_PCDIR}" pcdir)

if(DXF_NOTE_PROGRAMS)
  foreach(program IN LISTS DXF_NOTE_PROGRAMS)
    message(STATUS "${program} is ${bin}/${program}")
  endforeach()
  dxf_note_on_list("${bin}" "$ENV{PATH}" on_path)
  if(NOT on_path)
    list(LENGTH DXF_NOTE_PROGRAMS count)
    if(count EQUAL 1)
      set(them "${DXF_NOTE_PROGRAMS} by its name")
    else()
      list(JOIN DXF_NOTE_PROGRAMS " and " them)
      set(them "${them} by their names")
    endif()
    message(STATUS "  ${bin} is not on PATH; to run ${them}: export PATH=\"${bin}:$PATH\"")
  endif()
endif()

# pkg-config looks in PKG_CONFIG_PATH and then in its own folders.
set(pc_search "$ENV{PKG_CONFIG_PATH}")
find_program(DXF_NOTE_PKG_CONFIG pkg-config)
if(DXF_NOTE_PKG_CONFIG)
  execute_process(COMMAND "${DXF_NOTE_PKG_CONFIG}" --variable pc_path pkg-config
                  OUTPUT_VARIABLE pc_path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(pc_search "${pc_search}:${pc_path}")
endif()
message(STATUS "dxfdrawing.pc is in ${pcdir}")
dxf_note_on_list("${pcdir}" "${pc_search}" on_pc_path)
if(NOT on_pc_path)
  message(STATUS "  ${pcdir} is not where pkg-config looks; to find dxfdrawing: "
                 "export PKG_CONFIG_PATH=\"${pcdir}:$PKG_CONFIG_PATH\"")
endif()

# python3 (the first on PATH, a virtual environment's too) imports from its sys.path, PYTHONPATH included.
if(DXF_NOTE_PYTHONDIR)
  dxf_note_under_prefix("${DXF_NOTE_PYTHONDIR}" pythondir)
  message(STATUS "the Python package dxfdrawing is in ${pythondir}")
  find_program(DXF_NOTE_PYTHON3 python3)
  set(python_search "")
  if(DXF_NOTE_PYTHON3)
    execute_process(COMMAND "${DXF_NOTE_PYTHON3}" -c "import sys; print(':'.join(sys.path))"
                    OUTPUT_VARIABLE python_search OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  dxf_note_on_list("${pythondir}" "${python_search}" on_python_path)
  if(NOT on_python_path)
    message(STATUS "  ${pythondir} is not where python3 imports from; to import dxfdrawing: "
                   "export PYTHONPATH=\"${pythondir}:$PYTHONPATH\"")
  endif()
endif()
