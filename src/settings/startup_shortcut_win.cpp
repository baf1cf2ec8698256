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

bool ShortcutPath(wchar_t (&szPath)[kShortcutPlaceChars])
{
    const auto folderPath = LateBound::SHGetFolderPathW();
    wchar_t szStartup[MAX_PATH] = L"";
    if (folderPath == nullptr || FAILED(folderPath(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, szStartup)))
        return false;
    return CopyText(szPath, kShortcutPlaceChars, szStartup) &&
           AppendText(szPath, kShortcutPlaceChars, L"\\" TESSIVO_SHORTCUT_NAME);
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

// The shortcut at path starts this program.
bool StartsThisCopy(const wchar_t* path)
{
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return false;
    wchar_t szExe[kOwnPathChars];
    wchar_t szTarget[MAX_PATH] = L"";
    const ShellLink s = NewShellLink();
    if (!ReadOwnPath(szExe) || !s || FAILED(s.file.get()->Load(path, STGM_READ)) ||
        FAILED(s.link.get()->GetPath(szTarget, MAX_PATH, nullptr, SLGP_RAWPATH)))
        return false;
    return lstrcmpiW(szTarget, szExe) == 0;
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
    return SUCCEEDED(link->SetPath(szExe)) && SUCCEEDED(link->SetArguments(L"" TESSIVO_LOGON_ARGUMENT)) &&
           SUCCEEDED(link->SetWorkingDirectory(szFolder)) && SUCCEEDED(s.file.get()->Save(path, TRUE));
}

}  // namespace

bool StartupShortcutIsOurs()
{
    wchar_t szPath[kShortcutPlaceChars];
    return ShortcutPath(szPath) && StartsThisCopy(szPath);
}

bool SetStartupShortcut(bool wanted, wchar_t (&szPlace)[kShortcutPlaceChars])
{
    if (!ShortcutPath(szPlace)) {
        // The folder as the user knows it, where the system cannot name its path.
        LoadUserText(IDS_STARTUP_FOLDER, szPlace, kShortcutPlaceChars);
        AppendText(szPlace, kShortcutPlaceChars, L"\\" TESSIVO_SHORTCUT_NAME);
        return false;
    }
    if (wanted)
        return WriteShortcut(szPlace) && StartsThisCopy(szPlace);
    if (!StartsThisCopy(szPlace))
        return true;
    return DeleteFileW(szPlace) != FALSE;
}
