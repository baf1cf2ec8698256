#pragma once
// Hot keys as a user reads them, the way the README writes them:
// "Ctrl+Win+Num 7", "Ctrl+Alt+U", "Win+Left", and the keypad's "." as
// Windows names it, "Num Del". The space inside a keypad key's name is a
// no-break space, so that a message never breaks a name there.
#include <cstddef>
#include <cstdint>

constexpr size_t kKeyNameChars = 40;

// Ctrl, Win, Alt and Shift in that order, "+" between them and before the
// key: "Ctrl+Win+Shift+Num 7".
void BuildKeyName(uint32_t modifiers, uint32_t vk, wchar_t* name, size_t cchName);

// The modifiers alone in the same words: "Ctrl+Win".
void BuildShortModifierText(uint32_t modifiers, wchar_t* text, size_t cchText);

// Ctrl, the Windows key as windowsWord, and Alt, in that order with "+"
// between them; other bits (Shift among them) do not show.
void BuildModifierWords(uint32_t modifiers, const wchar_t* windowsWord, wchar_t* text, size_t cchText);
