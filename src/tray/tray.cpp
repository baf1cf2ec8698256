#include "tray/tray.h"

#include "common/text.h"
#include "keys/hotkeys.h"
#include "res/resource.h"

void BuildModifierText(uint32_t modifiers, const TrayTipWords& words, wchar_t* text, size_t cchText)
{
    BuildModifierWords(modifiers, words.keys, words.windows, text, cchText);
}

void BuildTrayTip(uint32_t modifiers, bool paused, const TrayTipWords& words, wchar_t* tip, size_t cchTip)
{
    wchar_t wszModifiers[kModifierTextChars];
    BuildModifierText(modifiers, words, wszModifiers, kModifierTextChars);
    CopyText(tip, cchTip, words.title);
    AppendText(tip, cchTip, L" (");
    AppendText(tip, cchTip, wszModifiers);
    AppendText(tip, cchTip, L")");
    if (paused)
        AppendText(tip, cchTip, words.paused);
}

namespace {

bool Holds(uint32_t held, int id)
{
    return (held & HotKeyBit(id)) != 0;
}

// The grid keys held, as the user finds them on the keyboard: the keypad's
// digits in order, or the laptop's rows with the keys missing left out.
void AppendGridKeys(bool laptop, uint32_t held, const StartBalloonWords& words, wchar_t* text, size_t cchText)
{
    if (!laptop && (held & kCellKeyBits) == kCellKeyBits) {
        AppendText(text, cchText, words.wholeKeypad);
        return;
    }
    if (!laptop) {
        // The keypad's digits in their order, whichever cell each is.
        AppendText(text, cchText, words.keypad);
        for (wchar_t digit = L'1'; digit <= L'9'; ++digit) {
            for (int id = kHotKeyFirstCell; id <= kHotKeyLastCell; ++id) {
                if (KeyCap(0, id) != digit || !Holds(held, id))
                    continue;
                AppendText(text, cchText, L" ");
                AppendChar(text, cchText, digit);
            }
        }
        return;
    }
    bool firstRow = true;
    for (int row = 0; row < 3; ++row) {
        bool firstKey = true;
        for (int column = 0; column < 3; ++column) {
            const int id = kHotKeyFirstCell + row * 3 + column;
            if (!Holds(held, id))
                continue;
            if (firstKey && !firstRow)
                AppendText(text, cchText, words.comma);
            else if (!firstKey)
                AppendText(text, cchText, L" ");
            AppendChar(text, cchText, KeyCap(1, id));
            firstKey = false;
            firstRow = false;
        }
    }
}

// "Ctrl+Win + keypad 0", "Ctrl+Win + M": one key with the modifiers.
void AppendKey(const wchar_t* mods, bool laptop, wchar_t cap, const StartBalloonWords& words, wchar_t* text,
               size_t cchText)
{
    AppendText(text, cchText, mods);
    AppendText(text, cchText, L" + ");
    if (!laptop) {
        AppendText(text, cchText, words.keypad);
        AppendText(text, cchText, L" ");
    }
    AppendChar(text, cchText, cap);
}

}  // namespace

namespace {

// The balloon's sentences for the keys kept in held, in the order a user
// reads them.
void AppendStartBalloonText(uint32_t modifiers, bool laptop, uint32_t held, bool allHeld,
                            const StartBalloonWords& words, wchar_t* text, size_t cchText)
{
    wchar_t mods[kKeyNameChars];
    BuildShortModifierText(modifiers, words.keys, mods, kKeyNameChars);
    const bool grid = (held & kCellKeyBits) != 0, quit = Holds(held, kHotKeyQuit), undo = Holds(held, kHotKeyUndo);
    text[0] = L'\0';
    if (grid) {
        AppendText(text, cchText, mods);
        AppendText(text, cchText, L" + ");
        AppendGridKeys(laptop, held, words, text, cchText);
        AppendText(text, cchText, words.place);
        AppendText(text, cchText, quit || undo ? words.comma : words.stop);
    }
    if (undo) {
        // The keypad's "." or the one below L.
        AppendKey(mods, laptop, L'.', words, text, cchText);
        AppendText(text, cchText, words.undoes);
        AppendText(text, cchText, quit ? words.comma : words.stop);
    }
    if (quit) {
        AppendKey(mods, laptop, KeyCap(laptop ? 1 : 0, kHotKeyQuit), words, text, cchText);
        AppendText(text, cchText, words.quits);
    }
    // The fill keys by cell, as the grid keys.
    const uint32_t fill = (held >> (kHotKeyFillTopLeft - kHotKeyFirstCell)) & kCellKeyBits;
    if (fill != 0) {
        if (text[0] != L'\0')
            AppendText(text, cchText, L" ");
        wchar_t shifted[kKeyNameChars];
        BuildShortModifierText(modifiers | kModShift, words.keys, shifted, kKeyNameChars);
        AppendText(text, cchText, shifted);
        AppendText(text, cchText, L" + ");
        AppendGridKeys(laptop, fill, words, text, cchText);
        AppendText(text, cchText, words.fill);
        AppendText(text, cchText, words.stop);
    }
    if (!allHeld)
        AppendText(text, cchText, text[0] != L'\0' ? words.someMissing : words.allMissing);
    AppendText(text, cchText, words.settings);
}

}  // namespace

void BuildStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, uint32_t held, bool allHeld,
                           const StartBalloonWords& words, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return;
    const bool laptop = keyboardLayout != 0;
    // A text the balloon cannot hold would lose its end, the way to
    // Settings, which names every key: the fill keys give way first, then
    // the undo key.
    const uint32_t fillKeys = HotKeyBits(kHotKeyFillTopLeft, kHotKeyFillBottomRight);
    const uint32_t tries[] = {held, held & ~fillKeys, held & ~fillKeys & ~HotKeyBit(kHotKeyUndo)};
    wchar_t whole[4 * kBalloonTextChars];
    for (const uint32_t keys : tries) {
        AppendStartBalloonText(modifiers, laptop, keys, allHeld, words, whole, sizeof whole / sizeof whole[0]);
        if (BoundedLength(whole, sizeof whole / sizeof whole[0]) < cchText)
            break;
    }
    text[0] = L'\0';
    AppendText(text, cchText, whole);
}

uint32_t TrayEventOf(bool version4, uint64_t wParam, uint64_t lParam)
{
    if (version4)
        return ((lParam >> 16) & 0xFFFF) == 0 ? static_cast<uint32_t>(lParam & 0xFFFF) : 0;
    return wParam == 0 ? static_cast<uint32_t>(lParam & 0xFFFFFFFF) : 0;
}

TrayDecision DecideTrayCallback(bool version4, uint64_t wParam, uint32_t event, uint32_t previousEvent)
{
    TrayDecision d{TrayAction::None, false, 0, 0, false};
    if (event == kWmLButtonDblClk || event == kNinKeySelect) {
        d.action = TrayAction::OpenSettings;
        return d;
    }
    const bool afterRightClick = previousEvent == kWmRButtonUp;
    if (version4 && event == kWmContextMenu) {
        // The anchor is where the user clicked, or the icon for the keyboard.
        d.action = TrayAction::OpenMenu;
        d.atAnchor = true;
        d.x = static_cast<int16_t>(wParam & 0xFFFF);
        d.y = static_cast<int16_t>((wParam >> 16) & 0xFFFF);
        d.fromKeyboard = !afterRightClick;
    } else if (!version4 && event == kWmRButtonUp) {
        d.action = TrayAction::OpenMenu;
    } else if (!version4 && event == kWmContextMenu && !afterRightClick) {
        d.action = TrayAction::OpenMenu;
        d.fromKeyboard = true;
    }
    return d;
}

bool TrayCommandShowsWindow(uint32_t id)
{
    return id == ID_TRAY_SETTINGS || id == ID_TRAY_ABOUT;
}
