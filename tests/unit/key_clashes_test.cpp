#include "hotkeys/key_clashes.h"
#include "hotkeys/key_names.h"
#include "tray/tray_tip.h"

#include "common/windows_generation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kCtrlWin = kModControl | kModWin, kCtrlAlt = kModControl | kModAlt, kAltWin = kModAlt | kModWin;

std::wstring Name(uint32_t modifiers, uint32_t vk)
{
    wchar_t name[kKeyNameChars];
    BuildKeyName(modifiers, vk, name, kKeyNameChars);
    return name;
}

TEST(KeyNames, AsTheReadmeWritesThem)
{
    const struct {
        uint32_t modifiers, vk;
        const wchar_t* name;
    } cases[] = {
        {kCtrlWin, kVkNumpad0 + 7, L"Ctrl+Win+Num 7"},
        {kCtrlWin, kVkNumpad0, L"Ctrl+Win+Num 0"},
        {kCtrlAlt, 'U', L"Ctrl+Alt+U"},
        {kAltWin | kModControl, '9', L"Ctrl+Win+Alt+9"},
        {kModWin, kVkLeft, L"Win+Left"},
        {kModWin, kVkX, L"Win+X"},
        {kCtrlWin, kVkDecimal, L"Ctrl+Win+Num ."},
        {kCtrlWin, kVkOemPeriod, L"Ctrl+Win+."},
        {kModShift | kModControl, 'K', L"Ctrl+K"},  // Shift is never offered
        {0, 0x7B, L"?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.modifiers, c.vk), c.name);
    wchar_t cut[6];
    BuildKeyName(kCtrlWin, kVkNumpad0 + 7, cut, 6);
    EXPECT_EQ(std::wstring(cut), L"Ctrl+");
}

TEST(KeyClashes, WindowsOwnShortcutsByGeneration)
{
    const struct {
        uint32_t modifiers, vk, generation;
        bool clashes;
    } cases[] = {
        // The laptop layout with the default modifiers from Windows 7 on.
        {kCtrlWin, '7', kGenerationSeven, true},
        {kCtrlWin, '9', kGenerationEight, true},
        {kCtrlWin, '7', kGenerationVista, false},
        {kCtrlWin, 'O', kGenerationEight, true},
        {kCtrlWin, 'O', kGenerationSeven, false},
        {kAltWin, 'K', kGenerationEight, true},
        {kAltWin, '8', kGenerationSeven, true},
        // Win+L locks whatever else is held with the Windows key.
        {kCtrlWin, 'L', kGenerationXp, true},
        {kAltWin | kModControl, 'L', kGenerationEight, true},
        {kCtrlAlt, 'L', kGenerationEight, false},
        // The other shortcuts take their modifiers exactly.
        {kCtrlWin | kModAlt, '7', kGenerationEight, false},
        {kModWin, 'M', kGenerationXp, true},
        {kCtrlWin, 'M', kGenerationEight, false},
        {kModWin, kVkOemPeriod, kGenerationEight, true},
        {kCtrlWin, kVkOemPeriod, kGenerationEight, false},
        // The keypad meets nothing; an unknown Windows has no known shortcuts.
        {kCtrlWin, kVkNumpad0 + 7, kGenerationEight, false},
        {kCtrlWin, 'L', kGenerationOther, false},
        {kCtrlWin, '7', 99, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindWindowsShortcut(c.modifiers, c.vk, c.generation) != nullptr, c.clashes)
            << Name(c.modifiers, c.vk).c_str() << " on generation " << c.generation;
    for (uint32_t vk = '0'; vk <= 'Z'; ++vk) {
        if (const WindowsShortcut* s = FindWindowsShortcut(kCtrlWin, vk, kGenerationEight)) {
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
              L"Ctrl+Win+7: Windows switches to a taskbar program\n"
              L"Ctrl+Alt+9: types ]\n"
              L"\nApply these settings anyway? Choose No to change them.");
}

TEST(StartBalloon, SaysWhichKeysToPressForEachLayout)
{
    const struct {
        uint32_t modifiers, layout;
        const wchar_t* text;
    } cases[] = {
        {kCtrlWin, 0,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Right-click this icon for Settings."},
        {kCtrlAlt, 1,
         L"Ctrl+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Alt + M quits. "
         L"Right-click this icon for Settings."},
        {kAltWin | kModControl, 2,
         L"Ctrl+Win+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Win+Alt + M quits. "
         L"Right-click this icon for Settings."},
    };
    for (const auto& c : cases) {
        wchar_t text[kBalloonTextChars];
        BuildStartBalloonText(c.modifiers, c.layout, text, kBalloonTextChars);
        EXPECT_EQ(std::wstring(text), c.text);
    }
}

}  // namespace
