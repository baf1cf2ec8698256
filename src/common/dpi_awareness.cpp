#include "common/dpi_awareness.h"

#include "common/dpi.h"
#include "common/late_bound.h"
#include "common/win_handles.h"

namespace {

// Windows 10's awareness contexts; none of these calls exists before it,
// and some are missing from Wine, so each is looked up.
using AwarenessContext = HANDLE;
const AwarenessContext kPerMonitorAware = reinterpret_cast<AwarenessContext>(static_cast<INT_PTR>(-3));
const AwarenessContext kPerMonitorAwareV2 = reinterpret_cast<AwarenessContext>(static_cast<INT_PTR>(-4));
constexpr int kAwarenessUnaware = 0;

template <typename Call>
Call User32(const char* name)
{
    return LateBoundCall<Call>(L"user32.dll", name);
}

}  // namespace

void EnsureDpiAwareness()
{
    using GetContext = AwarenessContext(WINAPI*)();
    using GetAwareness = int(WINAPI*)(AwarenessContext);
    using SetContext = BOOL(WINAPI*)(AwarenessContext);
    const auto threadContext = User32<GetContext>("GetThreadDpiAwarenessContext");
    const auto awarenessOf = User32<GetAwareness>("GetAwarenessFromDpiAwarenessContext");
    const auto setProcessContext = User32<SetContext>("SetProcessDpiAwarenessContext");
    if (threadContext == nullptr || awarenessOf == nullptr || setProcessContext == nullptr)
        return;  // before Windows 10 the manifest alone decides
    if (awarenessOf(threadContext()) != kAwarenessUnaware)
        return;
    if (!setProcessContext(kPerMonitorAwareV2))
        setProcessContext(kPerMonitorAware);
}

uint32_t DpiOfWindow(HWND hwnd)
{
    using GetDpi = UINT(WINAPI*)(HWND);
    static const auto dpiForWindow = User32<GetDpi>("GetDpiForWindow");
    if (dpiForWindow != nullptr && hwnd != nullptr)
        return UsableDpi(dpiForWindow(hwnd));
    WindowDC screen(nullptr);
    const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return UsableDpi(dpi > 0 ? static_cast<uint32_t>(dpi) : 0);
}
