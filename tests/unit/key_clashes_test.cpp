#include "keys/key_clashes.h"

#include "english_words.h"
#include "generation/windows_generation.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace {

constexpr uint32_t kCtrlWin = kModControl | kModWin, kCtrlAlt = kModControl | kModAlt, kAltWin = kModAlt | kModWin;

// A keyboard on which AltGr (Ctrl+Alt) + Q types "@" and nothing else types.
unsigned TypedAsked = 0;
bool AltGrQTypesAt(uint32_t vk, uint32_t modifiers, wchar_t (&typed)[4])
{
    ++TypedAsked;
    if (vk != 'Q' || (modifiers & kCtrlAlt) != kCtrlAlt)
        return false;
    typed[0] = L'@';
    typed[1] = L'\0';
    return true;
}

TEST(KeyClashes, ASetsClashesAreItsKeysWindowsUsesOrThatTypeInTheSetsOrder)
{
    HotKeySet set = {};
    const HotKey keys[] = {{1, kCtrlWin, kVkNumpad0 + 7}, {2, kCtrlWin, 'L'}, {3, kCtrlAlt, 'Q'},
                           {4, kCtrlAlt, 'W'}, {5, kModWin, 'M'}};
    for (const HotKey& k : keys)
        set.keys[set.count++] = k;
    KeyClash clashes[kMaxHotKeys];
    TypedAsked = 0;
    const size_t count = FindKeyClashes(set, kGenerationSeven, AltGrQTypesAt, clashes);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(clashes[0].key.id, 2);  // Win+L locks
    EXPECT_NE(clashes[0].shortcut, nullptr);
    EXPECT_EQ(clashes[1].key.id, 3);  // AltGr+Q types
    EXPECT_EQ(clashes[1].shortcut, nullptr);
    EXPECT_EQ(std::wstring(clashes[1].typed), L"@");
    EXPECT_EQ(clashes[2].key.id, 5);  // Win+M minimises all
    EXPECT_EQ(TypedAsked, 2u) << "only keys whose modifiers can type are asked about";

    set.count = 0;
    EXPECT_EQ(FindKeyClashes(set, kGenerationSeven, AltGrQTypesAt, clashes), 0u);
}

TEST(KeyClashes, WindowsOwnShortcutsByGeneration)
{
    const struct {
        uint32_t modifiers, vk, generation;
        bool clashes;
    } cases[] = {
        // The laptop layout with the default modifiers from Windows 7 on.
        {kCtrlWin, '7', kGenerationSeven, true},
        {kCtrlWin, '9', kGenerationEightAndLater, true},
        {kCtrlWin, '7', kGenerationVista, false},
        {kCtrlWin, 'O', kGenerationEightAndLater, true},
        {kCtrlWin, 'O', kGenerationSeven, false},
        {kAltWin, 'K', kGenerationEightAndLater, true},
        {kAltWin, '8', kGenerationSeven, true},
        // Win+L locks whatever else is held with the Windows key.
        {kCtrlWin, 'L', kGenerationXp, true},
        {kAltWin | kModControl, 'L', kGenerationEightAndLater, true},
        {kCtrlAlt, 'L', kGenerationEightAndLater, false},
        // The other shortcuts take their modifiers exactly.
        {kCtrlWin | kModAlt, '7', kGenerationEightAndLater, false},
        {kModWin, 'M', kGenerationXp, true},
        {kCtrlWin, 'M', kGenerationEightAndLater, false},
        {kModWin, kVkOemPeriod, kGenerationEightAndLater, true},
        {kCtrlWin, kVkOemPeriod, kGenerationEightAndLater, false},
        // Shift, as the fill keys hold it, makes another shortcut or none.
        {kCtrlWin | kModShift, '7', kGenerationEightAndLater, true},
        {kCtrlWin | kModShift, '7', kGenerationSeven, false},
        {kModWin | kModShift, '8', kGenerationSeven, true},
        {kAltWin | kModShift, '8', kGenerationEightAndLater, false},
        {kModWin | kModShift, 'M', kGenerationXp, true},
        {kCtrlWin | kModShift, 'O', kGenerationEightAndLater, false},
        {kCtrlWin | kModShift, 'L', kGenerationXp, true},
        // The keypad meets nothing; an unknown Windows has no known shortcuts.
        {kCtrlWin, kVkNumpad0 + 7, kGenerationEightAndLater, false},
        {kCtrlWin, 'L', kGenerationOther, false},
        {kCtrlWin, '7', 99, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWindowsShortcut(c.modifiers, c.vk, c.generation) != nullptr, c.clashes)
            << "modifiers " << c.modifiers << ", key " << c.vk << " on generation " << c.generation;
}

TEST(KeyClashes, OnlyAltGrTypes)
{
    EXPECT_TRUE(ModifiersTypeCharacters(kCtrlAlt));
    EXPECT_FALSE(ModifiersTypeCharacters(kCtrlAlt | kModWin)) << "the Windows key never types";
    for (uint32_t m : {kCtrlWin, kAltWin, kModAlt, kModControl, kModWin})
        EXPECT_FALSE(ModifiersTypeCharacters(m)) << m;
}

TEST(KeyClashes, TheWarningNamesEachKeyAndWhatItDoes)
{
    const KeyClash clashes[] = {
        {HotKey{1, kCtrlWin, '7'}, FindWindowsShortcut(kCtrlWin, '7', kGenerationSeven), {}},
        {HotKey{3, kCtrlAlt, '9'}, nullptr, {L']', 0}},
    };
    // The words as the program's STRINGTABLE has them.
    const ClashWarningWords words{
        kEnglishKeyWords, L"Windows itself uses some of these keys, or they type a character on this keyboard:\n\n", L"types ",
        L"\nApply these settings anyway? Choose No to change\u00a0them.", L": ",
        [](unsigned what, wchar_t* text, size_t cchText) -> const wchar_t* {
            EXPECT_EQ(what, static_cast<unsigned>(IDS_CLASH_TASKBAR_SWITCH));
            wcsncpy(text, L"Windows switches to a taskbar program", cchText - 1);
            text[cchText - 1] = L'\0';
            return text;
        }};
    wchar_t text[kClashWarningChars];
    BuildClashWarning(clashes, 2, words, text, kClashWarningChars);
    EXPECT_EQ(std::wstring(text),
              L"Windows itself uses some of these keys, or they type a character on this keyboard:\n\n"
              L"Ctrl+Win+7: Windows switches to a taskbar\u00a0program\n"  // no last word alone on a line
              L"Ctrl+Alt+9: types ]\n"
              L"\nApply these settings anyway? Choose No to change\u00a0them.");
}

TEST(KeyClashes, OnlyWhatAConfirmAddsIsAskedAbout)
{
    HotKeySet inForce{};
    inForce.keys[inForce.count++] = HotKey{1, kCtrlWin, '7'};
    inForce.keys[inForce.count++] = HotKey{9, kCtrlWin, 'L'};
    KeyClash clashes[] = {
        {HotKey{1, kCtrlWin, '7'}, nullptr, {}},   // held already: asked before
        {HotKey{2, kCtrlWin, '8'}, nullptr, {}},   // new
        {HotKey{9, kCtrlWin, 'L'}, nullptr, {}},   // held already
        {HotKey{9, kCtrlAlt, 'L'}, nullptr, {}},   // the same key with other modifiers is new
    };
    ASSERT_EQ(WithoutClashesInForce(clashes, 4, inForce), 2u);
    EXPECT_EQ(clashes[0].key.vk, static_cast<uint32_t>('8'));
    EXPECT_EQ(clashes[1].key.modifiers, kCtrlAlt);
    EXPECT_EQ(WithoutClashesInForce(clashes, 2, HotKeySet{}), 2u) << "nothing in force: every clash is new";
}

}  // namespace
