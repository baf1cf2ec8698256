#include "settings/settings_dialog.h"

#include "common/globals.h"
#include "res/resource.h"
#include "settings/settings_form.h"

namespace {

// The two layout pictures, loaded once for the run.
HBITMAP hbmLayoutDefault = nullptr;
HBITMAP hbmLayoutLaptop = nullptr;
ApplySettingsFunction ApplyConfirmed = nullptr;

void SetCheck(HWND hDlg, int id, bool checked)
{
    SendMessageW(GetDlgItem(hDlg, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool GetCheck(HWND hDlg, int id)
{
    return SendMessageW(GetDlgItem(hDlg, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ShowLayoutPicture(HWND hDlg, bool laptop)
{
    SendMessageW(GetDlgItem(hDlg, IDC_PICTURE), STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(laptop ? hbmLayoutLaptop : hbmLayoutDefault));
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

void InitSettingsDialog(HWND hDlg, LPARAM applyFunction)
{
    ApplyConfirmed = reinterpret_cast<ApplySettingsFunction>(applyFunction);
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
    if (ApplyConfirmed != nullptr)
        ApplyConfirmed(SettingsFromForm(form, Settings));
    ShowWindow(hDlg, SW_HIDE);
}

void RunSettingsCommand(HWND hDlg, WORD id)
{
    switch (id) {
    case IDOK: ConfirmSettings(hDlg); break;
    case IDCANCEL: ShowWindow(hDlg, SW_HIDE); break;
    case IDC_LAYOUT_DEFAULT: ShowLayoutPicture(hDlg, false); break;
    case IDC_LAYOUT_LAPTOP: ShowLayoutPicture(hDlg, true); break;
    default: break;
    }
}

}  // namespace

INT_PTR CALLBACK SettingsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitSettingsDialog(hDlg, lParam);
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
