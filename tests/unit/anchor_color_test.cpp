#include "about/about.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AnchorColor, RegistryTextsAsColours)
{
    const struct {
        const wchar_t* text;
        uint32_t color;
    } cases[] = {
        {L"0,0,255", 0xFF0000},
        {L"128,0,128", 0x800080},
        {L"255,0,0", 0x0000FF},
        {L"12", 12},
        {L",,", 0},
        {L"red,green,blue", 0},
        {L"300,0,0", 44},
        {L"-1,0,0", 255},
        {L" 12,0,0", 12},
        {L"", 0},
        {L"1,2,3", 0x030201},
        {L"+5,-0,7", 0x070005},
        // More than three fields: the rest is ignored.
        {L"1,2,3,4,5", 0x030201},
        {L"1,2,3,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,", 0x030201},
        // Fields longer than three characters keep their first three.
        {L"1234,5678,9999", (123) | (567 & 0xFF) << 8 | (999 & 0xFF) << 16},
        {L"   7,0,0", 0},       // three blanks fill the field
        {L"  7,0,0", 7},
        {L"0012,0,0", 1},       // "001"
        // Characters keep their low 8 bits: U+0131 reads as '1', U+0100 ends the field.
        {L"\x0131" L"00,0,0", 100},
        {L"\x0100" L"5,1,0", 0x000100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAnchorColor(c.text), c.color) << std::hex << c.color;
}

}  // namespace

namespace {

// The link hands the shell nothing but a web address over https.
TEST(LinkAddress, OnlyAnHttpsAddressIsOpened)
{
    const struct {
        const wchar_t* address;
        bool opened;
    } cases[] = {
        {L"https://www.orvandel.example/tessivo/", true},
        {L"HTTPS://www.orvandel.example/", true},
        {L"https://", false},
        {L"http://www.orvandel.example/", false},
        {L"C:\\windows\\system32\\winver.exe", false},
        {L"file:///C:/windows/system32/winver.exe", false},
        {L" https://www.orvandel.example/", false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWebAddress(c.address), c.opened) << std::wstring(c.address).size();
}

}  // namespace
