#include "common/dpi_win.h"

#include "common/dpi.h"
#include "common/handles_win.h"
#include "common/late_bound_win.h"

static_assert(kDesignDpi == USER_DEFAULT_SCREEN_DPI, "art is designed at the system's default dpi");

void EnsureDpiAwareness()
{
    // None of these calls exists before Windows 10, and some are missing
    // from Wine.
    const auto threadContext = LateBound::GetThreadDpiAwarenessContext();
    const auto awarenessOf = LateBound::GetAwarenessFromDpiAwarenessContext();
    const auto setProcessContext = LateBound::SetProcessDpiAwarenessContext();
    if (threadContext == nullptr || awarenessOf == nullptr || setProcessContext == nullptr)
        return;  // before Windows 10 the manifest alone decides
    if (awarenessOf(threadContext()) != DPI_AWARENESS_UNAWARE)
        return;
    if (!setProcessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        setProcessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}

uint32_t DpiOfWindow(HWND hwnd)
{
    const auto dpiForWindow = LateBound::GetDpiForWindow();
    if (dpiForWindow != nullptr && hwnd != nullptr)
        return UsableDpi(dpiForWindow(hwnd));
    WindowDC screen(nullptr);
    const int dpi = screen.get() != nullptr ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return UsableDpi(dpi > 0 ? static_cast<uint32_t>(dpi) : 0);
}
