// Measures Tessivo in one run, under the same Wine session, against the
// design floor (bare_platform.exe) for start-up, idle private memory and file
// size, and for the latency of a grid key, press by press with the floor
// running beside it on another modifier set; against the bare placer
// (bare.exe) too; also the memory after heavy use. Prints one table of
// ratios with their targets and bootstrap intervals; and what Tessivo costs
// while nothing happens, beside the floor. Exits non-zero only when it could
// not measure.
//   tessivo_bench.exe [--quick] [--latency-only | --startup-only | --memory-only | --idle-only | --picker-only]
//                     [--against OTHER.exe]
// --against: Add a Program is timed in another build of the program too
// (beside the driver, or a full path), in turns with this one.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "desktop.h"
#include "tessivo_ids.h"
#include "tessivo_process.h"
#include "win_test_support.h"

namespace {

using testsupport::HotKeyHeldElsewhere;
using testsupport::PumpFor;
using testsupport::WaitFor;

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

double Percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

struct Program {
    const wchar_t* exe;
    const wchar_t* title;  // of its main window
    UINT lastModifiers, lastKey;  // the key it registers last
};

const Program kTessivo = {L"tessivo.exe", L"About Tessivo", MOD_WIN, 'X'};
const Program kBare = {L"bare.exe", L"Tessivo bare benchmark", MOD_CONTROL | MOD_WIN, VK_NUMPAD9};
const Program kBarePlatform = {L"bare_platform.exe", L"Tessivo bare benchmark", MOD_CONTROL | MOD_WIN, VK_NUMPAD9};
// Tessivo's own dialogs and the keys of its default start (bench/floor.cpp).
const Program kFloor = {L"floor.exe", L"About Tessivo", MOD_WIN, 'X'};

std::wstring Cwd()
{
    wchar_t cwd[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, cwd);
    return cwd;
}

void Stop(e2e::TessivoProcess& p, const Program& program)
{
    if (program.exe != kTessivo.exe)
        TerminateProcess(p.process(), 0);
    p.Stop();
}

// Milliseconds from CreateProcess until the main window exists and the last
// hot key is held; negative when the run must be repeated (the probe can
// collide with the program's own registration of the key).
double StartOnce(const Program& program)
{
    e2e::TessivoProcess p;
    const double t0 = Now();
    if (!p.Start("", Cwd(), program.exe))
        return -1;
    double t1 = -1;
    while (Now() - t0 < 5000) {
        if (!e2e::WindowsOf(p.pid(), L"#32770", program.title).empty() &&
            HotKeyHeldElsewhere(program.lastModifiers, program.lastKey)) {
            t1 = Now();
            break;
        }
        Sleep(1);
    }
    const bool collided = !p.MessageBoxes(L"Tessivo").empty();
    Stop(p, program);
    return collided ? -1 : (t1 < 0 ? -1 : t1 - t0);
}

// Start-up times of several programs, interleaved run by run so that drift
// of a shared machine falls on all of them alike.
std::vector<std::vector<double>> StartTimes(const std::vector<Program>& programs, int runs)
{
    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (size_t i = 0; i < programs.size(); ++i) {
            for (int attempt = 0; attempt < 3; ++attempt) {
                const double t = StartOnce(programs[i]);
                if (t >= 0) {
                    times[i].push_back(t);
                    break;
                }
            }
        }
    }
    return times;
}

double PrivateMiB(HANDLE process)
{
    const SIZE_T bytes = testsupport::PrivateBytes(process);
    return bytes != 0 ? static_cast<double>(bytes) / (1024.0 * 1024.0) : -1;
}

// The size of the file and of its resource section.
bool Sizes(const std::wstring& path, double* fileKiB, double* resourceKiB)
{
    const std::string bytes = testsupport::ReadFileBytes(path);
    if (bytes.size() < sizeof(IMAGE_DOS_HEADER))
        return false;
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(bytes.data() + dos->e_lfanew);
    const auto* section = IMAGE_FIRST_SECTION(nt);
    *fileKiB = static_cast<double>(bytes.size()) / 1024.0;
    *resourceKiB = 0;
    for (int i = 0; i < nt->FileHeader.NumberOfSections; ++i)
        if (std::string(reinterpret_cast<const char*>(section[i].Name), 5) == ".rsrc")
            *resourceKiB = static_cast<double>(section[i].SizeOfRawData) / 1024.0;
    return true;
}

// The floor's keys beside Tessivo's: Ctrl+Alt, which Tessivo does not hold.
constexpr UINT kFloorModifiers = MOD_CONTROL | MOD_ALT;

// Handles what is waiting in the driver's queue, and nothing more.
void PumpPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

// One press of a grid key, to the window standing in its cell; negative
// when it was not answered.
double PressToMoved(e2e::TestWindow& window, UINT modifiers, bool left, const RECT& work)
{
    const LONG x = left ? work.left : work.right - 400;
    const double t0 = Now();
    testsupport::PressChord(modifiers, left ? VK_NUMPAD7 : VK_NUMPAD9);
    for (;;) {
        PumpPending();
        const RECT r = window.Rect();
        if (r.left == x && r.top == work.top)
            return Now() - t0;
        if (Now() - t0 > 2000)
            return -1;
    }
}

// Milliseconds from SendInput to the foreground window standing in the cell
// the key names, alternating two cells so that every press moves it. Empty
// when a press was not answered.
std::vector<double> GridLatency(int presses)
{
    e2e::TestWindow window(300, 300, 400, 300);
    const RECT work = e2e::WorkAreaAt(300, 300);
    std::vector<double> times;
    for (int i = 0; i < presses; ++i) {
        const double ms = PressToMoved(window, MOD_CONTROL | MOD_WIN, i % 2 == 0, work);
        if (ms < 0)
            return {};
        times.push_back(ms);
    }
    return times;
}

// Starts a program and waits for its main window.
bool StartProgram(e2e::TessivoProcess& p, const Program& program, const char* arguments = "")
{
    return p.Start(arguments, Cwd(), program.exe) &&
           WaitFor([&] { return !e2e::WindowsOf(p.pid(), L"#32770", program.title).empty(); });
}

// For the key's latency Tessivo starts as at logon: it shows no start
// balloon, which the floors have none of either, and the shell would be
// drawing it during the first presses.
bool StartForKeys(e2e::TessivoProcess& p, const Program& program)
{
    return StartProgram(p, program, program.exe == kTessivo.exe ? "logon" : "");
}

std::vector<double> LatencyOf(const Program& program, int presses)
{
    e2e::TessivoProcess p;
    if (!StartForKeys(p, program))
        return {};
    PumpFor(500);
    std::vector<double> times = GridLatency(presses);
    Stop(p, program);
    return times;
}

// Tessivo as for the key's latency and the floor beside it on Ctrl+Alt,
// both holding their keys.
bool StartBeside(e2e::TessivoProcess& tessivo, e2e::TessivoProcess& floor)
{
    return StartForKeys(tessivo, kTessivo) && tessivo.WaitReady() && floor.Start("3", Cwd(), kBarePlatform.exe) &&
           WaitFor([] { return HotKeyHeldElsewhere(kFloorModifiers, VK_NUMPAD9); });
}

// The pairs of each direction apart: [0] to the left, [1] to the right.
struct Pairs {
    std::vector<double> tessivo[2], floor[2];
    size_t size() const { return tessivo[0].size() + tessivo[1].size(); }
    std::vector<double> All(const std::vector<double> (&times)[2]) const
    {
        std::vector<double> all = times[0];
        all.insert(all.end(), times[1].begin(), times[1].end());
        return all;
    }
};

struct Scenario {
    const char* name;
    int otherWindows;  // shown beside the one the keys move
    bool fullHistory;  // Tessivo's undo history holds as many windows as it can
};

// Tessivo and the floor run at once; each pair presses one of each, in a
// random order, on the same window. Both presses of a pair move it the same
// way, from the same cell, and the way alternates from pair to pair: with
// other windows beneath it, a move that uncovers them costs more than the
// way back, and when the first press of every pair went the same way, the
// random order decided which program paid for that. A pair is dropped
// whole when one of its presses was not answered.
// The pairs are taken in blocks, each with both programs started afresh:
// how the system happens to schedule one process stays with it for its
// life, and a scenario timed with one process each swung by 6 % either way
// from one run to the next.
constexpr int kBlocks = 4;

bool TimeBlock(const Scenario& scenario, const std::vector<std::unique_ptr<e2e::TestWindow>>& others,
               e2e::TestWindow& window, int pairs, std::mt19937& random, Pairs& out)
{
    e2e::TessivoProcess tessivo, floor;
    if (!StartBeside(tessivo, floor))
        return false;
    const RECT work = e2e::WorkAreaAt(300, 300);
    bool measured = true;
    if (scenario.fullHistory) {
        // More windows moved by Tessivo than its history keeps, all still
        // open, so that the history stays full while the keys are timed.
        for (const auto& other : others) {
            other->MoveTo(200, 200, 400, 300);
            if (!other->Foreground() || PressToMoved(*other, MOD_CONTROL | MOD_WIN, true, work) < 0)
                measured = false;
        }
    }
    window.MoveTo(300, 300, 400, 300);
    measured = measured && window.Foreground();
    PumpFor(300);
    int droppedInARow = 0;
    // The first pairs warm both programs' key paths up and are not counted.
    constexpr int kWarmUpPairs = 20;
    for (int i = -kWarmUpPairs; measured && i < pairs && droppedInARow < 10 && !tessivo.Exited(0); ++i) {
        const bool tessivoFirst = (random() & 1) != 0;
        const bool left = (i & 1) == 0;
        double t = -1, f = -1;
        for (int k = 0; k < 2; ++k) {
            const bool isTessivo = (k == 0) == tessivoFirst;
            // Into the other cell by the driver itself, and what that
            // uncovered drawn, before the press is timed.
            window.MoveTo(left ? work.right - 400 : work.left, work.top, 400, 300);
            PumpPending();
            (isTessivo ? t : f) = PressToMoved(window, isTessivo ? MOD_CONTROL | MOD_WIN : kFloorModifiers, left, work);
        }
        if (t < 0 || f < 0) {
            ++droppedInARow;
            continue;
        }
        droppedInARow = 0;
        if (i < 0)
            continue;
        out.tessivo[left ? 0 : 1].push_back(t);
        out.floor[left ? 0 : 1].push_back(f);
    }
    Stop(floor, kBarePlatform);
    tessivo.Stop();
    return measured;
}

Pairs PairedLatency(const Scenario& scenario, int pairs)
{
    Pairs out;
    std::vector<std::unique_ptr<e2e::TestWindow>> others;
    for (int i = 0; i < scenario.otherWindows; ++i)
        others.push_back(std::make_unique<e2e::TestWindow>(20 + (i % 20) * 40, 40 + (i / 20) * 40, 300, 200));
    if (scenario.fullHistory)
        for (int i = 0; i < 40; ++i)
            others.push_back(std::make_unique<e2e::TestWindow>(200, 200, 400, 300));
    e2e::TestWindow window(300, 300, 400, 300);
    std::mt19937 random(12345);
    for (int block = 0; block < kBlocks; ++block)
        if (!TimeBlock(scenario, others, window, pairs / kBlocks, random, out))
            return Pairs();
    return out;
}

// The ratio of a percentile of Tessivo's times to the floor's, and its 95 %
// interval from resampling the pairs. Each direction is taken apart and
// the two ratios' geometric mean is the figure: with other windows beneath,
// a move one way costs twice what the way back does, both programs' times
// fall in two groups, and a percentile of both together lands in the gap
// between them, where a few pairs more of one way move it far.
struct Ratio {
    double value, low, high;
};

double DirectionsRatio(const std::vector<double> (&t)[2], const std::vector<double> (&f)[2], double p)
{
    double product = 1;
    for (int d = 0; d < 2; ++d)
        product *= Percentile(t[d], p) / Percentile(f[d], p);
    return std::sqrt(product);
}

Ratio BootstrapRatio(const Pairs& pairs, double p)
{
    Ratio r = {DirectionsRatio(pairs.tessivo, pairs.floor, p), 0, 0};
    std::mt19937 random(777);
    std::vector<double> ratios, t[2], f[2];
    for (int b = 0; b < 2000; ++b) {
        for (int d = 0; d < 2; ++d) {
            const size_t n = pairs.tessivo[d].size();
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            t[d].resize(n);
            f[d].resize(n);
            for (size_t i = 0; i < n; ++i) {
                const size_t j = pick(random);
                t[d][i] = pairs.tessivo[d][j];
                f[d][i] = pairs.floor[d][j];
            }
        }
        ratios.push_back(DirectionsRatio(t, f, p));
    }
    r.low = Percentile(ratios, 0.025);
    r.high = Percentile(ratios, 0.975);
    return r;
}

// The latency table, one row a scenario and percentile.
bool PrintLatency(const std::vector<Scenario>& scenarios, int pairs, const char* monitors)
{
    std::printf("grid key to window moved, press by press against the floor on Ctrl+Alt (%s):\n", monitors);
    std::printf("  %-26s %6s %10s %10s %8s %17s %8s\n", "scenario", "pct", "tessivo", "floor", "ratio",
                "95 % interval", "target");
    bool measured = true;
    for (const Scenario& s : scenarios) {
        const Pairs p = PairedLatency(s, pairs);
        if (p.size() < static_cast<size_t>(pairs) / 2 || p.tessivo[0].empty() || p.tessivo[1].empty()) {
            std::printf("  %-26s could not measure (%zu pairs)\n", s.name, p.size());
            measured = false;
            continue;
        }
        const std::vector<double> tessivo = p.All(p.tessivo), floor = p.All(p.floor);
        for (double pct : {0.5, 0.9, 0.99}) {
            const Ratio r = BootstrapRatio(p, pct);
            std::printf("  %-26s %6s %10.3f %10.3f %8.3f   [%6.3f, %6.3f] %8s\n", s.name,
                        pct == 0.5 ? "p50" : pct == 0.9 ? "p90" : "p99", Percentile(tessivo, pct),
                        Percentile(floor, pct), r.value, r.low, r.high, pct == 0.5 ? "<=1.02" : "");
        }
        std::printf("  %-26s (%zu pairs)\n", "", p.size());
    }
    return measured;
}

// Tessivo's windows as the growth cases drive them.
struct Session {
    HWND about, settings;
    DWORD pid;
};

void OpenSettings(const Session& s)
{
    PostMessageW(s.about, WM_COMMAND, ids::kTraySettings, 0);
    WaitFor([&] { return IsWindowVisible(s.settings) != FALSE; });
}

void CloseSettings(const Session& s, WORD close)
{
    PostMessageW(s.settings, WM_COMMAND, close, 0);
    WaitFor([&] { return IsWindowVisible(s.settings) == FALSE; });
}

// Found by its class and caption alone: the dialog is made and filled
// before it is shown, so once shown it is filled, and the look asks about
// the dialogs of that caption only, not about every window open, which
// would add to the very figure it measures.
HWND VisiblePicker(DWORD pid)
{
    for (HWND hwnd = nullptr; (hwnd = FindWindowExW(nullptr, hwnd, L"#32770", L"Add a Program")) != nullptr;) {
        DWORD owner = 0;
        GetWindowThreadProcessId(hwnd, &owner);
        if (owner == pid && IsWindowVisible(hwnd))
            return hwnd;
    }
    return nullptr;
}

// Add a Program asked for in the open Settings dialog; the picker once it
// shows, filled, or null.
HWND OpenPicker(const Session& s)
{
    PostMessageW(s.settings, WM_COMMAND, ids::kStepAsideAdd, 0);
    HWND picker = nullptr;
    WaitFor([&] { return (picker = VisiblePicker(s.pid)) != nullptr; });
    return picker;
}

void ClosePicker(const Session& s, HWND picker, WORD close)
{
    PostMessageW(picker, WM_COMMAND, close, 0);
    WaitFor([&] { return VisiblePicker(s.pid) == nullptr; });
}

// What users do again and again, each a cycle the growth is measured over.
struct GrowthCase {
    const char* name;
    void (*cycle)(const Session& s, int i);
};

const GrowthCase kGrowthCases[] = {
    {"Settings opened, changed, cancelled",
     [](const Session& s, int i) {
         OpenSettings(s);
         e2e::Click(s.settings, i % 2 ? ids::kLayoutDefault : ids::kLayoutLaptop);
         e2e::Click(s.settings, ids::kColorBlack + i % 3);
         CloseSettings(s, IDCANCEL);
     }},
    {"colour confirmed",
     [](const Session& s, int i) {
         OpenSettings(s);
         e2e::Click(s.settings, ids::kColorBlack + i % 3);
         CloseSettings(s, IDOK);
     }},
    {"layout confirmed",
     [](const Session& s, int i) {
         OpenSettings(s);
         e2e::Click(s.settings, i % 2 ? ids::kLayoutDefault : ids::kLayoutLaptop);
         CloseSettings(s, IDOK);
     }},
    // A program added from Add a Program, then removed again, each confirmed.
    {"program list confirmed",
     [](const Session& s, int i) {
         OpenSettings(s);
         if (i % 2 == 0) {
             if (HWND picker = OpenPicker(s))
                 ClosePicker(s, picker, IDOK);
         } else {
             SendMessageTimeoutW(GetDlgItem(s.settings, ids::kStepAsideList), LB_SETCURSEL, 0, 0, SMTO_ABORTIFHUNG,
                                 5000, nullptr);
             e2e::Click(s.settings, ids::kStepAsideRemove);
         }
         CloseSettings(s, IDOK);
     }},
    {"Add a Program opened and cancelled",
     [](const Session& s, int) {
         OpenSettings(s);
         if (HWND picker = OpenPicker(s))
             ClosePicker(s, picker, IDCANCEL);
         CloseSettings(s, IDCANCEL);
     }},
    {"pause toggled",
     [](const Session& s, int) {
         SendMessageTimeoutW(s.about, WM_COMMAND, ids::kTrayPause, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
     }},
};

struct Growth {
    double firstRun, secondRun;  // MiB over each run of cycles
};

struct Memory {
    double idle = -1, afterRepaints = -1;
    std::vector<Growth> growth;  // one a case, after its first use
};

Memory TessivoMemory(int repaints, int cycles)
{
    Memory m;
    // A window of the driver's, so that Add a Program has a program to offer.
    e2e::TestWindow offered(100, 100, 300, 200);
    e2e::TessivoProcess p;
    if (!p.Start("", Cwd()) || !p.WaitReady())
        return m;
    PumpFor(1000);
    m.idle = PrivateMiB(p.process());
    const Session s = {p.MainWindow(), p.SettingsWindow(), p.pid()};
    PostMessageW(s.about, WM_COMMAND, ids::kTrayAbout, 0);
    WaitFor([&] { return IsWindowVisible(s.about) != FALSE; });
    for (int i = 0; i < repaints; ++i)
        RedrawWindow(s.about, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SendMessageTimeoutW(s.about, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    PumpFor(500);
    m.afterRepaints = PrivateMiB(p.process());
    // Ctrl+Alt: with the laptop layout, Ctrl+Win would meet Windows' own
    // keys and every confirmation would wait on the warning.
    OpenSettings(s);
    e2e::Click(s.settings, ids::kModWin);
    e2e::Click(s.settings, ids::kModAlt);
    CloseSettings(s, IDOK);
    for (const GrowthCase& c : kGrowthCases) {
        // The first use of each pays for what is made once (fonts, icons,
        // the picker's template), which is no growth.
        for (int i = 0; i < 4; ++i)
            c.cycle(s, i);
        PumpFor(300);
        const double before = PrivateMiB(p.process());
        for (int i = 0; i < cycles; ++i)
            c.cycle(s, i);
        PumpFor(300);
        const double middle = PrivateMiB(p.process());
        for (int i = 0; i < cycles; ++i)
            c.cycle(s, i);
        PumpFor(300);
        m.growth.push_back({middle - before, PrivateMiB(p.process()) - middle});
    }
    p.Stop();
    return m;
}

void PrintGrowth(const Memory& m, int repaints, int cycles)
{
    std::printf("%-44s %12.3f\n", "growth after About repaints (MiB)", m.afterRepaints - m.idle);
    std::printf("growth over %d cycles after the first use, then %d more (MiB):\n", cycles, cycles);
    for (size_t i = 0; i < m.growth.size(); ++i)
        std::printf("  %-42s %12.3f %12.3f\n", kGrowthCases[i].name, m.growth[i].firstRun, m.growth[i].secondRun);
    std::printf("(%d repaints)\n", repaints);
}

BOOL CALLBACK CountUndrawn(HWND hwnd, LPARAM lParam)
{
    if (GetUpdateRect(hwnd, nullptr, FALSE))
        ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}

// How many of the window and its controls have something left to draw.
int Undrawn(HWND hwnd)
{
    int count = GetUpdateRect(hwnd, nullptr, FALSE) ? 1 : 0;
    EnumChildWindows(hwnd, CountUndrawn, reinterpret_cast<LPARAM>(&count));
    return count;
}

// Until Settings has drawn itself, what a closed dialog uncovered
// included. A modal dialog is shown only once its thread has nothing else
// waiting, so asked at once, the opening would include those paints; a
// user asks a moment later. (Under Wine, WaitForInputIdle returned with
// those paints still waiting.)
void SettleAfterClose(HWND settings)
{
    PumpFor(20);
    WaitFor([&] { return Undrawn(settings) == 0; }, 2000);
}

// Milliseconds from asking for Add a Program in Settings until it shows,
// filled, with that many windows of another program open, one figure an
// opening; empty when one did not show. exe: the program's file, beside
// the driver or a full path.
std::vector<double> PickerOpenings(const wchar_t* exe, int otherWindows, int openings)
{
    std::vector<std::unique_ptr<e2e::TestWindow>> others;
    for (int i = 0; i < otherWindows; ++i)
        others.push_back(std::make_unique<e2e::TestWindow>(20 + (i % 20) * 40, 40 + (i / 20) * 30, 300, 200));
    e2e::TessivoProcess p;
    if (!p.Start("logon", Cwd(), exe) || !p.WaitReady())
        return {};
    const Session s = {p.MainWindow(), p.SettingsWindow(), p.pid()};
    OpenSettings(s);
    SettleAfterClose(s.settings);
    std::vector<double> times;
    for (int i = 0; i < openings; ++i) {
        const double t0 = Now();
        PostMessageW(s.settings, WM_COMMAND, ids::kStepAsideAdd, 0);
        HWND picker = nullptr;
        while ((picker = VisiblePicker(s.pid)) == nullptr && Now() - t0 < 10000) {
            PumpPending();
            Sleep(1);
        }
        if (picker == nullptr)
            break;
        times.push_back(Now() - t0);
        ClosePicker(s, picker, IDCANCEL);
        SettleAfterClose(s.settings);
    }
    CloseSettings(s, IDCANCEL);
    p.Stop();
    if (static_cast<int>(times.size()) != openings)
        return {};
    return times;
}

// The median of each window count's openings; with against (another build
// of the program), that one's too, the two taken in turns of a third of
// the openings each, so that the machine's drift falls on both alike.
bool PrintPicker(int openings, const wchar_t* against)
{
    std::printf("Add a Program, from asking until it shows, median of %d openings (ms):\n", openings);
    if (against != nullptr)
        std::printf("  %-42s %12s %12s %8s\n", "", "tessivo", "against", "ratio");
    bool measured = true;
    constexpr int kTurns = 3;
    for (int windows : {10, 100, 300}) {
        std::vector<double> times[2];
        for (int turn = 0; turn < kTurns; ++turn) {
            const int n = openings / kTurns + (turn < openings % kTurns ? 1 : 0);
            for (int k = 0; k < (against != nullptr ? 2 : 1); ++k) {
                const std::vector<double> t = PickerOpenings(k == 0 ? kTessivo.exe : against, windows, n);
                measured = measured && !t.empty();
                times[k].insert(times[k].end(), t.begin(), t.end());
            }
        }
        const std::string name = std::to_string(windows) + " windows of another program";
        if (times[0].empty() || (against != nullptr && times[1].empty())) {
            std::printf("  %-42s could not measure\n", name.c_str());
            continue;
        }
        const double ms = Percentile(times[0], 0.5);
        if (against == nullptr) {
            std::printf("  %-42s %12.1f %8s\n", name.c_str(), ms, windows == 300 ? "<100" : "");
            continue;
        }
        const double other = Percentile(times[1], 0.5);
        std::printf("  %-42s %12.1f %12.1f %8.2f %8s\n", name.c_str(), ms, other, ms / other,
                    windows == 300 ? "<100" : "");
    }
    return measured;
}

// A path from the command line, through the ANSI code page.
std::wstring Wide(const char* text)
{
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(n > 0 ? static_cast<size_t>(n) : 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], n);
    wide.resize(wide.size() - 1);
    return wide;
}

double IdleMemory(const Program& program)
{
    e2e::TessivoProcess p;
    if (!StartProgram(p, program))
        return -1;
    PumpFor(1000);
    const double mib = PrivateMiB(p.process());
    Stop(p, program);
    return mib;
}

// What a program of this Wine session costs while nothing happens, from
// Linux's own accounts of the process Wine runs it in (under Z:\proc):
// the time its threads ran and how often they woke from a wait.
struct Usage {
    double cpuMs = -1;
    double wakeUps = -1;
};

// One variable of a process's environment, as NUL-separated text.
std::string EnvironmentValue(const std::string& environment, const std::string& name)
{
    const std::string key = '\0' + name + '=';
    const std::string padded = '\0' + environment;
    const size_t at = padded.find(key);
    if (at == std::string::npos)
        return "";
    const size_t start = at + key.size();
    return padded.substr(start, padded.find('\0', start) - start);
}

// The Linux process of the running program exe in this session's prefix
// (other sessions on the machine run programs of the same name); empty
// where there is none, as on Windows.
std::wstring ProcFolderOf(const wchar_t* exe)
{
    const std::string prefix = EnvironmentValue(testsupport::ReadFileBytes(L"Z:\\proc\\self\\environ"), "WINEPREFIX");
    if (prefix.empty())
        return L"";
    const auto lower = [](std::string text) {
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const std::string name = lower("\\" + testsupport::Narrow(exe));
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &found);
    if (search == INVALID_HANDLE_VALUE)
        return L"";
    std::wstring folder;
    do {
        if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9')
            continue;
        const std::wstring candidate = std::wstring(L"Z:\\proc\\") + found.cFileName;
        const std::string command = lower(testsupport::ReadFileBytes(candidate + L"\\cmdline"));
        if (command.find(name) != std::string::npos &&
            EnvironmentValue(testsupport::ReadFileBytes(candidate + L"\\environ"), "WINEPREFIX") == prefix)
            folder = candidate;
    } while (folder.empty() && FindNextFileW(search, &found));
    FindClose(search);
    return folder;
}

// Summed over the process's threads: the nanoseconds they ran, and the
// times each gave the processor up to wait.
Usage UsageNow(const std::wstring& folder)
{
    Usage u;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\task\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return u;
    double ns = 0, waits = 0;
    do {
        if (found.cFileName[0] < L'0' || found.cFileName[0] > L'9')
            continue;
        const std::wstring task = folder + L"\\task\\" + found.cFileName;
        ns += std::atof(testsupport::ReadFileBytes(task + L"\\schedstat").c_str());
        const std::string status = testsupport::ReadFileBytes(task + L"\\status");
        const size_t at = status.find("\nvoluntary_ctxt_switches:");
        if (at != std::string::npos)
            waits += std::atof(status.c_str() + at + std::strlen("\nvoluntary_ctxt_switches:"));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    u.cpuMs = ns / 1e6;
    u.wakeUps = waits;
    return u;
}

struct IdleScenario {
    const char* name;
    const char* ini;
};

struct IdleCost {
    Usage tessivo, floor;  // per minute
};

// Tessivo with the scenario's settings and the floor beside it, both
// started, settled, then left alone for the same seconds with a plain
// window in front.
IdleCost IdleCostOf(const IdleScenario& scenario, int seconds)
{
    IdleCost cost;
    testsupport::WriteFileBytes(Cwd() + L"\\Tessivo.ini", scenario.ini);
    e2e::TessivoProcess tessivo, floor;
    e2e::TestWindow window(300, 300, 400, 300);
    if (StartBeside(tessivo, floor) && window.Foreground()) {
        PumpFor(2000);
        const std::wstring tFolder = ProcFolderOf(kTessivo.exe), fFolder = ProcFolderOf(kBarePlatform.exe);
        if (!tFolder.empty() && !fFolder.empty()) {
            const Usage t0 = UsageNow(tFolder), f0 = UsageNow(fFolder);
            Sleep(static_cast<DWORD>(seconds) * 1000);
            const Usage t1 = UsageNow(tFolder), f1 = UsageNow(fFolder);
            const double perMinute = 60.0 / seconds;
            if (t0.cpuMs >= 0 && t1.cpuMs >= 0 && f0.cpuMs >= 0 && f1.cpuMs >= 0) {
                cost.tessivo = {(t1.cpuMs - t0.cpuMs) * perMinute, (t1.wakeUps - t0.wakeUps) * perMinute};
                cost.floor = {(f1.cpuMs - f0.cpuMs) * perMinute, (f1.wakeUps - f0.wakeUps) * perMinute};
            }
        }
    }
    Stop(floor, kBarePlatform);
    tessivo.Stop();
    testsupport::WriteFileBytes(Cwd() + L"\\Tessivo.ini", "");
    return cost;
}

// One row a scenario; false when one could not be measured.
bool PrintIdle(int seconds)
{
    const IdleScenario scenarios[] = {
        {"empty list, full screen off", "[Tessivo]\r\nStepAsideForFullScreen=0\r\n"},
        {"a list, full screen off", "[Tessivo]\r\nExcludedPrograms=mstsc.exe\r\nStepAsideForFullScreen=0\r\n"},
        {"full screen on (default)", ""},
        {"a list, full screen on", "[Tessivo]\r\nExcludedPrograms=mstsc.exe\r\n"},
    };
    std::printf("idle, per minute over %d s, against the floor beside it (bare_platform.exe):\n", seconds);
    std::printf("  %-30s %10s %10s %8s %10s %10s %8s\n", "scenario", "cpu ms", "floor", "ratio", "wake-ups",
                "floor", "ratio");
    bool measured = true;
    for (const IdleScenario& s : scenarios) {
        const IdleCost c = IdleCostOf(s, seconds);
        if (c.tessivo.cpuMs < 0) {
            std::printf("  %-30s could not measure\n", s.name);
            measured = false;
            continue;
        }
        // A floor that costs nothing has no ratio to give.
        const auto ratio = [](double t, double f) {
            char text[16] = "-";
            if (f > 0)
                std::snprintf(text, sizeof text, "%.2f", t / f);
            return std::string(text);
        };
        std::printf("  %-30s %10.1f %10.1f %8s %10.0f %10.0f %8s\n", s.name, c.tessivo.cpuMs, c.floor.cpuMs,
                    ratio(c.tessivo.cpuMs, c.floor.cpuMs).c_str(), c.tessivo.wakeUps, c.floor.wakeUps,
                    ratio(c.tessivo.wakeUps, c.floor.wakeUps).c_str());
    }
    return measured;
}

}  // namespace

int main(int argc, char** argv)
{
    bool quick = false, latencyOnly = false, startupOnly = false, memoryOnly = false, idleOnly = false,
         pickerOnly = false;
    std::wstring againstPath;
    for (int i = 1; i < argc; ++i) {
        quick = quick || std::string(argv[i]) == "--quick";
        latencyOnly = latencyOnly || std::string(argv[i]) == "--latency-only";
        startupOnly = startupOnly || std::string(argv[i]) == "--startup-only";
        memoryOnly = memoryOnly || std::string(argv[i]) == "--memory-only";
        idleOnly = idleOnly || std::string(argv[i]) == "--idle-only";
        pickerOnly = pickerOnly || std::string(argv[i]) == "--picker-only";
        if (std::string(argv[i]) == "--against" && i + 1 < argc)
            againstPath = Wide(argv[++i]);
    }
    const wchar_t* against = againstPath.empty() ? nullptr : againstPath.c_str();
    const int starts = quick ? 5 : 60, presses = quick ? 50 : 500, pairs = quick ? 100 : 400;
    const int repaints = quick ? 1000 : 10000, cycles = quick ? 100 : 1000, openings = quick ? 5 : 21;
    const int idleSeconds = quick ? 10 : 30;

    // Tessivo at its defaults, whatever an earlier run's confirmations
    // stored in the INI of this folder (the floor runs on Ctrl+Alt).
    testsupport::WriteFileBytes(Cwd() + L"\\Tessivo.ini", "");
    // Warm the Wine session up so that neither program pays for it.
    StartOnce(kBare);

    if (startupOnly) {
        // Start-up alone, against the template floor, for a change made to it.
        const auto times = StartTimes({kTessivo, kFloor}, starts);
        if (times[0].empty() || times[1].empty())
            return 1;
        std::printf("start-up to keys held against the template floor (%zu starts): median %.3f / %.3f = %.3f, "
                    "p90 %.3f / %.3f = %.3f\n",
                    times[0].size(), Percentile(times[0], 0.5), Percentile(times[1], 0.5),
                    Percentile(times[0], 0.5) / Percentile(times[1], 0.5), Percentile(times[0], 0.9),
                    Percentile(times[1], 0.9), Percentile(times[0], 0.9) / Percentile(times[1], 0.9));
        return 0;
    }
    if (memoryOnly) {
        // The growth alone, for a change made to what Settings or the About box do.
        const Memory m = TessivoMemory(repaints, cycles);
        if (m.growth.empty())
            return 1;
        PrintGrowth(m, repaints, cycles);
        return 0;
    }
    if (idleOnly)
        return PrintIdle(idleSeconds) ? 0 : 1;
    if (pickerOnly)
        return PrintPicker(openings, against) ? 0 : 1;
    const int monitors = GetSystemMetrics(SM_CMONITORS);
    if (latencyOnly)
        return PrintLatency({{"one window", 0, false}}, pairs, monitors > 1 ? "two monitors" : "one monitor") ? 0
                                                                                                              : 1;
    const bool pairedMeasured =
        PrintLatency({{"one window", 0, false}, {"200 other windows", 200, false}, {"full undo history", 0, true}},
                     pairs, monitors > 1 ? "two monitors" : "one monitor");

    const auto startTimes = StartTimes({kTessivo, kBare, kBarePlatform, kFloor}, starts);
    const auto& tStart = startTimes[0];
    const auto& bStart = startTimes[1];
    const auto& pStart = startTimes[2];
    const auto& fStart = startTimes[3];
    // Latency in alternating rounds, for the same reason; one unanswered
    // round makes the whole measure fail.
    std::vector<double> tLatency, bLatency;
    bool latencyMeasured = true;
    for (int round = 0; round < 5; ++round) {
        for (auto [program, into] : {std::make_pair(&kTessivo, &tLatency), std::make_pair(&kBare, &bLatency)}) {
            const auto times = LatencyOf(*program, presses / 5);
            latencyMeasured = latencyMeasured && !times.empty();
            into->insert(into->end(), times.begin(), times.end());
        }
    }
    const Memory tMemory = TessivoMemory(repaints, cycles);
    const bool idleMeasured = PrintIdle(idleSeconds);
    const double bIdle = IdleMemory(kBare);
    const double pIdle = IdleMemory(kBarePlatform);
    const double fIdle = IdleMemory(kFloor);
    double exeKiB = 0, rsrcKiB = 0, bareKiB = 0, bareRsrc = 0;
    const bool sized = Sizes(e2e::BesideDriver(L"tessivo.exe"), &exeKiB, &rsrcKiB) &&
                       Sizes(e2e::BesideDriver(L"bare.exe"), &bareKiB, &bareRsrc);

    if (tStart.empty() || bStart.empty() || !latencyMeasured || !pairedMeasured || tMemory.idle < 0 ||
        bIdle < 0 || !sized || !idleMeasured) {
        std::printf("could not measure (start %zu/%zu, latency %zu/%zu, memory %.2f/%.2f)\n", tStart.size(),
                    bStart.size(), tLatency.size(), bLatency.size(), tMemory.idle, bIdle);
        return 1;
    }
    double floorKiB = 0, floorRsrc = 0;
    Sizes(e2e::BesideDriver(L"bare_platform.exe"), &floorKiB, &floorRsrc);
    std::printf("%-44s %12s %12s %8s %8s\n", "measure", "tessivo", "against", "ratio", "target");
    auto row = [](const char* name, double t, double b, const char* target) {
        std::printf("%-44s %12.3f %12.3f %8.2f %8s\n", name, t, b, b > 0 ? t / b : 0.0, target);
    };
    std::printf("against the start-up floor (Tessivo's own two dialog templates, neither activated, the\n"
                "default checks, the tray icon, the twelve keys of a default start; stripped, page-aligned):\n");
    // Start-up and idle memory against a floor, when it could be started.
    auto floorRows = [&](const std::vector<double>& start, double idle, const char* startTarget) {
        if (start.empty())
            return;
        row("  start-up to keys held, median (ms)", Percentile(tStart, 0.5), Percentile(start, 0.5), startTarget);
        row("  start-up to keys held, p90 (ms)", Percentile(tStart, 0.9), Percentile(start, 0.9), "");
        row("  private memory idle (MiB)", tMemory.idle, idle, "<=1.02");
    };
    floorRows(fStart, fIdle, "<=1.03");
    std::printf("against the design floor (bare + common controls 6 + themed hidden dialog + tray icon,\n"
                "stripped, page-aligned):\n");
    floorRows(pStart, pIdle, "<=1.10");
    row("  file size (KiB)", exeKiB, floorKiB, "<1 MiB");
    std::printf("against the bare placer:\n");
    row("  start-up to keys held, median (ms)", Percentile(tStart, 0.5), Percentile(bStart, 0.5), "");
    row("  grid key to window moved, median (ms)", Percentile(tLatency, 0.5), Percentile(bLatency, 0.5), "<=1.2");
    row("  grid key to window moved, p99 (ms)", Percentile(tLatency, 0.99), Percentile(bLatency, 0.99), "<=1.2");
    row("  private memory idle (MiB)", tMemory.idle, bIdle, "");
    PrintGrowth(tMemory, repaints, cycles);
    const bool pickerMeasured = PrintPicker(openings, against);
    std::printf("%-44s %12.1f\n", "of tessivo.exe, resources (KiB)", rsrcKiB);
    std::printf("(%d starts, %d presses)\n", static_cast<int>(tStart.size()), static_cast<int>(tLatency.size()));
    return pickerMeasured ? 0 : 1;
}
