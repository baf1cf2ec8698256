#pragma once
// Bounded wide-text helpers for the fixed buffers the program uses. They never
// write past cchDest and always leave terminated text when cchDest > 0.
#include <cstddef>

// Copies src into dest; returns false when src had to be cut.
bool CopyText(wchar_t* dest, size_t cchDest, const wchar_t* src);
// Appends src to the text already in dest; returns false when src had to be cut.
bool AppendText(wchar_t* dest, size_t cchDest, const wchar_t* src);
// Length of s, but never looks beyond cchMax characters.
size_t BoundedLength(const wchar_t* s, size_t cchMax);
