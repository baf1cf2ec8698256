#include "about/anchor_color.h"

namespace {

int FieldNumber(const char* field)
{
    const char* p = field;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');
    int value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + (*p - '0');  // at most three characters: no overflow
    return negative ? -value : value;
}

}  // namespace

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
        color |= (static_cast<uint32_t>(FieldNumber(szRGB[i])) & 0xFF) << (8 * i);
    return color;
}
