#pragma once
// The settings as the store keeps them: one row for each entry of the list
// of settings, with its stored name and the record member it fills, and how
// a stored text becomes a checked value and a value becomes text again.
#include <cstddef>
#include <cstdint>

#include "settings/settings_record.h"
#include "stepaside/program_list.h"

struct StoredSetting {
    const wchar_t* name;
    SettingKind kind;
    SettingRule rule;
    SettingInOlderKeys inOlderKeys;
    uint32_t SettingsRecord::*number;  // the member of a Number, else null
    bool SettingsRecord::*flag;        // the member of a Flag, else null
    SettingText SettingsRecord::*text; // the member of a Text, else null
};

extern const StoredSetting kStoredSettings[kSettingCount];

// A number read from storage, checked against its setting's rule: one that
// breaks the rule gives the setting's default.
uint32_t CheckedSettingNumber(SettingRule rule, uint32_t value, uint32_t defaultValue);

// Sets the setting's member of record from its stored text, by its rule. A
// text setting's stored text longer than kSettingTextMax gives its default.
// fold is how the names of a list are told apart (stepaside/program_list.h).
void ReadStoredSetting(SettingsRecord& record, const StoredSetting& s, const wchar_t* text, FoldChar fold);

// The text the setting is stored as; that of a default record is the text a
// missing INI key reads as.
void WriteStoredSetting(const SettingsRecord& record, const StoredSetting& s, wchar_t* text, size_t cchText);
