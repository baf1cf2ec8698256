#pragma once
// Putting confirmed settings into force: the Settings dialog hands them here.
#include "common/settings_record.h"

// Releases the keys held now, stores and saves the new record, holds the
// keys it selects, then refreshes the tray tip and icon. A save that fails
// is said in a message owned by the Settings dialog; the new settings stay
// in force for the run.
void ApplySettings(const SettingsRecord& confirmed);
