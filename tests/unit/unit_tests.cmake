add_executable(unit_tests
    tests/unit/launch_test.cpp
    tests/unit/single_copy_test.cpp
    tests/unit/script_command_test.cpp
    tests/unit/windows_generation_test.cpp
    tests/unit/text_test.cpp
    tests/unit/program_list_test.cpp
    tests/unit/step_aside_test.cpp
    tests/unit/dpi_test.cpp
    tests/unit/setting_text_test.cpp
    tests/unit/stored_settings_test.cpp
    tests/unit/settings_form_test.cpp
    tests/unit/hotkey_set_test.cpp
    tests/unit/placement_test.cpp
    tests/unit/quicklink_commands_test.cpp
    tests/unit/tray_tip_test.cpp
    tests/unit/key_clashes_test.cpp
    tests/unit/key_names_test.cpp
    tests/unit/keypad_fill_test.cpp
    tests/unit/undo_history_test.cpp
    tests/unit/tray_callback_test.cpp
    tests/unit/settings_keyboard_test.cpp
    tests/unit/anchor_color_test.cpp
    tests/unit/keyboard_menu_test.cpp
    tests/unit/release_version_test.cpp
    tests/unit/logon_task_test.cpp
    tests/unit/language_test.cpp
)
target_link_libraries(unit_tests PRIVATE tessivo_pure GTest::gtest_main)
target_include_directories(unit_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
# The version's forms are tested as the build makes them: by CMake itself.
target_compile_definitions(unit_tests PRIVATE "TESSIVO_CMAKE_COMMAND=\"${CMAKE_COMMAND}\""
                                              "TESSIVO_SOURCE_DIR=\"${CMAKE_SOURCE_DIR}\"")
include(GoogleTest)
gtest_discover_tests(unit_tests TEST_PREFIX "unit." DISCOVERY_TIMEOUT 30)
