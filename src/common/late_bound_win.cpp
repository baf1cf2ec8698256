#include "common/late_bound_win.h"

#include "common/text.h"

namespace {

enum How { Load, Loaded };

struct Entry {
    const wchar_t* library;
    const char* name;
    How how;
};

const Entry kEntries[] = {
#define TESSIVO_LATE_BOUND_ENTRY(library, call, type, how) {library, #call, how},
    TESSIVO_LATE_BOUND(TESSIVO_LATE_BOUND_ENTRY)
#undef TESSIVO_LATE_BOUND_ENTRY
};

}  // namespace

HMODULE LateBound::LoadSystemLibrary(const wchar_t* name)
{
    // The flag exists where SetDefaultDllDirectories does (Windows 8, and 7
    // and Vista with the update that added both). Without it the library's
    // full path in the system folder, its own imports looked up from there
    // first. The manifest's activation context holds comctl32 under that
    // path as well as under its name, so the side-by-side version still comes.
    if (SetDefaultDllDirectories() != nullptr)
        return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    wchar_t szPath[MAX_PATH];
    const UINT length = GetSystemDirectoryW(szPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !AppendText(szPath, MAX_PATH, L"\\") ||
        !AppendText(szPath, MAX_PATH, name))
        return nullptr;
    return LoadLibraryExW(szPath, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

// Only the GUI thread asks.
FARPROC LateBound::Resolve(Id id)
{
    static FARPROC addresses[kIdCount] = {};
    static bool looked[kIdCount] = {};
    if (!looked[id]) {
        const Entry& e = kEntries[id];
        HMODULE hModule = GetModuleHandleW(e.library);
        if (hModule == nullptr && e.how == Load)
            hModule = LoadSystemLibrary(e.library);
        addresses[id] = hModule != nullptr ? GetProcAddress(hModule, e.name) : nullptr;
        looked[id] = true;
    }
    return addresses[id];
}
