#include "keys/hotkey_set.h"

#include "common/settings_record.h"
#include "common/windows_generation.h"

static_assert(SettingsRecord{}.Modifiers == (kModControl | kModWin), "the default is Ctrl+Windows");

namespace {

// The keypad's rows from the top: 7 8 9, 4 5 6, 1 2 3, then 0.
constexpr uint32_t DefaultLayoutKeys[10] = {kVkNumpad0 + 7, kVkNumpad0 + 8, kVkNumpad0 + 9,
                                            kVkNumpad0 + 4, kVkNumpad0 + 5, kVkNumpad0 + 6,
                                            kVkNumpad0 + 1, kVkNumpad0 + 2, kVkNumpad0 + 3, kVkNumpad0};
constexpr uint32_t LaptopLayoutKeys[10] = {'7', '8', '9', 'U', 'I', 'O', 'J', 'K', 'L', 'M'};

}  // namespace

void FillHotKeyTable(HotKeyTable& table)
{
    for (int id = 1; id <= 10; ++id) {
        table[0][id] = DefaultLayoutKeys[id - 1];
        table[1][id] = LaptopLayoutKeys[id - 1];
    }
}

wchar_t KeyCap(uint32_t keyboardLayout, int id)
{
    if (id < 1 || id > 10)
        return L'?';
    if (keyboardLayout == 0)
        return static_cast<wchar_t>(L'0' + (DefaultLayoutKeys[id - 1] - kVkNumpad0));
    return static_cast<wchar_t>(LaptopLayoutKeys[id - 1]);
}

uint32_t UndoKeyOf(uint32_t keyboardLayout)
{
    return keyboardLayout == 0 ? kVkDecimal : kVkOemPeriod;
}

HotKeySet SelectHotKeys(const HotKeyTable& table, uint32_t keyboardLayout, uint32_t modifiers,
                        bool emulateSnap, bool emulateQuickLink, uint32_t generation, bool extraMoves)
{
    HotKeySet set{};
    const uint32_t* row = table[keyboardLayout == 0 ? 0 : 1];
    for (int id = 1; id <= 10; ++id)
        set.keys[set.count++] = HotKey{id, modifiers, row[id]};
    if (extraMoves)
        set.keys[set.count++] = HotKey{kHotKeyUndo, modifiers, UndoKeyOf(keyboardLayout)};
    if (emulateSnap && OffersSnapEmulation(generation)) {
        set.keys[set.count++] = HotKey{kHotKeySnapLeft, kModWin, kVkLeft};
        set.keys[set.count++] = HotKey{kHotKeySnapUp, kModWin, kVkUp};
        set.keys[set.count++] = HotKey{kHotKeySnapRight, kModWin, kVkRight};
        set.keys[set.count++] = HotKey{kHotKeySnapDown, kModWin, kVkDown};
    }
    if (emulateQuickLink && OffersQuickLinkEmulation(generation))
        set.keys[set.count++] = HotKey{kHotKeyQuickLink, kModWin, kVkX};
    return set;
}
