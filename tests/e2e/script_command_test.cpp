// tessivo.exe with a command word, as a script runs it: one action in the
// running copy, one line on the console it was started from, an exit code.
#include "e2e_fixture.h"

#include "program_resources.h"

#include <cstring>
#include <memory>

namespace e2e {
namespace {

using testsupport::WaitFor;

struct CommandRun {
    bool ended = false;
    DWORD exitCode = 99;
    std::wstring line;  // what it printed, without the line break
};

// The driver is a console program: the command, a GUI program started from
// it, attaches to its console. Under Wine a console program whose output is
// a pipe runs without a console, so the driver makes one, keeping its own
// standard handles, which GoogleTest writes to. The console is cleared
// before each command and read after.
class DriverConsole {
public:
    DriverConsole()
    {
        if (GetConsoleWindow() == nullptr) {
            HANDLE in = GetStdHandle(STD_INPUT_HANDLE), out = GetStdHandle(STD_OUTPUT_HANDLE),
                   err = GetStdHandle(STD_ERROR_HANDLE);
            // Wine gives it a console without a screen buffer; a new one has both.
            FreeConsole();
            AllocConsole();
            SetStdHandle(STD_INPUT_HANDLE, in);
            SetStdHandle(STD_OUTPUT_HANDLE, out);
            SetStdHandle(STD_ERROR_HANDLE, err);
        }
        out_ = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    }
    ~DriverConsole()
    {
        if (out_ != INVALID_HANDLE_VALUE)
            CloseHandle(out_);
    }
    bool Exists() const { return out_ != INVALID_HANDLE_VALUE; }
    void Clear()
    {
        CONSOLE_SCREEN_BUFFER_INFO info = {};
        if (!GetConsoleScreenBufferInfo(out_, &info))
            return;
        DWORD written = 0;
        FillConsoleOutputCharacterW(out_, L' ', static_cast<DWORD>(info.dwSize.X) * info.dwSize.Y, COORD{0, 0},
                                    &written);
        SetConsoleCursorPosition(out_, COORD{0, 0});
    }
    // The text from the top to the cursor, rows joined, blanks at the end cut.
    std::wstring Text()
    {
        CONSOLE_SCREEN_BUFFER_INFO info = {};
        if (!GetConsoleScreenBufferInfo(out_, &info))
            return L"";
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * (info.dwCursorPosition.Y + 1);
        std::wstring text(cells, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(out_, &text[0], cells, COORD{0, 0}, &read);
        text.resize(read);
        while (!text.empty() && text.back() == L' ')
            text.pop_back();
        return text;
    }

private:
    HANDLE out_ = INVALID_HANDLE_VALUE;
};

// Made once, before any test window: a console made later may take the
// front from the window a test put there.
DriverConsole& Console()
{
    static DriverConsole console;
    return console;
}

enum class Output { Console, Pipe };

// Runs tessivo.exe with the argument text, in cwd, and waits for its end.
// Its standard output is none (it then writes to the console it attaches
// to) or a pipe, as a script that reads the line hands it.
CommandRun RunCommand(const std::wstring& args, const std::wstring& cwd, Output output = Output::Console)
{
    CommandRun run;
    DriverConsole& console = Console();
    console.Clear();
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (output == Output::Pipe && !CreatePipe(&readEnd, &writeEnd, &sa, 0))
        return run;
    if (readEnd != nullptr)
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessWithRetry(L"\"" + BesideDriver(L"tessivo.exe") + L"\" " + args, cwd, si, output == Output::Pipe,
                           &pi)) {
        ADD_FAILURE() << "CreateProcess failed, error " << GetLastError();
        if (readEnd != nullptr) {
            CloseHandle(readEnd);
            CloseHandle(writeEnd);
        }
        return run;
    }
    CloseHandle(pi.hThread);
    if (writeEnd != nullptr)
        CloseHandle(writeEnd);
    run.ended = WaitForSingleObject(pi.hProcess, 2 * kPatienceMs) == WAIT_OBJECT_0;
    GetExitCodeProcess(pi.hProcess, &run.exitCode);
    if (!run.ended)
        TerminateProcess(pi.hProcess, 99);
    CloseHandle(pi.hProcess);
    if (readEnd != nullptr) {
        const std::string bytes = testsupport::ReadToEnd(readEnd);
        CloseHandle(readEnd);
        // As a script reads a console program's output: in the console's
        // code page, the one the command attached to.
        const UINT codePage = GetConsoleOutputCP() != 0 ? GetConsoleOutputCP() : CP_UTF8;
        const int cch = MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        run.line.assign(static_cast<size_t>(cch), L'\0');
        MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), &run.line[0], cch);
        if (run.line.size() >= 2 && run.line.compare(run.line.size() - 2, 2, L"\r\n") == 0)
            run.line.resize(run.line.size() - 2);
        else
            run.line += L"(no line break)";
    } else {
        run.line = console.Text();
    }
    return run;
}

std::wstring Hex(HWND hwnd)
{
    wchar_t text[32];
    swprintf(text, 32, L"0x%llX", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(hwnd)));
    return text;
}

// The bench's screen: one 1920 x 1080 monitor whose work area is all of it.
constexpr int kWidth = 1920, kHeight = 1080;

class ScriptCommands : public E2E {
protected:
    void SetUp() override
    {
        E2E::SetUp();
        ASSERT_TRUE(Console().Exists());
    }

    void StartCopy(const std::string& ini = "") { StartOn(tessivo_, ini); }

    // Runs the command and checks its exit code and its line, on the
    // console and, once more for the line alone, through a pipe where asked.
    void Expect(const std::wstring& args, DWORD exitCode, const std::wstring& line)
    {
        SCOPED_TRACE(std::string(args.begin(), args.end()));
        const CommandRun run = RunCommand(args, dir_.path());
        ASSERT_TRUE(run.ended) << "still running";
        EXPECT_EQ(run.exitCode, exitCode);
        EXPECT_EQ(run.line, line);
    }

    // The usage line a bad command prints starts so.
    static bool IsUsage(const std::wstring& line) { return line.rfind(L"Usage: tessivo.exe move N", 0) == 0; }

    TessivoProcess tessivo_;
};

TEST_F(ScriptCommands, WithoutARunningCopyNoneStarts)
{
    for (const wchar_t* args : {L"status", L"move 5", L"pause", L"settings"}) {
        Expect(args, 3, L"Tessivo is not running.");
        EXPECT_EQ(FindWindowW(L"#32770", L"About Tessivo"), nullptr) << "a copy was started";
        EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), NoneHeld(10));
    }
    // As a script that reads the line gets it.
    const CommandRun piped = RunCommand(L"status", dir_.path(), Output::Pipe);
    EXPECT_EQ(piped.exitCode, 3u);
    EXPECT_EQ(piped.line, L"Tessivo is not running.");
    EXPECT_FALSE(testsupport::FileExists(IniPath()));
}

// Under another user language the answer is in that language, on the
// console and through a pipe alike: "Tessivo wird nicht ausgeführt.", in
// Japanese too. A language stored against the console's code page (Japanese
// read as German DOS text, German as Japanese) reaches the console, which
// takes any text, but a pipe in English, not as question marks.
TEST(UserLanguageCommands, TheAnswerIsInTheUsersLanguageWhereItCanBeRead)
{
    ASSERT_TRUE(Console().Exists());
    const testsupport::ProgramResources resources(BesideDriver(L"tessivo.exe"));
    const std::wstring session = testsupport::SessionLanguageTag();
    const std::wstring other = session == L"de-DE" ? L"ja-JP" : L"de-DE";
    const auto answerIn = [&](const std::wstring& tag) {
        return resources.Text(ids::kCmdNotRunningText, testsupport::LanguageOfTag(tag));
    };
    ASSERT_NE(answerIn(session), answerIn(L"en-US")) << "the program has no such language";
    const struct {
        std::wstring stored;
        std::wstring console, pipe;  // the answer's language
    } cases[] = {{L"", session, session}, {other, other, L"en-US"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("Language=" + testsupport::Narrow(c.stored));
        const testsupport::TempDir dir;
        testsupport::WriteFileBytes(dir.File(L"Tessivo.ini"), "[Tessivo]\r\nLanguage=" + testsupport::Narrow(c.stored) + "\r\n");
        for (Output output : {Output::Console, Output::Pipe}) {
            const CommandRun run = RunCommand(L"status", dir.path(), output);
            EXPECT_EQ(run.exitCode, 3u);
            EXPECT_EQ(run.line, answerIn(output == Output::Pipe ? c.pipe : c.console))
                << (output == Output::Pipe ? "through a pipe" : "on the console");
        }
    }
}

TEST_F(ScriptCommands, MoveAndUndoTheWindowInFront)
{
    StartCopy();
    TestWindow window(100, 100, 801, 301);
    ASSERT_TRUE(window.Foreground());
    const struct {
        const wchar_t* args;
        DWORD exitCode;
        const wchar_t* line;
        RECT expected;
    } steps[] = {
        // Keypad numbering: 7 is the top-left cell, 3 the bottom-right.
        {L"move 7", 0, L"Done.", Sized(0, 0, 801, 301)},
        {L"move 3", 0, L"Done.", Sized(kWidth - 801, kHeight - 301, 801, 301)},
        {L"move 3", 1, L"The window is already there.", Sized(kWidth - 801, kHeight - 301, 801, 301)},
        {L"MOVE 5", 0, L"Done.", Sized(559, 389, 801, 301)},
        {L"next", 1, L"There is no monitor that way.", Sized(559, 389, 801, 301)},
        {L"next left", 1, L"There is no monitor that way.", Sized(559, 389, 801, 301)},
        {L"undo", 0, L"Done.", Sized(kWidth - 801, kHeight - 301, 801, 301)},
        {L"undo", 0, L"Done.", Sized(0, 0, 801, 301)},
        {L"undo", 0, L"Done.", Sized(100, 100, 801, 301)},
        {L"undo", 1, L"Nothing to undo.", Sized(100, 100, 801, 301)},
    };
    for (const auto& step : steps) {
        Expect(step.args, step.exitCode, step.line);
        EXPECT_TRUE(window.WaitRect(step.expected)) << Describe(window.Rect());
    }
    EXPECT_FALSE(tessivo_.Exited(0));
}

TEST_F(ScriptCommands, TargetsByTitleProgramAndHandle)
{
    StartCopy();
    TestWindow behind(100, 100, 400, 300);
    SetWindowTextW(behind.hwnd(), L"Beta \u00e9diteur notes");
    TestWindow front(200, 200, 400, 300);
    SetWindowTextW(front.hwnd(), L"Alpha Editor notes");
    ASSERT_TRUE(front.Foreground());
    const RECT topLeft = Sized(0, 0, 400, 300), topRight = Sized(kWidth - 400, 0, 400, 300),
               bottomLeft = Sized(0, kHeight - 300, 400, 300), bottomRight = Sized(kWidth - 400, kHeight - 300, 400, 300);
    // Both titles hold it, in another case: the top-most window.
    Expect(L"move 9 --window NOTES", 0, L"Done.");
    EXPECT_TRUE(front.WaitRect(topRight)) << Describe(front.Rect());
    // Non-ASCII letters in any case; the window behind, which a move brings
    // to the top, as a key does.
    Expect(L"move 7 --window \"\u00c9DITEUR\"", 0, L"Done.");
    EXPECT_TRUE(behind.WaitRect(topLeft)) << Describe(behind.Rect());
    // The driver's own program: its top-most window, now the one moved last.
    Expect(L"move 1 --program TESSIVO_DRIVER.exe", 0, L"Done.");
    EXPECT_TRUE(behind.WaitRect(bottomLeft)) << Describe(behind.Rect());
    // Exactly the window named, and undo for it alone.
    Expect(L"move 3 --hwnd " + Hex(front.hwnd()), 0, L"Done.");
    EXPECT_TRUE(front.WaitRect(bottomRight)) << Describe(front.Rect());
    Expect(L"undo --hwnd " + Hex(front.hwnd()), 0, L"Done.");
    EXPECT_TRUE(front.WaitRect(topRight)) << Describe(front.Rect());
    EXPECT_TRUE(behind.WaitRect(bottomLeft)) << Describe(behind.Rect());

    Expect(L"move 5 --window \"no such title\"", 1, L"No such window.");
    Expect(L"move 5 --program notepad.exe", 1, L"No such window.");
    // A handle that is no window, or no top-level one, is a bad request.
    HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, front.hwnd(), nullptr,
                                 nullptr, nullptr);
    Expect(L"move 5 --hwnd " + Hex(child), 2, L"The running Tessivo refused the request as a bad request.");
    DestroyWindow(child);
    Expect(L"move 5 --hwnd 0x1", 2, L"The running Tessivo refused the request as a bad request.");
    EXPECT_TRUE(front.WaitRect(topRight)) << Describe(front.Rect());
    EXPECT_TRUE(behind.WaitRect(bottomLeft)) << Describe(behind.Rect());
}

TEST_F(ScriptCommands, TheDesktopTheTaskbarAndTessivosOwnWindowsAreNoTargets)
{
    StartCopy();
    TestWindow taskbar(10, 10, 300, 40, L"Shell_TrayWnd");
    TestWindow desktop(20, 20, 300, 200, L"Progman");
    Expect(L"move 3 --hwnd " + Hex(taskbar.hwnd()), 1, L"No such window.");
    Expect(L"move 3 --hwnd " + Hex(desktop.hwnd()), 1, L"No such window.");
    ASSERT_TRUE(desktop.Foreground());
    Expect(L"move 3", 1, L"No such window.");
    EXPECT_TRUE(taskbar.WaitRect(Sized(10, 10, 300, 40)));
    EXPECT_TRUE(desktop.WaitRect(Sized(20, 20, 300, 200)));

    Expect(L"settings", 0, L"Done.");
    HWND settings = tessivo_.SettingsWindow();
    ASSERT_TRUE(WaitFor([&] { return IsShown(settings) && GetForegroundWindow() == settings; }));
    RECT before = {};
    GetWindowRect(settings, &before);
    const std::wstring ownWindows[] = {L"move 7", L"move 7 --window Settings", L"move 7 --program tessivo.exe",
                                       L"move 7 --hwnd " + Hex(settings),
                                       L"move 7 --hwnd " + Hex(tessivo_.MainWindow())};
    for (const std::wstring& args : ownWindows)
        Expect(args, 1, L"No such window.");
    testsupport::PumpFor(200);
    RECT after = {};
    GetWindowRect(settings, &after);
    EXPECT_TRUE(EqualRect(&before, &after)) << Describe(after);
}

TEST_F(ScriptCommands, PauseResumeStatusAndTheDialogs)
{
    StartCopy();
    const std::wstring keys = L"; grid Ctrl+Win+Num\u00a07 8 9 4 5 6 1 2 3; quit Ctrl+Win+Num\u00a00; undo "
                              L"Ctrl+Win+Num\u00a0Del";
    Expect(L"status", 0, L"Tessivo runs" + keys);
    const struct {
        const wchar_t* args;
        DWORD exitCode;
        const wchar_t* line;
        bool paused;
    } steps[] = {
        {L"pause", 0, L"The hot keys are paused.", true},
        {L"pause", 1, L"The hot keys are already paused.", true},
        {L"resume", 0, L"The hot keys are back.", false},
        {L"resume", 1, L"The hot keys are not paused.", false},
        {L"pause toggle", 0, L"The hot keys are paused.", true},
        {L"Pause Toggle", 0, L"The hot keys are back.", false},
    };
    for (const auto& step : steps) {
        Expect(step.args, step.exitCode, step.line);
        // The copy takes the keys back after its answer; asking which keys
        // are free before it has would take one from it.
        ASSERT_TRUE(tessivo_.WaitReady());
        EXPECT_TRUE(WaitFor([&] { return Held(GridKeys(kCtrlWin, 0)) == (step.paused ? NoneHeld(10) : AllHeld(10)); }))
            << Held(GridKeys(kCtrlWin, 0));
        if (step.paused)
            Expect(L"status", 0, L"Tessivo runs, its hot keys paused" + keys);
    }
    // Through a pipe, as PowerShell's $line = tessivo.exe status reads it:
    // in the console's code page, or UTF-8 where there is no console.
    const CommandRun piped = RunCommand(L"status", dir_.path(), Output::Pipe);
    EXPECT_EQ(piped.exitCode, 0u);
    EXPECT_NE(piped.line.find(L"Tessivo runs; grid Ctrl+Win+Num"), std::wstring::npos) << piped.line.size();

    Expect(L"settings", 0, L"Done.");
    EXPECT_TRUE(WaitFor([&] { return IsShown(tessivo_.SettingsWindow()); }));
    Expect(L"about", 0, L"Done.");
    EXPECT_TRUE(WaitFor([&] { return IsShown(tessivo_.MainWindow()); }));
    EXPECT_FALSE(tessivo_.Exited(0));
}

// fill N is the fill key of that cell, the cell at its first press.
TEST_F(ScriptCommands, FillFillsTheCell)
{
    StartCopy();
    TestWindow window(100, 100, 400, 300);
    ASSERT_TRUE(window.Foreground());
    Expect(L"fill 5", 0, L"Done.");
    EXPECT_TRUE(window.WaitRect(Sized(kWidth / 3, kHeight / 3, kWidth / 3, kHeight / 3))) << Describe(window.Rect());
    Expect(L"fill 7 --hwnd " + Hex(window.hwnd()), 0, L"Done.");
    EXPECT_TRUE(window.WaitRect(Sized(0, 0, kWidth / 3, kHeight / 3))) << Describe(window.Rect());
}

TEST_F(ScriptCommands, BadCommandsSayWhyAndChangeNothing)
{
    StartCopy();
    TestWindow window(100, 100, 400, 300);
    ASSERT_TRUE(window.Foreground());
    for (const wchar_t* args : {L"move", L"move 0", L"move 10", L"next up", L"status --window a",
                                L"move 5 --hwnd 1234", L"pause now"}) {
        SCOPED_TRACE(std::string(args, args + wcslen(args)));
        const CommandRun run = RunCommand(args, dir_.path());
        EXPECT_EQ(run.exitCode, 2u);
        EXPECT_TRUE(IsUsage(run.line)) << run.line.size();
    }
    testsupport::PumpFor(200);
    EXPECT_TRUE(window.WaitRect(Sized(100, 100, 400, 300))) << Describe(window.Rect());
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    EXPECT_FALSE(tessivo_.Exited(0));
}

// Records as any other program can send them, byte by byte.
std::string Record(uint16_t version, uint8_t verb, uint8_t argument, uint8_t target, uint16_t length,
                   uint64_t handle, const std::wstring& text = L"")
{
    std::string r;
    auto put = [&](uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            r += static_cast<char>(value >> (8 * i));
    };
    put(version, 2);
    put(verb, 1);
    put(argument, 1);
    put(target, 1);
    put(0, 1);
    put(length, 2);
    put(handle, 8);
    for (wchar_t c : text)
        put(static_cast<uint16_t>(c), 2);
    return r;
}

TEST_F(ScriptCommands, MalformedRecordsAreRefusedAndTheCopyRunsOn)
{
    StartCopy();
    TestWindow window(100, 100, 400, 300);
    ASSERT_TRUE(window.Foreground());
    const UINT_PTR tag = 0x54535643;
    const uint64_t self = reinterpret_cast<UINT_PTR>(window.hwnd());
    const struct {
        const char* name;
        UINT_PTR dwData;
        std::string bytes;
        bool nullData;
    } cases[] = {
        {"another tag", 1, Record(1, 1, 5, 0, 0, 0), false},
        {"no data", tag, "", true},
        {"shorter than the header", tag, Record(1, 1, 5, 0, 0, 0).substr(0, 15), false},
        {"version 2", tag, Record(2, 1, 5, 0, 0, 0), false},
        {"an unknown verb", tag, Record(1, 11, 5, 0, 0, 0), false},
        {"cell 10", tag, Record(1, 1, 10, 0, 0, 0), false},
        {"an unknown target", tag, Record(1, 1, 5, 9, 0, 0), false},
        {"a length beyond the data", tag, Record(1, 1, 5, 1, 40, 0, L"Tessivo test window"), false},
        {"a NUL in the title", tag, Record(1, 1, 5, 1, 3, 0, std::wstring(L"a\0b", 3)), false},
        {"a title too long", tag, Record(1, 1, 5, 1, 256, 0, std::wstring(256, L'a')), false},
        {"a program that is a path", tag, Record(1, 1, 5, 2, 10, 0, L"C:\\a\\b.exe"), false},
        {"a handle of no window", tag, Record(1, 1, 5, 3, 0, 0x7FFF0001), false},
        {"a handle beside the window in front", tag, Record(1, 1, 5, 0, 0, self), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        COPYDATASTRUCT cds = {c.dwData, static_cast<DWORD>(c.bytes.size()),
                              c.nullData ? nullptr : const_cast<char*>(c.bytes.data())};
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeoutW(tessivo_.MainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                        SMTO_NORMAL, kPatienceMs, &answer));
        // Tagged 0xA5 in bits 24 to 31; the low byte 8 is "bad request".
        EXPECT_EQ(answer >> 24, 0xA5u);
        EXPECT_EQ(answer & 0xFF, 8u);
    }
    // The same record made right does it.
    const std::string good = Record(1, 1, 7, 3, 0, self);
    COPYDATASTRUCT cds = {tag, static_cast<DWORD>(good.size()), const_cast<char*>(good.data())};
    DWORD_PTR answer = 0;
    ASSERT_TRUE(SendMessageTimeoutW(tessivo_.MainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                    SMTO_NORMAL, kPatienceMs, &answer));
    EXPECT_EQ(answer & 0xFF, 0u);
    EXPECT_TRUE(window.WaitRect(Sized(0, 0, 400, 300))) << Describe(window.Rect());
    EXPECT_FALSE(tessivo_.Exited(0));
    EXPECT_EQ(Held(GridKeys(kCtrlWin, 0)), AllHeld(10));
    Expect(L"status", 0,
           L"Tessivo runs; grid Ctrl+Win+Num\u00a07 8 9 4 5 6 1 2 3; quit Ctrl+Win+Num\u00a00; undo Ctrl+Win+Num\u00a0Del");
}

// The older words keep their meaning beside the commands ("x" followed by
// a command word still closes: Startup.CloseLetterEndsTheRunningCopy), and
// a command never replaces the running copy as a start does.
TEST_F(ScriptCommands, TheOlderWordsStillStartTheProgram)
{
    auto running = std::make_unique<TessivoProcess>();
    StartOn(*running, "");
    Expect(L"status", 0,
           L"Tessivo runs; grid Ctrl+Win+Num\u00a07 8 9 4 5 6 1 2 3; quit Ctrl+Win+Num\u00a00; undo Ctrl+Win+Num\u00a0Del");
    EXPECT_FALSE(running->Exited(0)) << "a command closed the copy";
    const struct {
        const char* args;
        bool settingsShown;
    } starts[] = {{"c", true}, {"cstatus", true}, {"logon", false}, {"Logon", false}, {"hello", false}};
    for (const auto& s : starts) {
        SCOPED_TRACE(s.args);
        auto next = std::make_unique<TessivoProcess>();
        ASSERT_TRUE(next->Start(s.args, dir_.path()));
        ASSERT_TRUE(next->WaitReady());
        DWORD code = 99;
        ASSERT_TRUE(running->Exited(kPatienceMs, &code)) << "the older copy was not replaced";
        EXPECT_EQ(code, 0u);
        EXPECT_EQ(IsShown(next->SettingsWindow()), s.settingsShown);
        EXPECT_TRUE(WaitFor([] { return Held(GridKeys(kCtrlWin, 0)) == AllHeld(10); }));
        running = std::move(next);
    }
}

// Two real monitors side by side (Xorg's dummy driver).
class ScriptCommandsTwoMonitors : public ScriptCommands {
protected:
    void SetUp() override
    {
        ScriptCommands::SetUp();
        if (GetSystemMetrics(SM_CMONITORS) < 2)
            GTEST_SKIP() << "needs a second monitor";
        StartCopy();
    }
};

TEST_F(ScriptCommandsTwoMonitors, NextWalksToTheMonitorOnThatSideAndUndoBringsItBack)
{
    const RECT primary = WorkAreaAt(0, 0);
    const RECT other = OtherMonitorWork();
    const bool otherOnLeft = other.right <= primary.left;
    const std::wstring toward = otherOnLeft ? L"next left" : L"next right";
    const std::wstring back = otherOnLeft ? L"next right" : L"next left";
    TestWindow window(300, 200, 400, 300);
    ASSERT_TRUE(window.Foreground());
    const RECT there = Sized(other.left + 300 - primary.left, other.top + 200 - primary.top, 400, 300);
    const RECT here = Sized(300, 200, 400, 300);
    Expect(toward, 0, L"Done.");
    EXPECT_TRUE(window.WaitRect(there)) << Describe(window.Rect());
    Expect(toward, 1, L"There is no monitor that way.");
    Expect(back, 0, L"Done.");
    EXPECT_TRUE(window.WaitRect(here)) << Describe(window.Rect());
    Expect(L"undo", 0, L"Done.");
    EXPECT_TRUE(window.WaitRect(there)) << Describe(window.Rect());

    // A maximised window is maximised on the other monitor.
    Expect(back, 0, L"Done.");
    ASSERT_TRUE(window.WaitRect(here));
    ShowWindow(window.hwnd(), SW_MAXIMIZE);
    ASSERT_TRUE(WaitFor([&] { return IsZoomed(window.hwnd()) != FALSE; }));
    const HMONITOR otherMonitor = MonitorFromRect(&other, MONITOR_DEFAULTTONULL);
    Expect(toward + L" --hwnd " + Hex(window.hwnd()), 0, L"Done.");
    EXPECT_TRUE(WaitFor([&] {
        return IsZoomed(window.hwnd()) && MonitorFromWindow(window.hwnd(), MONITOR_DEFAULTTONULL) == otherMonitor;
    })) << "at " << Describe(window.Rect());
}

}  // namespace
}  // namespace e2e
