// The program at another scale: per-monitor aware even where the system
// turns its manifest down, and its pictures drawn for the scale. Wine reads
// the scale (LogPixels) and whether manifests decide the awareness
// (DpiScalingVer) when a process starts.
#include "e2e_fixture.h"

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

TEST_F(Scale, At150PercentThePicturesAreDrawnForTheScale)
{
    SetDword(L"LogPixels", 144);
    StartOn(tessivo_, "");
    // The pictures are made when the dialogs are first shown.
    for (UINT command : {ids::kTraySettings, ids::kTrayAbout})
        PostMessageW(tessivo_.MainWindow(), WM_COMMAND, command, 0);
    ASSERT_TRUE(testsupport::WaitFor(
        [&] { return IsShown(tessivo_.SettingsWindow()) && IsShown(tessivo_.MainWindow()); }));
    // The layout picture control takes the size of its picture: the art for
    // 150 % (345 x 248), fitted to the frame Wine's dialog font gives it
    // (383 x 242), aspect kept.
    const SIZE picture = SizeOf(GetDlgItem(tessivo_.SettingsWindow(), ids::kPicture));
    EXPECT_EQ(picture.cx, 337);
    EXPECT_EQ(picture.cy, 242);
    const SIZE icon = SizeOf(GetDlgItem(tessivo_.MainWindow(), ids::kPicture));
    EXPECT_EQ(icon.cx, 96);
    EXPECT_EQ(icon.cy, 96);
}

}  // namespace
}  // namespace e2e
