#pragma once
// Every piece of state that lives for the whole run. All of it is touched only
// on the program's one GUI thread.
#include <windows.h>

#include "hotkeys/hotkey_set.h"
#include "settings/settings_record.h"
#include "tray/tray_tip.h"

extern SettingsRecord Settings;
extern uint32_t WindowsGeneration;
extern bool PowerStatusKnown;
extern HINSTANCE hInstance;
extern UINT CloseMessage;           // "Tessivo.Close"; 0 when it could not be registered
extern UINT TaskbarCreatedMessage;  // "TaskbarCreated"; 0 when it could not be registered
extern HWND hwndMain;               // the About box, which receives every event
extern HWND hwndSettings;
extern HMENU hQuickLinkMenu;
extern HICON hTrayIcon;
extern wchar_t TrayTip[kTrayTipChars];
extern HotKeyTable HotKeyKeys;      // row 0 DefaultLayoutKeys, row 1 LaptopLayoutKeys
extern bool LinkVisited;

// Objects of the two dialogs: the layout pictures live for the run; the link's
// underlined font and background brush exist at most once each.
extern HBITMAP hbmLayoutDefault;
extern HBITMAP hbmLayoutLaptop;
extern HFONT hLinkFont;
extern HBRUSH hLinkBrush;

constexpr UINT WM_TRAYNOTIFY = WM_APP + 100;
