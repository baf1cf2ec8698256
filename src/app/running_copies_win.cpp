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

}  // namespace

void RunningCopies::Close()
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
        if (processId == 0 || processId == GetCurrentProcessId())
            continue;
        OwnedHandle hProcess = OpenToName(processId, SYNCHRONIZE);
        wchar_t szImage[kImagePathChars];
        if (!hProcess || !ImagePathOf(hProcess.get(), szImage) || !IsCopyOfTessivo(szImage, szOwnPath))
            continue;
        // A copy answers at once; one that is hung costs no more than the bound.
        DWORD_PTR result = 0;
        SendMessageTimeoutW(hwnd, CloseMessage, 0, 0, SMTO_ABORTIFHUNG | SMTO_NORMAL, kCloseRequestTimeoutMs,
                            &result);
        processes_[count_++] = std::move(hProcess);
    }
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
