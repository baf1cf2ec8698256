#include "common/system_calls_win.h"

#include "common/late_bound_win.h"

namespace {

// shell32 is loaded at run time, from the system folder only.
BOOL WINAPI NotifyThroughShell(DWORD message, PNOTIFYICONDATAW data)
{
    const auto call = LateBound::Shell_NotifyIconW();
    return call != nullptr ? call(message, data) : FALSE;
}

bool TypedOnThisLayout(uint32_t vk, uint32_t modifiers, wchar_t (&typed)[4])
{
    BYTE state[256] = {};
    if (modifiers & MOD_CONTROL)
        state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
    if (modifiers & MOD_ALT)
        state[VK_MENU] = state[VK_RMENU] = 0x80;
    HKL hLayout = GetKeyboardLayout(0);
    const UINT scan = MapVirtualKeyExW(vk, MAPVK_VK_TO_VSC, hLayout);
    wchar_t buffer[8] = {};
    // Flag 4 keeps the keyboard's dead-key state where the system knows it
    // (Windows 10 on); elsewhere a dead key is typed once more to clear it.
    const int n = ToUnicodeEx(vk, scan, state, buffer, 8, 4, hLayout);
    if (n < 0) {
        wchar_t flush[8];
        ToUnicodeEx(vk, scan, state, flush, 8, 4, hLayout);
    }
    if (n == 0 || buffer[0] < L' ')
        return false;
    typed[0] = buffer[0];
    typed[1] = L'\0';
    return true;
}

bool SystemHighContrast()
{
    HIGHCONTRASTW hc = {};
    hc.cbSize = sizeof hc;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof hc, &hc, 0) && (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

MessageFilterCalls SystemMessageFilterCalls()
{
    return MessageFilterCalls{LateBound::ChangeWindowMessageFilterEx(), LateBound::ChangeWindowMessageFilter()};
}

}  // namespace

SystemCalls System = {
    SetWindowPos, ShowWindowAsync, NotifyThroughShell, RegSetValueExW, TypedOnThisLayout, SystemHighContrast,
    SystemMessageFilterCalls, SendMessageTimeoutW,
};
