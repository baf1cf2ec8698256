#pragma once
#include <windows.h>

#include "settings/setting_text.h"

// Each opens the key with full access, also for reading, and closes it again.
int RegKeyExists(HKEY hRoot, const wchar_t* pszPath);
int RegReadString(HKEY hRoot, const wchar_t* pszPath, const wchar_t* pszName,
                  wchar_t (&szBuffer)[kSettingTextChars]);
int RegWriteString(HKEY hRoot, const wchar_t* pszPath, const wchar_t* pszName,
                   const wchar_t* pszData, DWORD cbData);

// The registry key when it exists, otherwise .\Tessivo.ini; decided afresh each call.
void LoadSettings();
void SaveSettings();
