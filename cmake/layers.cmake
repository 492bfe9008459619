# One precompiled header serves every target. It holds nothing of our own, so it is built once.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(kolvar_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(kolvar_pch PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# kolvar_layer(NAME [ABOVE LAYER...]) builds src/NAME as one library.
# Object libraries, because components register themselves and nothing else may refer to them.
function(kolvar_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" ABOVE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(kolvar_${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(kolvar_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_precompile_headers(kolvar_${name} REUSE_FROM kolvar_pch)
  list(TRANSFORM layer_ABOVE PREPEND kolvar_)
  target_link_libraries(kolvar_${name} PUBLIC ${layer_ABOVE})
  set_property(GLOBAL APPEND PROPERTY KOLVAR_LAYERS kolvar_${name})
endfunction()

# kolvar_program(NAME SOURCE...) links every layer into a program that runs on the baked content.
function(kolvar_program name)
  if(NOT ARGN OR NOT EXISTS ${ARGV1} AND NOT EXISTS ${PROJECT_SOURCE_DIR}/${ARGV1})
    return()
  endif()
  get_property(layers GLOBAL PROPERTY KOLVAR_LAYERS)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${layers} kolvar_third_party)
  target_precompile_headers(${name} REUSE_FROM kolvar_pch)
  add_dependencies(${name} content)
endfunction()
