#include "settings/stored_settings_win.h"

#include "common/globals_win.h"
#include "common/own_path_win.h"
#include "common/registry_win.h"
#include "common/text.h"
#include "settings/ini_place.h"
#include "settings/setting_text.h"
#include "settings/stored_settings.h"
#include "res/shared_names.h"
#include "stepaside/program_list_win.h"
#include "version.h"

static_assert(kSettingTextChars == kRegTextChars, "setting texts pass through the registry buffer");

namespace {

const wchar_t kSettingsKey[] = L"" TESSIVO_SETTINGS_KEY;
const wchar_t kIniName[] = L"" TESSIVO_INI_NAME;
const wchar_t kCurrentIni[] = L".\\" TESSIVO_INI_NAME;
const wchar_t kIniSection[] = L"" TESSIVO_INI_SECTION;
static_assert(kSettingsPlaceChars >= kOwnPathChars + ARRAYSIZE(kIniName), "the INI beside the program has room");

// A text setting's buffer holds one character more than the setting may
// have, so that a longer stored text shows as longer and breaks the rule.
constexpr size_t kStoredTextChars = kSettingTextMax + 2;

// How many characters of a setting's stored text are read: a number's or
// a flag's as many as the registry's buffer holds, so that the INI reads
// what the registry would; a text setting's up to one too many, so that a
// longer text breaks its rule.
size_t ReadChars(const StoredSetting& s)
{
    return s.kind == SettingKind::Text ? kStoredTextChars : kSettingTextChars;
}

bool ReadRegistryText(const StoredSetting& s, wchar_t (&szText)[kStoredTextChars])
{
    if (s.kind == SettingKind::Text)
        return RegReadText(HKEY_CURRENT_USER, kSettingsKey, s.name, szText, kStoredTextChars,
                           static_cast<DWORD>((kStoredTextChars - 1) * sizeof(wchar_t))) != 0;
    wchar_t szNumber[kRegTextChars];
    const bool found = RegReadString(HKEY_CURRENT_USER, kSettingsKey, s.name, szNumber) != 0;
    CopyText(szText, kStoredTextChars, szNumber);
    return found;
}

bool IsSystemFolder(const wchar_t* folder)
{
    using FolderCall = UINT(WINAPI*)(LPWSTR, UINT);
    const FolderCall calls[] = {GetWindowsDirectoryW, GetSystemWindowsDirectoryW, GetSystemDirectoryW,
                                GetSystemWow64DirectoryW};
    for (FolderCall call : calls) {
        wchar_t szSystem[MAX_PATH];
        const UINT length = call(szSystem, MAX_PATH);
        if (length > 0 && length < MAX_PATH && SameFolder(folder, szSystem))
            return true;
    }
    return false;
}

// The folder of tessivo.exe.
bool ProgramFolder(wchar_t (&szFolder)[kSettingsPlaceChars])
{
    wchar_t szProgram[kOwnPathChars];
    return ReadOwnPath(szProgram) && FolderOf(szProgram, szFolder, kSettingsPlaceChars);
}

// The INI file's full path, decided afresh at each load and save. False
// where no INI may be used (the program lies in a system folder); the path
// then still names where it would have been, for the user.
bool FindIni(wchar_t (&szIni)[kSettingsPlaceChars])
{
    wchar_t szCurrent[kSettingsPlaceChars];
    const DWORD currentLength = GetCurrentDirectoryW(kSettingsPlaceChars, szCurrent);
    const bool currentKnown = currentLength > 0 && currentLength < kSettingsPlaceChars;
    const bool currentIni = GetFileAttributesW(kCurrentIni) != INVALID_FILE_ATTRIBUTES;

    wchar_t szProgramFolder[kSettingsPlaceChars] = L"";
    const bool programKnown = ProgramFolder(szProgramFolder);

    const IniPlace place = ChooseIniPlace(currentIni, !currentKnown || IsSystemFolder(szCurrent),
                                          !programKnown || IsSystemFolder(szProgramFolder));
    if (place == IniPlace::CurrentFolder) {
        const DWORD length = GetFullPathNameW(kCurrentIni, kSettingsPlaceChars, szIni, nullptr);
        if (length == 0 || length >= kSettingsPlaceChars)
            CopyText(szIni, kSettingsPlaceChars, kCurrentIni);
        return true;
    }
    CopyText(szIni, kSettingsPlaceChars, szProgramFolder);
    AppendText(szIni, kSettingsPlaceChars, L"\\");
    const bool whole = AppendText(szIni, kSettingsPlaceChars, kIniName);
    return place == IniPlace::ProgramFolder && whole;
}

// Loads the settings of the list, or the one setting only where given.
void LoadStoredSettings(const StoredSetting* only)
{
    const SettingsRecord defaults;
    const bool fromRegistry = RegKeyWritable(HKEY_CURRENT_USER, kSettingsKey) != 0;
    wchar_t szIni[kSettingsPlaceChars];
    const bool iniUsable = !fromRegistry && FindIni(szIni);
    for (const StoredSetting& s : kStoredSettings) {
        if (only != nullptr && &s != only)
            continue;
        wchar_t szDefault[kStoredTextChars];
        WriteStoredSetting(defaults, s, szDefault, kStoredTextChars);
        wchar_t szText[kStoredTextChars];
        if (fromRegistry) {
            // A missing value reads as empty text, except for a setting that
            // came later, which an older key lacks.
            if (!ReadRegistryText(s, szText) && s.inOlderKeys == SettingInOlderKeys::MayBeMissing)
                CopyText(szText, kStoredTextChars, szDefault);
        } else if (iniUsable) {
            GetPrivateProfileStringW(kIniSection, s.name, szDefault, szText, static_cast<DWORD>(ReadChars(s)),
                                     szIni);
        } else {
            CopyText(szText, kStoredTextChars, szDefault);
        }
        ReadStoredSetting(Settings, s, szText, FoldProgramNameChar);
    }
}

}  // namespace

void LoadSettings()
{
    LoadStoredSettings(nullptr);
}

void LoadSetting(SettingId id)
{
    LoadStoredSettings(&kStoredSettings[static_cast<int>(id)]);
}

namespace {

void AddName(wchar_t (&names)[kSaveNamesChars], const wchar_t* name)
{
    if (names[0] != L'\0')
        AppendText(names, kSaveNamesChars, L", ");
    AppendText(names, kSaveNamesChars, name);
}

}  // namespace

bool SaveSettings(wchar_t (&szPlace)[kSettingsPlaceChars], SaveFailure* failure)
{
    SaveFailure seen = {};
    const bool toRegistry = RegKeyWritable(HKEY_CURRENT_USER, kSettingsKey) != 0;
    if (toRegistry) {
        CopyText(szPlace, kSettingsPlaceChars, L"HKEY_CURRENT_USER\\");
        AppendText(szPlace, kSettingsPlaceChars, kSettingsKey);
    }
    const bool iniUsable = !toRegistry && FindIni(szPlace);
    bool saved = toRegistry || iniUsable;
    for (const StoredSetting& s : kStoredSettings) {
        wchar_t szText[kStoredTextChars];
        WriteStoredSetting(Settings, s, szText, kStoredTextChars);
        bool written = false;
        if (toRegistry) {
            bool missing = false;
            written = RegWriteString(HKEY_CURRENT_USER, kSettingsKey, s.name, szText, StoredTextBytes(szText),
                                     s.inOlderKeys == SettingInOlderKeys::MayBeMissing, &missing) != 0;
            if (!written && missing) {
                AddName(seen.missing, s.name);
                ++seen.missingCount;
            } else if (!written) {
                AddName(seen.refused, s.name);
            }
        } else if (iniUsable) {
            written = WritePrivateProfileStringW(kIniSection, s.name, szText, szPlace) != FALSE;
        }
        saved = written && saved;
        seen.someSaved = seen.someSaved || written;
    }
    if (failure != nullptr)
        *failure = seen;
    return saved;
}

bool SettingsFolder(wchar_t (&szFolder)[kSettingsPlaceChars])
{
    wchar_t szIni[kSettingsPlaceChars];
    if (RegKeyWritable(HKEY_CURRENT_USER, kSettingsKey) == 0 && FindIni(szIni))
        return FolderOf(szIni, szFolder, kSettingsPlaceChars);
    return ProgramFolder(szFolder);
}
