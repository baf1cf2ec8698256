#include "settings/settings_dialog.h"

#include "common/dpi.h"
#include "common/dpi_awareness.h"
#include "common/globals.h"
#include "common/picture.h"
#include "res/resource.h"
#include "settings/layout_art.h"
#include "settings/settings_form.h"

namespace {

// The two layout pictures at the dialog's scale, replaced when it changes.
HBITMAP hbmLayoutDefault = nullptr;
HBITMAP hbmLayoutLaptop = nullptr;
bool ShowingLaptop = false;
// The picture control's size from the dialog template, and the dpi it was
// measured at.
PictureSize PictureFrame = {0, 0};
uint32_t PictureFrameDpi = kDesignDpi;
ApplySettingsFunction ApplyConfirmed = nullptr;

// The art for each scale, in the order of kLayoutArtSizes.
const WORD kDefaultArt[kLayoutArtCount] = {IDB_LAYOUT_DEFAULT, IDR_LAYOUT_DEFAULT_120, IDR_LAYOUT_DEFAULT_144,
                                           IDR_LAYOUT_DEFAULT_192};
const WORD kLaptopArt[kLayoutArtCount] = {IDB_LAYOUT_LAPTOP, IDR_LAYOUT_LAPTOP_120, IDR_LAYOUT_LAPTOP_144,
                                          IDR_LAYOUT_LAPTOP_192};

HBITMAP LoadBitmapResource(WORD id)
{
    return static_cast<HBITMAP>(LoadImageW(hInstance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

// The picture that fills the frame; art that cannot be read falls back to
// the 96-dpi bitmap at its own size.
HBITMAP LoadLayoutArt(const WORD (&ids)[kLayoutArtCount], PictureSize frame)
{
    const ArtChoice choice = ChooseLayoutArt(frame);
    HBITMAP hArt = choice.index == 0 ? LoadBitmapResource(ids[0]) : LoadJpegResource(hInstance, ids[choice.index]);
    if (hArt == nullptr)
        return choice.index == 0 ? nullptr : LoadBitmapResource(ids[0]);
    if (!choice.reduce)
        return hArt;
    HBITMAP hReduced = ReduceBitmap(hArt, frame.width, frame.height);
    if (hReduced == nullptr)
        return hArt;
    DeleteObject(hArt);
    return hReduced;
}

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
    ShowingLaptop = laptop;
    SendMessageW(GetDlgItem(hDlg, IDC_PICTURE), STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(laptop ? hbmLayoutLaptop : hbmLayoutDefault));
}

void LoadLayoutPictures(HWND hDlg, uint32_t dpi)
{
    const PictureSize scaledFrame = {
        static_cast<int32_t>(static_cast<int64_t>(PictureFrame.width) * dpi / PictureFrameDpi),
        static_cast<int32_t>(static_cast<int64_t>(PictureFrame.height) * dpi / PictureFrameDpi)};
    const PictureSize frame = FitLayoutPicture(scaledFrame, dpi);
    HBITMAP hbmOldDefault = hbmLayoutDefault;
    HBITMAP hbmOldLaptop = hbmLayoutLaptop;
    hbmLayoutDefault = LoadLayoutArt(kDefaultArt, frame);
    hbmLayoutLaptop = LoadLayoutArt(kLaptopArt, frame);
    ShowLayoutPicture(hDlg, ShowingLaptop);
    // The control shows the new picture now; the old ones are free.
    if (hbmOldDefault != nullptr)
        DeleteObject(hbmOldDefault);
    if (hbmOldLaptop != nullptr)
        DeleteObject(hbmOldLaptop);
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
    // The control has no picture yet, so it still has the template's size.
    RECT rect = {};
    GetClientRect(GetDlgItem(hDlg, IDC_PICTURE), &rect);
    PictureFrame = PictureSize{rect.right, rect.bottom};
    PictureFrameDpi = DpiOfWindow(hDlg);
    LoadLayoutPictures(hDlg, PictureFrameDpi);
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
    case WM_DPICHANGED:  // the system scales the dialog itself
        LoadLayoutPictures(hDlg, UsableDpi(HIWORD(wParam)));
        return FALSE;
    default:
        return FALSE;
    }
}
