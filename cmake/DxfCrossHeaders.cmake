# In a cross build the header-only CLI11 and nlohmann-json of the build machine serve the target too,
# but /usr/include itself must stay off the target's include path: the two folders are linked into
# the build tree and described by package files of their own, which find_package then takes.
set(dxf_cross_headers ${CMAKE_BINARY_DIR}/cross-headers)
file(MAKE_DIRECTORY ${dxf_cross_headers}/include)
foreach(pkg CLI11 nlohmann_json)
  if(pkg STREQUAL "CLI11")
    set(folder CLI)
  else()
    set(folder nlohmann)
  endif()
  set(host_config /usr/share/cmake/${pkg})
  if(NOT EXISTS /usr/include/${folder} OR NOT EXISTS ${host_config}/${pkg}ConfigVersion.cmake)
    continue()
  endif()
  if(NOT EXISTS ${dxf_cross_headers}/include/${folder})
    file(CREATE_LINK /usr/include/${folder} ${dxf_cross_headers}/include/${folder} SYMBOLIC)
  endif()
  file(WRITE ${dxf_cross_headers}/${pkg}/${pkg}Config.cmake
    "if(NOT TARGET ${pkg}::${pkg})\n"
    "  add_library(${pkg}::${pkg} INTERFACE IMPORTED)\n"
    "  set_target_properties(${pkg}::${pkg} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${dxf_cross_headers}/include\")\n"
    "endif()\n")
  # The version file of a header-only package does not depend on the target.
  configure_file(${host_config}/${pkg}ConfigVersion.cmake ${dxf_cross_headers}/${pkg}/${pkg}ConfigVersion.cmake COPYONLY)
  set(${pkg}_DIR ${dxf_cross_headers}/${pkg})
endforeach()
