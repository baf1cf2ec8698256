#include "stepaside/program_list_win.h"

#include "stepaside/program_list.h"

static_assert(sizeof(wchar_t) == sizeof(WCHAR), "the list's characters are the system's");

void FoldProgramNames(wchar_t* text, size_t length)
{
    if (length > 0)
        CharUpperBuffW(text, static_cast<DWORD>(length));
}

wchar_t FoldProgramNameChar(wchar_t c)
{
    wchar_t one[2] = {c, L'\0'};
    FoldProgramNames(one, 1);
    return one[0];
}
