#pragma once
// How the settings look as stored text. Shared by the registry and the
// INI side, so both read and write exactly the same texts.
#include <cstddef>
#include <cstdint>

constexpr size_t kSettingTextChars = 256;

// Leading white space, one optional sign, then decimal digits; text without
// digits is 0; values beyond the signed 32-bit range saturate. The result is
// the two's-complement pattern of that signed value.
uint32_t ParseSettingNumber(const wchar_t* text);

// "%d" of the field taken as signed: 4294967295 is written as "-1".
void FormatSettingNumber(uint32_t value, wchar_t* text, size_t cchText);

// Only exactly "True" is true.
bool ParseSettingFlag(const wchar_t* text);
const wchar_t* FormatSettingFlag(bool value);

// A REG_SZ value counts its terminating NUL: "True" is 10 bytes.
uint32_t StoredTextBytes(const wchar_t* text);
