#include "keys/keypad_fill_win.h"

#include "common/globals_win.h"
#include "keys/hotkeys.h"
#include "keys/keypad_fill.h"

static_assert(kVkClear == VK_CLEAR && kVkShift == VK_SHIFT && kVkControl == VK_CONTROL && kVkMenu == VK_MENU,
              "key codes must match the system's");
static_assert(kVkPrior == VK_PRIOR && kVkNext == VK_NEXT && kVkEnd == VK_END && kVkHome == VK_HOME,
              "key codes must match the system's");
static_assert(kVkLWin == VK_LWIN && kVkRWin == VK_RWIN && kVkLShift == VK_LSHIFT && kVkRShift == VK_RSHIFT &&
                  kVkLControl == VK_LCONTROL && kVkRControl == VK_RCONTROL && kVkLMenu == VK_LMENU &&
                  kVkRMenu == VK_RMENU,
              "key codes must match the system's");

namespace {

HHOOK hKeypadHook = nullptr;
HWND hwndFillTarget = nullptr;
uint32_t FillModifiers = 0;
KeypadFillChord FillChord(0);

LRESULT CALLBACK KeypadHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code != HC_ACTION)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    const KeyEvent event{key->vkCode, (key->flags & LLKHF_EXTENDED) != 0, (key->flags & LLKHF_UP) != 0};
    const KeypadDecision d = FillChord.OnKey(event);
    if (d.answer == KeypadAnswer::Pass)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    if (d.answer == KeypadAnswer::Fill) {
        // Posted: a hook must answer at once, and the key then comes in
        // through the message loop as any hot key does.
        const UINT modifiers = FillModifiers | MOD_SHIFT;
        PostMessageW(hwndFillTarget, WM_HOTKEY, static_cast<WPARAM>(FillKeyOf(d.cell)),
                     MAKELPARAM(modifiers, 0));
    }
    return 1;
}

}  // namespace

bool HoldKeypadFillKeys(HWND hwndTarget, uint32_t modifiers)
{
    hwndFillTarget = hwndTarget;
    FillModifiers = modifiers;
    FillChord = KeypadFillChord(modifiers);
    if (hKeypadHook == nullptr)
        hKeypadHook = SetWindowsHookExW(WH_KEYBOARD_LL, KeypadHook, hInstance, 0);
    return hKeypadHook != nullptr;
}

void ReleaseKeypadFillKeys()
{
    if (hKeypadHook != nullptr)
        UnhookWindowsHookEx(hKeypadHook);
    hKeypadHook = nullptr;
}
