# The Windows program, and (when GoogleTest's sources are at hand) the tests
# that run inside Wine or Windows.
enable_language(RC)

set(TESSIVO_WIN32_SOURCES
    src/common/globals.cpp
    src/common/dpi_awareness.cpp
    src/common/picture.cpp
    src/common/keyboard_menu.cpp
    src/common/quit.cpp
    src/common/registry.cpp
    src/app/apply_settings.cpp
    src/app/main_window.cpp
    src/settings/settings_store.cpp
    src/settings/settings_dialog.cpp
    src/hotkeys/hotkey_registration.cpp
    src/hotkeys/hotkey_handler.cpp
    src/quicklink/quicklink_menu.cpp
    src/tray/tray_icon.cpp
    src/about/about_box.cpp
)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The static runtime with MSVC too: one file, nothing to install beside it.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

configure_file(${CMAKE_SOURCE_DIR}/res/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)

add_library(tessivo_core STATIC ${TESSIVO_PURE_SOURCES} ${TESSIVO_WIN32_SOURCES})
target_include_directories(tessivo_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}
                                                ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(tessivo_core PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                               _WIN32_WINNT=0x0601 WINVER=0x0601)
target_link_libraries(tessivo_core PUBLIC comctl32 shell32 user32 gdi32 advapi32 uuid)

if(MSVC)
    target_compile_options(tessivo_core PUBLIC /W4 /permissive-)
else()
    target_compile_options(tessivo_core PUBLIC -Wall -Wextra -Werror -Os -ffunction-sections -fdata-sections)
    # The static runtime: the program is one file with no DLLs of ours beside it.
    target_link_options(tessivo_core PUBLIC -static -static-libgcc -static-libstdc++ -Wl,--gc-sections -s)
endif()

add_executable(tessivo WIN32 src/app/startup.cpp res/tessivo.rc)
target_link_libraries(tessivo PRIVATE tessivo_core)
# The resource object holds the manifest and every art file; windres reports
# none of them as dependencies, so they are listed here.
file(GLOB TESSIVO_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/art/*.ico ${CMAKE_SOURCE_DIR}/res/art/*.bmp
     ${CMAKE_SOURCE_DIR}/res/art/*.jpg)
set_source_files_properties(res/tessivo.rc PROPERTIES
    OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/res/tessivo.manifest;${CMAKE_SOURCE_DIR}/res/resource.h;${TESSIVO_ART}")
set_target_properties(tessivo PROPERTIES OUTPUT_NAME tessivo RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(MSVC)
    # The manifest comes from the resource script; the linker must not add its own.
    target_link_options(tessivo PRIVATE /MANIFEST:NO)
endif()

# The release: tessivo-VERSION-win64.zip with the program and a short text
# for users (cmake --build BUILD --target package), and the installer.
install(TARGETS tessivo RUNTIME DESTINATION .)
configure_file(${CMAKE_SOURCE_DIR}/docs/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME tessivo)
set(CPACK_PACKAGE_FILE_NAME tessivo-${TESSIVO_VERSION_FILE}-win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
include(CPack)

# tessivo-VERSION-win64-setup.exe: the per-user installer (installer/tessivo.nsi),
# made with Debian's nsis.
find_program(TESSIVO_MAKENSIS makensis)
if(TESSIVO_MAKENSIS)
    set(TESSIVO_SETUP ${CMAKE_BINARY_DIR}/tessivo-${TESSIVO_VERSION_FILE}-win64-setup.exe)
    add_custom_command(OUTPUT ${TESSIVO_SETUP}
        COMMAND ${TESSIVO_MAKENSIS} -V2 "-DVERSION_TEXT=${TESSIVO_VERSION_TEXT}"
                "-DVERSION_NUMBER=${PROJECT_VERSION}.0" "-DOUTFILE=${TESSIVO_SETUP}" "-DEXE=$<TARGET_FILE:tessivo>"
                "-DREADME=${CMAKE_BINARY_DIR}/README.txt" "-DICON=${CMAKE_SOURCE_DIR}/res/art/tessivo-black.ico"
                ${CMAKE_SOURCE_DIR}/installer/tessivo.nsi
        DEPENDS tessivo ${CMAKE_SOURCE_DIR}/installer/tessivo.nsi ${CMAKE_BINARY_DIR}/README.txt
        VERBATIM)
    # In "all", so the package target, which builds "all" first, makes it too.
    add_custom_target(installer ALL DEPENDS ${TESSIVO_SETUP})
endif()

set(TESSIVO_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources for the in-Windows tests")
option(TESSIVO_WINDOWS_TESTS "Build the tests that run inside Wine or Windows" ON)
if(TESSIVO_WINDOWS_TESTS AND EXISTS "${TESSIVO_GTEST_SOURCE}/CMakeLists.txt")
    include(${CMAKE_SOURCE_DIR}/tests/windows_tests.cmake)
endif()
