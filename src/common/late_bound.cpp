#include "common/late_bound.h"

namespace {

struct Entry {
    const wchar_t* module;
    const char* name;
    // Load the library for the run (dwmapi, ole32, oleaut32: only a use that
    // needs it pays for loading it), or take it only if already loaded
    // (user32, comctl32).
    bool load;
};

// In the order of LateBound::Id.
const Entry kEntries[] = {
    {L"dwmapi.dll", "DwmGetWindowAttribute", true},
    {L"comctl32.dll", "LoadIconMetric", false},
    {L"comctl32.dll", "LoadIconWithScaleDown", false},
    {L"ole32.dll", "CreateStreamOnHGlobal", true},
    {L"oleaut32.dll", "OleLoadPicture", true},
    {L"user32.dll", "GetThreadDpiAwarenessContext", false},
    {L"user32.dll", "GetAwarenessFromDpiAwarenessContext", false},
    {L"user32.dll", "SetProcessDpiAwarenessContext", false},
    {L"user32.dll", "GetDpiForWindow", false},
};
static_assert(sizeof kEntries / sizeof kEntries[0] == LateBound::kIdCount, "one entry for every call");

}  // namespace

// Only the GUI thread asks.
FARPROC LateBound::Resolve(Id id)
{
    static FARPROC addresses[kIdCount] = {};
    static bool looked[kIdCount] = {};
    if (!looked[id]) {
        const Entry& e = kEntries[id];
        HMODULE hModule = e.load ? LoadLibraryW(e.module) : GetModuleHandleW(e.module);
        addresses[id] = hModule != nullptr ? GetProcAddress(hModule, e.name) : nullptr;
        looked[id] = true;
    }
    return addresses[id];
}
