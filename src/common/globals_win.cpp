#include "common/globals_win.h"

SettingsRecord Settings;
Generation WindowsGeneration = kGenerationOther;
bool PowerStatusKnown = false;
HINSTANCE hInstance = nullptr;
UINT CloseMessage = 0;
UINT TaskbarCreatedMessage = 0;
HWND hwndMain = nullptr;
HWND hwndSettings = nullptr;
