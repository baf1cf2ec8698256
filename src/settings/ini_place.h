#pragma once
// Which Tessivo.ini a portable copy uses: the one in the current folder
// where there is one, so that a shortcut's folder to start in chooses the
// settings, else the one beside the program.
// Neither the Windows folder nor a system folder ever holds it: started as
// administrator from Explorer, the current folder is System32.
#include <cstddef>

enum class IniPlace {
    CurrentFolder,  // .\Tessivo.ini
    ProgramFolder,  // Tessivo.ini beside tessivo.exe
    Nowhere,        // the program itself lies in a system folder: defaults, and a save fails
};

// currentIniExists: .\Tessivo.ini exists (a file or anything else of that
// name: a save must then fail there, not go elsewhere unseen).
IniPlace ChooseIniPlace(bool currentIniExists, bool currentIsSystemFolder, bool programIsSystemFolder);

// Whether two folder paths name the same folder: letters compared without
// regard to ASCII case, one trailing backslash or slash ignored.
bool SameFolder(const wchar_t* a, const wchar_t* b);

// The folder part of a file's full path (up to and without its last
// backslash or slash). False, with empty text, when it has none or does not
// fit: a folder cut short is another folder.
bool FolderOf(const wchar_t* path, wchar_t* szFolder, size_t cchFolder);
