#include "tray/tray_tip.h"

#include "hotkeys/hotkey_set.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
        BuildModifierText(c.modifiers, text, kModifierTextChars);
        EXPECT_EQ(std::wstring(text), std::wstring(c.text)) << c.modifiers;

        wchar_t tip[kTrayTipChars];
        BuildTrayTip(c.modifiers, tip, kTrayTipChars);
        EXPECT_EQ(std::wstring(tip), L"Tessivo (" + std::wstring(c.text) + L")") << c.modifiers;
    }
}

TEST(TrayTip, ShortBuffersAreCutNeverOverrun)
{
    wchar_t tip[8];
    BuildTrayTip(11, tip, 8);
    EXPECT_EQ(std::wstring(tip), L"Tessivo");
}

}  // namespace
