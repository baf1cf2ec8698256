#include "hotkeys/hotkey_set.h"

#include "settings/settings_record.h"

void FillHotKeyTable(HotKeyTable& table)
{
    static const uint32_t kDefault[10] = {0x67, 0x68, 0x69, 0x64, 0x65, 0x66, 0x61, 0x62, 0x63, 0x60};
    static const uint32_t kLaptop[10] = {'7', '8', '9', 'U', 'I', 'O', 'J', 'K', 'L', 'M'};
    for (int id = 1; id <= 10; ++id) {
        table[0][id] = kDefault[id - 1];
        table[1][id] = kLaptop[id - 1];
    }
}

bool SnapKeysApply(bool emulateSnap, uint32_t generation)
{
    return emulateSnap && generation <= 2;
}

bool QuickLinkKeyApplies(bool emulateQuickLink, uint32_t generation)
{
    return emulateQuickLink && generation < 4;
}

HotKeySet SelectHotKeys(const HotKeyTable& table, uint32_t keyboardLayout, uint32_t modifiers,
                        bool emulateSnap, bool emulateQuickLink, uint32_t generation)
{
    HotKeySet set{};
    const uint32_t* row = table[keyboardLayout == 0 ? 0 : 1];
    for (int id = 1; id <= 10; ++id)
        set.keys[set.count++] = HotKey{id, modifiers, row[id]};
    if (SnapKeysApply(emulateSnap, generation)) {
        set.keys[set.count++] = HotKey{kHotKeySnapLeft, kModWin, kVkLeft};
        set.keys[set.count++] = HotKey{kHotKeySnapUp, kModWin, kVkUp};
        set.keys[set.count++] = HotKey{kHotKeySnapRight, kModWin, kVkRight};
        set.keys[set.count++] = HotKey{kHotKeySnapDown, kModWin, kVkDown};
    }
    if (QuickLinkKeyApplies(emulateQuickLink, generation))
        set.keys[set.count++] = HotKey{kHotKeyQuickLink, kModWin, kVkX};
    return set;
}
