#include "keys/key_names.h"

#include "common/text.h"
#include "keys/hotkeys.h"

namespace {

// The longest key's name, "Num Del", and its end.
constexpr size_t kKeyChars = 12;

// The keys the program holds that are not a letter or a digit.
struct NamedKey {
    uint32_t vk;
    const wchar_t* name;
};
const NamedKey kNamedKeys[] = {
    {kVkLeft, L"Left"},   {kVkUp, L"Up"},       {kVkRight, L"Right"},         {kVkDown, L"Down"},
    {kVkDecimal, L"Num\u00a0Del"}, {kVkOemPeriod, L"."}, {kVkOemComma, L","},
};

}  // namespace

void BuildModifierWords(uint32_t modifiers, const wchar_t* windowsWord, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return;
    text[0] = L'\0';
    const struct {
        uint32_t bit;
        const wchar_t* word;
    } kWords[] = {{kModControl, L"Ctrl"}, {kModWin, windowsWord}, {kModAlt, L"Alt"}};
    for (const auto& w : kWords) {
        if ((modifiers & w.bit) == 0)
            continue;
        if (text[0] != L'\0')
            AppendText(text, cchText, L"+");
        AppendText(text, cchText, w.word);
    }
}

void BuildShortModifierText(uint32_t modifiers, wchar_t* text, size_t cchText)
{
    BuildModifierWords(modifiers, L"Win", text, cchText);
}

void BuildKeyName(uint32_t modifiers, uint32_t vk, wchar_t* name, size_t cchName)
{
    BuildShortModifierText(modifiers, name, cchName);
    if (cchName == 0)
        return;
    if ((modifiers & kModShift) != 0)
        AppendText(name, cchName, name[0] != L'\0' ? L"+Shift" : L"Shift");
    if (name[0] != L'\0')
        AppendText(name, cchName, L"+");
    wchar_t key[kKeyChars] = L"";
    if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) {
        CopyText(key, kKeyChars, L"Num\u00a00");
        key[4] = static_cast<wchar_t>(L'0' + (vk - kVkNumpad0));
    } else if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        key[0] = static_cast<wchar_t>(vk);
        key[1] = L'\0';
    } else {
        CopyText(key, kKeyChars, L"?");
        for (const NamedKey& k : kNamedKeys)
            if (k.vk == vk)
                CopyText(key, kKeyChars, k.name);
    }
    AppendText(name, cchName, key);
}
