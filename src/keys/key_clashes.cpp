#include "keys/key_clashes.h"

#include "common/text.h"
#include "generation/windows_generation.h"
#include "keys/key_names.h"

namespace {

const wchar_t kShortcutsPage[] = L"Microsoft, Keyboard shortcuts in Windows";

const WindowsShortcut kShortcuts[] = {
    {kModWin, 'L', 'L', true, kGenerationXp, L"Windows locks the computer", kShortcutsPage},
    {kModWin, 'M', 'M', false, kGenerationXp, L"Windows minimises every window", kShortcutsPage},
    {kModWin, 'U', 'U', false, kGenerationXp, L"Windows opens Ease of Access", kShortcutsPage},
    {kModWin, '7', '9', false, kGenerationSeven, L"Windows starts a taskbar program", kShortcutsPage},
    {kModControl | kModWin, '7', '9', false, kGenerationSeven,
     L"Windows switches to a taskbar program", kShortcutsPage},
    {kModAlt | kModWin, '7', '9', false, kGenerationSeven, L"Windows opens a taskbar program's jump list",
     kShortcutsPage},
    {kModControl | kModWin, 'O', 'O', false, kGenerationEightAndLater, L"Windows turns the On-Screen Keyboard on",
     L"Microsoft, Windows keyboard shortcuts for accessibility (Windows 10 and 11); field reports"},
    {kModAlt | kModWin, 'K', 'K', false, kGenerationEightAndLater, L"Windows mutes the microphone",
     L"Microsoft, Keyboard shortcuts in Windows (Windows 11)"},
    {kModWin, 'I', 'I', false, kGenerationEightAndLater, L"Windows opens Settings", kShortcutsPage},
    {kModWin, 'O', 'O', false, kGenerationEightAndLater, L"Windows locks the screen's orientation", kShortcutsPage},
    {kModWin, 'K', 'K', false, kGenerationEightAndLater, L"Windows opens Cast", kShortcutsPage},
    {kModWin, kVkOemPeriod, kVkOemPeriod, false, kGenerationEightAndLater, L"Windows opens the emoji panel",
     kShortcutsPage},
};

constexpr uint32_t kChordModifiers = kModAlt | kModControl | kModWin;

bool Matches(const WindowsShortcut& s, uint32_t modifiers, uint32_t vk)
{
    if (vk < s.vkFirst || vk > s.vkLast)
        return false;
    const uint32_t held = modifiers & kChordModifiers;
    return s.withAnyModifiers ? (held & s.modifiers) == s.modifiers : held == s.modifiers;
}

}  // namespace

const WindowsShortcut* FindWindowsShortcut(uint32_t modifiers, uint32_t vk, uint32_t generation)
{
    if (generation == kGenerationOther)
        return nullptr;
    for (const WindowsShortcut& s : kShortcuts)
        if (generation >= s.fromGeneration && Matches(s, modifiers, vk))
            return &s;
    return nullptr;
}

bool ModifiersTypeCharacters(uint32_t modifiers)
{
    return (modifiers & kChordModifiers) == (kModControl | kModAlt);
}

namespace {

// The last two words stay on one line: a message box that wraps the line
// leaves no word alone on the next.
void AppendDescription(wchar_t* text, size_t cchText, const wchar_t* description)
{
    const size_t start = BoundedLength(text, cchText);
    AppendText(text, cchText, description);
    for (size_t i = BoundedLength(text, cchText); i > start; --i) {
        if (text[i - 1] == L' ') {
            text[i - 1] = L'\u00a0';
            break;
        }
    }
}

}  // namespace

size_t FindKeyClashes(const HotKeySet& set, uint32_t generation, KeyTypesCall keyTypes, KeyClash* clashes)
{
    size_t count = 0;
    for (size_t i = 0; i < set.count; ++i) {
        const HotKey& key = set.keys[i];
        KeyClash c = {key, FindWindowsShortcut(key.modifiers, key.vk, generation), {}};
        if (c.shortcut != nullptr || (ModifiersTypeCharacters(key.modifiers) && keyTypes(key.vk, key.modifiers, c.typed)))
            clashes[count++] = c;
    }
    return count;
}

size_t WithoutClashesInForce(KeyClash* clashes, size_t count, const HotKeySet& inForce)
{
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        bool held = false;
        for (size_t k = 0; k < inForce.count; ++k)
            held = held || (inForce.keys[k].modifiers == clashes[i].key.modifiers &&
                            inForce.keys[k].vk == clashes[i].key.vk);
        if (!held)
            clashes[kept++] = clashes[i];
    }
    return kept;
}

void BuildClashWarning(const KeyClash* clashes, size_t count, wchar_t* text, size_t cchText)
{
    CopyText(text, cchText,
             L"Windows itself uses some of these keys, or they type a character on this keyboard:\n\n");
    for (size_t i = 0; i < count; ++i) {
        wchar_t name[kKeyNameChars];
        BuildKeyName(clashes[i].key.modifiers, clashes[i].key.vk, name, kKeyNameChars);
        AppendText(text, cchText, name);
        AppendText(text, cchText, L": ");
        if (clashes[i].shortcut != nullptr) {
            AppendDescription(text, cchText, clashes[i].shortcut->what);
        } else {
            AppendText(text, cchText, L"types ");
            AppendText(text, cchText, clashes[i].typed);
        }
        AppendText(text, cchText, L"\n");
    }
    AppendText(text, cchText, L"\nApply these settings anyway? Choose No to change\u00a0them.");
}
