#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kTrayTipChars = 64;
constexpr size_t kModifierTextChars = 28;

// "Ctrl", "Windows", "Alt" in that order, "+" between two words; other bits
// (Shift among them) do not show.
void BuildModifierText(uint32_t modifiers, wchar_t* text, size_t cchText);

// "Tessivo (<modifier text>)".
void BuildTrayTip(uint32_t modifiers, wchar_t* tip, size_t cchTip);

// The balloon of a start by hand: that Tessivo runs and which keys to press.
constexpr wchar_t kStartBalloonTitle[] = L"Tessivo is running";
constexpr size_t kBalloonTextChars = 256;
void BuildStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, wchar_t* text, size_t cchText);
