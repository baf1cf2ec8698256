#include "keys/key_clashes.h"

#include "common/text.h"
#include "generation/windows_generation.h"
#include "keys/key_names.h"
#include "res/resource.h"

namespace {

// From Microsoft's "Keyboard shortcuts in Windows", except where a row says.
const WindowsShortcut kShortcuts[] = {
    {kModWin, 'L', 'L', true, kGenerationXp, IDS_CLASH_LOCKS},
    {kModWin, 'M', 'M', false, kGenerationXp, IDS_CLASH_MINIMISES},
    {kModWin, 'U', 'U', false, kGenerationXp, IDS_CLASH_EASE_OF_ACCESS},
    {kModWin, '7', '9', false, kGenerationSeven, IDS_CLASH_TASKBAR_START},
    {kModControl | kModWin, '7', '9', false, kGenerationSeven, IDS_CLASH_TASKBAR_SWITCH},
    {kModAlt | kModWin, '7', '9', false, kGenerationSeven, IDS_CLASH_JUMP_LIST},
    // With Shift, as the fill keys take it: a new instance, one as
    // administrator, the minimised windows back.
    {kModShift | kModWin, '7', '9', false, kGenerationSeven, IDS_CLASH_TASKBAR_START},
    {kModShift | kModControl | kModWin, '7', '9', false, kGenerationEightAndLater, IDS_CLASH_TASKBAR_ADMIN},
    {kModShift | kModWin, 'M', 'M', false, kGenerationXp, IDS_CLASH_RESTORES},
    // Microsoft's "Windows keyboard shortcuts for accessibility" (Windows 10
    // and 11), and reports from the field.
    {kModControl | kModWin, 'O', 'O', false, kGenerationEightAndLater, IDS_CLASH_ON_SCREEN_KEYBOARD},
    // The page's Windows 11 part.
    {kModAlt | kModWin, 'K', 'K', false, kGenerationEightAndLater, IDS_CLASH_MICROPHONE},
    {kModWin, 'I', 'I', false, kGenerationEightAndLater, IDS_CLASH_SETTINGS},
    {kModWin, 'O', 'O', false, kGenerationEightAndLater, IDS_CLASH_ORIENTATION},
    {kModWin, 'K', 'K', false, kGenerationEightAndLater, IDS_CLASH_CAST},
    {kModWin, kVkOemPeriod, kVkOemPeriod, false, kGenerationEightAndLater, IDS_CLASH_EMOJI},
};

constexpr uint32_t kChordModifiers = kModAlt | kModControl | kModWin;

bool Matches(const WindowsShortcut& s, uint32_t modifiers, uint32_t vk)
{
    if (vk < s.vkFirst || vk > s.vkLast)
        return false;
    // Shift counts: Windows gives most of its shortcuts with Shift another
    // meaning, or none.
    const uint32_t held = modifiers & (kChordModifiers | kModShift);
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

constexpr size_t kClashDescriptionChars = 128;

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

void BuildClashWarning(const KeyClash* clashes, size_t count, const ClashWarningWords& words, wchar_t* text,
                       size_t cchText)
{
    CopyText(text, cchText, words.intro);
    for (size_t i = 0; i < count; ++i) {
        wchar_t name[kKeyNameChars];
        BuildKeyName(clashes[i].key.modifiers, clashes[i].key.vk, words.keys, name, kKeyNameChars);
        AppendText(text, cchText, name);
        AppendText(text, cchText, words.separator);
        if (clashes[i].shortcut != nullptr) {
            wchar_t what[kClashDescriptionChars];
            AppendDescription(text, cchText, words.describe(clashes[i].shortcut->what, what, kClashDescriptionChars));
        } else {
            AppendText(text, cchText, words.types);
            AppendText(text, cchText, clashes[i].typed);
        }
        AppendText(text, cchText, L"\n");
    }
    AppendText(text, cchText, words.question);
}
