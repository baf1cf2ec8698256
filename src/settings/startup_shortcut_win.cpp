#include "settings/startup_shortcut_win.h"

#include <windows.h>
#include <shlobj.h>

#include "common/com_apartment_win.h"
#include "common/handles_win.h"
#include "common/late_bound_win.h"
#include "common/own_path_win.h"
#include "common/text.h"
#include "common/user_text_win.h"
#include "res/resource.h"
#include "res/shared_names.h"
#include "settings/stored_settings_win.h"

namespace {

// FOLDERID_Startup, written here so that no GUID library is linked for it.
const GUID kStartupFolderId = {0xB97D20BB, 0xF46A, 0x4C97, {0xBA, 0x10, 0x5E, 0x36, 0x08, 0x43, 0x08, 0x54}};
constexpr DWORD kKnownFolderCreate = 0x00008000;     // KF_FLAG_CREATE
constexpr DWORD kKnownFolderDontVerify = 0x00004000; // KF_FLAG_DONT_VERIFY
const wchar_t kShortcutName[] = L"\\" TESSIVO_SHORTCUT_NAME;
const wchar_t kAtLogonArgument[] = L"" TESSIVO_LOGON_ARGUMENT;

struct TaskMemRelease {
    void operator()(void* p) const
    {
        if (const auto free = LateBound::CoTaskMemFree())
            free(p);
    }
};

// The Startup folder as the shell names it, created as the shell creates
// it where asked; false where it cannot. Where the shell knows folders by
// their identifiers (Vista on), that is asked, else the older call.
bool StartupFolder(bool create, wchar_t (&szFolder)[MAX_PATH])
{
    szFolder[0] = L'\0';
    if (const auto known = LateBound::SHGetKnownFolderPath()) {
        PWSTR path = nullptr;
        const HRESULT hr = known(kStartupFolderId, create ? kKnownFolderCreate : kKnownFolderDontVerify, nullptr,
                                 &path);
        const Owned<void*, TaskMemRelease> owned(path);
        return SUCCEEDED(hr) && path != nullptr && CopyText(szFolder, MAX_PATH, path);
    }
    const auto folderPath = LateBound::SHGetFolderPathW();
    const int csidl = CSIDL_STARTUP | (create ? CSIDL_FLAG_CREATE : CSIDL_FLAG_DONT_VERIFY);
    return folderPath != nullptr && SUCCEEDED(folderPath(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, szFolder));
}

bool ShortcutIn(const wchar_t* folder, wchar_t (&szPath)[kShortcutPlaceChars])
{
    return folder[0] != L'\0' && CopyText(szPath, kShortcutPlaceChars, folder) &&
           AppendText(szPath, kShortcutPlaceChars, kShortcutName);
}

// The shortcut's path; false where the folder does not exist and create
// does not ask for it, or cannot be made. szPath then names where it would
// be, as far as the shell says.
bool ShortcutPath(bool create, wchar_t (&szPath)[kShortcutPlaceChars])
{
    wchar_t szFolder[MAX_PATH];
    szPath[0] = L'\0';
    // A file standing where the folder goes is no folder, whatever the
    // shell answers.
    if (StartupFolder(create, szFolder) && ShortcutIn(szFolder, szPath)) {
        const DWORD attributes = GetFileAttributesW(szFolder);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            return true;
    }
    if (create && StartupFolder(false, szFolder))
        ShortcutIn(szFolder, szPath);
    return false;
}

// A new shell link and the file it is loaded from and saved to; empty
// where COM or the shell cannot make one.
struct ShellLink {
    Owned<IShellLinkW*, ComRelease> link;
    Owned<IPersistFile*, ComRelease> file;
    explicit operator bool() const { return link && file; }
};

ShellLink NewShellLink()
{
    const auto create = LateBound::CoCreateInstance();
    IShellLinkW* link = nullptr;
    if (create == nullptr || !EnsureComApartment() ||
        FAILED(create(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                      reinterpret_cast<void**>(&link))))
        return ShellLink();
    ShellLink s;
    s.link = Owned<IShellLinkW*, ComRelease>(link);
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))))
        s.file = Owned<IPersistFile*, ComRelease>(file);
    return s;
}

// What a loaded shortcut starts, as the shell keeps it: the path of its
// item list, which holds every character of the name, else its Unicode
// path. (Its raw path may be the ANSI one, which loses the characters
// outside the code page.)
bool TargetOf(IShellLinkW* link, wchar_t (&szTarget)[MAX_PATH])
{
    szTarget[0] = L'\0';
    PIDLIST_ABSOLUTE idList = nullptr;
    const auto pathFromList = LateBound::SHGetPathFromIDListW();
    if (pathFromList != nullptr && SUCCEEDED(link->GetIDList(&idList)) && idList != nullptr) {
        const Owned<void*, TaskMemRelease> owned(idList);
        if (pathFromList(idList, szTarget) && szTarget[0] != L'\0')
            return true;
    }
    return SUCCEEDED(link->GetPath(szTarget, MAX_PATH, nullptr, 0)) && szTarget[0] != L'\0';
}

// What stands at path: nothing, a shortcut of this copy started quietly at
// logon, another shortcut (szTarget then names what it starts), or a file
// that is no shortcut the shell can read.
enum class Found { Nothing, Ours, Other, Unreadable };

Found WhatStandsAt(const wchar_t* path, wchar_t (&szTarget)[kShortcutPlaceChars])
{
    szTarget[0] = L'\0';
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return Found::Nothing;
    wchar_t szExe[kOwnPathChars];
    wchar_t szLinked[MAX_PATH];
    wchar_t szArguments[MAX_PATH] = L"";
    const ShellLink s = NewShellLink();
    if (!ReadOwnPath(szExe) || !s || FAILED(s.file.get()->Load(path, STGM_READ)) || !TargetOf(s.link.get(), szLinked) ||
        FAILED(s.link.get()->GetArguments(szArguments, MAX_PATH)))
        return Found::Unreadable;
    CopyText(szTarget, kShortcutPlaceChars, szLinked);
    const bool thisCopy = lstrcmpiW(szLinked, szExe) == 0;
    const bool atLogon = lstrcmpiW(szArguments, kAtLogonArgument) == 0;
    return thisCopy && atLogon ? Found::Ours : Found::Other;
}

bool WriteShortcut(const wchar_t* path)
{
    wchar_t szExe[kOwnPathChars];
    wchar_t szFolder[kSettingsPlaceChars];
    const ShellLink s = NewShellLink();
    if (!ReadOwnPath(szExe) || !SettingsFolder(szFolder) || !s)
        return false;
    // As the installer makes it: quiet at logon, started where its settings are.
    IShellLinkW* link = s.link.get();
    return SUCCEEDED(link->SetPath(szExe)) && SUCCEEDED(link->SetArguments(kAtLogonArgument)) &&
           SUCCEEDED(link->SetWorkingDirectory(szFolder)) && SUCCEEDED(s.file.get()->Save(path, TRUE));
}

bool Fail(ShortcutFailure failure, ShortcutFailure* why)
{
    if (why != nullptr)
        *why = failure;
    return false;
}

}  // namespace

bool StartupShortcutIsOurs()
{
    wchar_t szPath[kShortcutPlaceChars];
    wchar_t szTarget[kShortcutPlaceChars];
    return ShortcutPath(false, szPath) && WhatStandsAt(szPath, szTarget) == Found::Ours;
}

bool StartupShortcutOfAnother(wchar_t (&szTarget)[kShortcutPlaceChars])
{
    wchar_t szPath[kShortcutPlaceChars];
    return ShortcutPath(false, szPath) && WhatStandsAt(szPath, szTarget) == Found::Other;
}

bool SetStartupShortcut(bool wanted, wchar_t (&szPlace)[kShortcutPlaceChars], ShortcutFailure* why)
{
    if (why != nullptr)
        *why = ShortcutFailure::None;
    wchar_t szTarget[kShortcutPlaceChars];
    if (!wanted) {
        // Nothing to remove where there is no folder.
        if (!ShortcutPath(false, szPlace) || WhatStandsAt(szPlace, szTarget) != Found::Ours)
            return true;
        return DeleteFileW(szPlace) != FALSE || Fail(ShortcutFailure::NotRemoved, why);
    }
    if (!ShortcutPath(true, szPlace)) {
        if (szPlace[0] == L'\0') {
            // The folder as the user knows it, where the system cannot name its path.
            LoadUserText(IDS_STARTUP_FOLDER, szPlace, kShortcutPlaceChars);
            AppendText(szPlace, kShortcutPlaceChars, kShortcutName);
        }
        return Fail(ShortcutFailure::NoFolder, why);
    }
    if (!WriteShortcut(szPlace))
        return Fail(ShortcutFailure::NotWritten, why);
    if (WhatStandsAt(szPlace, szTarget) == Found::Ours)
        return true;
    // A shortcut the box would not show as this copy's, and could not
    // remove, must not stay behind a failure.
    DeleteFileW(szPlace);
    return Fail(ShortcutFailure::ReadBackWrong, why);
}
