#include "common/globals.h"

SettingsRecord Settings;
uint32_t WindowsGeneration = 0;
bool PowerStatusKnown = false;
HINSTANCE hInstance = nullptr;
UINT CloseMessage = 0;
UINT TaskbarCreatedMessage = 0;
HWND hwndMain = nullptr;
HWND hwndSettings = nullptr;
