#pragma once
// Fuzz input as the program would see it: bytes taken pairwise as UTF-16
// units (what the registry and the profile functions hand over), always
// terminated.
#include <cstddef>
#include <cstdint>
#include <vector>

inline std::vector<wchar_t> WideText(const uint8_t* data, size_t size)
{
    std::vector<wchar_t> text;
    for (size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    text.push_back(L'\0');
    return text;
}
