#pragma once
// What the Settings dialog shows for a settings record, and what a confirmed
// dialog means. The dialog procedure only moves these values in and out of
// its controls.
#include "settings/settings_record.h"

#include <cstddef>
#include <cstdint>

struct SettingsForm {
    bool layoutDefault;
    bool layoutLaptop;
    bool laptopPicture;      // the laptop layout picture rather than the keypad one
    bool ctrl, windows, alt;
    bool snapChecked, snapEnabled;
    bool quickLinkChecked, quickLinkEnabled;
    bool extraMoves;         // offered on every Windows
    bool fillCell;           // Shift with a grid key fills the cell
    bool placeAtPointer;     // the grid and fill keys use the monitor under the pointer
    bool pointerFollows;     // the pointer goes to the window a key moved
    bool black, gray, white;
    SettingText programs;    // the programs the keys step aside for, as the list shows them
    bool fullScreen;         // the keys step aside for full-screen windows too
    // The language box's entry: 0 Windows' choice, then the languages in
    // the order of kLanguages (common/language.h); -1 none chosen.
    int language;
};

SettingsForm FormFromSettings(const SettingsRecord& settings, uint32_t generation);

// The modifier set a confirmed form asks for; 0 means the user chose none.
uint32_t FormModifiers(const SettingsForm& form);

// The record a confirmed form gives. A group left without a checked button
// keeps the current value of its setting.
SettingsRecord SettingsFromForm(const SettingsForm& form, const SettingsRecord& current);

// The radio button of each group that Tab stops at: the checked one, or
// the group's first where none is checked (control identifiers).
int LayoutTabStop(const SettingsForm& form);
int ColorTabStop(const SettingsForm& form);

// The words of the layout picture's name for one layout, which the caller
// takes from the STRINGTABLE.
struct PictureNameWords {
    const wchar_t* keys;     // "Keypad", before the cells' keys
    const wchar_t* quitKey;  // "; keypad ", before the quit key
    const wchar_t* quits;    // " quits"
};

// What a screen reader says for the layout picture: the keys it shows,
// "Keypad 7 8 9, 4 5 6, 1 2 3; keypad 0 quits".
constexpr size_t kPictureNameChars = 48;
void BuildLayoutPictureName(bool laptop, const PictureNameWords& words, wchar_t* name, size_t cchName);
