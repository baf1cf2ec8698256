#include "tray/tray_callback.h"

uint32_t TrayEventOf(bool version4, uint64_t wParam, uint64_t lParam)
{
    if (version4)
        return ((lParam >> 16) & 0xFFFF) == 0 ? static_cast<uint32_t>(lParam & 0xFFFF) : 0;
    return wParam == 0 ? static_cast<uint32_t>(lParam & 0xFFFFFFFF) : 0;
}

TrayDecision DecideTrayCallback(bool version4, uint64_t wParam, uint32_t event, uint32_t previousEvent)
{
    TrayDecision d{TrayAction::None, false, 0, 0, false};
    if (event == kWmLButtonDblClk || event == kNinKeySelect) {
        d.action = TrayAction::OpenSettings;
        return d;
    }
    const bool afterRightClick = previousEvent == kWmRButtonUp;
    if (version4 && event == kWmContextMenu) {
        // The anchor is where the user clicked, or the icon for the keyboard.
        d.action = TrayAction::OpenMenu;
        d.atAnchor = true;
        d.x = static_cast<int16_t>(wParam & 0xFFFF);
        d.y = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
        d.fromKeyboard = !afterRightClick;
    } else if (!version4 && event == kWmRButtonUp) {
        d.action = TrayAction::OpenMenu;
    } else if (!version4 && event == kWmContextMenu && !afterRightClick) {
        d.action = TrayAction::OpenMenu;
        d.fromKeyboard = true;
    }
    return d;
}
