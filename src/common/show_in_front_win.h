#pragma once
#include <windows.h>

// Shows a dialog the user asked for (tray, menu, "c") and brings it to the
// front: one already open behind another window comes forward too.
void ShowInFront(HWND hwnd);
