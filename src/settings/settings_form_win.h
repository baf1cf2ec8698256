#pragma once
// The Settings dialog: shows the shared settings record and hands a confirmed
// choice to the function given as the dialog's creation parameter.
#include <windows.h>

#include "settings/settings_record.h"

// False when the dialog is to stay open with the user's choices.
// startWithWindows: the "Start with Windows" box, which is no setting: the
// Startup folder's shortcut is its state.
using ApplySettingsFunction = bool (*)(const SettingsRecord& confirmed, bool startWithWindows);

// Create with CreateDialogParamW, passing the ApplySettingsFunction as its
// last argument.
INT_PTR CALLBACK SettingsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
