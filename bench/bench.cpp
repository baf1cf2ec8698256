// Measures Tessivo in one run, under the same Wine session, against the
// design floor (bare_platform.exe) for start-up, idle private memory and file
// size, and for the latency of a grid key, press by press with the floor
// running beside it on another modifier set; against the bare placer
// (bare.exe) too; also the memory after heavy use. Prints one table of
// ratios with their targets and bootstrap intervals; exits non-zero only
// when it could not measure.
//   tessivo_bench.exe [--quick] [--latency-only | --startup-only | --memory-only]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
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

// One press of a grid key, to the window standing in its cell; negative
// when it was not answered.
double PressToMoved(e2e::TestWindow& window, UINT modifiers, bool left, const RECT& work)
{
    const LONG x = left ? work.left : work.right - 400;
    const double t0 = Now();
    testsupport::PressChord(modifiers, left ? VK_NUMPAD7 : VK_NUMPAD9);
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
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

struct Pairs {
    std::vector<double> tessivo, floor;
};

struct Scenario {
    const char* name;
    int otherWindows;  // shown beside the one the keys move
    bool fullHistory;  // Tessivo's undo history holds as many windows as it can
};

// Tessivo and the floor run at once; each pair presses one of each, in a
// random order, on the same window, every press moving it to the other
// side. A pair is dropped whole when one of its presses was not answered.
// The pairs are taken in blocks, each with both programs started afresh:
// how the system happens to schedule one process stays with it for its
// life, and a scenario timed with one process each swung by 6 % either way
// from one run to the next.
constexpr int kBlocks = 4;

bool TimeBlock(const Scenario& scenario, const std::vector<std::unique_ptr<e2e::TestWindow>>& others,
               e2e::TestWindow& window, int pairs, std::mt19937& random, Pairs& out)
{
    e2e::TessivoProcess tessivo, floor;
    if (!StartForKeys(tessivo, kTessivo) || !tessivo.WaitReady() || !floor.Start("3", Cwd(), kBarePlatform.exe) ||
        !WaitFor([] { return HotKeyHeldElsewhere(kFloorModifiers, VK_NUMPAD9); }))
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
    bool left = true;
    int droppedInARow = 0;
    // The first pairs warm both programs' key paths up and are not counted.
    constexpr int kWarmUpPairs = 20;
    for (int i = -kWarmUpPairs; measured && i < pairs && droppedInARow < 10 && !tessivo.Exited(0); ++i) {
        const bool tessivoFirst = (random() & 1) != 0;
        double t = -1, f = -1;
        for (int k = 0; k < 2; ++k) {
            const bool isTessivo = (k == 0) == tessivoFirst;
            const double ms = PressToMoved(window, isTessivo ? MOD_CONTROL | MOD_WIN : kFloorModifiers, left, work);
            left = !left;
            (isTessivo ? t : f) = ms;
        }
        if (t < 0 || f < 0) {
            // The window may stand anywhere now: start again from a known side.
            window.MoveTo(300, 300, 400, 300);
            left = true;
            ++droppedInARow;
            continue;
        }
        droppedInARow = 0;
        if (i < 0)
            continue;
        out.tessivo.push_back(t);
        out.floor.push_back(f);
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
// interval from resampling the pairs.
struct Ratio {
    double value, low, high;
};

Ratio BootstrapRatio(const Pairs& pairs, double p)
{
    const size_t n = pairs.tessivo.size();
    Ratio r = {Percentile(pairs.tessivo, p) / Percentile(pairs.floor, p), 0, 0};
    std::mt19937 random(777);
    std::uniform_int_distribution<size_t> pick(0, n - 1);
    std::vector<double> ratios, t(n), f(n);
    for (int b = 0; b < 2000; ++b) {
        for (size_t i = 0; i < n; ++i) {
            const size_t j = pick(random);
            t[i] = pairs.tessivo[j];
            f[i] = pairs.floor[j];
        }
        ratios.push_back(Percentile(t, p) / Percentile(f, p));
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
        if (p.tessivo.size() < static_cast<size_t>(pairs) / 2) {
            std::printf("  %-26s could not measure (%zu pairs)\n", s.name, p.tessivo.size());
            measured = false;
            continue;
        }
        for (double pct : {0.5, 0.9, 0.99}) {
            const Ratio r = BootstrapRatio(p, pct);
            std::printf("  %-26s %6s %10.3f %10.3f %8.3f   [%6.3f, %6.3f] %8s\n", s.name,
                        pct == 0.5 ? "p50" : pct == 0.9 ? "p90" : "p99", Percentile(p.tessivo, pct),
                        Percentile(p.floor, pct), r.value, r.low, r.high, pct == 0.5 ? "<=1.02" : "");
        }
        std::printf("  %-26s (%zu pairs)\n", "", p.tessivo.size());
    }
    return measured;
}

struct Memory {
    double idle = -1, afterRepaints = -1;
    // After the first use of Settings, then after each run of cycles.
    double afterFirstUse = -1, afterCancels = -1, afterConfirmations = -1, afterMoreConfirmations = -1;
};

// Settings opened, the layout and colour changed, then closed with OK or
// Cancel.
void SettingsCycles(HWND about, HWND dlg, int cycles, WORD close)
{
    for (int i = 0; i < cycles; ++i) {
        PostMessageW(about, WM_COMMAND, ids::kTraySettings, 0);
        WaitFor([&] { return IsWindowVisible(dlg) != FALSE; });
        e2e::Click(dlg, i % 2 ? ids::kLayoutDefault : ids::kLayoutLaptop);
        e2e::Click(dlg, ids::kColorBlack + i % 3);
        PostMessageW(dlg, WM_COMMAND, close, 0);
        WaitFor([&] { return IsWindowVisible(dlg) == FALSE; });
    }
    PumpFor(500);
}

Memory TessivoMemory(int repaints, int confirmations)
{
    Memory m;
    e2e::TessivoProcess p;
    if (!p.Start("", Cwd()) || !p.WaitReady())
        return m;
    PumpFor(1000);
    m.idle = PrivateMiB(p.process());
    HWND about = p.MainWindow();
    PostMessageW(about, WM_COMMAND, ids::kTrayAbout, 0);
    WaitFor([&] { return IsWindowVisible(about) != FALSE; });
    for (int i = 0; i < repaints; ++i)
        RedrawWindow(about, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SendMessageTimeoutW(about, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    PumpFor(500);
    m.afterRepaints = PrivateMiB(p.process());
    HWND dlg = p.SettingsWindow();
    // Ctrl+Alt: with the laptop layout, Ctrl+Win would meet Windows' own
    // keys and every confirmation would wait on the warning. After this
    // first use, both kinds of cycle should leave the memory flat.
    PostMessageW(about, WM_COMMAND, ids::kTraySettings, 0);
    WaitFor([&] { return IsWindowVisible(dlg) != FALSE; });
    e2e::Click(dlg, ids::kModWin);
    e2e::Click(dlg, ids::kModAlt);
    PostMessageW(dlg, WM_COMMAND, IDOK, 0);
    WaitFor([&] { return IsWindowVisible(dlg) == FALSE; });
    SettingsCycles(about, dlg, 3, IDCANCEL);
    SettingsCycles(about, dlg, 3, IDOK);
    m.afterFirstUse = PrivateMiB(p.process());
    SettingsCycles(about, dlg, confirmations, IDCANCEL);
    m.afterCancels = PrivateMiB(p.process());
    SettingsCycles(about, dlg, confirmations, IDOK);
    m.afterConfirmations = PrivateMiB(p.process());
    SettingsCycles(about, dlg, confirmations, IDOK);
    m.afterMoreConfirmations = PrivateMiB(p.process());
    p.Stop();
    return m;
}

void PrintGrowth(const Memory& m, int repaints, int cycles)
{
    std::printf("%-44s %12.3f\n", "growth after About repaints (MiB)", m.afterRepaints - m.idle);
    std::printf("growth after %d Settings cycles, after its first use (MiB):\n", cycles);
    std::printf("%-44s %12.3f\n", "  opened and cancelled", m.afterCancels - m.afterFirstUse);
    std::printf("%-44s %12.3f %8s\n", "  opened and confirmed, then", m.afterConfirmations - m.afterCancels,
                "<=cancel");
    std::printf("%-44s %12.3f\n", "  as many confirmed again", m.afterMoreConfirmations - m.afterConfirmations);
    std::printf("(%d repaints)\n", repaints);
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

}  // namespace

int main(int argc, char** argv)
{
    bool quick = false, latencyOnly = false, startupOnly = false, memoryOnly = false;
    for (int i = 1; i < argc; ++i) {
        quick = quick || std::string(argv[i]) == "--quick";
        latencyOnly = latencyOnly || std::string(argv[i]) == "--latency-only";
        startupOnly = startupOnly || std::string(argv[i]) == "--startup-only";
        memoryOnly = memoryOnly || std::string(argv[i]) == "--memory-only";
    }
    const int starts = quick ? 5 : 60, presses = quick ? 50 : 500, pairs = quick ? 100 : 400;
    const int repaints = quick ? 1000 : 10000, confirmations = quick ? 100 : 1000;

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
        const Memory m = TessivoMemory(repaints, confirmations);
        if (m.afterMoreConfirmations < 0)
            return 1;
        PrintGrowth(m, repaints, confirmations);
        return 0;
    }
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
    const Memory tMemory = TessivoMemory(repaints, confirmations);
    const double bIdle = IdleMemory(kBare);
    const double pIdle = IdleMemory(kBarePlatform);
    const double fIdle = IdleMemory(kFloor);
    double exeKiB = 0, rsrcKiB = 0, bareKiB = 0, bareRsrc = 0;
    const bool sized = Sizes(e2e::BesideDriver(L"tessivo.exe"), &exeKiB, &rsrcKiB) &&
                       Sizes(e2e::BesideDriver(L"bare.exe"), &bareKiB, &bareRsrc);

    if (tStart.empty() || bStart.empty() || !latencyMeasured || !pairedMeasured || tMemory.idle < 0 ||
        bIdle < 0 || !sized) {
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
    PrintGrowth(tMemory, repaints, confirmations);
    std::printf("%-44s %12.1f\n", "of tessivo.exe, resources (KiB)", rsrcKiB);
    std::printf("(%d starts, %d presses)\n", static_cast<int>(tStart.size()), static_cast<int>(tLatency.size()));
    return 0;
}
