#pragma once
// The programs the keys step aside for: file names such as "mstsc.exe",
// separated by ";", compared without regard to case. A stored list is made
// clean once, when it is read; everything else works on a clean list.
#include <cstddef>

// A file name of at most this many characters, with its NUL.
constexpr size_t kProgramNameChars = 256;

// One character as names are matched (stepaside/program_list_win.h gives
// the system's upper case); two names are one when their characters fold
// alike.
using FoldChar = wchar_t (*)(wchar_t c);

// The list cleaned: blanks around a name go; a name given with a folder
// keeps only its file name; empty names, names that are no program's file
// name (control characters, < > : " | ? *, too long, dots alone such as "."
// and "..", a device's name such as CON, NUL, COM1 or LPT1, with or without
// an extension) and a second copy of a name (folded alike) are dropped.
// Each name keeps its place. out may not be stored; cchOut of at least the
// stored text's length always suffices.
void CleanProgramList(const wchar_t* stored, wchar_t* out, size_t cchOut, FoldChar fold);

// Whether the file name of path can stand in a list: AddProgram takes it
// (unless listed already, or the list is full).
bool IsProgramName(const wchar_t* path);

// Whether fileName is one of the names of a clean list, in any case of the
// letters A to Z. The caller folds other letters alike on both sides.
bool ProgramListed(const wchar_t* list, const wchar_t* fileName);

// The number of names of a clean list, and the one at index (0 on), false
// past the end.
size_t ProgramCount(const wchar_t* list);
bool ProgramAt(const wchar_t* list, size_t index, wchar_t* name, size_t cchName);

enum class AddResult { Added, AlreadyListed, NotAName, Full };

// Puts the file name of path at the end of a clean list that fits cchList
// with its NUL; the list is left as it was unless the answer is Added.
AddResult AddProgram(wchar_t* list, size_t cchList, const wchar_t* path, FoldChar fold);

// Two file names alike but for the case of the letters A to Z.
bool SameFileName(const wchar_t* a, const wchar_t* b);

// The file name of a path: what follows its last "\", "/" or ":".
const wchar_t* FileNameOf(const wchar_t* path);

// The process that draws the frames of Store apps, whose own program is
// that of one of the frame's child windows.
bool IsAppFrameHost(const wchar_t* fileName);
