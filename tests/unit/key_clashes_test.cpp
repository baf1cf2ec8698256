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
        // A no-break space inside a keypad key's name.
        {kCtrlWin, kVkNumpad0 + 7, L"Ctrl+Win+Num\u00a07"},
        {kCtrlWin, kVkNumpad0, L"Ctrl+Win+Num\u00a00"},
        {kCtrlAlt, 'U', L"Ctrl+Alt+U"},
        {kAltWin | kModControl, '9', L"Ctrl+Win+Alt+9"},
        {kModWin, kVkLeft, L"Win+Left"},
        {kModWin, kVkX, L"Win+X"},
        {kCtrlWin, kVkDecimal, L"Ctrl+Win+Num\u00a0Del"},  // as Windows names the keypad's "."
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
              L"Ctrl+Win+7: Windows switches to a taskbar\u00a0program\n"  // no last word alone on a line
              L"Ctrl+Alt+9: types ]\n"
              L"\nApply these settings anyway? Choose No to change\u00a0them.");
}

TEST(StartBalloon, SaysWhichKeysToPressForEachLayout)
{
    const uint32_t all = kAllGridAndQuit;
    const uint32_t without7 = all & ~(1u << 1);        // cell 1: keypad 7, laptop 7
    const uint32_t onlyMiddleRow = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 10);
    const struct {
        uint32_t modifiers, layout, held;
        bool allHeld;
        const wchar_t* text;
    } cases[] = {
        {kCtrlWin, 0, all, true,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Right-click this icon for Settings."},
        {kCtrlAlt, 1, all, true,
         L"Ctrl+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Alt + M quits. "
         L"Right-click this icon for Settings."},
        {kAltWin | kModControl, 2, all, true,
         L"Ctrl+Win+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Win+Alt + M quits. "
         L"Right-click this icon for Settings."},
        // Keys another program holds are not offered, and the balloon says some are missing.
        {kCtrlWin, 0, without7, false,
         L"Ctrl+Win + keypad 1 2 3 4 5 6 8 9 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
        {kCtrlWin, 1, without7, false,
         L"Ctrl+Win + 8 9, U I O, J K L place the window in front, Ctrl+Win + M quits. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
        {kCtrlWin, 1, onlyMiddleRow, false,
         L"Ctrl+Win + U I O place the window in front, Ctrl+Win + M quits. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
        {kCtrlWin, 0, all & ~(1u << 10), false,
         L"Ctrl+Win + keypad 1\u20139 place the window in front. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
        {kCtrlWin, 0, 1u << 10, false,
         L"Ctrl+Win + keypad 0 quits. Other programs hold some of its keys. Right-click this icon for Settings."},
        {kCtrlWin, 0, 0, false, L"Other programs hold its keys. Right-click this icon for Settings."},
        // Every grid and quit key held, but another one (the undo key, Win+X) not.
        {kCtrlWin, 0, all, false,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
    };
    for (const auto& c : cases) {
        wchar_t text[kBalloonTextChars];
        BuildStartBalloonText(c.modifiers, c.layout, c.held, c.allHeld, text, kBalloonTextChars);
        EXPECT_EQ(std::wstring(text), c.text);
    }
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
