#pragma once
// Loading and saving the shared settings record: the registry key when it
// exists, otherwise a Tessivo.ini (settings/ini_place.h says which one);
// decided afresh each call.
#include <cstddef>

void LoadSettings();

// Where the settings were to go, for the user: the registry key's full
// name or the INI file's full path.
constexpr size_t kSettingsPlaceChars = 300;

// False when any setting could not be written; place then names where.
bool SaveSettings(wchar_t (&szPlace)[kSettingsPlaceChars]);

// The folder a start must begin in to find these settings again: the one
// whose Tessivo.ini is in use, or the program's own with the registry key.
bool SettingsFolder(wchar_t (&szFolder)[kSettingsPlaceChars]);
