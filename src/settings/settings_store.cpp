#include "settings/settings_store.h"

#include "common/globals.h"
#include "common/registry.h"
#include "common/text.h"
#include "settings/setting_text.h"

static_assert(kSettingTextChars == kRegTextChars, "setting texts pass through the registry buffer");

namespace {

const wchar_t kSettingsKey[] = L"Software\\Orvandel\\Tessivo";
const wchar_t kIniFile[] = L".\\Tessivo.ini";
const wchar_t kIniSection[] = L"Tessivo";

// One stored setting: its name, the text a missing INI key reads as, and
// the record member it fills (a number or a flag). The five first settings
// are only ever replaced in the registry, never created, as an
// administrator may have prepared them; ExtraMoves came later, so a key
// without it reads it as its default and a save creates it.
struct StoredSetting {
    const wchar_t* name;
    const wchar_t* iniDefault;
    uint32_t SettingsRecord::*number;
    bool SettingsRecord::*flag;
    bool addedLater;
};

const StoredSetting kStoredSettings[] = {
    {L"KeyboardLayout", L"0", &SettingsRecord::KeyboardLayout, nullptr, false},
    {L"Modifiers", L"10", &SettingsRecord::Modifiers, nullptr, false},
    {L"EmulateSnap", L"False", nullptr, &SettingsRecord::EmulateSnap, false},
    {L"EmulateQuickLink", L"True", nullptr, &SettingsRecord::EmulateQuickLink, false},
    {L"ColorScheme", L"0", &SettingsRecord::ColorScheme, nullptr, false},
    {L"ExtraMoves", L"1", &SettingsRecord::ExtraMoves, nullptr, true},
};

void ReadInto(SettingsRecord& record, const StoredSetting& s, const wchar_t* text)
{
    if (s.number != nullptr)
        record.*s.number = ParseSettingNumber(text);
    else
        record.*s.flag = ParseSettingFlag(text);
}

void WriteFrom(const SettingsRecord& record, const StoredSetting& s,
               wchar_t (&szText)[kSettingTextChars])
{
    if (s.number != nullptr)
        FormatSettingNumber(record.*s.number, szText, kSettingTextChars);
    else
        lstrcpynW(szText, FormatSettingFlag(record.*s.flag), kSettingTextChars);
}

}  // namespace

void LoadSettings()
{
    const bool fromRegistry = RegKeyExists(HKEY_CURRENT_USER, kSettingsKey) != 0;
    for (const StoredSetting& s : kStoredSettings) {
        wchar_t szText[kSettingTextChars];
        if (fromRegistry) {
            if (!RegReadString(HKEY_CURRENT_USER, kSettingsKey, s.name, szText) && s.addedLater)
                lstrcpynW(szText, s.iniDefault, kSettingTextChars);
        } else
            GetPrivateProfileStringW(kIniSection, s.name, s.iniDefault, szText, kSettingTextChars,
                                     kIniFile);
        ReadInto(Settings, s, szText);
    }
}

bool SaveSettings(wchar_t (&szPlace)[kSettingsPlaceChars])
{
    const bool toRegistry = RegKeyExists(HKEY_CURRENT_USER, kSettingsKey) != 0;
    bool saved = true;
    for (const StoredSetting& s : kStoredSettings) {
        wchar_t szText[kSettingTextChars];
        WriteFrom(Settings, s, szText);
        if (toRegistry)
            saved = RegWriteString(HKEY_CURRENT_USER, kSettingsKey, s.name, szText, StoredTextBytes(szText),
                                   s.addedLater) != 0 && saved;
        else
            saved = WritePrivateProfileStringW(kIniSection, s.name, szText, kIniFile) != FALSE && saved;
    }
    if (toRegistry) {
        CopyText(szPlace, kSettingsPlaceChars, L"HKEY_CURRENT_USER\\");
        AppendText(szPlace, kSettingsPlaceChars, kSettingsKey);
    } else {
        const DWORD length = GetFullPathNameW(kIniFile, kSettingsPlaceChars, szPlace, nullptr);
        if (length == 0 || length >= kSettingsPlaceChars)
            CopyText(szPlace, kSettingsPlaceChars, kIniFile);
    }
    return saved;
}
