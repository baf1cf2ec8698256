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

}  // namespace

void RunningCopies::Close(bool (*stillAsking)(void* context), void* context)
{
    CloseMessage = RegisterWindowMessageW(L"Tessivo.Close");
    if (CloseMessage == 0)
        return;
    wchar_t szOwnPath[kOwnPathChars];
    ReadOwnPath(szOwnPath);
    HWND hwnd = nullptr;
    while (count_ < MAXIMUM_WAIT_OBJECTS &&
           (hwnd = FindWindowExW(nullptr, hwnd, L"#32770", L"" TESSIVO_ABOUT_CAPTION)) != nullptr) {
        DWORD processId = 0;
        GetWindowThreadProcessId(hwnd, &processId);
        if (processId == 0 || processId == GetCurrentProcessId() || Asked(processId))
            continue;
        OwnedHandle hProcess = OpenToName(processId, SYNCHRONIZE);
        wchar_t szImage[kImagePathChars];
        if (!hProcess || !ImagePathOf(hProcess.get(), szImage) || !IsCopyOfTessivo(szImage, szOwnPath))
            continue;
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

bool RunningCopies::Asked(DWORD processId) const
{
    for (DWORD i = 0; i < count_; ++i)
        if (processIds_[i] == processId)
            return true;
    return false;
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
