# The web executables (emscripten) and the static site:
# - rumble: the game for the browser, rumble.js + rumble.wasm; the content and the font are packed
#   apart into rumble.data (+ rumble-data.js, its loader), so a content change repacks without
#   relinking;
# - rumble_node: the same game for node, reading content/ from the real file system (headless
#   runs by hand: cmake --build build/wasm --target rumble_node);
# - rumble_icon: draws the app's icons with the game's sprite code (run under node at build time);
# - site: the folder to put on a static host (RUMBLE_WEB_SITE).
set(RUMBLE_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Folder the static site is written to")
set(RUMBLE_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "The font packed with the content")
if(NOT EXISTS "${RUMBLE_WEB_FONT}")
  message(FATAL_ERROR "${RUMBLE_WEB_FONT} is missing: run scripts/deps.sh (fonts-dejavu-core)")
endif()
find_program(RUMBLE_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(RUMBLE_PYTHON python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(_web "${CMAKE_SOURCE_DIR}/web")
set(_common_link -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB)

add_executable(rumble main.cpp)
target_link_libraries(rumble PRIVATE rumble_app game engine CLI11::CLI11)
set(_preamble "${CMAKE_SOURCE_DIR}/engine/platform/web/BrowserModule.js")
target_link_options(rumble PRIVATE ${_common_link} -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "SHELL:--pre-js ${_preamble}" "-sEXPORTED_RUNTIME_METHODS=['ccall']")
set_property(TARGET rumble APPEND PROPERTY LINK_DEPENDS "${_preamble}")

add_executable(rumble_node EXCLUDE_FROM_ALL main.cpp)
target_link_libraries(rumble_node PRIVATE rumble_app game engine CLI11::CLI11)
target_link_options(rumble_node PRIVATE ${_common_link} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

add_executable(rumble_icon "${_web}/IconTool.cpp")
target_include_directories(rumble_icon PRIVATE "${CMAKE_SOURCE_DIR}/engine")
target_link_libraries(rumble_icon PRIVATE engine)
# Run twice per build: a quick link (no whole-module optimisation) beats fast code here.
target_link_options(rumble_icon PRIVATE ${_common_link} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -O0)

# The content and the font, where the game looks for them: /content and the system's font folder.
file(GLOB_RECURSE _content CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
get_filename_component(_font_name "${RUMBLE_WEB_FONT}" NAME)
set(_packer "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py")
add_custom_command(OUTPUT rumble.data rumble-data.js
  COMMAND "${RUMBLE_PYTHON}" "${_packer}" rumble.data
          --preload "${CMAKE_SOURCE_DIR}/content@/content"
                    "${RUMBLE_WEB_FONT}@/usr/share/fonts/truetype/dejavu/${_font_name}"
          --js-output=rumble-data.js --no-force
  DEPENDS ${_content} "${RUMBLE_WEB_FONT}"
  COMMENT "Packing the content and the font into rumble.data"
  VERBATIM)

add_custom_command(OUTPUT icon-192.png icon-512.png
  COMMAND "${RUMBLE_NODE}" --no-experimental-fetch "$<TARGET_FILE:rumble_icon>" icon-192.png 192
  COMMAND "${RUMBLE_NODE}" --no-experimental-fetch "$<TARGET_FILE:rumble_icon>" icon-512.png 512
  DEPENDS rumble_icon
  COMMENT "Drawing the app icons")

file(GLOB _page CONFIGURE_DEPENDS "${_web}/*.html" "${_web}/*.js" "${_web}/*.css" "${_web}/*.webmanifest")
add_custom_target(site ALL
  COMMAND "${CMAKE_COMMAND}" -DSITE=${RUMBLE_WEB_SITE} -DPAGE=${_web} -DOUT=${CMAKE_CURRENT_BINARY_DIR}
          -P "${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake"
  DEPENDS rumble rumble.data rumble-data.js icon-192.png icon-512.png ${_page} "${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake"
  COMMENT "Writing the site to ${RUMBLE_WEB_SITE}"
  VERBATIM)

# The Arena's frame time under node, against the desktop's bench/arena_speed (bench/web-budgets.sh).
add_executable(arena_speed_node EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/bench/arena_speed.cpp")
target_link_libraries(arena_speed_node PRIVATE rumble_app game engine)
target_link_options(arena_speed_node PRIVATE ${_common_link} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
