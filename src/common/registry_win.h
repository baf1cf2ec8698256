#pragma once
// Reading and writing string values of a registry key. Each function opens
// the key for what it does (reading for a read, querying and setting values
// for a write and to learn whether the settings key may be used), closes it
// before returning, and returns 1 or 0.
#include <windows.h>

#include <cstddef>

constexpr size_t kRegTextChars = 256;

// Whether the key exists and its values may be read and set.
int RegKeyWritable(HKEY hRoot, const wchar_t* path);
// Reads at most 256 bytes (128 characters) and always leaves terminated
// text, empty on failure. A number value (REG_DWORD, REG_QWORD) arrives as
// its decimal text; any other type's bytes are taken as text.
int RegReadString(HKEY hRoot, const wchar_t* path, const wchar_t* name,
                  wchar_t (&szBuffer)[kRegTextChars]);
// The same for a longer text: at most maxBytes bytes into cchBuffer
// characters (maxBytes below 2 * cchBuffer). A longer value reads as none.
int RegReadText(HKEY hRoot, const wchar_t* path, const wchar_t* name, wchar_t* buffer, size_t cchBuffer,
                DWORD maxBytes);
// Replaces an existing value only, of whatever type and length, with a
// string (REG_SZ); with createMissing, a missing value is created too.
// missing, where given, says whether a 0 came from a value that is not
// there (and was not to be created).
int RegWriteString(HKEY hRoot, const wchar_t* path, const wchar_t* name, const wchar_t* data,
                   DWORD bytes, bool createMissing = false, bool* missing = nullptr);
