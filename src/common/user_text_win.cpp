#include "common/user_text_win.h"

#include "common/language_win.h"
#include "res/resource.h"

const wchar_t* LoadUserText(UINT id, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return text;
    FindUserText(id, text, cchText);
    return text;
}

int ShowUserMessage(HWND hwnd, const wchar_t* text, UINT type)
{
    return MessageBoxW(hwnd, text, UserText(IDS_APP_TITLE), type);
}
