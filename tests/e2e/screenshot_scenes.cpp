#include "screenshot_scenes.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "desktop.h"
#include "tessivo_ids.h"
#include "tessivo_process.h"
#include "win_test_support.h"

namespace e2e {

// Starts the program in the current directory and sets up one scene for a
// screenshot, then holds it for the given seconds.
int ShowScene(const std::string& scene, int seconds)
{
    wchar_t cwd[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, cwd);
    TessivoProcess tessivo;
    // As at logon: the start balloon of a start by hand would come up over
    // the scene a moment later. The balloon's own scene starts by hand.
    if (!tessivo.Start(scene == "start-balloon" ? "" : "logon", cwd) || !tessivo.WaitReady())
        return 1;
    HWND main = tessivo.MainWindow();
    HWND settings = tessivo.SettingsWindow();
    // A program with a window open, for the list of programs to add.
    Notepad notepad;
    if (scene == "settings" || scene == "settings-laptop") {
        PostMessageW(main, WM_COMMAND, ids::kTraySettings, 0);
        testsupport::WaitFor([&] { return IsShown(settings); });
        if (scene == "settings-laptop")
            Click(settings, ids::kLayoutLaptop);
    } else if (scene == "about" || scene == "about-link") {
        PostMessageW(main, WM_COMMAND, ids::kTrayAbout, 0);
        if (scene == "about-link") {
            // Tab from OK to the link, as a keyboard user reaches it.
            testsupport::WaitFor([&] { return IsShown(main) && GetForegroundWindow() == main; });
            testsupport::PumpFor(300);
            testsupport::PressChord(0, VK_TAB);
        }
    } else if (scene == "menu-file") {
        SetCursorPos(620, 400);
        PostTrayRightClick(main, 620, 400);
    } else if (scene == "menu-winx") {
        testsupport::PressChord(MOD_WIN, 'X');
    } else if (scene == "add-program") {
        notepad.Start(100, 300, 500, 400);
        PostMessageW(main, WM_COMMAND, ids::kTraySettings, 0);
        testsupport::WaitFor([&] { return IsShown(settings); });
        PostMessageW(settings, WM_COMMAND, ids::kStepAsideAdd, 0);
    } else if (scene == "key-warning") {
        // The laptop keys with Ctrl+Win, the default modifiers: Windows
        // uses some of them.
        PostMessageW(main, WM_COMMAND, ids::kTraySettings, 0);
        testsupport::WaitFor([&] { return IsShown(settings); });
        Click(settings, ids::kLayoutLaptop);
        PostMessageW(settings, WM_COMMAND, IDOK, 0);
    } else if (scene.rfind("tray-", 0) == 0) {
        // tray-0, tray-1, tray-2: confirm Settings with that colour;
        // tray-paused-0 to 2 then pause the keys.
        const bool paused = scene.rfind("tray-paused-", 0) == 0;
        PostMessageW(main, WM_COMMAND, ids::kTraySettings, 0);
        testsupport::WaitFor([&] { return IsShown(settings); });
        Click(settings, ids::kColorBlack + (scene.back() - '0'));
        PostMessageW(settings, WM_COMMAND, IDOK, 0);
        if (paused) {
            testsupport::WaitFor([&] { return !IsShown(settings); });
            PostMessageW(main, WM_COMMAND, ids::kTrayPause, 0);
        }
    }
    // Tell the screenshot script where to look: the window the scene is about.
    testsupport::PumpFor(500);
    HWND target = nullptr;
    if (scene.rfind("settings", 0) == 0)
        target = settings;
    else if (scene.rfind("about", 0) == 0)
        target = main;
    else if (scene.rfind("menu-", 0) == 0)
        target = OpenMenu(tessivo.pid());
    else if (scene == "add-program")
        testsupport::WaitFor([&] {
            // By its list, as its caption is in the language the program speaks.
            target = nullptr;
            for (HWND hwnd : WindowsOf(tessivo.pid(), L"#32770", nullptr))
                if (GetDlgItem(hwnd, ids::kProgramList) != nullptr)
                    target = hwnd;
            return target != nullptr && IsShown(target);
        });
    else if (scene == "key-warning")
        testsupport::WaitFor([&] {
            // The message box: the one dialog of the program with a Yes button.
            target = nullptr;
            for (HWND hwnd : WindowsOf(tessivo.pid(), L"#32770", nullptr))
                if (GetDlgItem(hwnd, IDYES) != nullptr && IsShown(hwnd))
                    target = hwnd;
            return target != nullptr;
        });
    else if (scene == "start-balloon")
        testsupport::WaitFor([&] {
            // The notification area's balloon, a tooltip of another process.
            target = nullptr;
            for (HWND hwnd = FindWindowW(L"tooltips_class32", nullptr); hwnd != nullptr;
                 hwnd = FindWindowExW(nullptr, hwnd, L"tooltips_class32", nullptr))
                if (IsShown(hwnd) && (GetWindowLongW(hwnd, GWL_STYLE) & TTS_BALLOON) != 0)
                    target = hwnd;
            return target != nullptr;
        });
    if (scene.rfind("tray-", 0) == 0) {
        target = FindWindowW(nullptr, L"Wine System Tray");
        // Wine's notification area draws a changed icon over the old one;
        // the pause mark is shown as a fresh start would draw it.
        if (scene.rfind("tray-paused-", 0) == 0)
            RedrawWindow(target, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    RECT r = {};
    if (target != nullptr && GetWindowRect(target, &r))
        std::printf("GEOMETRY %ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    std::fflush(stdout);
    testsupport::PumpFor(static_cast<DWORD>(seconds) * 1000);
    return 0;
}

}  // namespace e2e
