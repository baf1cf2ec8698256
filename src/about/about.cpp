#include "about/about.h"

#include "common/decimal.h"
#include "common/text.h"

uint32_t ParseAnchorColor(const wchar_t* text)
{
    char szRGB[3][4] = {};
    int field = 0;
    int pos = 0;
    for (const wchar_t* p = text; *p != L'\0'; ++p) {
        if (*p == L',') {
            szRGB[field][pos] = '\0';
            if (++field == 3)
                break;
            pos = 0;
        } else if (pos < 3) {
            szRGB[field][pos++] = static_cast<char>(*p & 0xFF);
        }
    }
    uint32_t color = 0;
    for (int i = 0; i < 3; ++i)
        color |= (static_cast<uint32_t>(ReadLeadingInt32(szRGB[i])) & 0xFF) << (8 * i);
    return color;
}

uint32_t LinkTextColor(bool highContrast, uint32_t hotTrackColor, uint32_t anchorColor)
{
    return highContrast ? hotTrackColor : anchorColor;
}

bool IsWebAddress(const wchar_t* address)
{
    const wchar_t scheme[] = L"https://";
    size_t i = 0;
    for (; scheme[i] != L'\0'; ++i)
        if (FoldAsciiCase(address[i]) != scheme[i])
            return false;
    return address[i] != L'\0';
}
