#pragma once
// What the Settings dialog shows for a settings record, and what a confirmed
// dialog means. The dialog procedure only moves these values in and out of
// its controls.
#include "common/settings_record.h"

#include <cstdint>

struct SettingsForm {
    bool layoutDefault;
    bool layoutLaptop;
    bool laptopPicture;      // the laptop layout picture rather than the keypad one
    bool ctrl, windows, alt;
    bool snapChecked, snapEnabled;
    bool quickLinkChecked, quickLinkEnabled;
    bool black, gray, white;
};

SettingsForm FormFromSettings(const SettingsRecord& settings, uint32_t generation);

// The modifier set a confirmed form asks for; 0 means the user chose none.
uint32_t FormModifiers(const SettingsForm& form);

// The record a confirmed form gives. A group left without a checked button
// keeps the current value of its setting.
SettingsRecord SettingsFromForm(const SettingsForm& form, const SettingsRecord& current);
