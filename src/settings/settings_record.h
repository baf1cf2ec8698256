#pragma once
#include <cstdint>

// Modifier bits as RegisterHotKey takes them.
constexpr uint32_t kModAlt = 0x0001;
constexpr uint32_t kModControl = 0x0002;
constexpr uint32_t kModShift = 0x0004;
constexpr uint32_t kModWin = 0x0008;

struct SettingsRecord {
    uint32_t KeyboardLayout = 0;          // 0 numeric keypad, 1 laptop
    uint32_t Modifiers = kModControl | kModWin;
    bool EmulateSnap = false;
    bool EmulateQuickLink = true;
    uint32_t ColorScheme = 0;             // 0 black, 1 gray, 2 white
};
