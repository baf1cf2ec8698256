#pragma once
// The state that several modules share, for the whole run. Everything else
// lives with the module that uses it, file-static unless a test needs it:
//   the set registered, which of it is held and
//   which keys not held were named                               keys/hotkey_registration.cpp
//   the undo history, the rescale watch, the last shell answer   placement/window_mover.cpp
//   the pause, the program in front, the watch of the front      app/step_aside.cpp
//   hQuickLinkMenu                                               quicklink/quicklink_menu.h
//   hTrayIcon and the icons loaded, TrayTip, the version, the last callback,
//   whether it shows the pause                                   tray/tray_icon.cpp
//   the layout pictures and their frame, the focus at hiding     settings/settings_dialog.cpp
//   the link's font, brush, LinkVisited, the label's procedure   about/about_box.h and .cpp
//   whether the refused move was explained                       app/main_window.cpp
//   the COM apartment                                            common/com_apartment.cpp
//   the late-bound calls' addresses                              common/late_bound.cpp
//   the system calls a test replaces (System)                    common/system_calls.h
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
