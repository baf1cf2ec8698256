#pragma once
#include <windows.h>

void UpdateTrayTip();
void SetTrayIcon(HWND hwnd, UINT uColorScheme);
BOOL NotifyTrayIcon(HWND hwnd, DWORD dwMessage);
void ShowTrayMenu(HWND hwnd);
void HandleTrayNotify(WPARAM wParam, LPARAM lParam);
void RunTrayCommand(WORD wId);

// Start-up and shutdown.
void AddTrayIcon(HWND hwnd);
void RemoveTrayIcon(HWND hwnd);
// The taskbar was created anew (Explorer restarted, or it came up after us).
void RestoreTrayIcon();
