#pragma once
// Putting confirmed settings into force: the Settings dialog hands them here.
#include "settings/logon_task.h"
#include "settings/settings_record.h"

// First warns of keys that Windows itself uses or that type a character;
// false when the user chose to go back to the dialog. Otherwise releases
// the keys held now, stores and saves the new record, holds the keys it
// selects, then refreshes the tray tip and icon, makes or removes the
// Startup folder's shortcut and the task that starts it as administrator
// as startAtLogon asks, and answers true. A save, a shortcut or a task
// that fails is said in a message owned by the Settings dialog; the new
// settings stay in force for the run.
bool ApplySettings(const SettingsRecord& confirmed, StartChoice startAtLogon);
