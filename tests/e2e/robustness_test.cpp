// Long runs and unfriendly conditions: copies started over each other,
// Settings confirmed again and again, messages arriving while a menu, a
// dialog or a message box is open, and settings nobody should have written.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using testsupport::PressChord;
using testsupport::PumpFor;
using testsupport::WaitFor;

class Soak : public E2E {};

TEST_F(Soak, TwoHundredCopiesStartedOverEachOther)
{
    StartCopiesOverEachOther(200);
}

TEST_F(Soak, AThousandConfirmationsAlternatingTwoConfigurations)
{
    TessivoProcess t;
    StartOn(t, "");
    HWND dlg = t.SettingsWindow();
    const auto numpad = GridKeys(kCtrlWin, 0);
    const auto laptop = GridKeys(MOD_ALT, 1);
    for (int round = 0; round < 1000; ++round) {
        const bool toLaptop = round % 2 == 0;
        PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(dlg); })) << round;
        // Ctrl, Windows, Alt toggle between Ctrl+Windows and Alt alone.
        Click(dlg, toLaptop ? ids::kLayoutLaptop : ids::kLayoutDefault);
        Click(dlg, ids::kModCtrl);
        Click(dlg, ids::kModWin);
        Click(dlg, ids::kModAlt);
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg); })) << round;
        ASSERT_EQ(Held(toLaptop ? laptop : numpad), AllHeld(10)) << round;
        ASSERT_EQ(Held(toLaptop ? numpad : laptop), NoneHeld(10)) << round;
        ASSERT_TRUE(t.MessageBoxes(L"Tessivo").empty()) << round;
    }
}

class Reentrancy : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        close_ = RegisterWindowMessageW(L"Tessivo.Close");
    }
    void StartIt()
    {
        StartOn(t_, "");
    }
    // Opens one of the modal states the program can be in.
    void Open(const std::string& what)
    {
        HWND main = t_.MainWindow();
        if (what == "tray menu") {
            PostTrayRightClick(main, 300, 300);
            ASSERT_TRUE(WaitFor([&] { return OpenMenu(t_.pid()) != nullptr; }));
        } else if (what == "quick link menu") {
            window_ = std::make_unique<TestWindow>(300, 300, 300, 200);
            PressChord(MOD_WIN, 'X');
            ASSERT_TRUE(WaitFor([&] { return OpenMenu(t_.pid()) != nullptr; }));
        } else if (what == "settings") {
            PostMessageW(main, WM_COMMAND, ids::kTraySettings, 0);
            ASSERT_TRUE(WaitFor([&] { return IsShown(t_.SettingsWindow()); }));
        } else if (what == "message box") {
            PostMessageW(main, WM_COMMAND, ids::kTraySettings, 0);
            HWND dlg = t_.SettingsWindow();
            ASSERT_TRUE(WaitFor([&] { return IsShown(dlg); }));
            Click(dlg, ids::kModCtrl);
            Click(dlg, ids::kModWin);
            PostMessageW(dlg, WM_COMMAND, IDOK, 0);
            ASSERT_NE(t_.WaitMessageBox(L"Tessivo"), nullptr);
        }
    }

    UINT close_ = 0;
    TessivoProcess t_;
    std::unique_ptr<TestWindow> window_;
};

const char* const kModalStates[] = {"tray menu", "quick link menu", "settings", "message box"};

TEST_F(Reentrancy, CloseMessageEndsTheProgramInEveryModalState)
{
    for (const char* state : kModalStates) {
        SCOPED_TRACE(state);
        StartIt();
        Open(state);
        SendMessageTimeoutW(HWND_BROADCAST, close_, 0, 0, SMTO_ABORTIFHUNG, 3000, nullptr);
        DWORD code = 99;
        EXPECT_TRUE(t_.Exited(kPatienceMs, &code));
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
        t_.Stop();
        window_.reset();
    }
}

TEST_F(Reentrancy, HotKeysAndTrayMessagesInEveryModalStateLeaveItWorking)
{
    for (const char* state : kModalStates) {
        SCOPED_TRACE(state);
        StartIt();
        Open(state);
        HWND main = t_.MainWindow();
        // Everything a user or the shell might send meanwhile.
        for (int id : {5, 11, 13, 0, 99})
            PostMessageW(main, WM_HOTKEY, id, 0);
        for (UINT event : {WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_CONTEXTMENU, NIN_KEYSELECT, WM_LBUTTONDOWN})
            PostTrayEvent(main, event, 300, 300);
        PostMessageW(main, WM_COMMAND, ids::kTrayAbout, 0);
        // All of it handled, in whatever modal loop was running.
        ASSERT_TRUE(t_.Barrier());
        // Close whatever is open now, however many levels deep. The Escape
        // key is input, which the program takes after any posted message,
        // so no barrier says when it has arrived.
        for (int i = 0; i < 6; ++i) {
            PressChord(0, VK_ESCAPE);
            for (HWND box : t_.MessageBoxes(L"Tessivo"))
                Dismiss(box);
            PostMessageW(t_.SettingsWindow(), WM_COMMAND, IDCANCEL, 0);
            PumpFor(150);
        }
        ASSERT_TRUE(WaitFor([&] { return OpenMenu(t_.pid()) == nullptr && t_.MessageBoxes(L"Tessivo").empty(); }));
        // Still running with every key.
        EXPECT_FALSE(t_.Exited(0));
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        EXPECT_EQ(Held({QuickLinkKey()}), "1");
        // And it still obeys the quit key.
        PostMessageW(main, WM_HOTKEY, 10, 0);
        EXPECT_TRUE(t_.Exited(kPatienceMs));
        t_.Stop();
        window_.reset();
    }
}

class HostileSettings : public E2E {
protected:
    void StartShowAndConfirm(TessivoProcess& t, const std::string& ini)
    {
        StartOn(t, ini);
        for (HWND box : t.MessageBoxes(L"Tessivo"))
            Dismiss(box);  // junk modifiers may take no key at all
        HWND dlg = t.SettingsWindow();
        PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTrayAbout, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(t.MainWindow()); }));
        PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(dlg); }));
        // Make sure at least one modifier is set, then confirm.
        if (SendMessageW(GetDlgItem(dlg, ids::kModCtrl), BM_GETCHECK, 0, 0) != BST_CHECKED)
            Click(dlg, ids::kModCtrl);
        PostMessageW(dlg, WM_COMMAND, IDOK, 0);
        // A failed save is said, and the dialog then hides; a warning of
        // keys Windows uses is answered Yes.
        ASSERT_TRUE(WaitFor([&] {
            for (HWND box : t.MessageBoxes(L"Tessivo")) {
                saveFailures_ += MessageBoxText(box).find(L"Can't save the settings.") != std::wstring::npos;
                if (GetDlgItem(box, IDYES) != nullptr)
                    PostMessageW(box, WM_COMMAND, IDYES, 0);
                else
                    Dismiss(box);
            }
            return !IsShown(dlg);
        }));
        EXPECT_FALSE(t.Exited(0));
    }

    int saveFailures_ = 0;
};

TEST_F(HostileSettings, AnIniFullOfJunkIsReadAndOnlyTheFiveKeysAreWritten)
{
    std::string junk = "garbage before any section\r\n\x01\x02\xff\xfe\r\n[Other]\r\nModifiers=1\r\n[Tessivo]\r\n";
    junk += "KeyboardLayout=" + std::string(100000, '9') + "\r\n";
    junk += "Modifiers=-99999999999999999999\r\n";
    junk += "EmulateSnap=" + std::string(5000, 'T') + "\r\n";
    junk += "ColorScheme=\xff\xfe\x80junk\r\n";
    junk += "Unrelated=keep me\r\n";
    TessivoProcess t;
    StartShowAndConfirm(t, junk);
    EXPECT_EQ(saveFailures_, 0);
    const std::string ini = ReadIni();
    // Other sections and keys stay as they were; the five are now sound texts.
    EXPECT_NE(ini.find("[Other]\r\nModifiers=1\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Unrelated=keep me"), std::string::npos);
    for (const char* line : {"KeyboardLayout=2147483647\r\n", "EmulateSnap=False\r\n", "EmulateQuickLink=True\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    EXPECT_EQ(ini.find(std::string(300, '9')), std::string::npos);
    t.Stop();
}

TEST_F(HostileSettings, RegistryValuesOfEveryWrongKindAreReadByTheirRulesAndReplacedByText)
{
    using testsupport::SetRaw;
    testsupport::CreateKey(kSettingsKey);
    const std::wstring huge(60000, L'7');
    SetRaw(kSettingsKey, L"KeyboardLayout", REG_SZ, huge.c_str(), static_cast<DWORD>(huge.size() * 2));
    SetRaw(kSettingsKey, L"Modifiers", REG_SZ, L"2", 2);  // no NUL
    const DWORD dword = 0xFFFFFFFF;
    SetRaw(kSettingsKey, L"EmulateSnap", REG_DWORD, &dword, sizeof dword);
    const BYTE junk[7] = {0xff, 0xfe, 0x00, 0xd8, 0x41, 0x00, 0x13};
    SetRaw(kSettingsKey, L"EmulateQuickLink", REG_BINARY, junk, sizeof junk);
    SetRaw(kSettingsKey, L"ColorScheme", REG_MULTI_SZ, L"9\0\0", 6);
    testsupport::SetString(kSettingsKey, L"Unrelated", L"keep me");
    TessivoProcess t;
    StartShowAndConfirm(t, "");
    EXPECT_EQ(saveFailures_, 0) << "a value of any type and length is replaced";
    // Each now holds the text of what was in force: the long layout read as
    // empty (the keypad), Ctrl, no emulation, the colour out of range as black.
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } expected[] = {{L"KeyboardLayout", L"0"}, {L"Modifiers", L"2"}, {L"EmulateSnap", L"False"},
                    {L"EmulateQuickLink", L"False"}, {L"ColorScheme", L"0"}, {L"ExtraMoves", L"1"},
                    {L"ExcludedPrograms", L""}, {L"StepAsideForFullScreen", L"1"}, {L"Unrelated", L"keep me"}};
    for (const auto& e : expected) {
        DWORD type = 0;
        std::vector<BYTE> data;
        ASSERT_TRUE(testsupport::GetRaw(kSettingsKey, e.name, &type, &data)) << testsupport::Narrow(e.name);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << testsupport::Narrow(e.name);
        EXPECT_EQ(testsupport::GetString(kSettingsKey, e.name), e.text) << testsupport::Narrow(e.name);
    }
    // Nothing else was created but the settings that came later: no other
    // new value, no INI.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    DWORD values = 0, subkeys = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr, nullptr,
                     nullptr, nullptr);
    RegCloseKey(key);
    EXPECT_EQ(values, 13u);  // the twelve settings and the unrelated value
    EXPECT_EQ(subkeys, 0u);
    EXPECT_FALSE(testsupport::FileExists(IniPath()));
    t.Stop();
}

}  // namespace
}  // namespace e2e
