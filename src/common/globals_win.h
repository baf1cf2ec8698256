#pragma once
// The state that several modules share, for the whole run. Everything else
// lives with the module that uses it, file-static unless a test needs it:
//   the set registered, which of it is held and
//   which keys not held were named                               keys/hotkeys_win.cpp
//   the undo history, the rescale watch, the last shell answer   placement/placement_win.cpp
//   why the keys step aside, the window in front and its watch  stepaside/step_aside_win.cpp
//   hQuickLinkMenu                                               quicklink/quicklink_win.h
//   hTrayIcon and the icons loaded, TrayTip, the version, the last callback,
//   whether it shows the pause                                   tray/tray_win.cpp
//   the layout pictures and their frame, the focus at hiding     settings/settings_form_win.cpp
//   the link's font, brush, LinkVisited, the label's procedure   about/about_win.h and .cpp
//   whether the refused move was explained                       app/main_window_win.cpp
//   the COM apartment                                            common/com_apartment_win.cpp
//   the late-bound calls' addresses                              common/late_bound_win.cpp
//   the system calls a test replaces (System)                    common/system_calls_win.h
// All of it is touched only on the program's one GUI thread.
#include <windows.h>

#include <cstdint>

#include "generation/windows_generation.h"
#include "settings/settings_record.h"

extern SettingsRecord Settings;
extern Generation WindowsGeneration;
extern bool PowerStatusKnown;
extern HINSTANCE hInstance;
extern UINT CloseMessage;           // "Tessivo.Close"; 0 when it could not be registered
extern UINT TaskbarCreatedMessage;  // "TaskbarCreated"; 0 when it could not be registered
// The hidden About box doubles as the main window: it receives the hot keys,
// the tray callback and the menu commands (app/main_window_win.cpp).
extern HWND hwndMain;
extern HWND hwndSettings;
