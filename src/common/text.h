#pragma once
// Bounded wide-text helpers for the fixed buffers the program uses. They never
// write past cchDest and always leave terminated text when cchDest > 0.
#include <cstddef>
#include <cstdint>

// Copies src into dest; returns false when src had to be cut.
bool CopyText(wchar_t* dest, size_t cchDest, const wchar_t* src);
// Appends src to the text already in dest; returns false when src had to be cut.
bool AppendText(wchar_t* dest, size_t cchDest, const wchar_t* src);
// Appends the one character c; false when there is no room for it.
bool AppendChar(wchar_t* dest, size_t cchDest, wchar_t c);
// pattern with each "%1" replaced by value, as the STRINGTABLE's texts
// mark where a name or a number goes; false when it had to be cut.
bool FillInText(wchar_t* dest, size_t cchDest, const wchar_t* pattern, const wchar_t* value);
// Length of s, but never looks beyond cchMax characters.
size_t BoundedLength(const wchar_t* s, size_t cchMax);

// Registry data arrive as raw bytes in a wide buffer; cbReceived of them were
// written. Leaves the text ending right after the last character received,
// also when the writer stored no NUL or an odd number of bytes.
void TerminateReceivedText(wchar_t* buffer, size_t cchBuffer, uint32_t cbReceived);

// A letter A to Z as its lower case, any other character as it is: names of
// files, folders and command words compared as Windows compares ASCII.
template <typename Char>
Char FoldAsciiCase(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}
