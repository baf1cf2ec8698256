// The menus and a grid key driven the way a person drives them: real key
// presses and clicks through the X server of this Wine session (xdotool),
// against Wine's notepad. SendInput goes to Wine's foreground window; real
// keys go to the window that holds the X focus, which a hidden window never
// does, so only this shows whether a menu answers the keyboard.
#include "e2e_fixture.h"

#include "program_resources.h"

#include <functional>

namespace e2e {
namespace {

using testsupport::PumpFor;
using testsupport::WaitFor;

// Wine's own export names the Unix file behind a Windows path.
std::string UnixPathOf(const std::wstring& path)
{
    using Convert = char*(CDECL*)(const wchar_t*);
    auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    char* unix = convert != nullptr ? convert(path.c_str()) : nullptr;
    if (unix == nullptr)
        return std::string();
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

// Runs xdotool with the arguments and waits for it. Wine starts a Unix
// program given by its path (it inherits this session's DISPLAY) but hands
// back no process handle, so a shell around it leaves xdotool's exit status
// in a file when it is done.
bool Xdotool(const std::wstring& args)
{
    static unsigned calls = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);  // in this session's own prefix
    const std::wstring markerPath = temp + (L"xdotool-" + std::to_wstring(++calls) + L".status");
    const std::string marker = UnixPathOf(markerPath);
    if (marker.empty())
        return false;
    std::wstring commandLine = L"/bin/sh -c \"/usr/bin/xdotool " + args + L"; echo $? > '" +
                              std::wstring(marker.begin(), marker.end()) + L"'\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    if (pi.hProcess != nullptr)
        CloseHandle(pi.hProcess);
    if (pi.hThread != nullptr)
        CloseHandle(pi.hThread);
    std::string status;
    const bool done = WaitFor([&] {
        status = testsupport::ReadFileBytes(markerPath);
        return !status.empty() && status.back() == '\n';
    });
    DeleteFileW(markerPath.c_str());
    // Let the keys and clicks reach the programs before the next step.
    PumpFor(150);
    return done && status == "0\n";
}

bool ClickAt(POINT pt, int button)
{
    return Xdotool(L"mousemove " + std::to_wstring(pt.x) + L" " + std::to_wstring(pt.y) + L" click " +
                   std::to_wstring(button));
}

// An edit control's text, asked of its own thread (GetWindowText from
// another process reads only a caption).
std::wstring EditText(HWND edit)
{
    wchar_t text[256] = L"";
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
    return text;
}

POINT CentreOf(HWND hwnd)
{
    RECT r = {};
    GetClientRect(hwnd, &r);
    POINT pt = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(hwnd, &pt);
    return pt;
}

RECT RectOf(HWND hwnd)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    return r;
}

// The laptop layout's top-right key, as real key presses.
constexpr wchar_t kTopRightKey[] = L"keydown ctrl keydown super key 9 keyup super keyup ctrl";

// A copy of the driver's window at 700, 300, brought to the front by real
// clicks: after a real click into a window of the driver itself, Wine 8
// printed nothing more of the driver's results.
bool ClickIntoProgram(ProgramWindow& program, const std::wstring& folder, const wchar_t* fileName)
{
    if (!program.Start(folder, fileName))
        return false;
    SetWindowPos(program.hwnd(), nullptr, 700, 300, 400, 300, SWP_NOZORDER);
    const POINT pt = CentreOf(program.hwnd());
    return WaitFor([&] {
        return ClickAt(pt, 1) && WaitFor([&] { return GetForegroundWindow() == program.hwnd(); }, 1000);
    });
}

// The top-right key moved the window, which stood at 700, 300, into its cell.
bool MovedTopRight(HWND hwnd)
{
    const RECT work = WorkAreaAt(700, 300);
    return WaitFor([&] {
        const RECT r = RectOf(hwnd);
        return r.right == work.right && r.top == work.top;
    });
}

class RealInput : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        ASSERT_TRUE(testsupport::FileExists(L"Z:\\usr\\bin\\xdotool")) << "xdotool is missing";
        StartOn(tessivo_, "", L"win7");
        StartNotepad();
    }
    void TearDown() override
    {
        TerminateChildrenOf(tessivo_.pid());
        tessivo_.Stop();
        notepad_.End();
        E2E::TearDown();
    }

    // Away from the notification area at the top-left, and left of the
    // Settings dialog in the middle of the screen.
    void StartNotepad()
    {
        ASSERT_TRUE(notepad_.Start(100, 300, 500, 400));
        notepadWindow_ = notepad_.hwnd();
    }

    // A real click into notepad: it holds the foreground and the X focus.
    // A tool started by an earlier step may still stand over it for a moment.
    void FocusNotepad()
    {
        const POINT pt = CentreOf(notepadWindow_);
        ASSERT_TRUE(WaitFor([&] { return GetAncestor(WindowFromPoint(pt), GA_ROOT) == notepadWindow_; }));
        // A window that comes up late may take the foreground back once.
        ASSERT_TRUE(WaitFor([&] {
            return ClickAt(pt, 1) && WaitFor([&] { return GetForegroundWindow() == notepadWindow_; }, 1000);
        }));
    }

    HWND WaitMenu()
    {
        HWND menu = nullptr;
        WaitFor([&] { return (menu = OpenMenu(tessivo_.pid())) != nullptr; });
        return menu;
    }

    bool MenuGone()
    {
        return WaitFor([&] { return OpenMenu(tessivo_.pid()) == nullptr; });
    }

    bool StartedChild(const wchar_t* exe)
    {
        return WaitFor([&] {
            for (const Child& c : ChildrenOf(tessivo_.pid()))
                if (lstrcmpiW(c.exe.c_str(), exe) == 0)
                    return true;
            return false;
        });
    }

    // Our icon is the only one in Wine's notification area, at its client
    // area's top-left.
    void RightClickTrayIcon()
    {
        HWND tray = FindWindowW(nullptr, L"Wine System Tray");
        ASSERT_NE(tray, nullptr);
        POINT pt = {GetSystemMetrics(SM_CXSMICON) / 2 + 2, GetSystemMetrics(SM_CYSMICON) / 2 + 2};
        ClientToScreen(tray, &pt);
        ASSERT_TRUE(ClickAt(pt, 3));
    }

    // Presses real keys, then the letter z, and waits until letterShown
    // sees it in the window in front: that window has had the keys then, and
    // a hot key among them, had the program held it, would be in the
    // program's queue. A move the program then asked of the window is done
    // once the window has answered a message sent after the barrier.
    bool KeysThenLetter(const wchar_t* keys, HWND front, const std::function<bool()>& letterShown)
    {
        DWORD_PTR answer = 0;
        return Xdotool(std::wstring(keys) + L" type z") && WaitFor(letterShown) && tessivo_.Barrier() &&
               SendMessageTimeoutW(front, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &answer) != 0;
    }

    TessivoProcess tessivo_;
    Notepad notepad_;
    HWND notepadWindow_ = nullptr;
};

const wchar_t kWinX[] = L"keydown super key x keyup super";

TEST_F(RealInput, EscapeClosesTheQuickLinkMenuAndGivesNotepadBack)
{
    FocusNotepad();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(Xdotool(kWinX));
        ASSERT_NE(WaitMenu(), nullptr);
        ASSERT_TRUE(Xdotool(L"key Escape"));
        EXPECT_TRUE(MenuGone());
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == notepadWindow_; }));
    }
    EXPECT_TRUE(ChildrenOf(tessivo_.pid()).empty()) << "dismissing runs no command";
}

// A menu of ours closed from the keyboard leaves the keyboard where it was:
// typing goes on into the window the user was in, at once.
TEST_F(RealInput, TypingGoesOnIntoNotepadAfterAMenuIsClosed)
{
    HWND edit = FindWindowExW(notepadWindow_, nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    FocusNotepad();
    ASSERT_TRUE(Xdotool(L"type ab"));
    ASSERT_TRUE(WaitFor([&] { return EditText(edit) == L"ab"; })) << testsupport::Narrow(EditText(edit));
    const struct {
        const char* menu;
        std::function<void()> open;
        const wchar_t* typed;
    } cases[] = {
        {"Win+X", [&] { ASSERT_TRUE(Xdotool(kWinX)); }, L"abc"},
        {"Win+X again", [&] { ASSERT_TRUE(Xdotool(kWinX)); }, L"abcd"},
        // The tray menu as the keyboard opens it (Shift+F10 on the icon).
        {"the tray menu", [&] { PostTrayEvent(tessivo_.MainWindow(), WM_CONTEXTMENU, 600, 400); }, L"abcde"},
    };
    const wchar_t* next[] = {L"type c", L"type d", L"type e"};
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        c.open();
        ASSERT_NE(WaitMenu(), nullptr);
        ASSERT_TRUE(Xdotool(L"key Escape"));
        ASSERT_TRUE(MenuGone());
        EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == notepadWindow_; }));
        ASSERT_TRUE(Xdotool(next[i++]));
        EXPECT_TRUE(WaitFor([&] { return EditText(edit) == c.typed; })) << testsupport::Narrow(EditText(edit));
    }
}

// With notepad listed, a real Ctrl+Windows+9 in notepad is notepad's; a
// real click into another program's window gives the key back to Tessivo.
// The laptop layout: whatever Num Lock an earlier test left.
TEST_F(RealInput, AListedProgramGetsTheRealKeysAndAClickElsewhereGivesThemBack)
{
    tessivo_.Stop();
    StartOn(tessivo_, "[Tessivo]\r\nKeyboardLayout=1\r\nExcludedPrograms=notepad.exe\r\n", L"win7");
    HWND edit = FindWindowExW(notepadWindow_, nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    FocusNotepad();
    const RECT before = RectOf(notepadWindow_);
    ASSERT_TRUE(KeysThenLetter(kTopRightKey, notepadWindow_, [&] { return EditText(edit) == L"z"; }))
        << testsupport::Narrow(EditText(edit));
    const RECT after = RectOf(notepadWindow_);
    EXPECT_TRUE(EqualRect(&before, &after)) << "notepad's key: " << Describe(after);

    ProgramWindow other;
    ASSERT_TRUE(ClickIntoProgram(other, dir_.path(), L"other.exe"));
    ASSERT_TRUE(Xdotool(kTopRightKey));
    EXPECT_TRUE(MovedTopRight(other.hwnd())) << Describe(RectOf(other.hwnd()));
}

// A window of another program that goes full screen while in front, as a
// browser at F11 does, gets a real Ctrl+Windows+9; back as a window, the
// key is Tessivo's again. Full screen here sticks out a little on every
// side, so the key would move it had Tessivo kept it.
TEST_F(RealInput, AFullScreenWindowGetsTheRealKeysAndGivesThemBackAsAWindow)
{
    tessivo_.Stop();
    StartOn(tessivo_, "[Tessivo]\r\nKeyboardLayout=1\r\n", L"win7");
    const auto reshape = [](HWND hwnd, LONG_PTR style, const RECT& r) {
        SetWindowLongPtrW(hwnd, GWL_STYLE, style | WS_VISIBLE);
        SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    };
    ProgramWindow browser;
    ASSERT_TRUE(ClickIntoProgram(browser, dir_.path(), L"browser.exe"));
    HWND hwnd = browser.hwnd();

    const RECT monitor = Sized(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const RECT fullScreen = {monitor.left - 8, monitor.top - 8, monitor.right + 8, monitor.bottom + 8};
    reshape(hwnd, WS_POPUP, fullScreen);
    const auto isFullScreen = [&] {
        const RECT r = RectOf(hwnd);
        return EqualRect(&r, &fullScreen) != FALSE;
    };
    ASSERT_TRUE(WaitFor(isFullScreen));
    ASSERT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 1)) == NoneHeld(10); }));
    // The key, then a letter the test window adds to its caption.
    ASSERT_TRUE(KeysThenLetter(kTopRightKey, hwnd, [&] {
        const std::wstring caption = WindowText(hwnd);
        return !caption.empty() && caption.back() == L'z';
    }));
    EXPECT_TRUE(isFullScreen()) << "the full-screen window's key: " << Describe(RectOf(hwnd));

    reshape(hwnd, WS_OVERLAPPEDWINDOW, Sized(700, 300, 400, 300));
    // Several looks at the front (every 100 ms under Wine) before the keys
    // are probed: a probe holds a key for a moment, and one that met the
    // program taking its keys back would keep that key from it.
    testsupport::PumpFor(800);
    ASSERT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 1)) == AllHeld(10); }));
    ASSERT_TRUE(Xdotool(kTopRightKey));
    EXPECT_TRUE(MovedTopRight(hwnd)) << Describe(RectOf(hwnd));
}

// The tray menu as a mouse user opens it: a real right click on the icon
// in Wine's notification area, then Escape. Typing goes on into notepad,
// and the next grid key moves notepad, never the hidden About box.
TEST_F(RealInput, TheTrayMenuOpenedByARightClickGivesNotepadBackTheKeyboardAndTheKeys)
{
    HWND edit = FindWindowExW(notepadWindow_, nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    FocusNotepad();
    // The keypad's digits for the grid key, and Num Lock off again for the
    // tests after this one, however this one ends.
    ASSERT_TRUE(Xdotool(L"key Num_Lock"));
    struct NumLockOff {
        ~NumLockOff() { Xdotool(L"key Num_Lock"); }
    } numLockOff;
    ASSERT_TRUE(Xdotool(L"type ab"));
    ASSERT_TRUE(WaitFor([&] { return EditText(edit) == L"ab"; })) << testsupport::Narrow(EditText(edit));
    RightClickTrayIcon();
    ASSERT_NE(WaitMenu(), nullptr);
    ASSERT_TRUE(Xdotool(L"key Escape"));
    ASSERT_TRUE(MenuGone());
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == notepadWindow_; }));
    ASSERT_TRUE(Xdotool(L"type cd"));
    EXPECT_TRUE(WaitFor([&] { return EditText(edit) == L"abcd"; })) << testsupport::Narrow(EditText(edit));

    ASSERT_TRUE(Xdotool(L"keydown ctrl keydown super key KP_7 keyup super keyup ctrl"));
    const RECT work = WorkAreaAt(300, 500);
    EXPECT_TRUE(WaitFor([&] {
        RECT r = {};
        GetWindowRect(notepadWindow_, &r);
        return r.left == work.left && r.top == work.top;
    })) << "notepad at the top-left cell";
    EXPECT_FALSE(IsShown(tessivo_.MainWindow())) << "the key showed the hidden About box";
    EXPECT_TRUE(ChildrenOf(tessivo_.pid()).empty()) << "dismissing runs no command";
}

TEST_F(RealInput, TheKeyboardChoosesAQuickLinkItem)
{
    const struct {
        const wchar_t* keys;
        const wchar_t* started;
    } cases[] = {
        {L"key c", L"cmd.exe"},                 // the access key of "&Command Prompt"
        {L"key Up Up Up Up Up Return", L"control.exe"},  // up from the bottom to "Control Panel"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testsupport::Narrow(c.keys));
        FocusNotepad();
        ASSERT_TRUE(Xdotool(kWinX));
        ASSERT_NE(WaitMenu(), nullptr);
        ASSERT_TRUE(Xdotool(c.keys));
        EXPECT_TRUE(MenuGone());
        EXPECT_TRUE(StartedChild(c.started));
        TerminateChildrenOf(tessivo_.pid());
    }
}

TEST_F(RealInput, TheTrayMenuAnswersTheKeyboard)
{
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        RightClickTrayIcon();
        ASSERT_NE(WaitMenu(), nullptr);
        ASSERT_TRUE(Xdotool(L"key Escape"));
        EXPECT_TRUE(MenuGone());
    }
    RightClickTrayIcon();
    ASSERT_NE(WaitMenu(), nullptr);
    ASSERT_TRUE(Xdotool(L"key a"));  // "&About"
    EXPECT_TRUE(MenuGone());
    EXPECT_TRUE(WaitFor([&] { return IsShown(tessivo_.MainWindow()); }));
}

TEST_F(RealInput, AKeypadGridKeyMovesNotepadWithNumLockOnAndUndoPutsItBack)
{
    FocusNotepad();
    // The X server starts with Num Lock off; with it off the keypad sends
    // Home, Up and the like instead of digits.
    ASSERT_TRUE(Xdotool(L"key Num_Lock"));
    const auto notepadRect = [&] {
        RECT r = {};
        GetWindowRect(notepadWindow_, &r);
        return r;
    };
    const RECT before = notepadRect();
    ASSERT_TRUE(Xdotool(L"keydown ctrl keydown super key KP_9 keyup super keyup ctrl"));
    const RECT work = WorkAreaAt(600, 400);
    EXPECT_TRUE(WaitFor([&] { return notepadRect().right == work.right && notepadRect().top == work.top; }))
        << "notepad at the top-right cell";
    ASSERT_TRUE(Xdotool(L"keydown ctrl keydown super key KP_Decimal keyup super keyup ctrl"));
    EXPECT_TRUE(WaitFor([&] {
        const RECT r = notepadRect();
        return EqualRect(&r, &before) != FALSE;
    })) << "undo: back where it stood";
}

// The fill chord pressed on the X server's keyboard, by key codes (xdotool
// would toggle Num Lock around a keypad key sym of its own): keypad 9 with
// Num Lock off, keypad 1 with it on, and the laptop layout's U.
TEST_F(RealInput, TheFillChordFillsTheCellOnBothLayouts)
{
    const auto notepadRect = [&] {
        RECT r = {};
        GetWindowRect(notepadWindow_, &r);
        return r;
    };
    const auto fillsCell = [&](int column, int row) {
        const RECT w = WorkAreaAt(600, 400);
        const int cx = w.right - w.left, cy = w.bottom - w.top;
        const RECT cell = {w.left + cx * column / 3, w.top + cy * row / 3, w.left + cx * (column + 1) / 3,
                           w.top + cy * (row + 1) / 3};
        return WaitFor([&] {
            const RECT r = notepadRect();
            return EqualRect(&r, &cell) != FALSE;
        });
    };
    // Control_L 37, Super_L 133, Shift_L 50; KP_9 81, KP_1 87, Num_Lock 77, u 30.
    const auto chord = [](const wchar_t* key) {
        return Xdotool(std::wstring(L"keydown 37 keydown 133 keydown 50 key ") + key + L" keyup 50 keyup 133 keyup 37");
    };
    FocusNotepad();
    ASSERT_TRUE(chord(L"81"));
    EXPECT_TRUE(fillsCell(2, 0)) << "keypad 9, Num Lock off: at " << Describe(notepadRect());
    ASSERT_TRUE(Xdotool(L"key 77"));
    ASSERT_TRUE(chord(L"87"));
    EXPECT_TRUE(fillsCell(0, 2)) << "keypad 1, Num Lock on: at " << Describe(notepadRect());
    ASSERT_TRUE(Xdotool(L"key 77"));

    tessivo_.Stop();
    StartOn(tessivo_, "[Tessivo]\r\nKeyboardLayout=1\r\n", L"win7");
    FocusNotepad();
    ASSERT_TRUE(chord(L"30"));
    EXPECT_TRUE(fillsCell(0, 1)) << "laptop U: at " << Describe(notepadRect());
    EXPECT_EQ(EditText(FindWindowExW(notepadWindow_, nullptr, L"Edit", nullptr)), L"") << "nothing typed";
}

// Settings edited by hand that name no modifier (or only Shift) must never
// turn letters or keypad digits into hot keys: every character typed reaches
// notepad, and none ends the program.
TEST_F(RealInput, StoredSettingsWithoutAModifierNeverTakeTheTyping)
{
    const struct {
        const char* ini;
        const wchar_t* keys;
        const wchar_t* typed;
    } cases[] = {
        {"[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=\r\n", L"type 'Hello, I am Jim'", L"Hello, I am Jim"},
        {"[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=0\r\n", L"type 'look, mum'", L"look, mum"},
        {"[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=4\r\n", L"type 'Open Jobs Monday'", L"Open Jobs Monday"},
        {"[Tessivo]\r\nKeyboardLayout=1\r\nModifiers=16384\r\n", L"type 'you know'", L"you know"},
        // Num Lock on for the keypad's digits, and off again after them.
        {"[Tessivo]\r\nKeyboardLayout=0\r\nModifiers=0\r\n", L"key Num_Lock KP_7 KP_5 KP_3 KP_0 Num_Lock", L"7530"},
    };
    HWND edit = FindWindowExW(notepadWindow_, nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini);
        tessivo_.Stop();
        StartOn(tessivo_, c.ini, L"win7");
        SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        FocusNotepad();
        ASSERT_TRUE(Xdotool(c.keys));
        EXPECT_TRUE(WaitFor([&] { return EditText(edit) == c.typed; })) << testsupport::Narrow(EditText(edit));
        EXPECT_FALSE(tessivo_.Exited(0)) << "a quit key without a modifier ended it";
    }
}

// The dialogs as any Windows dialog answers the keyboard.
class RealInputDialogs : public RealInput {
protected:
    bool FocusIs(HWND dialog, int id)
    {
        return WaitFor([&] { return FocusedId(dialog) == id; }, 5000);
    }
    // Opens a dialog from the tray menu's command and gives it the X focus
    // with a real click on its caption.
    HWND Open(UINT command, HWND dialog)
    {
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, command, 0);
        EXPECT_TRUE(WaitFor([&] { return IsShown(dialog); }));
        // Wine maps the X window a moment after the window is shown; on a
        // loaded machine a click can come first and land on what is beneath,
        // so the click is repeated, as a person would, until it takes.
        bool front = false;
        for (int attempt = 0; attempt < 5 && !front; ++attempt) {
            RECT r = {};
            GetWindowRect(dialog, &r);
            EXPECT_TRUE(ClickAt(POINT{(r.left + r.right) / 2, r.top + GetSystemMetrics(SM_CYCAPTION) / 2}, 1));
            front = WaitFor([&] { return GetForegroundWindow() == dialog; }, 3000);
        }
        EXPECT_TRUE(front) << "the dialog never took the focus from a click on its caption";
        return dialog;
    }
    bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
    // Tab to the control with this identifier. A key typed while a process
    // just started (the browser a link opened) still holds the X focus is
    // lost, so Tab is pressed again, as a person would, while the focus
    // has not moved at all; it never passes the control it aims at.
    bool TabTo(HWND dialog, int id)
    {
        const int from = FocusedId(dialog);
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (!Xdotool(L"key Tab"))
                return false;
            if (WaitFor([&] { return FocusedId(dialog) != from; }, 3000))
                return FocusIs(dialog, id);
        }
        return false;
    }
};

TEST_F(RealInputDialogs, TheArrowKeysMoveAndWrapWithinEachRadioGroup)
{
    HWND settings = Open(ids::kTraySettings, tessivo_.SettingsWindow());
    ASSERT_TRUE(FocusIs(settings, ids::kLayoutDefault));
    const struct {
        const wchar_t* keys;
        int focus;
    } steps[] = {
        {L"key Right", ids::kLayoutLaptop},
        {L"key Right", ids::kLayoutDefault},  // wraps: the picture is no stop
        {L"key Left", ids::kLayoutLaptop},
        {L"key alt+g", ids::kColorGray},
        {L"key Right", ids::kColorWhite},
        {L"key Right", ids::kColorBlack},  // wraps: OK is not in the group
        {L"key Left", ids::kColorWhite},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testsupport::Narrow(s.keys));
        ASSERT_TRUE(Xdotool(s.keys));
        EXPECT_TRUE(FocusIs(settings, s.focus)) << "focus on " << FocusedId(settings);
        EXPECT_TRUE(Checked(settings, s.focus)) << "the focused radio button is the checked one";
    }
    // Tab leaves the colour group for the list of programs, and comes back
    // to the checked colour with Shift+Tab.
    ASSERT_TRUE(Xdotool(L"key Tab"));
    EXPECT_TRUE(FocusIs(settings, ids::kStepAsideList));
    ASSERT_TRUE(Xdotool(L"key shift+Tab"));
    EXPECT_TRUE(FocusIs(settings, ids::kColorWhite));
    // The list's group label takes the keyboard to the list.
    ASSERT_TRUE(Xdotool(L"key alt+k"));
    EXPECT_TRUE(FocusIs(settings, ids::kStepAsideList)) << "focus on " << FocusedId(settings);
}

// Each showing starts as the first: the focus on the layout's checked
// button and Enter is OK, whichever control the user left it on, Add a
// Program's button among them.
TEST_F(RealInputDialogs, ReopenedAfterEscapeSettingsStartsAsAtItsFirstShowing)
{
    HWND settings = Open(ids::kTraySettings, tessivo_.SettingsWindow());
    ASSERT_TRUE(FocusIs(settings, ids::kLayoutDefault));
    ASSERT_TRUE(Xdotool(L"key alt+g"));
    ASSERT_TRUE(FocusIs(settings, ids::kColorGray));
    ASSERT_TRUE(Xdotool(L"key Escape"));
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    Open(ids::kTraySettings, settings);
    EXPECT_TRUE(Checked(settings, ids::kColorBlack)) << "Escape dropped the choice";
    EXPECT_TRUE(FocusIs(settings, ids::kLayoutDefault)) << "focus on " << FocusedId(settings);

    // Alt+O is Add a Program's button; Escape there, then in Settings.
    const auto picker = [&] {
        const auto found = WindowsOf(tessivo_.pid(), L"#32770", L"Add a Program");
        return found.empty() || !IsShown(found[0]) ? nullptr : found[0];
    };
    ASSERT_TRUE(Xdotool(L"key alt+o"));
    ASSERT_TRUE(WaitFor([&] { return picker() != nullptr; }));
    ASSERT_TRUE(Xdotool(L"key Escape"));
    ASSERT_TRUE(WaitFor([&] { return picker() == nullptr; }));
    ASSERT_TRUE(FocusIs(settings, ids::kStepAsideAdd));
    ASSERT_TRUE(Xdotool(L"key Escape"));
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    Open(ids::kTraySettings, settings);
    EXPECT_TRUE(FocusIs(settings, ids::kLayoutDefault)) << "focus on " << FocusedId(settings);
    EXPECT_EQ(LOWORD(SendMessageW(settings, DM_GETDEFID, 0, 0)), IDOK);
    ASSERT_TRUE(Xdotool(L"key Return"));
    EXPECT_TRUE(WaitFor([&] { return !IsShown(settings); })) << "Enter is OK";
    EXPECT_EQ(picker(), nullptr) << "Enter opened Add a Program";
}

// The language box from the keyboard: its label's access key, the arrows
// on the closed box and in its open list; Escape forgets the choice, OK
// stores its tag, and the dialog goes on speaking the language it started in.
TEST_F(RealInputDialogs, TheLanguageBoxChoosesWithKeysAndOkStoresTheTag)
{
    HWND settings = Open(ids::kTraySettings, tessivo_.SettingsWindow());
    const auto entry = [&] {
        return static_cast<int>(SendDlgItemMessageW(settings, ids::kLanguageBox, CB_GETCURSEL, 0, 0));
    };
    const auto dropped = [&] {
        return SendDlgItemMessageW(settings, ids::kLanguageBox, CB_GETDROPPEDSTATE, 0, 0) != 0;
    };
    ASSERT_TRUE(FocusIs(settings, ids::kLayoutDefault));
    ASSERT_TRUE(Xdotool(L"key alt+e"));
    ASSERT_TRUE(FocusIs(settings, ids::kLanguageBox)) << "focus on " << FocusedId(settings);
    EXPECT_EQ(entry(), 0) << "Windows' choice, as nothing is stored";
    ASSERT_TRUE(Xdotool(L"key Down key Down"));
    EXPECT_TRUE(WaitFor([&] { return entry() == 2; })) << entry();
    ASSERT_TRUE(Xdotool(L"key alt+Down"));
    ASSERT_TRUE(WaitFor(dropped));
    ASSERT_TRUE(Xdotool(L"key Down key Return"));
    EXPECT_TRUE(WaitFor([&] { return !dropped(); }));
    EXPECT_EQ(entry(), 3);
    EXPECT_TRUE(IsShown(settings)) << "Enter in the open list only closes it";

    ASSERT_TRUE(Xdotool(L"key Escape"));
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); }));
    Open(ids::kTraySettings, settings);
    EXPECT_EQ(entry(), 0) << "Escape dropped the choice";

    const std::wstring caption = testsupport::ShownDialog(settings).caption;
    ASSERT_TRUE(Xdotool(L"key alt+e"));
    ASSERT_TRUE(FocusIs(settings, ids::kLanguageBox));
    ASSERT_TRUE(Xdotool(L"key End key Up"));  // the one before the last: Japanese
    EXPECT_TRUE(WaitFor([&] { return entry() == 5; })) << entry();
    ASSERT_TRUE(Xdotool(L"key Return"));
    ASSERT_TRUE(WaitFor([&] { return !IsShown(settings); })) << "Enter on the closed box is OK";
    EXPECT_NE(ReadIni().find("Language=ja-JP\r\n"), std::string::npos) << ReadIni();
    Open(ids::kTraySettings, settings);
    EXPECT_EQ(entry(), 5);
    EXPECT_EQ(testsupport::ShownDialog(settings).caption, caption) << "it applies at the next start";
}

TEST_F(RealInputDialogs, EnterAndEscapeCloseTheAboutBox)
{
    HWND about = tessivo_.MainWindow();
    for (const wchar_t* key : {L"key Return", L"key Escape"}) {
        SCOPED_TRACE(testsupport::Narrow(key));
        Open(ids::kTrayAbout, about);
        EXPECT_TRUE(FocusIs(about, IDCANCEL)) << "OK, the box's default button";
        ASSERT_TRUE(Xdotool(key));
        EXPECT_TRUE(WaitFor([&] { return !IsShown(about); }));
    }
}

TEST_F(RealInputDialogs, TabReachesTheAboutLinkAndEnterOrSpaceFollowsIt)
{
    RegisterUrlRecorder();
    const auto recorded = [] { return testsupport::ReadFileBytes(OpenedUrlsFile()); };
    HWND about = tessivo_.MainWindow();
    Open(ids::kTrayAbout, about);
    ASSERT_TRUE(FocusIs(about, IDCANCEL));
    ASSERT_TRUE(Xdotool(L"key Tab"));
    EXPECT_TRUE(FocusIs(about, ids::kLink)) << "the link is a tab stop before OK";
    for (const wchar_t* key : {L"key Return", L"key space"}) {
        SCOPED_TRACE(testsupport::Narrow(key));
        const size_t before = recorded().size();
        ASSERT_TRUE(Xdotool(key));
        EXPECT_TRUE(WaitFor([&] { return recorded().size() > before; })) << "opened as a click opens it";
        EXPECT_TRUE(WaitFor([&] { return !ProcessRunning(L"tessivo_driver.exe"); }));
        EXPECT_TRUE(IsShown(about)) << "the box stays open";
        // The browser took the foreground; back in the box, the focus is
        // where the user left it.
        Open(ids::kTrayAbout, about);
        EXPECT_TRUE(FocusIs(about, ids::kLink));
    }
    const std::string address = testsupport::Narrow(WindowText(GetDlgItem(about, ids::kLink)));
    EXPECT_EQ(recorded(), address + "\n" + address + "\n");
    EXPECT_TRUE(TabTo(about, IDCANCEL));
}

TEST_F(RealInputDialogs, ADoubleClickOnTheIconBringsSettingsFromBehindNotepad)
{
    HWND settings = Open(ids::kTraySettings, tessivo_.SettingsWindow());
    FocusNotepad();
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == notepadWindow_; }));
    HWND tray = FindWindowW(nullptr, L"Wine System Tray");
    ASSERT_NE(tray, nullptr);
    POINT pt = {GetSystemMetrics(SM_CXSMICON) / 2 + 2, GetSystemMetrics(SM_CYSMICON) / 2 + 2};
    ClientToScreen(tray, &pt);
    ASSERT_TRUE(Xdotool(L"mousemove " + std::to_wstring(pt.x) + L" " + std::to_wstring(pt.y) +
                        L" click --repeat 2 --delay 80 1"));
    EXPECT_TRUE(WaitFor([&] { return GetForegroundWindow() == settings; }));
}

}  // namespace
}  // namespace e2e
