enable_testing()

set(BACKLOT_PLUGIN_DIR ${PROJECT_BINARY_DIR}/plugins)

# Every source below the given folders of the current room.
function(room_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(hide_symbols target)
  set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden
                                             VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A plug-in is the library NAME_objects, which unit tests link, plus entry.cpp, which together make
# the module NAME.dlo. The arguments are what the objects need besides the host.
function(add_plugin name)
  room_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  list(FILTER sources EXCLUDE REGEX "/${name}/entry\\.cpp$")
  add_library(${name}_objects OBJECT ${sources})
  target_link_libraries(${name}_objects PUBLIC ${ARGN} host)
  hide_symbols(${name}_objects)

  add_library(${name} SHARED entry.cpp)
  target_link_libraries(${name} PRIVATE ${name}_objects)
  target_link_options(${name} PRIVATE LINKER:--no-undefined)
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dlo"
                                           LIBRARY_OUTPUT_DIRECTORY ${BACKLOT_PLUGIN_DIR})
  hide_symbols(${name})
endfunction()

function(export_entry_points_only name)
  target_link_options(${name} PRIVATE
                      LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/module_exports.map)
endfunction()
