#include "about/about_box.h"

#include <shellapi.h>

#include "about/anchor_color.h"
#include "app/globals.h"
#include "common/text.h"
#include "common/win_handles.h"
#include "res/resource.h"
#include "settings/settings_store.h"

namespace {

const wchar_t kInternetSettingsKey[] = L"Software\\Microsoft\\Internet Explorer\\Settings";
constexpr WORD kHelpHandCursor = 106;

// Only the cursor resource is wanted: map the file as data so none of its
// code runs. Windows before Vista know only the plain data-file flag.
OwnedLibrary LoadResourceOnly(const wchar_t* pszPath)
{
    HMODULE hModule = LoadLibraryExW(pszPath, nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (hModule == nullptr)
        hModule = LoadLibraryExW(pszPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    return OwnedLibrary(hModule);
}

}  // namespace

void InitAboutBox(HWND hwnd)
{
    HWND hPicture = GetDlgItem(hwnd, IDC_PICTURE);
    SetWindowPos(hPicture, HWND_TOP, 0, 0, 64, 64, SWP_NOMOVE);
    HICON hIcon = static_cast<HICON>(
        LoadImageW(hInstance, MAKEINTRESOURCEW(IDI_TRAY_BLACK), IMAGE_ICON, 64, 64, LR_DEFAULTCOLOR));
    SendMessageW(hPicture, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hIcon));
    SetLinkCursor(GetDlgItem(hwnd, IDC_LINK));
}

void SetLinkCursor(HWND hLabel)
{
    wchar_t szHelp[276];
    const UINT cch = GetWindowsDirectoryW(szHelp, 260);
    HCURSOR hCursor = nullptr;
    if (cch > 0 && cch < 260 && AppendText(szHelp, 276, L"\\winhlp32.exe")) {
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

void PaintLink(HWND hLabel)
{
    LOGFONTW lf = {};
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hLabel, WM_GETFONT, 0, 0));
    GetObjectW(hFont, sizeof lf, &lf);
    lf.lfUnderline = TRUE;
    HFONT hUnderlined = CreateFontIndirectW(&lf);
    SendMessageW(hLabel, WM_SETFONT, reinterpret_cast<WPARAM>(hUnderlined), TRUE);
    // The label now uses the new font; the previous underlined one is free.
    if (hLinkFont != nullptr)
        DeleteObject(hLinkFont);
    hLinkFont = hUnderlined;
    FitLinkToText(hLabel);
}

void FitLinkToText(HWND hLabel)
{
    RECT rc = {};
    GetWindowRect(hLabel, &rc);
    POINT ptCorner = {rc.left, rc.top};
    ScreenToClient(GetParent(hLabel), &ptCorner);

    wchar_t szText[MAX_PATH];
    szText[0] = L'\0';
    const int cch = static_cast<int>(SendMessageW(hLabel, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(szText)));
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hLabel, WM_GETFONT, 0, 0));
    SIZE size = {};
    {
        WindowDC dc(hLabel);
        HGDIOBJ hOld = SelectObject(dc.get(), hFont);
        GetTextExtentPoint32W(dc.get(), szText, cch, &size);
        SelectObject(dc.get(), hOld);
    }
    MoveWindow(hLabel, ptCorner.x, ptCorner.y, size.cx, size.cy, TRUE);
}

HBRUSH LinkCtlColor(HDC hdc, bool bVisited)
{
    const COLORREF crText = bVisited ? ReadAnchorColor(L"Anchor Color Visited", kDefaultAnchorColorVisited)
                                     : ReadAnchorColor(L"Anchor Color", kDefaultAnchorColor);
    SetTextColor(hdc, crText);
    // The label has finished painting with the previous brush by now.
    if (hLinkBrush != nullptr)
        DeleteObject(hLinkBrush);
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    hLinkBrush = CreateSolidBrush(crFace);
    SetBkColor(hdc, crFace);
    return hLinkBrush;
}

void OpenLink(HWND hLabel)
{
    wchar_t szURL[MAX_PATH];
    szURL[0] = L'\0';
    SendMessageW(hLabel, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(szURL));
    ShellExecuteW(nullptr, L"open", szURL, nullptr, nullptr, SW_SHOWNORMAL);
}

COLORREF ReadAnchorColor(const wchar_t* pszValueName, COLORREF crDefault)
{
    wchar_t szValue[kSettingTextChars];
    if (!RegReadString(HKEY_CURRENT_USER, kInternetSettingsKey, pszValueName, szValue))
        return crDefault;
    return ParseAnchorColor(szValue);
}

void OnLinkClicked(HWND hLabel)
{
    LinkVisited = true;
    InvalidateRect(hLabel, nullptr, TRUE);
    OpenLink(hLabel);
}
