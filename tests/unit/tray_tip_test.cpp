#include "tray/tray.h"

#include "english_words.h"
#include "keys/hotkeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kCtrlWin = kModControl | kModWin, kCtrlAlt = kModControl | kModAlt, kAltWin = kModAlt | kModWin;

// The words as the program's STRINGTABLE has them.
const TrayTipWords kTipWords{kEnglishKeyWords, L"Windows", L"Tessivo", L" (paused)"};
const StartBalloonWords kBalloonWords{kEnglishKeyWords,
                                      L"keypad 1\u20139",
                                      L"keypad",
                                      L" place the window in front",
                                      L" undoes a move",
                                      L" quits.",
                                      L" fill the cell",
                                      L" Other programs hold some of its keys.",
                                      L"Other programs hold its keys.",
                                      L" Right-click this icon for Settings.",
                                      L", ",
                                      L"."};

TEST(TrayTip, ModifierWordsInFixedOrder)
{
    const struct {
        uint32_t modifiers;
        const wchar_t* text;
    } cases[] = {
        {10, L"Ctrl+Windows"}, {2, L"Ctrl"},    {8, L"Windows"}, {1, L"Alt"},
        {3, L"Ctrl+Alt"},      {9, L"Windows+Alt"}, {11, L"Ctrl+Windows+Alt"},
        {14, L"Ctrl+Windows"}, {0, L""},        {4, L""},        {0xFFFFFFF0, L""},
        {0xFFFFFFFF, L"Ctrl+Windows+Alt"},
    };
    for (const auto& c : cases) {
        wchar_t text[kModifierTextChars];
        BuildModifierText(c.modifiers, kTipWords, text, kModifierTextChars);
        EXPECT_EQ(std::wstring(text), std::wstring(c.text)) << c.modifiers;

        wchar_t tip[kTrayTipChars];
        BuildTrayTip(c.modifiers, false, kTipWords, tip, kTrayTipChars);
        EXPECT_EQ(std::wstring(tip), L"Tessivo (" + std::wstring(c.text) + L")") << c.modifiers;
        BuildTrayTip(c.modifiers, true, kTipWords, tip, kTrayTipChars);
        EXPECT_EQ(std::wstring(tip), L"Tessivo (" + std::wstring(c.text) + L") (paused)") << c.modifiers;
    }
}

TEST(TrayTip, ShortBuffersAreCutNeverOverrun)
{
    wchar_t tip[8];
    BuildTrayTip(11, true, kTipWords, tip, 8);
    EXPECT_EQ(std::wstring(tip), L"Tessivo");
}

TEST(StartBalloon, SaysWhichKeysToPressForEachLayout)
{
    const uint32_t all = kCellAndQuitKeyBits;
    const uint32_t without7 = all & ~(1u << 1);        // cell 1: keypad 7, laptop 7
    const uint32_t onlyMiddleRow = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 10);
    const uint32_t withUndo = HotKeyBit(kHotKeyUndo);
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
        // The fill keys are named as the grid keys, with Shift.
        {kCtrlWin, 0, all | (all << 16 & ~(1u << 26)), true,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Ctrl+Win+Shift + keypad 1\u20139 fill the cell. Right-click this icon for Settings."},
        {kCtrlAlt, 1, all | (onlyMiddleRow << 16 & ~(1u << 26)), false,
         L"Ctrl+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Alt + M quits. "
         L"Ctrl+Alt+Shift + U I O fill the cell. Other programs hold some of its keys. "
         L"Right-click this icon for Settings."},
        // Every grid and quit key held, but another one (the undo key, Win+X) not.
        {kCtrlWin, 0, all, false,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad 0 quits. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
        // The undo key, where it is held, on either layout.
        {kCtrlWin, 0, all | withUndo, true,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad . undoes a move, "
         L"Ctrl+Win + keypad 0 quits. Right-click this icon for Settings."},
        {kCtrlAlt, 1, all | withUndo, true,
         L"Ctrl+Alt + 7 8 9, U I O, J K L place the window in front, Ctrl+Alt + . undoes a move, "
         L"Ctrl+Alt + M quits. Right-click this icon for Settings."},
        {kCtrlWin, 0, (all & ~(1u << 10)) | withUndo, false,
         L"Ctrl+Win + keypad 1\u20139 place the window in front, Ctrl+Win + keypad . undoes a move. "
         L"Other programs hold some of its keys. Right-click this icon for Settings."},
        {kCtrlWin, 0, withUndo, false,
         L"Ctrl+Win + keypad . undoes a move. Other programs hold some of its keys. "
         L"Right-click this icon for Settings."},
    };
    for (const auto& c : cases) {
        wchar_t text[kBalloonTextChars];
        BuildStartBalloonText(c.modifiers, c.layout, c.held, c.allHeld, kBalloonWords, text, kBalloonTextChars);
        EXPECT_EQ(std::wstring(text), c.text);
    }
}

// Windows shows 255 characters of a balloon: the longest text, every
// modifier, the laptop's rows with a key missing, the undo key and the fill
// keys with one missing, is whole.
TEST(StartBalloon, TheLongestTextFitsTheBalloonWithItsWayToSettings)
{
    // Every modifier and one key of each kind missing: each key is then
    // named on its own, the longest texts there are.
    const uint32_t fillAllButOne =
        HotKeyBits(kHotKeyFillTopLeft, kHotKeyFillBottomRight) & ~HotKeyBit(kHotKeyFillCentre);
    const uint32_t allButOne = (kCellAndQuitKeyBits & ~HotKeyBit(5)) | HotKeyBit(kHotKeyUndo) | fillAllButOne;
    const struct {
        uint32_t layout;
        bool namesFill;  // the fill keys fit beside the rest
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        wchar_t text[kBalloonTextChars];
        BuildStartBalloonText(kAltWin | kModControl, c.layout, allButOne, false, kBalloonWords, text,
                              kBalloonTextChars);
        const std::wstring shown(text);
        EXPECT_LT(shown.size(), kBalloonTextChars) << c.layout;
        EXPECT_EQ(shown.find(L"fill the cell") != std::wstring::npos, c.namesFill) << c.layout;
        EXPECT_NE(shown.find(L"undoes a move"), std::wstring::npos) << c.layout;
        EXPECT_NE(shown.find(L"Other programs hold some of its keys."), std::wstring::npos) << c.layout;
        EXPECT_EQ(shown.substr(shown.size() - 35), L"Right-click this icon for Settings.") << c.layout;
    }
}

}  // namespace
