#pragma once
// The program sees physical pixels on every monitor, whatever its scale.
#include <windows.h>

#include <cstdint>

// The manifest asks for per-monitor awareness (version 2, else 1; "true/pm"
// before Windows 10). Where a system turned that down and left the process
// unaware, this asks again at run time, before the first window.
void EnsureDpiAwareness();

// The dpi a window is shown at (the system's on Windows before 10), made
// usable (see common/dpi.h).
uint32_t DpiOfWindow(HWND hwnd);
