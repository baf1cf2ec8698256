#pragma once
// Which system-wide hot keys the program holds, as a function of the settings
// and the Windows generation. Registration and unregistration both take their
// identifiers from here, so they can never select different sets.
#include <cstddef>
#include <cstdint>

constexpr int kHotKeyQuit = 10;
constexpr int kHotKeyQuickLink = 11;
constexpr int kHotKeySnapLeft = 12;
constexpr int kHotKeySnapUp = 13;
constexpr int kHotKeySnapRight = 14;
constexpr int kHotKeySnapDown = 15;

constexpr uint32_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
constexpr uint32_t kVkX = 0x58;

// Row 0 numeric keypad, row 1 laptop; column = hot-key identifier 1..10, column 0 unused.
using HotKeyTable = uint32_t[2][11];

void FillHotKeyTable(HotKeyTable& table);

struct HotKey {
    int id;
    uint32_t modifiers;
    uint32_t vk;
};

struct HotKeySet {
    HotKey keys[15];
    size_t count;
};

// In registration order: 1..10, then 12..15 when Snap applies, then 11 when
// Quick Link applies. Any layout other than 0 takes the laptop row.
HotKeySet SelectHotKeys(const HotKeyTable& table, uint32_t keyboardLayout, uint32_t modifiers,
                        bool emulateSnap, bool emulateQuickLink, uint32_t generation);

// Snap keys exist where the Settings dialog offers the box: before Windows 7.
bool SnapKeysApply(bool emulateSnap, uint32_t generation);
// Win+X belongs to the system from Windows 8 on.
bool QuickLinkKeyApplies(bool emulateQuickLink, uint32_t generation);
