#pragma once
// Every text a user reads stands in the resource script's STRINGTABLE, where
// a translation finds it, never as a literal in the code.
#include <windows.h>

#include <cstddef>

constexpr size_t kUserTextChars = 512;

// The string id of the program's resources in text; empty where the table
// has no such string. Returns text.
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
