#include "app/apply_settings_win.h"

#include "stepaside/step_aside_win.h"

#include "common/globals_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes_win.h"
#include "res/resource.h"
#include "settings/startup_shortcut_win.h"
#include "settings/stored_settings_win.h"
#include "tray/tray_win.h"

namespace {

constexpr size_t kSaveFailureChars = 1024;

// A choice that is lost at the next start must not look saved.
void ReportFailure(UINT what, const wchar_t* place, const wchar_t* why = nullptr)
{
    wchar_t szMessage[kSaveFailureChars];
    LoadUserText(what, szMessage, kSaveFailureChars);
    AppendText(szMessage, kSaveFailureChars, L"\n\n");
    AppendText(szMessage, kSaveFailureChars, place);
    if (why != nullptr && why[0] != L'\0') {
        AppendText(szMessage, kSaveFailureChars, L"\n\n");
        AppendText(szMessage, kSaveFailureChars, why);
    }
    ShowUserMessage(hwndSettings, szMessage, MB_ICONWARNING | MB_OK);
}

// Which values the registry key could not take, and why, and whether the
// rest was saved: a key prepared without a value refuses only that one.
struct NotSavedText {
    wchar_t text[kSaveFailureChars];
};

void AddSentence(NotSavedText& out, const wchar_t* sentence)
{
    if (out.text[0] != L'\0')
        AppendText(out.text, kSaveFailureChars, L" ");
    AppendText(out.text, kSaveFailureChars, sentence);
}

NotSavedText WhatWasNotSaved(const SaveFailure& failure)
{
    NotSavedText out = {};
    if (failure.missingCount > 0)
        AddSentence(out, UserTextWith(failure.missingCount == 1 ? IDS_SAVE_VALUE_MISSING : IDS_SAVE_VALUES_MISSING,
                                      failure.missing));
    if (failure.refused[0] != L'\0')
        AddSentence(out, UserTextWith(IDS_SAVE_VALUES_REFUSED, failure.refused));
    if (out.text[0] != L'\0' && failure.someSaved)
        AddSentence(out, UserText(IDS_SAVE_REST_SAVED));
    return out;
}

UINT ShortcutFailureText(ShortcutFailure failure)
{
    switch (failure) {
    case ShortcutFailure::NoFolder:      return IDS_SHORTCUT_WHY_NO_FOLDER;
    case ShortcutFailure::NotWritten:    return IDS_SHORTCUT_WHY_NOT_WRITTEN;
    case ShortcutFailure::ReadBackWrong: return IDS_SHORTCUT_WHY_READ_BACK_WRONG;
    case ShortcutFailure::NotRemoved:    return IDS_SHORTCUT_WHY_NOT_DELETED;
    case ShortcutFailure::None:          break;
    }
    return 0;
}

// Another copy's shortcut (or another of this copy's) is replaced only when
// the user says so.
bool MayReplaceStartupShortcut()
{
    wchar_t szTarget[kShortcutPlaceChars];
    if (!StartupShortcutOfAnother(szTarget))
        return true;
    return ShowUserMessage(hwndSettings, UserTextWith(IDS_STARTUP_OTHER_COPY, szTarget), MB_ICONQUESTION | MB_YESNO) ==
           IDYES;
}

void ApplyStartWithWindows(bool startWithWindows)
{
    if (startWithWindows == StartupShortcutIsOurs() || (startWithWindows && !MayReplaceStartupShortcut()))
        return;
    wchar_t szShortcut[kShortcutPlaceChars] = L"";
    ShortcutFailure why = ShortcutFailure::None;
    if (!SetStartupShortcut(startWithWindows, szShortcut, &why))
        ReportFailure(startWithWindows ? IDS_SHORTCUT_NOT_MADE : IDS_SHORTCUT_NOT_REMOVED, szShortcut,
                      UserText(ShortcutFailureText(why)));
}

}  // namespace

bool ApplySettings(const SettingsRecord& confirmed, bool startWithWindows)
{
    if (!ConfirmKeyClashes(hwndSettings, confirmed))
        return false;
    UnregisterHotKeys(hwndMain);
    Settings = confirmed;
    wchar_t szPlace[kSettingsPlaceChars] = L"";
    SaveFailure failure = {};
    const bool saved = SaveSettings(szPlace, &failure);
    // Stepped aside (paused, or for the program in front): stored now, held later.
    if (!KeysSteppedAside())
        RegisterHotKeys(hwndMain, hwndSettings);
    UpdateTrayTip();
    SetTrayIcon(hwndMain, Settings.ColorScheme);
    OnSettingsApplied();
    if (!saved)
        ReportFailure(IDS_SAVE_FAILED, szPlace, WhatWasNotSaved(failure).text);
    // After the save: the shortcut starts where the settings now are.
    ApplyStartWithWindows(startWithWindows);
    return true;
}
