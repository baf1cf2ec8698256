#include "keys/hotkeys_win.h"

#include "common/globals_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys.h"
#include "keys/key_names_win.h"
#include "keys/keypad_fill_win.h"
#include "res/resource.h"

static_assert(kModAlt == MOD_ALT && kModControl == MOD_CONTROL && kModShift == MOD_SHIFT && kModWin == MOD_WIN,
              "modifier bits must match the system's");
static_assert(kVkLeft == VK_LEFT && kVkUp == VK_UP && kVkRight == VK_RIGHT && kVkDown == VK_DOWN && kVkX == 'X',
              "key codes must match the system's");
static_assert(kVkNumpad0 == VK_NUMPAD0 && kVkNumpad0 + 9 == VK_NUMPAD9, "key codes must match the system's");
static_assert(kVkDecimal == VK_DECIMAL && kVkOemPeriod == VK_OEM_PERIOD,
              "key codes must match the system's");

namespace {

HotKeySet RegisteredKeys = {};
bool Held[kMaxHotKeys] = {};
// The keys already named to the user as not held.
uint32_t NamedMissing = 0;
constexpr size_t kFailureMessageChars = 100 + kMaxHotKeys * kKeyNameChars;

// Attempts the whole set the shared settings select; answers the keys not
// held, as bits by identifier.
uint32_t TakeHotKeys(HWND hwnd)
{
    RegisteredKeys = HotKeysFor(Settings);
    uint32_t missing = 0;
    for (size_t i = 0; i < RegisteredKeys.count; ++i) {
        const HotKey& key = RegisteredKeys.keys[i];
        Held[i] = IsKeypadFillKey(key) ? HoldKeypadFillKeys(hwnd, key.modifiers & ~kModShift)
                                       : RegisterHotKey(hwnd, key.id, key.modifiers, key.vk) != FALSE;
        if (!Held[i])
            missing |= HotKeyBit(key.id);
    }
    return missing;
}

// A name a line: a message box breaks lines at a "+" too.
void AppendKeyNames(uint32_t ids, wchar_t* text, size_t cchText)
{
    const UserKeyWords keys;
    for (size_t i = 0; i < RegisteredKeys.count; ++i) {
        const HotKey& key = RegisteredKeys.keys[i];
        if ((ids & HotKeyBit(key.id)) == 0)
            continue;
        wchar_t szName[kKeyNameChars];
        BuildKeyName(key.modifiers, key.vk, keys.words(), szName, kKeyNameChars);
        AppendText(text, cchText, L"\n");
        AppendText(text, cchText, szName);
    }
}

}  // namespace

HotKeySet HotKeysFor(const SettingsRecord& record)
{
    return SelectHotKeys(KeyChoices{record.KeyboardLayout, record.Modifiers, record.EmulateSnap,
                                    record.EmulateQuickLink, WindowsGeneration, record.ExtraMoves != 0,
                                    record.FillCell != 0});
}

void RegisterHotKeys(HWND hwnd, HWND hwndMessageOwner)
{
    const uint32_t missing = TakeHotKeys(hwnd);
    NamedMissing = missing;
    if (missing == 0)
        return;
    // The message names every key that could not be held, so the user
    // knows what to change.
    wchar_t szMessage[kFailureMessageChars];
    LoadUserText(IDS_KEYS_NOT_HELD, szMessage, kFailureMessageChars);
    AppendKeyNames(missing, szMessage, kFailureMessageChars);
    ShowUserMessage(hwndMessageOwner, szMessage, MB_ICONERROR | MB_OK);
}

bool RetakeHotKeys(HWND hwnd, wchar_t* newlyMissing, size_t cchNewlyMissing)
{
    const uint32_t missing = TakeHotKeys(hwnd);
    const uint32_t unnamed = missing & ~NamedMissing;
    NamedMissing |= missing;
    if (cchNewlyMissing > 0)
        newlyMissing[0] = L'\0';
    AppendKeyNames(unnamed, newlyMissing, cchNewlyMissing);
    return unnamed != 0;
}

bool HotKeyHeld(int id)
{
    for (size_t i = 0; i < RegisteredKeys.count; ++i)
        if (RegisteredKeys.keys[i].id == id)
            return Held[i];
    return false;
}

bool AllHotKeysHeld()
{
    for (size_t i = 0; i < RegisteredKeys.count; ++i)
        if (!Held[i])
            return false;
    return true;
}

void UnregisterHotKeys(HWND hwnd)
{
    for (size_t i = 0; i < RegisteredKeys.count; ++i)
        UnregisterHotKey(hwnd, RegisteredKeys.keys[i].id);
    ReleaseKeypadFillKeys();
    RegisteredKeys.count = 0;
}
