#include "settings/startup_shortcut.h"

#include <windows.h>
#include <shlobj.h>

#include "common/com_apartment.h"
#include "common/late_bound.h"
#include "common/text.h"
#include "settings/settings_store.h"

namespace {

// Releases a COM interface on every path.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    ~ComPtr()
    {
        if (p_ != nullptr)
            p_->Release();
    }
    Interface* operator->() const { return p_; }
    Interface** out() { return &p_; }
    void** outVoid() { return reinterpret_cast<void**>(&p_); }
    explicit operator bool() const { return p_ != nullptr; }

private:
    Interface* p_ = nullptr;
};

bool ShortcutPath(wchar_t (&szPath)[kShortcutPlaceChars])
{
    const auto folderPath = LateBound::SHGetFolderPathW();
    wchar_t szStartup[MAX_PATH] = L"";
    if (folderPath == nullptr || FAILED(folderPath(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, szStartup)))
        return false;
    return CopyText(szPath, kShortcutPlaceChars, szStartup) &&
           AppendText(szPath, kShortcutPlaceChars, L"\\Tessivo.lnk");
}

bool NewShellLink(ComPtr<IShellLinkW>& link)
{
    const auto create = LateBound::CoCreateInstance();
    return create != nullptr && EnsureComApartment() &&
           SUCCEEDED(create(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.outVoid()));
}

bool OwnPath(wchar_t (&szExe)[MAX_PATH])
{
    const DWORD length = GetModuleFileNameW(nullptr, szExe, MAX_PATH);
    return length > 0 && length < MAX_PATH;
}

// The shortcut at path starts the program at szExe.
bool StartsThisCopy(const wchar_t* path)
{
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return false;
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    wchar_t szExe[MAX_PATH];
    wchar_t szTarget[MAX_PATH] = L"";
    if (!OwnPath(szExe) || !NewShellLink(link) || FAILED(link->QueryInterface(IID_IPersistFile, file.outVoid())) ||
        FAILED(file->Load(path, STGM_READ)) || FAILED(link->GetPath(szTarget, MAX_PATH, nullptr, SLGP_RAWPATH)))
        return false;
    return lstrcmpiW(szTarget, szExe) == 0;
}

bool WriteShortcut(const wchar_t* path)
{
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    wchar_t szExe[MAX_PATH];
    wchar_t szFolder[kSettingsPlaceChars];
    if (!OwnPath(szExe) || !SettingsFolder(szFolder) || !NewShellLink(link))
        return false;
    // As the installer makes it: quiet at logon, started where its settings are.
    return SUCCEEDED(link->SetPath(szExe)) && SUCCEEDED(link->SetArguments(L"logon")) &&
           SUCCEEDED(link->SetWorkingDirectory(szFolder)) &&
           SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.outVoid())) && SUCCEEDED(file->Save(path, TRUE));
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
        CopyText(szPlace, kShortcutPlaceChars, L"Startup\\Tessivo.lnk");
        return false;
    }
    if (wanted)
        return WriteShortcut(szPlace) && StartsThisCopy(szPlace);
    if (!StartsThisCopy(szPlace))
        return true;
    return DeleteFileW(szPlace) != FALSE;
}
