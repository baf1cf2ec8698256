# Tests that run inside Wine (or on Windows): the store against a real
# registry and real INI files, object lifetimes, and the end-to-end driver
# that starts the real tessivo.exe and uses it as a user or another program
# would. Each CTest entry runs in a Wine session of its own.
#
# Cross-built, every test program runs through the emulator: a Wine session
# of its own (scripts/winebench), with the monitor layout the test asks for
# in TESSIVO_MONITORS. Built with MSVC on Windows, the same entries run the
# programs directly.
if(CMAKE_CROSSCOMPILING)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/winebench wine)
endif()

# GoogleTest from its own sources, built by its own CMake project.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
add_subdirectory(${TESSIVO_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# What the in-Wine tests, the end-to-end tests and the benchmark share.
add_library(test_support STATIC tests/support/win_test_support.cpp tests/support/desktop.cpp
                                tests/support/tessivo_process.cpp tests/support/program_resources.cpp)
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_definitions(test_support PUBLIC UNICODE _UNICODE NOMINMAX _WIN32_WINNT=0x0601)
target_link_libraries(test_support PUBLIC gtest shell32 user32 advapi32 ole32 uuid psapi)
if(NOT MSVC)
    target_compile_options(test_support PUBLIC -Wall -Wextra -Werror)
    target_link_options(test_support PUBLIC -static -static-libgcc -static-libstdc++)
endif()

# The program without its resources, for the path where no dialog can be made.
add_executable(tessivo_nores WIN32 src/app/launch_win.cpp)
target_link_libraries(tessivo_nores PRIVATE tessivo_core)

# Inside one Wine process, against the program's own code and resources.
add_executable(inwine_tests
    tests/wine/store_test.cpp
    tests/wine/about_lifetime_test.cpp
    tests/wine/quicklink_menu_test.cpp
    tests/wine/version_test.cpp
    tests/wine/refused_move_test.cpp
    tests/wine/dpi_change_test.cpp
    tests/wine/save_failure_test.cpp
    tests/wine/other_thread_test.cpp
    tests/wine/tray_keyboard_test.cpp
    tests/wine/tray_paused_test.cpp
    tests/wine/dialog_icons_test.cpp
    tests/wine/key_clash_test.cpp
    tests/wine/message_filter_test.cpp
    tests/wine/script_command_test.cpp
    tests/wine/logon_task_test.cpp
    tests/wine/dialog_fit_test.cpp
    tests/wine/language_menus_test.cpp
    tests/wine/language_texts_test.cpp
    res/tessivo.rc)
target_link_libraries(inwine_tests PRIVATE tessivo_core test_support gtest_main version psapi)
add_dependencies(inwine_tests tessivo)

add_executable(tessivo_driver
    tests/e2e/e2e_fixture.cpp
    tests/e2e/startup_test.cpp
    tests/e2e/placement_test.cpp
    tests/e2e/tray_test.cpp
    tests/e2e/settings_dialog_test.cpp
    tests/e2e/about_test.cpp
    tests/e2e/quicklink_test.cpp
    tests/e2e/robustness_test.cpp
    tests/e2e/real_input_test.cpp
    tests/e2e/frame_test.cpp
    tests/e2e/scale_test.cpp
    tests/e2e/installer_test.cpp
    tests/e2e/language_test.cpp
    tests/e2e/logon_task_test.cpp
    tests/e2e/first_show_test.cpp
    tests/e2e/library_search_test.cpp
    tests/e2e/step_aside_test.cpp
    tests/e2e/fill_test.cpp
    tests/e2e/script_command_test.cpp
    tests/e2e/screenshot_scenes.cpp
    tests/e2e/driver_main.cpp)
target_link_libraries(tessivo_driver PRIVATE test_support ole32 oleaut32 uuid)
target_include_directories(tessivo_driver PRIVATE tests/standin src)
target_compile_definitions(tessivo_driver PRIVATE "TESSIVO_VERSION_W=L\"${TESSIVO_VERSION}\""
                                                  "TESSIVO_WINGET_VERSION_W=L\"${TESSIVO_WINGET_VERSION}\""
                                                  "TESSIVO_PACKAGE_SUFFIX_W=L\"${TESSIVO_PACKAGE_SUFFIX}\"")
if(TARGET installer)
    add_dependencies(tessivo_driver installer)
endif()
add_dependencies(tessivo_driver tessivo tessivo_nores standin_dwmapi standin_marker)

# Libraries that stand in for the system's, in standin/ of the build, out
# of the program's folder: a test puts each where it wants it.
function(tessivo_standin target name source)
    add_library(${target} SHARED ${source})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} PREFIX ""
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/standin)
    if(NOT MSVC)
        target_link_options(${target} PRIVATE -static -static-libgcc -static-libstdc++)
    endif()
endfunction()
# Reports a visible frame inside every window, as Windows 10 does.
tessivo_standin(standin_dwmapi dwmapi tests/standin/dwmapi.cpp)
# Says that it was loaded; planted under system libraries' names.
tessivo_standin(standin_marker marker tests/standin/marker.cpp)

# Every suite must run in some entry: the filters are written down for the
# check below (harness.suites).
set_property(GLOBAL PROPERTY TESSIVO_TEST_FILTERS "")
function(tessivo_wine_test name exe filter)
    cmake_parse_arguments(ARG "" "MONITORS;TIMEOUT;DPI;LANGUAGE;FONTS" "" ${ARGN})
    if(NOT ARG_MONITORS)
        set(ARG_MONITORS single)
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    add_test(NAME ${name} COMMAND ${exe} --gtest_filter=${filter} --gtest_color=no)
    # A Wine session is several processes; counting two processors for
    # each keeps a wide machine from starting dozens at once.
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} PROCESSORS 2
                         ENVIRONMENT "TESSIVO_MONITORS=${ARG_MONITORS};TESSIVO_DPI=${ARG_DPI};TESSIVO_LANGUAGE=${ARG_LANGUAGE}")
    # Only an entry that names its fonts overrides the run's choice.
    if(ARG_FONTS)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "TESSIVO_WINE_FONTS=${ARG_FONTS}")
    endif()
    set_property(GLOBAL APPEND_STRING PROPERTY TESSIVO_TEST_FILTERS "$<TARGET_FILE:${exe}> ${filter}\n")
endfunction()

tessivo_wine_test(wine.store inwine_tests "Store*")
tessivo_wine_test(wine.about inwine_tests "AboutBox*")
tessivo_wine_test(wine.quicklink inwine_tests "QuickLinkMenu*")
tessivo_wine_test(wine.version inwine_tests "VersionInfo*:IconGroups*")
tessivo_wine_test(wine.refusedmove inwine_tests "RefusedMove*")
tessivo_wine_test(wine.dpichange inwine_tests "DpiChange*")
tessivo_wine_test(wine.savefailure inwine_tests "SaveFailure*")
tessivo_wine_test(wine.otherthread inwine_tests "OtherThreadWindow*:ThisThreadWindow*")
tessivo_wine_test(wine.traykeyboard inwine_tests "TrayKeyboard*:TrayPaused*:DialogIcons*")
tessivo_wine_test(wine.keyclash inwine_tests "KeyClashWarning*")
tessivo_wine_test(wine.messagefilter inwine_tests "MessageFilter*")
tessivo_wine_test(wine.scriptdelivery inwine_tests "ScriptCommandDelivery*:ScriptCommandRefusal*")
tessivo_wine_test(wine.logontask inwine_tests "LogonTaskCase*")
# Every dialog of every language at 100, 150 and 200 %, with each of the
# bench's font set-ups.
foreach(fonts wine fallback)
    foreach(dpi 96 144 192)
        tessivo_wine_test(wine.dialogfit.${fonts}.${dpi} inwine_tests "DialogFit*" DPI ${dpi} FONTS ${fonts})
    endforeach()
endforeach()
tessivo_wine_test(wine.languagetexts inwine_tests "LanguageTexts*")
tessivo_wine_test(wine.language.de inwine_tests "LanguageMenus*" LANGUAGE de-DE)
tessivo_wine_test(wine.language.ja inwine_tests "LanguageMenus*" LANGUAGE ja-JP)
tessivo_wine_test(e2e.startup tessivo_driver "Startup.*")
tessivo_wine_test(e2e.placement tessivo_driver "Placement.*:SnapOnXp.*")
tessivo_wine_test(e2e.tray tessivo_driver "Tray.*")
tessivo_wine_test(e2e.settings tessivo_driver "SettingsDialog.*")
tessivo_wine_test(e2e.about tessivo_driver "About.*:FirstShow.*")
# The link fitted to its text at 150 and 200 %.
tessivo_wine_test(e2e.about.144 tessivo_driver "About.TheLinkIs*" DPI 144)
tessivo_wine_test(e2e.about.192 tessivo_driver "About.TheLinkIs*" DPI 192)
tessivo_wine_test(e2e.quicklink tessivo_driver "QuickLink.*")
tessivo_wine_test(e2e.soak.replace tessivo_driver "Soak.TwoHundred*" TIMEOUT 900)
tessivo_wine_test(e2e.soak.confirm tessivo_driver "Soak.AThousand*" TIMEOUT 900)
set_tests_properties(e2e.soak.replace e2e.soak.confirm PROPERTIES LABELS long)
tessivo_wine_test(e2e.reentrancy tessivo_driver "Reentrancy.*")
tessivo_wine_test(e2e.hostile tessivo_driver "HostileSettings.*")
tessivo_wine_test(e2e.realinput tessivo_driver "RealInput.*:RealInputDialogs.*")
tessivo_wine_test(e2e.stepaside tessivo_driver "StepAside.*")
tessivo_wine_test(e2e.fill tessivo_driver "Fill.*")
tessivo_wine_test(e2e.commands tessivo_driver "ScriptCommands.*")
tessivo_wine_test(e2e.commands.monitors tessivo_driver "ScriptCommandsTwoMonitors.*" MONITORS dual-right)
tessivo_wine_test(e2e.frames tessivo_driver "*VisibleFrame.*:E2E.ShellWindows*")
tessivo_wine_test(e2e.scale tessivo_driver "Scale.PerMonitor*")
tessivo_wine_test(e2e.scale.144 tessivo_driver "Scale.At150*" DPI 144)
tessivo_wine_test(e2e.installer tessivo_driver "Installer.*")
# The wizard in the user's language, here German.
tessivo_wine_test(e2e.installer.de tessivo_driver "InstallerInUserLanguage.*" LANGUAGE de-DE)
tessivo_wine_test(e2e.logontask tessivo_driver "LogonTask.*")
# Under a German and a Japanese user language, from the locale.
tessivo_wine_test(e2e.language.de tessivo_driver "UserLanguage*" LANGUAGE de-DE)
tessivo_wine_test(e2e.language.ja tessivo_driver "UserLanguage*" LANGUAGE ja-JP)
tessivo_wine_test(e2e.libraries tessivo_driver "PlantedLibraries.*:RunningCopies.*")
tessivo_wine_test(e2e.quicklink.monitors tessivo_driver "QuickLinkTwoMonitors.*" MONITORS dual-mixed)
foreach(layout dual-left dual-right dual-mixed)
    tessivo_wine_test(e2e.monitors.${layout} tessivo_driver "TwoMonitors.*" MONITORS ${layout})
endforeach()
foreach(layout dual-left dual-right)
    tessivo_wine_test(e2e.fill.${layout} tessivo_driver "FillTwoMonitors.*" MONITORS ${layout})
endforeach()

get_property(filters GLOBAL PROPERTY TESSIVO_TEST_FILTERS)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test_filters.txt CONTENT "${filters}")
add_test(NAME harness.suites COMMAND ${CMAKE_SOURCE_DIR}/tests/build/suite_coverage.sh
                                     ${CMAKE_BINARY_DIR}/test_filters.txt)
set_tests_properties(harness.suites PROPERTIES TIMEOUT 300 PROCESSORS 2)

include(${CMAKE_SOURCE_DIR}/bench/bench.cmake)
