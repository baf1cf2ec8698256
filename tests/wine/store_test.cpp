// The settings store against Wine's real registry and real INI files, in a
// current directory of each test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_win.h"
#include "common/registry_win.h"
#include "common/text.h"
#include "settings/stored_settings_win.h"
#include "settings_records.h"
#include "win_test_support.h"

namespace {

using namespace testsupport;

const wchar_t kKey[] = L"Software\\Orvandel\\Tessivo";
void ExpectSettings(const SettingsRecord& expected)
{
    EXPECT_EQ(Settings.KeyboardLayout, expected.KeyboardLayout);
    EXPECT_EQ(Settings.Modifiers, expected.Modifiers);
    EXPECT_EQ(Settings.EmulateSnap, expected.EmulateSnap);
    EXPECT_EQ(Settings.EmulateQuickLink, expected.EmulateQuickLink);
    EXPECT_EQ(Settings.ColorScheme, expected.ColorScheme);
    EXPECT_EQ(Settings.ExtraMoves, expected.ExtraMoves);
}

std::wstring IniValue(const std::wstring& file, const wchar_t* name)
{
    wchar_t text[1024];
    GetPrivateProfileStringW(L"Tessivo", name, L"<missing>", text, 1024, file.c_str());
    return text;
}

void StoreFiveValues(const wchar_t* layout, const wchar_t* modifiers, const wchar_t* snap,
                     const wchar_t* quickLink, const wchar_t* color)
{
    const wchar_t* values[] = {layout, modifiers, snap, quickLink, color};
    for (int i = 0; i < 5; ++i)
        if (values[i])
            SetString(kKey, kSettingNames[i], values[i]);
}

class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeleteKeyTree(kKey);
        Settings = SettingsRecord();
    }
    void TearDown() override
    {
        DeleteKeyTree(kKey);
        // The INI beside this program is every test's: none may write it.
        wchar_t program[MAX_PATH];
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        std::wstring beside(program);
        beside = beside.substr(0, beside.find_last_of(L'\\') + 1) + L"Tessivo.ini";
        if (FileExists(beside)) {
            DeleteFileW(beside.c_str());
            ADD_FAILURE() << "settings were written beside the program";
        }
    }

    std::wstring Ini() const { return dir_.File(L"Tessivo.ini"); }
    // Saves and keeps the place the store names for the user.
    bool Save()
    {
        place_[0] = L'\0';
        return SaveSettings(place_);
    }

    wchar_t place_[kSettingsPlaceChars] = L"";

    TempDir dir_;
    CurrentDirectory cwd_{dir_.path()};
};

// Without an INI in the current folder the one beside the program serves,
// which these tests share; e2e.startup covers it with a copy of its own.
TEST_F(Store, AnEmptyIniGivesDefaultsAndTheFirstSaveFillsIt)
{
    WriteFileBytes(Ini(), "");
    Settings = RecordOf(7, 7, true, false, 7);
    LoadSettings();
    ExpectSettings(RecordOf(0, 10, false, true, 0));

    EXPECT_TRUE(Save());
    EXPECT_EQ(std::wstring(place_), Ini());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IniValue(Ini(), kSettingNames[i]), kDefaultSettingTexts[i]) << Narrow(kSettingNames[i]);
    EXPECT_FALSE(RegKeyWritable(HKEY_CURRENT_USER, kKey));  // never created
}

TEST_F(Store, EachIniKeyReachesItsOwnField)
{
    WriteFileBytes(Ini(), "[Tessivo]\r\nColorScheme=2\r\nEmulateQuickLink=False\r\nEmulateSnap=True\r\n"
                          "Modifiers=3\r\nKeyboardLayout=1\r\n");
    LoadSettings();
    ExpectSettings(RecordOf(1, 3, true, false, 2));
}

TEST_F(Store, IniTextsAsTheyStand)
{
    const struct {
        const char* ini;
        SettingsRecord expected;
    } cases[] = {
        // Present but empty is not missing: a flag is false; but a set of
        // modifiers without Ctrl, Windows or Alt is the default set.
        {"[Tessivo]\r\nKeyboardLayout=\r\nModifiers=\r\nEmulateSnap=\r\nEmulateQuickLink=\r\nColorScheme=\r\n",
         RecordOf(0, 10, false, false, 0)},
        {"[Tessivo]\r\nModifiers=-1\r\nEmulateSnap=true\r\nEmulateQuickLink=TRUE\r\nColorScheme=99999999999\r\n",
         RecordOf(0, 11, false, false, 0)},
        {"[Tessivo]\r\nModifiers=6\r\n", RecordOf(0, 2, false, true, 0)},
        {"[Tessivo]\r\nModifiers=4294967295\r\n", RecordOf(0, 11, false, true, 0)},
        {"[Tessivo]\r\nModifiers=2147483650\r\n", RecordOf(0, 11, false, true, 0)},
        {"[Tessivo]\r\nKeyboardLayout=12abc\r\nModifiers=abc\r\n", RecordOf(12, 10, false, true, 0)},
        {"[Tessivo]\r\nModifiers=4\r\nColorScheme=2\r\n", RecordOf(0, 10, false, true, 2)},
        {"[Tessivo]\r\nModifiers=16384\r\n", RecordOf(0, 10, false, true, 0)},
        {"[Tessivo]\r\nModifiers=1\r\nColorScheme=3\r\n", RecordOf(0, 1, false, true, 0)},
        {"[Other]\r\nKeyboardLayout=1\r\n", RecordOf(0, 10, false, true, 0)},
        {"binary \x01\x02\xff junk without a section", RecordOf(0, 10, false, true, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        WriteFileBytes(Ini(), c.ini);
        LoadSettings();
        ExpectSettings(c.expected);
    }
}

TEST_F(Store, IniValuesLongerThan255CharactersAreCut)
{
    // 254 zeros, then 7 and 9: only the 7 survives the cut.
    WriteFileBytes(Ini(), "[Tessivo]\r\nModifiers=" + std::string(254, '0') + "79\r\nKeyboardLayout=" +
                              std::string(5000, '1') + "\r\n");
    LoadSettings();
    EXPECT_EQ(Settings.Modifiers, 3u) << "7 without its Shift";
    EXPECT_EQ(Settings.KeyboardLayout, 2147483647u);
}

TEST_F(Store, WithTheKeyPresentOnlyTheRegistryIsUsed)
{
    StoreFiveValues(L"1", L"9", L"True", L"False", L"1");
    const std::string ini = "[Tessivo]\r\nKeyboardLayout=0\r\nModifiers=2\r\nColorScheme=2\r\n";
    WriteFileBytes(Ini(), ini);
    LoadSettings();
    ExpectSettings(RecordOf(1, 9, true, false, 1));

    Settings = RecordOf(0, 4294967295u, false, true, 2);
    EXPECT_TRUE(Save());
    EXPECT_EQ(GetString(kKey, L"KeyboardLayout"), L"0");
    EXPECT_EQ(GetString(kKey, L"Modifiers"), L"-1");
    EXPECT_EQ(GetString(kKey, L"EmulateSnap"), L"False");
    EXPECT_EQ(GetString(kKey, L"EmulateQuickLink"), L"True");
    EXPECT_EQ(GetString(kKey, L"ColorScheme"), L"2");
    EXPECT_EQ(ReadFileBytes(Ini()), ini);
}

TEST_F(Store, RegistryTextsCountTheirNulAndRoundTrip)
{
    StoreFiveValues(L"0", L"0", L"False", L"False", L"0");
    Settings = RecordOf(1, 11, true, true, 2);
    EXPECT_TRUE(Save());
    DWORD type = 0;
    std::vector<BYTE> data;
    ASSERT_TRUE(GetRaw(kKey, L"EmulateSnap", &type, &data));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(data.size(), 10u);  // "True" and its NUL
    ASSERT_TRUE(GetRaw(kKey, L"EmulateQuickLink", &type, &data));
    EXPECT_EQ(data.size(), 10u);
    Settings = SettingsRecord();
    LoadSettings();
    ExpectSettings(RecordOf(1, 11, true, true, 2));
}

TEST_F(Store, AMissingRegistryValueReadsAsEmptyAndIsNeverCreated)
{
    StoreFiveValues(L"1", nullptr, L"True", nullptr, L"2");
    LoadSettings();
    // Empty text: a flag is false, but no modifier is the default set.
    ExpectSettings(RecordOf(1, 10, true, false, 2));

    Settings = RecordOf(0, 10, false, true, 1);
    EXPECT_FALSE(Save()) << "two of the five could not be stored";
    EXPECT_EQ(std::wstring(place_), L"HKEY_CURRENT_USER\\Software\\Orvandel\\Tessivo");
    EXPECT_FALSE(ValueExists(kKey, L"Modifiers"));
    EXPECT_FALSE(ValueExists(kKey, L"EmulateQuickLink"));
    EXPECT_EQ(GetString(kKey, L"KeyboardLayout"), L"0");
    EXPECT_EQ(GetString(kKey, L"EmulateSnap"), L"False");
    EXPECT_EQ(GetString(kKey, L"ColorScheme"), L"1");
    EXPECT_FALSE(FileExists(Ini()));
}

TEST_F(Store, RegistryDataAsStoredByOtherWriters)
{
    StoreFiveValues(L"0", L"0", L"False", L"False", L"0");
    // "True" without its NUL.
    SetRaw(kKey, L"EmulateSnap", REG_SZ, L"True", 8);
    // 300 bytes: too long to read, so empty, so the default set.
    const std::wstring longText(149, L'5');
    SetRaw(kKey, L"Modifiers", REG_SZ, longText.c_str(), 300);
    // A number means its number.
    const DWORD one = 1;
    SetRaw(kKey, L"KeyboardLayout", REG_DWORD, &one, sizeof one);
    const ULONGLONG zero = 0;
    SetRaw(kKey, L"ExtraMoves", REG_QWORD, &zero, sizeof zero);
    // Other types are taken as UTF-16 bytes. An odd byte count: "2" and a stray byte.
    const BYTE two[] = {'2', 0, 'x'};
    SetRaw(kKey, L"ColorScheme", REG_BINARY, two, sizeof two);
    // A multi-string: its first string counts.
    SetRaw(kKey, L"EmulateQuickLink", REG_MULTI_SZ, L"True\0x\0", 16);
    LoadSettings();
    ExpectSettings([] {
        SettingsRecord r = RecordOf(1, 10, true, true, 2);
        r.ExtraMoves = 0;
        return r;
    }());

    // Every value is replaced by text, whatever its type and length, so that
    // nothing is read back as another number.
    Settings = RecordOf(0, 2, false, false, 1);
    EXPECT_TRUE(Save());
    for (const wchar_t* name : {L"KeyboardLayout", L"Modifiers", L"EmulateSnap", L"EmulateQuickLink",
                                L"ColorScheme", L"ExtraMoves"}) {
        DWORD type = 0;
        std::vector<BYTE> data;
        ASSERT_TRUE(GetRaw(kKey, name, &type, &data));
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << Narrow(name);
    }
    EXPECT_EQ(GetString(kKey, L"Modifiers"), L"2");
    EXPECT_EQ(GetString(kKey, L"KeyboardLayout"), L"0");
    EXPECT_EQ(GetString(kKey, L"ColorScheme"), L"1");
    EXPECT_EQ(GetString(kKey, L"ExtraMoves"), L"1");
}

TEST_F(Store, RegistryNumbersReadAsTheirNumbers)
{
    const struct {
        DWORD type;
        ULONGLONG value;
        uint32_t modifiers;
    } cases[] = {
        {REG_DWORD, 10, 10},
        {REG_DWORD, 1, 1},
        {REG_DWORD, 4, 10},  // Shift alone: the default set
        // Only Ctrl, Windows and Alt are held, as only they are shown.
        {REG_DWORD, 0xFFFFFFFF, 11},
        {REG_DWORD, 6, 2},
        {REG_DWORD, 2147483650u, 2},  // Ctrl and the sign bit
        {REG_QWORD, 9, 9},
        {REG_QWORD, 0, 10},
        {REG_QWORD, 0x100000002ull, 11},  // beyond 32 bits it saturates, as text does
        {REG_QWORD, 0xFFFFFFFFFFFFFFFFull, 11},  // -1
        {REG_QWORD, 0x8000000000000000ull, 10},  // saturates to -2147483648: no modifier
    };
    StoreFiveValues(L"0", L"0", L"False", L"False", L"0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SetRaw(kKey, L"Modifiers", c.type, &c.value, c.type == REG_DWORD ? 4 : 8);
        LoadSettings();
        EXPECT_EQ(Settings.Modifiers, c.modifiers);
    }
}

TEST_F(Store, HostileRegistryDataTouchesNothingElse)
{
    StoreFiveValues(L"1", L"3", L"True", L"True", L"1");
    std::vector<BYTE> junk(5000);
    for (size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<BYTE>(i * 37 + 11);
    SetRaw(kKey, L"Modifiers", REG_BINARY, junk.data(), static_cast<DWORD>(junk.size()));
    SetRaw(kKey, L"ColorScheme", REG_BINARY, junk.data(), 256);  // exactly the limit, no NUL
    LoadSettings();
    EXPECT_EQ(Settings.KeyboardLayout, 1u);
    EXPECT_EQ(Settings.Modifiers, 10u);
    EXPECT_EQ(Settings.ColorScheme, 0u);
    EXPECT_TRUE(Settings.EmulateSnap);
    EXPECT_TRUE(Settings.EmulateQuickLink);
}

TEST_F(Store, AKeyTheUserMayOnlyReadCountsAsAbsent)
{
    StoreFiveValues(L"1", L"1", L"True", L"True", L"1");
    HKEY hKey = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &hKey), ERROR_SUCCESS);
    // A DACL that grants everyone reading only.
    SECURITY_DESCRIPTOR sd;
    InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    BYTE aclBuffer[256];
    PACL acl = reinterpret_cast<PACL>(aclBuffer);
    InitializeAcl(acl, sizeof aclBuffer, ACL_REVISION);
    SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
    PSID everyone = nullptr;
    AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone);
    AddAccessAllowedAce(acl, ACL_REVISION, KEY_READ, everyone);
    SetSecurityDescriptorDacl(&sd, TRUE, acl, FALSE);
    const LONG set = RegSetKeySecurity(hKey, DACL_SECURITY_INFORMATION, &sd);
    RegCloseKey(hKey);
    FreeSid(everyone);
    ASSERT_EQ(set, ERROR_SUCCESS);
    HKEY probe = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &probe) == ERROR_SUCCESS) {
        RegCloseKey(probe);
        GTEST_SKIP() << "this registry does not enforce key security";
    }
    WriteFileBytes(Ini(), "[Tessivo]\r\nModifiers=8\r\n");
    LoadSettings();
    ExpectSettings(RecordOf(0, 8, false, true, 0));
}

TEST_F(Store, AnIniThatCannotBeWrittenIsReportedWithItsPath)
{
    // A folder in the file's place: no write can succeed.
    ASSERT_TRUE(CreateDirectoryW(Ini().c_str(), nullptr));
    Settings = RecordOf(1, 3, true, false, 2);
    EXPECT_FALSE(Save());
    EXPECT_EQ(std::wstring(place_), Ini());
    RemoveDirectoryW(Ini().c_str());
    WriteFileBytes(Ini(), "");
    EXPECT_TRUE(Save()) << "a writable file again";
}

TEST_F(Store, CreatingTheKeyMovesTheNextSaveToTheRegistry)
{
    WriteFileBytes(Ini(), "");
    Settings = RecordOf(1, 1, true, true, 1);
    EXPECT_TRUE(Save());
    const std::string ini = ReadFileBytes(Ini());
    ASSERT_FALSE(ini.empty());

    CreateKey(kKey);
    SetString(kKey, L"Modifiers", L"10");
    Settings = RecordOf(0, 2, false, false, 0);
    EXPECT_FALSE(Save()) << "only Modifiers exists in the key";
    EXPECT_EQ(GetString(kKey, L"Modifiers"), L"2");
    EXPECT_FALSE(ValueExists(kKey, L"KeyboardLayout"));
    EXPECT_EQ(ReadFileBytes(Ini()), ini);
}

TEST_F(Store, RegReadStringAlwaysLeavesTerminatedText)
{
    wchar_t buffer[kRegTextChars];
    for (wchar_t& c : buffer)
        c = L'#';
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, kKey, L"Modifiers", buffer), 0);  // no key
    EXPECT_EQ(buffer[0], L'\0');
    CreateKey(kKey);
    const std::wstring full(127, L'A');  // no NUL stored
    SetRaw(kKey, L"Modifiers", REG_SZ, full.c_str(), 254);
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, kKey, L"Modifiers", buffer), 1);
    EXPECT_EQ(std::wstring(buffer), full);
    EXPECT_EQ(RegWriteString(HKEY_CURRENT_USER, kKey, L"Absent", L"1", 4), 0);
    EXPECT_FALSE(ValueExists(kKey, L"Absent"));
}

TEST_F(Store, TheSettingThatCameLaterReadsOnWhereMissingAndASaveAddsItAlone)
{
    // A key as an earlier version left it: the five values, no ExtraMoves.
    CreateKey(kKey);
    StoreFiveValues(L"1", L"3", L"False", L"True", L"2");
    Settings.ExtraMoves = 0;
    LoadSettings();
    EXPECT_EQ(Settings.ExtraMoves, 1u) << "on, its default";
    Settings.ExtraMoves = 0;
    EXPECT_TRUE(Save());
    EXPECT_EQ(GetString(kKey, L"ExtraMoves"), L"0") << "the one value a save creates";
    LoadSettings();
    EXPECT_EQ(Settings.ExtraMoves, 0u);
    // In the INI file it is one more key with its default.
    DeleteKeyTree(kKey);
    WriteFileBytes(Ini(), "");
    Settings = SettingsRecord();
    EXPECT_TRUE(Save());
    EXPECT_EQ(IniValue(Ini(), L"ExtraMoves"), L"1");
    WriteFileBytes(Ini(), "[Tessivo]\r\nExtraMoves=0\r\n");
    LoadSettings();
    EXPECT_EQ(Settings.ExtraMoves, 0u);
}

// The language is read alone at start, before any other setting, from
// where the others are read; a tag the program does not speak is
// Windows' choice, in the registry and in the INI alike.
TEST_F(Store, TheLanguageIsReadAloneAndABadTagIsWindowsChoice)
{
    const struct {
        bool registry;
        const wchar_t* stored;  // null: the value is missing
        const wchar_t* loaded;
    } cases[] = {
        {true, L"FR-fr", L"fr-FR"},
        {true, L"zh-CN", L"zh-CN"},
        {true, L"xx-XX", L""},
        {true, L"de-DE;ja-JP", L""},
        {true, nullptr, L""},  // an older key, without the value
        {false, L"ja-JP", L"ja-JP"},
        {false, L"..\\..\\it-IT", L""},
        {false, L"it", L""},
        {false, nullptr, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Narrow(c.stored != nullptr ? c.stored : L"(missing)") + (c.registry ? " in the key" : " in the INI"));
        DeleteKeyTree(kKey);
        WriteFileBytes(Ini(), "[Tessivo]\r\nModifiers=3\r\n");
        if (c.registry) {
            CreateKey(kKey);
            SetString(kKey, L"Modifiers", L"3");
            if (c.stored != nullptr)
                SetString(kKey, L"Language", c.stored);
        } else if (c.stored != nullptr) {
            WriteFileBytes(Ini(), "[Tessivo]\r\nModifiers=3\r\nLanguage=" + Narrow(c.stored) + "\r\n");
        }
        Settings = SettingsRecord();
        CopyText(Settings.Language.text, kSettingTextMax + 1, L"it-IT");
        LoadSetting(SettingId::Language);
        EXPECT_EQ(std::wstring(Settings.Language.text), c.loaded);
        EXPECT_EQ(Settings.Modifiers, 10u) << "no other setting is read with it";
        LoadSettings();
        EXPECT_EQ(std::wstring(Settings.Language.text), c.loaded);
        EXPECT_EQ(Settings.Modifiers, 3u);
    }
}

}  // namespace
