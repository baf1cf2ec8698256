#pragma once
// Hot keys as a user reads them, the way the README writes them:
// "Ctrl+Win+Num 7", "Ctrl+Alt+U", "Win+Left", and the keypad's "." as
// Windows names it, "Num Del". The space inside a keypad key's name is a
// no-break space, so that a message never breaks a name there.
#include <cstddef>
#include <cstdint>

constexpr size_t kKeyNameChars = 40;

// The words of the keys' names, which the caller takes from the STRINGTABLE
// (keys/key_names_win.h). Letters, digits and "." name themselves.
struct KeyWords {
    const wchar_t* ctrl;    // "Ctrl"
    const wchar_t* win;     // "Win", the Windows key in a key's name
    const wchar_t* alt;     // "Alt"
    const wchar_t* shift;   // "Shift", last of the modifiers (the fill keys)
    const wchar_t* num;     // "Num" and a no-break space, before a keypad digit
    const wchar_t* numDel;  // "Num Del", the keypad's "."
    const wchar_t* left;
    const wchar_t* up;
    const wchar_t* right;
    const wchar_t* down;
};

// Ctrl, Win, Alt and Shift in that order, "+" between them and before the
// key: "Ctrl+Win+Shift+Num 7".
void BuildKeyName(uint32_t modifiers, uint32_t vk, const KeyWords& words, wchar_t* name, size_t cchName);

// The modifiers alone in the same words: "Ctrl+Win", "Ctrl+Win+Shift".
void BuildShortModifierText(uint32_t modifiers, const KeyWords& words, wchar_t* text, size_t cchText);

// Ctrl, the Windows key as windowsWord, and Alt, in that order with "+"
// between them; other bits (Shift among them) do not show.
void BuildModifierWords(uint32_t modifiers, const KeyWords& words, const wchar_t* windowsWord, wchar_t* text,
                        size_t cchText);
