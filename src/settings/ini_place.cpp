/*
 * Picks the folder whose ini a run uses from facts the caller has already gathered, and compares
 * and cuts folder paths purely as text. Nothing here reads the disk, so two spellings of one
 * folder, such as its short and long names, count as different.
 */
#include "settings/ini_place.h"

#include "common/text.h"

namespace {

bool IsSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

// The length without one trailing separator (a root such as "C:\" keeps it).
size_t TrimmedLength(const wchar_t* s)
{
    size_t n = 0;
    while (s[n] != L'\0')
        ++n;
    // "C:\Apps\" goes from 8 to 7, while "C:\" stays 3 for its colon and a lone "\" stays 1.
    if (n > 1 && IsSeparator(s[n - 1]) && s[n - 2] != L':')
        --n;
    return n;
}

}  // namespace

IniPlace ChooseIniPlace(bool currentIniExists, bool currentIsSystemFolder, bool programIsSystemFolder)
{
    if (currentIniExists && !currentIsSystemFolder)
        return IniPlace::CurrentFolder;
    return programIsSystemFolder ? IniPlace::Nowhere : IniPlace::ProgramFolder;
}

bool SameFolder(const wchar_t* a, const wchar_t* b)
{
    if (a == nullptr || b == nullptr || a[0] == L'\0' || b[0] == L'\0')
        return false;
    const size_t n = TrimmedLength(a);
    if (TrimmedLength(b) != n)
        return false;
    for (size_t i = 0; i < n; ++i) {
        // Two separators match whichever kind they are, so "C:/Apps" equals "c:\apps".
        const bool separators = IsSeparator(a[i]) && IsSeparator(b[i]);
        if (!separators && FoldAsciiCase(a[i]) != FoldAsciiCase(b[i]))
            return false;
    }
    return true;
}

bool FolderOf(const wchar_t* path, wchar_t* szFolder, size_t cchFolder)
{
    if (cchFolder == 0)
        return false;
    size_t last = 0;
    bool found = false;
    for (size_t i = 0; path[i] != L'\0'; ++i) {
        if (IsSeparator(path[i])) {
            last = i;
            found = true;
        }
    }
    szFolder[0] = L'\0';
    // The text needs last characters and a null: "C:\Apps\x.exe" has last 7 and needs room for 8.
    if (!found || last == 0 || last + 1 > cchFolder)
        return false;
    for (size_t i = 0; i < last; ++i)
        szFolder[i] = path[i];
    szFolder[last] = L'\0';
    return true;
}
