// Windows 10 and 11 draw invisible resize borders; the keys place the
// visible frame. Wine has none, so a stand-in dwmapi.dll in the system
// folder of the session reports a frame inside every window rectangle; with Wine's
// own dwmapi the results are exactly those of the window rectangle.
#include "e2e_fixture.h"

#include "frame_insets.h"

namespace e2e {
namespace {

using testsupport::PressChord;
using testsupport::WaitFor;

// Sets an environment variable for the processes started while it lives.
class ScopedEnvironment {
public:
    ScopedEnvironment(const wchar_t* name, const std::wstring& value) : name_(name)
    {
        wchar_t old[1024];
        const DWORD n = GetEnvironmentVariableW(name, old, 1024);
        had_ = n > 0 && n < 1024;
        if (had_)
            old_ = old;
        SetEnvironmentVariableW(name, value.c_str());
    }
    ~ScopedEnvironment() { SetEnvironmentVariableW(name_, had_ ? old_.c_str() : nullptr); }

private:
    const wchar_t* name_;
    bool had_ = false;
    std::wstring old_;
};

struct Insets {
    int left, top, right, bottom;
};

class VisibleFrame : public E2E, public ::testing::WithParamInterface<bool> {
protected:
    bool StandIn() const { return GetParam(); }
    Insets Expected() const
    {
        return StandIn() ? Insets{kStandInInsetLeft, kStandInInsetTop, kStandInInsetRight, kStandInInsetBottom}
                         : Insets{0, 0, 0, 0};
    }

    void StartWith(const std::string& ini, const wchar_t* version)
    {
        if (!StandIn()) {
            StartOn(tessivo_, ini, version);
            return;
        }
        // The program loads dwmapi from the system folder alone, so the
        // stand-in takes the place of Wine's there, in this session's own
        // prefix, and only the program is told to prefer it.
        wchar_t system[MAX_PATH];
        GetSystemDirectoryW(system, MAX_PATH);
        systemDwm_ = std::wstring(system) + L"\\dwmapi.dll";
        savedDwm_ = systemDwm_ + L".wine";
        ASSERT_TRUE(MoveFileExW(systemDwm_.c_str(), savedDwm_.c_str(), MOVEFILE_REPLACE_EXISTING));
        ASSERT_TRUE(CopyFileW(BesideDriver(L"standin\\dwmapi.dll").c_str(), systemDwm_.c_str(), FALSE));
        wchar_t overrides[1024] = L"";
        GetEnvironmentVariableW(L"WINEDLLOVERRIDES", overrides, 1024);
        const std::wstring withStandIn = std::wstring(overrides) + (overrides[0] ? L";" : L"") + L"dwmapi=n";
        ScopedEnvironment env(L"WINEDLLOVERRIDES", withStandIn);
        StartOn(tessivo_, ini, version);
    }
    void TearDown() override
    {
        tessivo_.Stop();
        if (!savedDwm_.empty())
            MoveFileExW(savedDwm_.c_str(), systemDwm_.c_str(), MOVEFILE_REPLACE_EXISTING);
        E2E::TearDown();
    }

    // The window rectangle whose frame stands at frame.
    RECT AroundFrame(int x, int y, int cx, int cy) const
    {
        const Insets i = Expected();
        return Sized(x - i.left, y - i.top, cx + i.left + i.right, cy + i.top + i.bottom);
    }

    TessivoProcess tessivo_;
    std::wstring systemDwm_, savedDwm_;
};

TEST_P(VisibleFrame, EveryGridCellPutsTheFrameFlushInTheCell)
{
    StartWith("", nullptr);
    const int cx = 801, cy = 301;
    TestWindow window(100, 100, cx, cy);
    const Insets i = Expected();
    const int fx = cx - i.left - i.right, fy = cy - i.top - i.bottom;  // the frame's size
    const RECT w = WorkAreaAt(100, 100);
    const int xs[3] = {w.left, w.left + (w.right - w.left - fx) / 2, w.right - fx};
    const int ys[3] = {w.top, w.top + (w.bottom - w.top - fy) / 2, w.bottom - fy};
    const auto keys = GridKeys(kCtrlWin, 0);
    for (int id : {5, 1, 9, 2, 7, 3, 8, 4, 6})
        ExpectMove(window, keys[id - 1], AroundFrame(xs[(id - 1) % 3], ys[(id - 1) / 3], fx, fy),
                   "cell " + std::to_string(id));
}

TEST_P(VisibleFrame, DockingFillsEachHalfWithTheFrame)
{
    StartWith("[Tessivo]\r\nEmulateSnap=True\r\n", L"winxp64");
    TestWindow window(300, 200, 800, 600);
    const RECT w = WorkAreaAt(300, 200);
    const int half = (w.right - w.left) / 2, height = w.bottom - w.top;
    const auto snap = SnapKeys();
    ExpectMove(window, snap[0], AroundFrame(w.left, w.top, half, height), "Win+Left");
    ExpectMove(window, snap[2], AroundFrame(w.right - half, w.top, half, height), "Win+Right");
    // Docked already and no monitor beyond: it stays, frame and all.
    ExpectMove(window, snap[2], AroundFrame(w.right - half, w.top, half, height), "Win+Right again");
}

INSTANTIATE_TEST_SUITE_P(, VisibleFrame, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "StandInDwm" : "WineDwm";
                         });

// The desktop and the taskbar in the foreground: stand-ins of the driver's
// own with the shell's class names. No key moves, maximises or minimises them.
TEST_F(E2E, ShellWindowsAreLeftAlone)
{
    TessivoProcess tessivo;
    StartOn(tessivo, "[Tessivo]\r\nEmulateSnap=True\r\n", L"winxp64");
    const auto grid = GridKeys(kCtrlWin, 0);
    const auto snap = SnapKeys();
    for (const wchar_t* cls : {L"Progman", L"WorkerW", L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd"}) {
        SCOPED_TRACE(testsupport::Narrow(cls));
        TestWindow shell(200, 200, 600, 400, cls);
        const RECT before = shell.Rect();
        for (const Chord& chord : {grid[0], grid[8], snap[0], snap[1], snap[3]}) {
            ASSERT_TRUE(shell.Foreground());
            PressChord(chord.modifiers, chord.vk);
        }
        // A plain window after them moves: every key before it has been handled.
        TestWindow plain(100, 100, 300, 200);
        ASSERT_TRUE(plain.Foreground());
        PressChord(grid[0].modifiers, grid[0].vk);
        const RECT work = WorkAreaAt(100, 100);
        EXPECT_TRUE(plain.WaitRect(Sized(work.left, work.top, 300, 200)));
        EXPECT_EQ(Describe(shell.Rect()), Describe(before));
        EXPECT_FALSE(IsZoomed(shell.hwnd()) || IsIconic(shell.hwnd()));
    }
    tessivo.Stop();
}

}  // namespace
}  // namespace e2e
