#include "settings/stored_settings.h"

#include "common/language.h"
#include "common/text.h"
#include "keys/hotkeys.h"
#include "settings/setting_text.h"
#include "stepaside/program_list.h"

static_assert(kHeldModifierBits == (kModControl | kModWin | kModAlt), "the rule holds the hot keys' modifiers");

namespace {

constexpr StoredSetting Row(const wchar_t* name, uint32_t SettingsRecord::*member, SettingRule rule,
                            SettingInOlderKeys inOlderKeys)
{
    return StoredSetting{name, SettingKind::Number, rule, inOlderKeys, member, nullptr, nullptr};
}

constexpr StoredSetting Row(const wchar_t* name, bool SettingsRecord::*member, SettingRule rule, SettingInOlderKeys inOlderKeys)
{
    return StoredSetting{name, SettingKind::Flag, rule, inOlderKeys, nullptr, member, nullptr};
}

constexpr StoredSetting Row(const wchar_t* name, SettingText SettingsRecord::*member, SettingRule rule,
                            SettingInOlderKeys inOlderKeys)
{
    return StoredSetting{name, SettingKind::Text, rule, inOlderKeys, nullptr, nullptr, member};
}

#define TESSIVO_WIDE_TEXT(text) L##text
#define TESSIVO_WIDE(text) TESSIVO_WIDE_TEXT(text)

}  // namespace

const StoredSetting kStoredSettings[kSettingCount] = {
#define TESSIVO_STORED_SETTING(name, kind, def, rule, inOlderKeys) \
    Row(TESSIVO_WIDE(#name), &SettingsRecord::name, SettingRule::rule, SettingInOlderKeys::inOlderKeys),
    TESSIVO_SETTINGS(TESSIVO_STORED_SETTING)
#undef TESSIVO_STORED_SETTING
};

uint32_t CheckedSettingNumber(SettingRule rule, uint32_t value, uint32_t defaultValue)
{
    bool sound = true;
    switch (rule) {
    case SettingRule::HoldsModifier:
        // Only the bits Settings shows are held, so the keys the user is
        // told are the keys that work.
        value &= kHeldModifierBits;
        sound = value != 0;
        break;
    case SettingRule::ColorIndex:    sound = value <= 2; break;
    case SettingRule::OnOff:         sound = value <= 1; break;
    case SettingRule::AnyNumber:
    case SettingRule::AnyFlag:
    case SettingRule::ProgramList:
    case SettingRule::LanguageTag:   break;
    }
    return sound ? value : defaultValue;
}

void ReadStoredSetting(SettingsRecord& record, const StoredSetting& s, const wchar_t* text, FoldChar fold)
{
    static const SettingsRecord defaults;
    if (s.number != nullptr) {
        record.*s.number = CheckedSettingNumber(s.rule, ParseSettingNumber(text), defaults.*s.number);
    } else if (s.flag != nullptr) {
        record.*s.flag = ParseSettingFlag(text);
    } else {
        SettingText& value = record.*s.text;
        if (BoundedLength(text, kSettingTextMax + 1) > kSettingTextMax) {
            value = defaults.*s.text;
        } else if (s.rule == SettingRule::LanguageTag) {
            const size_t language = FindLanguageTag(text);
            CopyText(value.text, kSettingTextMax + 1, language < kLanguageCount ? kLanguages[language].tag : L"");
        } else {
            CleanProgramList(text, value.text, kSettingTextMax + 1, fold);
        }
    }
}

void WriteStoredSetting(const SettingsRecord& record, const StoredSetting& s, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return;
    if (s.number != nullptr) {
        FormatSettingNumber(record.*s.number, text, cchText);
        return;
    }
    CopyText(text, cchText, s.flag != nullptr ? FormatSettingFlag(record.*s.flag) : (record.*s.text).text);
}
