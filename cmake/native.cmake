# Native build: the pure code under the sanitizers with its unit tests, and
# the Windows build beside it (cross-compiled) whose Wine tests join this
# CTest run.
find_package(GTest REQUIRED)
include(ExternalProject)

set(TESSIVO_SANITIZE "-fsanitize=address,undefined" CACHE STRING "Sanitizers for the native build")

add_library(tessivo_pure STATIC ${TESSIVO_PURE_SOURCES})
target_include_directories(tessivo_pure PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
target_compile_options(tessivo_pure PUBLIC -Wall -Wextra -Werror ${TESSIVO_SANITIZE} -fno-sanitize-recover=all)
target_link_options(tessivo_pure PUBLIC ${TESSIVO_SANITIZE})

include(${CMAKE_SOURCE_DIR}/tests/unit/unit_tests.cmake)

option(TESSIVO_CROSS "Cross-build the Windows program and run its tests under Wine" ON)
find_program(TESSIVO_MINGW_CXX x86_64-w64-mingw32-g++)
if(TESSIVO_CROSS AND TESSIVO_MINGW_CXX)
    set(TESSIVO_WIN_BUILD ${CMAKE_BINARY_DIR}/win)
    ExternalProject_Add(tessivo_windows
        SOURCE_DIR ${CMAKE_SOURCE_DIR}
        BINARY_DIR ${TESSIVO_WIN_BUILD}
        CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake
                   -DCMAKE_BUILD_TYPE=Release -DTESSIVO_WINDOWS_TESTS=ON
        BUILD_ALWAYS ON
        INSTALL_COMMAND ""
        USES_TERMINAL_BUILD ON)
    # The cross build registers its Wine tests with absolute paths; CTest
    # reads them into this run.
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${TESSIVO_WIN_BUILD}/CTestTestfile.cmake)
    add_test(NAME harness.artrebuild
             COMMAND ${CMAKE_SOURCE_DIR}/tests/build/art_rebuild.sh ${CMAKE_SOURCE_DIR} ${TESSIVO_WIN_BUILD})
    # The same check for a Ninja build, configured only.
    find_program(TESSIVO_NINJA ninja)
    if(TESSIVO_NINJA)
        set(ninja_build ${CMAKE_BINARY_DIR}/artrebuild-ninja)
        add_test(NAME harness.artrebuild.ninja
                 COMMAND sh -c "\"$0\" -G Ninja -S \"$1\" -B \"$2\" -DCMAKE_TOOLCHAIN_FILE=\"$1/cmake/mingw-w64-x86_64.cmake\" -DCMAKE_BUILD_TYPE=Release -DTESSIVO_WINDOWS_TESTS=OFF >/dev/null && \"$1/tests/build/art_rebuild.sh\" \"$1\" \"$2\""
                         ${CMAKE_COMMAND} ${CMAKE_SOURCE_DIR} ${ninja_build})
    endif()
    # The release's manifests against the formats' schemas, kept beside the
    # project in shared/ (skipped, by name, where a clone has none).
    find_program(TESSIVO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
    find_program(TESSIVO_SYSTEM_PYTHON python3)
    get_filename_component(TESSIVO_SCHEMAS ${CMAKE_SOURCE_DIR}/../shared/schemas ABSOLUTE)
    add_test(NAME harness.manifests
             COMMAND ${TESSIVO_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/validate_manifests.py
                     ${TESSIVO_WIN_BUILD} ${TESSIVO_SCHEMAS})
    file(GLOB TESSIVO_LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/lang/*.rc)
    add_test(NAME harness.accesskeys
             COMMAND ${TESSIVO_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/access_keys.py
                     ${TESSIVO_LANGUAGE_FILES})
    # Both checks above against broken copies of the English file.
    add_test(NAME harness.languagechecks
             COMMAND ${TESSIVO_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/language_checks_test.py
                     ${CMAKE_SOURCE_DIR})
    add_test(NAME harness.manifests.final
             COMMAND ${CMAKE_SOURCE_DIR}/tests/build/final_manifests.sh ${TESSIVO_WIN_BUILD} ${TESSIVO_SCHEMAS})
    add_test(NAME harness.imports COMMAND ${CMAKE_SOURCE_DIR}/tests/build/imports.sh ${TESSIVO_WIN_BUILD}/tessivo.exe)
    add_test(NAME harness.usertexts
             COMMAND ${TESSIVO_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/user_texts.py
                     ${CMAKE_SOURCE_DIR}/res/resource.h ${CMAKE_SOURCE_DIR}/res/tessivo.rc
                     ${TESSIVO_LANGUAGE_FILES})
    # 700 KiB, the size the program was held to: with all its art and
    # features it stood at 672 KiB when this was set; a feature that needs
    # more says so here. Languages: each brings its texts, menus and
    # dialogs in UTF-16, as measured German, French and Italian 16 KiB each,
    # Japanese 10 and Chinese 8; with the five it stood at 748 KiB: 800 KiB.
    add_test(NAME harness.size COMMAND ${CMAKE_SOURCE_DIR}/tests/build/size.sh ${TESSIVO_WIN_BUILD}/tessivo.exe
                                       ${TESSIVO_WIN_BUILD}/tessivo.map 819200)
    add_test(NAME harness.reproducible COMMAND ${CMAKE_SOURCE_DIR}/tests/build/reproducible.sh ${CMAKE_SOURCE_DIR})
    set_tests_properties(harness.manifests harness.manifests.final harness.reproducible PROPERTIES SKIP_RETURN_CODE 77)
    # Two whole release builds: labelled long, so that `ctest -LE long` leaves it out while working.
    set_tests_properties(harness.reproducible PROPERTIES TIMEOUT 900 PROCESSORS 4 LABELS long)
endif()

# Fuzzing needs clang's libFuzzer; the targets run for a bounded time each.
set(TESSIVO_FUZZ_SECONDS 30 CACHE STRING "How long each fuzzer runs in the test suite")
find_program(TESSIVO_CLANGXX clang++)
if(TESSIVO_CLANGXX)
    set(TESSIVO_FUZZ_BUILD ${CMAKE_BINARY_DIR}/fuzz)
    ExternalProject_Add(tessivo_fuzz
        SOURCE_DIR ${CMAKE_SOURCE_DIR}/tests/fuzz
        BINARY_DIR ${TESSIVO_FUZZ_BUILD}
        CMAKE_ARGS -DCMAKE_CXX_COMPILER=${TESSIVO_CLANGXX}
        BUILD_ALWAYS ON
        INSTALL_COMMAND "")
    include(${CMAKE_SOURCE_DIR}/tests/fuzz/targets.cmake)
    foreach(target ${TESSIVO_FUZZ_TARGETS})
        add_test(NAME fuzz.${target}
                 COMMAND ${CMAKE_SOURCE_DIR}/tests/fuzz/run-fuzzer.sh ${TESSIVO_FUZZ_BUILD}/${target}_fuzz
                         ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${target} ${TESSIVO_FUZZ_SECONDS})
        set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 300 LABELS long)
    endforeach()
endif()
