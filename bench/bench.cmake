# The footprint and latency benchmark (scripts/bench.sh runs it).
add_executable(bare WIN32 bench/bare.cpp)
add_executable(bare_platform WIN32 bench/bare.cpp bench/bare_platform.rc)
target_compile_definitions(bare_platform PRIVATE BARE_WITH_PLATFORM UNICODE _UNICODE _WIN32_WINNT=0x0601)
target_link_libraries(bare_platform PRIVATE comctl32 shell32)
target_include_directories(bare_platform PRIVATE ${CMAKE_BINARY_DIR}/generated)
if(NOT MSVC)
    # The design floor is built as the program is shipped: stripped, with a
    # page-aligned file.
    target_link_options(bare_platform PRIVATE -s -Wl,--file-alignment=0x1000)
endif()
# The start-up floor, with Tessivo's own resources (its templates, icons and
# manifest), built as the program is shipped.
add_executable(floor WIN32 bench/floor.cpp res/tessivo.rc)
target_include_directories(floor PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(floor PRIVATE UNICODE _UNICODE _WIN32_WINNT=0x0601)
target_link_libraries(floor PRIVATE comctl32 shell32)
add_dependencies(floor language_check)
if(NOT MSVC)
    target_link_options(floor PRIVATE -s -Wl,--file-alignment=0x1000)
endif()
add_executable(tessivo_bench bench/bench.cpp)
target_link_libraries(tessivo_bench PRIVATE test_support psapi)
add_dependencies(tessivo_bench tessivo bare bare_platform floor)
