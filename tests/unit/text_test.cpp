#include "common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StoredText, ReceivedBytesEndTheText)
{
    const struct {
        uint32_t cbReceived;
        size_t end;
    } cases[] = {
        {0, 0}, {2, 1}, {3, 2}, {8, 4}, {256, 128}, {1000, 299},  // 1000 bytes exceed the buffer
    };
    for (const auto& c : cases) {
        wchar_t buffer[300];
        for (wchar_t& ch : buffer)
            ch = L'A';
        TerminateReceivedText(buffer, 300, c.cbReceived);
        EXPECT_EQ(std::wstring(buffer).size(), c.end) << c.cbReceived;
    }
}

TEST(Text, OneCharacterAppendedOnlyWhereThereIsRoom)
{
    wchar_t text[4] = L"ab";
    EXPECT_TRUE(AppendChar(text, 4, L'c'));
    EXPECT_EQ(std::wstring(text), L"abc");
    EXPECT_FALSE(AppendChar(text, 4, L'd'));
    EXPECT_EQ(std::wstring(text), L"abc");
}

TEST(Text, AValueIsFilledInWhereItsMarkStandsAndNeverOverruns)
{
    const struct {
        const wchar_t* pattern;
        const wchar_t* value;
        size_t room;
        const wchar_t* filled;
        bool whole;
    } cases[] = {
        {L"Tessivo at %1 starts.", L"C:\\\u00dc \u65e5\u672c\\tessivo.exe", 64,
         L"Tessivo at C:\\\u00dc \u65e5\u672c\\tessivo.exe starts.", true},
        {L"%1 and %1", L"a", 16, L"a and a", true},
        {L"100% sure, %2 stays", L"a", 32, L"100% sure, %2 stays", true},
        {L"ends with %", L"a", 16, L"ends with %", true},
        {L"(%1)", L"process 1234", 8, L"(proces", false},
    };
    for (const auto& c : cases) {
        wchar_t text[64];
        EXPECT_EQ(FillInText(text, c.room, c.pattern, c.value), c.whole) << std::wstring(c.pattern).size();
        EXPECT_EQ(std::wstring(text), c.filled);
    }
}

TEST(Text, AsciiLettersFoldAndNothingElse)
{
    EXPECT_EQ(FoldAsciiCase(L'A'), L'a');
    EXPECT_EQ(FoldAsciiCase(L'Z'), L'z');
    EXPECT_EQ(FoldAsciiCase(L'a'), L'a');
    EXPECT_EQ(FoldAsciiCase(L'@'), L'@');
    EXPECT_EQ(FoldAsciiCase(L'['), L'[');
    EXPECT_EQ(FoldAsciiCase(L'\x00c4'), L'\x00c4');  // beyond ASCII as it is
    EXPECT_EQ(FoldAsciiCase('G'), 'g');
}

}  // namespace
