#pragma once
// Pop-up menus that answer the keyboard although the program shows no
// window of its own.
#include <windows.h>

#include <cstdint>

// The window in front before the menu, and what the menu is for.
struct MenuFront {
    HWND hwndPrevious;
    // Win+X: that window is put back on top and activated however the menu ends.
    bool forPreviousWindow;
    // The commands that bring a window of the program's own to the front;
    // null when none does.
    bool (*commandShowsWindow)(uint32_t id);
};

// Opens hPopup at (x, y) like TrackPopupMenu and, once it has closed, posts
// the chosen command to hwndOwner as WM_COMMAND. Keys reach a menu only
// while a window of its thread holds the input focus, which a hidden window
// never does (under Wine the X server sends each key to the window with the
// X focus), so a one-pixel tool window at the anchor is shown, made
// foreground and owns the menu while it is open. The window that was in
// front gets it back where GivesFrontBack (common/keyboard_menu.h) says so.
// True when a command was chosen.
bool TrackKeyboardMenu(HMENU hPopup, UINT flags, int x, int y, HWND hwndOwner, const MenuFront& front);
