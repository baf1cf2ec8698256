#pragma once
// The state that several modules share, for the whole run. Everything else
// lives with the module that uses it:
//   key tables and the registered key set   hotkeys/hotkey_registration.cpp
//   hQuickLinkMenu                          quicklink/quicklink_menu.h
//   hTrayIcon, TrayTip                      tray/tray_icon.cpp
//   the two layout pictures                 settings/settings_dialog.cpp
//   the link's font, brush, LinkVisited     about/about_box.h and .cpp
// All of it is touched only on the program's one GUI thread.
#include <windows.h>

#include <cstdint>

#include "common/settings_record.h"
#include "common/windows_generation.h"

extern SettingsRecord Settings;
extern Generation WindowsGeneration;
extern bool PowerStatusKnown;
extern HINSTANCE hInstance;
extern UINT CloseMessage;           // "Tessivo.Close"; 0 when it could not be registered
extern UINT TaskbarCreatedMessage;  // "TaskbarCreated"; 0 when it could not be registered
// The hidden About box doubles as the main window: it receives the hot keys,
// the tray callback and the menu commands (app/main_window.cpp).
extern HWND hwndMain;
extern HWND hwndSettings;
