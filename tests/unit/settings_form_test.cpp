#include "settings/settings_form.h"

#include "common/text.h"
#include "keys/hotkeys.h"
#include "settings_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SettingsForm, ShowsTheRecord)
{
    const SettingsForm f = FormFromSettings(RecordOf(1, kModAlt | kModShift, true, true, 2), 1);
    EXPECT_FALSE(f.layoutDefault);
    EXPECT_TRUE(f.layoutLaptop);
    EXPECT_TRUE(f.laptopPicture);
    EXPECT_FALSE(f.ctrl);
    EXPECT_FALSE(f.windows);
    EXPECT_TRUE(f.alt);
    EXPECT_TRUE(f.snapChecked && f.snapEnabled && f.quickLinkChecked && f.quickLinkEnabled);
    EXPECT_FALSE(f.black || f.gray);
    EXPECT_TRUE(f.white);
}

TEST(SettingsForm, OutOfRangeValuesCheckNoButtonAndShowTheLaptopPicture)
{
    const SettingsForm f = FormFromSettings(RecordOf(2, 10, false, true, 3), 3);
    EXPECT_FALSE(f.layoutDefault || f.layoutLaptop);
    EXPECT_TRUE(f.laptopPicture);
    EXPECT_FALSE(f.black || f.gray || f.white);
}

TEST(SettingsForm, EmulationBoxesByGeneration)
{
    const struct {
        uint32_t generation;
        bool snapEnabled, quickLinkEnabled;
    } cases[] = {{0, true, true}, {1, true, true}, {2, true, true}, {3, false, true}, {4, false, false}};
    for (const auto& c : cases) {
        const SettingsForm f = FormFromSettings(RecordOf(0, 10, true, true, 0), c.generation);
        EXPECT_EQ(f.snapEnabled, c.snapEnabled) << c.generation;
        EXPECT_EQ(f.snapChecked, c.snapEnabled) << c.generation;  // disabled means unchecked
        EXPECT_EQ(f.quickLinkEnabled, c.quickLinkEnabled) << c.generation;
        EXPECT_EQ(f.quickLinkChecked, c.quickLinkEnabled) << c.generation;
    }
}

TEST(SettingsForm, ConfirmingTakesTheControlsAndDropsHiddenModifierBits)
{
    const SettingsRecord current = RecordOf(0, kModControl | kModWin | kModShift, true, true, 0);
    SettingsForm f = FormFromSettings(current, 3);
    f.layoutDefault = false;
    f.layoutLaptop = true;
    f.alt = true;
    f.black = false;
    f.gray = true;
    const SettingsRecord s = SettingsFromForm(f, current);
    EXPECT_EQ(s.KeyboardLayout, 1u);
    EXPECT_EQ(s.Modifiers, kModControl | kModWin | kModAlt);
    EXPECT_FALSE(s.EmulateSnap);  // the box is disabled on Windows 7
    EXPECT_TRUE(s.EmulateQuickLink);
    EXPECT_EQ(s.ColorScheme, 1u);
}

TEST(SettingsForm, AGroupWithoutACheckedButtonKeepsTheCurrentValue)
{
    const SettingsRecord current = RecordOf(7, 10, false, false, 9);
    const SettingsRecord s = SettingsFromForm(FormFromSettings(current, 0), current);
    EXPECT_EQ(s.KeyboardLayout, 7u);
    EXPECT_EQ(s.ColorScheme, 9u);
}

// The language box: Windows' choice first, then the languages; it shows the
// stored tag and a confirmed form stores the tag of the entry chosen.
TEST(SettingsForm, TheLanguageBoxShowsAndStoresTheTag)
{
    const struct {
        const wchar_t* stored;
        int shown;
    } shown[] = {{L"", 0}, {L"en-US", 1}, {L"de-DE", 2}, {L"fr-FR", 3}, {L"it-IT", 4}, {L"ja-JP", 5},
                 {L"zh-CN", 6}, {L"xx-XX", 0}};
    for (const auto& c : shown) {
        SettingsRecord record;
        CopyText(record.Language.text, kSettingTextMax + 1, c.stored);
        EXPECT_EQ(FormFromSettings(record, 3).language, c.shown) << testing::PrintToString(std::wstring(c.stored));
    }
    const struct {
        int chosen;
        const wchar_t* stored;
    } confirmed[] = {{0, L""}, {1, L"en-US"}, {2, L"de-DE"}, {5, L"ja-JP"}, {6, L"zh-CN"},
                     // No entry chosen, or one past the box: the stored choice stays.
                     {-1, L"it-IT"}, {7, L"it-IT"}};
    for (const auto& c : confirmed) {
        SettingsRecord current;
        CopyText(current.Language.text, kSettingTextMax + 1, L"it-IT");
        SettingsForm f = FormFromSettings(current, 3);
        f.language = c.chosen;
        EXPECT_EQ(std::wstring(SettingsFromForm(f, current).Language.text), c.stored) << c.chosen;
    }
}

TEST(SettingsForm, ModifierSetOfTheForm)
{
    SettingsForm f = {};
    EXPECT_EQ(FormModifiers(f), 0u);
    f.windows = true;
    EXPECT_EQ(FormModifiers(f), kModWin);
    f.ctrl = f.alt = true;
    EXPECT_EQ(FormModifiers(f), kModControl | kModWin | kModAlt);
}

TEST(SettingsForm, TheExtraMovesBoxOnEveryGeneration)
{
    for (uint32_t generation : {0u, 1u, 3u, 4u}) {
        SettingsRecord r = RecordOf(0, 10, false, true, 0);
        EXPECT_TRUE(FormFromSettings(r, generation).extraMoves) << generation;
        r.ExtraMoves = 0;
        SettingsForm f = FormFromSettings(r, generation);
        EXPECT_FALSE(f.extraMoves);
        f.extraMoves = true;
        EXPECT_EQ(SettingsFromForm(f, r).ExtraMoves, 1u);
    }
    SettingsRecord odd = RecordOf(0, 10, false, true, 0);
    odd.ExtraMoves = 7;
    EXPECT_TRUE(FormFromSettings(odd, 3).extraMoves) << "any value but 0 is on";
}

// A screen reader hears the picture's keys a row a group, the quit key last.
TEST(SettingsForm, ThePicturesNameSaysItsKeys)
{
    const struct {
        bool laptop;
        PictureNameWords words;  // as the program's STRINGTABLE has them
        const wchar_t* name;
    } cases[] = {
        {false, {L"Keypad", L"; keypad ", L" quits"}, L"Keypad 7 8 9, 4 5 6, 1 2 3; keypad 0 quits"},
        {true, {L"Keys", L"; ", L" quits"}, L"Keys 7 8 9, U I O, J K L; M quits"},
    };
    for (const auto& c : cases) {
        wchar_t name[kPictureNameChars];
        BuildLayoutPictureName(c.laptop, c.words, name, kPictureNameChars);
        EXPECT_EQ(std::wstring(name), c.name);
    }
}

}  // namespace
