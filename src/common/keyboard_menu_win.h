#pragma once
// Pop-up menus that answer the keyboard although the program shows no
// window of its own.
#include <windows.h>

// Opens hPopup at (x, y) like TrackPopupMenu and, once it has closed, posts
// the chosen command to hwndOwner as WM_COMMAND. Keys reach a menu only
// while a window of its thread holds the input focus, which a hidden window
// never does (under Wine the X server sends each key to the window with the
// X focus), so a one-pixel tool window at the anchor is shown, made
// foreground and owns the menu while it is open. A menu dismissed without a
// command gives the foreground back to the window that had it. True when a
// command was chosen.
bool TrackKeyboardMenu(HMENU hPopup, UINT flags, int x, int y, HWND hwndOwner);
