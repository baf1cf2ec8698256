#pragma once
// Settings records and the stored names of the five settings of the first
// release (ExtraMoves and ExcludedPrograms came later), for the tests on
// both sides (no Windows header here).
#include <cstdint>

#include "settings/settings_record.h"

inline SettingsRecord RecordOf(uint32_t layout, uint32_t modifiers, bool snap, bool quickLink, uint32_t color)
{
    SettingsRecord s;
    s.KeyboardLayout = layout;
    s.Modifiers = modifiers;
    s.EmulateSnap = snap;
    s.EmulateQuickLink = quickLink;
    s.ColorScheme = color;
    return s;
}

// In the order of the record, with the texts the defaults are stored as.
constexpr const wchar_t* kSettingNames[5] = {L"KeyboardLayout", L"Modifiers", L"EmulateSnap", L"EmulateQuickLink",
                                             L"ColorScheme"};
constexpr const wchar_t* kDefaultSettingTexts[5] = {L"0", L"10", L"False", L"True", L"0"};
