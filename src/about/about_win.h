#pragma once
// The About box's content: the big icon and the link label. The About box is
// also the program's hidden main window (app/main_window_win.h).
#include <windows.h>

#include <cstdint>

// The link label's underlined font and background brush: at most one of
// each exists, kept until the system's settings or colours change.
extern HFONT hLinkFont;
extern HBRUSH hLinkBrush;

// At creation, hidden: only what places the controls. At the first showing:
// the big icon, the link's hand cursor, the focus on OK.
void InitAboutBox(HWND hwnd);
void OnAboutShown(HWND hwnd);
// Activated: at the first activation after the first showing, the focus
// goes to OK rather than where the system would put it. True when it has
// placed the focus itself.
bool OnAboutActivated(HWND hwnd, bool active);
// The box moved to a monitor of another scale: the icon is chosen again.
void OnAboutDpiChanged(HWND hwnd, uint32_t dpi);
// At each paint: the link's label gets its font underlined, made afresh
// when the system has given the label another font.
void UseUnderlinedLinkFont(HWND hLabel);
HBRUSH LinkCtlColor(HDC hdc);
// The system's settings or colours changed (WM_SETTINGCHANGE,
// WM_SYSCOLORCHANGE): the link's colours, brush and font are made afresh
// at the next paint.
void OnAboutLookChanged(HWND hwnd);
// The address the link opens and names, compiled in: never the label's
// text, which another program can change.
extern const wchar_t kLinkAddress[];
// The label was clicked: show it as followed and open it.
void OnLinkClicked(HWND hLabel);
