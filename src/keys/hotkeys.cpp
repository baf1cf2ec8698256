#include "keys/hotkeys.h"

#include "generation/windows_generation.h"
#include "settings/settings_record.h"

static_assert(SettingsRecord{}.Modifiers == (kModControl | kModWin), "the default is Ctrl+Windows");

namespace {

// Row 0 the numeric keypad, row 1 the laptop keys; a column for each
// identifier from the first cell.
// The keypad's rows from the top: 7 8 9, 4 5 6, 1 2 3, then 0.
constexpr uint32_t kLayoutKeys[2][kHotKeyQuit] = {
    {kVkNumpad0 + 7, kVkNumpad0 + 8, kVkNumpad0 + 9, kVkNumpad0 + 4, kVkNumpad0 + 5, kVkNumpad0 + 6,
     kVkNumpad0 + 1, kVkNumpad0 + 2, kVkNumpad0 + 3, kVkNumpad0},
    {'7', '8', '9', 'U', 'I', 'O', 'J', 'K', 'L', 'M'},
};

constexpr int RowOf(uint32_t keyboardLayout) { return keyboardLayout == 0 ? 0 : 1; }

}  // namespace

uint32_t GridKey(uint32_t keyboardLayout, int id)
{
    return IsLayoutKey(id) ? kLayoutKeys[RowOf(keyboardLayout)][id - kHotKeyFirstCell] : 0;
}

wchar_t KeyCap(uint32_t keyboardLayout, int id)
{
    if (!IsLayoutKey(id))
        return L'?';
    const uint32_t vk = GridKey(keyboardLayout, id);
    return static_cast<wchar_t>(keyboardLayout == 0 ? L'0' + (vk - kVkNumpad0) : vk);
}

uint32_t UndoKeyOf(uint32_t keyboardLayout)
{
    return keyboardLayout == 0 ? kVkDecimal : kVkOemPeriod;
}

HotKeySet SelectHotKeys(const KeyChoices& c)
{
    HotKeySet set{};
    for (int id = kHotKeyFirstCell; id <= kHotKeyQuit; ++id)
        set.keys[set.count++] = HotKey{id, c.modifiers, GridKey(c.keyboardLayout, id)};
    if (c.extraMoves)
        set.keys[set.count++] = HotKey{kHotKeyUndo, c.modifiers, UndoKeyOf(c.keyboardLayout)};
    // Stored modifiers that hold Shift already make the grid keys the fill keys.
    if (c.fill && (c.modifiers & kModShift) == 0) {
        for (int cell = kHotKeyFirstCell; cell <= kHotKeyLastCell; ++cell)
            set.keys[set.count++] = HotKey{FillKeyOf(cell), c.modifiers | kModShift, GridKey(c.keyboardLayout, cell)};
    }
    if (c.emulateSnap && OffersSnapEmulation(c.generation)) {
        set.keys[set.count++] = HotKey{kHotKeySnapLeft, kModWin, kVkLeft};
        set.keys[set.count++] = HotKey{kHotKeySnapUp, kModWin, kVkUp};
        set.keys[set.count++] = HotKey{kHotKeySnapRight, kModWin, kVkRight};
        set.keys[set.count++] = HotKey{kHotKeySnapDown, kModWin, kVkDown};
    }
    if (c.emulateQuickLink && OffersQuickLinkEmulation(c.generation))
        set.keys[set.count++] = HotKey{kHotKeyQuickLink, kModWin, kVkX};
    return set;
}

bool IsKeypadFillKey(const HotKey& key)
{
    return CellOfFillKey(key.id) != 0 && key.vk >= kVkNumpad0 + 1 && key.vk <= kVkNumpad0 + 9;
}
