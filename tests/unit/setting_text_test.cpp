#include "settings/setting_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SettingNumber, ReadsLikeTheStoredTextsDemand)
{
    const struct {
        const wchar_t* text;
        uint32_t value;
    } cases[] = {
        {L"0", 0},
        {L"10", 10},
        {L"12abc", 12},
        {L"abc", 0},
        {L"", 0},
        {L"-1", 4294967295u},
        {L"-2147483648", 0x80000000u},
        {L"-2147483649", 0x80000000u},
        {L"2147483647", 2147483647u},
        {L"2147483648", 2147483647u},
        {L"4294967295", 2147483647u},
        {L"99999999999", 2147483647u},
        {L"-99999999999", 0x80000000u},
        {L"999999999999999999999999999999999999999", 2147483647u},
        {L" +7", 7},
        {L"\t\r\n\v\f 8", 8},
        {L"+-5", 0},
        {L"--5", 0},
        {L"- 5", 0},
        {L"0010", 10},
        {L"1 2", 1},
        {L"\x0661", 0},  // non-ASCII digits are not digits here
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSettingNumber(c.text), c.value) << std::wstring(c.text).size();
}

TEST(SettingNumber, WritesTheFieldAsSignedDecimalAndReadsItBack)
{
    const struct {
        uint32_t value;
        const wchar_t* text;
    } cases[] = {
        {0, L"0"},
        {10, L"10"},
        {2147483647u, L"2147483647"},
        {2147483648u, L"-2147483648"},
        {4294967295u, L"-1"},
        {4294967286u, L"-10"},
    };
    for (const auto& c : cases) {
        wchar_t text[kSettingTextChars];
        FormatSettingNumber(c.value, text, kSettingTextChars);
        EXPECT_EQ(std::wstring(text), std::wstring(c.text));
        EXPECT_EQ(ParseSettingNumber(text), c.value);
    }
}

TEST(SettingNumber, FormattingNeverOverrunsASmallBuffer)
{
    wchar_t text[4] = {L'#', L'#', L'#', L'#'};
    FormatSettingNumber(4294967295u - 1000, text, 4);  // "-1001" cut to "-10"
    EXPECT_EQ(std::wstring(text), L"-10");
}

TEST(SettingFlag, OnlyExactlyTrueIsTrue)
{
    const struct {
        const wchar_t* text;
        bool value;
    } cases[] = {
        {L"True", true},   {L"true", false}, {L"TRUE", false}, {L"True ", false},
        {L" True", false}, {L"Tru", false},  {L"1", false},    {L"", false},
        {L"False", false}, {L"Truee", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSettingFlag(c.text), c.value);
    EXPECT_TRUE(ParseSettingFlag(FormatSettingFlag(true)));
    EXPECT_FALSE(ParseSettingFlag(FormatSettingFlag(false)));
}

TEST(StoredText, SizesCountTheTerminatingNul)
{
    EXPECT_EQ(StoredTextBytes(L"True"), 10u);
    EXPECT_EQ(StoredTextBytes(L"False"), 12u);
    EXPECT_EQ(StoredTextBytes(L""), 2u);
    EXPECT_EQ(StoredTextBytes(L"-2147483648"), 24u);
}

}  // namespace
