#pragma once
// The settings as the whole program sees them; the settings store loads
// and saves this record, the Settings dialog edits it. Its members and
// their defaults come from the one list of settings.
#include "settings/settings_list.h"

struct SettingsRecord {
#define TESSIVO_SETTING_MEMBER(name, kind, def, rule, inOlderKeys) TESSIVO_SETTING_TYPE_##kind name = def;
    TESSIVO_SETTINGS(TESSIVO_SETTING_MEMBER)
#undef TESSIVO_SETTING_MEMBER
};
