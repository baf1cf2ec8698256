#pragma once
// The language this run speaks, chosen once at start, and the program's
// resources in it: each text, menu and dialog in that language where the
// resources have it, in English where not. The program looks the language
// up itself rather than leave it to the system, whose own choice differs
// between Windows and Wine and cannot be set on XP.
#include <windows.h>

#include <cstddef>

// Chooses the language from the stored tag (the Language setting; empty
// for Windows' display language) before the first text a user sees. Until
// it is called the program speaks English.
void ChooseUserLanguage(const wchar_t* storedTag);

// The index in kLanguages (common/language.h) of the language chosen.
size_t UserLanguage();

// The string id in the chosen language, else in English, else in the
// table every language shares (the languages' own names); false where
// none has it. The text is cut to cchText and always terminated.
bool FindUserText(UINT id, wchar_t* text, size_t cchText);

// The menu or dialog template id in the chosen language, else in English;
// null where neither exists.
HMENU LoadUserMenu(UINT id);
HWND CreateUserDialog(UINT id, HWND hwndOwner, DLGPROC proc, LPARAM param);
INT_PTR UserDialogBox(UINT id, HWND hwndOwner, DLGPROC proc, LPARAM param);
