#include "settings/setting_text.h"

#include "common/decimal.h"

uint32_t ParseSettingNumber(const wchar_t* text)
{
    // The field keeps the two's-complement pattern of the signed value.
    return static_cast<uint32_t>(ReadLeadingInt32(text));
}

void FormatSettingNumber(uint32_t value, wchar_t* text, size_t cchText)
{
    if (cchText == 0)
        return;
    const int64_t signedValue = static_cast<int32_t>(value);
    uint64_t magnitude = signedValue < 0 ? static_cast<uint64_t>(-signedValue)
                                         : static_cast<uint64_t>(signedValue);
    wchar_t digits[12];
    size_t n = 0;
    do {
        digits[n++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    size_t out = 0;
    if (signedValue < 0 && out + 1 < cchText)
        text[out++] = L'-';
    while (n > 0 && out + 1 < cchText)
        text[out++] = digits[--n];
    text[out] = L'\0';
}

bool ParseSettingFlag(const wchar_t* text)
{
    const wchar_t* expected = L"True";
    size_t i = 0;
    for (; expected[i] != L'\0'; ++i) {
        if (text[i] != expected[i])
            return false;
    }
    return text[i] == L'\0';
}

const wchar_t* FormatSettingFlag(bool value)
{
    return value ? L"True" : L"False";
}

uint32_t StoredTextBytes(const wchar_t* text)
{
    uint32_t chars = 0;
    while (text[chars] != L'\0')
        ++chars;
    return 2 * (chars + 1);  // UTF-16 units on Windows, whatever wchar_t is here
}
