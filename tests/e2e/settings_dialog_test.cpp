// The Settings dialog used as a user would: clicking its controls, Escape,
// the close box, OK, and what that does to storage and to the hot keys.
#include "e2e_fixture.h"

#include <oleacc.h>

namespace e2e {
namespace {

using testsupport::WaitFor;

using namespace ids;
constexpr int kDefault = kLayoutDefault, kLaptop = kLayoutLaptop, kCtrl = kModCtrl, kWindows = kModWin,
              kAlt = kModAlt, kSnap = kEmulateSnap, kQuickLink = kEmulateQuickLink, kBlack = kColorBlack,
              kGray = kColorGray, kWhite = kColorWhite;

class SettingsDialog : public E2E {
protected:
    void StartShown(const std::string& ini, const wchar_t* version = nullptr)
    {
        StartOn(tessivo_, ini, version);
        dlg_ = tessivo_.SettingsWindow();
        Show();
    }

    void Show()
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(dlg_); }));
    }

    LRESULT Send(int id, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(GetDlgItem(dlg_, id), msg, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
        return static_cast<LRESULT>(result);
    }
    void Click(int id) const { Send(id, BM_CLICK); }
    bool Checked(int id) const { return Send(id, BM_GETCHECK) == BST_CHECKED; }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(dlg_, id)) != FALSE; }
    LRESULT Picture() const { return Send(kPicture, STM_GETIMAGE, IMAGE_BITMAP); }

    // The checked state of every button, as 1 and 0 in control order.
    std::string Checks() const
    {
        std::string s;
        for (int id = kDefault; id <= kWhite; ++id)
            s += Checked(id) ? '1' : '0';
        return s;
    }

    void PressOk()
    {
        PostMessageW(dlg_, WM_COMMAND, IDOK, 0);
    }
    void ConfirmAndWaitHidden()
    {
        PressOk();
        ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    }
    // OK, then the warning of keys Windows uses: its text, answered.
    std::wstring ConfirmThroughTheWarning(bool applyAnyway)
    {
        PressOk();
        HWND box = tessivo_.WaitMessageBox(L"Tessivo");
        if (box == nullptr)
            return L"<no warning>";
        const std::wstring text = MessageBoxText(box);
        PostMessageW(box, WM_COMMAND, applyAnyway ? IDYES : IDNO, 0);
        WaitFor([&] { return tessivo_.MessageBoxes(L"Tessivo").empty(); });
        return text;
    }

    TessivoProcess tessivo_;
    HWND dlg_ = nullptr;
};

TEST_F(SettingsDialog, ShowsStoredSettingsOfEveryKind)
{
    const struct {
        const char* ini;
        const wchar_t* version;
        const char* checks;  // Default Laptop Ctrl Windows Alt Snap QuickLink Black Gray White
        bool snapEnabled, quickLinkEnabled;
    } cases[] = {
        {"", L"win7", "1011001100", false, true},
        {"[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=1\r\nEmulateSnap=True\r\nColorScheme=2\r\n", L"winxp64",
         "0100111001", true, true},
        // A layout the dialog cannot show stays unshown; a colour out of range is black.
        {"[Tessivo]\r\nKeyboardLayout=2\r\nModifiers=14\r\nColorScheme=3\r\n", L"vista", "0011001100", true, true},
        {"[Tessivo]\r\nEmulateSnap=True\r\nColorScheme=1\r\n", L"win8", "1011000010", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        StartShown(c.ini, c.version);
        EXPECT_EQ(Checks(), c.checks);
        EXPECT_EQ(Enabled(kSnap), c.snapEnabled);
        EXPECT_EQ(Enabled(kQuickLink), c.quickLinkEnabled);
        tessivo_.Stop();
        DeleteFileW(IniPath().c_str());
    }
}

// Values a hand-edited INI or another tool leaves, in the INI and in the
// registry: none may take the keyboard (a grid key without a modifier
// would swallow ordinary typing) or the icon.
TEST_F(SettingsDialog, StoredValuesThatBreakTheirRuleGiveTheDefault)
{
    const std::string over256(300, '0');
    const DWORD ten = 10;
    const ULONGLONG alt = 1;
    const struct {
        const char* what;
        const wchar_t* name;       // the one value unlike the defaults, on the laptop layout
        std::string text;          // in the INI, and as REG_SZ where type is 0
        DWORD type;                // or the registry only, with these bytes
        const void* bytes;
        DWORD size;
        UINT held;                 // the grid's modifiers in force
        const char* checks;        // Default Laptop Ctrl Windows Alt Snap QuickLink Black Gray White
    } cases[] = {
        {"empty", L"Modifiers", "", 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"0", L"Modifiers", "0", 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"Shift alone", L"Modifiers", "4", 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"MOD_NOREPEAT alone", L"Modifiers", "16384", 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"not a number", L"Modifiers", "Ctrl", 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"over 256 bytes", L"Modifiers", over256, 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"Alt alone is sound", L"Modifiers", "1", 0, nullptr, 0, MOD_ALT, "0100101100"},
        {"REG_DWORD 10", L"Modifiers", "", REG_DWORD, &ten, sizeof ten, kCtrlWin, "0111001100"},
        {"REG_QWORD 1", L"Modifiers", "", REG_QWORD, &alt, sizeof alt, MOD_ALT, "0100101100"},
        {"colour 3", L"ColorScheme", "3", 0, nullptr, 0, kCtrlWin, "0111001100"},
        {"colour 99", L"ColorScheme", "99", 0, nullptr, 0, kCtrlWin, "0111001100"},
    };
    for (const auto& c : cases) {
        for (bool registry : {false, true}) {
            if (!registry && c.type != 0)
                continue;
            SCOPED_TRACE(std::string(c.what) + (registry ? " in the registry" : " in the INI"));
            std::string ini;
            if (registry) {
                testsupport::CreateKey(kSettingsKey);
                const wchar_t* texts[][2] = {{L"KeyboardLayout", L"1"}, {L"Modifiers", L"10"},
                                             {L"EmulateSnap", L"False"}, {L"EmulateQuickLink", L"True"},
                                             {L"ColorScheme", L"0"}, {L"ExtraMoves", L"1"}};
                for (const auto& t : texts)
                    testsupport::SetString(kSettingsKey, t[0], t[1]);
                if (c.type != 0) {
                    testsupport::SetRaw(kSettingsKey, c.name, c.type, c.bytes, c.size);
                } else {
                    const std::wstring text(c.text.begin(), c.text.end());
                    testsupport::SetString(kSettingsKey, c.name, text.c_str());
                }
            } else {
                ini = "[Tessivo]\r\nKeyboardLayout=1\r\n" + testsupport::Narrow(c.name) + "=" + c.text + "\r\n";
            }
            StartShown(ini);
            EXPECT_EQ(Checks(), c.checks);
            EXPECT_EQ(Held(GridKeys(c.held, 1)), AllHeld(10));
            EXPECT_EQ(Held(GridKeys(0, 1)), NoneHeld(10)) << "never a key without a modifier";
            EXPECT_EQ(Held(GridKeys(MOD_SHIFT, 1)), NoneHeld(10));
            tessivo_.Stop();
            testsupport::DeleteKeyTree(kSettingsKey);
        }
    }
}

TEST_F(SettingsDialog, TheLayoutButtonsSwapThePictureAndCancelRestoresIt)
{
    StartShown("[Tessivo]\r\nKeyboardLayout=1\r\n");
    const LRESULT laptop = Picture();
    ASSERT_NE(laptop, 0);
    Click(kDefault);
    const LRESULT numpad = Picture();
    EXPECT_NE(numpad, laptop);
    Click(kLaptop);
    EXPECT_EQ(Picture(), laptop);
    Click(kDefault);

    // Each way out of the dialog drops the pending choice.
    for (const DismissWay& w : kDismissWays) {
        SCOPED_TRACE(w.name);
        Click(kDefault);
        Click(kAlt);
        w.dismiss(dlg_);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
        EXPECT_TRUE(Checked(kLaptop));
        EXPECT_FALSE(Checked(kAlt));
        EXPECT_EQ(Picture(), laptop);
        Show();
    }
    EXPECT_EQ(ReadIni(), "[Tessivo]\r\nKeyboardLayout=1\r\n");
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 1)), AllHeld(10));
}

TEST_F(SettingsDialog, RefusesAnEmptyModifierSetAndChangesNothing)
{
    StartShown("");
    Click(kLaptop);
    Click(kCtrl);
    Click(kWindows);
    PressOk();
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"At least one of the Hot Key Modifiers should be selected.");
    EXPECT_EQ(GetWindow(box, GW_OWNER), dlg_);
    Dismiss(box);
    ASSERT_TRUE(WaitFor([&] { return tessivo_.MessageBoxes(L"Tessivo").empty(); }));
    // Still open, with the user's choices.
    EXPECT_TRUE(IsShown(dlg_));
    EXPECT_EQ(Checks(), "0100001100");
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    EXPECT_EQ(ReadIni(), "");
}

TEST_F(SettingsDialog, ASaveThatFailsIsSaidAndTheNewKeysHoldForTheRun)
{
    // A folder in the INI file's place: no write can succeed.
    ASSERT_TRUE(CreateDirectoryW(IniPath().c_str(), nullptr));
    StartShown("");
    Click(kWindows);
    Click(kAlt);  // Ctrl+Alt
    PressOk();
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box),
              L"Can't save the settings. They stay in force until Tessivo ends.\n\n" + IniPath());
    EXPECT_EQ(GetWindow(box, GW_OWNER), dlg_);
    // The new keys already hold while the message is up, and after it.
    EXPECT_EQ(Held(GridKeys(MOD_CONTROL | MOD_ALT, 0)), AllHeld(10));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
    Dismiss(box);
    EXPECT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_EQ(Held(GridKeys(MOD_CONTROL | MOD_ALT, 0)), AllHeld(10));
    tessivo_.Stop();
    RemoveDirectoryW(IniPath().c_str());
}

// A key an administrator prepared without some of the original values: the
// save names each one it could not write and says the rest was saved.
TEST_F(SettingsDialog, ASaveIntoAPreparedKeyNamesTheValuesItLacks)
{
    const struct {
        std::vector<const wchar_t*> prepared;
        const wchar_t* why;
    } cases[] = {
        {{L"KeyboardLayout", L"Modifiers", L"EmulateSnap", L"ColorScheme"},
         L"The settings key has no EmulateQuickLink value; an administrator prepared it without one. "
         L"The rest was saved."},
        {{L"KeyboardLayout", L"Modifiers", L"ColorScheme"},
         L"The settings key has no values EmulateSnap, EmulateQuickLink; an administrator prepared it without them. "
         L"The rest was saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.why));
        testsupport::DeleteKeyTree(kSettingsKey);
        testsupport::CreateKey(kSettingsKey);
        for (const wchar_t* name : c.prepared)
            testsupport::SetString(kSettingsKey, name, L"0");
        testsupport::SetString(kSettingsKey, L"Modifiers", L"10");
        StartShown("");
        Click(kAlt);
        PressOk();
        HWND box = tessivo_.WaitMessageBox(L"Tessivo");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(MessageBoxText(box), std::wstring(L"Can't save the settings. They stay in force until Tessivo ends."
                                                    L"\n\nHKEY_CURRENT_USER\\Software\\Orvandel\\Tessivo\n\n") +
                                           c.why);
        Dismiss(box);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
        EXPECT_EQ(testsupport::GetString(kSettingsKey, L"Modifiers"), L"11") << "the rest was saved";
        EXPECT_EQ(testsupport::GetString(kSettingsKey, L"ExtraMoves"), L"1");
        EXPECT_FALSE(testsupport::ValueExists(kSettingsKey, L"EmulateQuickLink")) << "never created";
        tessivo_.Stop();
    }
    testsupport::DeleteKeyTree(kSettingsKey);
}

TEST_F(SettingsDialog, ConfirmingStoresTheIniAndSwapsTheKeys)
{
    const struct {
        const wchar_t* version;
        const char* ini;
        const char* snapKeys;
        const char* winX;
    } cases[] = {
        {L"winxp64", "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=1\r\nEmulateSnap=True\r\nEmulateQuickLink=False\r\nColorScheme=2\r\nExtraMoves=1\r\nExcludedPrograms=\r\nStepAsideForFullScreen=0\r\nFillCell=1\r\nPlaceAtPointer=0\r\nPointerFollows=0\r\nLanguage=\r\n",
         "1111", "0"},
        {L"win7", "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=1\r\nEmulateSnap=False\r\nEmulateQuickLink=False\r\nColorScheme=2\r\nExtraMoves=1\r\nExcludedPrograms=\r\nStepAsideForFullScreen=0\r\nFillCell=1\r\nPlaceAtPointer=0\r\nPointerFollows=0\r\nLanguage=\r\n",
         "0000", "0"},
        {L"win8", "[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=1\r\nEmulateSnap=False\r\nEmulateQuickLink=False\r\nColorScheme=2\r\nExtraMoves=1\r\nExcludedPrograms=\r\nStepAsideForFullScreen=0\r\nFillCell=1\r\nPlaceAtPointer=0\r\nPointerFollows=0\r\nLanguage=\r\n",
         "0000", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.version));
        DeleteFileW(IniPath().c_str());
        StartShown("", c.version);
        ASSERT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        // Laptop layout with Alt alone, Snap on where offered, Quick Link off,
        // white, the keys kept in full-screen programs.
        Click(kLaptop);
        Click(kCtrl);
        Click(kWindows);
        Click(kAlt);
        if (Enabled(kSnap))
            Click(kSnap);
        if (Checked(kQuickLink))
            Click(kQuickLink);
        Click(kWhite);
        ASSERT_TRUE(Checked(ids::kStepAsideFullScreen)) << "on by default";
        Click(ids::kStepAsideFullScreen);
        ConfirmAndWaitHidden();
        EXPECT_EQ(ReadIni(), c.ini);
        EXPECT_EQ(Held(GridKeys(MOD_ALT, 1)), AllHeld(10));
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
        EXPECT_EQ(Held(SnapKeys()), c.snapKeys);
        EXPECT_EQ(Held({QuickLinkKey()}), c.winX);
        EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
        // Shown again, it displays what was stored.
        Show();
        EXPECT_EQ(Checks().substr(0, 5), "01001");
        tessivo_.Stop();
    }
}

TEST_F(SettingsDialog, ConfirmingWritesAnExistingRegistryKeyAndNotTheIni)
{
    testsupport::CreateKey(kSettingsKey);
    for (const wchar_t* name : {L"KeyboardLayout", L"Modifiers", L"EmulateSnap", L"EmulateQuickLink", L"ColorScheme"})
        testsupport::SetString(kSettingsKey, name, L"0");
    testsupport::SetString(kSettingsKey, L"Modifiers", L"10");
    testsupport::SetString(kSettingsKey, L"EmulateQuickLink", L"True");
    StartShown("[Tessivo]\r\nModifiers=1\r\n");
    EXPECT_TRUE(Checked(kCtrl) && Checked(kWindows) && !Checked(kAlt));  // the registry was read
    Click(kLaptop);
    Click(kGray);
    ConfirmThroughTheWarning(true);  // the laptop keys with Ctrl+Win meet Windows' own
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_EQ(testsupport::GetString(kSettingsKey, L"KeyboardLayout"), L"1");
    EXPECT_EQ(testsupport::GetString(kSettingsKey, L"Modifiers"), L"10");
    EXPECT_EQ(testsupport::GetString(kSettingsKey, L"EmulateSnap"), L"False");
    EXPECT_EQ(testsupport::GetString(kSettingsKey, L"EmulateQuickLink"), L"True");
    EXPECT_EQ(testsupport::GetString(kSettingsKey, L"ColorScheme"), L"1");
    EXPECT_EQ(ReadIni(), "[Tessivo]\r\nModifiers=1\r\n");
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 1)), AllHeld(10));
}

TEST_F(SettingsDialog, ConfirmingWithoutChangesDropsHiddenBitsAndKeepsALayoutItCannotShow)
{
    // Shift is not shown and is dropped; a layout the dialog cannot show is
    // kept as it was; a colour out of range was read as black.
    StartShown("[Tessivo]\r\nKeyboardLayout=2\r\nModifiers=14\r\nColorScheme=3\r\n", L"win7");
    ConfirmThroughTheWarning(true);  // the laptop row with Ctrl+Win
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_EQ(ReadIni(), "[Tessivo]\r\nKeyboardLayout=2\r\nModifiers=10\r\nColorScheme=0\r\n"
                         "EmulateSnap=False\r\nEmulateQuickLink=True\r\nExtraMoves=1\r\nExcludedPrograms=\r\n"
                         "StepAsideForFullScreen=1\r\nFillCell=1\r\nPlaceAtPointer=0\r\nPointerFollows=0\r\nLanguage=\r\n");
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 1)), AllHeld(10));
    // With Shift they are the fill keys now, the quit key's M excepted.
    EXPECT_EQ(Held(GridKeys(kCtrlWin | MOD_SHIFT, 1)), AllHeld(9) + "0");
}

// Fill on and the two pointer options off by default; each box stores its
// setting; no two controls of the dialog share an access key.
TEST_F(SettingsDialog, TheFillAndPointerBoxesStoreTheirSettingsWithAccessKeysOfTheirOwn)
{
    StartShown("", L"win7");
    EXPECT_TRUE(Checked(ids::kFillCell));
    EXPECT_FALSE(Checked(ids::kPlaceAtPointer));
    EXPECT_FALSE(Checked(ids::kPointerFollows));
    std::wstring keys;
    for (HWND child = GetWindow(dlg_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::wstring text = WindowText(child);
        const size_t amp = text.find(L'&');
        if (amp == std::wstring::npos || amp + 1 >= text.size())
            continue;
        const wchar_t key = static_cast<wchar_t>(towlower(text[amp + 1]));
        EXPECT_EQ(keys.find(key), std::wstring::npos) << "two controls on Alt+" << testsupport::Narrow(std::wstring(1, key));
        keys += key;
    }
    EXPECT_NE(keys.find(L'h'), std::wstring::npos);
    Click(ids::kFillCell);
    Click(ids::kPlaceAtPointer);
    Click(ids::kPointerFollows);
    ConfirmAndWaitHidden();
    const std::string ini = ReadIni();
    for (const char* line : {"FillCell=0\r\n", "PlaceAtPointer=1\r\n", "PointerFollows=1\r\n"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    EXPECT_EQ(Held(GridKeys(kCtrlWin | MOD_SHIFT, 0)), NoneHeld(10));
    Show();
    EXPECT_FALSE(Checked(ids::kFillCell));
    EXPECT_TRUE(Checked(ids::kPlaceAtPointer));
    EXPECT_TRUE(Checked(ids::kPointerFollows));
}

// Stored modifier bits beyond Ctrl, Windows and Alt are neither shown nor
// held: the keys the dialog shows are the keys that work.
TEST_F(SettingsDialog, OnlyTheShownModifiersAreHeld)
{
    const struct {
        const char* ini;
        const char* checks;  // Ctrl Windows Alt
        UINT held;
    } cases[] = {
        {"[Tessivo]\r\nModifiers=-1\r\n", "111", MOD_CONTROL | MOD_WIN | MOD_ALT},
        {"[Tessivo]\r\nModifiers=6\r\n", "100", MOD_CONTROL},
        {"[Tessivo]\r\nModifiers=2147483650\r\n", "111", MOD_CONTROL | MOD_WIN | MOD_ALT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        StartShown(c.ini);
        EXPECT_EQ(Checks().substr(2, 3), c.checks);
        EXPECT_EQ(Held(GridKeys(c.held, 0)), AllHeld(10));
        EXPECT_EQ(Held(GridKeys(c.held | MOD_SHIFT, 0)), NoneHeld(10));
        tessivo_.Stop();
    }
}

TEST_F(SettingsDialog, ConfirmingOnWindows7StoresSnapOff)
{
    StartShown("[Tessivo]\r\nEmulateSnap=True\r\n", L"win7");
    EXPECT_FALSE(Checked(kSnap));
    ConfirmAndWaitHidden();
    EXPECT_NE(ReadIni().find("EmulateSnap=False"), std::string::npos);
}

TEST_F(SettingsDialog, KeysWindowsUsesAreNamedBeforeTheyApplyWithBothWaysOut)
{
    StartShown("", L"win7");
    Click(kLaptop);
    const std::wstring warning = ConfirmThroughTheWarning(false);
    EXPECT_EQ(warning,
              L"Windows itself uses some of these keys, or they type a character on this keyboard:\n\n"
              L"Ctrl+Win+7: Windows switches to a taskbar\u00a0program\n"
              L"Ctrl+Win+8: Windows switches to a taskbar\u00a0program\n"
              L"Ctrl+Win+9: Windows switches to a taskbar\u00a0program\n"
              L"Ctrl+Win+L: Windows locks the\u00a0computer\n"
              L"Ctrl+Win+Shift+L: Windows locks the\u00a0computer\n"
              L"\nApply these settings anyway? Choose No to change\u00a0them.");
    // No: back to the dialog with the choice kept, nothing stored or changed.
    EXPECT_TRUE(IsShown(dlg_));
    EXPECT_TRUE(Checked(kLaptop));
    EXPECT_EQ(ReadIni(), "");
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    // Yes: applied as any confirmed choice.
    EXPECT_NE(ConfirmThroughTheWarning(true), L"<no warning>");
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_NE(ReadIni().find("KeyboardLayout=1"), std::string::npos);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 1)), AllHeld(10));
    // A set that meets nothing of Windows' applies without a word.
    Show();
    // From Ctrl+Win to Ctrl+Alt, which types nothing on this session's layout.
    for (int id : {kAlt, kWindows})
        Click(id);
    ConfirmAndWaitHidden();
    EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
    EXPECT_EQ(Held(GridKeys(MOD_CONTROL | MOD_ALT, 1)), AllHeld(10));
}

// What a screen reader reads, through the same accessibility interface.
std::wstring AccessibleName(HWND control)
{
    // Looked up: oleacc's import library and uuid's both define IID_IAccessible.
    static const auto fromWindow = reinterpret_cast<decltype(&AccessibleObjectFromWindow)>(
        reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"oleacc.dll"), "AccessibleObjectFromWindow")));
    IAccessible* acc = nullptr;
    if (fromWindow == nullptr ||
        FAILED(fromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&acc))))
        return L"<no accessible object>";
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring out = SUCCEEDED(acc->get_accName(self, &name)) && name != nullptr ? name : L"";
    SysFreeString(name);
    acc->Release();
    return out;
}

TEST_F(SettingsDialog, AScreenReaderHearsTheKeysOfTheLayoutPicture)
{
    CoInitialize(nullptr);
    StartShown("");
    HWND picture = GetDlgItem(dlg_, kPicture);
    EXPECT_EQ(AccessibleName(picture), L"Keypad 7 8 9, 4 5 6, 1 2 3; keypad 0 quits");
    Click(kLaptop);
    EXPECT_EQ(AccessibleName(picture), L"Keys 7 8 9, U I O, J K L; M quits");
    Click(kDefault);
    EXPECT_EQ(AccessibleName(picture), L"Keypad 7 8 9, 4 5 6, 1 2 3; keypad 0 quits");
    EXPECT_EQ(AccessibleName(GetDlgItem(dlg_, kLaptop)), L"Laptop");
    CoUninitialize();
}

// A confirm asks only about clashes the keys in force do not have already.
TEST_F(SettingsDialog, TheWarningNamesOnlyClashesAConfirmAdds)
{
    StartShown("", L"win7");
    Click(kLaptop);
    EXPECT_EQ(ConfirmThroughTheWarning(true).substr(0, 7), L"Windows") << "the laptop keys with Ctrl+Win";
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    // Nothing new: the undo key alone goes, and nothing is asked.
    Show();
    Click(ids::kExtraMoves);
    EXPECT_EQ(ConfirmThroughTheWarning(true), L"<no warning>");
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_NE(ReadIni().find("ExtraMoves=0"), std::string::npos);
    // Alt added: only the new clashes are named, the fill key's among them.
    Show();
    Click(kAlt);
    EXPECT_EQ(ConfirmThroughTheWarning(true),
              L"Windows itself uses some of these keys, or they type a character on this keyboard:\n\n"
              L"Ctrl+Win+Alt+L: Windows locks the\u00a0computer\n"
              L"Ctrl+Win+Alt+Shift+L: Windows locks the\u00a0computer\n"
              L"\nApply these settings anyway? Choose No to change\u00a0them.");
}

// A message raised while Settings is confirmed belongs to Settings: the
// dialog waits for it, and no second confirm starts meanwhile.
TEST_F(SettingsDialog, AMessageOfAConfirmIsOwnedBySettingsAndComesOnce)
{
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, VK_NUMPAD7));
    StartShown("");
    Click(kWindows);
    Click(kAlt);
    PressOk();
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(MessageBoxText(box).find(L"Not held:\nCtrl+Alt+Num\u00a07"), std::wstring::npos);
    EXPECT_EQ(GetWindow(box, GW_OWNER), dlg_);
    EXPECT_FALSE(IsWindowEnabled(dlg_)) << "Settings waits for its message";
    PressOk();
    ASSERT_TRUE(tessivo_.Barrier());
    EXPECT_EQ(tessivo_.MessageBoxes(L"Tessivo").size(), 1u) << "no second confirm inside the first";
    Dismiss(box);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
    UnregisterHotKey(nullptr, 1);
}

// "Start with Windows" is the Startup folder's shortcut: made and removed
// by a confirm, shown as it is at every showing, dropped by Cancel.
TEST_F(SettingsDialog, StartWithWindowsMakesAndRemovesTheStartupShortcut)
{
    CoInitialize(nullptr);
    const std::wstring shortcut = StartupShortcut();
    DeleteFileW(shortcut.c_str());
    StartShown("");
    EXPECT_FALSE(Checked(kStartWithWindows));
    // Cancel drops the tick.
    Click(kStartWithWindows);
    PostMessageW(dlg_, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    EXPECT_FALSE(testsupport::FileExists(shortcut));
    Show();
    EXPECT_FALSE(Checked(kStartWithWindows));
    // Ticked and confirmed: the installer's shortcut, for this copy, quiet,
    // started in the folder whose Tessivo.ini it uses.
    Click(kStartWithWindows);
    ConfirmAndWaitHidden();
    const Shortcut made = ReadShortcut(shortcut);
    ASSERT_TRUE(made.loaded);
    EXPECT_EQ(testsupport::Narrow(made.target), testsupport::Narrow(BesideDriver(L"tessivo.exe")));
    EXPECT_EQ(made.arguments, L"logon");
    EXPECT_EQ(testsupport::Narrow(made.directory), testsupport::Narrow(dir_.path()));
    Show();
    EXPECT_TRUE(Checked(kStartWithWindows)) << "reopened, the box shows the shortcut";
    // Unticked and confirmed: gone.
    Click(kStartWithWindows);
    ConfirmAndWaitHidden();
    EXPECT_FALSE(testsupport::FileExists(shortcut));
    Show();
    EXPECT_FALSE(Checked(kStartWithWindows));
    PostMessageW(dlg_, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));

    // A shortcut of another copy is not this copy's: unticked, and kept by
    // a confirm that leaves the box unticked.
    testsupport::WriteFileBytes(shortcut, "not a shortcut of this copy");
    Show();
    EXPECT_FALSE(Checked(kStartWithWindows));
    ConfirmAndWaitHidden();
    EXPECT_EQ(testsupport::ReadFileBytes(shortcut), "not a shortcut of this copy");
    DeleteFileW(shortcut.c_str());

    // A shortcut that cannot be made is said, as a failed save is, with why.
    ASSERT_TRUE(CreateDirectoryW(shortcut.c_str(), nullptr));
    Show();
    Click(kStartWithWindows);
    PressOk();
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"Can't make the shortcut that starts Tessivo with Windows.\n\n" + shortcut +
                                       L"\n\nThe shortcut could not be written there.");
    EXPECT_EQ(GetWindow(box, GW_OWNER), dlg_);
    Dismiss(box);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    RemoveDirectoryW(shortcut.c_str());
    CoUninitialize();
}

// Another shortcut in the Startup folder, of another copy or of this one
// started otherwise than at logon: unticked, kept by a confirm that leaves
// the box alone, and replaced by a tick only when the user says so.
TEST_F(SettingsDialog, AnotherShortcutIsReplacedOnlyWhenTheUserSaysSo)
{
    CoInitialize(nullptr);
    const std::wstring shortcut = StartupShortcut();
    const std::wstring self = BesideDriver(L"tessivo.exe");
    const std::wstring other = BesideDriver(L"tessivo_nores.exe");
    StartOn(tessivo_, "");
    dlg_ = tessivo_.SettingsWindow();
    const struct {
        std::wstring target, arguments;
    } cases[] = {{other, L"logon"}, {self, L"c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.target + L" " + c.arguments));
        Shortcut left;
        left.target = c.target;
        left.arguments = c.arguments;
        ASSERT_TRUE(WriteShortcut(shortcut, left));
        auto unchanged = [&] {
            const Shortcut found = ReadShortcut(shortcut);
            return found.loaded && found.target == c.target && found.arguments == c.arguments;
        };
        Show();
        EXPECT_FALSE(Checked(kStartWithWindows));
        ConfirmAndWaitHidden();
        EXPECT_TRUE(unchanged()) << "an unticked box removes only this copy's shortcut";

        for (const int answer : {IDNO, IDYES}) {
            Show();
            Click(kStartWithWindows);
            PressOk();
            HWND box = tessivo_.WaitMessageBox(L"Tessivo");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(MessageBoxText(box), L"Tessivo at " + c.target + L" starts with Windows now. Start this copy instead?");
            EXPECT_EQ(GetWindow(box, GW_OWNER), dlg_);
            PostMessageW(box, WM_COMMAND, answer, 0);
            ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
            EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
            if (answer == IDNO) {
                EXPECT_TRUE(unchanged());
            }
        }
        const Shortcut made = ReadShortcut(shortcut);
        EXPECT_EQ(made.target, self);
        EXPECT_EQ(made.arguments, L"logon");
        Show();
        EXPECT_TRUE(Checked(kStartWithWindows));
        PostMessageW(dlg_, WM_COMMAND, IDCANCEL, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
        DeleteFileW(shortcut.c_str());
    }
    CoUninitialize();
}

// A copy in a folder whose name the ANSI code page cannot write: its
// shortcut is made without a word, shown as its own, and removed again.
TEST_F(SettingsDialog, StartWithWindowsWorksFromAFolderOutsideTheAnsiCodePage)
{
    CoInitialize(nullptr);
    const std::wstring shortcut = StartupShortcut();
    DeleteFileW(shortcut.c_str());
    testsupport::TempDir root;
    const std::wstring folder = root.File(L"\u00dc \u65e5\u672c x");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((folder + L"\\Tessivo").c_str(), nullptr));
    const std::wstring copy = folder + L"\\Tessivo\\tessivo.exe";
    ASSERT_TRUE(CopyFileW(BesideDriver(L"tessivo.exe").c_str(), copy.c_str(), FALSE));

    StartOn(tessivo_, "", nullptr, "", copy.c_str());
    dlg_ = tessivo_.SettingsWindow();
    Show();
    Click(kStartWithWindows);
    ConfirmAndWaitHidden();
    EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
    const Shortcut made = ReadShortcut(shortcut);
    ASSERT_TRUE(made.loaded);
    EXPECT_EQ(made.target, copy);
    Show();
    EXPECT_TRUE(Checked(kStartWithWindows)) << "the box shows the shortcut as this copy's";
    Click(kStartWithWindows);
    ConfirmAndWaitHidden();
    EXPECT_FALSE(testsupport::FileExists(shortcut));
    tessivo_.Stop();
    DeleteFileW(copy.c_str());
    RemoveDirectoryW((folder + L"\\Tessivo").c_str());
    RemoveDirectoryW(folder.c_str());
    CoUninitialize();
}

// The Startup folder is the shell's: created where it is missing, and
// named by its real path where it cannot be.
TEST_F(SettingsDialog, AMissingStartupFolderIsCreatedAndOneThatCannotBeIsNamed)
{
    CoInitialize(nullptr);
    const std::wstring shortcut = StartupShortcut();
    const std::wstring folder = shortcut.substr(0, shortcut.rfind(L'\\'));
    DeleteFileW(shortcut.c_str());
    ASSERT_TRUE(RemoveDirectoryW(folder.c_str()));
    StartShown("");
    Click(kStartWithWindows);
    ConfirmAndWaitHidden();
    EXPECT_TRUE(testsupport::FileExists(shortcut));
    DeleteFileW(shortcut.c_str());

    ASSERT_TRUE(RemoveDirectoryW(folder.c_str()));
    testsupport::WriteFileBytes(folder, "a file where the folder goes");
    Show();
    Click(kStartWithWindows);
    PressOk();
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"Can't make the shortcut that starts Tessivo with Windows.\n\n" + shortcut +
                                       L"\n\nWindows could neither find nor create the Startup folder.");
    Dismiss(box);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(dlg_); }));
    DeleteFileW(folder.c_str());
    CreateDirectoryW(folder.c_str(), nullptr);
    CoUninitialize();
}

}  // namespace
}  // namespace e2e
