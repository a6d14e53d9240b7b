# One static library per engine folder, built from every source in it, so that a module is
# compiled and tested on its own and adding a file needs no edit here.
# EXCLUDE drops the sources whose path matches a regular expression (the other build's backend).
function(rumble_engine_module name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS;LIBS;DIRS" ${ARGN})
  if(NOT ARG_DIRS)
    set(ARG_DIRS ${name})
  endif()
  set(srcs "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/${dir}/*.cpp")
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(srcs)
    add_library(engine_${name} STATIC ${srcs})
    target_include_directories(engine_${name}
      PUBLIC "${CMAKE_SOURCE_DIR}/engine/include"
      PRIVATE "${CMAKE_SOURCE_DIR}/engine")
    target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS} ${ARG_LIBS})
  else()
    add_library(engine_${name} INTERFACE)
    target_include_directories(engine_${name} INTERFACE "${CMAKE_SOURCE_DIR}/engine/include")
    target_link_libraries(engine_${name} INTERFACE ${ARG_DEPS} ${ARG_LIBS})
  endif()
endfunction()

# One test executable per tests/<layer>/<folder>, discovered by ctest.
function(rumble_test_folder layer folder)
  cmake_parse_arguments(ARG "SKIP_LEAK_CHECK" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/tests/${layer}/${folder}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  if(folder)
    set(target test_${layer}_${folder})
  else()
    set(target test_${layer})
  endif()
  string(REPLACE "/" "_" target "${target}")
  add_executable(${target} ${srcs} "${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp")
  if(ARG_SKIP_LEAK_CHECK)
    target_compile_definitions(${target} PRIVATE RUMBLE_SKIP_LEAK_CHECK)
  endif()
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/engine" "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE
    RUMBLE_CONTENT_DIR="${RUMBLE_CONTENT_DIR}"
    RUMBLE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    RUMBLE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # The environment the tests need is set inside each executable (tests/support): the discovered
  # tests' property lists cannot carry more than one variable. The sanitizers read theirs before
  # any code of ours runs, so a sanitizer build starts each test (and its listing) through
  # `cmake -E env`: UB stops the test with a stack.
  if(RUMBLE_SANITIZE)
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
      "${CMAKE_COMMAND};-E;env;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
  endif()
  # The engine's and the game's tests are the unit tests (label "unit", target unit_tests): the
  # sanitizer tree builds and runs only those.
  if(layer STREQUAL "engine" OR layer STREQUAL "game")
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit)
    add_dependencies(unit_tests ${target})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
