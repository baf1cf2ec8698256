#include "hotkeys/hotkeys.h"

#include "app/globals.h"
#include "hotkeys/hotkey_set.h"

namespace {

HotKeySet CurrentSet(bool emulateSnap, bool emulateQuickLink)
{
    return SelectHotKeys(HotKeyKeys, Settings.KeyboardLayout, Settings.Modifiers, emulateSnap,
                         emulateQuickLink, WindowsGeneration);
}

}  // namespace

void InitHotKeyTables()
{
    FillHotKeyTable(HotKeyKeys);
}

void RegisterHotKeys(HWND hwnd, bool emulateSnap, bool emulateQuickLink)
{
    const HotKeySet set = CurrentSet(emulateSnap, emulateQuickLink);
    bool bSuccess = true;
    for (size_t i = 0; i < set.count; ++i) {
        const HotKey& key = set.keys[i];
        if (!RegisterHotKey(hwnd, key.id, key.modifiers, key.vk))
            bSuccess = false;
    }
    if (!bSuccess)
        MessageBoxW(hwnd, L"Can't register some of the hot keys. Please check your settings.",
                    L"Tessivo", MB_ICONERROR | MB_OK);
}

void UnregisterHotKeys(HWND hwnd, bool emulateSnap, bool emulateQuickLink)
{
    const HotKeySet set = CurrentSet(emulateSnap, emulateQuickLink);
    for (size_t i = 0; i < set.count; ++i)
        UnregisterHotKey(hwnd, set.keys[i].id);
}
