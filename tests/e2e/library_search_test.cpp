// What another program can do to Tessivo: plant a library under a system
// library's name where it may look (its own folder, the folder it starts
// from), keep windows that answer slowly, or show a window that looks like
// Tessivo's.
#include "e2e_fixture.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace e2e {
namespace {

using testsupport::PumpFor;
using testsupport::WaitFor;

// The names a desktop program of this kind may load, by itself or through
// the system's libraries.
const wchar_t* const kPlantedNames[] = {L"dwmapi",  L"shcore",  L"uxtheme",  L"version", L"oleacc",  L"oleaut32",
                                        L"ole32",   L"comctl32", L"propsys", L"userenv", L"cryptbase", L"imm32",
                                        L"msctf",   L"winmm",   L"dwrite",   L"profapi"};

class PlantedLibraries : public E2E {
protected:
    void Plant(const testsupport::TempDir& folder)
    {
        for (const wchar_t* name : kPlantedNames)
            ASSERT_TRUE(CopyFileW(BesideDriver(L"standin\\marker.dll").c_str(),
                                  folder.File((std::wstring(name) + L".dll").c_str()).c_str(), FALSE));
    }
    std::vector<std::wstring> Loaded(const testsupport::TempDir& folder) const
    {
        std::vector<std::wstring> loaded;
        for (const wchar_t* name : kPlantedNames)
            if (testsupport::FileExists(folder.File((std::wstring(name) + L".dll.loaded").c_str())))
                loaded.push_back(name);
        return loaded;
    }

    testsupport::TempDir programFolder_;
};

std::string Names(const std::vector<std::wstring>& names)
{
    std::string out;
    for (const std::wstring& n : names)
        out += testsupport::Narrow(n) + " ";
    return out;
}

TEST_F(PlantedLibraries, NoneIsLoadedWhateverPartOfTheProgramRuns)
{
    const std::wstring exe = programFolder_.File(L"tessivo.exe");
    ASSERT_TRUE(CopyFileW(BesideDriver(L"tessivo.exe").c_str(), exe.c_str(), FALSE));
    Plant(programFolder_);
    Plant(dir_);
    // Windows 10 takes the frame from dwmapi at the first grid key.
    for (const wchar_t* version : {L"win10", L"win7"}) {
        SCOPED_TRACE(testsupport::Narrow(version));
        TessivoProcess t;
        StartOn(t, "", version, "", exe.c_str());
        {
            TestWindow window(100, 100, 600, 400);
            const RECT work = WorkAreaAt(100, 100);
            ExpectMove(window, Chord{kCtrlWin, VK_NUMPAD7}, Sized(work.left, work.top, 600, 400), "keypad 7");
            ExpectMove(window, Chord{kCtrlWin, VK_DECIMAL}, Sized(100, 100, 600, 400), "undo");
        }
        // Settings with both pictures, the About box with its icon and link
        // cursor, the tray menu.
        HWND settings = t.SettingsWindow();
        PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTraySettings, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(settings); }));
        Click(settings, ids::kLayoutLaptop);
        Click(settings, ids::kLayoutDefault);
        Click(settings, IDCANCEL);
        PostMessageW(t.MainWindow(), WM_COMMAND, ids::kTrayAbout, 0);
        ASSERT_TRUE(WaitFor([&] { return IsShown(t.MainWindow()); }));
        RECT link = {};
        GetWindowRect(GetDlgItem(t.MainWindow(), ids::kLink), &link);
        SetCursorPos((link.left + link.right) / 2, (link.top + link.bottom) / 2);
        PumpFor(300);
        Click(t.MainWindow(), IDCANCEL);
        PostTrayRightClick(t.MainWindow(), 600, 400);
        ASSERT_TRUE(WaitFor([&] { return OpenMenu(t.pid()) != nullptr; }));
        testsupport::PressChord(0, VK_ESCAPE);
        EXPECT_TRUE(WaitFor([&] { return OpenMenu(t.pid()) == nullptr; }));
        t.Stop();
        EXPECT_EQ(Names(Loaded(programFolder_)), "") << "loaded from the program's folder";
        EXPECT_EQ(Names(Loaded(dir_)), "") << "loaded from the current folder";
    }
}

// Windows of another program that take their messages slowly, without
// being hung (Windows counts a window hung after five seconds without a
// look at its queue).
class SlowWindows {
public:
    explicit SlowWindows(int count)
    {
        thread_ = std::thread([this, count] {
            WNDCLASSW wc = {};
            wc.lpfnWndProc = DefWindowProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.lpszClassName = L"TessivoSlowWindow";
            RegisterClassW(&wc);
            std::vector<HWND> windows;
            for (int i = 0; i < count; ++i)
                windows.push_back(CreateWindowExW(0, wc.lpszClassName, L"slow", WS_POPUP, 0, 0, 10, 10, nullptr,
                                                  nullptr, wc.hInstance, nullptr));
            ready_ = true;
            while (!stop_) {
                Sleep(1500);
                MSG msg;
                while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                    DispatchMessageW(&msg);
            }
            for (HWND hwnd : windows)
                DestroyWindow(hwnd);
        });
        while (!ready_)
            Sleep(10);
    }
    ~SlowWindows()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::thread thread_;
    std::atomic<bool> ready_{false}, stop_{false};
};

// A dialog of another program titled as Tessivo's main window, which counts
// the close requests it receives.
class LookAlike {
public:
    LookAlike()
    {
        closeMessage_ = RegisterWindowMessageW(L"Tessivo.Close");
        hwnd_ = CreateWindowExW(0, L"#32770", L"About Tessivo", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LookAlike::Procedure)));
    }
    ~LookAlike() { DestroyWindow(hwnd_); }
    int closeRequests() const { return closeRequests_; }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<LookAlike*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == self->closeMessage_)
            ++self->closeRequests_;
        return CallWindowProcW(self->previous_, hwnd, message, wParam, lParam);
    }

    HWND hwnd_ = nullptr;
    WNDPROC previous_ = nullptr;
    UINT closeMessage_ = 0;
    int closeRequests_ = 0;
};

class RunningCopies : public E2E {
protected:
    // Seconds from the start until "x" has ended.
    double CloseOnly()
    {
        const auto start = std::chrono::steady_clock::now();
        TessivoProcess t;
        EXPECT_TRUE(t.Start("x", dir_.path()));
        EXPECT_TRUE(t.Exited(60000));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Seconds from the start until a normal start over a running copy is
    // ready; the new copy is the running one then.
    double StartOver(std::unique_ptr<TessivoProcess>& running)
    {
        const auto start = std::chrono::steady_clock::now();
        auto next = std::make_unique<TessivoProcess>();
        EXPECT_TRUE(next->Start("logon", dir_.path()));
        EXPECT_TRUE(next->WaitReady(60000));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_TRUE(running->Exited(kPatienceMs)) << "the copy it replaced";
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
        running = std::move(next);
        return seconds;
    }
};

TEST_F(RunningCopies, OnlyCopiesAreAskedToCloseSoSlowWindowsAndLookAlikesCostNothing)
{
    WriteIni("");
    auto running = std::make_unique<TessivoProcess>();
    ASSERT_TRUE(running->Start("logon", dir_.path()));
    ASSERT_TRUE(running->WaitReady());
    const double startAlone = StartOver(running);
    running->Stop();
    const double closeAlone = CloseOnly();

    SlowWindows slow(20);
    LookAlike lookAlike;
    running = std::make_unique<TessivoProcess>();
    ASSERT_TRUE(running->Start("logon", dir_.path()));
    ASSERT_TRUE(running->WaitReady(60000));
    const double startAmongThem = StartOver(running);
    running->Stop();
    const double closeAmongThem = CloseOnly();
    std::printf("start over a copy: %.2f s alone, %.2f s among 20 slow windows and a look-alike\n", startAlone,
                startAmongThem);
    std::printf("x: %.2f s alone, %.2f s among them\n", closeAlone, closeAmongThem);
    EXPECT_LT(startAmongThem, startAlone + 1.0);
    EXPECT_LT(closeAmongThem, closeAlone + 1.0);
    // Every copy that could have asked has ended: what it posted or sent is
    // in this thread's queue already.
    PumpFor(0);
    EXPECT_EQ(lookAlike.closeRequests(), 0) << "a window of another program is never asked";
}

}  // namespace
}  // namespace e2e
