#include "common/keyboard_menu.h"

bool GivesFrontBack(const MenuClose& close)
{
    // Only a shown window can hold the keyboard; a hidden one of ours would
    // hold it where nobody sees it, and the next grid key would show it.
    if (!close.previousShown)
        return false;
    if (close.commandChosen && close.commandShowsWindow)
        return false;
    // A click elsewhere activated what it hit: that is the user's choice,
    // except for Win+X, which gives its window back in every case.
    return close.forPreviousWindow || close.frontIsOurs;
}

bool CanBeUsersWindow(const WindowFacts& window)
{
    return window.shown && !window.toolWindow && !window.ofTaskbar && !window.ours;
}
