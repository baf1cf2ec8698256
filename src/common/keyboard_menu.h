#pragma once
// Who has the front once one of the program's pop-up menus has closed.

// How the menu ended, and what stands around it.
struct MenuClose {
    bool commandChosen;
    // The chosen command shows a window of the program's own, which takes
    // the front itself (and may do so only while the program is in front).
    bool commandShowsWindow;
    // The window in front is still the program's own, an invisible one or
    // the menu's anchor: nothing else was activated while the menu was open.
    bool frontIsOurs;
    // The window that was in front before the menu still exists and is shown.
    bool previousShown;
    // The menu was opened for that window (Win+X), which is put back on top
    // and activated however the menu ended.
    bool forPreviousWindow;
};

// True when the window that was in front before the menu gets the front
// back.
bool GivesFrontBack(const MenuClose& close);

// A click on the notification area activates the taskbar, so the window in
// front when the tray menu opens is the taskbar's, not the one the user was
// in; that one is the first in the Z-order that can be theirs.
struct WindowFacts {
    bool shown;
    bool toolWindow;  // no taskbar button and no Alt+Tab: a tip, a palette
    bool ofTaskbar;   // made by the taskbar's thread (the notification area's)
    bool ours;        // made by this program
};
bool CanBeUsersWindow(const WindowFacts& window);
