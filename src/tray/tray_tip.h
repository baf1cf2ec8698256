#pragma once
#include <cstddef>
#include <cstdint>

constexpr size_t kTrayTipChars = 64;
constexpr size_t kModifierTextChars = 28;

// "Ctrl", "Windows", "Alt" in that order, "+" between two words; other bits
// (Shift among them) do not show.
void BuildModifierText(uint32_t modifiers, wchar_t* text, size_t cchText);

// "Tessivo (<modifier text>)", and " (paused)" after it while the keys are.
void BuildTrayTip(uint32_t modifiers, bool paused, wchar_t* tip, size_t cchTip);

// The balloon of a start by hand: that Tessivo runs and which of its keys
// to press. held: bit n for each identifier n it holds (1 to 9 the grid, 10
// quit); allHeld: it holds every key it tried. A key another program holds
// is not offered, and a short line says that some are missing.
constexpr wchar_t kStartBalloonTitle[] = L"Tessivo is running";
constexpr size_t kBalloonTextChars = 256;
constexpr uint32_t kAllGridAndQuit = 0x7FE;  // identifiers 1 to 10
void BuildStartBalloonText(uint32_t modifiers, uint32_t keyboardLayout, uint32_t held, bool allHeld, wchar_t* text,
                           size_t cchText);
