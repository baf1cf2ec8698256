#include "common/user_text_win.h"

#include "res/resource.h"

const wchar_t* LoadUserText(UINT id, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return text;
    text[0] = L'\0';
    // The program's own image holds the table, for the tests linked with
    // its resources as for the program.
    LoadStringW(GetModuleHandleW(nullptr), id, text, static_cast<int>(cchText > 0x7FFFFFFF ? 0x7FFFFFFF : cchText));
    return text;
}

int ShowUserMessage(HWND hwnd, const wchar_t* text, UINT type)
{
    return MessageBoxW(hwnd, text, UserText(IDS_APP_TITLE), type);
}
