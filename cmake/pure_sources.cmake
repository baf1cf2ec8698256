# Decisions without any Windows header, relative to the project's root: built
# for the product and, natively, for the unit tests and the fuzzers.
set(TESSIVO_PURE_SOURCES
    src/common/text.cpp
    src/common/windows_generation.cpp
    src/common/dpi.cpp
    src/common/program_list.cpp
    src/app/launch.cpp
    src/settings/setting_text.cpp
    src/settings/stored_settings.cpp
    src/settings/ini_place.cpp
    src/settings/settings_form.cpp
    src/settings/layout_art.cpp
    src/keys/hotkey_set.cpp
    src/placement/placement.cpp
    src/keys/key_names.cpp
    src/placement/undo_history.cpp
    src/keys/key_clashes.cpp
    src/quicklink/quicklink_commands.cpp
    src/tray/tray_tip.cpp
    src/tray/tray_callback.cpp
    src/about/anchor_color.cpp
)
