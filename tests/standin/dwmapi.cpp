// A stand-in for the system's dwmapi.dll. Wine draws no invisible borders,
// so its DwmGetWindowAttribute has no frame to report; this one reports a
// visible frame inside every window rectangle, as Windows 10 and 11 do.
// Put in the place of the system folder's dwmapi.dll of a test session and
// loaded with WINEDLLOVERRIDES=dwmapi=n.
#include <windows.h>

#include "frame_insets.h"

extern "C" __declspec(dllexport) HRESULT WINAPI DwmGetWindowAttribute(HWND hwnd, DWORD attribute, PVOID value,
                                                                      DWORD size)
{
    const DWORD kExtendedFrameBounds = 9;
    RECT rect;
    if (attribute != kExtendedFrameBounds || size != sizeof rect || !GetWindowRect(hwnd, &rect))
        return E_INVALIDARG;
    rect.left += kStandInInsetLeft;
    rect.top += kStandInInsetTop;
    rect.right -= kStandInInsetRight;
    rect.bottom -= kStandInInsetBottom;
    *static_cast<RECT*>(value) = rect;
    return S_OK;
}
