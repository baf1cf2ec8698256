/*
 * Declares the dialog procedure that receives the main window's messages.
 */
#pragma once
#include <windows.h>

INT_PTR CALLBACK MainDlgProc(HWND hwnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
