# frostline_test(NAME SOURCES...) builds one GoogleTest program linked to the game and engine
# and registers its tests with CTest, labelled with the program's name so a run can pick
# programs (ctest -L).
include(GoogleTest)

function(frostline_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE frostline_all GTest::gtest GTest::gmock GTest::gtest_main)
  frostline_precompile(${name} ${FROSTLINE_GAME_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name})
endfunction()

# frostline_bench(NAME SOURCES...) builds one Google Benchmark program, with the game's
# allocator so that it times what the game does.
function(frostline_bench name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE frostline_all benchmark::benchmark benchmark::benchmark_main)
  frostline_use_game_allocator(${name})
endfunction()
