# The libFuzzer targets, included by the top-level CMakeLists.txt with -DFROSTLINE_FUZZ=ON in a
# build tree of its own configured with clang (`make fuzz` does both; see docs/assets.md).
# Everything in that tree is built with AddressSanitizer, UndefinedBehaviorSanitizer and the
# fuzzer's coverage instrumentation, so the fuzzer is guided by the branches of the code it
# drives and any memory fault or undefined behaviour stops it with a report.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "FROSTLINE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# clang 14 cannot emit the function-type check together with coverage in coroutine code
# ("Cannot represent a difference across sections"), hence -fno-sanitize=function.
add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=function
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
# The usual switch for code that behaves differently under a fuzzer (see AssetReader.cpp).
add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)

add_executable(fuzz_content_loader ${CMAKE_CURRENT_LIST_DIR}/ContentLoaderFuzzer.cpp)
# The engine only: the game's code needs a newer clang than 14 for its use of ranges.
target_link_libraries(fuzz_content_loader PRIVATE engine)
target_link_options(fuzz_content_loader PRIVATE -fsanitize=fuzzer)
set_target_properties(fuzz_content_loader PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                                                     ${CMAKE_BINARY_DIR}/fuzz)
