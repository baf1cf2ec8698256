#include "tray/tray_tip.h"

#include "common/text.h"
#include "hotkeys/key_names.h"

void BuildModifierText(uint32_t modifiers, wchar_t* text, size_t cchText)
{
    BuildModifierWords(modifiers, L"Windows", text, cchText);
}

void BuildTrayTip(uint32_t modifiers, wchar_t* tip, size_t cchTip)
{
    wchar_t wszModifiers[kModifierTextChars];
    BuildModifierText(modifiers, wszModifiers, kModifierTextChars);
    CopyText(tip, cchTip, L"Tessivo (");
    AppendText(tip, cchTip, wszModifiers);
    AppendText(tip, cchTip, L")");
}

void BuildStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, wchar_t* text, size_t cchText)
{
    wchar_t mods[kKeyNameChars];
    BuildShortModifierText(modifiers, mods, kKeyNameChars);
    const bool laptop = keyboardLayout != 0;
    CopyText(text, cchText, mods);
    AppendText(text, cchText,
               laptop ? L" + 7 8 9, U I O, J K L place the window in front, "
                      : L" + keypad 1\u20139 place the window in front, ");
    AppendText(text, cchText, mods);
    AppendText(text, cchText, laptop ? L" + M quits." : L" + keypad 0 quits.");
    AppendText(text, cchText, L" Right-click this icon for Settings.");
}
