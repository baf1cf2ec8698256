#pragma once
// The keypad's fill chord as the keys really arrive. A hot key on a keypad
// digit with Shift never fires:
//   Windows, Num Lock on: Shift with a keypad digit arrives as the keypad's
//     navigation key (Home, Up, PgUp, Left, Clear, Right, End, Down, PgDn,
//     without the extended flag that the separate navigation keys carry),
//     with Shift reported released just before it and pressed again after
//     its release;
//   Windows, Num Lock off, and Wine either way: the same navigation key,
//     with Shift held throughout.
// So the chord is a keypad navigation key (or digit) with the grid
// modifiers held, and Shift held or released by the system just before it.
#include <cstdint>

// Key codes as a low-level keyboard hook reports them; the Win32 side
// checks each against the system's (keypad_fill_win.cpp).
constexpr uint32_t kVkClear = 0x0C, kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;
constexpr uint32_t kVkPrior = 0x21, kVkNext = 0x22, kVkEnd = 0x23, kVkHome = 0x24;
constexpr uint32_t kVkLWin = 0x5B, kVkRWin = 0x5C;
constexpr uint32_t kVkLShift = 0xA0, kVkRShift = 0xA1, kVkLControl = 0xA2, kVkRControl = 0xA3;
constexpr uint32_t kVkLMenu = 0xA4, kVkRMenu = 0xA5;

struct KeyEvent {
    uint32_t vk;
    bool extended;  // the extended flag: the separate navigation keys, not the keypad's
    bool up;
};

enum class KeypadAnswer {
    Pass,     // not ours: the key goes on
    Swallow,  // the release of a key that filled
    Fill,     // the chord: fill `cell`, and the key goes no further
};

struct KeypadDecision {
    KeypadAnswer answer;
    int cell;  // 1 to 9 in reading order, with Fill
};

// The grid cell of a keypad key as it arrives (navigation key without the
// extended flag, or digit); 0 for any other key.
int KeypadCellOf(uint32_t vk, bool extended);

class KeypadFillChord {
public:
    // modifiers: the grid's (Ctrl, Windows, Alt bits); 0 takes nothing.
    explicit KeypadFillChord(uint32_t modifiers);
    KeypadDecision OnKey(const KeyEvent& event);

private:
    uint32_t ModifiersHeld() const;

    uint32_t modifiers_;
    bool ctrl_[2] = {}, win_[2] = {}, alt_[2] = {}, shift_[2] = {};
    bool shiftJustReleased_ = false;
    uint32_t filling_ = 0;  // the key that filled, until its release
};
