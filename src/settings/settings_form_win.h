#pragma once
// The Settings dialog: shows the shared settings record and hands a confirmed
// choice to the function given as the dialog's creation parameter.
#include <windows.h>

#include "settings/logon_task.h"
#include "settings/settings_record.h"

// False when the dialog is to stay open with the user's choices.
// startAtLogon: the "Start with Windows" box and "as administrator" under
// it, which are no settings: the Startup folder's shortcut and the Task
// Scheduler's task are their state.
using ApplySettingsFunction = bool (*)(const SettingsRecord& confirmed, StartChoice startAtLogon);

// Create with CreateDialogParamW, passing the ApplySettingsFunction as its
// last argument.
INT_PTR CALLBACK SettingsDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
