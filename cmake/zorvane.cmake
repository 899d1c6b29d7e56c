# Helpers shared by the folders' CMakeLists.txt files.

# zv_library(NAME [SOURCES files...] [DEPS libs...])
# A static library of the given sources (default: every .cpp of the calling
# folder); includes are written from the project root ("text/text.h").
function(zv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # Headers only so far: others can link it already.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# zv_test(NAME [SOURCES files...] [DEPS libs...] [LABELS labels...] [XVFB])
# A GoogleTest program (default: every .cpp of the calling folder) whose tests
# CTest discovers one by one. XVFB runs the program under xvfb-run, for tests
# that need a window. Tests run in the build's game folder.
# The player's settings and games never reach a test: a game a test starts
# finds no settings file (tests that change settings keep them in folders of
# their own) and keeps the games it plays in the build folder's test-data.
set(ZV_TEST_CONFIG_HOME ${CMAKE_BINARY_DIR}/test-config)
set(ZV_TEST_DATA_HOME ${CMAKE_BINARY_DIR}/test-data)

function(zv_test name)
  cmake_parse_arguments(ARG "XVFB" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * ${ZV_TIMEOUT_SCALE}")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ZV_GAME_DIR="${ZV_GAME_DIR}" ZV_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(ARG_XVFB)
    # One X server for the whole program; its tests run inside it.
    add_test(NAME ${name}
      COMMAND xvfb-run -a -s "-screen 0 1280x720x24" $<TARGET_FILE:${name}>
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} LABELS "xvfb;${ARG_LABELS}"
      ENVIRONMENT "XDG_CONFIG_HOME=${ZV_TEST_CONFIG_HOME};XDG_DATA_HOME=${ZV_TEST_DATA_HOME}")
  else()
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      # Two properties: a list would be cut at its first entry on its way
      # through test discovery.
      PROPERTIES ENVIRONMENT "XDG_CONFIG_HOME=${ZV_TEST_CONFIG_HOME}"
        ENVIRONMENT_MODIFICATION "XDG_DATA_HOME=set:${ZV_TEST_DATA_HOME}"
        TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# Time limits of the fuzz tests: a few thousand inputs, and the long runs.
math(EXPR zv_fuzz_timeout "600 * ${ZV_TIMEOUT_SCALE}")
math(EXPR zv_slow_fuzz_timeout "1800 * ${ZV_TIMEOUT_SCALE}")

# zv_fuzz_test(NAME COMMAND command... [ENVIRONMENT vars...] [SLOW_ENVIRONMENT vars...])
# A fuzz test: NAME feeds a few thousand inputs (label fuzz) in every build;
# the sanitizer build adds NAME_slow, 100 000 inputs (labels fuzz and slow),
# each checked by AddressSanitizer and UndefinedBehaviorSanitizer. The plain
# build leaves the long runs out: without the sanitizers the same inputs
# find less. ENVIRONMENT holds the sanitizer options of a program built with
# sanitizers of its own; in the sanitizer build those of `make sanitize`
# hold instead. SLOW_ENVIRONMENT is added for the long run (another seed).
# The test runs in the calling folder's build folder.
function(zv_fuzz_test name)
  cmake_parse_arguments(ARG "" "" "COMMAND;ENVIRONMENT;SLOW_ENVIRONMENT" ${ARGN})
  set(environment "")
  if(NOT ZV_SANITIZE)
    set(environment ${ARG_ENVIRONMENT})
  endif()
  add_test(NAME ${name} COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${zv_fuzz_timeout} LABELS fuzz)
  if(environment)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  endif()
  if(ZV_SANITIZE)
    set(slow_environment ZORVANE_FUZZ_RUNS=100000 ${ARG_SLOW_ENVIRONMENT})
    add_test(NAME ${name}_slow COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${name}_slow PROPERTIES TIMEOUT ${zv_slow_fuzz_timeout} LABELS "fuzz;slow"
      ENVIRONMENT "${slow_environment}")
  endif()
endfunction()
