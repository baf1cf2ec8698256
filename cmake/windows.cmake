# The Windows program, and (when GoogleTest's sources are at hand) the tests
# that run inside Wine or Windows.
enable_language(RC)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The static runtime with MSVC too: one file, nothing to install beside it.
set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")

configure_file(${CMAKE_SOURCE_DIR}/res/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/res/tessivo.manifest.in ${CMAKE_BINARY_DIR}/generated/tessivo.manifest @ONLY)

add_library(tessivo_core STATIC ${TESSIVO_PURE_SOURCES} ${TESSIVO_WIN32_SOURCES})
target_include_directories(tessivo_core PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}
                                                ${CMAKE_BINARY_DIR}/generated)
target_compile_definitions(tessivo_core PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                                               _WIN32_WINNT=0x0601 WINVER=0x0601)
# Only libraries every Windows loads from its own folder before any code
# runs; comctl32, shell32, dwmapi and the OLE libraries are looked up at run
# time from the system folder (common/late_bound_win.h).
target_link_libraries(tessivo_core PUBLIC user32 gdi32 advapi32 uuid)

if(MSVC)
    target_compile_options(tessivo_core PUBLIC /W4 /WX /permissive-)
else()
    # No build folder's path inside a binary: two builds of one commit agree.
    # Functions in sections of their own, so the linker drops those unused;
    # not data: with -fdata-sections mingw-w64 puts variables that start at
    # zero into .data, with their bytes in the file (the undo history alone
    # is 12 KiB), instead of .bss.
    target_compile_options(tessivo_core PUBLIC -Wall -Wextra -Werror -ffunction-sections
                           -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
    # The program's own code is built for size, for the program and the
    # tests that link it alike; the tests' code keeps the build type's.
    # It throws nothing and asks no type of its objects; its statics are
    # made on its one GUI thread. Without the runtime's exception handling,
    # type information and guarded statics, none of the POSIX threads under
    # them is linked either (harness.size).
    target_compile_options(tessivo_core PRIVATE -Os -fno-exceptions -fno-rtti -fno-threadsafe-statics)
    # The static runtime: the program is one file with no DLLs of ours
    # beside it. No link time in the file header, for the same reason as
    # the paths.
    target_link_options(tessivo_core PUBLIC -static -static-libgcc -static-libstdc++ -Wl,--gc-sections
                        -Wl,--no-insert-timestamp)
endif()

add_executable(tessivo WIN32 src/app/launch_win.cpp res/tessivo.rc)
target_link_libraries(tessivo PRIVATE tessivo_core)
if(NOT MSVC)
    # Only the shipped program is stripped: a test that crashes shows names.
    # Sections at page-aligned file offsets can be mapped from the file:
    # Wine copies a section that is not into private memory (the
    # resources, most of the file).
    target_compile_options(tessivo PRIVATE -Os -fno-exceptions -fno-rtti -fno-threadsafe-statics)
    # The link map says what pulled in each part of the runtime
    # (harness.size reads it).
    # Terminal-server aware: a Remote Desktop session gives the program its
    # own fonts and INI paths as they are, with no compatibility shims.
    target_link_options(tessivo PRIVATE -s -Wl,--file-alignment=0x1000 -Wl,--tsaware
                        -Wl,-Map=${CMAKE_BINARY_DIR}/tessivo.map)
else()
    target_link_options(tessivo PRIVATE /TSAWARE)
endif()
# The resource object holds the manifest and every art file; windres reports
# none of them as dependencies, so they are listed here.
file(GLOB TESSIVO_ART CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/art/*.ico ${CMAKE_SOURCE_DIR}/res/art/*.bmp
     ${CMAKE_SOURCE_DIR}/res/art/*.jpg ${CMAKE_SOURCE_DIR}/res/lang/*.rc)
# The languages agree with English (identifiers, format specifiers, menus,
# dialogs, access keys) before the resources are made from them: a language
# that lacks a text would compile and show the user nothing.
find_program(TESSIVO_PYTHON python3)
file(GLOB TESSIVO_LANGUAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/lang/*.rc)
set(TESSIVO_LANGUAGES_CHECKED ${CMAKE_BINARY_DIR}/generated/languages.checked)
add_custom_command(OUTPUT ${TESSIVO_LANGUAGES_CHECKED}
    COMMAND ${TESSIVO_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/user_texts.py ${CMAKE_SOURCE_DIR}/res/resource.h
            ${CMAKE_SOURCE_DIR}/res/tessivo.rc ${TESSIVO_LANGUAGE_FILES}
    COMMAND ${TESSIVO_PYTHON} ${CMAKE_SOURCE_DIR}/tests/build/access_keys.py ${TESSIVO_LANGUAGE_FILES}
    COMMAND ${CMAKE_COMMAND} -E touch ${TESSIVO_LANGUAGES_CHECKED}
    DEPENDS ${CMAKE_SOURCE_DIR}/tests/build/user_texts.py ${CMAKE_SOURCE_DIR}/tests/build/access_keys.py
            ${CMAKE_SOURCE_DIR}/tests/build/rc_language.py ${CMAKE_SOURCE_DIR}/res/resource.h
            ${CMAKE_SOURCE_DIR}/res/tessivo.rc ${TESSIVO_LANGUAGE_FILES}
    VERBATIM)
add_custom_target(language_check DEPENDS ${TESSIVO_LANGUAGES_CHECKED})
add_dependencies(tessivo_core language_check)
set_source_files_properties(res/tessivo.rc PROPERTIES
    OBJECT_DEPENDS "${CMAKE_BINARY_DIR}/generated/tessivo.manifest;${CMAKE_SOURCE_DIR}/res/resource.h;${CMAKE_SOURCE_DIR}/res/shared_names.h;${TESSIVO_ART};${TESSIVO_LANGUAGES_CHECKED}")
set_target_properties(tessivo PROPERTIES OUTPUT_NAME tessivo RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(MSVC)
    # The manifest comes from the resource script; the linker must not add its own.
    target_link_options(tessivo PRIVATE /MANIFEST:NO)
endif()

# The release, made the same byte for byte from one commit wherever and
# whenever it is built: the ZIP (the program and a short text for users),
# the installer, SHA256SUMS and the winget and Scoop manifests
# (cmake --build BUILD --target release).
configure_file(${CMAKE_SOURCE_DIR}/docs/README.txt ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
# The licence beside the program as a text file Notepad opens, and holding
# the copyright that the version resource and the manifests name.
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE TESSIVO_LICENSE_COPYRIGHT REGEX "^Copyright ")
if(NOT TESSIVO_LICENSE_COPYRIGHT STREQUAL "Copyright (c) ${TESSIVO_COPYRIGHT_YEAR} ${TESSIVO_PUBLISHER}")
    message(FATAL_ERROR "LICENSE says \"${TESSIVO_LICENSE_COPYRIGHT}\", not the year and publisher set in CMakeLists.txt")
endif()
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(TARGETS tessivo RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)

# The time every file of the release carries: SOURCE_DATE_EPOCH where the
# caller sets it, else the commit's, else a fixed one. Kept in a file, so a
# new commit remakes the release.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(TESSIVO_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${CMAKE_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE TESSIVO_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_result ERROR_QUIET)
    if(NOT git_result EQUAL 0 OR NOT TESSIVO_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        set(TESSIVO_SOURCE_DATE_EPOCH 315532800)  # 1980-01-01, the earliest a ZIP can say
    endif()
endif()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/source_date_epoch.txt CONTENT "${TESSIVO_SOURCE_DATE_EPOCH}\n")

# tessivo-VERSION-win64-setup.exe: the per-user installer (installer/tessivo.nsi),
# made with Debian's nsis.
find_program(TESSIVO_MAKENSIS makensis)
find_program(TESSIVO_PYTHON python3)
if(TESSIVO_MAKENSIS AND TESSIVO_PYTHON)
    set(TESSIVO_SETUP ${CMAKE_BINARY_DIR}/tessivo-${TESSIVO_VERSION}-win64-setup.exe)
    set(TESSIVO_STAGE ${CMAKE_BINARY_DIR}/installer-files)
    # What a silent installer that refuses to replace a newer copy exits
    # with; the winget manifest names it.
    set(TESSIVO_DOWNGRADE_EXIT_CODE 3)
    # The installer's defaults and checks, from the program's one list of settings.
    set(TESSIVO_SETTINGS_NSH ${CMAKE_BINARY_DIR}/generated/settings.nsh)
    add_custom_command(OUTPUT ${TESSIVO_SETTINGS_NSH}
        COMMAND ${TESSIVO_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/installer-settings.py
                ${CMAKE_SOURCE_DIR}/src/settings/settings_list.h ${CMAKE_SOURCE_DIR}/src/common/language.cpp
                ${TESSIVO_SETTINGS_NSH}
        DEPENDS ${CMAKE_SOURCE_DIR}/scripts/installer-settings.py ${CMAKE_SOURCE_DIR}/scripts/generated_file.py
                ${CMAKE_SOURCE_DIR}/src/settings/settings_list.h ${CMAKE_SOURCE_DIR}/src/common/language.cpp
        VERBATIM)
    # The names the installer shares with the program, from the program's list of them.
    set(TESSIVO_NAMES_NSH ${CMAKE_BINARY_DIR}/generated/names.nsh)
    add_custom_command(OUTPUT ${TESSIVO_NAMES_NSH}
        COMMAND ${TESSIVO_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/installer-names.py
                ${CMAKE_SOURCE_DIR}/res/shared_names.h ${TESSIVO_NAMES_NSH}
        DEPENDS ${CMAKE_SOURCE_DIR}/scripts/installer-names.py ${CMAKE_SOURCE_DIR}/scripts/generated_file.py
                ${CMAKE_SOURCE_DIR}/res/shared_names.h
        VERBATIM)
    # The installer's own texts, one file per language.
    file(GLOB TESSIVO_INSTALLER_LANGUAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/installer/lang/*.nsh)
    add_custom_command(OUTPUT ${TESSIVO_SETUP}
        COMMAND ${TESSIVO_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/stage-files.py ${TESSIVO_SOURCE_DATE_EPOCH}
                ${TESSIVO_STAGE} $<TARGET_FILE:tessivo> ${CMAKE_BINARY_DIR}/README.txt
                ${CMAKE_BINARY_DIR}/LICENSE.txt ${CMAKE_SOURCE_DIR}/installer/wizard.bmp
        COMMAND ${TESSIVO_MAKENSIS} -V2 "-DVERSION_TEXT=${TESSIVO_VERSION_TEXT}"
                "-DVERSION_NUMBER=${PROJECT_VERSION}.0" "-DVERSION=${TESSIVO_VERSION}"
                "-DDISPLAY_VERSION=${TESSIVO_WINGET_VERSION}" "-DVERSION_ORDER=${TESSIVO_VERSION_ORDER}"
                "-DOUTFILE=${TESSIVO_SETUP}" "-DEXE=${TESSIVO_STAGE}/tessivo.exe"
                "-DREADME=${TESSIVO_STAGE}/README.txt" "-DLICENSE=${TESSIVO_STAGE}/LICENSE.txt"
                "-DCOPYRIGHT=Copyright (C) ${TESSIVO_COPYRIGHT_YEAR} ${TESSIVO_PUBLISHER}"
                "-DICON=${CMAKE_SOURCE_DIR}/res/art/tessivo-black.ico"
                "-DWIZARD=${TESSIVO_STAGE}/wizard.bmp" "-DSETTINGS=${TESSIVO_SETTINGS_NSH}" "-DNAMES=${TESSIVO_NAMES_NSH}"
                "-DPUBLISHER=${TESSIVO_PUBLISHER}" "-DPRODUCT_CODE=${TESSIVO_PRODUCT_CODE}"
                "-DHOMEPAGE=${TESSIVO_HOMEPAGE}" "-DSUPPORT_URL=${TESSIVO_SUPPORT_URL}"
                "-DDOWNGRADE_EXIT_CODE=${TESSIVO_DOWNGRADE_EXIT_CODE}"
                ${CMAKE_SOURCE_DIR}/installer/tessivo.nsi
        DEPENDS tessivo ${CMAKE_SOURCE_DIR}/installer/tessivo.nsi ${CMAKE_SOURCE_DIR}/installer/wizard.bmp
                ${TESSIVO_INSTALLER_LANGUAGES}
                ${TESSIVO_SETTINGS_NSH} ${TESSIVO_NAMES_NSH}
                ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
                ${CMAKE_SOURCE_DIR}/scripts/stage-files.py ${CMAKE_BINARY_DIR}/generated/source_date_epoch.txt
        VERBATIM)
    # In "all": the installer tests run it.
    add_custom_target(installer ALL DEPENDS ${TESSIVO_SETUP})

    set(TESSIVO_ZIP tessivo-${TESSIVO_VERSION}-win64.zip)
    # The release's facts, one argument a line, in a file: the build passes
    # them to release-files.py, and harness.manifests.final passes them again
    # with a final release's version.
    set(TESSIVO_RELEASE_ARGS ${CMAKE_BINARY_DIR}/generated/release-files.args)
    string(JOIN "\n" release_args
        --out=${CMAKE_BINARY_DIR} --exe=$<TARGET_FILE:tessivo> --readme=${CMAKE_BINARY_DIR}/README.txt
        --license-file=${CMAKE_BINARY_DIR}/LICENSE.txt
        --setup=${TESSIVO_SETUP} --zip-name=${TESSIVO_ZIP} --epoch=${TESSIVO_SOURCE_DATE_EPOCH}
        --version=${TESSIVO_VERSION} --winget-version=${TESSIVO_WINGET_VERSION}
        --prerelease=${TESSIVO_PRERELEASE} --package-suffix=${TESSIVO_PACKAGE_SUFFIX}
        --scoop-name=${TESSIVO_SCOOP_NAME}
        --release-url=${TESSIVO_RELEASE_URL} --releases-url=${TESSIVO_RELEASES_URL} --homepage=${TESSIVO_HOMEPAGE}
        --publisher=${TESSIVO_PUBLISHER} --product-code=${TESSIVO_PRODUCT_CODE}
        --publisher-url=${TESSIVO_PUBLISHER_URL} --support-url=${TESSIVO_SUPPORT_URL}
        --license=${TESSIVO_LICENSE} --license-url=${TESSIVO_LICENSE_URL}
        "--copyright=Copyright (c) ${TESSIVO_COPYRIGHT_YEAR} ${TESSIVO_PUBLISHER}"
        --downgrade-exit-code=${TESSIVO_DOWNGRADE_EXIT_CODE})
    file(GENERATE OUTPUT ${TESSIVO_RELEASE_ARGS} CONTENT "${release_args}\n")
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${TESSIVO_ZIP} ${CMAKE_BINARY_DIR}/SHA256SUMS
        COMMAND ${TESSIVO_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/release-files.py @${TESSIVO_RELEASE_ARGS}
        DEPENDS tessivo ${TESSIVO_SETUP} ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt
                ${CMAKE_SOURCE_DIR}/scripts/release-files.py ${CMAKE_BINARY_DIR}/generated/source_date_epoch.txt
                ${TESSIVO_RELEASE_ARGS}
        VERBATIM)
    add_custom_target(release ALL DEPENDS ${CMAKE_BINARY_DIR}/${TESSIVO_ZIP} ${CMAKE_BINARY_DIR}/SHA256SUMS)
    # The installer is made once, by its own target, first: the rule for a
    # file two targets list would otherwise run twice at once and the two
    # makensis would write one file together.
    add_dependencies(release installer)
endif()

set(TESSIVO_GTEST_SOURCE "/usr/src/googletest" CACHE PATH "GoogleTest sources for the in-Windows tests")
option(TESSIVO_WINDOWS_TESTS "Build the tests that run inside Wine or Windows" ON)
if(TESSIVO_WINDOWS_TESTS AND EXISTS "${TESSIVO_GTEST_SOURCE}/CMakeLists.txt")
    include(${CMAKE_SOURCE_DIR}/tests/windows_tests.cmake)
endif()
