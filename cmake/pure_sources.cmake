# The split between decisions and system calls is in the file names: a
# source or header under src/ whose name ends in _win is the Win32 half of
# its feature; every other one is pure, includes no Windows header, and is
# built for the product and, natively, for the unit tests and the fuzzers.
file(GLOB_RECURSE TESSIVO_ALL_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}/..
     ${CMAKE_CURRENT_LIST_DIR}/../src/*.cpp ${CMAKE_CURRENT_LIST_DIR}/../src/*.h)
list(SORT TESSIVO_ALL_SOURCES)
set(TESSIVO_PURE_SOURCES ${TESSIVO_ALL_SOURCES})
list(FILTER TESSIVO_PURE_SOURCES EXCLUDE REGEX "_win\\.(cpp|h)$")
set(TESSIVO_WIN32_SOURCES ${TESSIVO_ALL_SOURCES})
list(FILTER TESSIVO_WIN32_SOURCES INCLUDE REGEX "_win\\.cpp$")
# The program's entry point is the executable's own, not the library's that
# the tests link.
list(REMOVE_ITEM TESSIVO_WIN32_SOURCES src/app/launch_win.cpp)

# A pure file may include the standard library and other pure files only: no
# header with ".h" in angle brackets (every Windows and C header) and no
# Win32 half.
foreach(file ${TESSIVO_PURE_SOURCES})
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../${file} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${includes})
        if(line MATCHES "<[^>]*\\.h>" OR line MATCHES "_win\\.h\"")
            message(FATAL_ERROR "${file} has no _win in its name but includes a Windows part: ${line}")
        endif()
    endforeach()
endforeach()
list(FILTER TESSIVO_PURE_SOURCES INCLUDE REGEX "\\.cpp$")
