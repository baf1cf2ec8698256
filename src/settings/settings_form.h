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
    bool black, gray, white;
    SettingText programs;    // the programs the keys are left to, as the list shows them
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

// What a screen reader says for the layout picture: the keys it shows.
constexpr size_t kPictureNameChars = 48;
const wchar_t* LayoutPictureName(bool laptop);
