#pragma once
// The notification-area icon of the main window: its picture, tool tip,
// callback and File menu.
#include <windows.h>
#include <shellapi.h>

#include <cstddef>
#include <cstdint>

// The icon's callback message to the main window.
constexpr UINT WM_TRAYNOTIFY = WM_APP + 100;

// Start-up and shutdown. The version the icon speaks is declared once the
// hot keys are held, which a user waits for; clicks come later.
void AddTrayIcon(HWND hwnd);
void DeclareTrayVersion(HWND hwnd);
void RemoveTrayIcon(HWND hwnd);
// The taskbar was created anew (Explorer restarted, or it came up after us).
void RestoreTrayIcon();

// After new settings: the tip from the shared record's modifiers, then the
// picture, which also sends the tip to the shell.
void UpdateTrayTip();
void SetTrayIcon(HWND hwnd, UINT colorScheme);
// While the hot keys are paused the icon wears a pause mark, the tip says
// so and the menu's item is checked.
void ShowTrayPaused(HWND hwnd, bool paused);

// A balloon from the icon with a warning; false when the shell refused it.
BOOL ShowTrayBalloon(HWND hwnd, const wchar_t* text);
// The balloon of a start by hand: that Tessivo runs and which keys to press,
// from the shared settings.
BOOL ShowStartBalloon(HWND hwnd);
// The start balloon's text for these keys in the language of this run.
void BuildUserStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, uint32_t held, bool allHeld,
                               wchar_t* text, size_t cchText);

void HandleTrayNotify(WPARAM wParam, LPARAM lParam);
void RunTrayCommand(WORD id);


