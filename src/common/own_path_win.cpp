/*
 * Asks Windows for the running executable's path and treats a cut one as failure.
 */
#include "common/own_path_win.h"

bool ReadOwnPath(wchar_t (&szPath)[kOwnPathChars])
{
    const DWORD length = GetModuleFileNameW(nullptr, szPath, kOwnPathChars);
    if (length > 0 && length < kOwnPathChars)
        return true;
    szPath[0] = L'\0';
    return false;
}
