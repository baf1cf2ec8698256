#include "keys/keypad_fill.h"

#include "keys/hotkeys.h"

namespace {

// Which side's entry a modifier event sets; the plain codes (as SendInput
// may report them) count as the left key.
bool* SideOf(uint32_t vk, uint32_t left, uint32_t right, uint32_t plain, bool (&sides)[2])
{
    if (vk == left || vk == plain)
        return &sides[0];
    return vk == right ? &sides[1] : nullptr;
}

}  // namespace

int KeypadCellOf(uint32_t vk, bool extended)
{
    if (vk >= kVkNumpad0 + 1 && vk <= kVkNumpad0 + 9) {
        // Keypad 7 8 9 are cells 1 2 3, 1 2 3 are cells 7 8 9.
        const int digit = static_cast<int>(vk - kVkNumpad0);
        return (2 - (digit - 1) / 3) * 3 + (digit - 1) % 3 + 1;
    }
    if (extended)
        return 0;
    static const uint32_t kByCell[9] = {kVkHome, kVkUp, kVkPrior, kVkLeft, kVkClear, kVkRight, kVkEnd, kVkDown, kVkNext};
    for (int cell = 1; cell <= 9; ++cell)
        if (kByCell[cell - 1] == vk)
            return cell;
    return 0;
}

KeypadFillChord::KeypadFillChord(uint32_t modifiers) : modifiers_(modifiers & (kModControl | kModWin | kModAlt)) {}

uint32_t KeypadFillChord::ModifiersHeld() const
{
    return (ctrl_[0] || ctrl_[1] ? kModControl : 0) | (win_[0] || win_[1] ? kModWin : 0) |
           (alt_[0] || alt_[1] ? kModAlt : 0);
}

KeypadDecision KeypadFillChord::OnKey(const KeyEvent& e)
{
    const KeypadDecision pass{KeypadAnswer::Pass, 0};
    bool* side = SideOf(e.vk, kVkLControl, kVkRControl, kVkControl, ctrl_);
    if (side == nullptr)
        side = SideOf(e.vk, kVkLWin, kVkRWin, kVkLWin, win_);
    if (side == nullptr)
        side = SideOf(e.vk, kVkLMenu, kVkRMenu, kVkMenu, alt_);
    bool* shift = SideOf(e.vk, kVkLShift, kVkRShift, kVkShift, shift_);
    if (shift != nullptr) {
        *shift = !e.up;
        shiftJustReleased_ = e.up;
        return pass;
    }
    const bool released = shiftJustReleased_;
    shiftJustReleased_ = false;
    if (side != nullptr) {
        *side = !e.up;
        return pass;
    }
    if (filling_ != 0 && e.vk == filling_) {
        // Its release, or the key held down repeating, as a hot key repeats.
        if (e.up) {
            filling_ = 0;
            return KeypadDecision{KeypadAnswer::Swallow, 0};
        }
        return KeypadDecision{KeypadAnswer::Fill, KeypadCellOf(e.vk, e.extended)};
    }
    const int cell = KeypadCellOf(e.vk, e.extended);
    // Only a navigation key comes after the system's own release of Shift.
    const bool navigation = e.vk < kVkNumpad0 + 1 || e.vk > kVkNumpad0 + 9;
    const bool shifted = shift_[0] || shift_[1] || (released && navigation);
    if (e.up || cell == 0 || modifiers_ == 0 || ModifiersHeld() != modifiers_ || !shifted)
        return pass;
    filling_ = e.vk;
    return KeypadDecision{KeypadAnswer::Fill, cell};
}
