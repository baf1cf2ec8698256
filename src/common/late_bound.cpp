#include "common/late_bound.h"

namespace {

template <typename Call>
Call CallIn(HMODULE hModule, const char* name)
{
    return hModule != nullptr ? reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(hModule, name)))
                              : nullptr;
}

// From a module the process has loaded already (user32, comctl32).
template <typename Call>
Call Loaded(const wchar_t* module, const char* name)
{
    return CallIn<Call>(GetModuleHandleW(module), name);
}

// Loading the library for the run first (dwmapi, ole32, oleaut32): only a
// use that needs it pays for loading it.
template <typename Call>
Call Loading(const wchar_t* library, const char* name)
{
    return CallIn<Call>(LoadLibraryW(library), name);
}

}  // namespace

namespace LateBound {

DwmGetWindowAttributeCall DwmGetWindowAttribute()
{
    static const auto call = Loading<DwmGetWindowAttributeCall>(L"dwmapi.dll", "DwmGetWindowAttribute");
    return call;
}

LoadIconMetricCall LoadIconMetric()
{
    static const auto call = Loaded<LoadIconMetricCall>(L"comctl32.dll", "LoadIconMetric");
    return call;
}

LoadIconWithScaleDownCall LoadIconWithScaleDown()
{
    static const auto call = Loaded<LoadIconWithScaleDownCall>(L"comctl32.dll", "LoadIconWithScaleDown");
    return call;
}

CreateStreamOnHGlobalCall CreateStreamOnHGlobal()
{
    static const auto call = Loading<CreateStreamOnHGlobalCall>(L"ole32.dll", "CreateStreamOnHGlobal");
    return call;
}

OleLoadPictureCall OleLoadPicture()
{
    static const auto call = Loading<OleLoadPictureCall>(L"oleaut32.dll", "OleLoadPicture");
    return call;
}

GetThreadDpiAwarenessContextCall GetThreadDpiAwarenessContext()
{
    static const auto call = Loaded<GetThreadDpiAwarenessContextCall>(L"user32.dll", "GetThreadDpiAwarenessContext");
    return call;
}

GetAwarenessFromDpiAwarenessContextCall GetAwarenessFromDpiAwarenessContext()
{
    static const auto call =
        Loaded<GetAwarenessFromDpiAwarenessContextCall>(L"user32.dll", "GetAwarenessFromDpiAwarenessContext");
    return call;
}

SetProcessDpiAwarenessContextCall SetProcessDpiAwarenessContext()
{
    static const auto call =
        Loaded<SetProcessDpiAwarenessContextCall>(L"user32.dll", "SetProcessDpiAwarenessContext");
    return call;
}

GetDpiForWindowCall GetDpiForWindow()
{
    static const auto call = Loaded<GetDpiForWindowCall>(L"user32.dll", "GetDpiForWindow");
    return call;
}

}  // namespace LateBound
