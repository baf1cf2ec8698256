#include "keys/key_names.h"

#include "common/text.h"
#include "keys/hotkeys.h"

namespace {

// A key's own name, without its modifiers: "Num Del" in English.
constexpr size_t kKeyChars = 24;

// The keys the program holds that are not a letter or a digit.
struct NamedKey {
    uint32_t vk;
    const wchar_t* KeyWords::*word;  // null for the one that names itself
    const wchar_t* name;
};
const NamedKey kNamedKeys[] = {
    {kVkLeft, &KeyWords::left, nullptr},         {kVkUp, &KeyWords::up, nullptr},
    {kVkRight, &KeyWords::right, nullptr},       {kVkDown, &KeyWords::down, nullptr},
    {kVkDecimal, &KeyWords::numDel, nullptr},    {kVkOemPeriod, nullptr, L"."},
};

}  // namespace

void BuildModifierWords(uint32_t modifiers, const KeyWords& words, const wchar_t* windowsWord, wchar_t* text,
                        size_t cchText)
{
    if (cchText == 0)
        return;
    text[0] = L'\0';
    const struct {
        uint32_t bit;
        const wchar_t* word;
    } modifierWords[] = {{kModControl, words.ctrl}, {kModWin, windowsWord}, {kModAlt, words.alt}};
    for (const auto& w : modifierWords) {
        if ((modifiers & w.bit) == 0)
            continue;
        if (text[0] != L'\0')
            AppendText(text, cchText, L"+");
        AppendText(text, cchText, w.word);
    }
}

void BuildShortModifierText(uint32_t modifiers, const KeyWords& words, wchar_t* text, size_t cchText)
{
    BuildModifierWords(modifiers, words, words.win, text, cchText);
    if (cchText == 0 || (modifiers & kModShift) == 0)
        return;
    if (text[0] != L'\0')
        AppendText(text, cchText, L"+");
    AppendText(text, cchText, words.shift);
}

void BuildKeyName(uint32_t modifiers, uint32_t vk, const KeyWords& words, wchar_t* name, size_t cchName)
{
    BuildShortModifierText(modifiers, words, name, cchName);
    if (cchName == 0)
        return;
    if (name[0] != L'\0')
        AppendText(name, cchName, L"+");
    wchar_t key[kKeyChars] = L"";
    if (vk >= kVkNumpad0 && vk <= kVkNumpad0 + 9) {
        CopyText(key, kKeyChars, words.num);
        AppendChar(key, kKeyChars, static_cast<wchar_t>(L'0' + (vk - kVkNumpad0)));
    } else if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) {
        key[0] = static_cast<wchar_t>(vk);
        key[1] = L'\0';
    } else {
        CopyText(key, kKeyChars, L"?");
        for (const NamedKey& k : kNamedKeys)
            if (k.vk == vk)
                CopyText(key, kKeyChars, k.word != nullptr ? words.*k.word : k.name);
    }
    AppendText(name, cchName, key);
}
