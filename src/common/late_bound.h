#pragma once
// Every call that an older Windows or Wine may lack, looked up at run time:
// a static import of a missing one stops the program from loading at all.
// Each is declared here with the system's own type, so a wrong signature
// cannot compile, and looked up once, at its first use; each answers null
// where the system lacks it.
#include <windows.h>
#include <commctrl.h>
#include <dwmapi.h>
#include <objidl.h>
#include <olectl.h>

namespace LateBound {

// From Vista on (dwmapi, comctl32 6) and OLE's; loaded where not loaded yet.
using DwmGetWindowAttributeCall = decltype(&::DwmGetWindowAttribute);
using LoadIconMetricCall = decltype(&::LoadIconMetric);
using LoadIconWithScaleDownCall = decltype(&::LoadIconWithScaleDown);
using CreateStreamOnHGlobalCall = decltype(&::CreateStreamOnHGlobal);
using OleLoadPictureCall = decltype(&::OleLoadPicture);
// Windows 10's: the headers declare these only for a Windows 10 target,
// so their types are written here as its winuser.h gives them.
using GetThreadDpiAwarenessContextCall = DPI_AWARENESS_CONTEXT(WINAPI*)();
using GetAwarenessFromDpiAwarenessContextCall = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
using SetProcessDpiAwarenessContextCall = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetDpiForWindowCall = UINT(WINAPI*)(HWND);

// The calls by number, in the order of the table in late_bound.cpp.
enum Id {
    kDwmGetWindowAttribute,
    kLoadIconMetric,
    kLoadIconWithScaleDown,
    kCreateStreamOnHGlobal,
    kOleLoadPicture,
    kGetThreadDpiAwarenessContext,
    kGetAwarenessFromDpiAwarenessContext,
    kSetProcessDpiAwarenessContext,
    kGetDpiForWindow,
    kIdCount,
};

// The call's address, or null; looked up at the first request, loading its
// library where the process has not loaded it yet.
FARPROC Resolve(Id id);

template <typename Call>
Call As(FARPROC address)
{
    return reinterpret_cast<Call>(reinterpret_cast<void*>(address));
}

inline DwmGetWindowAttributeCall DwmGetWindowAttribute() { return As<DwmGetWindowAttributeCall>(Resolve(kDwmGetWindowAttribute)); }
inline LoadIconMetricCall LoadIconMetric() { return As<LoadIconMetricCall>(Resolve(kLoadIconMetric)); }
inline LoadIconWithScaleDownCall LoadIconWithScaleDown() { return As<LoadIconWithScaleDownCall>(Resolve(kLoadIconWithScaleDown)); }
inline CreateStreamOnHGlobalCall CreateStreamOnHGlobal() { return As<CreateStreamOnHGlobalCall>(Resolve(kCreateStreamOnHGlobal)); }
inline OleLoadPictureCall OleLoadPicture() { return As<OleLoadPictureCall>(Resolve(kOleLoadPicture)); }
inline GetThreadDpiAwarenessContextCall GetThreadDpiAwarenessContext() { return As<GetThreadDpiAwarenessContextCall>(Resolve(kGetThreadDpiAwarenessContext)); }
inline GetAwarenessFromDpiAwarenessContextCall GetAwarenessFromDpiAwarenessContext() { return As<GetAwarenessFromDpiAwarenessContextCall>(Resolve(kGetAwarenessFromDpiAwarenessContext)); }
inline SetProcessDpiAwarenessContextCall SetProcessDpiAwarenessContext() { return As<SetProcessDpiAwarenessContextCall>(Resolve(kSetProcessDpiAwarenessContext)); }
inline GetDpiForWindowCall GetDpiForWindow() { return As<GetDpiForWindowCall>(Resolve(kGetDpiForWindow)); }

}  // namespace LateBound
