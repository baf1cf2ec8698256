#include "settings/setting_text.h"

#include <climits>

namespace {

bool IsSpace(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

}  // namespace

uint32_t ParseSettingNumber(const wchar_t* text)
{
    const wchar_t* p = text;
    while (IsSpace(*p))
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') {
        negative = (*p == L'-');
        ++p;
    }
    // Accumulate the magnitude in 64 bits and stop growing once past the
    // limit, so arbitrarily long digit runs cannot overflow.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    int64_t magnitude = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (*p - L'0');
    }
    if (magnitude > limit)
        magnitude = limit;
    const int64_t value = negative ? -magnitude : magnitude;
    return static_cast<uint32_t>(static_cast<int32_t>(value));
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

void TerminateReceivedText(wchar_t* buffer, size_t cchBuffer, uint32_t cbReceived)
{
    if (cchBuffer == 0)
        return;
    // Round up: an odd trailing byte is still a character received.
    size_t end = (static_cast<size_t>(cbReceived) + 1) / 2;
    if (end >= cchBuffer)
        end = cchBuffer - 1;
    buffer[end] = L'\0';
}
