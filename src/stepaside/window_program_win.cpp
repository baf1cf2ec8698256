#include "stepaside/window_program_win.h"

#include "common/late_bound_win.h"
#include "common/text.h"
#include "stepaside/program_list.h"

namespace {

bool ImagePathOfProcess(DWORD processId, wchar_t (&szPath)[kImagePathChars])
{
    OwnedHandle hProcess = OpenToName(processId);
    return hProcess && ImagePathOf(hProcess.get(), szPath);
}

struct AppSearch {
    DWORD frameProcess;
    DWORD appProcess;
};

BOOL CALLBACK FindAppInFrame(HWND hwndChild, LPARAM lParam)
{
    auto* search = reinterpret_cast<AppSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(hwndChild, &processId);
    if (processId == 0 || processId == search->frameProcess)
        return TRUE;
    search->appProcess = processId;
    return FALSE;
}

}  // namespace

bool ImagePathOf(HANDLE hProcess, wchar_t (&szPath)[kImagePathChars])
{
    if (const auto query = LateBound::QueryFullProcessImageNameW()) {
        DWORD chars = kImagePathChars;
        if (query(hProcess, 0, szPath, &chars))
            return true;
    }
    if (const auto imageFile = LateBound::GetProcessImageFileNameW())
        return imageFile(hProcess, szPath, kImagePathChars) != 0;
    return false;
}

OwnedHandle OpenToName(DWORD processId, DWORD extraAccess)
{
    HANDLE hProcess = OpenProcess(extraAccess | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (hProcess == nullptr)
        hProcess = OpenProcess(extraAccess | PROCESS_QUERY_INFORMATION, FALSE, processId);
    return OwnedHandle(hProcess);
}

bool ProgramOfWindow(HWND hwnd, wchar_t (&szPath)[kImagePathChars])
{
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    bool wholeProcess = false;
    return ProgramOfWindow(hwnd, processId, szPath, &wholeProcess);
}

bool ProgramOfWindow(HWND hwnd, DWORD processId, wchar_t (&szPath)[kImagePathChars], bool* wholeProcess)
{
    *wholeProcess = false;
    if (processId == 0 || !ImagePathOfProcess(processId, szPath))
        return false;
    *wholeProcess = !IsAppFrameHost(FileNameOf(szPath));
    if (*wholeProcess)
        return true;
    AppSearch search = {processId, 0};
    EnumChildWindows(hwnd, FindAppInFrame, reinterpret_cast<LPARAM>(&search));
    // A frame with no app inside (one being opened or suspended) is only
    // the frame's own program.
    wchar_t szApp[kImagePathChars];
    if (search.appProcess != 0 && ImagePathOfProcess(search.appProcess, szApp))
        CopyText(szPath, kImagePathChars, szApp);
    return true;
}
