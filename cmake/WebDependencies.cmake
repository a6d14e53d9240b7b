# The web build's libraries (emscripten, see scripts/web-build.sh), standing in for the targets
# that Dependencies.cmake finds on the desktop:
# - the header-only ones (JSON, GLM, CLI11, stb) are the host's Debian headers, reached through
#   links in the build folder: the host's whole include folder would bring its C library along;
# - SQLite and Bullet are compiled here from Debian's source packages, which the build script
#   unpacks into RUMBLE_WEB_SOURCES (sqlite/sqlite3.c, bullet/src);
# - OpenAL, WebGL 2 (the GLES 3.0 API) and the file systems come with emscripten.
set(RUMBLE_WEB_SOURCES "" CACHE PATH "Folder holding sqlite/ (the SQLite amalgamation) and bullet/ (Bullet's source tree)")
set(RUMBLE_HOST_INCLUDE "/usr/include" CACHE PATH "Where the host's header-only libraries are installed")
set(RUMBLE_WEB_EXCEPTIONS "wasm" CACHE STRING "How C++ exceptions are built: wasm (native WebAssembly ones) or js")

if(NOT EXISTS "${RUMBLE_WEB_SOURCES}/sqlite/sqlite3.c" OR NOT EXISTS "${RUMBLE_WEB_SOURCES}/bullet/src/btBulletDynamicsAll.cpp")
  message(FATAL_ERROR "RUMBLE_WEB_SOURCES (\"${RUMBLE_WEB_SOURCES}\") must hold sqlite/sqlite3.c and bullet/src: "
                      "scripts/web-build.sh unpacks them from Debian's source packages")
endif()

# Emscripten's clang 14 has only the experimental coroutine library (engine/core/Coroutine.h), and
# says so on every routine.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

# WebAssembly's 128-bit vectors for the maths and the physics. Tried: the Arena under node ran no
# faster with them (34.5 against 34.7 us a frame over 20,000 frames, 22.1-23.5 against 22.6-23.3
# over 100,000; clang 14 finds little to vectorise and Bullet's own vector code is SSE-only), for
# 6 KB more of compressed bundle and an oldest browser raised to Safari 16.4. With link-time
# optimisation on it made no difference either (12.0-12.4 against 12.0-12.7 us over 100,000). So
# off by default.
option(RUMBLE_WEB_SIMD "Build the web bundle with WebAssembly SIMD (-msimd128)" OFF)
if(RUMBLE_WEB_SIMD)
  add_compile_options(-msimd128)
  add_link_options(-msimd128)
endif()

# Whole-program optimisation: the engine's many small functions across files (a transform's
# position, the screen's size, a canvas's rectangle) inline into their callers, which matters more
# in WebAssembly than natively because the browser itself inlines no WebAssembly calls. The Arena
# under node ran 12.1-12.5 against 14.2-14.5 us a frame over 100,000 frames (the desktop build
# 8.9-9.3), for 31 KB more of compressed code. The link's own level (-O2, -O3, -Os) made no
# difference after it; neither did emmalloc for dlmalloc, Bullet without exceptions, or a larger
# first memory.
option(RUMBLE_WEB_LTO "Build the web bundle with link-time optimisation (-flto)" ON)
if(RUMBLE_WEB_LTO)
  add_compile_options(-flto)
  add_link_options(-flto)
endif()

# nlohmann-json throws on bad data, which the loaders catch and report.
if(RUMBLE_WEB_EXCEPTIONS STREQUAL "wasm")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
elseif(RUMBLE_WEB_EXCEPTIONS STREQUAL "js")
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
else()
  message(FATAL_ERROR "RUMBLE_WEB_EXCEPTIONS must be wasm or js, not \"${RUMBLE_WEB_EXCEPTIONS}\"")
endif()

set(_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${_headers}")
foreach(dir nlohmann glm CLI stb)
  if(NOT IS_DIRECTORY "${RUMBLE_HOST_INCLUDE}/${dir}")
    message(FATAL_ERROR "${RUMBLE_HOST_INCLUDE}/${dir} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK "${RUMBLE_HOST_INCLUDE}/${dir}" "${_headers}/${dir}" SYMBOLIC)
endforeach()
add_library(rumble_web_headers INTERFACE)
target_include_directories(rumble_web_headers SYSTEM INTERFACE "${_headers}")
add_library(nlohmann_json::nlohmann_json ALIAS rumble_web_headers)
add_library(glm::glm ALIAS rumble_web_headers)
add_library(CLI11::CLI11 ALIAS rumble_web_headers)

add_library(stb STATIC "${CMAKE_SOURCE_DIR}/engine/platform/web/StbLibrary.c")
target_link_libraries(stb PUBLIC rumble_web_headers)
target_compile_options(stb PRIVATE -w)

# One page runs one game: no threads, and an exclusive lock keeps the write-ahead log's index in
# memory, where the browser's file system has no shared memory to map.
add_library(rumble_sqlite STATIC "${RUMBLE_WEB_SOURCES}/sqlite/sqlite3.c")
target_include_directories(rumble_sqlite SYSTEM PUBLIC "${RUMBLE_WEB_SOURCES}/sqlite")
target_compile_definitions(rumble_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_LOCKING_MODE=1
  SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_OMIT_DEPRECATED SQLITE_DQS=0)
# The store reads and writes a handful of rows: small code matters more than fast code.
target_compile_options(rumble_sqlite PRIVATE -w -Os)
add_library(SQLite::SQLite3 ALIAS rumble_sqlite)

# Single precision, as Debian's own Bullet that the desktop links.
set(_bullet "${RUMBLE_WEB_SOURCES}/bullet/src")
add_library(rumble_bullet STATIC "${_bullet}/btLinearMathAll.cpp" "${_bullet}/btBulletCollisionAll.cpp"
  "${_bullet}/btBulletDynamicsAll.cpp")
target_include_directories(rumble_bullet SYSTEM PUBLIC "${_bullet}")
target_compile_options(rumble_bullet PRIVATE -w)
set(BULLET_LIBRARIES rumble_bullet)
set(BULLET_INCLUDE_DIRS "${_bullet}")

add_library(OpenAL::OpenAL INTERFACE IMPORTED)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES openal)
add_library(PkgConfig::GLES INTERFACE IMPORTED)
set_target_properties(PkgConfig::GLES PROPERTIES INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")
add_library(Threads::Threads INTERFACE IMPORTED)

add_compile_definitions(GLM_FORCE_RADIANS GLM_ENABLE_EXPERIMENTAL)
