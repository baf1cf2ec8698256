#include "settings/stored_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text.h"
#include "settings/ini_place.h"

namespace {

wchar_t FoldAscii(wchar_t c)
{
    return FoldAsciiCase(c);
}

const StoredSetting& Named(const wchar_t* name)
{
    for (const StoredSetting& s : kStoredSettings)
        if (std::wstring(s.name) == name)
            return s;
    ADD_FAILURE() << "no setting of that name";
    return kStoredSettings[0];
}

// Stored texts as a hand-edited INI or another tool leaves them, and what
// the record holds after reading each.
TEST(StoredSettings, EveryTextIsCheckedAgainstItsRule)
{
    const struct {
        const wchar_t* name;
        const wchar_t* text;
        uint32_t number;     // for a Number
        bool flag;           // for a Flag
        const wchar_t* list; // for a Text
    } cases[] = {
        // No modifier of a hot key: the default Ctrl+Windows, never a bare key.
        {L"Modifiers", L"", 10, false, nullptr},
        {L"Modifiers", L"0", 10, false, nullptr},
        {L"Modifiers", L"4", 10, false, nullptr},      // Shift alone
        {L"Modifiers", L"16384", 10, false, nullptr},  // MOD_NOREPEAT alone
        {L"Modifiers", L"abc", 10, false, nullptr},
        {L"Modifiers", L"1", 1, false, nullptr},       // Alt alone is a sound set
        // Only Ctrl, Windows and Alt are held, as only they are shown.
        {L"Modifiers", L"14", 10, false, nullptr},     // Shift beside Ctrl and Windows
        {L"Modifiers", L"6", 2, false, nullptr},       // Ctrl+Shift
        {L"Modifiers", L"-1", 11, false, nullptr},
        {L"Modifiers", L"4294967295", 11, false, nullptr},  // saturates to 2147483647
        {L"Modifiers", L"2147483650", 11, false, nullptr},
        {L"Modifiers", L"16394", 10, false, nullptr},  // MOD_NOREPEAT beside Ctrl and Windows
        {L"ColorScheme", L"2", 2, false, nullptr},
        {L"ColorScheme", L"3", 0, false, nullptr},
        {L"ColorScheme", L"99", 0, false, nullptr},
        {L"ColorScheme", L"-1", 0, false, nullptr},
        {L"ExtraMoves", L"0", 0, false, nullptr},
        {L"ExtraMoves", L"7", 1, false, nullptr},
        {L"StepAsideForFullScreen", L"0", 0, false, nullptr},
        {L"StepAsideForFullScreen", L"2", 1, false, nullptr},
        {L"KeyboardLayout", L"1", 1, false, nullptr},
        {L"KeyboardLayout", L"2", 2, false, nullptr},  // any other number means the laptop keys
        {L"EmulateSnap", L"True", 0, true, nullptr},
        {L"EmulateSnap", L"true", 0, false, nullptr},
        {L"EmulateQuickLink", L"", 0, false, nullptr},
        {L"ExcludedPrograms", L" mstsc.exe ; ;C:\\VM\\VirtualBoxVM.exe;MSTSC.EXE;a|b.exe;;", 0, false,
         L"mstsc.exe;VirtualBoxVM.exe"},
        {L"ExcludedPrograms", L";;;", 0, false, L""},
        {L"ExcludedPrograms", L"", 0, false, L""},
        // A language's tag, spelt as the table spells it; anything else is Windows' choice.
        {L"Language", L"de-DE", 0, false, L"de-DE"},
        {L"Language", L"JA-jp", 0, false, L"ja-JP"},
        {L"Language", L"", 0, false, L""},
        {L"Language", L"de", 0, false, L""},
        {L"Language", L"de-AT", 0, false, L""},
        {L"Language", L" fr-FR", 0, false, L""},
        {L"Language", L"..\\..\\evil", 0, false, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.name) + L"=" + c.text);
        const StoredSetting& s = Named(c.name);
        SettingsRecord record;
        ReadStoredSetting(record, s, c.text, FoldAscii);
        if (s.kind == SettingKind::Number)
            EXPECT_EQ(record.*s.number, c.number);
        else if (s.kind == SettingKind::Flag)
            EXPECT_EQ(record.*s.flag, c.flag);
        else
            EXPECT_EQ(std::wstring((record.*s.text).text), c.list);
    }
}

// A list longer than a text setting may hold is not cut at some name: it
// reads as the default, whichever way it was stored.
TEST(StoredSettings, ATextLongerThanItsSettingMayHoldReadsAsTheDefault)
{
    const StoredSetting& s = Named(L"ExcludedPrograms");
    std::wstring names;
    while (names.size() < kSettingTextMax)
        names += L"program.exe;";
    const std::wstring fitting = names.substr(0, kSettingTextMax);
    const std::wstring longer = names.substr(0, kSettingTextMax + 1);
    SettingsRecord record;
    ReadStoredSetting(record, s, fitting.c_str(), FoldAscii);
    EXPECT_EQ(std::wstring(record.ExcludedPrograms.text), L"program.exe;prog") << "the copies cleaned away";
    ReadStoredSetting(record, s, longer.c_str(), FoldAscii);
    EXPECT_EQ(std::wstring(record.ExcludedPrograms.text), L"");
}

TEST(StoredSettings, TheDefaultsAreStoredAsTheirTextsAndReadBackAsThemselves)
{
    const SettingsRecord defaults;
    const wchar_t* expected[] = {L"0", L"10", L"False", L"True", L"0", L"1", L"", L"1", L"1", L"0", L"0", L""};
    ASSERT_EQ(sizeof expected / sizeof expected[0], static_cast<size_t>(kSettingCount));
    for (int i = 0; i < kSettingCount; ++i) {
        wchar_t text[16];
        WriteStoredSetting(defaults, kStoredSettings[i], text, 16);
        EXPECT_EQ(std::wstring(text), expected[i]) << i;
        SettingsRecord read = {};
        ReadStoredSetting(read, kStoredSettings[i], text, FoldAscii);
        if (kStoredSettings[i].number)
            EXPECT_EQ(read.*kStoredSettings[i].number, defaults.*kStoredSettings[i].number);
        else if (kStoredSettings[i].flag)
            EXPECT_EQ(read.*kStoredSettings[i].flag, defaults.*kStoredSettings[i].flag);
        else
            EXPECT_EQ(std::wstring((read.*kStoredSettings[i].text).text), (defaults.*kStoredSettings[i].text).text);
    }
    EXPECT_EQ(Named(L"ExtraMoves").inOlderKeys, SettingInOlderKeys::MayBeMissing);
    EXPECT_EQ(Named(L"ExcludedPrograms").inOlderKeys, SettingInOlderKeys::MayBeMissing);
    EXPECT_EQ(Named(L"StepAsideForFullScreen").inOlderKeys, SettingInOlderKeys::MayBeMissing);
    EXPECT_EQ(Named(L"Language").inOlderKeys, SettingInOlderKeys::MayBeMissing);
    EXPECT_EQ(Named(L"ColorScheme").inOlderKeys, SettingInOlderKeys::Always);
}

TEST(StoredSettings, WritingNeverPassesTheBuffer)
{
    SettingsRecord record;
    record.Modifiers = 0x80000000u;
    wchar_t text[4] = {L'x', L'x', L'x', L'x'};
    WriteStoredSetting(record, Named(L"Modifiers"), text, 4);
    EXPECT_EQ(std::wstring(text), L"-21");
    WriteStoredSetting(record, Named(L"EmulateQuickLink"), text, 3);
    EXPECT_EQ(std::wstring(text), L"Tr");
}

TEST(IniPlace, TheCurrentFoldersIniFirstButNeverASystemFolder)
{
    const struct {
        bool currentIni, currentSystem, programSystem;
        IniPlace place;
    } cases[] = {
        {true, false, false, IniPlace::CurrentFolder},
        {true, false, true, IniPlace::CurrentFolder},
        {false, false, false, IniPlace::ProgramFolder},
        {true, true, false, IniPlace::ProgramFolder},  // as administrator from Explorer: System32
        {false, true, false, IniPlace::ProgramFolder},
        {false, false, true, IniPlace::Nowhere},
        {true, true, true, IniPlace::Nowhere},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseIniPlace(c.currentIni, c.currentSystem, c.programSystem), c.place)
            << c.currentIni << c.currentSystem << c.programSystem;
}

TEST(IniPlace, FoldersCompareAsWindowsNamesThem)
{
    const struct {
        const wchar_t* a;
        const wchar_t* b;
        bool same;
    } cases[] = {
        {L"C:\\Windows\\System32", L"c:\\windows\\system32", true},
        {L"C:\\Windows\\System32\\", L"C:\\Windows\\System32", true},
        {L"C:/Windows/system32", L"C:\\Windows\\System32", true},
        {L"C:\\Windows\\System32", L"C:\\Windows\\System", false},
        {L"C:\\Windows\\System32x", L"C:\\Windows\\System32", false},
        {L"C:\\", L"c:\\", true},
        {L"C:\\", L"C:", false},
        {L"", L"", false},
        {L"D:\\Tools", L"C:\\Windows", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameFolder(c.a, c.b), c.same) << std::wstring(c.a) << L" | " << c.b;
    EXPECT_FALSE(SameFolder(nullptr, L"C:\\"));
}

TEST(IniPlace, TheProgramsFolderIsItsPathUpToTheLastSeparator)
{
    const struct {
        const wchar_t* path;
        size_t room;
        bool ok;
        const wchar_t* folder;
    } cases[] = {
        {L"C:\\Tools\\Tessivo\\tessivo.exe", 64, true, L"C:\\Tools\\Tessivo"},
        {L"C:\\tessivo.exe", 64, true, L"C:"},
        {L"\\\\server\\share\\tessivo.exe", 64, true, L"\\\\server\\share"},
        {L"tessivo.exe", 64, false, L""},
        {L"C:\\Tools\\Tessivo\\tessivo.exe", 8, false, L""},  // never a folder cut short
        {L"C:\\Tools\\tessivo.exe", 9, true, L"C:\\Tools"},
    };
    for (const auto& c : cases) {
        wchar_t folder[64] = L"junk";
        EXPECT_EQ(FolderOf(c.path, folder, c.room), c.ok) << std::wstring(c.path);
        EXPECT_EQ(std::wstring(folder), c.folder);
    }
}

}  // namespace
