#include "app/apply_settings_win.h"

#include "stepaside/step_aside_win.h"

#include "common/globals_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "keys/hotkeys_win.h"
#include "keys/key_clashes_win.h"
#include "res/resource.h"
#include "settings/logon_task_win.h"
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

}  // namespace

bool ApplySettings(const SettingsRecord& confirmed, StartChoice startAtLogon)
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
    // After the save: the shortcut or the task starts where the settings
    // now are.
    ApplyStartAtLogon(hwndSettings, startAtLogon, true);
    return true;
}
