#pragma once
// Which system-wide hot keys the program holds, as a function of the settings
// and the Windows generation.
#include <cstddef>
#include <cstdint>

// Modifier bits and virtual-key codes as RegisterHotKey takes them; the
// Win32 side checks each against the system's (hotkeys_win.cpp).
constexpr uint32_t kModAlt = 0x0001;
constexpr uint32_t kModControl = 0x0002;
constexpr uint32_t kModShift = 0x0004;
constexpr uint32_t kModWin = 0x0008;

// Identifiers kHotKeyFirstCell..kHotKeyLastCell are the grid cells in
// reading order; the quit key follows them.
constexpr int kHotKeyFirstCell = 1;
constexpr int kHotKeyMiddleCell = 5;
constexpr int kHotKeyLastCell = 9;
constexpr int kHotKeyQuit = 10;
constexpr int kHotKeyQuickLink = 11;
constexpr int kHotKeySnapLeft = 12;
constexpr int kHotKeySnapUp = 13;
constexpr int kHotKeySnapRight = 14;
constexpr int kHotKeySnapDown = 15;
constexpr int kHotKeyUndo = 16;
// The fill keys: a grid key with Shift as well fills its cell (cells in
// reading order, the keypad's keys in brackets).
constexpr int kHotKeyFillTopLeft = 17;       // (7)
constexpr int kHotKeyFillTop = 18;           // (8)
constexpr int kHotKeyFillTopRight = 19;      // (9)
constexpr int kHotKeyFillLeft = 20;          // (4)
constexpr int kHotKeyFillCentre = 21;        // (5)
constexpr int kHotKeyFillRight = 22;         // (6)
constexpr int kHotKeyFillBottomLeft = 23;    // (1)
constexpr int kHotKeyFillBottom = 24;        // (2)
constexpr int kHotKeyFillBottomRight = 25;   // (3)

// The fill key of grid cell 1 to 9, and the cell of a fill key; 0 for any
// other identifier.
constexpr int FillKeyOf(int cell)
{
    return cell >= kHotKeyFirstCell && cell <= kHotKeyLastCell ? kHotKeyFillTopLeft + cell - kHotKeyFirstCell : 0;
}
constexpr int CellOfFillKey(int id)
{
    return id >= kHotKeyFillTopLeft && id <= kHotKeyFillBottomRight ? id - kHotKeyFillTopLeft + kHotKeyFirstCell : 0;
}

constexpr uint32_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
constexpr uint32_t kVkX = 0x58;
// Keypad 0; keypad 1 to 9 follow it.
constexpr uint32_t kVkNumpad0 = 0x60;
constexpr uint32_t kVkDecimal = 0x6E;     // the keypad's "."
constexpr uint32_t kVkOemPeriod = 0xBE;   // "."

// The key of grid identifier 1 to 10 in a layout (0 the numeric keypad,
// any other the laptop keys), from the one table of them; 0 for another
// identifier.
uint32_t GridKey(uint32_t keyboardLayout, int id);

// What is written on the key of identifier 1 to 10 in a layout (0 the
// keypad, any other the laptop keys): '7', 'U', '0', 'M'. Every text that
// names the grid's keys is made from it, so they name the keys held.
wchar_t KeyCap(uint32_t keyboardLayout, int id);

struct HotKey {
    int id;
    uint32_t modifiers;
    uint32_t vk;
};

// A set holds each identifier at most once, and the last fill key's is the last.
constexpr size_t kMaxHotKeys = kHotKeyFillBottomRight;

constexpr bool IsCellKey(int id) { return id >= kHotKeyFirstCell && id <= kHotKeyLastCell; }
// The keys a keyboard layout chooses: the cells and the quit key.
constexpr bool IsLayoutKey(int id) { return id >= kHotKeyFirstCell && id <= kHotKeyQuit; }

// A mask of identifiers: bit n for identifier n.
constexpr uint32_t HotKeyBit(int id) { return 1u << id; }
constexpr uint32_t HotKeyBits(int first, int last)
{
    return first > last ? 0 : HotKeyBit(first) | HotKeyBits(first + 1, last);
}
constexpr uint32_t kCellKeyBits = HotKeyBits(kHotKeyFirstCell, kHotKeyLastCell);
constexpr uint32_t kCellAndQuitKeyBits = kCellKeyBits | HotKeyBit(kHotKeyQuit);

struct HotKeySet {
    HotKey keys[kMaxHotKeys];
    size_t count;
};

// In registration order: 1..10, then the undo key (16) with the extra moves
// on, then the fill keys (17..25: the grid keys with Shift too) with fill
// on, then 12..15 when Snap is wanted and offered, then 11 when Quick Link
// is. Any layout other than 0 takes the laptop row.
struct KeyChoices {
    uint32_t keyboardLayout;
    uint32_t modifiers;
    bool emulateSnap, emulateQuickLink;
    uint32_t generation;
    bool extraMoves;
    bool fill;
};
HotKeySet SelectHotKeys(const KeyChoices& choices);

// With Num Lock on, Windows turns Shift with a keypad digit into a
// navigation key and reports Shift released, so a hot key on the digit
// with Shift never fires: the keypad's fill keys are taken from the keys
// as they arrive (keys/keypad_fill.h), not registered.
bool IsKeypadFillKey(const HotKey& key);

// The undo key of a layout: the keypad's "." beside the keypad's grid, and
// on the laptop layout "." below L, which Windows uses only with the
// Windows key alone (the emoji panel).
uint32_t UndoKeyOf(uint32_t keyboardLayout);
