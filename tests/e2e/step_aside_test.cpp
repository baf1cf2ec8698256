// The keys stepping aside: paused from the tray menu, for a listed program
// while its window is in front, and for a full-screen window in front; the
// list as Settings and storage keep it.
#include <algorithm>
#include <memory>

#include "e2e_fixture.h"

namespace e2e {
namespace {

using testsupport::PumpFor;
using testsupport::WaitFor;

const Chord kNum7 = {kCtrlWin, VK_NUMPAD7};

// Every key a start on XP with Snap holds: the grid and quit, the undo
// key, Snap's four and Win+X.
std::vector<Chord> EveryKey()
{
    std::vector<Chord> keys = GridKeys(kCtrlWin, 0);
    keys.push_back({kCtrlWin, VK_DECIMAL});
    for (const Chord& c : SnapKeys())
        keys.push_back(c);
    keys.push_back(QuickLinkKey());
    return keys;
}

// Tessivo acts on the key again, seen by what the key does to the window in
// front: it leaves the place the test put it at. Probing its keys (a
// registration of a moment) while it takes them back could take one from
// it, so a test waits for this before it probes. Keypad 3: a corner far
// from the notification area. The window is brought to the front at each
// try: under Wine something else took the front a moment after a balloon.
bool KeyWorksOn(HWND hwnd, UINT modifiers = kCtrlWin)
{
    const auto standsAtStart = [hwnd] {
        RECT r = {};
        GetWindowRect(hwnd, &r);
        return r.left == 300 && r.top == 300;
    };
    return WaitFor([&] {
        SetWindowPos(hwnd, nullptr, 300, 300, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
        if (!WaitFor(standsAtStart, 1000) || !BringToFront(hwnd))
            return false;
        testsupport::PressChord(modifiers, VK_NUMPAD3);
        return WaitFor([&] { return !standsAtStart(); }, 500);
    });
}

// What Wine's notification area shows, pixel by pixel. It draws a changed
// icon over the old one without erasing it first, so it is made to draw
// itself afresh.
std::vector<DWORD> TrayPicture()
{
    HWND tray = FindWindowW(nullptr, L"Wine System Tray");
    RECT r = {};
    if (tray == nullptr || !GetWindowRect(tray, &r))
        return {};
    RedrawWindow(tray, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(100);
    const int cx = r.right - r.left, cy = r.bottom - r.top;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof bmi.bmiHeader;
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<DWORD> pixels;
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, cx, cy, screen, r.left, r.top, SRCCOPY);
        GdiFlush();
        const DWORD* p = static_cast<const DWORD*>(bits);
        pixels.assign(p, p + static_cast<size_t>(cx) * cy);
        SelectObject(memory, old);
        DeleteObject(bitmap);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The names a list box of another process shows.
std::vector<std::wstring> ListItems(HWND list)
{
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[300] = L"";
        if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < 300)
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

std::wstring Joined(const std::vector<std::wstring>& items)
{
    std::wstring s;
    for (const std::wstring& item : items)
        s += (s.empty() ? L"" : L";") + item;
    return s;
}

class StepAside : public E2E {
protected:
    void TearDown() override
    {
        notepad_.End();
        tessivo_.Stop();
        E2E::TearDown();
    }

    void Pause()
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, ids::kTrayPause, 0);
    }

    void OpenSettings()
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(tessivo_.SettingsWindow()); }));
    }

    HWND ProgramList() const { return GetDlgItem(tessivo_.SettingsWindow(), ids::kStepAsideList); }

    // Add a Program asked for in the open Settings: the dialog once shown,
    // or null.
    HWND OpenPicker()
    {
        PostMessageW(tessivo_.SettingsWindow(), WM_COMMAND, ids::kStepAsideAdd, 0);
        HWND picker = nullptr;
        WaitFor([&] {
            const auto found = WindowsOf(tessivo_.pid(), L"#32770", L"Add a Program");
            picker = found.size() == 1 && IsShown(found[0]) ? found[0] : nullptr;
            return picker != nullptr;
        });
        return picker;
    }

    TessivoProcess tessivo_;
    Notepad notepad_;
};

TEST_F(StepAside, PauseLetsGoOfEveryKeyAndResumeTakesThemBack)
{
    // At logon: no start balloon over the notification area.
    StartOn(tessivo_, "[Tessivo]\r\nEmulateSnap=True\r\n", L"winxp64", "logon");
    TestWindow window(300, 300, 400, 300);
    ASSERT_TRUE(window.Foreground());
    const auto keys = EveryKey();
    ASSERT_EQ(Held(keys), AllHeld(keys.size()));
    PumpFor(300);
    const std::vector<DWORD> running = TrayPicture();
    ASSERT_FALSE(running.empty());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Pause();
        EXPECT_TRUE(WaitFor([&] { return Held(keys) == NoneHeld(keys.size()); })) << Held(keys);
        EXPECT_TRUE(WaitFor([&] { return TrayPicture() != running; })) << "the icon shows the pause";
        Pause();
        ASSERT_TRUE(KeyWorksOn(window.hwnd()));
        EXPECT_EQ(Held(keys), AllHeld(keys.size()));
        EXPECT_TRUE(WaitFor([&] { return TrayPicture() == running; })) << "the icon as it was";
    }
    EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty());
}

TEST_F(StepAside, SettingsConfirmedWhilePausedAreStoredAndTheKeysWaitForTheResume)
{
    StartOn(tessivo_, "");
    Pause();
    ASSERT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }));
    OpenSettings();
    HWND settings = tessivo_.SettingsWindow();
    SendMessageW(GetDlgItem(settings, ids::kModAlt), BM_CLICK, 0, 0);
    SendMessageW(GetDlgItem(settings, ids::kColorWhite), BM_CLICK, 0, 0);
    PostMessageW(settings, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    EXPECT_NE(ReadIni().find("Modifiers=11\r\n"), std::string::npos) << ReadIni();
    EXPECT_NE(ReadIni().find("ColorScheme=2\r\n"), std::string::npos);
    // Keys taken back by something the confirmation left queued would be held now.
    ASSERT_TRUE(tessivo_.Barrier());
    const UINT ctrlWinAlt = kCtrlWin | MOD_ALT;
    EXPECT_EQ(Held(GridKeys(ctrlWinAlt, 0)), NoneHeld(10)) << "still paused";
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
    TestWindow window(300, 300, 400, 300);
    ASSERT_TRUE(window.Foreground());
    Pause();
    ASSERT_TRUE(KeyWorksOn(window.hwnd(), ctrlWinAlt));
    EXPECT_EQ(Held(GridKeys(ctrlWinAlt, 0)), AllHeld(10));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
}

TEST_F(StepAside, AResumeNamesTheKeysAnotherProgramTookMeanwhile)
{
    StartOn(tessivo_, "");
    Pause();
    ASSERT_TRUE(WaitFor([&] { return Held({kNum7}) == "0"; }));
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, kNum7.modifiers, kNum7.vk));
    Pause();
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    const std::wstring text = MessageBoxText(box);
    EXPECT_NE(text.find(L"Can't register some of the hot keys."), std::wstring::npos) << testsupport::Narrow(text);
    EXPECT_NE(text.find(L"Num\u00a07"), std::wstring::npos) << testsupport::Narrow(text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    UnregisterHotKey(nullptr, 1);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), "0111111111");
}

TEST_F(StepAside, AListedProgramInFrontHasTheKeysAndAnyOtherWindowGivesThemBack)
{
    StartOn(tessivo_, "[Tessivo]\r\nExcludedPrograms=mstsc.exe;NOTEPAD.EXE\r\n");
    ASSERT_TRUE(notepad_.Start(100, 300, 500, 400));
    TestWindow other(700, 300, 400, 300);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(BringToFront(notepad_.hwnd()));
        EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }))
            << "notepad in front: " << Held(GridKeys(kCtrlWin, 0));
        // Another program can have the key now.
        EXPECT_TRUE(RegisterHotKey(nullptr, 1, kNum7.modifiers, kNum7.vk));
        UnregisterHotKey(nullptr, 1);
        ASSERT_TRUE(other.Foreground());
        EXPECT_TRUE(KeyWorksOn(other.hwnd())) << "another window in front";
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    }
}

TEST_F(StepAside, AKeyAnotherProgramTookWhileTheySteppedAsideIsNamedInABalloon)
{
    StartOn(tessivo_, "[Tessivo]\r\nExcludedPrograms=notepad.exe\r\n", nullptr, "logon");
    ASSERT_TRUE(notepad_.Start(100, 300, 500, 400));
    TestWindow other(700, 300, 400, 300);
    ASSERT_TRUE(BringToFront(notepad_.hwnd()));
    ASSERT_TRUE(WaitFor([&] { return Held({kNum7}) == "0"; }));
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, kNum7.modifiers, kNum7.vk));
    ASSERT_TRUE(other.Foreground());
    EXPECT_TRUE(WaitFor([&] { return ShownBalloon().find(L"Num\u00a07") != std::wstring::npos; }))
        << testsupport::Narrow(ShownBalloon());
    EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty()) << "no message takes the front";
    UnregisterHotKey(nullptr, 1);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), "0111111111");
    // At the next switch back it is taken again.
    ASSERT_TRUE(BringToFront(notepad_.hwnd()));
    ASSERT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }));
    ASSERT_TRUE(other.Foreground());
    ASSERT_TRUE(KeyWorksOn(other.hwnd()));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
}

// A Store app's frame belongs to the one process that draws them all; the
// app is the program of the window inside it. Wine has no Store apps, so a
// copy of the driver named as that host shows the frame, and the driver
// puts a window of its own inside.
TEST_F(StepAside, AStoreAppIsKnownByTheProgramInsideItsFrame)
{
    ProgramWindow host;
    ASSERT_TRUE(host.Start(dir_.path(), L"ApplicationFrameHost.exe"));
    HWND frame = host.hwnd();
    HWND app = frame == nullptr ? nullptr
                                : CreateWindowExW(0, L"STATIC", L"app", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, frame,
                                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_NE(app, nullptr);
    if (app != nullptr) {
        StartOn(tessivo_, "[Tessivo]\r\nExcludedPrograms=tessivo_driver.exe\r\n");
        ASSERT_TRUE(notepad_.Start(700, 300, 500, 400));
        ASSERT_TRUE(BringToFront(frame));
        EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }))
            << "the app inside is listed";
        ASSERT_TRUE(BringToFront(notepad_.hwnd()));
        EXPECT_TRUE(KeyWorksOn(notepad_.hwnd()));
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        // A frame with no app inside is the host's own.
        DestroyWindow(app);
        ASSERT_TRUE(BringToFront(frame));
        EXPECT_TRUE(KeyWorksOn(frame));
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    }
}

// Stored lists as a user, another tool or an attacker leaves them: what
// Settings shows, what a save stores, and that the other settings are
// read as they were written.
TEST_F(StepAside, AListSurvivesASaveAndBadOnesNeitherBreakNorSpill)
{
    std::string names;
    while (names.size() <= 1000)
        names += "program.exe;";
    std::wstring manyNames;
    for (int i = 0; i < 200; ++i)
        manyNames += L"p" + std::to_wstring(1000 + i) + L".exe;";
    const BYTE junk[] = {0xff, 0xfe, 0x00, 0xd8, 0x41, 0x00, 0x13};
    const DWORD number = 7;
    const struct {
        const char* what;
        std::string ini;          // with no registry key
        DWORD type;               // else a registry value of this type
        std::wstring text;
        const void* data;
        DWORD bytes;
        const wchar_t* shown;     // the list Settings shows and a save stores
    } cases[] = {
        {"examples", "ExcludedPrograms=mstsc.exe;vmconnect.exe;VirtualBoxVM.exe\r\n", 0, L"", nullptr, 0,
         L"mstsc.exe;vmconnect.exe;VirtualBoxVM.exe"},
        {"blanks, folders, copies", "ExcludedPrograms= ;; a.exe ;A.EXE;C:\\VM\\b.exe;;\r\n", 0, L"", nullptr, 0,
         L"a.exe;b.exe"},
        {"only separators", "ExcludedPrograms=;;;;\r\n", 0, L"", nullptr, 0, L""},
        {"too long", "ExcludedPrograms=" + names + "\r\n", 0, L"", nullptr, 0, L""},
        {"registry text", "", REG_SZ, L"mstsc.exe; ;vmconnect.exe", nullptr, 0, L"mstsc.exe;vmconnect.exe"},
        {"registry too long", "", REG_SZ, manyNames, nullptr, 0, L""},
        // Copies told apart as names are matched, in every letter's case;
        // names that no program's file has.
        {"letters beyond A to Z, dots, devices", "", REG_SZ,
         L"\u00c4rger.exe;\u00e4rger.exe;.;..;...;con;NUL.exe;com1.exe;\u00e4RGER.EXE;ok.exe", nullptr, 0,
         L"\u00c4rger.exe;ok.exe"},
        {"registry bytes", "", REG_BINARY, L"", junk, sizeof junk, nullptr},
        {"registry number", "", REG_DWORD, L"", &number, sizeof number, L"7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::DeleteKeyTree(kSettingsKey);
        std::string ini = "[Tessivo]\r\n" + c.ini + "Modifiers=1\r\n";
        if (c.type != 0) {
            // A key of the first release, which a save only replaces.
            testsupport::CreateKey(kSettingsKey);
            for (const wchar_t* name : {L"KeyboardLayout", L"EmulateSnap", L"EmulateQuickLink", L"ColorScheme"})
                testsupport::SetString(kSettingsKey, name, L"");
            testsupport::SetString(kSettingsKey, L"Modifiers", L"1");
            if (c.data != nullptr)
                testsupport::SetRaw(kSettingsKey, L"ExcludedPrograms", c.type, c.data, c.bytes);
            else
                testsupport::SetString(kSettingsKey, L"ExcludedPrograms", c.text.c_str());
            ini.clear();
        }
        StartOn(tessivo_, ini);
        EXPECT_EQ(Held(GridKeys(MOD_ALT, 0)), AllHeld(10)) << "the setting after the list is read as written";
        OpenSettings();
        const std::wstring shown = Joined(ListItems(ProgramList()));
        if (c.shown != nullptr) {
            EXPECT_EQ(testsupport::Narrow(shown), testsupport::Narrow(c.shown));
        }
        PostMessageW(tessivo_.SettingsWindow(), WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsShown(tessivo_.SettingsWindow()); }));
        if (c.type != 0) {
            EXPECT_EQ(testsupport::GetString(kSettingsKey, L"ExcludedPrograms"), shown);
        } else {
            EXPECT_NE(ReadIni().find("ExcludedPrograms=" + testsupport::Narrow(shown) + "\r\n"), std::string::npos)
                << ReadIni();
        }
        EXPECT_EQ(Held(GridKeys(MOD_ALT, 0)), AllHeld(10));
        tessivo_.Stop();
    }
    testsupport::DeleteKeyTree(kSettingsKey);
}

TEST_F(StepAside, SettingsAddFromTheOpenProgramsAndRemoveAndCancelDropsBoth)
{
    StartOn(tessivo_, "[Tessivo]\r\nExcludedPrograms=mstsc.exe;vmconnect.exe\r\n");
    ASSERT_TRUE(notepad_.Start(100, 300, 500, 400));
    OpenSettings();
    HWND settings = tessivo_.SettingsWindow();
    // choose: OK on notepad, false Cancel; listed: notepad is in the list
    // already, so not offered, and the picker is cancelled.
    const auto addThroughThePicker = [&](bool choose, bool listed = false) {
        HWND picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        HWND list = GetDlgItem(picker, ids::kProgramList);
        const auto offered = ListItems(list);
        int notepad = -1;
        for (size_t i = 0; i < offered.size(); ++i) {
            EXPECT_NE(lstrcmpiW(offered[i].c_str(), L"tessivo.exe"), 0) << "its own windows are not offered";
            if (lstrcmpiW(offered[i].c_str(), L"notepad.exe") == 0)
                notepad = static_cast<int>(i);
        }
        if (listed) {
            EXPECT_EQ(notepad, -1) << "a listed program is offered again";
            PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
            ASSERT_TRUE(WaitFor([&] { return !IsWindow(picker); }));
            return;
        }
        ASSERT_GE(notepad, 0) << testsupport::Narrow(Joined(offered));
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(notepad), 0);
        PostMessageW(picker, WM_COMMAND, choose ? IDOK : IDCANCEL, 0);
        ASSERT_TRUE(WaitFor([&] { return !IsWindow(picker); }));
    };
    addThroughThePicker(false);
    EXPECT_EQ(testsupport::Narrow(Joined(ListItems(ProgramList()))), "mstsc.exe;vmconnect.exe");
    addThroughThePicker(true);
    ASSERT_TRUE(WaitFor([&] { return ListItems(ProgramList()).size() == 3; }));
    EXPECT_EQ(testsupport::Narrow(Joined(ListItems(ProgramList()))), "mstsc.exe;vmconnect.exe;notepad.exe");
    EXPECT_EQ(SendMessageW(ProgramList(), LB_GETCURSEL, 0, 0), 2) << "the program added is selected";
    addThroughThePicker(false, true);
    EXPECT_EQ(ListItems(ProgramList()).size(), 3u) << "a program is listed once";

    // Remove, then Delete in the list, each taking the selected name; Remove
    // is there only for a selection.
    const auto removable = [&] { return IsWindowEnabled(GetDlgItem(settings, ids::kStepAsideRemove)) != FALSE; };
    EXPECT_TRUE(removable());
    SendMessageW(ProgramList(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendMessageW(settings, WM_COMMAND, MAKEWPARAM(ids::kStepAsideList, LBN_SELCANCEL), 0);
    EXPECT_FALSE(removable());
    SendMessageW(ProgramList(), LB_SETCURSEL, 0, 0);
    SendMessageW(settings, WM_COMMAND, MAKEWPARAM(ids::kStepAsideList, LBN_SELCHANGE), 0);
    EXPECT_TRUE(removable());
    PostMessageW(settings, WM_COMMAND, ids::kStepAsideRemove, 0);
    ASSERT_TRUE(WaitFor([&] { return ListItems(ProgramList()).size() == 2; }));
    EXPECT_EQ(SendMessageW(ProgramList(), LB_GETCURSEL, 0, 0), 0) << "the next name is selected";
    PostMessageW(ProgramList(), WM_KEYDOWN, VK_DELETE, 0);
    ASSERT_TRUE(WaitFor([&] { return ListItems(ProgramList()).size() == 1; }));
    EXPECT_EQ(testsupport::Narrow(Joined(ListItems(ProgramList()))), "notepad.exe");

    // Cancel drops it all.
    PostMessageW(settings, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    OpenSettings();
    EXPECT_EQ(testsupport::Narrow(Joined(ListItems(ProgramList()))), "mstsc.exe;vmconnect.exe");
    EXPECT_FALSE(removable()) << "shown with nothing selected";
    EXPECT_EQ(ReadIni(), "[Tessivo]\r\nExcludedPrograms=mstsc.exe;vmconnect.exe\r\n");

    // Confirmed, the list is stored and in force at once.
    addThroughThePicker(true);
    PostMessageW(settings, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    EXPECT_NE(ReadIni().find("ExcludedPrograms=mstsc.exe;vmconnect.exe;notepad.exe\r\n"), std::string::npos)
        << ReadIni();
    ASSERT_TRUE(BringToFront(notepad_.hwnd()));
    EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }));
}

// Add a Program passes over the windows of a thread whose program it has
// named, without asking about them: a window of that program on another
// thread, and a program whose window comes after them all, are offered
// once each all the same.
TEST_F(StepAside, AddAProgramOffersEachProgramOnceBehindManyWindowsOfAnother)
{
    ASSERT_TRUE(notepad_.Start(100, 300, 500, 400));
    // The driver's window on a thread of its own, beneath the driver's
    // other windows and above notepad's.
    HANDLE shown = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD secondThread = 0;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* event) -> DWORD {
            HWND hwnd = CreateWindowExW(0, L"STATIC", L"Tessivo test second thread", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                        200, 200, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
            SetEvent(static_cast<HANDLE>(event));
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
            DestroyWindow(hwnd);
            return 0;
        },
        shown, 0, &secondThread);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(WaitForSingleObject(shown, 5000), WAIT_OBJECT_0);
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (int i = 0; i < 40; ++i)
        windows.push_back(std::make_unique<TestWindow>(20 + i * 10, 40 + i * 5, 300, 200));
    StartOn(tessivo_, "");
    OpenSettings();
    HWND picker = OpenPicker();
    EXPECT_NE(picker, nullptr);
    if (picker != nullptr) {
        const auto offered = ListItems(GetDlgItem(picker, ids::kProgramList));
        for (const wchar_t* name : {L"tessivo_driver.exe", L"notepad.exe"})
            EXPECT_EQ(std::count_if(offered.begin(), offered.end(),
                                    [&](const std::wstring& item) { return lstrcmpiW(item.c_str(), name) == 0; }),
                      1)
                << testsupport::Narrow(name) << " in " << testsupport::Narrow(Joined(offered));
        PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitFor([&] { return !IsWindow(picker); }));
    }
    PostThreadMessageW(secondThread, WM_QUIT, 0, 0);
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    CloseHandle(shown);
}

// The whole of the primary monitor, which Wine gives as its work area too.
RECT PrimaryMonitor()
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return monitor.rcMonitor;
}

// Gives a test window a title bar or takes it away, and puts it at r, as a
// game switching its mode or a browser going to its F11 view does.
void Reshape(HWND hwnd, bool caption, const RECT& r)
{
    SetWindowLongPtrW(hwnd, GWL_STYLE, (caption ? WS_OVERLAPPEDWINDOW : WS_POPUP) | WS_VISIBLE);
    SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    PumpFor(20);
}

// Long enough for several looks at the window in front (Wine tells of
// no change of the front, so the program asks every 100 ms).
constexpr DWORD kFrontLooksMs = 800;

TEST_F(StepAside, AFullScreenWindowInFrontHasTheKeysAndOnlyOneThatCoversTheWholeMonitorBare)
{
    const RECT monitor = PrimaryMonitor();
    // What the work area is beside a taskbar 40 pixels high.
    const RECT workArea = {monitor.left, monitor.top, monitor.right, monitor.bottom - 40};
    const struct {
        const char* what;
        const char* ini;
        const wchar_t* className;
        bool caption;
        RECT rect;
        bool free;
    } cases[] = {
        {"no title bar, the whole monitor", "", L"TessivoTestWindow", false, monitor, true},
        {"with a title bar, the whole monitor", "", L"TessivoTestWindow", true, monitor, false},
        {"no title bar, the work area only", "", L"TessivoTestWindow", false, workArea, false},
        {"the desktop", "", L"Progman", false, monitor, false},
        {"the setting off", "[Tessivo]\r\nStepAsideForFullScreen=0\r\n", L"TessivoTestWindow", false, monitor,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOn(tessivo_, c.ini, nullptr, "logon");
        TestWindow other(700, 300, 400, 300);
        ASSERT_TRUE(KeyWorksOn(other.hwnd()));
        {
            TestWindow window(100, 100, 400, 300, c.className);
            Reshape(window.hwnd(), c.caption, c.rect);
            ASSERT_TRUE(BringToFront(window.hwnd()));
            if (c.free) {
                EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }))
                    << Held(GridKeys(kCtrlWin, 0));
            } else {
                PumpFor(kFrontLooksMs);
                EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
            }
            ASSERT_TRUE(other.Foreground());
            EXPECT_TRUE(KeyWorksOn(other.hwnd())) << "another window in front";
            EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        }
        EXPECT_TRUE(tessivo_.MessageBoxes(L"Tessivo").empty()) << "nothing is shown";
        EXPECT_EQ(ShownBalloon(), L"");
        tessivo_.Stop();
    }
}

TEST_F(StepAside, AWindowThatGoesFullScreenWhileInFrontHasTheKeysUntilItComesBack)
{
    StartOn(tessivo_, "", nullptr, "logon");
    TestWindow window(300, 300, 400, 300);
    ASSERT_TRUE(KeyWorksOn(window.hwnd()));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Reshape(window.hwnd(), false, PrimaryMonitor());
        EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }))
            << "full screen in front: " << Held(GridKeys(kCtrlWin, 0));
        Reshape(window.hwnd(), true, Sized(300, 300, 400, 300));
        EXPECT_TRUE(KeyWorksOn(window.hwnd())) << "a window again";
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    }
    EXPECT_EQ(GetForegroundWindow(), window.hwnd()) << "the front never changed";
}

// Windows tells of every new window in front and of every move of the one
// in front, and then nothing asks. Wine tells of neither, so the driver
// tells as Windows would; once the program has heard both, it stops asking
// and hears of changes from these events alone.
TEST_F(StepAside, WhereTheSystemTellsOfTheFrontAndItsMovesTheEventsAloneDecide)
{
    const auto tell = [](DWORD event, HWND hwnd, LONG object = OBJID_WINDOW) {
        NotifyWinEvent(event, hwnd, object, CHILDID_SELF);
        PumpFor(50);
    };
    StartOn(tessivo_, "", nullptr, "logon");
    TestWindow window(300, 300, 400, 300);
    ASSERT_TRUE(KeyWorksOn(window.hwnd()));
    tell(EVENT_SYSTEM_FOREGROUND, window.hwnd());
    tell(EVENT_OBJECT_LOCATIONCHANGE, window.hwnd());
    PumpFor(300);

    Reshape(window.hwnd(), false, PrimaryMonitor());
    PumpFor(kFrontLooksMs);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10)) << "nothing told, nothing asked";
    tell(EVENT_OBJECT_LOCATIONCHANGE, window.hwnd(), OBJID_CARET);
    PumpFor(kFrontLooksMs);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10)) << "the caret's move is not the window's";
    tell(EVENT_OBJECT_LOCATIONCHANGE, window.hwnd());
    EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }))
        << "told of the move: " << Held(GridKeys(kCtrlWin, 0));

    // Back to a window, then another one comes to the front full screen.
    Reshape(window.hwnd(), true, Sized(300, 300, 400, 300));
    tell(EVENT_OBJECT_LOCATIONCHANGE, window.hwnd());
    ASSERT_TRUE(KeyWorksOn(window.hwnd()));
    TestWindow other(100, 100, 400, 300);
    Reshape(other.hwnd(), false, PrimaryMonitor());
    ASSERT_TRUE(BringToFront(other.hwnd()));
    PumpFor(kFrontLooksMs);
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10)) << "a new front, not told";
    tell(EVENT_SYSTEM_FOREGROUND, other.hwnd());
    EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == NoneHeld(10); }))
        << "told of the new front: " << Held(GridKeys(kCtrlWin, 0));
}

// Browse... on a file whose name the list cannot keep says so, and the
// picker stays open for another choice.
TEST_F(StepAside, BrowsingToANameTheListCannotKeepSaysSo)
{
    constexpr int kFileNameBox = 0x47c;  // cmb13
    const std::wstring file = dir_.File(L"a;b.exe");
    testsupport::WriteFileBytes(file, "MZ");
    StartOn(tessivo_, "[Tessivo]\r\nExcludedPrograms=mstsc.exe\r\n");
    OpenSettings();
    HWND picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    PostMessageW(picker, WM_COMMAND, ids::kProgramBrowse, 0);
    // The system's file dialog has the same title; its name box is cmb13.
    HWND browse = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND w : WindowsOf(tessivo_.pid(), L"#32770", L"Add a Program"))
            if (w != picker && IsShown(w))
                browse = w;
        return browse != nullptr && GetDlgItem(browse, kFileNameBox) != nullptr;
    }));
    DWORD_PTR result = 0;
    SendMessageTimeoutW(GetDlgItem(browse, kFileNameBox), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()),
                        SMTO_ABORTIFHUNG, 5000, &result);
    PostMessageW(browse, WM_COMMAND, IDOK, 0);
    HWND box = tessivo_.WaitMessageBox(L"Tessivo");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box), L"Tessivo can't keep a;b.exe in the list: a name there cannot hold a \";\", nor "
                                   L"be dots alone or the name of a device such as CON, NUL, COM1 or LPT1.");
    EXPECT_EQ(GetWindow(box, GW_OWNER), picker);
    Dismiss(box);
    ASSERT_TRUE(WaitFor([&] { return tessivo_.MessageBoxes(L"Tessivo").empty(); }));
    EXPECT_TRUE(IsWindow(picker) && IsShown(picker)) << "the picker stays for another choice";
    PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(picker); }));
    EXPECT_EQ(testsupport::Narrow(Joined(ListItems(ProgramList()))), "mstsc.exe");
    DeleteFileW(file.c_str());
}

}  // namespace
}  // namespace e2e
