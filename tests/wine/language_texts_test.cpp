// Texts the program joins from pieces, in every language it speaks: a
// translation's longer words must still leave the shell room for the end.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "common/language.h"
#include "common/language_win.h"
#include "common/user_text_win.h"
#include "keys/hotkeys.h"
#include "res/resource.h"
#include "tray/tray.h"
#include "tray/tray_win.h"

namespace {

class LanguageTexts : public ::testing::Test {
protected:
    void TearDown() override { ChooseUserLanguage(L"en-US"); }
};

TEST_F(LanguageTexts, EveryLanguagesLongestStartBalloonKeepsItsWayToSettings)
{
    // Every modifier and a key of each kind missing, so that each key is
    // named on its own: the longest balloon there is.
    const uint32_t fill = HotKeyBits(kHotKeyFillTopLeft, kHotKeyFillBottomRight) & ~HotKeyBit(kHotKeyFillCentre);
    const uint32_t held = (kCellAndQuitKeyBits & ~HotKeyBit(5)) | HotKeyBit(kHotKeyUndo) | fill;
    for (const Language& language : kLanguages) {
        ChooseUserLanguage(language.tag);
        const std::wstring settings(UserText(IDS_BALLOON_SETTINGS).get());
        for (const uint32_t layout : {0u, 1u}) {
            wchar_t text[kBalloonTextChars];
            BuildUserStartBalloonText(kModAlt | kModControl | kModWin, layout, held, false, text, kBalloonTextChars);
            const std::wstring shown(text);
            ASSERT_GT(shown.size(), settings.size()) << language.tag;
            EXPECT_EQ(shown.substr(shown.size() - settings.size()), settings)
                << language.tag << ", layout " << layout << ": " << shown.size() << " characters";
        }
    }
}

}  // namespace
