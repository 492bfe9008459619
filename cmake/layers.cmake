# The precompiled headers hold nothing of our own, so they are built once.
set(KOLVAR_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(kolvar_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(kolvar_pch PRIVATE ${KOLVAR_COMMON_HEADERS})

# kolvar_library(NAME FOLDER) builds all of a folder but its main.cpp.
# Object libraries, because components register themselves and nothing else may refer to them.
function(kolvar_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
endfunction()

# kolvar_layer(NAME [ABOVE LAYER...]) builds src/NAME as one library.
function(kolvar_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" ABOVE)
  kolvar_library(kolvar_${name} src/${name})
  target_include_directories(kolvar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(name STREQUAL "engine")
    # Its inner loops are where a frame's time goes. The rules build faster at -O1, and a
    # precompiled header fits one level only.
    target_compile_options(kolvar_engine PRIVATE -O2)
    target_precompile_headers(kolvar_engine PRIVATE ${KOLVAR_COMMON_HEADERS})
  else()
    target_precompile_headers(kolvar_${name} REUSE_FROM kolvar_pch)
  endif()
  list(TRANSFORM layer_ABOVE PREPEND kolvar_)
  target_link_libraries(kolvar_${name} PUBLIC ${layer_ABOVE})
  set_property(GLOBAL APPEND PROPERTY KOLVAR_LAYERS kolvar_${name})
endfunction()

# kolvar_program(NAME SOURCE...) links every layer into a program that runs on the baked content.
function(kolvar_program name)
  get_property(layers GLOBAL PROPERTY KOLVAR_LAYERS)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${layers} kolvar_third_party)
  if(name STREQUAL "kolvar_tests")
    target_compile_options(${name} PRIVATE -O0)
    target_precompile_headers(${name} PRIVATE ${KOLVAR_COMMON_HEADERS} <gmock/gmock.h>)
  else()
    target_precompile_headers(${name} PRIVATE ${KOLVAR_COMMON_HEADERS})
  endif()
  add_dependencies(${name} content)
endfunction()
