#pragma once
// Every text a user reads stands in the resource script's STRINGTABLE, where
// a translation finds it, never as a literal in the code.
#include <windows.h>

#include <cstddef>

#include "common/text.h"

constexpr size_t kUserTextChars = 512;

// The string id of the program's resources in text, in the language of the
// run (common/language_win.h); empty where no table has such a string.
// Returns text.
const wchar_t* LoadUserText(UINT id, wchar_t* text, size_t cchText);

// One string of the table for the length of a call:
// ShowUserMessage(hwnd, UserText(IDS_...), MB_OK).
class UserText {
public:
    explicit UserText(UINT id) { LoadUserText(id, text_, kUserTextChars); }
    operator const wchar_t*() const { return text_; }
    const wchar_t* get() const { return text_; }

private:
    wchar_t text_[kUserTextChars];
};

// A message box of text under the program's title (IDS_APP_TITLE).
int ShowUserMessage(HWND hwnd, const wchar_t* text, UINT type);

// A text of the table with its "%1" filled in by value.
class UserTextWith {
public:
    UserTextWith(UINT id, const wchar_t* value)
    {
        const UserText pattern(id);
        FillInText(text_, kUserTextChars, pattern, value);
    }
    operator const wchar_t*() const { return text_; }

private:
    wchar_t text_[kUserTextChars];
};
