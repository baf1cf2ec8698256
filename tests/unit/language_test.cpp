#include "common/language.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr uint16_t Lang(uint16_t primary, uint16_t sub)
{
    return LanguageId(primary, sub);
}

std::wstring TagOf(size_t index)
{
    return index < kLanguageCount ? kLanguages[index].tag : L"(none)";
}

TEST(Language, TagsAreFoundInAnyCaseAndNothingElseIs)
{
    const struct {
        const wchar_t* tag;
        const wchar_t* found;  // null: none
    } cases[] = {
        {L"de-DE", L"de-DE"},
        {L"DE-de", L"de-DE"},
        {L"ja-jp", L"ja-JP"},
        {L"ZH-CN", L"zh-CN"},
        {L"en-US", L"en-US"},
        {L"", nullptr},
        {nullptr, nullptr},
        {L"de", nullptr},         // a prefix of a tag
        {L"de-DE-x", nullptr},    // a tag with more behind it
        {L"de_DE", nullptr},
        {L" de-DE", nullptr},
        {L"de-AT", nullptr},      // a language spoken, but not a tag of the table
        {L"zh-TW", nullptr},
        {L"xx-XX", nullptr},
        {L"d\u00C9-DE", nullptr}, // only ASCII folds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag != nullptr ? c.tag : L"(null)");
        const size_t index = FindLanguageTag(c.tag);
        EXPECT_EQ(TagOf(index), c.found != nullptr ? c.found : L"(none)");
    }
}

TEST(Language, TheStoredTagThenWindowsExactlyThenByPrimaryLanguageThenEnglish)
{
    const struct {
        const wchar_t* stored;
        uint16_t user;
        const wchar_t* chosen;
    } cases[] = {
        // Windows' display language, exactly.
        {L"", Lang(0x09, 0x01), L"en-US"},
        {L"", Lang(0x07, 0x01), L"de-DE"},
        {L"", Lang(0x0C, 0x01), L"fr-FR"},
        {L"", Lang(0x10, 0x01), L"it-IT"},
        {L"", Lang(0x11, 0x01), L"ja-JP"},
        {L"", Lang(0x04, 0x02), L"zh-CN"},
        // By its primary language.
        {L"", Lang(0x07, 0x03), L"de-DE"},  // de-AT
        {L"", Lang(0x07, 0x02), L"de-DE"},  // de-CH
        {L"", Lang(0x0C, 0x03), L"fr-FR"},  // fr-CA
        {L"", Lang(0x10, 0x02), L"it-IT"},  // it-CH
        {L"", Lang(0x09, 0x02), L"en-US"},  // en-GB
        {L"", Lang(0x04, 0x01), L"zh-CN"},  // zh-TW
        {L"", Lang(0x04, 0x03), L"zh-CN"},  // zh-HK
        {L"", Lang(0x04, 0x04), L"zh-CN"},  // zh-SG
        // None of ours: English.
        {L"", Lang(0x12, 0x01), L"en-US"},  // ko-KR
        {L"", Lang(0x19, 0x01), L"en-US"},  // ru-RU
        {L"", 0, L"en-US"},                 // neutral
        {L"", 0xFFFF, L"en-US"},
        // A stored choice wins over Windows', in any case; a bad one is Windows'.
        {L"ja-JP", Lang(0x07, 0x01), L"ja-JP"},
        {L"en-us", Lang(0x11, 0x01), L"en-US"},
        {L"de-AT", Lang(0x11, 0x01), L"ja-JP"},
        {L"Klingon", Lang(0x07, 0x03), L"de-DE"},
        {nullptr, Lang(0x0C, 0x01), L"fr-FR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.stored != nullptr ? c.stored : L"(null)") + L" / " + std::to_wstring(c.user));
        EXPECT_EQ(TagOf(ChooseLanguage(c.stored, c.user)), c.chosen);
    }
}

}  // namespace
