# Every target of the project gets the same warnings and, in the sanitizer build,
# the same sanitizers, so that no library is built more leniently than another.
function(tovra_apply_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow
    $<$<BOOL:${TOVRA_WERROR}>:-Werror>
    # g++ 12 at -O3 (the Release build of `make bench`) reports std::string copies as
    # overlapping (GCC bug 105651); keep it a warning there.
    $<$<CXX_COMPILER_ID:GNU>:-Wno-error=restrict>)
  if(EMSCRIPTEN)
    # The program ends by unwinding to main with an exception (haltProgram).
    target_compile_options(${target} PRIVATE -fexceptions
      "SHELL:-include ${PROJECT_SOURCE_DIR}/web/std_compat.h")
  endif()
  if(TOVRA_SANITIZE)
    set(san -fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero
            -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} PRIVATE ${san})
    target_link_options(${target} PRIVATE ${san})
  endif()
  if(TOVRA_FUZZ)
    # The libraries are instrumented for coverage; only the fuzz targets link the driver.
    target_compile_options(${target} PRIVATE
      -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow,float-divide-by-zero
      -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt
      -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# One static library per source folder: all .cpp files of the folder.
function(tovra_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    # A folder whose sources are still to come builds as an empty library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tovra_apply_options(${name})
endfunction()

function(tovra_executable name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  tovra_apply_options(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT EMSCRIPTEN AND NOT TOVRA_SANITIZE
     AND NOT TOVRA_FUZZ)
    # The C++ library linked in: loading and relocating the shared one took more time
    # than a whole render of a small document.
    target_link_options(${name} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  if(NOT EMSCRIPTEN AND NOT APPLE)
    # A library whose code the program does not call is not loaded at each start
    # (libpng, which only the icon maker's true-colour pictures use).
    target_link_options(${name} PRIVATE -Wl,--as-needed)
  endif()
endfunction()

# Every test has a time limit, so that a hang (a chart that never finishes) fails by
# name instead of stalling the run. The slowest test takes a few seconds; the limit
# leaves room for a loaded two-core machine and the sanitizer build. The forked fault
# tests end a hanging child sooner by themselves (tests/support/isolated_run.cpp).
set(TOVRA_TEST_TIMEOUT 120 CACHE STRING "Seconds a test may run before it counts as hung")

# A test run by a command (a script, a tool) in the current build folder, with the
# default time limit unless the properties given after PROPERTIES name their own.
function(tovra_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;PROPERTIES")
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${TOVRA_TEST_TIMEOUT} ${arg_PROPERTIES})
endfunction()

# A GoogleTest binary made of all .cpp files of a test folder.
function(tovra_test name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  tovra_apply_options(${name})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  # Each case is named after itself (tests/support/case_name.h); its printed value would
  # only lengthen the name, with bytes that differ from build to build.
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT ${TOVRA_TEST_TIMEOUT})
endfunction()
