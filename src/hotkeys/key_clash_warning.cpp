#include "hotkeys/key_clash_warning.h"

#include "common/globals.h"
#include "hotkeys/hotkey_registration.h"
#include "hotkeys/key_clashes.h"

namespace {

bool TypedOnThisLayout(uint32_t vk, uint32_t modifiers, wchar_t (&typed)[4])
{
    BYTE state[256] = {};
    if (modifiers & kModControl)
        state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    if (modifiers & kModAlt)
        state[VK_MENU] = state[VK_RMENU] = 0x80;
    HKL hLayout = GetKeyboardLayout(0);
    const UINT scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, hLayout);
    wchar_t buffer[8] = {};
    // Flag 4 keeps the keyboard's dead-key state where the system knows it
    // (Windows 10 on); elsewhere a dead key is typed once more to clear it.
    const int n = ToUnicodeEx(vk, scan, state, buffer, 8, 4, hLayout);
    if (n < 0) {
        wchar_t flush[8];
        ToUnicodeEx(vk, scan, state, flush, 8, 4, hLayout);
    }
    if (n == 0 || buffer[0] < L' ')
        return false;
    typed[0] = buffer[0];
    typed[1] = L'\0';
    return true;
}

}  // namespace

KeyTypesCall KeyTypes = TypedOnThisLayout;

size_t FindKeyClashes(const SettingsRecord& record, KeyClash* clashes)
{
    const HotKeySet set = HotKeysFor(record);
    size_t count = 0;
    for (size_t i = 0; i < set.count; ++i) {
        const HotKey& key = set.keys[i];
        KeyClash c = {key, FindWindowsShortcut(key.modifiers, key.vk, WindowsGeneration), {}};
        if (c.shortcut != nullptr ||
            (ModifiersTypeCharacters(key.modifiers) && KeyTypes(key.vk, key.modifiers, c.typed)))
            clashes[count++] = c;
    }
    return count;
}

bool ConfirmKeyClashes(HWND hwnd, const SettingsRecord& record)
{
    KeyClash clashes[kMaxHotKeys];
    const size_t count = WithoutClashesInForce(clashes, FindKeyClashes(record, clashes), HotKeysFor(Settings));
    if (count == 0)
        return true;
    wchar_t szText[kClashWarningChars];
    BuildClashWarning(clashes, count, szText, kClashWarningChars);
    return MessageBoxW(hwnd, szText, L"Tessivo", MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2) == IDYES;
}
