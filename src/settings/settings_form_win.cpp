#include "settings/settings_form_win.h"

#include <commctrl.h>

#include "common/dialog_icons_win.h"
#include "common/dpi.h"
#include "common/dpi_win.h"
#include "common/globals_win.h"
#include "common/language.h"
#include "common/picture_win.h"
#include "common/user_text_win.h"
#include "res/resource.h"
#include "settings/layout_art.h"
#include "settings/logon_task_win.h"
#include "settings/program_picker_win.h"
#include "settings/settings_form.h"
#include "stepaside/program_list.h"
#include "stepaside/program_list_win.h"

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
bool ShownOnce = false;
// What started this copy at logon when the dialog was shown.
StartAtLogon StartStateShown = {LogonTask::None, false};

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

// A radio button of a group whose every button the caller sets: checked as
// a plain radio button, so that the check does not walk the group to clear
// the others.
void SetRadioCheck(HWND hDlg, int id, bool checked)
{
    HWND hButton = GetDlgItem(hDlg, id);
    const LONG_PTR style = GetWindowLongPtrW(hButton, GWL_STYLE);
    const LONG_PTR type = style & BS_TYPEMASK;
    if (type == BS_AUTORADIOBUTTON)
        SetWindowLongPtrW(hButton, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_RADIOBUTTON);
    SendMessageW(hButton, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (type == BS_AUTORADIOBUTTON)
        SetWindowLongPtrW(hButton, GWL_STYLE,
                          (GetWindowLongPtrW(hButton, GWL_STYLE) & ~static_cast<LONG_PTR>(BS_TYPEMASK)) |
                              BS_AUTORADIOBUTTON);
}

bool GetCheck(HWND hDlg, int id)
{
    return SendMessageW(GetDlgItem(hDlg, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ShowLayoutPicture(HWND hDlg, bool laptop)
{
    ShowingLaptop = laptop;
    HWND hPicture = GetDlgItem(hDlg, IDC_PICTURE);
    SendMessageW(hPicture, STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(laptop ? hbmLayoutLaptop : hbmLayoutDefault));
    // A screen reader names a static by its text. A picture static takes
    // WM_SETTEXT for the name of a new image, so the text is stored past it.
    const UserText keys(laptop ? IDS_PICTURE_LAPTOP : IDS_PICTURE_KEYPAD),
        quitKey(laptop ? IDS_PICTURE_LAPTOP_QUIT : IDS_PICTURE_KEYPAD_QUIT), quits(IDS_PICTURE_QUITS);
    wchar_t szName[kPictureNameChars];
    BuildLayoutPictureName(laptop, PictureNameWords{keys, quitKey, quits}, szName, kPictureNameChars);
    DefWindowProcW(hPicture, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(szName));
}

void SetTabStop(HWND hDlg, int id, bool stop)
{
    HWND hControl = GetDlgItem(hDlg, id);
    const LONG_PTR style = GetWindowLongPtrW(hControl, GWL_STYLE);
    SetWindowLongPtrW(hControl, GWL_STYLE, stop ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
}

// Tab enters each radio group at its checked button, as in any dialog.
void SetRadioTabStops(HWND hDlg, const SettingsForm& form)
{
    static const int kLayoutRadios[] = {IDC_LAYOUT_DEFAULT, IDC_LAYOUT_LAPTOP};
    static const int kColorRadios[] = {IDC_COLOR_BLACK, IDC_COLOR_GRAY, IDC_COLOR_WHITE};
    for (int id : kLayoutRadios)
        SetTabStop(hDlg, id, id == LayoutTabStop(form));
    for (int id : kColorRadios)
        SetTabStop(hDlg, id, id == ColorTabStop(form));
}

void ShowProgramList(HWND hDlg, const SettingText& programs)
{
    HWND hList = GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST);
    SendMessageW(hList, LB_RESETCONTENT, 0, 0);
    wchar_t szName[kProgramNameChars];
    for (size_t i = 0; ProgramAt(programs.text, i, szName, kProgramNameChars); ++i)
        SendMessageW(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szName));
}

// The names the list shows, in its order; one that no longer fits the
// setting is left out (the list never takes one, see AddProgramToList).
SettingText ReadProgramList(HWND hDlg)
{
    SettingText programs = {};
    HWND hList = GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST);
    const LRESULT count = SendMessageW(hList, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t szName[kProgramNameChars];
        if (SendMessageW(hList, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= static_cast<LRESULT>(kProgramNameChars))
            continue;
        SendMessageW(hList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(szName));
        AddProgram(programs.text, ARRAYSIZE(programs.text), szName, FoldProgramNameChar);
    }
    return programs;
}

// Remove has something to take off only while a name is selected.
void EnableRemove(HWND hDlg)
{
    const LRESULT selected = SendMessageW(GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST), LB_GETCURSEL, 0, 0);
    HWND hRemove = GetDlgItem(hDlg, IDC_STEP_ASIDE_REMOVE);
    // A button disabled while it has the focus would leave the keyboard
    // nowhere: the focus goes to the list, which still has names or not.
    if (selected < 0 && GetFocus() == hRemove)
        SendMessageW(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST)), TRUE);
    EnableWindow(hRemove, selected >= 0);
}

void AddProgramToList(HWND hDlg)
{
    SettingText programs = ReadProgramList(hDlg);
    wchar_t szName[kProgramNameChars];
    if (!PickProgram(hDlg, programs, szName))
        return;
    const AddResult result = AddProgram(programs.text, ARRAYSIZE(programs.text), szName, FoldProgramNameChar);
    HWND hList = GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST);
    if (result == AddResult::Full) {
        ShowUserMessage(hDlg, UserText(IDS_LIST_FULL), MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (result == AddResult::Added)
        ShowProgramList(hDlg, programs);
    // The program chosen is the one selected, whether new or listed before.
    const LRESULT index = SendMessageW(hList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(FileNameOf(szName)));
    SendMessageW(hList, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    EnableRemove(hDlg);
}

// The next name is selected, so that Remove pressed again goes on down.
void RemoveProgramFromList(HWND hDlg)
{
    HWND hList = GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST);
    const LRESULT index = SendMessageW(hList, LB_GETCURSEL, 0, 0);
    if (index < 0)
        return;
    const LRESULT left = SendMessageW(hList, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    if (left > 0)
        SendMessageW(hList, LB_SETCURSEL, static_cast<WPARAM>(index < left ? index : left - 1), 0);
    EnableRemove(hDlg);
}

// In the list, Insert adds and Delete removes, as in a file list; the
// answer is the list box's (-2 handled, -1 its own behaviour).
INT_PTR OnListKey(HWND hDlg, HWND hList, WORD vk)
{
    if (hList != GetDlgItem(hDlg, IDC_STEP_ASIDE_LIST))
        return -1;
    if (vk == VK_INSERT)
        AddProgramToList(hDlg);
    else if (vk == VK_DELETE)
        RemoveProgramFromList(hDlg);
    else
        return -1;
    return -2;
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

// Windows' choice, then each language in its own name: the names come from
// the table every language shares, so a user who cannot read the language
// shown still finds their own.
void AddLanguageEntries(HWND hDlg)
{
    HWND hBox = GetDlgItem(hDlg, IDC_LANGUAGE);
    SendMessageW(hBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(UserText(IDS_LANGUAGE_AS_WINDOWS).get()));
    for (const Language& language : kLanguages)
        SendMessageW(hBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(UserText(language.ownNameId).get()));
}

// Answers the form it shows.
SettingsForm FillSettingsControls(HWND hDlg)
{
    const SettingsForm form = FormFromSettings(Settings, WindowsGeneration);
    SetRadioCheck(hDlg, IDC_LAYOUT_DEFAULT, form.layoutDefault);
    SetRadioCheck(hDlg, IDC_LAYOUT_LAPTOP, form.layoutLaptop);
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
    SetCheck(hDlg, IDC_EXTRA_MOVES, form.extraMoves);
    SetCheck(hDlg, IDC_FILL_CELL, form.fillCell);
    SetCheck(hDlg, IDC_PLACE_AT_POINTER, form.placeAtPointer);
    SetCheck(hDlg, IDC_POINTER_FOLLOWS, form.pointerFollows);
    SetRadioCheck(hDlg, IDC_COLOR_BLACK, form.black);
    SetRadioCheck(hDlg, IDC_COLOR_GRAY, form.gray);
    SetRadioCheck(hDlg, IDC_COLOR_WHITE, form.white);
    ShowProgramList(hDlg, form.programs);
    EnableRemove(hDlg);
    SetCheck(hDlg, IDC_STEP_ASIDE_FULL_SCREEN, form.fullScreen);
    SendDlgItemMessageW(hDlg, IDC_LANGUAGE, CB_SETCURSEL, static_cast<WPARAM>(form.language), 0);
    SetRadioTabStops(hDlg, form);
    return form;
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
    form.extraMoves = GetCheck(hDlg, IDC_EXTRA_MOVES);
    form.fillCell = GetCheck(hDlg, IDC_FILL_CELL);
    form.placeAtPointer = GetCheck(hDlg, IDC_PLACE_AT_POINTER);
    form.pointerFollows = GetCheck(hDlg, IDC_POINTER_FOLLOWS);
    form.black = GetCheck(hDlg, IDC_COLOR_BLACK);
    form.gray = GetCheck(hDlg, IDC_COLOR_GRAY);
    form.white = GetCheck(hDlg, IDC_COLOR_WHITE);
    form.programs = ReadProgramList(hDlg);
    form.fullScreen = GetCheck(hDlg, IDC_STEP_ASIDE_FULL_SCREEN);
    form.language = static_cast<int>(SendDlgItemMessageW(hDlg, IDC_LANGUAGE, CB_GETCURSEL, 0, 0));
    return form;
}

StartChoice ReadStartChoice(HWND hDlg)
{
    return StartChoice{GetCheck(hDlg, IDC_START_WITH_WINDOWS), GetCheck(hDlg, IDC_START_AS_ADMIN)};
}

// "as administrator" belongs to "Start with Windows"; OK bears the shield
// while confirming must start Tessivo as administrator.
void ShowStartChoiceNeeds(HWND hDlg)
{
    const StartChoice choice = ReadStartChoice(hDlg);
    EnableWindow(GetDlgItem(hDlg, IDC_START_AS_ADMIN), choice.start);
    const bool shield = PlanStartAtLogon(StartStateShown, choice, LogonCalls.runsElevated()).needsElevation;
    SendMessageW(GetDlgItem(hDlg, IDOK), BCM_SETSHIELD, 0, shield ? TRUE : FALSE);
}

// Whatever changed the Startup folder or the Task Scheduler meanwhile (the
// installer, the user, another copy).
void ShowStartAtLogon(HWND hDlg)
{
    StartStateShown = ReadStartAtLogon();
    const StartChoice shown = ShownChoice(StartStateShown);
    SetCheck(hDlg, IDC_START_WITH_WINDOWS, shown.start);
    SetCheck(hDlg, IDC_START_AS_ADMIN, shown.admin);
    SetDlgItemTextW(hDlg, IDC_START_AS_ADMIN,
                    UserText(StartStateShown.task == LogonTask::Elsewhere ? IDS_ADMIN_BOX_ELSEWHERE : IDS_ADMIN_BOX));
    ShowStartChoiceNeeds(hDlg);
}

void InitSettingsDialog(HWND hDlg, LPARAM applyFunction)
{
    ApplyConfirmed = reinterpret_cast<ApplySettingsFunction>(applyFunction);
    // The control has no picture yet, so it still has the template's size.
    RECT rect = {};
    GetClientRect(GetDlgItem(hDlg, IDC_PICTURE), &rect);
    PictureFrame = PictureSize{rect.right, rect.bottom};
    PictureFrameDpi = DpiOfWindow(hDlg);
    ShownOnce = false;
    // The Task Scheduler's interface came with Vista: an older Windows
    // shows the dialog as it was.
    if (WindowsGeneration < kGenerationVista)
        ShowWindow(GetDlgItem(hDlg, IDC_START_AS_ADMIN), SW_HIDE);
    AddLanguageEntries(hDlg);
    FillSettingsControls(hDlg);
}

// The pictures are decoded, and the focus placed, when the user first opens
// the dialog: most runs never do, and a focus set while hidden would
// activate the hidden window.
void OnSettingsShown(HWND hDlg)
{
    if (!ShownOnce) {
        LoadLayoutPictures(hDlg, DpiOfWindow(hDlg));
        GiveDialogIcons(hDlg);
    }
    ShownOnce = true;
    const SettingsForm form = FillSettingsControls(hDlg);
    ShowStartAtLogon(hDlg);
    // Every showing starts as the first: the focus on the layout's checked
    // button and OK the default, whatever push button had the focus when
    // the dialog was hidden (else Enter would press that one). Posted: it
    // runs once the dialog is shown and active, after the system has put
    // back the focus it saved.
    SendMessageW(hDlg, DM_SETDEFID, IDOK, 0);
    PostMessageW(hDlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(hDlg, LayoutTabStop(form))), TRUE);
}

void OnSettingsHidden(HWND hDlg)
{
    FillSettingsControls(hDlg);
}

void ConfirmSettings(HWND hDlg)
{
    // Every message of a confirm is owned by the dialog, which waits for it;
    // an OK that still arrives meanwhile (a message posted to the dialog)
    // starts no second confirm inside the first.
    static bool confirming = false;
    if (confirming)
        return;
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(confirming);
    const SettingsForm form = ReadSettingsControls(hDlg);
    if (FormModifiers(form) == 0) {
        ShowUserMessage(hDlg, UserText(IDS_NO_MODIFIER), MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (ApplyConfirmed != nullptr &&
        !ApplyConfirmed(SettingsFromForm(form, Settings), ReadStartChoice(hDlg)))
        return;
    ShowWindow(hDlg, SW_HIDE);
}

// A layout shows its keys; the tab stop of the group follows the check.
void OnRadioClicked(HWND hDlg, WORD id)
{
    if (id == IDC_LAYOUT_DEFAULT || id == IDC_LAYOUT_LAPTOP)
        ShowLayoutPicture(hDlg, id == IDC_LAYOUT_LAPTOP);
    SetRadioTabStops(hDlg, ReadSettingsControls(hDlg));
}

void RunSettingsCommand(HWND hDlg, WORD id)
{
    switch (id) {
    case IDOK: ConfirmSettings(hDlg); break;
    case IDCANCEL: ShowWindow(hDlg, SW_HIDE); break;
    case IDC_LAYOUT_DEFAULT:
    case IDC_LAYOUT_LAPTOP:
    case IDC_COLOR_BLACK:
    case IDC_COLOR_GRAY:
    case IDC_COLOR_WHITE: OnRadioClicked(hDlg, id); break;
    case IDC_STEP_ASIDE_LIST: EnableRemove(hDlg); break;
    case IDC_STEP_ASIDE_ADD: AddProgramToList(hDlg); break;
    case IDC_STEP_ASIDE_REMOVE: RemoveProgramFromList(hDlg); break;
    case IDC_START_WITH_WINDOWS:
    case IDC_START_AS_ADMIN: ShowStartChoiceNeeds(hDlg); break;
    default: break;
    }
}

}  // namespace

INT_PTR CALLBACK SettingsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitSettingsDialog(hDlg, lParam);
        return FALSE;
    case WM_SHOWWINDOW:
        if (wParam)
            OnSettingsShown(hDlg);
        else
            OnSettingsHidden(hDlg);
        return TRUE;
    case WM_COMMAND:
        RunSettingsCommand(hDlg, LOWORD(wParam));
        return FALSE;
    case WM_VKEYTOITEM:  // the list's keys, answered in the return value
        return OnListKey(hDlg, reinterpret_cast<HWND>(lParam), LOWORD(wParam));
    case WM_DPICHANGED:  // the system scales the dialog itself
        LoadLayoutPictures(hDlg, UsableDpi(HIWORD(wParam)));
        return FALSE;
    default:
        return FALSE;
    }
}
