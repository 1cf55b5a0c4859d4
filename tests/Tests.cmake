find_package(GTest REQUIRED)
include(GoogleTest)

# The state of the engine and the game is static, so CTest gives each test a process of its own, and so does a
# test binary run by hand with a filter that selects several (tests/main/ProcessEach.cpp). A parameterised
# test is named by its parameter's name alone.
function(add_test_program name)
  add_executable(${name} ${ARGN} tests/main/ProcessEach.cpp tests/main/TestLine.cpp)
  target_include_directories(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE support engine GTest::gmock GTest::gtest_main)
  # Optimised, with the calls inlined into a test's body named, and a frame for each call, so that a failure
  # deep in a helper finds the test's own line (tests/main/TestLine.h). Unoptimised code has both already.
  if(NOT SANITIZE)
    target_compile_options(${name} PRIVATE -g2 -fno-optimize-sibling-calls)
  endif()
  target_precompile_headers(${name} PRIVATE ${PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>
                            $<$<BOOL:${SANITIZE}>:${CMAKE_SOURCE_DIR}/src/engine/Engine.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(support OBJECT ${SUPPORT_SOURCES})
target_include_directories(support PUBLIC tests)
join_folders(support)
target_link_libraries(support PUBLIC engine)
target_compile_definitions(support INTERFACE TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
set_property(SOURCE tests/support/SourceTexts.cpp PROPERTY COMPILE_DEFINITIONS PROJECT_FOLDER="${CMAKE_SOURCE_DIR}")

file(GLOB ENGINE_TESTS CONFIGURE_DEPENDS tests/engine/*.cpp)
add_test_program(engine-tests ${ENGINE_TESTS})

# The Java calls run against a real JVM, which only this program loads.
find_package(Java REQUIRED COMPONENTS Development)
include(UseJava)
add_jar(stand-in tests/jvm/HelperStandIn.java)
add_test_program(jvm-tests tests/jvm/JniTest.cpp)
add_dependencies(jvm-tests stand-in)
target_link_libraries(jvm-tests PRIVATE JNI::JVM)
target_compile_definitions(jvm-tests PRIVATE STAND_IN_JAR="$<TARGET_PROPERTY:stand-in,JAR_FILE>")

file(GLOB DRIVER_SOURCES CONFIGURE_DEPENDS tests/driver/[A-Z]*.cpp)
add_library(driver OBJECT ${DRIVER_SOURCES})
target_link_libraries(driver PUBLIC support game)
target_precompile_headers(driver PRIVATE ${PRECOMPILED})
join_folders(driver)
add_executable(archery-drive tests/driver/main.cpp)
target_link_libraries(archery-drive PRIVATE driver support game engine)
if(NOT SANITIZE)
  add_executable(archery-bench tests/bench/main.cpp)
  target_link_libraries(archery-bench PRIVATE driver support game engine)
endif()

file(GLOB_RECURSE GAME_TESTS CONFIGURE_DEPENDS tests/foundation/*.cpp tests/shooting/*.cpp tests/modes/*.cpp
     tests/screens/*.cpp tests/hud/*.cpp tests/economy/*.cpp tests/platform/*.cpp tests/play/*.cpp)
add_test_program(game-tests ${GAME_TESTS})
target_link_libraries(game-tests PRIVATE driver game)

# The kills need the game in a process of its own.
add_dependencies(game-tests archery-drive)

# The generators in tools/: their lint and their tests. .ci/run also makes their outputs again and compares.
if(NOT SANITIZE)
  set(TOOLS ${CMAKE_SOURCE_DIR}/tools)
  add_test(NAME ToolsLint COMMAND /usr/bin/python3 -m pyflakes ${TOOLS} ${CMAKE_SOURCE_DIR}/tests/tools)
  add_test(NAME ToolsTest COMMAND /usr/bin/python3 -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/tools
                                  -p *_test.py)
  set_tests_properties(ToolsTest PROPERTIES
                       ENVIRONMENT "PYTHONPATH=${TOOLS}:${TOOLS}/art:${TOOLS}/sound:${TOOLS}/tables")
endif()
