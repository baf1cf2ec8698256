#pragma once
// Loading and saving the shared settings record: the registry key when it
// exists, otherwise a Tessivo.ini (settings/ini_place.h says which one);
// decided afresh each call.
#include <cstddef>

#include "settings/settings_list.h"

void LoadSettings();
// The one setting, from where LoadSettings would take it, into the record.
void LoadSetting(SettingId id);

// Where the settings were to go, for the user: the registry key's full
// name or the INI file's full path.
constexpr size_t kSettingsPlaceChars = 300;

// What a save into the registry key could not write, by value name, ", "
// between names; empty for an INI file, which is written whole or not.
constexpr size_t kSaveNamesChars = 200;
struct SaveFailure {
    wchar_t missing[kSaveNamesChars];  // values the key lacks and the program may not create
    size_t missingCount;
    wchar_t refused[kSaveNamesChars];  // values the system refused to write
    bool someSaved;                    // at least one value was written
};

// False when any setting could not be written; place then names where, and
// failure, where given, what.
bool SaveSettings(wchar_t (&szPlace)[kSettingsPlaceChars], SaveFailure* failure = nullptr);

// The folder a start must begin in to find these settings again: the one
// whose Tessivo.ini is in use, or the program's own with the registry key.
bool SettingsFolder(wchar_t (&szFolder)[kSettingsPlaceChars]);
