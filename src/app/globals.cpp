#include "app/globals.h"

SettingsRecord Settings;
uint32_t WindowsGeneration = 0;
bool PowerStatusKnown = false;
HINSTANCE hInstance = nullptr;
UINT CloseMessage = 0;
UINT TaskbarCreatedMessage = 0;
HWND hwndMain = nullptr;
HWND hwndSettings = nullptr;
HMENU hQuickLinkMenu = nullptr;
HICON hTrayIcon = nullptr;
wchar_t TrayTip[kTrayTipChars] = L"";
HotKeyTable HotKeyKeys = {};
bool LinkVisited = false;

HBITMAP hbmLayoutDefault = nullptr;
HBITMAP hbmLayoutLaptop = nullptr;
HFONT hLinkFont = nullptr;
HBRUSH hLinkBrush = nullptr;
