#include "app/running_copies_win.h"

#include "app/launch.h"
#include "common/globals_win.h"
#include "common/own_path_win.h"
#include "common/system_calls_win.h"
#include "res/shared_names.h"
#include "stepaside/window_program_win.h"

#include <initializer_list>
#include <utility>

namespace {

// How long one copy may take to take the close request, and how long a
// closing copy may take to let go of its hot keys.
constexpr UINT kCloseRequestTimeoutMs = 2000;
constexpr DWORD kCloseWaitMs = 5000;

// The next main window after hwnd whose process is a copy of the program,
// with that process opened for access (and to be named); null when none is
// left. Only a copy's own windows count: a window of another program that
// merely looks like ours is never one.
HWND NextCopy(HWND hwnd, const wchar_t* szOwnPath, DWORD access, OwnedHandle* process)
{
    while ((hwnd = FindWindowExW(nullptr, hwnd, L"#32770", L"" TESSIVO_ABOUT_CAPTION)) != nullptr) {
        DWORD processId = 0;
        GetWindowThreadProcessId(hwnd, &processId);
        if (processId == 0 || processId == GetCurrentProcessId())
            continue;
        OwnedHandle hProcess = OpenToName(processId, access);
        wchar_t szImage[kImagePathChars];
        if (!hProcess || !ImagePathOf(hProcess.get(), szImage) || !IsCopyOfTessivo(szImage, szOwnPath))
            continue;
        *process = std::move(hProcess);
        return hwnd;
    }
    return nullptr;
}

}  // namespace

void RunningCopies::Close()
{
    CloseMessage = RegisterWindowMessageW(L"Tessivo.Close");
    if (CloseMessage == 0)
        return;
    wchar_t szOwnPath[kOwnPathChars];
    ReadOwnPath(szOwnPath);
    HWND hwnd = nullptr;
    OwnedHandle hProcess;
    while (count_ < MAXIMUM_WAIT_OBJECTS && (hwnd = NextCopy(hwnd, szOwnPath, SYNCHRONIZE, &hProcess)) != nullptr) {
        // A copy answers at once; one that is hung costs no more than the bound.
        DWORD_PTR result = 0;
        SendMessageTimeoutW(hwnd, CloseMessage, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kCloseRequestTimeoutMs,
                            &result);
        processes_[count_++] = std::move(hProcess);
    }
}

HWND FindRunningCopy(DWORD* processId)
{
    wchar_t szOwnPath[kOwnPathChars];
    ReadOwnPath(szOwnPath);
    OwnedHandle hProcess;
    HWND hwnd = NextCopy(nullptr, szOwnPath, 0, &hProcess);
    *processId = 0;
    if (hwnd != nullptr)
        GetWindowThreadProcessId(hwnd, processId);
    return hwnd;
}

void RunningCopies::WaitUntilEnded() const
{
    if (count_ == 0)
        return;
    HANDLE handles[MAXIMUM_WAIT_OBJECTS];
    for (DWORD i = 0; i < count_; ++i)
        handles[i] = processes_[i].get();
    WaitForMultipleObjects(count_, handles, TRUE, kCloseWaitMs);
}

void AllowCopyAndShellMessages(HWND hwnd)
{
    const MessageFilterCalls calls = System.messageFilterCalls();
    for (UINT message : {CloseMessage, TaskbarCreatedMessage}) {
        if (message == 0)
            continue;
        if (calls.perWindow != nullptr)
            calls.perWindow(hwnd, message, MSGFLT_ALLOW, nullptr);
        else if (calls.perProcess != nullptr)
            calls.perProcess(message, MSGFLT_ADD);
    }
}
