#pragma once
// Keys of a chosen set that Windows itself uses, or that type a character
// on the keyboard's layout: the Settings dialog warns of them before it
// applies the set.
#include <cstddef>
#include <cstdint>

#include "keys/hotkeys.h"
#include "keys/key_names.h"

struct WindowsShortcut {
    uint32_t modifiers;
    uint32_t vkFirst, vkLast;   // a key, or a run of them (the digits)
    bool withAnyModifiers;      // Windows takes it whatever else is held with these
    uint32_t fromGeneration;    // see generation/windows_generation.h
    unsigned what;              // what Windows does then: its text in the STRINGTABLE
};

// What Windows itself does with the key on this generation, or null. The
// program sees Windows 8, 10 and 11 as one generation, so a shortcut of
// Windows 10 or 11 counts from Windows 8 on; an unknown generation has none.
const WindowsShortcut* FindWindowsShortcut(uint32_t modifiers, uint32_t vk, uint32_t generation);

// Whether keys with these modifiers can type a character: AltGr, which
// European layouts use for their third characters, arrives as Ctrl+Alt.
// The Windows key never types.
bool ModifiersTypeCharacters(uint32_t modifiers);

struct KeyClash {
    HotKey key;
    const WindowsShortcut* shortcut;  // null when the key types a character
    wchar_t typed[4];                 // the character, when it does
};

// Whether the key with these modifiers types a character on the keyboard's
// layout, and which; the system answers it (ToUnicodeEx).
using KeyTypesCall = bool (*)(uint32_t vk, uint32_t modifiers, wchar_t (&typed)[4]);

// The keys of the set that Windows uses on this generation or that type a
// character, in the set's order; at most set.count of them. keyTypes is
// asked only for modifiers that can type.
size_t FindKeyClashes(const HotKeySet& set, uint32_t generation, KeyTypesCall keyTypes, KeyClash* clashes);

// The clashes whose key is not already among the keys in force: a confirm
// asks only about what it adds. Keeps their order; returns how many remain.
size_t WithoutClashesInForce(KeyClash* clashes, size_t count, const HotKeySet& inForce);

// The words of the warning, which the caller takes from the STRINGTABLE;
// describe gives the text of a shortcut's what.
struct ClashWarningWords {
    KeyWords keys;
    const wchar_t* intro;     // "Windows itself uses ... :" and a blank line
    const wchar_t* types;     // "types ", before the character a key types
    const wchar_t* question;  // a blank line, then "Apply these settings anyway? ..."
    const wchar_t* separator; // ": " between a key and what it does
    const wchar_t* (*describe)(unsigned what, wchar_t* text, size_t cchText);
};

// The intro, a line for each clash, then the question.
constexpr size_t kClashWarningChars = 2048;
void BuildClashWarning(const KeyClash* clashes, size_t count, const ClashWarningWords& words, wchar_t* text,
                       size_t cchText);
