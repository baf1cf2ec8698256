// The driver's entry point. Besides running the tests it serves as the
// handler the tests register for web addresses, so that a link the program
// opens through the shell ends up in a file the tests can read.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "e2e_fixture.h"
#include "tessivo_process.h"
#include "win_test_support.h"

namespace {

// Starts the program in the current directory and sets up one scene for a
// screenshot, then holds it for the given seconds.
int ShowScene(const std::string& scene, int seconds)
{
    wchar_t cwd[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, cwd);
    e2e::TessivoProcess tessivo;
    if (!tessivo.Start("", cwd) || !tessivo.WaitReady())
        return 1;
    HWND main = tessivo.MainWindow();
    HWND settings = tessivo.SettingsWindow();
    if (scene == "settings" || scene == "settings-laptop") {
        PostMessageW(main, WM_COMMAND, 40017, 0);
        testsupport::WaitFor([&] { return e2e::IsShown(settings); });
        if (scene == "settings-laptop")
            e2e::Click(settings, 1002);
    } else if (scene == "about") {
        PostMessageW(main, WM_COMMAND, 40018, 0);
    } else if (scene == "menu-file") {
        SetCursorPos(620, 400);
        PostMessageW(main, WM_APP + 100, 0, WM_RBUTTONUP);
    } else if (scene == "menu-winx") {
        testsupport::PressChord(MOD_WIN, 'X');
    } else if (scene.rfind("tray-", 0) == 0) {
        // tray-0, tray-1, tray-2: confirm Settings with that colour.
        PostMessageW(main, WM_COMMAND, 40017, 0);
        testsupport::WaitFor([&] { return e2e::IsShown(settings); });
        e2e::Click(settings, 1008 + (scene[5] - '0'));
        PostMessageW(settings, WM_COMMAND, IDOK, 0);
    }
    // Tell the screenshot script where to look: the window the scene is about.
    testsupport::PumpFor(500);
    HWND target = nullptr;
    if (scene.rfind("settings", 0) == 0)
        target = settings;
    else if (scene == "about")
        target = main;
    else if (scene.rfind("menu-", 0) == 0)
        target = e2e::OpenMenu(tessivo.pid());
    if (scene.rfind("tray-", 0) == 0)
        target = FindWindowW(nullptr, L"Wine System Tray");
    RECT r = {};
    if (target != nullptr && GetWindowRect(target, &r))
        std::printf("GEOMETRY %ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
    std::fflush(stdout);
    testsupport::PumpFor(static_cast<DWORD>(seconds) * 1000);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--scene") == 0)
        return ShowScene(argv[2], argc >= 4 ? std::atoi(argv[3]) : 4);
    if (argc >= 3 && std::strcmp(argv[1], "--record-url") == 0) {
        const std::wstring path = e2e::OpenedUrlsFile();
        HANDLE h = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_ALWAYS, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return 1;
        const std::string line = std::string(argv[2]) + "\n";
        DWORD written = 0;
        WriteFile(h, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(h);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
