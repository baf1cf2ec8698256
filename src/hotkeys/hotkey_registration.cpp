#include "hotkeys/hotkey_registration.h"

#include "common/globals.h"
#include "hotkeys/hotkey_set.h"

static_assert(kModAlt == MOD_ALT && kModControl == MOD_CONTROL && kModShift == MOD_SHIFT && kModWin == MOD_WIN,
              "modifier bits must match the system's");
static_assert(kVkLeft == VK_LEFT && kVkUp == VK_UP && kVkRight == VK_RIGHT && kVkDown == VK_DOWN && kVkX == 'X',
              "key codes must match the system's");
static_assert(kVkNumpad0 == VK_NUMPAD0 && kVkNumpad0 + 9 == VK_NUMPAD9, "key codes must match the system's");

namespace {

HotKeyTable HotKeyKeys = {};
HotKeySet RegisteredKeys = {};

}  // namespace

void InitHotKeyTables()
{
    FillHotKeyTable(HotKeyKeys);
}

void RegisterHotKeys(HWND hwnd)
{
    RegisteredKeys = SelectHotKeys(HotKeyKeys, Settings.KeyboardLayout, Settings.Modifiers,
                                   Settings.EmulateSnap, Settings.EmulateQuickLink, WindowsGeneration);
    bool success = true;
    for (size_t i = 0; i < RegisteredKeys.count; ++i) {
        const HotKey& key = RegisteredKeys.keys[i];
        if (!RegisterHotKey(hwnd, key.id, key.modifiers, key.vk))
            success = false;
    }
    if (!success)
        MessageBoxW(hwnd, L"Can't register some of the hot keys. Please check your settings.",
                    L"Tessivo", MB_ICONERROR | MB_OK);
}

void UnregisterHotKeys(HWND hwnd)
{
    for (size_t i = 0; i < RegisteredKeys.count; ++i)
        UnregisterHotKey(hwnd, RegisteredKeys.keys[i].id);
    RegisteredKeys.count = 0;
}
