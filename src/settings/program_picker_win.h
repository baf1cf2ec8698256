#pragma once
// The "Add a Program" dialog: the programs that have a window open now, by
// name and icon, and a way to browse for a program file.
#include <windows.h>

#include "settings/settings_list.h"
#include "stepaside/program_list.h"

// True when the user chose a program; name then holds its file name. The
// programs already in listed (the setting's text) are not offered again.
bool PickProgram(HWND hwndOwner, const SettingText& listed, wchar_t (&name)[kProgramNameChars]);
