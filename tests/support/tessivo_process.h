#pragma once
// The real tessivo.exe as the end-to-end tests see it: a process started
// beside the driver, found by its windows, asked to end like a newer copy
// would ask it.
#include <windows.h>

#include <string>
#include <vector>

#include "win_test_support.h"

namespace e2e {

using testsupport::kPatienceMs;

// tessivo.exe, or another program built beside the driver.
std::wstring BesideDriver(const wchar_t* name);

// CreateProcessW, tried once more where the first try fails.
bool CreateProcessWithRetry(std::wstring commandLine, const std::wstring& cwd, STARTUPINFOW& si, bool inheritHandles,
                       PROCESS_INFORMATION* pi);

// The Windows version Wine reports to tessivo.exe from its next start on
// ("winxp64", "vista", "win7", "win8", ...); null restores Wine's default.
void SetReportedVersion(const wchar_t* value);

// Top-level windows of process pid with the given class and title (either
// may be null to match any), hidden ones included.
std::vector<HWND> WindowsOf(DWORD pid, const wchar_t* cls, const wchar_t* title);
std::wstring WindowText(HWND hwnd);
// The text of a message box: its static controls joined.
std::wstring MessageBoxText(HWND box);
bool IsShown(HWND hwnd);

class TessivoProcess {
public:
    TessivoProcess() = default;
    ~TessivoProcess();
    TessivoProcess(const TessivoProcess&) = delete;
    TessivoProcess& operator=(const TessivoProcess&) = delete;

    // Starts the program with the ANSI argument text in cwd; exe is a file
    // beside the driver or a full path.
    bool Start(const std::string& args, const std::wstring& cwd, const wchar_t* exe = L"tessivo.exe");
    // Takes over a copy somebody else started (an installer, say).
    bool Adopt(DWORD pid);
    DWORD pid() const { return pid_; }
    HANDLE process() const { return process_; }
    // Waits until start-up is over: the thread runs its message loop, or a
    // message box's, or the process has ended.
    bool WaitReady(DWORD ms = 2 * kPatienceMs) const;
    bool Exited(DWORD ms, DWORD* exitCode = nullptr) const;
    // Waits until the program has handled every message posted to it before
    // this call (a hot key pressed with SendInput is one), then lets the
    // driver's windows take what the program asked of them meanwhile. The
    // barrier is a check box of the Settings dialog set by a posted message
    // and put back: messages posted to one thread are handled in the order
    // they came, by its message loop or a modal one. Input is taken after
    // posted messages, so this says nothing of a key or click that is not a
    // hot key. False when the program did not get there in time.
    bool Barrier(DWORD ms = kPatienceMs) const;

    HWND MainWindow() const;
    HWND SettingsWindow() const;
    std::vector<HWND> MessageBoxes(const wchar_t* title) const;
    // Waits for one message box with this title; returns null if none came.
    HWND WaitMessageBox(const wchar_t* title, DWORD ms = kPatienceMs) const;

    // Asks it to quit with "Tessivo.Close", then makes sure it is gone.
    void Stop();

private:
    HANDLE process_ = nullptr;
    DWORD pid_ = 0;
};

// Where the driver, registered as the handler of web addresses, writes each
// address it is asked to open, one a line.
std::wstring OpenedUrlsFile();
// Makes the driver the handler of http and https addresses.
void RegisterUrlRecorder();

// Clicks a message box's OK button.
void Dismiss(HWND box);

}  // namespace e2e
