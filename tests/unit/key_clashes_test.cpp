#include "keys/key_clashes.h"

#include "common/windows_generation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kCtrlWin = kModControl | kModWin, kCtrlAlt = kModControl | kModAlt, kAltWin = kModAlt | kModWin;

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
        // The keypad meets nothing; an unknown Windows has no known shortcuts.
        {kCtrlWin, kVkNumpad0 + 7, kGenerationEightAndLater, false},
        {kCtrlWin, 'L', kGenerationOther, false},
        {kCtrlWin, '7', 99, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWindowsShortcut(c.modifiers, c.vk, c.generation) != nullptr, c.clashes)
            << "modifiers " << c.modifiers << ", key " << c.vk << " on generation " << c.generation;
    for (uint32_t vk = '0'; vk <= 'Z'; ++vk) {
        if (const WindowsShortcut* s = FindWindowsShortcut(kCtrlWin, vk, kGenerationEightAndLater)) {
            EXPECT_NE(std::wstring(s->source), L"") << "every row says where it comes from";
        }
    }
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
    wchar_t text[kClashWarningChars];
    BuildClashWarning(clashes, 2, text, kClashWarningChars);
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
