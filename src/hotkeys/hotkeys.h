#pragma once
#include <windows.h>

void InitHotKeyTables();
// Every key of the set is attempted; one message (owned by hwnd) however many fail.
void RegisterHotKeys(HWND hwnd, bool emulateSnap, bool emulateQuickLink);
void UnregisterHotKeys(HWND hwnd, bool emulateSnap, bool emulateQuickLink);
