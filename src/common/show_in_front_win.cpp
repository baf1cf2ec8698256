/*
 * Shows the window, then asks for the foreground, which Windows may refuse.
 */
#include "common/show_in_front_win.h"

void ShowInFront(HWND hwnd)
{
    ShowWindow(hwnd, SW_SHOW);
    SetForegroundWindow(hwnd);
}
