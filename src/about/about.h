#pragma once
#include <cstdint>

constexpr uint32_t kDefaultAnchorColor = 0xFF0000;         // blue, as COLORREF 0x00BBGGRR
constexpr uint32_t kDefaultAnchorColorVisited = 0x800080;  // purple

// Internet Explorer's "R,G,B" link colour text as a COLORREF. Each field keeps
// at most three characters and only three fields count; further characters
// and fields are ignored. Fields convert like atoi and keep their low 8 bits.
uint32_t ParseAnchorColor(const wchar_t* text);

// The link's text colour: with high contrast on, the system's hot-track
// colour, which the high-contrast scheme sets apart from its background;
// otherwise the browser's link colour.
uint32_t LinkTextColor(bool highContrast, uint32_t hotTrackColor, uint32_t anchorColor);

// Whether the shell may be given address to open: an https address alone,
// so no program file, folder or other scheme is ever started by the link.
bool IsWebAddress(const wchar_t* address);
