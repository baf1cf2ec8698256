#include "keys/key_clash_warning.h"

#include "common/globals.h"
#include "common/system_calls.h"
#include "keys/hotkey_registration.h"
#include "keys/key_clashes.h"

size_t FindKeyClashes(const SettingsRecord& record, KeyClash* clashes)
{
    const HotKeySet set = HotKeysFor(record);
    size_t count = 0;
    for (size_t i = 0; i < set.count; ++i) {
        const HotKey& key = set.keys[i];
        KeyClash c = {key, FindWindowsShortcut(key.modifiers, key.vk, WindowsGeneration), {}};
        if (c.shortcut != nullptr ||
            (ModifiersTypeCharacters(key.modifiers) && System.keyTypes(key.vk, key.modifiers, c.typed)))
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
