#include "keys/key_names.h"

#include "english_words.h"
#include "keys/hotkeys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint32_t kCtrlWin = kModControl | kModWin, kCtrlAlt = kModControl | kModAlt, kAltWin = kModAlt | kModWin;

std::wstring Name(uint32_t modifiers, uint32_t vk)
{
    wchar_t name[kKeyNameChars];
    BuildKeyName(modifiers, vk, kEnglishKeyWords, name, kKeyNameChars);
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
        {kModShift | kModControl, 'K', L"Ctrl+Shift+K"},  // Shift last, as the fill keys have it
        {kModShift | kModControl | kModWin, kVkNumpad0 + 7, L"Ctrl+Win+Shift+Num\u00a07"},
        {0, 0x7B, L"?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Name(c.modifiers, c.vk), c.name);
    wchar_t cut[6];
    BuildKeyName(kCtrlWin, kVkNumpad0 + 7, kEnglishKeyWords, cut, 6);
    EXPECT_EQ(std::wstring(cut), L"Ctrl+");
}

}  // namespace
