#include "settings/program_picker_win.h"

#include <commdlg.h>

#include "common/globals_win.h"
#include "common/language_win.h"
#include "common/late_bound_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "res/resource.h"
#include "stepaside/program_list_win.h"
#include "stepaside/window_program_win.h"

namespace {

// What the dialog works with: the caller's buffer for the name chosen,
// kProgramNameChars long, and the programs listed already.
struct Picking {
    wchar_t* name;
    const SettingText& listed;
};

Picking* PickingOf(HWND hDlg)
{
    return reinterpret_cast<Picking*>(GetWindowLongPtrW(hDlg, DWLP_USER));
}

// The icon a program file shows in Explorer; where the file cannot be read
// (XP names processes by device paths), its window's class icon, else the
// system's application icon. Always the list's own copy, freed with it.
HICON ProgramIcon(const wchar_t* path, HWND hwnd)
{
    HICON hIcon = nullptr;
    if (const auto extract = LateBound::ExtractIconExW()) {
        if (extract(path, 0, nullptr, &hIcon, 1) == 1 && hIcon != nullptr)
            return hIcon;
    }
    HICON hShared = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICONSM));
    if (hShared == nullptr)
        hShared = LoadIconW(nullptr, IDI_APPLICATION);
    return hShared != nullptr ? CopyIcon(hShared) : nullptr;
}

// A window a user would call a program's: shown, titled, on the taskbar.
// The title of another program's window is read without asking it, so a
// hung program cannot hold the dialog up.
bool IsProgramWindow(HWND hwnd)
{
    wchar_t szTitle[2] = L"";
    if (!IsWindowVisible(hwnd) || GetWindowTextW(hwnd, szTitle, ARRAYSIZE(szTitle)) == 0)
        return false;
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if ((exStyle & WS_EX_TOOLWINDOW) != 0)
        return false;
    return GetWindow(hwnd, GW_OWNER) == nullptr || (exStyle & WS_EX_APPWINDOW) != 0;
}

// While the list is filled: a process whose program has been named needs no
// more questions, so each of its other windows costs one (its process)
// instead of the dozen that naming it takes; under Wine each is a trip to
// the server, and a program with hundreds of windows made the dialog slow
// to open. Even that one question is spared for the windows of a thread
// whose process is named: the thread's windows are listed with a single
// question and passed over without asking anything.
constexpr size_t kNamedProcesses = 256;
constexpr size_t kPassedThreads = 256;
constexpr size_t kPassedWindows = 1024;
struct ListFill {
    HWND hList;
    const SettingText* listed;
    DWORD named[kNamedProcesses];
    size_t namedCount;
    DWORD passedThreads[kPassedThreads];
    size_t passedThreadCount;
    HWND passed[kPassedWindows];
    size_t passedCount;
};

// Listed by the rule adding it would follow.
bool IsListed(const SettingText& listed, const wchar_t* name)
{
    SettingText copy = listed;
    return AddProgram(copy.text, ARRAYSIZE(copy.text), name, FoldProgramNameChar) == AddResult::AlreadyListed;
}

template <typename T, size_t N>
bool Holds(const T (&items)[N], size_t count, T item)
{
    for (size_t i = 0; i < count && i < N; ++i)
        if (items[i] == item)
            return true;
    return false;
}

BOOL CALLBACK AddPassedWindow(HWND hwnd, LPARAM lParam)
{
    auto* fill = reinterpret_cast<ListFill*>(lParam);
    if (fill->passedCount == kPassedWindows)
        return FALSE;
    fill->passed[fill->passedCount++] = hwnd;
    return TRUE;
}

// The thread's windows are passed over from now on; where there is no room
// left for them, they are only asked about one question each, as before.
void PassOverThread(ListFill& fill, DWORD threadId)
{
    if (threadId == 0 || fill.passedThreadCount == kPassedThreads ||
        Holds(fill.passedThreads, fill.passedThreadCount, threadId))
        return;
    fill.passedThreads[fill.passedThreadCount++] = threadId;
    EnumThreadWindows(threadId, AddPassedWindow, reinterpret_cast<LPARAM>(&fill));
}

BOOL CALLBACK AddWindowsProgram(HWND hwnd, LPARAM lParam)
{
    auto* fill = reinterpret_cast<ListFill*>(lParam);
    if (Holds(fill->passed, fill->passedCount, hwnd))
        return TRUE;
    DWORD processId = 0;
    const DWORD threadId = GetWindowThreadProcessId(hwnd, &processId);
    if (processId == 0 || processId == GetCurrentProcessId())
        return TRUE;
    if (Holds(fill->named, fill->namedCount, processId)) {
        PassOverThread(*fill, threadId);
        return TRUE;
    }
    if (!IsProgramWindow(hwnd))
        return TRUE;
    wchar_t szPath[kImagePathChars];
    bool wholeProcess = false;
    if (!ProgramOfWindow(hwnd, processId, szPath, &wholeProcess))
        return TRUE;
    // The process that draws Store apps' frames names another program for
    // each of its windows.
    if (wholeProcess && fill->namedCount < kNamedProcesses) {
        fill->named[fill->namedCount++] = processId;
        PassOverThread(*fill, threadId);
    }
    const wchar_t* name = FileNameOf(szPath);
    // Offered once, and not at all when listed already: choosing it would
    // change nothing.
    if (name[0] == L'\0' || IsListed(*fill->listed, name) ||
        SendMessageW(fill->hList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name)) !=
            LB_ERR)
        return TRUE;
    const LRESULT index = SendMessageW(fill->hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    if (index >= 0)
        SendMessageW(fill->hList, LB_SETITEMDATA, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(ProgramIcon(szPath, hwnd)));
    return TRUE;
}

void FreeIcons(HWND hList)
{
    const LRESULT count = SendMessageW(hList, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT data = SendMessageW(hList, LB_GETITEMDATA, static_cast<WPARAM>(i), 0);
        if (data != 0 && data != LB_ERR)
            DestroyIcon(reinterpret_cast<HICON>(data));
        SendMessageW(hList, LB_SETITEMDATA, static_cast<WPARAM>(i), 0);
    }
}

void InitPicker(HWND hDlg, LPARAM lParam)
{
    SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
    HWND hList = GetDlgItem(hDlg, IDC_PROGRAM_LIST);
    ListFill fill = {hList, &PickingOf(hDlg)->listed, {}, 0, {}, 0, {}, 0};
    // The same windows as EnumWindows, which under Wine asks the server
    // whether each still exists before it passes it on; a window closed
    // meanwhile fails the first question here.
    EnumDesktopWindows(nullptr, AddWindowsProgram, reinterpret_cast<LPARAM>(&fill));
    SendMessageW(hList, LB_SETCURSEL, 0, 0);
    EnableWindow(GetDlgItem(hDlg, IDOK), SendMessageW(hList, LB_GETCOUNT, 0, 0) > 0);
}

// Room for the small icon and a line of the dialog's font.
void MeasureItem(HWND hDlg, MEASUREITEMSTRUCT* item)
{
    int textHeight = 0;
    if (HDC hdc = GetDC(hDlg)) {
        HGDIOBJ hOld = SelectObject(hdc, reinterpret_cast<HGDIOBJ>(SendMessageW(hDlg, WM_GETFONT, 0, 0)));
        TEXTMETRICW tm = {};
        if (GetTextMetricsW(hdc, &tm))
            textHeight = tm.tmHeight;
        SelectObject(hdc, hOld);
        ReleaseDC(hDlg, hdc);
    }
    const int iconHeight = GetSystemMetrics(SM_CYSMICON);
    item->itemHeight = static_cast<UINT>((iconHeight > textHeight ? iconHeight : textHeight) + 4);
}

void DrawItem(const DRAWITEMSTRUCT* item)
{
    if (item->itemID == static_cast<UINT>(-1))
        return;
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    FillRect(item->hDC, &item->rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int iconSize = GetSystemMetrics(SM_CXSMICON), iconHeight = GetSystemMetrics(SM_CYSMICON);
    const int iconTop = item->rcItem.top + (item->rcItem.bottom - item->rcItem.top - iconHeight) / 2;
    HICON hIcon = reinterpret_cast<HICON>(item->itemData);
    if (hIcon != nullptr)
        DrawIconEx(item->hDC, item->rcItem.left + 2, iconTop, hIcon, iconSize, iconHeight, 0, nullptr, DI_NORMAL);
    wchar_t szName[kProgramNameChars] = L"";
    if (SendMessageW(item->hwndItem, LB_GETTEXTLEN, item->itemID, 0) < static_cast<LRESULT>(kProgramNameChars))
        SendMessageW(item->hwndItem, LB_GETTEXT, item->itemID, reinterpret_cast<LPARAM>(szName));
    RECT text = item->rcItem;
    text.left += iconSize + 6;
    SetBkMode(item->hDC, TRANSPARENT);
    SetTextColor(item->hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item->hDC, szName, -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if ((item->itemState & ODS_FOCUS) != 0)
        DrawFocusRect(item->hDC, &item->rcItem);
}

wchar_t* ChosenNameOf(HWND hDlg)
{
    return PickingOf(hDlg)->name;
}

// The dialog ends with a name the list can keep; one it cannot is said,
// and the user chooses again.
void Choose(HWND hDlg, const wchar_t* path)
{
    if (!IsProgramName(path)) {
        MessageBoxW(hDlg, UserTextWith(IDS_PROGRAM_NOT_A_NAME, FileNameOf(path)), UserText(IDS_APP_TITLE),
                    MB_ICONINFORMATION | MB_OK);
        return;
    }
    CopyText(ChosenNameOf(hDlg), kProgramNameChars, FileNameOf(path));
    EndDialog(hDlg, IDOK);
}

void ChooseSelected(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_PROGRAM_LIST);
    const LRESULT index = SendMessageW(hList, LB_GETCURSEL, 0, 0);
    if (index < 0 || SendMessageW(hList, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >=
                         static_cast<LRESULT>(kProgramNameChars))
        return;
    wchar_t szName[kProgramNameChars];
    SendMessageW(hList, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(szName));
    Choose(hDlg, szName);
}

// The system's file dialog, for a program that has no window open now.
void Browse(HWND hDlg)
{
    const auto open = LateBound::GetOpenFileNameW();
    if (open == nullptr)
        return;
    wchar_t szFile[MAX_PATH] = L"";
    OPENFILENAMEW ofn;
    ZeroMemory(&ofn, sizeof ofn);
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hDlg;
    // The table cannot hold a NUL; "|" stands where the dialog takes one.
    wchar_t szFilter[kUserTextChars];
    LoadUserText(IDS_BROWSE_FILTER, szFilter, kUserTextChars);
    for (wchar_t* c = szFilter; *c != L'\0'; ++c)
        if (*c == L'|')
            *c = L'\0';
    const UserText title(IDS_BROWSE_TITLE);
    ofn.lpstrFilter = szFilter;
    ofn.lpstrFile = szFile;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrTitle = title;
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    if (!open(&ofn))
        return;
    Choose(hDlg, szFile);
}

void RunPickerCommand(HWND hDlg, WORD id, WORD code)
{
    if (id == IDOK || (id == IDC_PROGRAM_LIST && code == LBN_DBLCLK))
        ChooseSelected(hDlg);
    else if (id == IDCANCEL)
        EndDialog(hDlg, IDCANCEL);
    else if (id == IDC_PROGRAM_BROWSE)
        Browse(hDlg);
}

INT_PTR CALLBACK PickerDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitPicker(hDlg, lParam);
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(hDlg, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        RunPickerCommand(hDlg, LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    case WM_DESTROY:
        FreeIcons(GetDlgItem(hDlg, IDC_PROGRAM_LIST));
        return FALSE;
    default:
        return FALSE;
    }
}

}  // namespace

bool PickProgram(HWND hwndOwner, const SettingText& listed, wchar_t (&name)[kProgramNameChars])
{
    name[0] = L'\0';
    Picking picking = {name, listed};
    return UserDialogBox(IDD_ADD_PROGRAM, hwndOwner, PickerDlgProc, reinterpret_cast<LPARAM>(&picking)) == IDOK &&
           name[0] != L'\0';
}
