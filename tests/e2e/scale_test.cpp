// The program at another scale: per-monitor aware even where the system
// turns its manifest down, and its pictures drawn for the scale. Wine reads
// the scale (LogPixels) and whether manifests decide the awareness
// (DpiScalingVer) when a process starts.
#include "e2e_fixture.h"

#include <cstdlib>

namespace e2e {
namespace {

const wchar_t kDesktopKey[] = L"Control Panel\\Desktop";

void SetDword(const wchar_t* name, DWORD value)
{
    testsupport::SetRaw(kDesktopKey, name, REG_DWORD, &value, sizeof value);
}

void DeleteValue(const wchar_t* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, name);
        RegCloseKey(key);
    }
}

SIZE SizeOf(HWND hwnd)
{
    RECT r = {};
    GetWindowRect(hwnd, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

class Scale : public E2E {
protected:
    void TearDown() override
    {
        tessivo_.Stop();
        DeleteValue(L"DpiScalingVer");
        SetDword(L"LogPixels", 96);
        E2E::TearDown();
    }
    TessivoProcess tessivo_;
};

TEST_F(Scale, PerMonitorAwareWhenTheManifestIsTurnedDown)
{
    // With this value Wine honours manifests but refuses the per-monitor v2
    // context, which would leave the process unaware.
    SetDword(L"DpiScalingVer", 0x1018);
    StartOn(tessivo_, "");
    using WindowContext = HANDLE(WINAPI*)(HWND);
    using Awareness = int(WINAPI*)(HANDLE);
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto contextOf = reinterpret_cast<WindowContext>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetWindowDpiAwarenessContext")));
    const auto awarenessOf = reinterpret_cast<Awareness>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
    ASSERT_TRUE(contextOf && awarenessOf);
    constexpr int kPerMonitorAware = 2;
    EXPECT_EQ(awarenessOf(contextOf(tessivo_.MainWindow())), kPerMonitorAware);
    EXPECT_EQ(awarenessOf(contextOf(tessivo_.SettingsWindow())), kPerMonitorAware);
}

// The frame the picture control has in the Settings template under this
// session's font and scale: the template made into a dialog of this process.
SIZE PictureFrameOfTheTemplate()
{
    SIZE frame = {0, 0};
    HMODULE program = LoadLibraryExW(BesideDriver(L"tessivo.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (program == nullptr)
        return frame;
    HRSRC found = FindResourceW(program, MAKEINTRESOURCEW(ids::kSettingsDialog), RT_DIALOG);
    HGLOBAL loaded = found != nullptr ? LoadResource(program, found) : nullptr;
    const auto* dialogTemplate = loaded != nullptr ? static_cast<const DLGTEMPLATE*>(LockResource(loaded)) : nullptr;
    HWND dialog = dialogTemplate != nullptr
                      ? CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate, nullptr,
                                                   [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0)
                      : nullptr;
    if (dialog != nullptr) {
        RECT r = {};
        GetClientRect(GetDlgItem(dialog, ids::kPicture), &r);
        frame = SIZE{r.right, r.bottom};
        DestroyWindow(dialog);
    }
    FreeLibrary(program);
    return frame;
}

// Run in a session at 144 dpi, the driver's own scale too.
TEST_F(Scale, At150PercentThePicturesAreDrawnForTheScale)
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (dpi != 144)
        GTEST_SKIP() << "for a session at 144 dpi";
    StartOn(tessivo_, "");
    // The pictures are made when the dialogs are first shown.
    for (UINT command : {ids::kTraySettings, ids::kTrayAbout})
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, command, 0);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return IsShown(tessivo_.SettingsWindow()) && IsShown(tessivo_.MainWindow()); }));
    // The layout picture control takes the size of its picture: the art for
    // 150 % (345 x 248), reduced, aspect kept, where the frame the dialog's
    // font gives it is smaller.
    const SIZE frame = PictureFrameOfTheTemplate();
    ASSERT_GT(frame.cx, 0);
    const SIZE picture = SizeOf(GetDlgItem(tessivo_.SettingsWindow(), ids::kPicture));
    if (frame.cx >= 345 && frame.cy >= 248) {
        EXPECT_EQ(picture.cx, 345);
        EXPECT_EQ(picture.cy, 248);
    } else {
        EXPECT_LE(picture.cx, frame.cx);
        EXPECT_LE(picture.cy, frame.cy);
        EXPECT_TRUE(picture.cx >= frame.cx - 1 || picture.cy >= frame.cy - 1)
            << picture.cx << "x" << picture.cy << " in " << frame.cx << "x" << frame.cy;
        EXPECT_LE(std::abs(picture.cx * 165 - picture.cy * 230), 230) << "the aspect is kept";
    }
    const SIZE icon = SizeOf(GetDlgItem(tessivo_.MainWindow(), ids::kPicture));
    EXPECT_EQ(icon.cx, 96);
    EXPECT_EQ(icon.cy, 96);
}

}  // namespace
}  // namespace e2e
