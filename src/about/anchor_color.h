#pragma once
#include <cstdint>

constexpr uint32_t kDefaultAnchorColor = 0xFF0000;         // blue, as COLORREF 0x00BBGGRR
constexpr uint32_t kDefaultAnchorColorVisited = 0x800080;  // purple

// Internet Explorer's "R,G,B" link colour text as a COLORREF. Each field keeps
// at most three characters and only three fields count; further characters
// and fields are ignored. Fields convert like atoi and keep their low 8 bits.
uint32_t ParseAnchorColor(const wchar_t* text);
