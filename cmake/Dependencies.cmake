if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)

if(NOT RUMBLE_FUZZ_ONLY)
  find_package(SDL2 REQUIRED)
  find_package(Bullet REQUIRED)
  # Bullet's headers are someone else's code: searched as system headers, their warnings are not
  # ours to fix (and not errors under RUMBLE_WERROR).
  include_directories(SYSTEM ${BULLET_INCLUDE_DIRS})
  find_package(OpenAL REQUIRED)
  find_package(CLI11 REQUIRED)
  pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
  if(RUMBLE_TESTS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
  endif()
  if(RUMBLE_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endif()

# glm's experimental quaternion helpers are used throughout the transform code.
add_compile_definitions(GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
