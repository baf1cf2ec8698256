#include "tray/tray_tip.h"

#include "common/text.h"
#include "hotkeys/hotkey_set.h"

void BuildModifierText(uint32_t modifiers, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return;
    text[0] = L'\0';
    const struct {
        uint32_t bit;
        const wchar_t* word;
    } kWords[] = {{kModControl, L"Ctrl"}, {kModWin, L"Windows"}, {kModAlt, L"Alt"}};
    for (const auto& w : kWords) {
        if ((modifiers & w.bit) == 0)
            continue;
        if (text[0] != L'\0')
            AppendText(text, cchText, L"+");
        AppendText(text, cchText, w.word);
    }
}

void BuildTrayTip(uint32_t modifiers, wchar_t* tip, size_t cchTip)
{
    wchar_t wszModifiers[kModifierTextChars];
    BuildModifierText(modifiers, wszModifiers, kModifierTextChars);
    CopyText(tip, cchTip, L"Tessivo (");
    AppendText(tip, cchTip, wszModifiers);
    AppendText(tip, cchTip, L")");
}
