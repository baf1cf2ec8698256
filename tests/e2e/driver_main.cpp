// The driver's entry point. Besides running the tests it serves as the
// handler the tests register for web addresses, so that a link the program
// opens through the shell ends up in a file the tests can read, it sets up
// the scenes the README's screenshots show, and a copy of it under another
// name plays a program with a window ("--window", until it is ended).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop.h"
#include "screenshot_scenes.h"
#include "tessivo_process.h"

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--scene") == 0)
        return e2e::ShowScene(argv[2], argc >= 4 ? std::atoi(argv[3]) : 4);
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
    if (argc >= 2 && std::strcmp(argv[1], "--window") == 0) {
        e2e::TestWindow window(100, 100, 500, 400);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
        return 0;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
