#pragma once
// Reading a decimal number at the start of stored text, the way the C
// library's atoi does but without its undefined overflow: leading white
// space, one optional sign, then digits up to the first other character.
// Text without digits is 0; values beyond the signed 32-bit range saturate.
#include <cstdint>

template <typename Char>
int32_t ReadLeadingInt32(const Char* text)
{
    const Char* p = text;
    while (*p == Char(' ') || (*p >= Char('\t') && *p <= Char('\r')))
        ++p;
    bool negative = false;
    if (*p == Char('+') || *p == Char('-')) {
        negative = *p == Char('-');
        ++p;
    }
    // The magnitude stops growing once past the limit, so digit runs of any
    // length cannot overflow.
    const int64_t limit = negative ? INT64_C(2147483648) : INT64_C(2147483647);
    int64_t magnitude = 0;
    for (; *p >= Char('0') && *p <= Char('9'); ++p) {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (*p - Char('0'));
    }
    if (magnitude > limit)
        magnitude = limit;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
