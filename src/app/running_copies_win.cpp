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

// How long one copy may take to take the close request.
constexpr UINT kCloseRequestTimeoutMs = 2000;

bool IsAmong(DWORD processId, const DWORD* processIds, DWORD count)
{
    for (DWORD i = 0; i < count; ++i)
        if (processIds[i] == processId)
            return true;
    return false;
}

// The next main window after hwnd whose process is a copy of the program,
// with that process opened for access (and to be named) and its id in
// processId; null when none is left. Only a copy's own windows count: a
// window of another program that merely looks like ours is never one. The
// processes in skip are passed over before they are opened.
HWND NextCopy(HWND hwnd, const wchar_t* szOwnPath, DWORD access, OwnedHandle* process, DWORD* processId,
              const DWORD* skip = nullptr, DWORD skipCount = 0)
{
    while ((hwnd = FindWindowExW(nullptr, hwnd, L"#32770", L"" TESSIVO_ABOUT_CAPTION)) != nullptr) {
        *processId = 0;
        GetWindowThreadProcessId(hwnd, processId);
        if (*processId == 0 || *processId == GetCurrentProcessId() || IsAmong(*processId, skip, skipCount))
            continue;
        OwnedHandle hProcess = OpenToName(*processId, access);
        wchar_t szImage[kImagePathChars];
        if (!hProcess || !ImagePathOf(hProcess.get(), szImage) || !IsCopyOfTessivo(szImage, szOwnPath))
            continue;
        *process = std::move(hProcess);
        return hwnd;
    }
    *processId = 0;
    return nullptr;
}

}  // namespace

void RunningCopies::Close(bool (*stillAsking)(void* context), void* context)
{
    CloseMessage = RegisterWindowMessageW(L"Tessivo.Close");
    if (CloseMessage == 0)
        return;
    wchar_t szOwnPath[kOwnPathChars];
    ReadOwnPath(szOwnPath);
    HWND hwnd = nullptr;
    OwnedHandle hProcess;
    DWORD processId = 0;
    // Called again while a start waits in the queue: the copies asked
    // already are passed over before they are opened.
    while (count_ < MAXIMUM_WAIT_OBJECTS &&
           (hwnd = NextCopy(hwnd, szOwnPath, SYNCHRONIZE, &hProcess, &processId, processIds_, count_)) != nullptr) {
        // Looked at only now: a copy that has a window has drawn its ticket.
        if (stillAsking != nullptr && !stillAsking(context))
            return;
        // A copy answers at once; one that is hung costs no more than the bound.
        DWORD_PTR result = 0;
        SendMessageTimeoutW(hwnd, CloseMessage, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kCloseRequestTimeoutMs,
                            &result);
        processIds_[count_] = processId;
        processes_[count_++] = std::move(hProcess);
    }
}

HWND FindRunningCopy(DWORD* processId)
{
    wchar_t szOwnPath[kOwnPathChars];
    ReadOwnPath(szOwnPath);
    OwnedHandle hProcess;
    return NextCopy(nullptr, szOwnPath, 0, &hProcess, processId);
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
