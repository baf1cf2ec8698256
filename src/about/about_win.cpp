#include "about/about_win.h"

#include <shellapi.h>

#include "about/about.h"
#include "about/link_accessible_win.h"
#include "common/dialog_icons_win.h"
#include "common/dpi.h"
#include "common/dpi_win.h"
#include "common/globals_win.h"
#include "common/handles_win.h"
#include "common/late_bound_win.h"
#include "common/registry_win.h"
#include "common/system_calls_win.h"
#include "common/text.h"
#include "res/resource.h"
#include "version.h"

const wchar_t kLinkAddress[] = L"" TESSIVO_LINK_ADDRESS;

HFONT hLinkFont = nullptr;
HBRUSH hLinkBrush = nullptr;

namespace {

bool LinkVisited = false;

// The link's colours and font, kept from one paint to the next: they change
// only when the system says its settings or colours changed, and asking at
// each paint would read the registry every time.
struct LinkLook {
    bool current = false;  // false: read afresh at the next paint
    COLORREF text = 0;
    COLORREF visitedText = 0;
    COLORREF face = 0;
};
LinkLook Look;
bool FontCurrent = false;
// The big icon and the hand cursor wait for the box's first showing: most
// runs never open it.
bool ShownOnce = false;

const wchar_t kInternetSettingsKey[] = L"Software\\Microsoft\\Internet Explorer\\Settings";
constexpr WORD kHelpHandCursor = 106;
const wchar_t kHelpFile[] = L"\\winhlp32.exe";
// The Windows folder must fit a path; the help file's name is appended.
constexpr UINT kWindowsFolderChars = MAX_PATH;
constexpr size_t kHelpPathChars = MAX_PATH + sizeof kHelpFile / sizeof kHelpFile[0];
constexpr size_t kLinkTextChars = MAX_PATH;
constexpr int kAboutIconSize = 64;  // at 96 dpi
// The sizes each icon group holds; other sizes are reduced from a larger one.
constexpr int kStoredIconSizes[] = {16, 20, 24, 28, 32, 40, 48, 64, 128, 256};
constexpr int kLargestPlainIcon = 64;

// Only the cursor resource is wanted: map the file as data so none of its
// code runs. Windows before Vista know only the plain data-file flag.
OwnedLibrary LoadResourceOnly(const wchar_t* path)
{
    HMODULE hModule = LoadLibraryExW(path, nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (hModule == nullptr)
        hModule = LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return OwnedLibrary(hModule);
}

// The help viewer's hand, else the system's.
void SetLinkCursor(HWND hLabel)
{
    wchar_t szHelp[kHelpPathChars];
    const UINT length = GetWindowsDirectoryW(szHelp, kWindowsFolderChars);
    HCURSOR hCursor = nullptr;
    if (length > 0 && length < kWindowsFolderChars && AppendText(szHelp, kHelpPathChars, kHelpFile)) {
        OwnedLibrary hHelp = LoadResourceOnly(szHelp);
        if (hHelp) {
            HCURSOR hHelpCursor = LoadCursorW(hHelp.get(), MAKEINTRESOURCEW(kHelpHandCursor));
            if (hHelpCursor != nullptr)
                hCursor = CopyIcon(hHelpCursor);  // a copy outlives the library
        }
    }
    if (hCursor == nullptr)
        hCursor = CopyIcon(LoadCursorW(nullptr, IDC_HAND));
    if (hCursor != nullptr)
        SetClassLongPtrW(hLabel, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(hCursor));
}

// The label is exactly as large as its text in its current font, so only
// the text reacts to the hand cursor and to clicks.
void FitLinkToText(HWND hLabel)
{
    RECT rect = {};
    GetWindowRect(hLabel, &rect);
    POINT corner = {rect.left, rect.top};
    ScreenToClient(GetParent(hLabel), &corner);

    wchar_t szText[kLinkTextChars];
    szText[0] = L'\0';
    const int length = static_cast<int>(
        SendMessageW(hLabel, WM_GETTEXT, kLinkTextChars, reinterpret_cast<LPARAM>(szText)));
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hLabel, WM_GETFONT, 0, 0));
    SIZE size = {};
    {
        WindowDC dc(hLabel);
        HGDIOBJ hOld = SelectObject(dc.get(), hFont);
        GetTextExtentPoint32W(dc.get(), szText, length, &size);
        SelectObject(dc.get(), hOld);
    }
    MoveWindow(hLabel, corner.x, corner.y, size.cx, size.cy, TRUE);
    // A label that grows has only its new strip drawn; what it drew before
    // at its old width (the address broken at a word, its end cut off where
    // the template was narrower than the text) would stay.
    InvalidateRect(hLabel, nullptr, TRUE);
}

void OpenLink()
{
    if (!IsWebAddress(kLinkAddress))
        return;
    if (const auto shellExecute = LateBound::ShellExecuteW())
        shellExecute(nullptr, L"open", kLinkAddress, nullptr, nullptr, SW_SHOWNORMAL);
}

COLORREF ReadAnchorColor(const wchar_t* valueName, COLORREF fallback)
{
    wchar_t szValue[kRegTextChars];
    if (!RegReadString(HKEY_CURRENT_USER, kInternetSettingsKey, valueName, szValue))
        return fallback;
    return ParseAnchorColor(szValue);
}

// An icon of the group at size pixels: the stored image where there is one,
// else a reduction of a larger one (comctl32's scale-down, from Vista on),
// never an enlargement where the system can avoid it.
HICON LoadIconAtSize(WORD id, int size)
{
    for (int stored : kStoredIconSizes) {
        if (stored != size)
            continue;
        HICON hIcon = static_cast<HICON>(
            LoadImageW(hInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
        // The images above 64 pixels are PNG, which Windows before Vista
        // cannot read: there the 64-pixel image stands in.
        if (hIcon == nullptr && size > kLargestPlainIcon)
            hIcon = static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, kLargestPlainIcon,
                                                  kLargestPlainIcon, LR_DEFAULTCOLOR));
        return hIcon;
    }
    const auto scaleDown = LateBound::LoadIconWithScaleDown();
    HICON hIcon = nullptr;
    if (scaleDown != nullptr && SUCCEEDED(scaleDown(hInstance, MAKEINTRESOURCEW(id), size, size, &hIcon)))
        return hIcon;
    return static_cast<HICON>(LoadImageW(hInstance, MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// The picture control at 64 logical pixels; answers that size.
int SizeAboutIcon(HWND hwnd, uint32_t dpi)
{
    const int size = ScaleToDpi(kAboutIconSize, dpi);
    SetWindowPos(GetDlgItem(hwnd, IDC_PICTURE), HWND_TOP, 0, 0, size, size, SWP_NOMOVE);
    return size;
}

// The big icon at 64 logical pixels; the one it replaces is destroyed.
void ShowAboutIcon(HWND hwnd, uint32_t dpi)
{
    const int size = SizeAboutIcon(hwnd, dpi);
    HWND hPicture = GetDlgItem(hwnd, IDC_PICTURE);
    HICON hIcon = LoadIconAtSize(IDI_TRAY_BLACK, size);
    HICON hOld = reinterpret_cast<HICON>(
        SendMessageW(hPicture, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon)));
    if (hOld != nullptr && hOld != hIcon)
        DestroyIcon(hOld);
}

// The link label as a keyboard user meets it: a tab stop with the system's
// focus cue, which Enter and Space follow as a click does; and as a screen
// reader presents it, a link with its address.
WNDPROC LabelProc = nullptr;
bool FocusOkAtActivation = false;

bool FollowsLink(UINT message, WPARAM key)
{
    return (message == WM_KEYDOWN && (key == VK_RETURN || key == VK_SPACE)) ||
           (message == WM_CHAR && (key == L'\r' || key == L' '));
}

LRESULT CALLBACK LinkLabelProc(HWND hLabel, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: {
        const LRESULT code = CallWindowProcW(LabelProc, hLabel, message, wParam, lParam);
        const MSG* msg = reinterpret_cast<const MSG*>(lParam);
        return msg != nullptr && FollowsLink(msg->message, msg->wParam) ? code | DLGC_WANTMESSAGE : code;
    }
    case WM_KEYDOWN:
    case WM_CHAR:
        if (!FollowsLink(message, wParam))
            break;
        // Once a press: a held key repeats nothing.
        if (message == WM_KEYDOWN && (lParam & (1L << 30)) == 0)
            SendMessageW(GetParent(hLabel), WM_COMMAND, MAKEWPARAM(IDC_LINK, STN_CLICKED),
                         reinterpret_cast<LPARAM>(hLabel));
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        InvalidateRect(hLabel, nullptr, TRUE);
        break;
    case WM_PAINT: {
        const LRESULT result = CallWindowProcW(LabelProc, hLabel, message, wParam, lParam);
        const bool cueHidden = (SendMessageW(hLabel, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0;
        if (GetFocus() == hLabel && !cueHidden) {
            WindowDC dc(hLabel);
            RECT rc;
            GetClientRect(hLabel, &rc);
            DrawFocusRect(dc.get(), &rc);
        }
        return result;
    }
    case WM_GETOBJECT:
        if (const LRESULT answer = AnswerLinkObjectRequest(hLabel, wParam, lParam))
            return answer;
        break;
    default:
        break;
    }
    return CallWindowProcW(LabelProc, hLabel, message, wParam, lParam);
}

}  // namespace

void InitAboutBox(HWND hwnd)
{
    // The controls stand where they will stand when shown.
    ShownOnce = false;
    Look.current = false;
    FontCurrent = false;
    SizeAboutIcon(hwnd, DpiOfWindow(hwnd));
    HWND hLabel = GetDlgItem(hwnd, IDC_LINK);
    LabelProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hLabel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LinkLabelProc)));
}

void OnAboutShown(HWND hwnd)
{
    if (ShownOnce)
        return;
    ShownOnce = true;
    ShowAboutIcon(hwnd, DpiOfWindow(hwnd));
    SetLinkCursor(GetDlgItem(hwnd, IDC_LINK));
    GiveDialogIcons(hwnd);
    // OK, its default button, as in any dialog the user opens; Tab reaches
    // the link.
    FocusOkAtActivation = true;
    PostMessageW(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hwnd, IDCANCEL)), TRUE);
}

// The system gives a dialog activated with no focus of its own its first
// tab stop, the link; the first activation can come after the showing
// (under Wine, when the X server says so), and puts the focus on OK itself.
bool OnAboutActivated(HWND hwnd, bool active)
{
    if (!active || !FocusOkAtActivation)
        return false;
    FocusOkAtActivation = false;
    SetFocus(GetDlgItem(hwnd, IDCANCEL));
    return true;
}

void OnAboutDpiChanged(HWND hwnd, uint32_t dpi)
{
    if (ShownOnce)
        ShowAboutIcon(hwnd, UsableDpi(dpi));
    else
        SizeAboutIcon(hwnd, UsableDpi(dpi));
    FitLinkToText(GetDlgItem(hwnd, IDC_LINK));
}

void UseUnderlinedLinkFont(HWND hLabel)
{
    // The system may have given the label another font (a change of scale).
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hLabel, WM_GETFONT, 0, 0));
    if (FontCurrent && hFont == hLinkFont)
        return;
    LOGFONTW lf = {};
    GetObjectW(hFont, sizeof lf, &lf);
    lf.lfUnderline = TRUE;
    HFONT hUnderlined = CreateFontIndirectW(&lf);
    if (hUnderlined == nullptr)
        return;
    SendMessageW(hLabel, WM_SETFONT, reinterpret_cast<WPARAM>(hUnderlined), TRUE);
    // The label now uses the new font; the previous underlined one is free.
    if (hLinkFont != nullptr)
        DeleteObject(hLinkFont);
    hLinkFont = hUnderlined;
    FontCurrent = true;
    FitLinkToText(hLabel);
}

HBRUSH LinkCtlColor(HDC hdc)
{
    if (!Look.current || hLinkBrush == nullptr) {
        const bool highContrast = System.highContrastOn();
        const COLORREF hotTrack = GetSysColor(COLOR_HOTLIGHT);
        Look.text = LinkTextColor(highContrast, hotTrack, ReadAnchorColor(L"Anchor Color", kDefaultAnchorColor));
        Look.visitedText = LinkTextColor(
            highContrast, hotTrack, ReadAnchorColor(L"Anchor Color Visited", kDefaultAnchorColorVisited));
        Look.face = GetSysColor(COLOR_BTNFACE);
        // The label has finished painting with the previous brush by now.
        if (hLinkBrush != nullptr)
            DeleteObject(hLinkBrush);
        hLinkBrush = CreateSolidBrush(Look.face);
        Look.current = true;
    }
    SetTextColor(hdc, LinkVisited ? Look.visitedText : Look.text);
    SetBkColor(hdc, Look.face);
    return hLinkBrush;
}

void OnAboutLookChanged(HWND hwnd)
{
    Look.current = false;
    FontCurrent = false;
    InvalidateRect(hwnd, nullptr, TRUE);
}

void OnLinkClicked(HWND hLabel)
{
    LinkVisited = true;
    InvalidateRect(hLabel, nullptr, TRUE);
    OpenLink();
}
