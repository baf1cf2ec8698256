#pragma once
// The main window is the hidden About box: it receives the hot keys, the
// tray callback, the menu commands and the close request, and routes each.
#include <windows.h>

INT_PTR CALLBACK MainDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
