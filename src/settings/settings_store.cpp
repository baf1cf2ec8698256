#include "settings/settings_store.h"

#include "app/globals.h"
#include "common/win_handles.h"

namespace {

const wchar_t kSettingsKey[] = L"Software\\Orvandel\\Tessivo";
const wchar_t kIniFile[] = L".\\Tessivo.ini";
const wchar_t kIniSection[] = L"Tessivo";

OwnedRegKey OpenKey(HKEY hRoot, const wchar_t* pszPath)
{
    HKEY hOpenedKey = nullptr;
    if (RegOpenKeyExW(hRoot, pszPath, 0, KEY_ALL_ACCESS, &hOpenedKey) != ERROR_SUCCESS)
        return OwnedRegKey();
    return OwnedRegKey(hOpenedKey);
}

// One stored setting and the text buffer it passes through, in table order.
struct StoredSetting {
    const wchar_t* pszName;
    const wchar_t* pszIniDefault;
    wchar_t (*pszText)[kSettingTextChars];
};

}  // namespace

int RegKeyExists(HKEY hRoot, const wchar_t* pszPath)
{
    return OpenKey(hRoot, pszPath) ? 1 : 0;
}

int RegReadString(HKEY hRoot, const wchar_t* pszPath, const wchar_t* pszName,
                  wchar_t (&szBuffer)[kSettingTextChars])
{
    ZeroMemory(szBuffer, sizeof szBuffer);
    OwnedRegKey hOpenedKey = OpenKey(hRoot, pszPath);
    if (!hOpenedKey)
        return 0;
    DWORD dwType = 0;
    DWORD cbData = 256;  // bytes, so at most 128 characters arrive
    const LONG lResult = RegQueryValueExW(hOpenedKey.get(), pszName, nullptr, &dwType,
                                          reinterpret_cast<BYTE*>(szBuffer), &cbData);
    hOpenedKey.reset();
    if (lResult != ERROR_SUCCESS) {
        szBuffer[0] = L'\0';
        return 0;
    }
    TerminateReceivedText(szBuffer, kSettingTextChars, cbData);
    return 1;
}

int RegWriteString(HKEY hRoot, const wchar_t* pszPath, const wchar_t* pszName,
                   const wchar_t* pszData, DWORD cbData)
{
    OwnedRegKey hOpenedKey = OpenKey(hRoot, pszPath);
    if (!hOpenedKey)
        return 0;
    // Only an existing value is replaced, and it keeps its type.
    BYTE abTmp[256];
    DWORD dwType = 0;
    DWORD cbTmp = sizeof abTmp;
    if (RegQueryValueExW(hOpenedKey.get(), pszName, nullptr, &dwType, abTmp, &cbTmp) != ERROR_SUCCESS)
        return 0;
    return RegSetValueExW(hOpenedKey.get(), pszName, 0, dwType,
                          reinterpret_cast<const BYTE*>(pszData), cbData) == ERROR_SUCCESS
               ? 1
               : 0;
}

void LoadSettings()
{
    wchar_t szKeyboardLayout[kSettingTextChars];
    wchar_t szModifiers[kSettingTextChars];
    wchar_t szEmulateSnap[kSettingTextChars];
    wchar_t szEmulateQuickLink[kSettingTextChars];
    wchar_t szColorScheme[kSettingTextChars];
    const StoredSetting settings[] = {
        {L"KeyboardLayout", L"0", &szKeyboardLayout},
        {L"Modifiers", L"10", &szModifiers},
        {L"EmulateSnap", L"False", &szEmulateSnap},
        {L"EmulateQuickLink", L"True", &szEmulateQuickLink},
        {L"ColorScheme", L"0", &szColorScheme},
    };
    if (RegKeyExists(HKEY_CURRENT_USER, kSettingsKey)) {
        for (const StoredSetting& s : settings)
            RegReadString(HKEY_CURRENT_USER, kSettingsKey, s.pszName, *s.pszText);
    } else {
        for (const StoredSetting& s : settings)
            GetPrivateProfileStringW(kIniSection, s.pszName, s.pszIniDefault, *s.pszText,
                                     kSettingTextChars, kIniFile);
    }
    Settings.KeyboardLayout = ParseSettingNumber(szKeyboardLayout);
    Settings.Modifiers = ParseSettingNumber(szModifiers);
    Settings.EmulateSnap = ParseSettingFlag(szEmulateSnap);
    Settings.EmulateQuickLink = ParseSettingFlag(szEmulateQuickLink);
    Settings.ColorScheme = ParseSettingNumber(szColorScheme);
}

void SaveSettings()
{
    wchar_t szKeyboardLayout[kSettingTextChars];
    wchar_t szModifiers[kSettingTextChars];
    wchar_t szEmulateSnap[kSettingTextChars];
    wchar_t szEmulateQuickLink[kSettingTextChars];
    wchar_t szColorScheme[kSettingTextChars];
    FormatSettingNumber(Settings.KeyboardLayout, szKeyboardLayout, kSettingTextChars);
    FormatSettingNumber(Settings.Modifiers, szModifiers, kSettingTextChars);
    lstrcpynW(szEmulateSnap, FormatSettingFlag(Settings.EmulateSnap), kSettingTextChars);
    lstrcpynW(szEmulateQuickLink, FormatSettingFlag(Settings.EmulateQuickLink), kSettingTextChars);
    FormatSettingNumber(Settings.ColorScheme, szColorScheme, kSettingTextChars);
    const StoredSetting settings[] = {
        {L"KeyboardLayout", nullptr, &szKeyboardLayout},
        {L"Modifiers", nullptr, &szModifiers},
        {L"EmulateSnap", nullptr, &szEmulateSnap},
        {L"EmulateQuickLink", nullptr, &szEmulateQuickLink},
        {L"ColorScheme", nullptr, &szColorScheme},
    };
    if (RegKeyExists(HKEY_CURRENT_USER, kSettingsKey)) {
        for (const StoredSetting& s : settings)
            RegWriteString(HKEY_CURRENT_USER, kSettingsKey, s.pszName, *s.pszText,
                           StoredTextBytes(*s.pszText));
    } else {
        for (const StoredSetting& s : settings)
            WritePrivateProfileStringW(kIniSection, s.pszName, *s.pszText, kIniFile);
    }
}
