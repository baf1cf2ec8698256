#pragma once
#include <cstddef>
#include <cstdint>

#include "keys/key_names.h"

constexpr size_t kTrayTipChars = 64;
constexpr size_t kModifierTextChars = 28;

// The words of the tip, which the caller takes from the STRINGTABLE.
struct TrayTipWords {
    KeyWords keys;
    const wchar_t* windows;  // "Windows", the Windows key in the tip
    const wchar_t* title;    // "Tessivo"
    const wchar_t* paused;   // " (paused)"
};

// "Ctrl", "Windows", "Alt" in that order, "+" between two words; other bits
// (Shift among them) do not show.
void BuildModifierText(uint32_t modifiers, const TrayTipWords& words, wchar_t* text, size_t cchText);

// "Tessivo (<modifier text>)", and " (paused)" after it while the keys are.
void BuildTrayTip(uint32_t modifiers, bool paused, const TrayTipWords& words, wchar_t* tip, size_t cchTip);

// A balloon's text holds this many characters with its end, as the shell
// takes it (tray_win.cpp checks it against the system's).
constexpr size_t kBalloonTextChars = 256;

// The words of the start balloon, which the caller takes from the
// STRINGTABLE.
struct StartBalloonWords {
    KeyWords keys;
    const wchar_t* wholeKeypad;   // "keypad 1-9", every cell's key held
    const wchar_t* keypad;        // "keypad", before a keypad key's digit
    const wchar_t* place;         // " place the window in front"
    const wchar_t* undoes;        // " undoes a move", after the undo key
    const wchar_t* quits;         // " quits."
    const wchar_t* fill;          // " fill the cell"
    const wchar_t* someMissing;   // " Other programs hold some of its keys."
    const wchar_t* allMissing;    // "Other programs hold its keys."
    const wchar_t* settings;      // " Right-click this icon for Settings."
    const wchar_t* comma;         // ", " between clauses and between the laptop's rows
    const wchar_t* stop;          // "." at the end of a sentence
};

// The balloon of a start by hand: that Tessivo runs and which of its keys
// to press. held: HotKeyBit(id) for each identifier it holds (keys/hotkeys.h);
// allHeld: it holds every key it tried. A key another program holds is not
// offered, and a short line says that some are missing. The undo key
// follows the grid keys, the fill keys held follow the quit key, named as
// the grid keys with Shift. The longest text fits the balloon (255
// characters).
void BuildStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, uint32_t held, bool allHeld,
                           const StartBalloonWords& words, wchar_t* text, size_t cchText);

// What a callback from the notification-area icon asks for. The shell
// speaks one of two forms, by the version the icon declared:
//   before version 4 (XP): wParam the icon's id, lParam the event;
//   version 4 (Vista on):  wParam the anchor (x low, y high, signed),
//                          lParam the event (low word) and the id (high).

// Events as the shell sends them; the Win32 side checks each against the
// system's (tray_win.cpp).
constexpr uint32_t kWmContextMenu = 0x007B;
constexpr uint32_t kWmLButtonDblClk = 0x0203;
constexpr uint32_t kWmRButtonUp = 0x0205;
constexpr uint32_t kNinSelect = 0x0400;     // a single left click
constexpr uint32_t kNinKeySelect = 0x0401;  // Enter or Space on the icon

enum class TrayAction {
    None,
    OpenSettings,
    OpenMenu,
};

struct TrayDecision {
    TrayAction action;
    bool atAnchor;      // open the menu at (x, y); otherwise at the pointer
    int32_t x, y;
    bool fromKeyboard;  // the focus goes back to the notification area afterwards
};

// The event of a callback, or 0 when it is about another icon than ours (id 0).
uint32_t TrayEventOf(bool version4, uint64_t wParam, uint64_t lParam);

// previousEvent: the event of the callback before this one. The shell
// follows a right click (button up) with a context-menu event of its own;
// a context-menu event alone comes from the keyboard (Shift+F10, the menu
// key). Before version 4 a callback carries no anchor, so the menu opens
// at the pointer at the button-up, and the context-menu event that follows
// is left alone.
TrayDecision DecideTrayCallback(bool version4, uint64_t wParam, uint32_t event, uint32_t previousEvent);

// The tray menu's commands that bring a window of the program's to the
// front (Settings, About).
bool TrayCommandShowsWindow(uint32_t id);
