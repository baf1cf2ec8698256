#include "settings/settings_dialog.h"

#include "app/globals.h"
#include "hotkeys/hotkeys.h"
#include "res/resource.h"
#include "settings/settings_form.h"
#include "settings/settings_store.h"
#include "tray/tray_icon.h"

namespace {

void SetCheck(HWND hDlg, int nId, bool bChecked)
{
    SendMessageW(GetDlgItem(hDlg, nId), BM_SETCHECK, bChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool GetCheck(HWND hDlg, int nId)
{
    return SendMessageW(GetDlgItem(hDlg, nId), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ShowLayoutPicture(HWND hDlg, bool bLaptop)
{
    SendMessageW(GetDlgItem(hDlg, IDC_PICTURE), STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(bLaptop ? hbmLayoutLaptop : hbmLayoutDefault));
}

void FillSettingsControls(HWND hDlg)
{
    const SettingsForm form = FormFromSettings(Settings, WindowsGeneration);
    SetCheck(hDlg, IDC_LAYOUT_DEFAULT, form.layoutDefault);
    SetCheck(hDlg, IDC_LAYOUT_LAPTOP, form.layoutLaptop);
    ShowLayoutPicture(hDlg, form.laptopPicture);
    SetCheck(hDlg, IDC_MOD_CTRL, form.ctrl);
    SetCheck(hDlg, IDC_MOD_WIN, form.windows);
    SetCheck(hDlg, IDC_MOD_ALT, form.alt);
    SetCheck(hDlg, IDC_EMULATE_SNAP, form.snapChecked);
    if (!form.snapEnabled)
        EnableWindow(GetDlgItem(hDlg, IDC_EMULATE_SNAP), FALSE);
    SetCheck(hDlg, IDC_EMULATE_QUICKLINK, form.quickLinkChecked);
    if (!form.quickLinkEnabled)
        EnableWindow(GetDlgItem(hDlg, IDC_EMULATE_QUICKLINK), FALSE);
    SetCheck(hDlg, IDC_COLOR_BLACK, form.black);
    SetCheck(hDlg, IDC_COLOR_GRAY, form.gray);
    SetCheck(hDlg, IDC_COLOR_WHITE, form.white);
}

SettingsForm ReadSettingsControls(HWND hDlg)
{
    SettingsForm form = {};
    form.layoutDefault = GetCheck(hDlg, IDC_LAYOUT_DEFAULT);
    form.layoutLaptop = GetCheck(hDlg, IDC_LAYOUT_LAPTOP);
    form.ctrl = GetCheck(hDlg, IDC_MOD_CTRL);
    form.windows = GetCheck(hDlg, IDC_MOD_WIN);
    form.alt = GetCheck(hDlg, IDC_MOD_ALT);
    form.snapChecked = GetCheck(hDlg, IDC_EMULATE_SNAP);
    form.quickLinkChecked = GetCheck(hDlg, IDC_EMULATE_QUICKLINK);
    form.black = GetCheck(hDlg, IDC_COLOR_BLACK);
    form.gray = GetCheck(hDlg, IDC_COLOR_GRAY);
    form.white = GetCheck(hDlg, IDC_COLOR_WHITE);
    return form;
}

void InitSettingsDialog(HWND hDlg)
{
    hbmLayoutDefault = static_cast<HBITMAP>(
        LoadImageW(hInstance, MAKEINTRESOURCEW(IDB_LAYOUT_DEFAULT), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    hbmLayoutLaptop = static_cast<HBITMAP>(
        LoadImageW(hInstance, MAKEINTRESOURCEW(IDB_LAYOUT_LAPTOP), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
    FillSettingsControls(hDlg);
}

void ConfirmSettings(HWND hDlg)
{
    const SettingsForm form = ReadSettingsControls(hDlg);
    if (FormModifiers(form) == 0) {
        MessageBoxW(hDlg, L"At least one of the Hot Key Modifiers should be selected.", L"Tessivo",
                    MB_ICONINFORMATION | MB_OK);
        return;
    }
    UnregisterHotKeys(hwndMain, Settings.EmulateSnap, Settings.EmulateQuickLink);
    Settings = SettingsFromForm(form, Settings);
    SaveSettings();
    RegisterHotKeys(hwndMain, Settings.EmulateSnap, Settings.EmulateQuickLink);
    UpdateTrayTip();
    SetTrayIcon(hwndMain, Settings.ColorScheme);
    ShowWindow(hDlg, SW_HIDE);
}

void RunSettingsCommand(HWND hDlg, WORD wId)
{
    switch (wId) {
    case IDOK: ConfirmSettings(hDlg); break;
    case IDCANCEL: ShowWindow(hDlg, SW_HIDE); break;
    case IDC_LAYOUT_DEFAULT: ShowLayoutPicture(hDlg, false); break;
    case IDC_LAYOUT_LAPTOP: ShowLayoutPicture(hDlg, true); break;
    default: break;
    }
}

}  // namespace

INT_PTR CALLBACK SettingsDlgProc(HWND hDlg, UINT uMsg, WPARAM wParam, LPARAM)
{
    switch (uMsg) {
    case WM_INITDIALOG:
        InitSettingsDialog(hDlg);
        return TRUE;
    case WM_SHOWWINDOW:
        FillSettingsControls(hDlg);
        return TRUE;
    case WM_COMMAND:
        RunSettingsCommand(hDlg, LOWORD(wParam));
        return FALSE;
    default:
        return FALSE;
    }
}
