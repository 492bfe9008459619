find_package(PkgConfig REQUIRED)
pkg_check_modules(THIRD_PARTY REQUIRED
  sdl2 glesv2 egl bullet freetype2 openal sndfile stb theoradec ogg sqlite3 libcurl icu-i18n icu-uc
  fmt spdlog)

# Only the engine, the programs' entry points and the tests may link this.
add_library(kolvar_third_party INTERFACE)
target_include_directories(kolvar_third_party SYSTEM INTERFACE ${THIRD_PARTY_INCLUDE_DIRS})
target_link_libraries(kolvar_third_party INTERFACE ${THIRD_PARTY_LIBRARIES} tinygltf pthread)
target_compile_definitions(kolvar_third_party INTERFACE
  SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
