#pragma once
// How the names of the list are folded for matching, cleaning and adding
// alike: the system's upper case, for every letter it knows, not A to Z alone.
#include <windows.h>

#include <cstddef>

// Text in place, as the list and the names of programs in front are
// compared.
void FoldProgramNames(wchar_t* text, size_t length);

// One character, the same way (a FoldChar of stepaside/program_list.h).
wchar_t FoldProgramNameChar(wchar_t c);
